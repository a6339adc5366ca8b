// Shared set-up of the battle record suites: small configuration tables (skills, generals,
// equipment, basic values) are installed. Every program state goes back after each test by itself;
// the two functions below serve a test that starts over within itself.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "tests/support/LogCapture.h"

namespace tez::test {

// The program states of these classes (the states named "<class>.<member>") back to their
// defaults, as between two tests, but for their hooks, which keep what is installed: for a test
// that starts over within itself.
void ResetStatesForTests(std::initializer_list<std::string_view> classNames);
// Every program state and hook back, and the executable's folders again, as between two tests:
// for a test that starts over with a new set-up.
void StartOverForTests();

class BattleTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    static TezJson::JsonData Parse(std::string_view text);
    // A general in the base JSON form; `extra` is spliced in as further members ("\"k\":1,...").
    static std::string GenText(const std::string& id, const std::string& extra = "");
    static TezJson::JsonData Gen(const std::string& id, const std::string& extra = "") {
        return Parse(GenText(id, extra));
    }
    // A side JSON holding the given general texts.
    static std::string SideText(const std::string& name, const std::string& gens,
                                const std::string& extra = "");
    // A stage JSON of an 8 x 6 grid with the given side texts and further members.
    static std::string StageText(const std::string& sides, const std::string& extra = "");
    // The text of a file under testdata/.
    static std::string TestData(const std::string& name);

    LogCapture logs;
};

}  // namespace tez::test
