/*
 * Exercises registered static state: reading and writing it like its own type, resetting it, and
 * finding it by name. The Scratch members register during static initialisation, and each
 * ResetAllForTests call resets every state in the process, not just the ones a test touched.
 */
#include "core/state/ProgramState.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tez {
namespace {

struct Scratch {
    static inline ProgramState<int> count{"ProgramStateTest.count", 3};
    static inline ProgramState<const char*> label{"ProgramStateTest.label", "first"};
    static inline ProgramState<std::vector<int>> list{"ProgramStateTest.list", {1, 2}};
    static inline ProgramState<std::shared_ptr<std::string>> shared{"ProgramStateTest.shared"};
    // A type that cannot be copied goes back to a new value.
    static inline ProgramState<std::map<int, std::unique_ptr<int>>> owned{"ProgramStateTest.owned"};
    // A plain vector, not a registered state, so a reset leaves the recorded calls in place.
    static inline std::vector<std::string> resets;
    static inline StateReset first{"ProgramStateTest.first", [] { resets.push_back("first"); }};
    static inline StateReset second{"ProgramStateTest.second", [] { resets.push_back("second"); }};
};

TEST(ProgramState, AValueReadsAndWritesAsItsTypeAndGoesBackToItsDefault) {
    Scratch::count = 5;
    // 5 plus 2 is 7, the increment makes 8 and the decrement brings it back to 7.
    Scratch::count += 2;
    ++Scratch::count;
    Scratch::count--;
    EXPECT_EQ(Scratch::count, 7);
    // The conversion yields a reference to the stored value, so writing through ref changes the
    // state itself.
    int& ref = Scratch::count;
    ref = 10;
    EXPECT_EQ(Scratch::count.Get(), 10);
    Scratch::label = "second";
    EXPECT_STREQ(Scratch::label, "second");

    Scratch::list.push_back(3);
    // Assignment replaces the contents, so only 9 and the 4 pushed next remain.
    Scratch::list = std::vector<int>{9};
    Scratch::list.push_back(4);
    EXPECT_EQ(Scratch::list.size(), 2u);
    Scratch::shared = std::make_shared<std::string>("held");
    EXPECT_EQ(*Scratch::shared, "held");
    Scratch::owned[1] = std::make_unique<int>(1);

    ProgramStateBase::ResetAllForTests();
    EXPECT_EQ(Scratch::count, 3);
    EXPECT_STREQ(Scratch::label, "first");
    EXPECT_EQ(Scratch::list, (std::vector<int>{1, 2}));
    EXPECT_EQ(Scratch::shared, nullptr);
    EXPECT_TRUE(Scratch::owned.empty());
}

TEST(ProgramState, EveryStateListsItselfAndResetsLastMadeFirst) {
    for (const char* name : {"ProgramStateTest.count", "ProgramStateTest.list", "ProgramStateTest.first"}) {
        SCOPED_TRACE(name);
        ASSERT_NE(ProgramStateBase::Find(name), nullptr);
        EXPECT_EQ(ProgramStateBase::Find(name)->Name(), name);
    }
    // Resets run by other tests also append here, so the record is emptied first.
    Scratch::resets.clear();
    ProgramStateBase::ResetAllForTests();
    // second is declared after first, hence made later and reset earlier.
    EXPECT_EQ(Scratch::resets, (std::vector<std::string>{"second", "first"}));
}

TEST(ProgramState, ASecondStateOfOneNameThrowsNamingBoth) {
    try {
        // The base constructor throws before adding anything, so the registered count keeps its
        // entry.
        ProgramState<int> again{"ProgramStateTest.count", 0};
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "program state ProgramStateTest.count is declared twice");
    }
}

TEST(ProgramState, AStateThatGoesLeavesTheList) {
    {
        // Held by a local owner, so leaving the block destroys the state and takes its name out of
        // the registry.
        auto local = std::make_unique<ProgramState<int>>("ProgramStateTest.local", 1);
        *local = 4;
        ProgramStateBase::ResetAllForTests();
        EXPECT_EQ(*local, 1);
    }
    EXPECT_EQ(ProgramStateBase::Find("ProgramStateTest.local"), nullptr);
}

}  // namespace
}  // namespace tez
