/*
 * Drives the event bus through its public calls and compares the log its callbacks write.
 * Listeners append an entry to the fixture's shared call log, Hold keeps their subscriptions
 * alive, and Dispatch empties the log, fires event "E" and returns what was written. Some tests
 * also read the slot table through Item, for the slot count, the sort mark and the priority. The
 * bus is shared by the whole process, so loops over case tables call Fresh before each case, which
 * drops subscriptions, then slots, then listeners.
 */
#include "core/Notice.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {
namespace {

// A listener that records its name and then runs an optional action (to change the bus mid-dispatch).
struct Listener {
    std::vector<std::string>* calls = nullptr;
    std::string name;
    std::function<void()> action;

    // Writes name, then ":value" for int data, then "@event" for an event other than "E". Listener
    // b called for "Other" with 1 gives "b:1@Other", and a plain "E" call gives just "b".
    void OnEvent(const std::string& eventType, const std::any& data) {
        std::string entry = name;
        // The pointer form of any_cast gives null for an empty or non-int value, so a dispatch
        // without data adds no suffix instead of throwing.
        if (const int* v = std::any_cast<int>(&data)) entry += ":" + std::to_string(*v);
        if (eventType != "E") entry += "@" + eventType;
        // Logged before the action runs, so the entry is there even when the action throws, and it
        // precedes the entries of a nested dispatch.
        calls->push_back(entry);
        if (action) action();
    }
    void OnOther(const std::string&, const std::any&) { calls->push_back(name + "/other"); }
    // Builds a new value on each call. It equals the earlier ones because object and function
    // match, so a test can register with one and remove with another.
    NoticeCallback Cb() { return NoticeCallback::Of<&Listener::OnEvent>(this); }
};

// Counts calls of the free function, which has no object to log through. Tests set it to 0 before
// they count.
ProgramState<int> freeCalls{"Notice_test.freeCalls", 0};
void FreeHandler(const std::string&, const std::any&) {
    ++freeCalls;
}

class NoticeTest : public ::testing::Test {
  public:
    // Each listener has its own heap allocation, so the returned reference and the pointer bound
    // in its callback stay valid when the vector grows, even if a callback makes a new listener
    // mid-dispatch.
    Listener& Make(const std::string& name) {
        listeners.push_back(std::make_unique<Listener>());
        listeners.back()->calls = &calls;
        listeners.back()->name = name;
        return *listeners.back();
    }
    // at(): an unregistered event throws instead of dereferencing end().
    const NoticeEvtItem& Item(const std::string& type) { return Notice::Notices.at(type); }
    // Clears the log first, so the result holds this dispatch alone. A nested dispatch must call
    // Notice::DispatchEvent directly, or it would wipe the entries of the outer one.
    std::vector<std::string> Dispatch() {
        calls.clear();
        Notice::DispatchEvent("E");
        return calls;
    }
    // Kept for the test; true when stored.
    bool Hold(NoticeSubscription sub) {
        // Read before the move, because a moved-from subscription tests false.
        const bool stored = static_cast<bool>(sub);
        subs.push_back(std::move(sub));
        return stored;
    }
    // Subscriptions go first, while their slots and listeners still exist; the listeners go last,
    // so no slot is left pointing to a destroyed one.
    void Fresh() {
        subs.clear();
        Notice::Notices.clear();
        listeners.clear();
    }

    std::vector<std::string> calls;
    std::vector<std::unique_ptr<Listener>> listeners;
    // Declared last and therefore destroyed first: registrations are removed before the listeners
    // they point to, and the listeners before the log.
    std::vector<NoticeSubscription> subs;
};

using Calls = std::vector<std::string>;

TEST_F(NoticeTest, IdentityIsObjectAndFunction) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    EXPECT_TRUE(a.Cb() == a.Cb());
    EXPECT_FALSE(a.Cb() == b.Cb());
    EXPECT_FALSE(a.Cb() == NoticeCallback::Of<&Listener::OnOther>(&a));
    EXPECT_TRUE(NoticeCallback::Of<&FreeHandler>() == NoticeCallback::Of<&FreeHandler>());
    // A null object yields a null callback even though the function is valid.
    EXPECT_FALSE(static_cast<bool>(NoticeCallback::Of<&Listener::OnEvent>(static_cast<Listener*>(nullptr))));

