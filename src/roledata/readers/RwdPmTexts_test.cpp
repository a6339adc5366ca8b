// Reward entries as texts and in their shown order.
#include <gtest/gtest.h>

#include <string>

#include "config/LanguageCFG.h"
#include "config/tables/MoneyFoodEtcCFG.h"
#include "core/json/JsonMapper.h"
#include "roledata/RwdPm.h"
#include "roledata/readers/RWealthExt.h"
#include "roledata/readers/ReadersTestFixture.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

// Adds nothing to the fixture but a suite name; each test starts with fresh tables and sets the
// "propCon" it needs.
class RwdPmTextsTest : public ReadersTest {};

// The input order is mixed on purpose, so that every rule of the weight has to move something:
// type, a prop's main type over its quality, and the quality that parts the two entries with a
// base of 0.
TEST_F(RwdPmTextsTest, SortingPutsGeneralsFirstThenPropsByMainTypeAndQuality) {
    Table("propCon", R"({"low":{"mainType":1,"quality":4},"high":{"mainType":2,"quality":0}})");
    LogCapture logs;  // the unknown general's quality is logged
    JsonData arr = JsonMapper::ToObject(R"([{"type":9,"id":"gold","num":1},{"type":3,"id":"low","num":1},
        {"type":11,"id":"e1","num":1},{"type":3,"id":"high","num":1},{"type":6,"id":"g1","num":1}])");
    // The return value is dropped deliberately: the checks below read arr and so prove that the
    // caller's own array was sorted.
    RwdPm::GetSortedList(arr);
    std::string order;
    for (int i = 0; i < arr.Count(); ++i) order += arr[i]["id"].ToText() + " ";
    EXPECT_EQ(order, "g1 high low gold e1 ");  // the material's quality 5 beats the unknown type's -1
    EXPECT_TRUE(arr[0].ContainsKey("__pow"));
}

// The count of 5000000000 lies past even the unsigned 32-bit range; cut to 32 bits it would read
// 705032704, so a narrowing anywhere on the way fails the comparison.
TEST_F(RwdPmTextsTest, CountTextsByStyleWithCountsPast32Bits) {
    Table("propCon", R"({"p1":{"name":"令"}})");
    // The expected texts are built from the same lookups the code uses, so the test checks how the
    // parts are joined and not what the language tables contain.
    const std::string sign = LanguageCFG::GetSpecialSignTxt(std::string("gold"));
    const std::string prop = RwdPm::GetTypeIDName(3, "p1", 1);
    // The prop expects the same text for styles 1 and 2, since only a material gets its name in
    // front.
    struct Case {
        int32_t type;
        const char* id;
        int style;
        std::string text;
    } cases[] = {
        {9, "gold", 1, sign + "x5000000000"},
        {9, "gold", 0, sign + "5000000000"},
        {9, "gold", 2, MoneyFoodEtcCFG::GetMaterialsName("gold") + sign + "x5000000000"},
        {3, "p1", 1, prop + "x5000000000"},
        {3, "p1", 2, prop + "x5000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.style));
        EXPECT_EQ(RwdPm::GetTypeIDNumString(c.type, c.id, 5'000'000'000, c.style, 0), c.text);
    }
    const JsonData arr =
        JsonMapper::ToObject(R"([{"type":9,"id":"gold","num":5000000000},{"type":3,"id":"p1","num":2}])");
    // Two entries show the single space between them and none at the end; the empty and null
    // inputs after it must both give an empty text.
    EXPECT_EQ(RwdPm::GetRwdStringFromDataArr(arr, 1), sign + "x5000000000 " + prop + "x2");
    EXPECT_EQ(RwdPm::GetRwdStringFromDataArr(RwdPm::GetEmptyObjs(), 1), "");
    EXPECT_EQ(RwdPm::GetRwdStringFromDataArr(JsonData(nullptr), 1), "");
}

TEST_F(RwdPmTextsTest, TheIconAndTheInfoTupleForwardTheLookupsOfTheType) {
    Table("propCon", R"({"p1":{"name":"令"}})");
    struct Case {
        int32_t type;
        const char* id;
    } cases[] = {{3, "p1"}, {9, "gold"}, {6, "g1"}};
    LogCapture logs;  // the unknown general is logged
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Uses style 1 here and style 0 for the tuple below, so a forwarder that ignored its style
        // argument could be noticed where the two icons differ.
        EXPECT_EQ(RwdPm::GetTypeIDIconURL(c.type, c.id, 1), RWealthExt::GetTypeIDIconURL(c.type, c.id, 1));
        const RwdPm::TypeIDInfoTuple info = RwdPm::GetTypeIDInfoTuple(c.type, c.id);
        EXPECT_EQ(info.iconUrl, RWealthExt::GetTypeIDIconURL(c.type, c.id, 0));
        EXPECT_EQ(info.name, RWealthExt::GetTypeIDName(c.type, c.id, 1, 0)) << "uncoloured";
        EXPECT_EQ(info.num, RWealthExt::GetTypeIDNum(c.type, c.id));
    }
    EXPECT_EQ(RwdPm::GetTypeIDInfoTuple(3, "p1").name, "令");
    // An unsupported type still gives a complete tuple: no icon, an empty name and 0 owned.
    const RwdPm::TypeIDInfoTuple none = RwdPm::GetTypeIDInfoTuple(11, "e1");
    EXPECT_FALSE(none.iconUrl.has_value());
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.num, 0);
}

// Type 11 stands for an unsupported type in the first four lookups. The next three use types
// supported elsewhere, because the introduction exists only for generals and the source and bags
// for no type.
TEST_F(RwdPmTextsTest, UnsupportedTypesGiveNeutralValuesAndSayWhichType) {
    LogCapture logs;
    EXPECT_EQ(RWealthExt::GetTypeIDName(11, "e1", 1, 1), "");
    EXPECT_EQ(RWealthExt::GetTypeIDQuality(11, "e1"), -1);
    EXPECT_EQ(RWealthExt::GetTypeIDNum(11, "e1"), 0);
    EXPECT_FALSE(RWealthExt::GetTypeIDIconURL(11, "e1", 0).has_value());
    EXPECT_EQ(RWealthExt::GetTypeIDIntro(9, "gold"), "");
    EXPECT_EQ(RWealthExt::GetTypeIDSource(3, "p1").ToText(), "");
    EXPECT_EQ(RWealthExt::GetTypeIdRmbBags(6, "g1").ToText(), "");
    EXPECT_TRUE(logs.Contains("未支持的获取名字！！！！ type = 11"));
    EXPECT_TRUE(logs.Contains("未支持的获取数量！！！！ type = 11"));
    // One error for each of the seven calls above. The two supported lookups come after the count,
    // so they show only that materials give real values.
    EXPECT_EQ(logs.Count(platform::LogType::Error, "type = "), 7);
    EXPECT_EQ(RWealthExt::GetTypeIDQuality(9, "gold"), 5);
    EXPECT_TRUE(RWealthExt::GetTypeIDIconURL(9, "gold", 0).has_value());
}

}  // namespace
}  // namespace tez::test
