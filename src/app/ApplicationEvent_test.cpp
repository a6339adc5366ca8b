/*
 * Tests the back-action queue, the key bindings and the back key's decision with no real windows
 * or key registry. The fixture installs recorders in the service hooks: bound keys land in a list
 * that Press searches, and window questions, closes and exits are written to one log, so a test
 * can compare their exact order. Several tests let a Tip write to that same log. Reset runs before
 * and after each test because the class under test keeps its state in statics.
 */
#include "app/ApplicationEvent.h"

#include <gtest/gtest.h>

#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ApplicationState.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

struct Tip {
    std::vector<std::string>* ran;
    std::string name;
    void Close(const std::string&, const std::any&) { ran->push_back(name); }
    // A second method on the same object, to show that equality looks at the function as well as
    // the object.
    void Other(const std::string&, const std::any&) { ran->push_back(name + ".other"); }
    // Builds a new callback at each call; the tests rely on two such callbacks comparing equal.
    NoticeCallback Esc() { return NoticeCallback::Of<&Tip::Close>(this); }
};

// One recorded addKeyDown call, with the modifiers kept so that Press can require an exact match.
struct Binding {
    NoticeCallback action;
    platform::KeyCode key;
    bool ctrl, shift, alt;
};

// The key registry, the top window and the platform's exit path as recorders.
struct ApplicationEventTest : ::testing::Test {
    std::vector<Binding> bindings;
    std::vector<std::string> opened;
    std::vector<std::string> log;
    int topAnswer = 0;    // the top window's TryEscapeAndStop(true)
    int leaveAnswer = 0;  // ... and (false)
    bool wizarding = false;
    bool gameMaster = false;

    void SetUp() override {
        // Clears what an earlier test may have left in the static state before the recorders go
        // in.
        Reset();
        ApplicationEvent::addKeyDown.Install(
            [this](const NoticeCallback& a, platform::KeyCode k, bool c, bool s, bool al) {
                bindings.push_back(Binding{a, k, c, s, al});
            });
        ApplicationEvent::deleteKeyDown.Install([this](const NoticeCallback& a) {
            // Removes by callback equality, since Dispose passes newly built callbacks and not the
            // ones Init passed.
            std::erase_if(bindings, [&](const Binding& b) { return b.action == a; });
        });
        ApplicationEvent::openMod.Install([this](const std::string& name, const std::string& opener) {
            // Joins window and opener into one string, as in "DebugCmdMod<ApplicationEvent".
            opened.push_back(name + "<" + opener);
        });
        ApplicationEvent::isGameMaster.Install([this] { return gameMaster; });
        ApplicationEvent::topModEscape.Install([this](bool act) {
            // Logs the question along with its argument, so a test can tell the query from the
            // call that lets the window act.
            log.push_back(act ? "ask(true)" : "ask(false)");
            return act ? topAnswer : leaveAnswer;
        });
        ApplicationEvent::closeTopModLater.Install([this] { log.push_back("close top"); });
        ApplicationEvent::isWizarding.Install([this] { return wizarding; });
        ApplicationEvent::tryQuitToMini.Install([this] { log.push_back("exit path"); });
    }
    // The installed lambdas capture this fixture, so the hooks must be reset before it is
    // destroyed.
    void TearDown() override { Reset(); }
    static void Reset() {
        ApplicationEvent::ResetForTests();
        // The hooks have different signatures and so different types; the casts to the common base
        // let one list hold them all.
        for (ServiceHookBase* hook : {static_cast<ServiceHookBase*>(&ApplicationEvent::addKeyDown),
                                      static_cast<ServiceHookBase*>(&ApplicationEvent::deleteKeyDown),
                                      static_cast<ServiceHookBase*>(&ApplicationEvent::openMod),
                                      static_cast<ServiceHookBase*>(&ApplicationEvent::isGameMaster),
                                      static_cast<ServiceHookBase*>(&ApplicationEvent::topModEscape),
                                      static_cast<ServiceHookBase*>(&ApplicationEvent::closeTopModLater),
                                      static_cast<ServiceHookBase*>(&ApplicationEvent::isWizarding),
                                      static_cast<ServiceHookBase*>(&ApplicationEvent::tryQuitToMini)}) {
            hook->ResetForTests();
        }
        ApplicationState::ResetForTests();
        platform::Input::ResetForTests();
    }
    // Runs the action bound to the key with exactly these modifiers; false when none is.
    bool Press(platform::KeyCode key, bool ctrl = false, bool shift = false) {
        for (const Binding& b : bindings) {
            // Extra modifiers count as a mismatch: Ctrl+D does not reach the binding for
            // Ctrl+Shift+D.
            if (b.key == key && b.ctrl == ctrl && b.shift == shift && !b.alt) {
                b.action(std::string(), std::any());
                // True says only that a binding was found and called, not that its action had an
                // effect.
                return true;
            }
        }
        return false;
    }
};

