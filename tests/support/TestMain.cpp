// The main of every test executable: GoogleTest with the executable's own folders.
#include <gtest/gtest.h>

#include "tests/support/IsolatedFolders.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // GoogleTest owns and deletes the environment.
    ::testing::AddGlobalTestEnvironment(new tez::test::IsolatedFolders);
    return RUN_ALL_TESTS();
}
