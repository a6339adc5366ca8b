#include "main/ConfigStart.h"

#include <memory>

#include "app/CookieUtils.h"
#include "app/launch/BridgingActual.h"
#include "config/Configures.h"
#include "config/GameCFGSystem.h"
#include "core/Notice.h"
#include "ui/framework/BridgingClass.h"

namespace tez {

void ConfigStart::Begin() {
    // The game's bridge, which makes the game information of the shipped build (no language
    // suffix).
    BridgingClass::Install(std::make_shared<BridgingActual>());
    CookieUtils::ForceInitDataList(nullptr);
    Configures::InitConfigSetting(CfgSourceStyle::WebPhpConfigure, "simplified", "1.0.0", "1.0.0");
    // No configuration server in the headless program: the sync completes without a request.
    Configures::SetWebPhpUpdate(false, "");
    Configures::InitBuffConfigures([this](bool ok) {
        if (!ok) {
            state_ = State::Failed;
            return;
        }
        refreshedSub_ = Notice::AddListener(Configures::GAME_CONFIGS_REFRESHED,
                                            NoticeCallback::Of<&ConfigStart::OnRefreshed>(this), 0);
        GameCFGSystem::Init();
        Configures::ReqCfgsFromPhpSrv(1);
    });
}

void ConfigStart::End() {
    refreshedSub_.Reset();
}

void ConfigStart::OnRefreshed(const std::string&, const std::any&) {
    if (state_ == State::Waiting) state_ = State::Ready;
}

}  // namespace tez