TEST_F(ApplicationEventTest, BackActionsRunOldestFirstAndOnce) {
    std::vector<std::string> ran;
    Tip a{&ran, "a"};
    Tip b{&ran, "b"};
    EXPECT_FALSE(ApplicationEvent::CaseTipUIExist());
    EXPECT_FALSE(ApplicationEvent::AddEscFunc(NoticeCallback()).Active());  // null: ignored
    EXPECT_FALSE(ApplicationEvent::CaseTipUIExist());

    // Holds the Hooks to the end of the test; a Hook dropped at once would take its handler out of
    // the queue.
    std::vector<platform::Hook> hooks;
    hooks.push_back(ApplicationEvent::AddEscFunc(a.Esc()));
    hooks.push_back(ApplicationEvent::AddEscFunc(b.Esc()));
    hooks.push_back(ApplicationEvent::AddEscFunc(a.Esc()));  // equal: not twice
    hooks.push_back(
        ApplicationEvent::AddEscFunc(NoticeCallback::Of<&Tip::Other>(&a)));  // another method of a
    EXPECT_TRUE(ApplicationEvent::CaseTipUIExist());

    // Four additions gave three entries, so three runs succeed and the fourth finds the queue
    // empty.
    EXPECT_TRUE(ApplicationEvent::RunOldestEscFunc());
    EXPECT_TRUE(ApplicationEvent::RunOldestEscFunc());
    EXPECT_TRUE(ApplicationEvent::RunOldestEscFunc());
    EXPECT_FALSE(ApplicationEvent::RunOldestEscFunc());
    // The repeated a neither ran twice nor moved behind b.
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "a.other"}));
    EXPECT_FALSE(ApplicationEvent::CaseTipUIExist());
}

TEST_F(ApplicationEventTest, RemovalByAnEqualHandler) {
    std::vector<std::string> ran;
    Tip a{&ran, "a"};
    Tip b{&ran, "b"};
    platform::Hook hookA = ApplicationEvent::AddEscFunc(a.Esc());
    platform::Hook hookB = ApplicationEvent::AddEscFunc(b.Esc());
    ApplicationEvent::RemoveEscFunc(a.Esc());  // a new callback object for the same method
    // The object matches a queued handler but the method does not, so b's entry has to survive
    // this call.
    ApplicationEvent::RemoveEscFunc(NoticeCallback::Of<&Tip::Other>(&b));  // not registered
    // Only b is left to run, although hookA is still held: removal by handler ignores the count.
    EXPECT_TRUE(ApplicationEvent::RunOldestEscFunc());
    EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(ApplicationEvent::CaseTipUIExist());
}

// A tip that goes takes its back action with it; a removal by the handler leaves a later one.
TEST_F(ApplicationEventTest, ABackActionLastsAsLongAsItsHooks) {
    std::vector<std::string> ran;
    Tip a{&ran, "a"};
    Tip b{&ran, "b"};
    { platform::Hook gone = ApplicationEvent::AddEscFunc(a.Esc()); }
    EXPECT_FALSE(ApplicationEvent::CaseTipUIExist());

    // The first hook brings the count to 1, the shared one below raises it to 2, and the end of
    // its scope brings it back to 1.
    platform::Hook first = ApplicationEvent::AddEscFunc(a.Esc());
    { platform::Hook shared = ApplicationEvent::AddEscFunc(a.Esc()); }
    EXPECT_TRUE(first.Active()) << "the handler stays while one of its hooks does";

    ApplicationEvent::RemoveEscFunc(a.Esc());
    EXPECT_FALSE(first.Active());
    // The same handler again, but as a new entry with a new id, while first still carries the old
    // one.
    platform::Hook again = ApplicationEvent::AddEscFunc(a.Esc());
    platform::Hook other = ApplicationEvent::AddEscFunc(b.Esc());
    // Releases the old id, which no longer matches an entry. Were hooks matched by handler, this
    // would remove the new registration.
    first.Reset();
    EXPECT_TRUE(again.Active()) << "the old hook left the new registration";
    // Takes b out before it could run, which is why only a shows up in ran.
    other.Reset();
    EXPECT_TRUE(ApplicationEvent::RunOldestEscFunc());
    EXPECT_FALSE(ApplicationEvent::RunOldestEscFunc());
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(again.Active()) << "a run action is taken out";
}

