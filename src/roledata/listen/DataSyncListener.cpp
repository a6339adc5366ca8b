/*
 * Polls one place in the role-data tree and turns a changed counter into a call by name. The
 * constructors end in Reset, which stores the target and calls Start; Start takes the current
 * counter as its baseline and launches PollIE. PollIE sleeps, reads the path again and hands a
 * changed value to CallEvent, which looks the operation up on the window, then on the control, or
 * in the class table that RegisterClass fills. Start and PollIE share previousCheckIndex, and
 * alive_ tells the coroutine whether the listener still exists.
 */
#include "roledata/listen/DataSyncListener.h"

#include <map>

#include "core/CoreExceptions.h"
#include "core/Logger.h"
#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"
#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/DataManage.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

using ClassFuns = std::vector<std::pair<std::string, DataSyncListener::ClassFun>>;

// The transparent comparator std::less<> lets UnregisterClass search with a string_view without
// building a string.
std::map<std::string, ClassFuns, std::less<>>& Classes() {
    static ProgramState<std::map<std::string, ClassFuns, std::less<>>> classes{"DataSyncListener.classes"};
    return classes;
}

// "ints.isFight" gives {"ints", "isFight"}. Text without a dot gives one key, and an empty text
// gives one empty key, not an empty path.
std::vector<std::string> SplitPath(std::string_view syncKey) {
    std::vector<std::string> path;
    size_t start = 0;
    for (;;) {
        const size_t dot = syncKey.find('.', start);
        path.emplace_back(
            syncKey.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return path;
        start = dot + 1;
    }
}

// Must accept the same three forms for which GetClientCheckIndex returns -1: no value, a null map
// and a null node. The callers use it to keep a removed value from reaching a refresh operation.
bool IsNone(const DataValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return true;
    if (const auto* map = std::get_if<std::shared_ptr<DataDictionary>>(&value)) return *map == nullptr;
    if (const auto* node = std::get_if<std::shared_ptr<DataBase>>(&value)) return *node == nullptr;
    return false;
}

std::string JoinPath(const std::vector<std::string>& path) {
    std::string text;
    for (const std::string& key : path) text += (text.empty() ? "" : ".") + key;
    return text;
}

}  // namespace

DataSyncListener::DataSyncListener(std::string_view syncKey, std::string listenerFun, float rate,
                                   TezModBase* window, bool lua, TezControlBase* control)
    : DataSyncListener(SplitPath(syncKey), std::move(listenerFun), rate, window, lua, control) {}

DataSyncListener::DataSyncListener(std::vector<std::string> path, std::string listenerFun, float rate,
                                   TezModBase* window, bool lua, TezControlBase* control) {
    Reset(std::move(path), std::move(listenerFun), rate, window, lua, control, {});
}

DataSyncListener::DataSyncListener(std::string_view syncKey, std::string listenerFun, std::string className,
                                   float rate)
    : DataSyncListener(SplitPath(syncKey), std::move(listenerFun), std::move(className), rate) {}

// With neither window nor control, CallEvent takes its class branch, and no waitUntil is made, so
// polling does not pause.
DataSyncListener::DataSyncListener(std::vector<std::string> path, std::string listenerFun,
                                   std::string className, float rate) {
    Reset(std::move(path), std::move(listenerFun), rate, nullptr, false, nullptr, std::move(className));
}

DataSyncListener::~DataSyncListener() = default;

std::unique_ptr<DataSyncListener> DataSyncListener::New(std::string_view syncKey, std::string listenerFun,
                                                        float rate, TezModBase* window, bool lua) {
    return std::make_unique<DataSyncListener>(syncKey, std::move(listenerFun), rate, window, lua);
}

