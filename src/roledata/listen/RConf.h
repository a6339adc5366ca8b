// Re-syncs the configuration tables when the server asks for it ("s2c_config_force_refresh"):
// after 1 s for a push with "rightNow" 1, else after a random 10 to 130 s, so that a whole
// server does not ask at once. A second push while one waits replaces the wait. A data service,
// started at login; the wait runs on the window manager's routine host. Main thread only.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "core/Notice.h"
#include "platform/frame/Routine.h"
#include "roledata/DataExtendSingleton.h"

namespace tez {

class RConf : public DataExtendSingleton<RConf> {
  public:
    static constexpr std::string_view NAME = "RConf";
    static constexpr std::string_view CONFIG_FORCE_REFRESH = "s2c_config_force_refresh";

    // The pending refresh; not running when none.
    platform::RoutineHandle rfCor;

    // The push value record (LongCmdDispatchValue) that the game link raises; a value of none, or
    // data of another kind, stops a pending refresh and starts none.
    void OnConfigForceRefresh(const std::string& evt, const std::any& value);

  protected:
    void InitEvt() override;
    void DisEvt() override;

  private:
    friend class DataExtendSingleton<RConf>;
    RConf() = default;
    static platform::Routine IEUpdateLocalConfig(float delay);

    NoticeSubscription forceRefreshSub_;
};

}  // namespace tez