TEST_F(ApplicationEventTest, InitBindsFiveKeysOnceAndDisposeTakesThemOut) {
    // Starts from true, so the later check proves that Init changed the value.
    platform::Input::backButtonLeavesApp = true;
    ApplicationEvent::Init();
    ApplicationEvent::Init();  // once per process
    // A second binding pass would give ten entries here.
    ASSERT_EQ(bindings.size(), 5u);
    EXPECT_FALSE(platform::Input::backButtonLeavesApp);

    // Every top-window change turns the engine's back-button rule off again.
    platform::Input::backButtonLeavesApp = true;
    Notice::DispatchEvent("MOD_CHANGE");
    EXPECT_FALSE(platform::Input::backButtonLeavesApp);

    // Escape without modifiers is the back key; Escape with Ctrl is bound to nothing.
    EXPECT_FALSE(Press(platform::KeyCode::Escape, true));
    // Both answers are 0 by default: not 2, so there is no exit, and not 1, so the window closes
    // after being asked.
    EXPECT_TRUE(Press(platform::KeyCode::Escape));
    EXPECT_EQ(log, (std::vector<std::string>{"ask(false)", "ask(true)", "close top"}));

    Tip tip{&log, "tip"};
    // Still held when Dispose empties the queue, so it is the clearing and not the Hook's end that
    // removes the action.
    platform::Hook tipHook = ApplicationEvent::AddEscFunc(tip.Esc());
    ApplicationEvent::Dispose();
    EXPECT_TRUE(bindings.empty());
    EXPECT_FALSE(ApplicationEvent::CaseTipUIExist()) << "the queue is emptied";
    // Set to true again so that a listener still in place would show by turning it off.
    platform::Input::backButtonLeavesApp = true;
    Notice::DispatchEvent("MOD_CHANGE");
    EXPECT_TRUE(platform::Input::backButtonLeavesApp) << "no longer listening";
}

TEST_F(ApplicationEventTest, DebugKeysOpenTheirWindowsBehindTheConsoleGate) {
    ApplicationEvent::Init();
    struct Case {
        const char* name;
        int32_t state;
        bool gameMaster;
        bool opens;
    };
    // A debug build stands for the engine's editor: there the console opens for anyone logged in.
#ifdef NDEBUG
    constexpr bool kEditor = false;
#else
    constexpr bool kEditor = true;
#endif
    // The rows vary login state and game-master flag. Only the logged-in player's result depends
    // on the build; the last two rows show that a game master gets nothing outside a game server.
    const Case cases[] = {
        {"logged in, game master", ApplicationState::LOGINED_GAME_SRV, true, true},
        {"logged in, player", ApplicationState::LOGINED_GAME_SRV, false, kEditor},
        {"at the login screen, game master", ApplicationState::READY_TO_LOGIN, true, false},
        {"changing, game master", ApplicationState::STATE_CHANGING, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        ApplicationState::state = c.state;
        gameMaster = c.gameMaster;
        // The key is bound in every row, so the press itself succeeds even where the gate keeps
        // the window shut.
        EXPECT_TRUE(Press(platform::KeyCode::D, true, true));
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{"DebugCmdMod<ApplicationEvent"}
                                  : std::vector<std::string>{});
    }
    // The state left by the last row is not a logged-in one, so the two windows below are shown to
    // open without the console's gate.
    opened.clear();
    EXPECT_TRUE(Press(platform::KeyCode::T, true));
    EXPECT_TRUE(Press(platform::KeyCode::Y, true));
    EXPECT_FALSE(Press(platform::KeyCode::D, true)) << "the console needs Shift too";
    EXPECT_EQ(opened,
              (std::vector<std::string>{"GenToPropMod<ApplicationEvent", "FemaleGenMod<ApplicationEvent"}));
}

