// The main of every test executable: GoogleTest with the executable's own folders, and every
// piece of program state put back and the folders emptied after each test, so that no test leaves
// state to the next.
#include <gtest/gtest.h>

#include "core/state/ProgramState.h"
#include "tests/support/IsolatedFolders.h"

namespace {

class ResetAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        tez::ProgramStateBase::ResetAllForTests();
        // The folders are the executable's, not a test's, and hold nothing of this test's.
        tez::test::IsolatedFolders::Empty();
        tez::test::IsolatedFolders::Apply();
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // GoogleTest owns and deletes the environment and the listener.
    ::testing::AddGlobalTestEnvironment(new tez::test::IsolatedFolders);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAfterEachTest);
    return RUN_ALL_TESTS();
}
