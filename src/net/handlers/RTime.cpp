/*
 * Sends heartbeats and watches for silence after each one. The timer set in InitEvt ticks
 * CheckTimeSecondFunc, which calls Heart; a heartbeat that is due replaces the watchdog held in
 * heartCor with a new HeartIE routine. That routine is either stopped through StopHeartIE or
 * DisEvt, or runs on to a reconnect and then to NetworkDisconnection.
 */
#include "net/handlers/RTime.h"

#include <string>
#include <utility>

#include "app/GameTime.h"
#include "app/TimeTaskManager.h"
#include "core/Logger.h"
#include "login/base/LoginManager.h"
#include "net/LongConnection.h"
#include "platform/frame/Engine.h"
#include "ui/framework/UIClass.h"

namespace tez {

void RTime::InitEvt() {
    DataExtendSingleton::InitEvt();
    Logger::Info("[RTime] InitEvt 00");
    ls_id =
        TimeTaskManager::AddTimer(0, 1000, 0, [](uint32_t id) { RTime::instance().CheckTimeSecondFunc(id); });
}

void RTime::DisEvt() {
    // An ls_id of 0 stands for no timer, so a repeated call deletes nothing.
    if (ls_id != 0) {
        Logger::Info("DelTimer " + std::to_string(ls_id));
        TimeTaskManager::DelTimer(ls_id);
        ls_id = 0;
    }
    // Stopped directly, since StopHeartIE acts only while IsStart holds.
    heartCor.Stop();
    Logger::Info("[RTime] DisEvt");
    DataExtendSingleton::DisEvt();
}

void RTime::CheckTimeSecondFunc(uint32_t) {
    const int64_t ts = GameTime::GetTimestamp();
    if (static_cast<float>(ts) - traceTs > 10) {
        traceTs = static_cast<float>(ts);
        Logger::Info("[RTime] CheckTimeSecondFunc 004");
    }
    Heart(ts);
}

void RTime::Heart(int64_t) {
    if (!IsStart()) return;
    const auto now = static_cast<float>(platform::Engine::RealtimeSinceStartup());
    // With the last heartbeat at 100.0, a tick at 114.9 returns here and one at 115.2 sends.
    if (now - heart_lastTimestamp < HEART_SEND_TIME) return;
    heart_lastTimestamp = now;
    Rf_rid_heart_pm = TezJson::JsonData::NewObject();
    Logger::Info("[RTime] Heart c2s_heart 1");
    LongConnection::PutCommand("c2s_heart", Rf_rid_heart_pm);
    // The old watchdog ends before its handle is overwritten, so it cannot go on beside the new
    // one.
    StopHeartIE();
    heartCor = UIClass::StartRoutine(HeartIE());
}

void RTime::StopHeartIE() {
    if (IsStart() && heartCor.IsRunning()) heartCor.Stop();
}

// Static and without `this`: the routine ends with the instance's handle.
platform::Routine RTime::HeartIE() {
    const double startTime = platform::Engine::RealtimeSinceStartup();
    // A push during a wait ends the routine there: one after 2 s prevents the reconnect and the
    // dialog, one after 5 s comes too late for the reconnect but still prevents the dialog.
    co_await platform::WaitSeconds(heartCheckDelay);
    Logger::Error("心跳后3秒没有消息回来，尝试一下重连");
    LoginManager::ReConnect(true);
    co_await platform::WaitSeconds(heartCheckDelay);
    co_await platform::WaitSeconds(heartCheckDelay);
    // heartCor = none, without ending this routine.
    platform::RoutineHandle self = std::move(RTime::instance().heartCor);
    // StopHeartIE can no longer reach the routine from here on, but no wait follows, so the rest
    // runs in one go.
    self.Detach();
    if (platform::Engine::RealtimeSinceStartup() - startTime > 30) {
        Logger::Error("协程开始到现在超过了30秒，说明中间退到了后台之类，所以本次检测应该不算");
        co_return;
    }
    Logger::Error("又过了3秒需要告知用户断网了");
    RTime::instance().NetworkDisconnection();
}

void RTime::NetworkDisconnection() {
    Logger::Error("心跳后6秒内没有收到任何消息");
    LoginManager::ShowReConnMsgbox();
}

void RTime::ResetAllForTests() {
    ResetForTests();
    heart_lastTimestamp = 0;
    Rf_rid_heart_pm = nullptr;
}

}  // namespace tez
