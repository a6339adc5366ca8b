// Watches one place of the role-data tree, a dot path from the root ("materials",
// "ints.isFight"), by polling its change counter every `syncRate` seconds, and when the counter
// differs from the last one seen calls a refresh operation by name: on its window, else on its
// control, else a static operation of a registered class (RegisterClass). Several changes within
// one period give one call; no call at start. A path that ends on a plain value ends the
// listener with an error line.
// Rule: the window and the control outlive the listener (their owner disposes it when it
// closes); the polling runs on the window, so it ends with it too. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/frame/Routine.h"
#include "roledata/DataProperty.h"
#include "ui/framework/ListenerFunTable.h"

namespace tez::platform {
class SceneObject;
}

namespace tez {

class TezControlBase;
class TezModBase;

class DataSyncListener {
  public:
    static constexpr std::string_view luaFun = "LuaListenerFun";

    std::vector<std::string> syncKeyArr;
    std::string listenerFunStr;
    TezModBase* listenerMod = nullptr;
    TezControlBase* listenerConMod = nullptr;
    std::string listenerModName;
    std::string listenerConModName;
    std::string listenerClass;
    // -1 before the first read and while nothing is at the path.
    int32_t previousCheckIndex = -1;
    // The polling routine; not running when none.
    platform::RoutineHandle sysKey;
    bool isLuaFun = false;
    float syncRate = 0;
    // Poll even while the window wants no data.
    bool superListener = false;
    // Until the window wants data; made once, only with a window.
    std::function<bool()> waitUntil;

    DataSyncListener(std::string_view syncKey, std::string listenerFun, float syncRate, TezModBase* window,
                     bool isLuaFun, TezControlBase* control = nullptr);
    DataSyncListener(std::vector<std::string> syncKeyArr, std::string listenerFun, float syncRate,
                     TezModBase* window, bool isLuaFun, TezControlBase* control = nullptr);
    DataSyncListener(std::string_view syncKey, std::string listenerFun, std::string listenerClass,
                     float syncRate);
    DataSyncListener(std::vector<std::string> syncKeyArr, std::string listenerFun, std::string listenerClass,
                     float syncRate);
    ~DataSyncListener();
    DataSyncListener(const DataSyncListener&) = delete;
    DataSyncListener& operator=(const DataSyncListener&) = delete;

    [[nodiscard]] static std::unique_ptr<DataSyncListener> New(std::string_view syncKey,
                                                               std::string listenerFun, float syncRate,
                                                               TezModBase* window, bool isLuaFun);

    void Reset(std::vector<std::string> syncKeyArr, std::string listenerFun, float syncRate,
               TezModBase* window, bool isLuaFun, TezControlBase* control, std::string listenerClass);
    void Start();
    void Stop();
    void Dispose();

    // "Panel/Item/" for Item under Panel under the top object; the top object's name is left out.
    static std::string GetDumpPath(const platform::SceneObject* transform, std::string tail = {});
    // -1 for none, the counter of a map or a node; a plain value raises InvalidCastException.
    static int32_t GetClientCheckIndex(const DataValue& value);
    void CallEvent(const DataValue& value);
    void CallControlEvent(const DataValue& value);
    void RunSyncFun();

    // Static refresh operations of a class, by name, for class listeners. Strict: a class
    // registered twice raises ArgumentException.
    using ClassFun = void (*)(const DataValue&);
    static void RegisterClass(std::string className, std::vector<std::pair<std::string, ClassFun>> funs);
    // Takes the class out (its registration's undo); nothing for a class not registered.
    static void UnregisterClass(std::string_view className);

  private:
    platform::Routine PollIE(std::weak_ptr<int> alive);
    // Reads the counter at the path; false (with the error line) when the path ends on a value.
    bool ReadIndex(const DataValue& value, int32_t& index) const;
    std::string Where() const;

    // Dies with the listener: the polling routine checks it after each call it makes.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace tez