    Hold(Notice::AddListener("E", a.Cb(), 0));
    EXPECT_TRUE(Notice::HasListener("E", a.Cb()));
    EXPECT_FALSE(Notice::HasListener("E", NoticeCallback::Of<&Listener::OnOther>(&a)));
    EXPECT_FALSE(Notice::HasListener("Other", "E", a.Cb()));  // owner keys are compared too

    freeCalls = 0;
    EXPECT_TRUE(Hold(Notice::AddListener("E", NoticeCallback::Of<&FreeHandler>(), 0)));
    // Dispatches directly to pass data. Both callbacks run, but only a writes to the log, as
    // "a:7"; the free function shows in its counter.
    EXPECT_EQ(Notice::DispatchEvent("E", 7), 1);
    EXPECT_EQ(freeCalls, 1);
    EXPECT_EQ(calls, Calls{"a:7"});
}

TEST_F(NoticeTest, ResultsOfRefusedAndEmptyCalls) {
    Listener& a = Make("a");
    EXPECT_FALSE(Hold(Notice::AddListener("E", NoticeCallback(), 0)));
    // A refused registration must not create the entry for the name either.
    EXPECT_EQ(Notice::Notices.count("E"), 0u);  // nothing stored for a refused registration
    EXPECT_EQ(Notice::DispatchEvent("never"), 0);
    EXPECT_EQ(Notice::RemoveListener("never", a.Cb()), 0);
    EXPECT_FALSE(Notice::HasListener("never", a.Cb()));

    EXPECT_TRUE(Hold(Notice::AddListener("E", a.Cb(), 0)));
    EXPECT_EQ(Notice::RemoveListener("E", a.Cb()), 0);  // removed, still 0
    EXPECT_EQ(Notice::RemoveListener("E", a.Cb()), 0);  // nothing to remove
    EXPECT_FALSE(Notice::HasListener("E", a.Cb()));
    EXPECT_EQ(Notice::DispatchEvent("E"), 1);  // only inactive slots: calls nothing, still 1
    EXPECT_TRUE(calls.empty());
}

TEST_F(NoticeTest, DuplicatesPerOwnerKey) {
    Listener& a = Make("a");
    Hold(Notice::AddListener("E", a.Cb(), 0));
    Notice::DispatchEvent("E");  // clears the sort mark
    // Same owner key, callback and priority: the existing slot is shared, so the call still
    // reports success while the slot count stays at one.
    EXPECT_TRUE(Hold(Notice::AddListener("E", a.Cb(), 0)));
    EXPECT_EQ(Item("E").handlers.size(), 1u);
    EXPECT_FALSE(Item("E").sort);  // same priority: nothing changes

    // The owner key is part of the match, so the same callback under another key takes a second
    // slot and runs twice per dispatch.
    Hold(Notice::AddListener("GameCFG", "E", a.Cb(), 0));
    EXPECT_EQ(Item("E").handlers.size(), 2u);
    EXPECT_EQ(Dispatch(), (Calls{"a", "a"}));
    EXPECT_TRUE(Notice::HasListener("GameCFG", "E", a.Cb()));
    EXPECT_TRUE(Notice::HasListener("E", a.Cb()));

    Notice::RemoveListener("GameCFG", "E", a.Cb());
    EXPECT_EQ(Dispatch(), Calls{"a"});
    EXPECT_FALSE(Notice::HasListener("gamecfg", "E", a.Cb()));  // case-sensitive keys
}

