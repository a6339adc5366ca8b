/*
 * Shows what RegisterConfig adds by checking the same calls before and after it: reward ids
 * resolve and general records can be written as JSON. The last test resets the program state and
 * registers again.
 */
#include "config/ConfigRegistration.h"

#include <gtest/gtest.h>

#include <typeindex>

#include "config/tables/GenCfgClass.h"
#include "config/tables/RwdListCFG.h"
#include "config/tables/TableAccessorTestFixture.h"
#include "core/json/JsonException.h"
#include "core/json/JsonFieldRegistry.h"
#include "core/json/JsonMapper.h"
#include "roledata/RwdList.h"
#include "tests/support/StatesReset.h"

namespace tez {
namespace {

// The fixture tables of items.json, without the configuration's registration.
class ConfigRegistrationTest : public test::TableAccessorTest {
  protected:
    // Passing false keeps the registration out of the set-up, which the checks before each
    // RegisterConfig call depend on.
    ConfigRegistrationTest() : TableAccessorTest(false) { Load("items.json"); }
};

TEST_F(ConfigRegistrationTest, RewardIdsResolveOnlyOnceRegistered) {
    // With no table reader installed the id cannot be resolved: the list comes back empty and the
    // id is logged as wrong.
    EXPECT_EQ(RwdList::GetRealRwdList("rw_gold").ToJson(), "[]");
    EXPECT_TRUE(log.Contains("错误的RwdID rw_gold"));
    EXPECT_FALSE(RwdListCFG::running);

    RegisterConfig();
    // The tables were loaded before the registration, and the id resolves without loading them
    // again.
    EXPECT_EQ(RwdList::GetRealRwdList("rw_gold").ToJson(), R"([{"type":9,"id":"gold","num":20}])");
    EXPECT_TRUE(RwdListCFG::running);
}

TEST_F(ConfigRegistrationTest, GeneralRecordsWriteTheirFieldsOnlyOnceRegistered) {
    GenCfgClass record;
    record.xing = "关";
    record.ming = "羽";
    EXPECT_EQ(TezJson::JsonFieldRegistry::Find(std::type_index(typeid(GenCfgClass))), nullptr);
    // A type without registered fields makes ToJson throw instead of writing an empty object.
    EXPECT_THROW(TezJson::JsonMapper::ToJson(record), TezJson::JsonException);

    RegisterConfig();
    const TezJson::JsonTypeFields* fields =
        TezJson::JsonFieldRegistry::Find(std::type_index(typeid(GenCfgClass)));
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->typeName, "GenCfgClass");
    // Adding or removing a registered field of GenCfgClass means changing this count; a new first
    // or last field also affects the checks below.
    ASSERT_EQ(fields->fields.size(), 26u);
    EXPECT_EQ(fields->fields.front().name, "xing");
    EXPECT_EQ(fields->fields.back().name, "hColor");
    const std::string text = TezJson::JsonMapper::ToJson(record);
    EXPECT_TRUE(text.starts_with(R"({"xing":"关","ming":"羽",)")) << text;
    // hColor was not set above, so -1 is its value in a fresh record.
    EXPECT_TRUE(text.ends_with(R"("hColor":-1})")) << text;
}

TEST_F(ConfigRegistrationTest, ResetTakesTheRegistrationOutSoItCanRunAgain) {
    RegisterConfig();
    test::ResetStatesKeepingFolders();
    // Both hooks must be empty after the reset, or the second registration would not start from a
    // clear state.
    EXPECT_FALSE(RwdList::configTable.Installed());
    EXPECT_FALSE(RCurMapInfo::mapIndexChanged.Installed());
    EXPECT_NO_THROW(RegisterConfig());
    EXPECT_TRUE(RwdList::configTable.Installed());
    EXPECT_TRUE(RCurMapInfo::mapIndexChanged.Installed());
}

}  // namespace
}  // namespace tez
