// The heartbeat and the watchdog of the game link, a data service started after login: a
// one-second timer sends "c2s_heart" once 15 s of real time have passed since the last one,
// and each heartbeat starts a watchdog that any push stops (GameTime::ReTimeSyns calls
// StopHeartIE). Silence forces a reconnect after 3.6 s of game time and shows the reconnect
// dialog 7.2 s later, unless more than 30 s of real time passed meanwhile (the application was
// in the background). Stopping the service ends the timer and the watchdog. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "roledata/DataExtendSingleton.h"

namespace tez {

class RTime : public DataExtendSingleton<RTime> {
  public:
    static constexpr std::string_view NAME = "RTime";
    static constexpr int HEART_SEND_TIME = 15;
    // Seconds of scaled game time of each watchdog step.
    static constexpr double heartCheckDelay = 3.6;

    // Real time since start-up when the last heartbeat went out; kept across stop and start.
    static inline ProgramState<float> heart_lastTimestamp{"RTime.heart_lastTimestamp", 0};
    static inline ProgramState<TezJson::JsonData> Rf_rid_heart_pm{"RTime.Rf_rid_heart_pm", nullptr};

    uint32_t ls_id = 0;
    float traceTs = 0;
    platform::RoutineHandle heartCor;

    void CheckTimeSecondFunc(uint32_t timerId);
    // The argument is not used: the spacing is measured in real time.
    void Heart(int64_t curTimestamp);
    // Ends a running watchdog while the service is started.
    void StopHeartIE();
    void NetworkDisconnection();

    // A fresh instance and heart_lastTimestamp 0.
    static void ResetAllForTests();

  protected:
    void InitEvt() override;
    void DisEvt() override;

  private:
    friend class DataExtendSingleton<RTime>;
    RTime() = default;
    static platform::Routine HeartIE();
};

}  // namespace tez
