#include "ui/framework/KeyboardManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "tests/support/FreshEngine.h"

namespace tez::test {
namespace {

using platform::Input;
using platform::KeyCode;

struct Recorder {
    std::vector<std::string>* ran;
    std::string name;
    void On(const std::string&, const std::any&) { ran->push_back(name); }
    NoticeCallback Action() { return NoticeCallback::Of<&Recorder::On>(this); }
};

struct KeyboardManagerTest : ::testing::Test {
    FreshEngine engine;
    void SetUp() override { KeyboardManager::ResetForTests(); }
    void TearDown() override { KeyboardManager::ResetForTests(); }
    // Holds the keys for one frame, then lets them go.
    static void Press(std::initializer_list<KeyCode> keys) {
        for (KeyCode k : keys) Input::SetKey(k, true);
        platform::Engine::Step();
        for (KeyCode k : keys) Input::SetKey(k, false);
        platform::Engine::Step();
    }
};

// An action runs when its key goes down with exactly its modifiers held.
TEST_F(KeyboardManagerTest, ModifiersMustMatchExactly) {
    std::vector<std::string> ran;
    Recorder esc{&ran, "esc"};
    Recorder debug{&ran, "debug"};
    Recorder reporter{&ran, "reporter"};
    KeyboardManager::AddKeyDown(esc.Action(), KeyCode::Escape);
    KeyboardManager::AddKeyDown(debug.Action(), KeyCode::D, true, true);
    KeyboardManager::AddKeyDown(reporter.Action(), KeyCode::R, true);
    struct Case {
        const char* name;
        std::initializer_list<KeyCode> keys;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"escape", {KeyCode::Escape}, {"esc"}},
        {"ctrl escape", {KeyCode::LeftControl, KeyCode::Escape}, {}},
        {"ctrl shift d", {KeyCode::LeftControl, KeyCode::RightShift, KeyCode::D}, {"debug"}},
        {"ctrl d", {KeyCode::LeftControl, KeyCode::D}, {}},
        {"ctrl r", {KeyCode::RightControl, KeyCode::R}, {"reporter"}},
        {"ctrl alt r", {KeyCode::RightControl, KeyCode::LeftAlt, KeyCode::R}, {}},
        {"r", {KeyCode::R}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ran.clear();
        Press(c.keys);
        EXPECT_EQ(ran, c.expected);
    }
}

TEST_F(KeyboardManagerTest, OneBindingPerActionAndDeletion) {
    std::vector<std::string> ran;
    Recorder a{&ran, "a"};
    KeyboardManager::AddKeyDown(NoticeCallback(), KeyCode::A);  // null: ignored
    EXPECT_EQ(KeyboardManager::KeyDownCount(), 0);
    KeyboardManager::AddKeyDown(a.Action(), KeyCode::A);
    KeyboardManager::AddKeyDown(a.Action(), KeyCode::B);  // moves to B
    EXPECT_EQ(KeyboardManager::KeyDownCount(), 1);
    Press({KeyCode::A});
    Press({KeyCode::B});
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));
    KeyboardManager::DeleteKeyDown(a.Action());  // an equal callback made again
    EXPECT_FALSE(KeyboardManager::HasKeyDown(a.Action()));
    Press({KeyCode::B});
    EXPECT_EQ(ran.size(), 1u);
}

// The bindings survive an engine reset in between: the frame hook is made again.
TEST_F(KeyboardManagerTest, BindingAfterAnEngineResetStillRuns) {
    std::vector<std::string> ran;
    Recorder a{&ran, "a"};
    Recorder b{&ran, "b"};
    KeyboardManager::AddKeyDown(a.Action(), KeyCode::A);
    FreshEngine::Reset();
    KeyboardManager::AddKeyDown(b.Action(), KeyCode::A);
    Press({KeyCode::A});
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace tez::test
