/*
 * Exercises the role-data tree through its single instance: creation and disposal of the roots,
 * the order and counting of updates, reset against override, path reads, and the text of generated
 * keys. Each fixture test begins with Init on that shared object and counts on the reset after the
 * previous test having disposed the tree. Many checks compare clientCheckIndex as well as values,
 * because the counter tells an update in place from a replaced child and shows whether a call was
 * counted at all.
 */
#include "roledata/RoleDataClass.h"

#include <gtest/gtest.h>

#include "core/CoreExceptions.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "roledata/DataDictionary.h"
#include "roledata/DicValues.h"
#include "roledata/RAnyKey.h"
#include "roledata/RGenAffairsKey.h"
#include "roledata/RTrickKey.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

class RoleDataClassTest : public ::testing::Test {
  protected:
    void SetUp() override { role.Init(); }

    // The counter of a root child.
    int32_t Counter(std::string_view key) const {
        // The variant holds a map pointer or a node pointer, depending on the kind of root. The
        // child must be set, since the pointer is followed without a check.
        const DataValue v = role.Get_Item(key);
        if (const auto* map = std::get_if<std::shared_ptr<DataDictionary>>(&v))
            return (*map)->clientCheckIndex;
        return std::get<std::shared_ptr<DataBase>>(v)->clientCheckIndex;
    }

    // Stays valid through Dispose and the resets, which empty the tree but keep the object.
    RoleDataClass& role = RoleDataClass::Instance();
};

TEST_F(RoleDataClassTest, InitCreatesEveryRootAndDisposeDropsThem) {
    ASSERT_EQ(RoleDataKey::RID_ROOT_KEY_LIST.size(), 46u);
    int nodes = 0, maps = 0;
    std::vector<std::string> tableOrder;
    for (const DataProperty& p : role.Properties().Properties()) tableOrder.push_back(p.name);
    // Comparing whole lists checks names and order together, so a root added to just one side, or
    // in another place, fails.
    EXPECT_EQ(tableOrder, RoleDataKey::RID_ROOT_KEY_LIST);
    for (const std::string& key : RoleDataKey::RID_ROOT_KEY_LIST) {
        SCOPED_TRACE(key);
        const DataValue v = role.Get_Item(key);
        if (const auto* map = std::get_if<std::shared_ptr<DataDictionary>>(&v)) {
            ASSERT_NE(*map, nullptr);
            EXPECT_EQ((*map)->Count(), 0);
            EXPECT_TRUE((*map)->running);
            ++maps;
        } else {
            const auto& node = std::get<std::shared_ptr<DataBase>>(v);
            ASSERT_NE(node, nullptr);
            EXPECT_TRUE(node->running);
            ++nodes;
        }
        EXPECT_EQ(Counter(key), 0);
    }
    EXPECT_EQ(nodes, 8);
    EXPECT_EQ(maps, 38);
    // Literal values pin the constants themselves, apart from the comparison of table and list
    // above.
    EXPECT_EQ(RoleDataKey::RID_DATA_MAP_INFO, "map_info");
    EXPECT_EQ(RoleDataKey::RID_DATA_REDIFSFACTORY, "redifsFactory");
    EXPECT_EQ(RoleDataKey::localDataVer, 1754986040);

    // These copies keep the children alive past Dispose, so that their stopped state can still be
    // looked at.
    const auto basic = role.basic;
    const auto gens = role.gens;
    role.SetData(JsonMapper::ToObject(R"({"gens":{"g1":{"skills":{"s0":{}}}}})"), "");
    const auto skills = gens->Get<GenDicCls>("g1")->skills;
    role.Dispose();
    // A disposed root still answers with the pointer type of its kind, now holding null, so both
    // alternatives have to be tested.
    for (const std::string& key : RoleDataKey::RID_ROOT_KEY_LIST)
        EXPECT_TRUE(std::holds_alternative<std::shared_ptr<DataDictionary>>(role.Get_Item(key))
                        ? !std::get<std::shared_ptr<DataDictionary>>(role.Get_Item(key))
                        : !std::get<std::shared_ptr<DataBase>>(role.Get_Item(key)))
            << key;
    EXPECT_FALSE(basic->running);
    EXPECT_FALSE(gens->running);
    EXPECT_EQ(gens->Count(), 0);
    EXPECT_FALSE(skills->running);  // disposed down the tree
}

