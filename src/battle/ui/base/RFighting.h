// The running battle's record, as the role-data system starts and disposes it, and the replay
// preview of a stored battle. Its least form records the data-service steps (LeastDataService);
// its work comes with its subsystem. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/Logger.h"
#include "core/ServiceHook.h"
#include "roledata/LeastDataService.h"

namespace tez {

class RFighting : public LeastDataService<RFighting> {
  public:
    static constexpr std::string_view NAME = "RFighting";

    // Opens the fight preview for a local replay of the battle (base64 of its zlib record) at the
    // capital.
    static void ShowBase64WarDataPreview(const std::string& base64) { showBase64WarDataPreview(base64); }
    // The fight preview window (FightPreviewMod) answers it. Default: no preview (logged).
    static inline ServiceHook<void(const std::string& base64)> showBase64WarDataPreview{
        "RFighting.showBase64WarDataPreview",
        [](const std::string&) { Logger::Warning("RFighting: the fight preview is not built; no replay is shown"); }};

  private:
    friend class DataExtendSingleton<RFighting>;
    RFighting() = default;
};

}  // namespace tez
