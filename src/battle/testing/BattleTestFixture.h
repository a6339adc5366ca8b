// Shared set-up of the battle record suites: every static pool, cache and installed service is
// reset, and small configuration tables (skills, generals, equipment, basic values) are installed.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "tests/support/LogCapture.h"

namespace tez::test {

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
