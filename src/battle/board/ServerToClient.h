// The board's end of the order channel: order arrays go to the engine (DispatchOrders) and the
// engine's result batches come back (TakeOrders) to one playback routine, which plays them in
// arrival order, result by result, stopping where the stage's battle plays may run
// (TakeOrderPause). Routines run on the window manager's persistent host. Main thread only.
#pragma once

#include <any>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez {

class ServerToClient {
  public:
    // True while no scripted pause runs; a battle play sets it false and the battle window sets
    // it true again when the play ends.
    static inline ProgramState<bool> takeOrderPauseBol{"ServerToClient.takeOrderPauseBol", true};
    // The one dispatch routine: it sends the waiting order arrays to the engine in turn.
    static inline ProgramState<platform::RoutineHandle> dispatchOrdersCor{"ServerToClient.dispatchOrdersCor"};
    // Order arrays waiting for the engine, oldest first.
    static inline ProgramState<std::deque<TezJson::JsonData>> waitDispatchOrders{
        "ServerToClient.waitDispatchOrders"};
    static inline ProgramState<platform::RoutineHandle> takeOrdersCor{"ServerToClient.takeOrdersCor"};
    // Result batches waiting for playback, oldest first.
    static inline ProgramState<std::deque<TezJson::JsonData>> waitRunOrders{"ServerToClient.waitRunOrders"};
    // The result playing is the last of its batch ("entranceDone" forces it).
    static inline ProgramState<bool> isLastOrder{"ServerToClient.isLastOrder", false};
    // Set by a "joinGen" outside the replay list: played results are neither logged nor snapshot.
    static inline ProgramState<bool> isCreatGen{"ServerToClient.isCreatGen", false};
    // The "t" of the result started last, nested ones included.
    static inline ProgramState<std::string> nearTakeOrder{"ServerToClient.nearTakeOrder"};
    // In a replay, the results the board has played since the replay began, in order: what the
    // window showed, which a damaged or unplayable record makes differ from the file.
    static inline ProgramState<std::vector<TezJson::JsonData>> replayPlayed{"ServerToClient.replayPlayed"};
    // Life and cell of every general by hash, taken just before a "skill" result plays.
    static inline ProgramState<std::map<int, int>> genLifeBack{"ServerToClient.genLifeBack"};
    static inline ProgramState<std::map<int, int>> genXBack{"ServerToClient.genXBack"};
    static inline ProgramState<std::map<int, int>> genYBack{"ServerToClient.genYBack"};

    // Dropped in a replay; at once during the engine's AI test; otherwise the window is locked and
    // the array queued: arrays reach the engine one pass each, in the order they were dispatched.
    static void DispatchOrders(TezJson::JsonData _jsonDatas);
    // Queues a batch; starts the playback when none runs.
    static void TakeOrders(TezJson::JsonData _jsonDatas);
    static bool IsTaking();
    static void StopTakeOrdersCor();
    // Listener of "ApplicationPause": resumes a playback stopped by the background.
    static void AppFocus(const std::string& _str, const std::any& _pauseStatus);
    // One scripted pause: type 99 the round banner, the others the stage's battle plays.
    static platform::Routine TakeOrderPause(int _type, int _parInt, std::any _par);
    static platform::Routine TakeOrdersIE(bool _isCreatGen);
    static platform::Routine TakeOrder(TezJson::JsonData result);
    static platform::Routine DispatchOrdersIE();

    // The cell key "t<step>_<x>_<y>" and the general key "<id>_t<step>_<x>_<y>".
    static std::string CellKey(int step, int x, int y);
    static std::string GenKey(const std::string& id, int step, int x, int y);

    // The pauses of a cell: its cell key, then the key of the general standing on it.
    static platform::Routine PauseAtCell(int x, int y);

  private:
    static platform::Routine SkillIE(TezJson::JsonData result);
    static void ClearTakeOrdersCor();
    static void StartTakeOrders(bool _isCreatGen);
    static inline ProgramState<bool> clearedEarly{"ServerToClient.clearedEarly", false};
    // A dispatch routine runs (also inside its Start, before its handle is kept).
    static inline ProgramState<bool> dispatching{"ServerToClient.dispatching", false};
};

}  // namespace tez