// Stops the old routine before any field changes, so that it cannot poll the new path with old
// settings. Start comes last because it needs the path, and RunSyncFun needs the window.
// superListener keeps its value across a Reset.
void DataSyncListener::Reset(std::vector<std::string> path, std::string listenerFun, float rate,
                             TezModBase* window, bool lua, TezControlBase* control, std::string className) {
    Stop();
    syncKeyArr = std::move(path);
    listenerFunStr = std::move(listenerFun);
    syncRate = rate;
    listenerMod = window;
    isLuaFun = lua;
    listenerConMod = control;
    listenerClass = std::move(className);
    listenerModName = window != nullptr ? window->MODNAME : std::string();
    listenerConModName = control != nullptr ? GetDumpPath(control->gameObject) : std::string();
    waitUntil = nullptr;
    // Captures the window pointer and not the listener, so the predicate does not depend on the
    // listener's lifetime.
    if (window != nullptr) waitUntil = [window] { return window->GetSyncData(); };
    Start();
}

std::string DataSyncListener::Where() const {
    return "mod = " + listenerModName + " ctrl = " + listenerConModName + ", listenerFun = " + listenerFunStr;
}

// What is already at the path counts as seen: with a counter of 5 at the start, the first call
// comes when a poll reads something other than 5. Without the root no routine is launched, and
// polling begins only with a later Start.
void DataSyncListener::Start() {
    if (!DataManage::gameData) {
        Logger::Warning("数据监听Start()出错，DataManage.gameData 为空，无法继续监听 " + Where());
        return;
    }
    const DataValue value = DataBase::GetObj(syncKeyArr, 0, DataManage::gameData);
    if (!ReadIndex(value, previousCheckIndex)) return;
    RunSyncFun();
}

void DataSyncListener::RunSyncFun() {
    sysKey = listenerMod != nullptr ? listenerMod->StartRoutine(PollIE(alive_))
                                    : UIClass::StartRoutine(PollIE(alive_));
}

// previousCheckIndex stays, but Start reads it afresh, so a change made between Stop and Start
// gives no call.
void DataSyncListener::Stop() {
    sysKey.Stop();
    sysKey = platform::RoutineHandle();
}

// Stops the routine first, because the coroutine reads the fields cleared below.
void DataSyncListener::Dispose() {
    Stop();
    listenerMod = nullptr;
    listenerConMod = nullptr;
    syncKeyArr.clear();
    listenerClass.clear();
    waitUntil = nullptr;
    listenerFunStr.clear();
    superListener = false;
    previousCheckIndex = -1;
}

// The weak pointer does not keep alive_ in existence, so it expires with the listener. After each
// wait and after the refresh call it must be tested before any member is touched, since the
// coroutine frame can outlive the object.
platform::Routine DataSyncListener::PollIE(std::weak_ptr<int> alive) {
    for (;;) {
        co_await platform::WaitSeconds(syncRate);
        if (alive.expired()) co_return;
        if (!superListener && listenerMod != nullptr) {
            // The copy lives in the coroutine frame, so the predicate stays valid if Dispose
            // clears waitUntil or the listener is destroyed during the wait.
            const std::function<bool()> wants = waitUntil;
            co_await platform::WaitUntil(wants);
            if (alive.expired()) co_return;
        }
        if (!DataManage::gameData) {
            Logger::Warning("数据监听出错，DataManage.gameData 为空，无法继续监听 " + Where());
            // Goes back to the timed wait, so the warning repeats once per period and polling
            // picks up again when the root returns.
            continue;
        }
        const DataValue value = DataBase::GetObj(syncKeyArr, 0, DataManage::gameData);
        int32_t index = -1;
        if (!ReadIndex(value, index)) co_return;
        if (index != previousCheckIndex) {
            // Stored before the call, because the refresh may destroy the listener. A removal is
            // stored too, as -1: a key going 1, -1, 1 over three polls therefore gives a new call
            // on its return.
            previousCheckIndex = index;
            CallEvent(value);
            // The refresh may have disposed or destroyed this listener.
            if (alive.expired()) co_return;
        }
    }
}

