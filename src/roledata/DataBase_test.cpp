/*
 * Drives role-data nodes and maps through set-up, JSON merges, reads by name and path, conversion
 * back to JSON and disposal. Holder carries scalar members and a map whose children are Leaf
 * nodes, so one SetData call on it reaches through the map merge into the children. The change
 * counters and the disposal count show which objects a merge touched, left alone or gave up. Maps
 * come from a shared pool, so several expectations rest on a map being given back empty with its
 * counter at 0.
 */
#include "roledata/DataBase.h"

#include <gtest/gtest.h>

#include "core/CoreExceptions.h"
#include "core/json/JsonMapper.h"
#include "roledata/DataDictionary.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

// Node classes of every property kind, so each rule is seen on its own.
class Leaf : public DataNode<Leaf> {
  public:
    int32_t value = 0;
    // Counts runs of the dispose hook, not calls to Dispose, so a second Dispose on a stopped node
    // must leave it unchanged.
    int disposals = 0;
    static void BindProperties(DataPropertyBuilder<Leaf>& t) { t.Add<&Leaf::value>("value"); }

  protected:
    void DisposeFun() override {
        ++disposals;
        DataNode<Leaf>::DisposeFun();
    }
};

class Holder : public DataNode<Holder> {
  public:
    int32_t count = 0;
    int64_t big = 0;
    float ratio = 0.0f;
    std::string name;
    std::shared_ptr<DataDictionary> leaves;
    bool flag = false;
    // Properties are copied in the order bound here, count first and flag last, whatever the order
    // of the keys in the JSON; the partial-update expectations depend on it.
    static void BindProperties(DataPropertyBuilder<Holder>& t) {
        t.Add<&Holder::count>("count")
            .Add<&Holder::big>("big")
            .Add<&Holder::ratio>("ratio")
            .Add<&Holder::name>("name")
            .Map<&Holder::leaves, Leaf>("leaves")
            .Add<&Holder::flag>("flag");
    }
};

// The text null becomes a null value directly and does not pass through the parser.
JsonData Js(const char* text) {
    return std::string_view(text) == "null" ? JsonData(nullptr) : JsonMapper::ToObject(text);
}

class DataBaseTest : public ::testing::Test {};

TEST_F(DataBaseTest, InitAndDisposeRunTheirHooksOncePerPair) {
    Leaf leaf;
    leaf.Dispose();
    EXPECT_EQ(leaf.disposals, 0);
    leaf.Init();
    EXPECT_TRUE(leaf.running);
    EXPECT_FALSE(leaf.initFunBol);  // cleared by the base set-up
    EXPECT_EQ(leaf.myType, std::type_index(typeid(Leaf)));
    leaf.clientCheckIndex = 3;
    leaf.Dispose();
    leaf.Dispose();
    EXPECT_EQ(leaf.disposals, 1);
    EXPECT_FALSE(leaf.running);
    EXPECT_FALSE(leaf.disposeFunBol);
    EXPECT_EQ(leaf.clientCheckIndex, 0);
    EXPECT_FALSE(leaf.myType.has_value());

    // A node's maps come from the pool at Init and go back at Dispose.
    Holder holder;
    holder.Init();
    ASSERT_NE(holder.leaves, nullptr);
    const auto map = holder.leaves;
    holder.Dispose();
    EXPECT_EQ(holder.leaves, nullptr);
    EXPECT_FALSE(map->running);
    // The pool hands out the map given back last, so getting the same pointer proves that Dispose
    // returned it.
    EXPECT_EQ(DataDictionary::GetObject(), map);
}

