// Every test executable runs in folders of its own: a fresh persistent data folder, asset folder,
// home and working directory under the system's temporary folder, set before the first test,
// emptied after each test (the test main) and removed after the last. Nothing a test does reaches
// the user's folders, and nothing the program left there reaches a test. Tests that need the
// shipped sample pack name its folder explicitly.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tez::test {

class IsolatedFolders : public ::testing::Environment {
  public:
    void SetUp() override;
    void TearDown() override;
    // Points the program's folders at the executable's again (after program state was reset).
    static void Apply();
    // Empties the folders, so that the next test finds nothing a test before it saved there.
    static void Empty();

    // The folders of the running executable (empty before SetUp).
    static const std::string& Root();
    static std::string DataPath() { return Root() + "/data"; }
    static std::string AssetPath() { return Root() + "/assets"; }
    static std::string HomePath() { return Root() + "/home"; }
};

}  // namespace tez::test