int32_t DataSyncListener::GetClientCheckIndex(const DataValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return -1;
    if (const auto* map = std::get_if<std::shared_ptr<DataDictionary>>(&value))
        return *map ? (*map)->clientCheckIndex : -1;
    if (const auto* node = std::get_if<std::shared_ptr<DataBase>>(&value))
        return *node ? (*node)->clientCheckIndex : -1;
    throw InvalidCastException("Specified cast is not valid.");
}

// On failure index keeps its old value, because the exception comes before the assignment. Both
// callers take false as the order not to poll any further.
bool DataSyncListener::ReadIndex(const DataValue& value, int32_t& index) const {
    try {
        index = GetClientCheckIndex(value);
        return true;
    } catch (const InvalidCastException&) {
        Logger::Error("数据监听路径 " + JoinPath(syncKeyArr) + " 指向的不是节点或字典，停止监听 " + Where());
        return false;
    }
}

// For a Lua listener the operation looked up is the fixed luaFun, and the stored name travels as
// the second argument: "Refresh" becomes LuaListenerFun(value, "Refresh"). Otherwise the stored
// name is looked up and the second argument is empty.
void DataSyncListener::CallEvent(const DataValue& value) {
    const std::string_view name = isLuaFun ? luaFun : std::string_view(listenerFunStr);
    const std::string_view passedName = isLuaFun ? std::string_view(listenerFunStr) : std::string_view();
    if (listenerMod == nullptr && listenerConMod == nullptr) {
        if (listenerClass.empty()) return;
        auto cls = Classes().find(listenerClass);
        if (cls == Classes().end()) {
            Logger::Error("数据监听无法找到类：" + listenerClass);
            return;
        }
        for (const auto& [funName, fun] : cls->second) {
            // The first entry with the name wins if a class lists it twice.
            if (funName != name) continue;
            // The script-hook form of a static operation takes the value alone here.
            if (!IsNone(value)) fun(value);
            return;
        }
        Logger::Error("数据监听无法在" + listenerClass + " 中无法找到方法：" + std::string(name));
        return;
    }
    if (listenerMod != nullptr) {
        if (const ListenerFun fun = listenerMod->FindListenerFun(name)) {
            // Once the window has the operation the control is not tried, even when the value is
            // none and nothing is called.
            if (!IsNone(value)) fun(value, passedName);
            return;
        }
    }
    CallControlEvent(value);
}

// An operation missing here is passed over without a message, unlike in the class branch of
// CallEvent.
void DataSyncListener::CallControlEvent(const DataValue& value) {
    if (listenerConMod == nullptr) return;
    const std::string_view name = isLuaFun ? luaFun : std::string_view(listenerFunStr);
    const ListenerFun fun = listenerConMod->FindListenerFun(name);
    if (fun && !IsNone(value)) fun(value, isLuaFun ? std::string_view(listenerFunStr) : std::string_view());
}

// Walks upwards and puts each name in front: "" becomes "Item/", then "Panel/Item/". The loop ends
// at the object without a parent, so a top object or null returns tail unchanged.
std::string DataSyncListener::GetDumpPath(const platform::SceneObject* transform, std::string tail) {
    for (; transform != nullptr && transform->Parent() != nullptr; transform = transform->Parent())
        tail = transform->Name() + "/" + tail;
    return tail;
}

// The check comes before the table is touched, so a refused second registration leaves the first
// one in force.
void DataSyncListener::RegisterClass(std::string className,
                                     std::vector<std::pair<std::string, ClassFun>> funs) {
    if (Classes().contains(className))
        throw ArgumentException("DataSyncListener: the class " + className + " is registered twice");
    Classes().emplace(std::move(className), std::move(funs));
}

void DataSyncListener::UnregisterClass(std::string_view className) {
    if (const auto it = Classes().find(className); it != Classes().end()) Classes().erase(it);
}

}  // namespace tez