TEST_F(NoticeTest, OrderByPriorityAfterTheNextDispatch) {
    struct Case {
        const char* what;
        // Name and priority in registration order, which is also slot order. With a 0, b 5, c -1,
        // d 5 the result is b, d, a, c: b and d tie and keep their slot order.
        std::vector<std::pair<std::string, int>> registrations;
        Calls expected;
    };
    const Case cases[] = {
        {"equal priorities keep slot order", {{"a", 0}, {"b", 0}, {"c", 0}}, {"a", "b", "c"}},
        {"higher first", {{"a", 0}, {"b", 5}, {"c", -1}, {"d", 5}}, {"b", "d", "a", "c"}},
        {"negative priorities", {{"a", -3}, {"b", -1}, {"c", -2}}, {"b", "c", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        for (auto& [name, pow] : c.registrations) Hold(Notice::AddListener("E", Make(name).Cb(), pow));
        EXPECT_EQ(Dispatch(), c.expected);
    }

    // A new priority moves the callback at the next dispatch, not earlier.
    Fresh();
    Listener& a = Make("a");
    Listener& b = Make("b");
    Hold(Notice::AddListener("E", a.Cb(), 0));
    Hold(Notice::AddListener("E", b.Cb(), 0));
    // Sorts and clears the mark, so the mark checked further down can only come from the changed
    // priority.
    Dispatch();
    // Registering b again with another priority updates its slot in place: still two slots, b
    // still at index 1, and only the mark is set.
    EXPECT_TRUE(Hold(Notice::AddListener("E", b.Cb(), 9)));
    ASSERT_EQ(Item("E").handlers.size(), 2u);
    EXPECT_EQ(Item("E").handlers[0].modKeyName, "Notice");
    EXPECT_EQ(Item("E").handlers[1].pow, 9);  // not moved yet
    EXPECT_TRUE(Item("E").sort);
    EXPECT_EQ(Dispatch(), (Calls{"b", "a"}));
    EXPECT_FALSE(Item("E").sort);
}

TEST_F(NoticeTest, SlotsAreReused) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& c = Make("c");
    Listener& d = Make("d");
    Hold(Notice::AddListener("E", a.Cb(), 0));
    Hold(Notice::AddListener("E", b.Cb(), 0));
    Hold(Notice::AddListener("E", c.Cb(), 0));
    Notice::RemoveListener("E", a.Cb());
    ASSERT_EQ(Item("E").handlers.size(), 3u);
    // Checked before the next AddListener, which fills this very slot again.
    const NoticeHandler& freed = Item("E").handlers[0];
    EXPECT_FALSE(freed.active);
    EXPECT_TRUE(freed.modKeyName.empty());
    EXPECT_FALSE(static_cast<bool>(freed.handler));

    // d takes a's slot and runs in a's former place.
    Hold(Notice::AddListener("E", d.Cb(), 0));
    EXPECT_EQ(Item("E").handlers.size(), 3u);
    EXPECT_EQ(Dispatch(), (Calls{"d", "b", "c"}));

    // A registration behind a free slot is still found, not stored twice.
    Notice::RemoveListener("E", d.Cb());
    // The search has to go past the free slot 0 to find c at index 2; stopping at the first free
    // slot would store c twice.
    EXPECT_TRUE(Hold(Notice::AddListener("E", c.Cb(), 0)));
    ASSERT_EQ(Item("E").handlers.size(), 3u);
    EXPECT_FALSE(Item("E").handlers[0].active);
    EXPECT_EQ(Dispatch(), (Calls{"b", "c"}));
}

TEST_F(NoticeTest, ChangesDuringDispatch) {
    struct Case {
        const char* what;
        // Listeners a, b, c registered in that order at priority 0; then `setup` runs; `during`
        // runs inside a's call of the first dispatch only.
        std::function<void(NoticeTest&, Listener&, Listener&, Listener&)> setup;
        // Runs after a has logged its own call, while the dispatch loop is still at a's slot.
        std::function<void(NoticeTest&, Listener&, Listener&, Listener&)> during;
        Calls first;
        Calls second;
    };
    const Case cases[] = {
        {"removing a later callback skips it now",
         nullptr,
         [](NoticeTest&, Listener&, Listener&, Listener& c) { Notice::RemoveListener("E", c.Cb()); },
         {"a", "b"},
         {"a", "b"}},
        {"removing itself finishes its own call and the others run",
         nullptr,
         [](NoticeTest&, Listener& a, Listener&, Listener&) { Notice::RemoveListener("E", a.Cb()); },
         {"a", "b", "c"},
         {"b", "c"}},
        {"an appended callback waits for the next dispatch",
         nullptr,
         [](NoticeTest& t, Listener&, Listener&, Listener&) {
             // No slot is free, so n is appended at index 3, beyond the three slots the running
             // dispatch counted when it began.
             t.Hold(Notice::AddListener("E", t.Make("n").Cb(), 0));
         },
         {"a", "b", "c"},
         {"a", "b", "c", "n"}},
        {"a later free slot filled by a callback runs now",
         [](NoticeTest&, Listener&, Listener&, Listener& c) { Notice::RemoveListener("E", c.Cb()); },
         [](NoticeTest& t, Listener&, Listener&, Listener&) {
             // Setup freed index 2, so n lands there, ahead of the loop's position and inside its
             // count, and is called in the same dispatch.
             t.Hold(Notice::AddListener("E", t.Make("n").Cb(), 0));
         },
         {"a", "b", "n"},
         {"a", "b", "n"}},
        {"a higher priority added mid-dispatch is sorted in at the next one",
         nullptr,
         [](NoticeTest& t, Listener&, Listener&, Listener&) {
             // Appended at the end with the sort mark set. The running dispatch keeps its order;
             // the next one sorts n to the front.
             t.Hold(Notice::AddListener("E", t.Make("n").Cb(), 10));
         },
         {"a", "b", "c"},
         {"n", "a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Listener& a = Make("a");
        Listener& b = Make("b");
        Listener& l3 = Make("c");
        for (Listener* l : {&a, &b, &l3}) Hold(Notice::AddListener("E", l->Cb(), 0));
        // An empty std::function tests false, so cases without a setup skip this.
        if (c.setup) c.setup(*this, a, b, l3);
        bool fired = false;
        a.action = [&] {
            if (fired) return;
            // Set before the change is made, so the second dispatch shows its lasting effect and
            // does not repeat it.
            fired = true;
            c.during(*this, a, b, l3);
        };
        EXPECT_EQ(Dispatch(), c.first);
        EXPECT_EQ(Dispatch(), c.second);
    }
}

TEST_F(NoticeTest, NestedDispatchAndOtherEvents) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    Listener& n = Make("n");
    bool nested = false;
    a.action = [&] {
        if (nested) return;
        // Must be set before the inner dispatch, which calls a again; otherwise a would recurse
        // without end.
        nested = true;
        Hold(Notice::AddListener("E", n.Cb(), 5));      // re-sort requested
        Hold(Notice::AddListener("Other", b.Cb(), 0));  // a new entry while E's is in use
        Notice::DispatchEvent("E");                     // re-sorts under the outer loop
        Notice::DispatchEvent("Other", 1);
    };
    Hold(Notice::AddListener("E", a.Cb(), 0));
    Hold(Notice::AddListener("E", b.Cb(), 0));
    // Inner: n, a (no action now), b; then Other; the outer loop resumes at its index 1, now a,
    // and stops at its own count of two slots.
    EXPECT_EQ(Dispatch(), (Calls{"a", "n", "a", "b", "b:1@Other", "a"}));
}

TEST_F(NoticeTest, ThrowingCallbackStopsTheDispatch) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    a.action = [] { throw std::runtime_error("bad handler"); };
    // The higher priority puts a first, so b is the callback that the exception skips.
    Hold(Notice::AddListener("E", a.Cb(), 1));
    Hold(Notice::AddListener("E", b.Cb(), 0));
    EXPECT_THROW(Notice::DispatchEvent("E"), std::runtime_error);
    EXPECT_EQ(calls, Calls{"a"});
    // The sort mark is already cleared although the dispatch did not finish.
    EXPECT_FALSE(Item("E").sort);
}

TEST_F(NoticeTest, SubscriptionOwnsItsRegistration) {
    using Sub = std::optional<NoticeSubscription>;
    struct Case {
        const char* what;
        // `sub` holds a's registration of "E"; `then` changes things and the next dispatch calls
        // `expected`. `active`: sub's Active() afterwards, when sub is still there.
        std::function<void(NoticeTest&, Listener&, Sub&)> then;
        Calls expected;
        bool active;
    };
    // In the case that registers again into sub, the new subscription joins the slot before the
    // assignment drops the old one, so the count goes from one to two and back to one and the
    // registration survives.
    const Case cases[] = {
        {"destroyed", [](NoticeTest&, Listener&, Sub& sub) { sub.reset(); }, {}, false},
        {"reset, twice",
         [](NoticeTest&, Listener&, Sub& sub) {
             sub->Reset();
             sub->Reset();
         },
         {},
         false},
        {"moved away, the moved-from one destroyed",
         [](NoticeTest& t, Listener&, Sub& sub) {
             // The fixture now owns the registration, so destroying the emptied sub removes
             // nothing.
             t.Hold(std::move(*sub));
             sub.reset();
         },
         {"a"},
         false},
        {"an empty one moved over it",
         [](NoticeTest&, Listener&, Sub& sub) { *sub = NoticeSubscription(); },
         {},
         false},
        {"the same registration made again into it",
         [](NoticeTest&, Listener& a, Sub& sub) { *sub = Notice::AddListener("E", a.Cb(), 0); },
         {"a"},
         true},
        {"a second subscription of the same listener keeps the shared slot",
         [](NoticeTest& t, Listener& a, Sub& sub) {
             t.Hold(Notice::AddListener("E", a.Cb(), 0));
             sub.reset();
         },
         {"a"},
         false},
        {"removed by identity, then added again: the old one leaves the new one",
         [](NoticeTest& t, Listener& a, Sub& sub) {
             // Removal by identity ignores how many subscriptions exist. The next registration
             // gets a new slot id, so the old subscription no longer matches it.
             Notice::RemoveListener("E", a.Cb());
             EXPECT_FALSE(sub->Active());
             t.Hold(Notice::AddListener("E", a.Cb(), 0));
             sub.reset();
         },
         {"a"},
         false},
        {"removed by identity, its slot taken by another listener",
         [](NoticeTest& t, Listener& a, Sub& sub) {
             Notice::RemoveListener("E", a.Cb());
             t.Hold(Notice::AddListener("E", t.Make("b").Cb(), 0));
             // One slot proves that b reused a's place, so the Reset below is tested against a
             // slot with another id.
             ASSERT_EQ(t.Item("E").handlers.size(), 1u);
             sub->Reset();
         },
         {"b"},
         false},
        {"outlived a reset of the bus",
         [](NoticeTest& t, Listener& a, Sub& sub) {
             // Drops the slots behind sub's back. Ids are unique in the process, so sub cannot
             // match the new registration even though it has the same name, callback and index.
             Notice::Notices.clear();
             t.Hold(Notice::AddListener("E", a.Cb(), 0));
             sub.reset();
         },
         {"a"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Listener& a = Make("a");
        // Held in a local optional and not through Hold, so a case can destroy, move or replace
        // it.
        Sub sub = Notice::AddListener("E", a.Cb(), 0);
        ASSERT_TRUE(static_cast<bool>(*sub));
        ASSERT_TRUE(sub->Active());
        c.then(*this, a, sub);
        EXPECT_EQ(Dispatch(), c.expected);
        // Several cases destroy sub; Active is checked only where it is still there.
        if (sub) {
            EXPECT_EQ(sub->Active(), c.active);
        }
    }

    // Only a callback without an object stays for the process.
    Fresh();
    freeCalls = 0;
    // Without Keep the temporary subscription would remove the registration at the end of this
    // statement.
    Notice::AddListener("E", NoticeCallback::Of<&FreeHandler>(), 0).Keep();
    Notice::DispatchEvent("E");
    EXPECT_EQ(freeCalls, 1);
    {
        NoticeSubscription shared = Notice::AddListener("E", NoticeCallback::Of<&FreeHandler>(), 0);
    }  // a later subscription of the kept registration leaves it too
    Notice::DispatchEvent("E");
    EXPECT_EQ(freeCalls, 2);

    Listener& a = Make("a");
    {
        NoticeSubscription owned = Notice::AddListener("E", a.Cb(), 0);
        // The refused Keep leaves the subscription in charge: it is still active here, and the end
        // of the scope removes the registration.
        EXPECT_THROW(owned.Keep(), std::logic_error);
        EXPECT_TRUE(owned.Active());
    }
    EXPECT_FALSE(Notice::HasListener("E", a.Cb()));
    NoticeSubscription().Keep();  // an empty one: nothing to keep
}

}  // namespace
}  // namespace tez
