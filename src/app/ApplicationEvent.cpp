/*
 * Turns a back key press into one of four outcomes: ignored, the exit path, the top window's own
 * action, or the oldest queued handler. The actions bound by Init lead to DoEscape, to openMod or
 * to the log console. The queue escFuncs_ is the shared state: AddEscFunc appends to it, each Hook
 * holds one count on its entry, and DoEscape takes out the front one. Dispose acts only after Init
 * has set running.
 */
#include "app/ApplicationEvent.h"

#include <algorithm>
#include <any>
#include <exception>
#include <memory>
#include <string>

#include "app/ApplicationState.h"
#include "core/Logger.h"
#include "core/state/ProgramState.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace tez {

platform::Hook ApplicationEvent::AddEscFunc(const NoticeCallback& fun) {
    if (!fun) return {};
    // An equal handler keeps its place and id, and only its count grows: adding a, b, a leaves the
    // order a, b with two hooks on a.
    for (EscFunc& entry : escFuncs_) {
        if (!(entry.fun == fun)) continue;
        ++entry.hooks;
        return platform::Hook(escHooks_, entry.id);
    }
    // The count of 1 stands for the Hook returned below. The new id keeps a Hook left from an
    // earlier entry of an equal handler from matching this one.
    escFuncs_.push_back({fun, escHooks_->NextId(), 1});
    return platform::Hook(escHooks_, escFuncs_.back().id);
}

void ApplicationEvent::RemoveEscFunc(const NoticeCallback& fun) {
    const auto it =
        std::find_if(escFuncs_.begin(), escFuncs_.end(), [&](const EscFunc& e) { return e.fun == fun; });
    // The count is not looked at. Hooks still held keep an id that no entry has, so their later
    // release changes nothing.
    if (it != escFuncs_.end()) escFuncs_.erase(it);
}

void ApplicationEvent::RemoveEscHook(uint64_t id) {
    const auto it =
        std::find_if(escFuncs_.begin(), escFuncs_.end(), [id](const EscFunc& e) { return e.id == id; });
    // The entry may already be gone through RemoveEscFunc, a run or Dispose, hence the test before
    // the count. With two hooks, the first release leaves 1 and keeps the entry; the second
    // reaches 0 and erases it.
    if (it != escFuncs_.end() && --it->hooks <= 0) escFuncs_.erase(it);
}

bool ApplicationEvent::HasEscHook(uint64_t id) {
    return std::any_of(escFuncs_.begin(), escFuncs_.end(), [id](const EscFunc& e) { return e.id == id; });
}

bool ApplicationEvent::CaseTipUIExist() {
    return !escFuncs_.empty();
}

bool ApplicationEvent::RunOldestEscFunc() {
    if (escFuncs_.empty()) return false;
    // Out before it runs: the handler may add or remove handlers itself.
    const NoticeCallback fun = escFuncs_.front().fun;
    // The copy above outlives the erased entry. A handler that throws is already out too, so the
    // next press moves on to the next one.
    escFuncs_.erase(escFuncs_.begin());
    fun(std::string(), std::any());
    return true;
}

bool ApplicationEvent::EscNeedBackToDesttop() {
    // While a handler waits, the short circuit keeps the top window from being asked at all.
    return escFuncs_.empty() && topModEscape(false) == 2;
}

void ApplicationEvent::DoEscapeRun() {
    // Passing true lets the window act during this call; an answer of 0 or 2 then still closes it.
    if (topModEscape(true) != 1) closeTopModLater();
}

void ApplicationEvent::DoEscape() {
    // Tested first, so a press during a tutorial leaves the queued handlers in place.
    if (isWizarding()) return;
    if (EscNeedBackToDesttop()) {
        tryQuitToMini();
        return;
    }
    // The window has just answered something other than 2, and is now asked a second time, with
    // its action.
    if (escFuncs_.empty()) {
        DoEscapeRun();
        return;
    }
    try {
        RunOldestEscFunc();
    } catch (const std::exception& e) {
        Logger::Error(std::string("esc ") + e.what());
    }
}

