// The application's back key, as far as windows need it: the queue of back actions of open tips.
// A tip registers its handler while it is open; the back key runs and removes the oldest one,
// and while any is registered the window base refuses closes below the forced level. Handlers
// compare by object and function (NoticeCallback), so a tip removes what it added with a new
// callback for the same method. The back key reaches the top window through the hooks below;
// logout and the shell commands come with the rest of this class. Main thread only.
#pragma once

#include <vector>

#include "core/Notice.h"
#include "core/ServiceHook.h"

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

    // The top window's TryEscapeAndStop(doCustAction); 2 (leave) when there is no top window or,
    // asked without the action, it takes no clicks. Default: 2, no window manager.
    static inline ServiceHook<int(bool doCustAction)> topModEscape{"ApplicationEvent.topModEscape",
                                                                   [](bool) { return 2; }};
    // Closes the top window at the end of the frame (UIClass.CloseTopMod(0)). Default: nothing.
    static inline ServiceHook<void()> closeTopModLater{"ApplicationEvent.closeTopModLater", [] {}};
    // A tutorial is running (WizardPlayClass.isWizarding). Default: false.
    static inline ServiceHook<bool()> isWizarding{"ApplicationEvent.isWizarding", [] { return false; }};
    // Hands the key to the platform's exit path (RU3CommonFunc.TryQuitToMini). Default: nothing.
    static inline ServiceHook<void()> tryQuitToMini{"ApplicationEvent.tryQuitToMini", [] {}};

    // The back key: nothing during a tutorial; leaving when the top window says so; else the
    // window's own back action, or the oldest queued back action.
    static void DoEscape();
    // The key means leaving: no back action queued and the top window answers 2 when asked
    // without its action.
    static bool EscNeedBackToDesttop();
    // The window's back action; unless it answers 1 the top window closes at the end of the frame.
    static void DoEscapeRun();

    static void ResetForTests();

  private:
    static inline std::vector<NoticeCallback> escFuncs_;
};

}  // namespace tez
