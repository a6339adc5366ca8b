// The application's keyboard and back key, and the names of its login and logout events. Init
// (once per process) binds the back key and four debug keys through the key registry and turns
// off the engine's rule that the Android back button leaves, again whenever the top window
// changes ("MOD_CHANGE"). Open tips queue one-shot back actions; the back key runs and removes
// the oldest one, and while any is queued the window base refuses closes below the forced
// level. Handlers compare by object and function (NoticeCallback), so a tip removes what it
// added with a new callback for the same method. The key registry, the top window and the
// windows opened by the debug keys are reached through the hooks below. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Notice.h"
#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/frame/HookList.h"
#include "platform/input/KeyCode.h"

namespace tez {

class ApplicationEvent {
  public:
    static constexpr std::string_view NAME = "ApplicationEvent";
    static constexpr std::string_view LOGIN = "ApplicationEvent_LOGIN";
    static constexpr std::string_view LOGOUT = "ApplicationEvent_LOGOUT";

    // The once-only guards of Init and of the key bindings.
    static inline ProgramState<bool> running{"ApplicationEvent.running", false};
    static inline ProgramState<bool> running_keyboardEvent{"ApplicationEvent.running_keyboardEvent", false};

    // Appends the handler unless an equal one is registered (the Hook then shares it); it stays
    // until its last Hook goes, RemoveEscFunc or its run. A null handler is ignored.
    static platform::Hook AddEscFunc(const NoticeCallback& fun);
    // Removes the equal registered handler, whatever Hooks it has; nothing when there is none.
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

    // --- the bindings
    // Binds the keys and listens to "MOD_CHANGE" (once; a second call does nothing).
    static void Init();
    // When Init has run: unbinds the keys, stops listening and empties the back-action queue.
    static void Dispose();
    // The back key's binding.
    static void ClickEscapeKeyBoard();
    // "MOD_CHANGE": the engine's back-button rule off again.
    static void CaseBackButton(const std::string& eventType, const std::any& data);
    // Ctrl+Shift+D: the game-master console, logged in and a game master or in a debug build.
    static void RunDebugMod();
    // Ctrl+R: shows the in-game log console (the scene object "Reporter") when there is one.
    static void RunReporterFunc();
    // Ctrl+T and Ctrl+Y: two debug windows.
    static void RunKeyboardT();
    static void RunKeyboardY();

    // The key registry (KeyboardManager.AddKeyDown / DeleteKeyDown). Default: no registry, nothing.
    static inline ServiceHook<void(const NoticeCallback& action, platform::KeyCode key, bool ctrl, bool shift,
                                   bool alt)>
        addKeyDown{"ApplicationEvent.addKeyDown",
                   [](const NoticeCallback&, platform::KeyCode, bool, bool, bool) {}};
    static inline ServiceHook<void(const NoticeCallback& action)> deleteKeyDown{
        "ApplicationEvent.deleteKeyDown", [](const NoticeCallback&) {}};
    // Opens a window by name with no parameter record (UIClass.OpenUIMod). Default: nothing.
    static inline ServiceHook<void(const std::string& modName, const std::string& opener)> openMod{
        "ApplicationEvent.openMod", [](const std::string&, const std::string&) {}};
    // The player is a game master (RBasic.CaseGameMaster). Default: false.
    static inline ServiceHook<bool()> isGameMaster{"ApplicationEvent.isGameMaster", [] { return false; }};

    static void ResetForTests();

  private:
    // The bindings' actions, with the identity the registry compares.
    static void EscKey(const std::string&, const std::any&) { ClickEscapeKeyBoard(); }
    static void DebugKey(const std::string&, const std::any&) { RunDebugMod(); }
    static void ReporterKey(const std::string&, const std::any&) { RunReporterFunc(); }
    static void TKey(const std::string&, const std::any&) { RunKeyboardT(); }
    static void YKey(const std::string&, const std::any&) { RunKeyboardY(); }

    struct EscFunc {
        NoticeCallback fun;
        uint64_t id;
        int hooks;
    };
    static inline ProgramState<std::vector<EscFunc>> escFuncs_{"ApplicationEvent.escFuncs_"};
    static void RemoveEscHook(uint64_t id);
    static bool HasEscHook(uint64_t id);
    static inline const std::shared_ptr<platform::HookIds> escHooks_ =
        std::make_shared<platform::HookIds>(&RemoveEscHook, &HasEscHook);
};

}  // namespace tez