TEST_F(DataBaseTest, MergesIntoAMap) {
    struct Step {
        const char* json;
        // Written as key:counter:value in map order, so a:2:5 is child a after two merges with
        // value 5.
        const char* keys;  // the map's children with their counters afterwards
        int mapCounter;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"an empty object only counts", {{"{}", "", 1}}},
        {"a new child starts at 1, again 2",
         {{R"({"a":{"value":4}})", "a:1:4", 1}, {R"({"a":{"value":5}})", "a:2:5", 2}}},
        {"null under a key removes that child",
         {{R"({"a":{},"b":{}})", "a:1:0 b:1:0", 1}, {R"({"a":null,"c":null})", "b:1:0", 2}}},
        {"null empties the map", {{R"({"a":{},"b":{},"c":{}})", "a:1:0 b:1:0 c:1:0", 1}, {"null", "", 2}}},
        {"other kinds only count",
         {{R"({"a":{}})", "a:1:0", 1}, {"7", "a:1:0", 2}, {R"(["x"])", "a:1:0", 3}}},
        {"children not named stay",
         {{R"({"a":{"value":1}})", "a:1:1", 1}, {R"({"b":{}})", "a:1:1 b:1:0", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A map from the pool is empty with counter 0, which is why the counter expected after a
        // first step is 1.
        const auto map = DataDictionary::GetObject();
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.json);
            // Holding the old children keeps removed ones alive, so their state after disposal can
            // still be read.
            std::vector<std::shared_ptr<Leaf>> before;
            for (const auto& entry : *map) before.push_back(std::static_pointer_cast<Leaf>(entry.second));
            // In the removal case the second step, with a and c both null, removes a, ignores the
            // absent c and leaves b at counter 1 because b was not named, while the map's own
            // counter goes to 2.
            DataBase::SetKeyValObject<Leaf>(Js(step.json), "leaves", *map);
            std::string keys;
            for (const auto& [key, child] : *map) {
                const auto leaf = std::static_pointer_cast<Leaf>(child);
                EXPECT_EQ(leaf->dataKey, key);
                keys += (keys.empty() ? "" : " ") + key + ":" + std::to_string(leaf->clientCheckIndex) + ":" +
                        std::to_string(leaf->value);
            }
            EXPECT_EQ(keys, step.keys);
            EXPECT_EQ(map->clientCheckIndex, step.mapCounter);
            EXPECT_EQ(map->dataKey, "leaves");
            // Children that left the map were disposed: counter 0, not running.
            for (const auto& leaf : before) {
                if (map->Get(leaf->dataKey) == leaf) continue;
                EXPECT_FALSE(leaf->running);
                EXPECT_EQ(leaf->clientCheckIndex, 0);
                EXPECT_EQ(leaf->disposals, 1);
            }
        }
        DataDictionary::DisObject(map);
    }
}

// Numbers are cut toward zero, so 2.9 gives 2 and -2.9 gives -2. Text is accepted for the float
// member, a null empties the string, and a key without a matching property is ignored.
TEST_F(DataBaseTest, SetDataConvertsEachKind) {
    const struct {
        const char* json;
        const char* expected;  // count big ratio name
    } cases[] = {
        {"{}", "0 0 0 before"},
        {R"({"count":2.9,"big":-2.9})", "2 -2 0 before"},
        {R"({"count":-2.9,"big":2.9})", "-2 2 0 before"},
        {R"({"count":4294967297})", "1 0 0 before"},  // a long cut to its low 32 bits
        {R"({"big":6000000000,"ratio":"0.25"})", "0 6000000000 0.25 before"},
        {R"({"name":null})", "0 0 0 "},
        {R"({"name":"x","unknown":[1]})", "0 0 0 x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Holder holder;
        // Starting from a text lets an untouched name be told from one emptied by a null.
        holder.name = "before";
        holder.SetData(Js(c.json), "h");
        // The float goes through JsonData for its text because std::to_string would print six
        // decimals, 0.250000 in place of 0.25.
        const std::string got = std::to_string(holder.count) + " " + std::to_string(holder.big) + " " +
                                TezJson::JsonData(holder.ratio).ToString() + " " + holder.name;
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(holder.clientCheckIndex, 1);
        EXPECT_EQ(holder.dataKey, "h");
    }
}

// The int member refuses the text 3 although the float member takes the text 0.25, and the float
// refuses 6000000000, a whole number beyond 32 bits. A null under a number or flag fails with the
// message of a wrong kind.
TEST_F(DataBaseTest, AValueAPropertyCannotTakeEndsSetDataWithTheCastError) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"count":"3"})", "Instance of JsonData doesn't hold an int"},
        {R"({"count":null})", "Instance of JsonData doesn't hold an int"},
        {R"({"big":null})", "Instance of JsonData doesn't hold a long"},
        {R"({"ratio":null})", "Instance of JsonData doesn't hold a double"},
        {R"({"ratio":6000000000})", "Instance of JsonData doesn't hold a double"},
        {R"({"flag":null})", "Instance of JsonData doesn't hold a boolean"},
        {R"({"name":5})", "Instance of JsonData doesn't hold a string:5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Holder holder;
        try {
            holder.SetData(Js(c.json), "h");
            ADD_FAILURE() << "no error";
        } catch (const InvalidCastException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // The counter went up although the copy failed, so it counts attempted merges and not
        // successful ones.
        EXPECT_EQ(holder.clientCheckIndex, 1);
    }

    // Properties before the failing one keep their new values; those after it are not copied.
    Holder holder;
    // The JSON names flag first, yet count is copied, big fails on the array and flag stays false,
    // since the declared order decides.
    EXPECT_THROW(holder.SetData(Js(R"({"flag":true,"count":7,"big":[1],"name":"n"})"), "h"),
                 InvalidCastException);
    EXPECT_EQ(holder.count, 7);
    EXPECT_EQ(holder.name, "");
    EXPECT_FALSE(holder.flag);

    // A value that is no object fails on the first key test.
    EXPECT_THROW(holder.SetData(Js("[1]"), "h"), TezException);
    EXPECT_EQ(holder.clientCheckIndex, 2);
}

