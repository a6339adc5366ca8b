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
    std::vector<platform::Hook> hooks;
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
    hooks.push_back(KeyboardManager::AddKeyDown(esc.Action(), KeyCode::Escape));
    hooks.push_back(KeyboardManager::AddKeyDown(debug.Action(), KeyCode::D, true, true));
    hooks.push_back(KeyboardManager::AddKeyDown(reporter.Action(), KeyCode::R, true));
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

// Adding again makes a second registration; deleting frees every one of that kind and callback,
// and later adds fill the freed slots in list order.
TEST_F(KeyboardManagerTest, DeletionFreesSlotsThatAddsReuseInOrder) {
    std::vector<std::string> ran;
    Recorder a{&ran, "a"};
    Recorder b{&ran, "b"};
    Recorder c{&ran, "c"};
    EXPECT_FALSE(KeyboardManager::AddKeyDown(NoticeCallback(), KeyCode::A).Active());  // null: ignored
    EXPECT_EQ(KeyboardManager::KeyDownCount(), 0);
    hooks.push_back(KeyboardManager::AddKeyDown(a.Action(), KeyCode::A));
    hooks.push_back(KeyboardManager::AddKeyDown(b.Action(), KeyCode::A));
    hooks.push_back(KeyboardManager::AddKeyDown(a.Action(), KeyCode::B));
    hooks.push_back(KeyboardManager::AddKeyUp(a.Action(), KeyCode::B));
    EXPECT_EQ(KeyboardManager::KeyDownCount(), 3);
    Press({KeyCode::A});
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a"}));  // later first

    KeyboardManager::DeleteKeyDown(a.Action());  // an equal callback made again; the key-up stays
    EXPECT_FALSE(KeyboardManager::HasKeyDown(a.Action()));
    EXPECT_EQ(KeyboardManager::SlotCount(), 4);
    ran.clear();
    Press({KeyCode::B});
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));  // the key-up only

    // Slots 0 and 2 are free: c fills 0, then a fills 2, nothing is appended.
    hooks.push_back(KeyboardManager::AddKeyDown(c.Action(), KeyCode::C));
    hooks.push_back(KeyboardManager::AddKeyDown(a.Action(), KeyCode::C));
    EXPECT_EQ(KeyboardManager::SlotCount(), 4);
    ran.clear();
    Press({KeyCode::C});
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "c"}));
}

// A registration lasts as long as its hook; the hook of a slot freed by a delete leaves the
// registration that fills the slot again.
TEST_F(KeyboardManagerTest, AHookFreesItsOwnRegistrationOnly) {
    std::vector<std::string> ran;
    Recorder a{&ran, "a"};
    Recorder b{&ran, "b"};
    platform::Hook first = KeyboardManager::AddKeyDown(a.Action(), KeyCode::A);
    platform::Hook second = KeyboardManager::AddKeyDown(a.Action(), KeyCode::B);
    second.Reset();
    Press({KeyCode::A});
    Press({KeyCode::B});
    EXPECT_EQ(ran, (std::vector<std::string>{"a"}));  // A's only

    KeyboardManager::DeleteKeyDown(a.Action());
    EXPECT_FALSE(first.Active());
    platform::Hook filler = KeyboardManager::AddKeyDown(b.Action(), KeyCode::A);  // in first's slot
    EXPECT_EQ(KeyboardManager::SlotCount(), 2);
    first.Reset();
    ran.clear();
    Press({KeyCode::A});
    EXPECT_EQ(ran, (std::vector<std::string>{"b"}));
}

// The bindings survive an engine reset in between: the frame hook is made again.
TEST_F(KeyboardManagerTest, BindingAfterAnEngineResetStillRuns) {
    std::vector<std::string> ran;
    Recorder a{&ran, "a"};
    Recorder b{&ran, "b"};
    hooks.push_back(KeyboardManager::AddKeyDown(a.Action(), KeyCode::A));
    FreshEngine::Reset();
    hooks.push_back(KeyboardManager::AddKeyDown(b.Action(), KeyCode::A));
    Press({KeyCode::A});
    EXPECT_EQ(ran, (std::vector<std::string>{"b", "a"}));
}

// Down fires once per press however long the key is held, up once on release, the held kind every
// frame; each only with exactly its modifiers.
TEST_F(KeyboardManagerTest, EachKindFiresOnItsEdge) {
    std::vector<std::string> ran;
    Recorder down{&ran, "down"};
    Recorder up{&ran, "up"};
    Recorder held{&ran, "held"};
    hooks.push_back(KeyboardManager::AddKeyDown(down.Action(), KeyCode::R, true));
    hooks.push_back(KeyboardManager::AddKeyUp(up.Action(), KeyCode::R, true));
    hooks.push_back(KeyboardManager::AddKeyDowning(held.Action(), KeyCode::H, false, false, true));
    Input::SetKey(KeyCode::LeftControl, true);
    Input::SetKey(KeyCode::R, true);
    for (int i = 0; i < 3; ++i) platform::Engine::Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"down"}));
    Input::SetKey(KeyCode::R, false);
    platform::Engine::Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"down", "up"}));
    Input::SetKey(KeyCode::LeftControl, false);
    ran.clear();

    Input::SetKey(KeyCode::H, true);
    platform::Engine::Step();
    EXPECT_TRUE(ran.empty());  // Alt required
    Input::SetKey(KeyCode::RightAlt, true);
    for (int i = 0; i < 3; ++i) platform::Engine::Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"held", "held", "held"}));
    Input::SetKey(KeyCode::RightAlt, false);
    Input::SetKey(KeyCode::H, false);
    platform::Engine::Step();
}

// A callback that deletes a registration still to run this frame stops it; Dispose gives every
// registration back to the pool, and the next adds take them from there.
TEST_F(KeyboardManagerTest, DeleteDuringDispatchAndDispose) {
    std::vector<std::string> ran;
    Recorder first{&ran, "first"};
    struct Deleter {
        std::vector<std::string>* ran;
        NoticeCallback victim;
        void On(const std::string&, const std::any&) {
            ran->push_back("deleter");
            KeyboardManager::DeleteKeyDown(victim);
        }
    } deleter{&ran, first.Action()};
    hooks.push_back(KeyboardManager::AddKeyDown(first.Action(), KeyCode::A));
    hooks.push_back(KeyboardManager::AddKeyDown(NoticeCallback::Of<&Deleter::On>(&deleter), KeyCode::A));
    Press({KeyCode::A});
    EXPECT_EQ(ran, (std::vector<std::string>{"deleter"}));

    EXPECT_TRUE(KeyboardManager::Running());
    KeyboardManager::Dispose();
    EXPECT_FALSE(KeyboardManager::Running());
    EXPECT_EQ(KeyboardManager::SlotCount(), 0);
    EXPECT_EQ(KeyboardEvt::PoolCount(), 2);
    hooks.push_back(KeyboardManager::AddKeyDown(first.Action(), KeyCode::A));
    EXPECT_TRUE(KeyboardManager::Running());
    EXPECT_EQ(KeyboardEvt::PoolCount(), 1);
    ran.clear();
    Press({KeyCode::A});
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
}

}  // namespace
}  // namespace tez::test