namespace {

constexpr std::string_view kModChange = "MOD_CHANGE";

// The engine's editor stands for a debug build here: the console opens there for anyone.
#ifdef NDEBUG
constexpr bool kEditor = false;
#else
constexpr bool kEditor = true;
#endif

NoticeCallback ModChangeListener() {
    return NoticeCallback::Of<&ApplicationEvent::CaseBackButton>();
}

}  // namespace

void ApplicationEvent::Init() {
    if (running) return;
    running = true;
    if (!running_keyboardEvent) {
        running_keyboardEvent = true;
        using platform::KeyCode;
        // The flags are ctrl, shift and alt, in that order.
        addKeyDown(NoticeCallback::Of<&ApplicationEvent::EscKey>(), KeyCode::Escape, false, false, false);
        addKeyDown(NoticeCallback::Of<&ApplicationEvent::DebugKey>(), KeyCode::D, true, true, false);
        addKeyDown(NoticeCallback::Of<&ApplicationEvent::ReporterKey>(), KeyCode::R, true, false, false);
        addKeyDown(NoticeCallback::Of<&ApplicationEvent::TKey>(), KeyCode::T, true, false, false);
        addKeyDown(NoticeCallback::Of<&ApplicationEvent::YKey>(), KeyCode::Y, true, false, false);
    }
    // Set here as well, because the listener below acts only at the next "MOD_CHANGE".
    platform::Input::backButtonLeavesApp = false;
    // A static handler, taken away by identity in Dispose.
    Notice::AddListener(kModChange, ModChangeListener(), 0).Keep();
}

void ApplicationEvent::Dispose() {
    if (!running) return;
    deleteKeyDown(NoticeCallback::Of<&ApplicationEvent::EscKey>());
    deleteKeyDown(NoticeCallback::Of<&ApplicationEvent::DebugKey>());
    deleteKeyDown(NoticeCallback::Of<&ApplicationEvent::ReporterKey>());
    deleteKeyDown(NoticeCallback::Of<&ApplicationEvent::TKey>());
    deleteKeyDown(NoticeCallback::Of<&ApplicationEvent::YKey>());
    Notice::RemoveListener(kModChange, ModChangeListener());
    escFuncs_.clear();
}

void ApplicationEvent::ClickEscapeKeyBoard() {
    DoEscape();
}

void ApplicationEvent::CaseBackButton(const std::string&, const std::any&) {
    platform::Input::backButtonLeavesApp = false;
}

void ApplicationEvent::RunDebugMod() {
    // The login state comes before the other gate, so even a debug build opens nothing at the
    // login screen.
    if (ApplicationState::state != ApplicationState::LOGINED_GAME_SRV) return;
    if (kEditor || isGameMaster()) openMod("DebugCmdMod", std::string(NAME));
}

void ApplicationEvent::RunReporterFunc() {
    // The console is a root object that stays hidden (inactive) until shown, so the search
    // includes inactive roots, which Find skips.
    for (const std::shared_ptr<platform::SceneObject>& root : platform::SceneObject::LoadedRoots()) {
        if (root && root->Name() == "Reporter") {
            root->SetActive(true);
            return;
        }
    }
}

void ApplicationEvent::RunKeyboardT() {
    openMod("GenToPropMod", std::string(NAME));
}

void ApplicationEvent::RunKeyboardY() {
    openMod("FemaleGenMod", std::string(NAME));
}

void ApplicationEvent::ResetForTests() {
    // With both guards cleared, the next Init binds again. Functions installed in the service
    // hooks are not touched here.
    escFuncs_.clear();
    running = false;
    running_keyboardEvent = false;
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"ApplicationEvent.ResetForTests", [] { ApplicationEvent::ResetForTests(); }};
}  // namespace

}  // namespace tez
