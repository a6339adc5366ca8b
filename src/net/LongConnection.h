// The envelope layer of the game link: every command goes out through PutCommand as
// {"cmd", "role_id", "info"}; every received push {"cmd", "timestamp", "millisecond_timestamp",
// "values"} re-anchors the game clock, then each value goes to the handler registered for the
// push name in the command table, or is raised on the event bus with a LongCmdDispatchValue.
// Outside input: a text that is no push is logged and dropped, and a failing handler or
// listener costs only its own value. While `busy` is set (the role login), pushes other than the
// two login answers are held and replayed one per tick afterwards, and pushes that arrive while
// held ones remain queue behind them, so the server's order is kept. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class LongConnection {
  public:
    // A push handler: (push name, area, key, value) -> its result, which the router ignores.
    using CmdHandler = std::function<bool(const std::string& cmd, const std::string& area,
                                          const std::string& key, const TezJson::JsonData& value)>;

    // The default of addFrameEvent.
    static void AddEngineFrameEvent(void (*fn)());

    static inline ProgramState<bool> running{"LongConnection.running", false};
    static inline ProgramState<bool> busy{"LongConnection.busy", false};
    static inline ProgramState<std::vector<TezJson::JsonData>> busyList{"LongConnection.busyList"};
    static inline ProgramState<std::vector<std::string>> busyStrList{"LongConnection.busyStrList"};
    static inline ProgramState<int32_t> busyListLen{"LongConnection.busyListLen", 0};
    static inline ProgramState<TezJson::JsonData> ParamObj{"LongConnection.ParamObj", nullptr};

    // GameTime.ReTimeSyns of the shell's clock (which also stops the heartbeat watchdog); the
    // shell installs it. Default: nothing, the clock stays where it is.
    static inline ServiceHook<void(int64_t timestamp, int64_t millisecondTimestamp)> reTimeSyns{
        "LongConnection.reTimeSyns", [](int64_t, int64_t) {}};
    // TimeTaskManager.AddFrameEvent of the shell's timer service, for BusyFrameFun; the shell
    // installs it. Default: a frame hook of the engine, so the queue still drains.
    static inline ServiceHook<void(void (*)())> addFrameEvent{"LongConnection.addFrameEvent",
                                                              &AddEngineFrameEvent};

    static void PutCommand(std::string_view cmd, const TezJson::JsonData& par = nullptr);
    static void ReceiveCommand(const std::string& body);
    static void ReceiveCommandJsonObj(TezJson::JsonData js, const std::string& body);
    static void ExecuteCommand(const std::string& cmd, const TezJson::JsonData& values);
    static bool CaseSuperCommand(std::string_view cmd);
    static void AddBusy(TezJson::JsonData js, const std::string& jsStr);
    static void BusyFrameFun();
    // True while a held push waits for its replay.
    static bool HasHeldPushes();
    static void Init();
    static void Dispose();

    // The command table, filled by the handlers' registration: a name registered twice throws
    // InvalidOperationException.
    static void RegisterCmd(std::string_view cmd, CmdHandler handler);
    static void UnregisterCmdsForTests() { cmds_.clear(); }
    static const CmdHandler* GetCmd(std::string_view cmd);

    static void ResetForTests();

  private:
    // Steps 3 to 7 of a push: time stamps, clock, values.
    static void ProcessPush(TezJson::JsonData& js);

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    static inline ProgramState<std::unordered_map<std::string, CmdHandler, NameHash, std::equal_to<>>> cmds_{
        "LongConnection.cmds_"};
};

}  // namespace tez