// The reset after each test gives the tree's maps back before their pool empties, so that no map
// of one test is handed out in the next.
TEST_F(RoleDataClassTest, TheResetAfterATestDisposesTheTreeBeforeThePoolEmpties) {
    role.SetData(JsonMapper::ToObject(R"({"gens":{"g1":{"lv":1}}})"), "");
    const auto gens = role.gens;
    // Runs RoleDataClass::ResetForTests through the StateReset that Instance registered.
    ProgramStateBase::ResetAllForTests();
    EXPECT_EQ(role.gens, nullptr);
    EXPECT_FALSE(gens->running);
    EXPECT_EQ(gens->Count(), 0);
    // Zero here proves the order: had the pool been emptied first, the tree's maps would have gone
    // into it afterwards and stayed.
    EXPECT_EQ(DataDictionary::objCacheLen, 0);
    EXPECT_TRUE(DataDictionary::objCache.empty());
}

TEST_F(RoleDataClassTest, SetDataWalksTheRootKeysBackwards) {
    // "basic" cannot take its value; "gens", later in the list, has been applied already.
    EXPECT_THROW(
        role.SetData(JsonMapper::ToObject(R"({"basic":{"sex":"x"},"gens":{"g1":{"lv":3}},"other":1})"),
                     "root"),
        InvalidCastException);
    EXPECT_EQ(role.gens->Get<GenDicCls>("g1")->lv, 3);
    EXPECT_EQ(Counter("gens"), 1);
    // The failed node has counted the call too, because its counter rises before its fields are
    // read.
    EXPECT_EQ(Counter("basic"), 1);
    EXPECT_EQ(role.clientCheckIndex, 1);
    EXPECT_EQ(role.dataKey, "root");

    // Neither the counter nor the key "x" may be taken over from a null object.
    role.SetData(JsonData(nullptr), "x");
    EXPECT_EQ(role.clientCheckIndex, 1);
    EXPECT_EQ(role.dataKey, "root");

    role.SetData(JsonMapper::ToObject(R"({"basic":{"nick":"n"},"materials":{"gold":7}})"), "root");
    EXPECT_EQ(role.basic->nick, "n");
    EXPECT_EQ(role.basic->dataKey, "basic");
    EXPECT_EQ(role.materials->gold, 7);
    EXPECT_EQ(role.clientCheckIndex, 2);
}

