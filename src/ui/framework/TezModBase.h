// The base of every window: its name, whether it wants data updates now, the routines that run
// on the window and end with it, and its refresh operations by name (ListenerFunTable.h). The
// least that the role data's listeners need; the window framework completes it. Main thread
// only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/frame/Routine.h"
#include "ui/framework/ListenerFunTable.h"

namespace tez {

class TezModBase {
  public:
    TezModBase() = default;
    explicit TezModBase(std::string name) : MODNAME(std::move(name)) {}
    virtual ~TezModBase() = default;
    TezModBase(const TezModBase&) = delete;
    TezModBase& operator=(const TezModBase&) = delete;

    // The window's name.
    std::string MODNAME;

    // Whether the window wants data updates now.
    bool GetSyncData() const { return syncData; }
    void SetSyncData(bool wants) { syncData = wants; }

    // Runs a routine on the window: it ends when the window ends (EndRoutines, or destruction).
    platform::RoutineHandle StartRoutine(platform::Routine routine) const;
    // Ends every routine of the window; later ones run again.
    void EndRoutines();

    // The refresh operation of that name, bound to this window; empty when the class has none.
    virtual ListenerFun FindListenerFun(std::string_view name);

  protected:
    bool syncData = true;

  private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace tez
