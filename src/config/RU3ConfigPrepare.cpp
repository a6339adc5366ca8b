/*
 * Connects the configuration store to its server and decides which set of tables to sync.
 * SetCfgSourceStyle gives the store its sync address, which ReqGameCFGList relies on when it
 * requests the set chosen by CaseNowLoginDebugSrv.
 */
#include "config/RU3ConfigPrepare.h"

#include "app/ApplicationConfigure.h"
#include "config/Configures.h"
#include "config/GameCFG.h"
#include "core/DebugUtils.h"
#include "core/Logger.h"
#include "core/TextFormat.h"
#include "login/base/AccountCls.h"

namespace tez {

void RU3ConfigPrepare::SetCfgSourceStyle() {
    Configures::InitConfigSetting(CfgSourceStyle::WebPhpConfigure, "simplified", "1.0.0", "1.0.0");
    Configures::SetWebPhpUpdate(
        true, ApplicationConfigure::CFG_SRV_HOST() + ApplicationConfigure::GET_ALL_CFG_TO_CLIENT);
}

// The login report wins when there is one; otherwise the server's own record decides. An index
// without a server counts as not debug.
bool RU3ConfigPrepare::CaseNowLoginDebugSrv(int32_t currentSrvIndex) {
    const int32_t index = currentSrvIndex == -1 ? AccountCls::current_srv_index : currentSrvIndex;
    const SrvCls* srv = AccountCls::GetSrvCls(index);
    const int32_t recorded = srv ? srv->debug_srv : 0;
    // A disagreement between report and record is only logged, and only in the editor; the result
    // stays the same.
    if (DebugUtils::CaseEditor() && srv && caseDebugSrv_from_loginExtra != -1 &&
        (recorded == 1) != (caseDebugSrv_from_loginExtra == 1)) {
        traceInfo(" 服务器game.config.debug_srv 标记与 服务器管理配置不相同 注意检查 " +
                  std::to_string(srv->id) + " " + srv->name);
        traceInfo(" curSrv.debug_srv = " + std::to_string(recorded));
        traceInfo(" caseDebugSrv_from_loginExtra = " + std::to_string(caseDebugSrv_from_loginExtra));
    }
    if (caseDebugSrv_from_loginExtra == -1) return recorded == 1;
    return caseDebugSrv_from_loginExtra == 1;
}

void RU3ConfigPrepare::ReqGameCFGList() {
    const bool debugSrv = CaseNowLoginDebugSrv(-1);
    traceInfo(debugSrv ? "更新最新配置" : "更新正式配置");
    // Style 0 asks for the latest tables, 1 for the released ones.
    Configures::ReqCfgsFromPhpSrv(debugSrv ? 0 : 1);
}

void RU3ConfigPrepare::EnterCFGPrepare() {
    // The result is dropped on purpose: the call is made for the merged table it leaves in
    // GameCFG's cache.
    GameCFG::GetConfig("barriers");
}

void RU3ConfigPrepare::traceInfo(const std::string& msg) {
    Logger::Info(TextFormat::Format("[{0}]{1} ", NAME, msg));
}

void RU3ConfigPrepare::traceErr(const std::string& msg) {
    Logger::Error(TextFormat::Format("[{0}]{1} ", NAME, msg));
}

}  // namespace tez
