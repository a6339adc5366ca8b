// Shows the report of configuration versions that the server sends ("s2c_gm"): each table whose
// server version differs from the local one, then the merged tables, in a one-button message
// box. Table names come from the server and go through LanguageCFG::EscapeMarkup before they
// reach the rich text. A data service, started at every login and never stopped. Main thread
// only.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "roledata/DataExtendSingleton.h"

namespace tez {

class RGM : public DataExtendSingleton<RGM> {
  public:
    static constexpr std::string_view NAME = "RGM";
    static constexpr std::string_view GM_PUSH = "s2c_gm";

    // The push value record (LongCmdDispatchValue) that the game link raises; without "verObjs"
    // in its value, or with data of another kind, nothing is shown.
    void OnGm(const std::string& evt, const std::any& value);
    // The report's text; empty without "verObjs".
    static std::string GetVersionReport(const TezJson::JsonData& value);

  protected:
    void InitEvt() override;
    void DisEvt() override;

  private:
    friend class DataExtendSingleton<RGM>;
    RGM() = default;

    NoticeSubscription gmSub_;
};

}  // namespace tez
