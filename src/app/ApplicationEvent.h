// The application's back key, as far as windows need it: the queue of back actions of open tips.
// A tip registers its handler while it is open; the back key runs and removes the oldest one,
// and while any is registered the window base refuses closes below the forced level. Handlers
// compare by object and function (NoticeCallback), so a tip removes what it added with a new
// callback for the same method. The back key itself, logout and the shell commands come with the
// rest of this class. Main thread only.
#pragma once

#include <vector>

#include "core/Notice.h"

namespace tez {

class ApplicationEvent {
  public:
    // Appends the handler unless an equal one is registered; a null handler is ignored.
    static void AddEscFunc(const NoticeCallback& fun);
    // Removes the equal registered handler; nothing when there is none.
    static void RemoveEscFunc(const NoticeCallback& fun);
    // At least one back action (an open tip) is registered.
    static bool CaseTipUIExist();
    // Takes out the oldest handler and runs it (with an empty event name and no data); false when
    // none is registered.
    static bool RunOldestEscFunc();

    static void ResetForTests();

  private:
    static inline std::vector<NoticeCallback> escFuncs_;
};

}  // namespace tez