TEST_F(RoleDataClassTest, UpdateResetAndOverride) {
    // The text leaves the outer brace open so that more entries can follow p1; passing ,"p2":{}
    // gives an object with two props.
    const auto onePropAnd = [](const char* more) {
        return JsonMapper::ToObject(std::string(R"({"p1":{"id":"prop1","num":2})") + more + "}");
    };
    const struct {
        const char* name;
        const char* op;  // u update, r reset, o override
        const char* key;
        const char* json;
        // Every case starts from 5. An update or a reset adds one, and an override adds one for
        // each of its two steps, giving 7.
        int counterAfter;
        // Number of props afterwards; the 3 of the merge case is old, p1 and p2. A value of -1
        // marks the cases on basic, which check the nick instead.
        int countAfter;
    } cases[] = {
        {"reset from 5", "r", "props", "", 6, 0},
        {"override from 5", "o", "props", "", 7, 1},
        {"update with null empties", "u", "props", "null", 6, 0},
        {"update with an object merges", "u", "props", ",\"p2\":{}", 6, 3},
        {"override of a node", "o", "basic", "", 7, -1},
        {"reset of a node", "r", "basic", "", 6, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tree is disposed first, which gives its maps back, and the pool is reset after that,
        // so no map of the previous case turns up in this one.
        RoleDataClass::ResetForTests();
        DataDictionary::ResetPoolForTests();
        role.Init();
        role.DoRootChildUpdate("props", JsonMapper::ToObject(R"({"old":{"num":1}})"));
        role.props->clientCheckIndex = 5;
        // The JSON for basic carries only sex, so the nick can become empty only if the node
        // itself was replaced.
        role.basic->nick = "before";
        role.basic->clientCheckIndex = 5;
        const auto oldProps = role.props;
        // Reset cases build a JSON value as well but do not use it.
        const JsonData json = std::string_view(c.json) == "null"   ? JsonData(nullptr)
                              : std::string_view(c.key) == "basic" ? JsonMapper::ToObject(R"({"sex":1})")
                                                                   : onePropAnd(c.json);
        if (*c.op == 'u') role.DoRootChildUpdate(c.key, json);
        if (*c.op == 'r') role.DoRootChildReset(c.key);
        if (*c.op == 'o') role.DoRootChildOverride(c.key, json);
        EXPECT_EQ(Counter(c.key), c.counterAfter);
        if (c.countAfter >= 0) {
            EXPECT_EQ(role.props->Count(), c.countAfter);
        } else {
            EXPECT_EQ(role.basic->nick, "");  // a fresh node
        }
        if (*c.op != 'u' && std::string_view(c.key) == "props") {
            // A reader that kept the old map holds it disposed and empty, still valid.
            EXPECT_NE(role.props, oldProps);
            EXPECT_FALSE(oldProps->running);
            EXPECT_EQ(oldProps->Count(), 0);
            // The old map's counter is cleared by its disposal, while the new map carries the
            // count on.
            EXPECT_EQ(oldProps->clientCheckIndex, 0);
        }
    }

    // A general's update that carries only its level keeps its skills.
    role.DoRootChildUpdate("gens",
                           JsonMapper::ToObject(R"({"g1":{"lv":2,"exp":5,"skills":{"s0":{"id":"a"}}}})"));
    role.DoRootChildUpdate("gens", JsonMapper::ToObject(R"({"g1":{"lv":3}})"));
    const auto gen = role.gens->Get<GenDicCls>("g1");
    EXPECT_EQ(gen->lv, 3);
    EXPECT_EQ(gen->exp, 5);
    EXPECT_EQ(gen->skills->Get<GenSkillDicCls>("s0")->id, "a");
    // The level and skills counters part here: g1 was in both updates and stands at 2, while its
    // skills were only in the first and stay at 1.
    EXPECT_EQ(gen->clientCheckIndex, 2);
    EXPECT_EQ(gen->skills->clientCheckIndex, 1);
    EXPECT_EQ(Counter("gens"), 2);

    const auto ints = role.ints;
    const int before = ints->clientCheckIndex;
    // An unknown key is ignored by an update but refused by a reset.
    role.DoRootChildUpdate("nothing", JsonMapper::ToObject("{}"));
    EXPECT_EQ(ints->clientCheckIndex, before);
    EXPECT_THROW(role.DoRootChildReset("nothing"), ArgumentException);
}

TEST_F(RoleDataClassTest, PathsRunFromTheRoot) {
    role.SetData(
        JsonMapper::ToObject(R"({"ints":{"isFight":{"value":1}},"any":{"genToPropTimes":{"value":4}}})"), "");
    const auto root = role.shared_from_this();
    // A path ending on a field gives the value, here as int64_t; one ending on a child gives the
    // tree's own node, not a copy; and an id that is not there gives monostate.
    EXPECT_EQ(std::get<int64_t>(DataBase::GetObj({"ints", "isFight", "value"}, 0, root)), 1);
    EXPECT_EQ(std::get<std::shared_ptr<DataBase>>(DataBase::GetObj({"any", "genToPropTimes"}, 0, root)),
              role.any->Get("genToPropTimes"));
    EXPECT_EQ(std::get<std::shared_ptr<DataBase>>(DataBase::GetObj({"basic"}, 0, root)), role.basic);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(DataBase::GetObj({"ints", "nothing"}, 0, root)));
}

// Needs no tree, so it runs without the fixture. Entries are found by their exact key text, so a
// changed prefix, separator or version part would address a different entry; the expected texts
// are therefore written out in full.
TEST(RoleDataKeys, KeysIntoTheGenericMaps) {
    const struct {
        std::string got;
        const char* expected;
    } cases[] = {
        {DicValues::city_kingID("root1", "c5"), "map_kingID_root1_c5"},
        {DicValues::city_mx("root1", "c5"), "map_mx_root1_c5"},
        {std::string(DicValues::dic_str_mapTitle), "mapTitle"},
        {RU3_RoleDataClass::RGenAffairsKey::affair_type_times(7), "affair_7_times_v0"},
        {RU3_RoleDataClass::RGenAffairsKey::affair_type_last_ts(0), "affair_0_last_ts"},
        {ru3_data_key::RTrickKey::trick_city_obj("root1", "c5"), "trick_v0_root1_c5"},
        {std::string(ru3_data_key::RAnyKey::payTotalReal), "payTotalReal"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

}  // namespace
}  // namespace tez::test
