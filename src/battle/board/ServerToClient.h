// The board's end of the order channel: order arrays go to the engine (DispatchOrders) and
// result arrays come back for playback (TakeOrders). This least form of the playback queues the
// arrays in order and plays their "joinGen" results (MapLogic::JoinGen, one after the other), so
// that the board's copy keeps every general; the other kinds wait for the playback. Main thread
// only.
#pragma once

#include <deque>
#include <vector>

#include "core/json/JsonData.h"
#include "platform/frame/Routine.h"

namespace tez {

class ServerToClient {
  public:
    // Result arrays waiting for playback, oldest first.
    static inline std::deque<TezJson::JsonData> playQueue;
    static inline bool isPlaying = false;
    // The battle window's lock text while a dispatched pass runs; empty when unlocked.
    static inline std::string lockText;
    // True while no scripted pause holds the playback; a battle play sets it false and the battle
    // window sets it true again when the play ends.
    static inline bool takeOrderPauseBol = true;

    static void TakeOrders(TezJson::JsonData jsonDatas);
    // Ignored during a replay; at once while the AI runs; otherwise a pass on a later frame.
    static void DispatchOrders(TezJson::JsonData jsonDatas);
    // The passes started and still running.
    static int RunningPasses();

    static void ResetForTests();

  private:
    static platform::Routine PassIE(TezJson::JsonData jsonDatas);
    static platform::Routine JoinGensIE();
    static inline std::vector<platform::RoutineHandle> passes;
    // "joinGen" results not played yet, oldest first, and the routine playing them.
    static inline std::deque<TezJson::JsonData> joinQueue;
    static inline platform::RoutineHandle joinCor;
};

}  // namespace tez
