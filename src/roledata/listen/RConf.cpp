/*
 * Turns a configuration push into one delayed request for the game's configuration list. InitEvt
 * subscribes the handler, the handler reads the push and starts a coroutine whose handle stays in
 * rfCor, and DisEvt gives up both the subscription and the waiting coroutine.
 */
#include "roledata/listen/RConf.h"

#include "config/RU3ConfigPrepare.h"
#include "core/Logger.h"
#include "core/MathUtils.h"
#include "core/Notice.h"
#include "core/TextFormat.h"
#include "core/json/JsonData.h"
#include "net/LongCmdDispatchValue.h"
#include "ui/framework/UIClass.h"

namespace tez {

void RConf::InitEvt() {
    DataExtendSingleton::InitEvt();
    forceRefreshSub_ = Notice::AddListener(NAME, CONFIG_FORCE_REFRESH,
                                           NoticeCallback::Of<&RConf::OnConfigForceRefresh>(this), 0);
}

void RConf::DisEvt() {
    forceRefreshSub_.Reset();
    UIClass::StopRoutine(rfCor);
    DataExtendSingleton::DisEvt();
}

void RConf::OnConfigForceRefresh(const std::string&, const std::any& value) {
    UIClass::StopRoutine(rfCor);
    const TezJson::JsonData* json = LongCmdDispatchValue::ValueOf(value);
    if (json == nullptr || json->IsNull()) return;
    // The type checks come before ToInt, so a "rightNow" that is null, text or a bool falls back
    // to the random wait.
    const bool rightNow = json->IsObject() && json->ContainsKey("rightNow") &&
                          !(*json)["rightNow"].IsNull() && (*json)["rightNow"].IsInt() &&
                          (*json)["rightNow"].ToInt() == 1;
    // A random value of 0.5 gives 0.5 * 120 + 10 = 70 s.
    const float delay = rightNow ? 1.0f : MathUtils::GetRandomFloat() * 120 + 10;
    rfCor = UIClass::StartRoutine(IEUpdateLocalConfig(delay));
}

platform::Routine RConf::IEUpdateLocalConfig(float delay) {
    Logger::Info(TextFormat::Format("准备更新客户端配置 IEUpdateLocalConfig 等待时间:{0}", delay));
    co_await platform::WaitSeconds(delay);
    Logger::Info("执行客户端配置更新 RU3ConfigPrepare.ReqGameCFGList()");
    RU3ConfigPrepare::ReqGameCFGList();
}

}  // namespace tez