TEST_F(DataBaseTest, AnUpdateChangesOnlyTheKeysItCarries) {
    Holder holder;
    holder.SetData(Js(R"({"count":1,"name":"n","leaves":{"a":{"value":1},"b":{"value":2}}})"), "h");
    holder.SetData(Js(R"({"count":3})"), "h");
    EXPECT_EQ(holder.count, 3);
    EXPECT_EQ(holder.name, "n");
    EXPECT_EQ(holder.leaves->Count(), 2);
    holder.SetData(Js(R"({"leaves":{"a":null}})"), "h");
    EXPECT_EQ(holder.leaves->Count(), 1);
    EXPECT_TRUE(holder.leaves->ContainsKey("b"));
    // A null for the whole map empties it but keeps the map object, so the holder's pointer can
    // still be used below.
    holder.SetData(Js(R"({"leaves":null})"), "h");
    EXPECT_EQ(holder.leaves->Count(), 0);
    // Three of the four updates carried leaves, so the map stands at 3 while the holder, updated
    // four times, stands at 4.
    EXPECT_EQ(holder.leaves->clientCheckIndex, 3);
    EXPECT_EQ(holder.clientCheckIndex, 4);
}

TEST_F(DataBaseTest, ReadsByNameAndPath) {
    // Held by a shared pointer because the empty path has to return the node itself as one.
    auto holder = std::make_shared<Holder>();
    holder->SetData(Js(R"({"count":5,"name":"n","leaves":{"a":{"value":9}}})"), "h");
    const auto leaf = holder->leaves->Get("a");

    EXPECT_EQ(std::get<int32_t>(holder->Get_Item("count")), 5);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(holder->Get_Item("Count")));  // exact names
    EXPECT_EQ(holder->GetProperty("nope"), nullptr);
    ASSERT_NE(holder->GetProperty("big"), nullptr);
    EXPECT_EQ(holder->GetProperty("big")->kind, DataPropertyKind::Long);

    using Path = DataBase::Path;
    const struct {
        const char* name;
        Path path;
        DataValue expected;
    } cases[] = {
        {"ends on a map", {"leaves"}, holder->leaves},
        {"ends on a child node", {"leaves", "a"}, leaf},
        {"a plain value of a child", {"leaves", "a", "value"}, int32_t{9}},
        {"a plain value ends the walk", {"name", "more", "names"}, std::string("n")},
        {"a missing map key", {"leaves", "b", "value"}, DataValue()},
        {"a missing property", {"nothing"}, DataValue()},
        {"a missing property of a child", {"leaves", "a", "nothing"}, DataValue()},
        {"the empty path is the node", {}, std::shared_ptr<DataBase>(holder)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Variants are equal only when they hold the same alternative, so an int64_t 9 would not
        // match the expected int32_t 9; nodes and maps compare by pointer.
        EXPECT_TRUE(holder->Get_ItemByArray(c.path) == c.expected);
    }
    EXPECT_TRUE(std::holds_alternative<std::monostate>(DataBase::GetObj({"count"}, 0, nullptr)));
    // Index 1 skips leaves, which the map passed in already stands for, and looks up a.
    EXPECT_TRUE(DataBase::GetObj_Dictionary({"leaves", "a"}, 1, holder->leaves) == DataValue(leaf));
}

TEST_F(DataBaseTest, JsonForm) {
    LogCapture log;
    Holder holder;
    holder.SetData(
        Js(R"({"count":-3,"big":6000000000,"ratio":0.5,"name":"n","leaves":{"a":{"value":1},"b":{}},"flag":true})"),
        "h");
    holder.leaves->Set("none", nullptr);
    // The bool flag and the entry without a child get no key in the result, and the other keys
    // follow the order of declaration.
    EXPECT_EQ(
        DataBase::GetDataBaseJson(holder).ToJson(),
        R"({"count":-3,"big":6000000000,"ratio":0.5,"name":"n","leaves":{"a":{"value":1},"b":{"value":0}}})");
    EXPECT_TRUE(DataBase::GetDataBaseJson(holder)["big"].IsLong());
    // One line for the skipped flag from each of the two conversions of the holder so far.
    EXPECT_EQ(log.Count(platform::LogType::Log, "errorororror val = True type = Boolean"), 2);
    EXPECT_EQ(DataBase::GetDataBaseJson(*holder.leaves).ToJson(), R"({"a":{"value":1},"b":{"value":0}})");

    holder.Dispose();  // a map that is none is left out
    EXPECT_EQ(DataBase::GetDataBaseJson(holder).ToJson(),
              R"({"count":-3,"big":6000000000,"ratio":0.5,"name":"n"})");
}

}  // namespace
}  // namespace tez::test