TEST_F(ApplicationEventTest, ReporterKeyShowsTheConsoleObjectWhenThereIsOne) {
    test::FreshEngine engine;
    ApplicationEvent::Init();
    // The binding exists, so Press answers true, while the search through the scene roots finds no
    // match.
    EXPECT_TRUE(Press(platform::KeyCode::R, true)) << "no console object: nothing";
    platform::SceneObject* reporter = platform::SceneObject::Create("Reporter");
    // Hidden on purpose: the search has to find an inactive root for the next press to show it.
    reporter->SetActive(false);
    EXPECT_TRUE(Press(platform::KeyCode::R, true));
    EXPECT_TRUE(reporter->ActiveSelf());
}

// The back key in each situation: what the top window is asked and what follows.
TEST_F(ApplicationEventTest, BackKeyResolution) {
    struct Case {
        const char* name;
        bool wizarding;
        bool queued;
        int leaveAnswer;  // the top window asked without its action: 2 also for none or locked
        int topAnswer;
        std::vector<std::string> expected;
    };
    // With an action queued the window's answers must not matter: the third row would leave on its
    // 2, yet only "tip" is expected, without any question to the window.
    const Case cases[] = {
        {"tutorial: nothing", true, true, 2, 0, {}},
        {"root window, nothing queued: exit path", false, false, 2, 0, {"ask(false)", "exit path"}},
        {"root window, queued: the action", false, true, 2, 0, {"tip"}},
        {"plain window: closed", false, false, 0, 0, {"ask(false)", "ask(true)", "close top"}},
        {"window handles the key itself", false, false, 0, 1, {"ask(false)", "ask(true)"}},
        {"plain window, queued: the action only", false, true, 0, 0, {"tip"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Empties the queue between rows. The recorders from SetUp stay, as this reset does not
        // touch the service hooks.
        ApplicationEvent::ResetForTests();
        wizarding = c.wizarding;
        leaveAnswer = c.leaveAnswer;
        topAnswer = c.topAnswer;
        // Declared before tipHook and so destroyed after it. In the tutorial row the action never
        // runs, and the Hook takes it out while the tip still exists.
        Tip tip{&log, "tip"};
        platform::Hook tipHook;
        if (c.queued) tipHook = ApplicationEvent::AddEscFunc(tip.Esc());
        // Called directly, without Init, so this test does not depend on the key bindings.
        ApplicationEvent::ClickEscapeKeyBoard();
        EXPECT_EQ(log, c.expected);
    }
}

// A back action that fails, with a fixed message that the test can look for in the log.
struct Thrower {
    void Throw(const std::string&, const std::any&) { throw std::runtime_error("tip gone"); }
};

TEST_F(ApplicationEventTest, AThrowingBackActionIsLoggedAndTheNextPressGoesOn) {
    test::LogCapture logs;
    Thrower thrower;
    // The Hook is kept in a variable so that the handler is still queued when the key is pressed.
    platform::Hook throwerHook = ApplicationEvent::AddEscFunc(NoticeCallback::Of<&Thrower::Throw>(&thrower));
    EXPECT_NO_THROW(ApplicationEvent::DoEscape());
    // The text is the "esc " prefix from DoEscape followed by the exception's message.
    EXPECT_EQ(logs.Count(platform::LogType::Error, "esc tip gone"), 1);
    EXPECT_FALSE(ApplicationEvent::CaseTipUIExist());
    // The failed action was taken out before it ran, so this press finds an empty queue and goes
    // to the window.
    ApplicationEvent::DoEscape();
    // Three entries from two presses: the first asked the window nothing, because an action was
    // queued.
    EXPECT_EQ(log, (std::vector<std::string>{"ask(false)", "ask(true)", "close top"}));
}

}  // namespace
}  // namespace tez::test
