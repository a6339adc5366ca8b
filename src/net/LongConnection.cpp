/*
 * Turns received texts into handler calls or Notice events, and builds the outgoing commands.
 * ReceiveCommand parses and checks a text, ReceiveCommandJsonObj holds the push or runs it, and
 * ProcessPush re-anchors the clock before ExecuteCommand hands out the values. Held pushes are
 * released by BusyFrameFun in order of arrival, at most one a call, once busy is off. The first
 * received text runs Init, which registers that frame step; Dispose empties the queue and lets
 * Init run again.
 */
#include "net/LongConnection.h"

#include <any>
#include <charconv>
#include <cmath>
#include <exception>

#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "login/base/AccountCls.h"
#include "net/Launch.h"
#include "net/LongCmdDispatchValue.h"
#include "platform/frame/Engine.h"
#include "platform/frame/HookList.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;
using TezJson::JsonType;

namespace {

ProgramState<platform::Hook> busyFrameHook{"LongConnection.busyFrameHook"};

bool IsObject(const JsonData& v) {
    return v && v.IsObject();
}

// A member that must be a whole number: Int or Long (a Double or a text is the wrong kind).
bool IsWholeNumber(const JsonData& v) {
    return v && (v.IsInt() || v.IsLong());
}

float RealTime() {
    return static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

}  // namespace

void LongConnection::AddEngineFrameEvent(void (*fn)()) {
    busyFrameHook = platform::Engine::AddFrameHook(fn);
}

void LongConnection::PutCommand(std::string_view cmd, const JsonData& par) {
    // One object serves every command. Without the Clear, a role_id or info left from the previous
    // command would go out again with one that sets none.
    if (!ParamObj) ParamObj = JsonData(JsonType::Object);
    ParamObj.Clear();
    ParamObj.SetString("cmd", cmd);
    const std::string& roleId = AccountCls::current_role_id;
    if (!roleId.empty()) {
        int64_t id = 0;
        const auto [end, ec] = std::from_chars(roleId.data(), roleId.data() + roleId.size(), id);
        // from_chars stops at the first character that does not fit and still reports success, so
        // "12ab" would pass as 12 without the check of the end.
        if (ec == std::errc() && end == roleId.data() + roleId.size()) {
            ParamObj.SetJsonData("role_id", JsonData(id));
        } else {
            // A role id that is no number is left out rather than sent as something else.
            Logger::Error("PutCommand: the current role id is no number, role_id left out");
        }
    }
    if (par) ParamObj.SetJsonData("info", par);
    Launch::Instance().SendReq(ParamObj.ToJson());
}

void LongConnection::ReceiveCommand(const std::string& body) {
    // Ahead of the checks, so even an empty or malformed text starts the frame step.
    Init();
    if (body.empty()) return;
    JsonData js;
    try {
        js = TezJson::JsonMapper::ToObject(body);
    } catch (const std::exception& e) {
        Logger::Error("推送不是 JSON，已丢弃: " + std::string(e.what()) + " body = " + body);
        return;
    }
    // The order matters: each test guards the next, and js["cmd"] is read only once the key is
    // known to exist.
    if (!IsObject(js) || !js.ContainsKey("cmd") || !js["cmd"] || !js["cmd"].IsString()) {
        Logger::Error("推送没有 cmd，已丢弃 js = " + body);
        return;
    }
    ReceiveCommandJsonObj(js, body);
}

void LongConnection::ReceiveCommandJsonObj(JsonData js, const std::string& body) {
    if (!IsObject(js)) return;
    const std::string cmd = JsonReads::TextIfText(js, "cmd");
    // Behind held pushes too: running a new push first would apply the server's changes out of
    // their order.
    if ((busy || HasHeldPushes()) && !CaseSuperCommand(cmd)) {
        AddBusy(js, body);
        return;
    }
    ProcessPush(js);
}

void LongConnection::ProcessPush(JsonData& js) {
    const std::string cmd = JsonReads::TextIfText(js, "cmd");
    if (!js.ContainsKey("timestamp") || !js.ContainsKey("millisecond_timestamp")) {
        Logger::Error("返回数据结构错误，必须要有 timestamp millisecond_timestamp  js = " + js.ToJson());
        return;
    }
    // A missing "values" becomes a null handle, which the check below rejects together with a
    // wrong kind. Nothing has touched the clock or a handler by then, so a malformed push is
    // dropped whole.
    JsonData values = js.ContainsKey("values") ? js["values"] : JsonData(nullptr);
    if (!IsWholeNumber(js["timestamp"]) || !IsWholeNumber(js["millisecond_timestamp"]) || !values ||
        !values.IsArray()) {
        Logger::Error("推送结构错误，已丢弃 js = " + js.ToJson());
        return;
    }
    int64_t timestamp = js["timestamp"].ToLong();
    int64_t millisecond = js["millisecond_timestamp"].ToLong();
    if (js.ContainsKey("delay_t")) {
        // delay_t is the real time at which AddBusy held the push, so d is the wait in seconds.
        // Both stamps move on by it: after 2.5 seconds timestamp grows by 2 and
        // millisecond_timestamp by 2500.
        const float d = RealTime() - JsonReads::FloatIfNumber(js["delay_t"], 0.0f);
        if (d != 0.0f) {
            timestamp += static_cast<int64_t>(std::trunc(d));
            millisecond += static_cast<int64_t>(std::trunc(d * 1000.0f));
            js.SetJsonData("timestamp", JsonData(timestamp));
            js.SetJsonData("millisecond_timestamp", JsonData(millisecond));
        }
    }
    reTimeSyns(timestamp, millisecond);
    ExecuteCommand(cmd, values);
    js.Clear();
}

void LongConnection::ExecuteCommand(const std::string& cmd, const JsonData& values) {
    if (!values || !values.IsArray()) return;
    // A copy of the handles: a handler may change the array it came in.
    const std::vector<JsonData> items(values.Elements().begin(), values.Elements().end());
    for (JsonData v : items) {
        if (!IsObject(v)) {
            Logger::Error("推送的值不是对象，已跳过 cmd = " + cmd + " v = " + (v ? v.ToJson() : "null"));
            continue;
        }
        try {
            if (v.ContainsKey("roleId")) {
                JsonData roleId = v["roleId"];
                if (!roleId || !roleId.IsString()) v.SetString("roleId", JsonReads::TextForm(roleId));
                // A value marked for another role is skipped. One without a roleId goes to
                // whichever role is current.
                if (JsonReads::TextForm(v, "roleId") != AccountCls::current_role_id) continue;
            }
            std::string area;
            if (v.ContainsKey("area")) {
                JsonData a = v["area"];
                if (!a || !a.IsString()) v.SetString("area", JsonReads::TextForm(a));
                area = JsonReads::TextForm(v, "area");
            }
            const std::string key = JsonReads::TextForm(v, "key");
            JsonData value = v.ContainsKey("value") ? v["value"] : JsonData(nullptr);
            // A registered handler takes the value alone, whatever it returns; Notice listeners
            // get it only when the command has no handler.
            if (const CmdHandler* handler = GetCmd(cmd)) {
                (void)(*handler)(cmd, area, key, value);
            } else {
                Notice::DispatchEvent(cmd, std::any(LongCmdDispatchValue{value, area, key, cmd}));
            }
        } catch (const std::exception& e) {
            // One bad value or listener must not cost the others or the link.
            Logger::Error("推送处理出错 cmd = " + cmd + " error = " + e.what() + " v = " + v.ToJson());
        } catch (...) {
            Logger::Error("推送处理出错 cmd = " + cmd + " v = " + v.ToJson());
        }
    }
}

// These two commands are not queued: they run at once even while busy, and ahead of pushes already
// held.
bool LongConnection::CaseSuperCommand(std::string_view cmd) {
    return cmd == "s2c_role_id_login" || cmd == "s2c_role_id_login_extra";
}

void LongConnection::AddBusy(JsonData js, const std::string& jsStr) {
    js.SetDouble("delay_t", RealTime());
    // busyListLen counts the slots in use while the vectors keep their size, so old slots are
    // filled again: with size 3 and length 2 the push goes to index 2, with length 3 a fourth slot
    // is added first. Both vectors grow together because they share the index.
    if (static_cast<int32_t>(busyList.size()) == busyListLen) {
        busyList.emplace_back();
        busyStrList.emplace_back();
    }
    busyList[busyListLen] = js;
    busyStrList[busyListLen] = jsStr;
    ++busyListLen;
}

// Released slots stay in range as nulls until BusyFrameFun resets the length, so a busyListLen
// above 0 does not prove that a push is waiting.
bool LongConnection::HasHeldPushes() {
    for (int32_t i = 0; i < busyListLen; ++i) {
        if (busyList[i]) return true;
    }
    return false;
}

void LongConnection::BusyFrameFun() {
    if (busy) return;
    for (int32_t i = 0; i < busyListLen; ++i) {
        if (!busyList[i]) continue;
        JsonData js = busyList[i];
        // The slot is emptied before the push runs, so the push no longer counts as held. js is a
        // separate handle, which stays valid if a handler makes the list grow or clears it.
        busyList[i] = JsonData(nullptr);
        busyStrList[i].clear();
        ProcessPush(js);
        return;
    }
    // Reached only when no slot is filled. Going back to 0 earlier would let a new push overwrite
    // one still waiting.
    busyListLen = 0;
}

void LongConnection::Init() {
    if (running) return;
    running = true;
    for (auto& slot : busyList) slot = JsonData(nullptr);
    busyListLen = 0;
    addFrameEvent(&LongConnection::BusyFrameFun);
}

// busy and the registered handlers are left as they are.
void LongConnection::Dispose() {
    running = false;
    for (auto& slot : busyList) slot = JsonData(nullptr);
    for (auto& text : busyStrList) text.clear();
    busyListLen = 0;
}

void LongConnection::RegisterCmd(std::string_view cmd, CmdHandler handler) {
    if (!handler) throw InvalidOperationException("LongConnection: empty handler for " + std::string(cmd));
    // emplace leaves an existing entry alone, so a second registration throws and the first
    // handler stays in force.
    if (!cmds_.emplace(std::string(cmd), std::move(handler)).second) {
        throw InvalidOperationException("LongConnection: a handler for " + std::string(cmd) +
                                        " is registered already");
    }
}

const LongConnection::CmdHandler* LongConnection::GetCmd(std::string_view cmd) {
    auto it = cmds_.find(cmd);
    return it == cmds_.end() ? nullptr : &it->second;
}

// The handlers in cmds_ survive this reset; UnregisterCmdsForTests is a separate call.
void LongConnection::ResetForTests() {
    Dispose();
    busy = false;
    busyList.clear();
    busyStrList.clear();
    ParamObj = JsonData(nullptr);
    busyFrameHook = platform::Hook();
    reTimeSyns.ResetForTests();
    addFrameEvent.ResetForTests();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"LongConnection.ResetForTests", [] { LongConnection::ResetForTests(); }};
}  // namespace

}  // namespace tez
