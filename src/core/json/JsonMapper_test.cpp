/*
 * Checks the text that JsonMapper::ToJson gives for JsonData, registered records, lists, maps and
 * scalars, and the errors it raises. Records reach the mapper through the field registry, so the
 * fixture empties that registry and the exporter table before each test and then registers its
 * three record types afresh. Both tables belong to the whole process, which is why a test that
 * registers an exporter must not leave it to the next one. The last test works on the registry
 * alone and does its own resetting.
 */
#include "core/json/JsonMapper.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/CoreExceptions.h"

namespace TezJson {
namespace {

enum class Side : int32_t { Red = 1, Blue = 2 };
// The value is one above the largest int64_t, so it prints correctly only if WriteValue takes the
// unsigned 64-bit branch for enumerations.
enum class Flags : uint64_t { High = 0x8000000000000000ull };

struct Cell {
    int x = 0;
    int y = 0;
    static void BindJsonFields(JsonFieldTable<Cell>& t) { t.Field("x", &Cell::x).Field("y", &Cell::y); }
};

// One member for nearly each branch of WriteValue. The defaults are picked so that a wrong branch
// shows in the text: unsignedCount, for example, would print as -294967296 if it were cast to
// int32_t.
struct Army {
    int32_t id = 7;
    std::string name = "虎豹骑";
    double speed = 2.0;
    bool active = true;
    int64_t power = 5000000000;
    int16_t small = -3;
    uint32_t unsignedCount = 4000000000u;
    char grade = 'A';
    Side side = Side::Blue;
    Flags flags = Flags::High;
    std::vector<Cell> path{{1, 2}, {3, 4}};
    // Listed with b first, yet the expected text has a first, because std::map walks its keys in
    // sorted order.
    std::map<std::string, int> counts{{"b", 2}, {"a", 1}};
    // A pointer is written as the object it points to, and as null when it is null. The record
    // does not own the Cell, so the Cell must outlive the ToJson call.
    const Cell* target = nullptr;
    JsonData extra;
    static void BindJsonFields(JsonFieldTable<Army>& t) {
        t.Field("id", &Army::id)
            .Field("name", &Army::name)
            .Field("speed", &Army::speed)
            .Field("active", &Army::active)
            .Field("power", &Army::power)
            .Field("small", &Army::small)
            .Field("unsignedCount", &Army::unsignedCount)
            .Field("grade", &Army::grade)
            .Field("side", &Army::side)
            .Field("flags", &Army::flags)
            .Field("path", &Army::path)
            .Field("counts", &Army::counts)
            .Field("target", &Army::target)
            .Field("extra", &Army::extra);
    }
};

// A record that holds its own type, so a chain of any length can be built to test the depth limit.
struct Link {
    int v = 0;
    std::shared_ptr<Link> next;
    static void BindJsonFields(JsonFieldTable<Link>& t) { t.Field("v", &Link::v).Field("next", &Link::next); }
};

// Has no BindJsonFields and is never registered. It still compiles in ToJson, since a class type
// with no other form goes to WriteRecord, and the missing registration shows only at run time.
struct Unregistered {
    int a = 0;
};

class JsonMapperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Needed before the Register calls: registering a type that is already there throws, so
        // without the reset the second test of a run would fail in SetUp.
        JsonFieldRegistry::ResetForTests();
        JsonMapper::UnregisterExporters();
        JsonFieldRegistry::Register<Cell>("Cell");
        JsonFieldRegistry::Register<Army>("Army");
        JsonFieldRegistry::Register<Link>("Link");
    }
    void TearDown() override { JsonMapper::UnregisterExporters(); }
};

TEST_F(JsonMapperTest, JsonDataGivesItsOwnText) {
    JsonData obj;
    obj.SetInt("a", 1);
    obj.SetString("t", "中");
    // Default-built is not the same as absent: this value has a text of its own, while
    // JsonData(nullptr) below makes ToJson throw.
    JsonData none;
    const JsonData values[] = {obj,           JsonData(3), JsonData("x"),
                               JsonData(2.0), none,        JsonData(JsonType::Array)};
    for (const JsonData& v : values) {
        SCOPED_TRACE(v.ToJson());
        EXPECT_EQ(JsonMapper::ToJson(v), v.ToJson());
    }
    try {
        JsonMapper::ToJson(JsonData(nullptr));
        ADD_FAILURE() << "an absent value is a bare top-level value";
    } catch (const JsonException& e) {
        EXPECT_STREQ(e.what(), "Can't add a value here");
    }
    // The writer is shared and the call before this one threw halfway, so this shows that the next
    // call starts from a clean state.
    EXPECT_EQ(JsonMapper::ToJson(obj), R"({"a":1,"t":"中"})") << "a failed write leaves nothing behind";
}

TEST_F(JsonMapperTest, RecordsListsMapsAndScalars) {
    Army army;
    army.extra.SetInt("k", 1);
    EXPECT_EQ(
        JsonMapper::ToJson(army),
        R"({"id":7,"name":"虎豹骑","speed":2.0,"active":true,"power":5000000000,"small":-3,)"
        R"("unsignedCount":4000000000,"grade":"A","side":2,"flags":9223372036854775808,)"
        R"("path":[{"x":1,"y":2},{"x":3,"y":4}],"counts":{"a":1,"b":2},"target":null,"extra":{"k":1}})");
    Cell c{5, 6};
    army.target = &c;
    // An absent JsonData is allowed as a member, where it becomes null, although it is refused as
    // the whole value.
    army.extra = JsonData(nullptr);
    std::string text = JsonMapper::ToJson(army);
    EXPECT_NE(text.find(R"("target":{"x":5,"y":6},"extra":null})"), std::string::npos) << text;

    EXPECT_EQ(JsonMapper::ToJson(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_THROW(JsonMapper::ToJson(5), JsonException) << "a bare scalar fails on the validating writer";
}

TEST_F(JsonMapperTest, JsonDataInsideListsKeepsSeparators) {
    std::vector<JsonData> list{JsonData(1), JsonData(2), JsonData(JsonType::Object)};
    EXPECT_EQ(JsonMapper::ToJson(list), "[1,2,{}]");
    std::map<std::string, JsonData> map{{"a", JsonData(1)}, {"b", JsonData("x")}};
    EXPECT_EQ(JsonMapper::ToJson(map), R"({"a":1,"b":"x"})");
}

TEST_F(JsonMapperTest, CustomExportersComeFirst) {
    // Replaces the object form of Cell by a single text. The cells are then written inside a list,
    // because a bare text at the top level is refused just like a bare number.
    JsonMapper::RegisterExporter<Cell>(
        [](const Cell& c, JsonWriter& w) { w.Write(std::to_string(c.x) + "," + std::to_string(c.y)); });
    JsonMapper::RegisterExporter<Side>(
        [](const Side& s, JsonWriter& w) { w.Write(s == Side::Red ? "red" : "blue"); });
    std::vector<Cell> cells{{1, 2}};
    EXPECT_EQ(JsonMapper::ToJson(cells), R"(["1,2"])");
    std::vector<Side> sides{Side::Red};
    EXPECT_EQ(JsonMapper::ToJson(sides), R"(["red"])");
    JsonMapper::UnregisterExporters();
    // With the exporters gone, Cell falls back to its registered fields and Side to its underlying
    // number, so Red gives 1.
    EXPECT_EQ(JsonMapper::ToJson(cells), R"([{"x":1,"y":2}])");
    EXPECT_EQ(JsonMapper::ToJson(sides), "[1]");
}

TEST_F(JsonMapperTest, DepthLimitAndUnknownRecords) {
    auto head = std::make_shared<Link>();
    Link* tip = head.get();
    for (int i = 0; i < 60; ++i) {
        tip->next = std::make_shared<Link>();
        tip = tip->next.get();
    }
    EXPECT_NO_THROW(JsonMapper::ToJson(*head)) << "61 records nest 61 levels";
    // Grows the chain to 121 records. The head is at depth 0 and following a pointer adds no
    // level, so record 100 still passes the check against 100; its first field v is then at depth
    // 101 and throws, which is why the message names int and not Link.
    for (int i = 0; i < 60; ++i) {
        tip->next = std::make_shared<Link>();
        tip = tip->next.get();
    }
    try {
        JsonMapper::ToJson(*head);
        ADD_FAILURE() << "expected the depth limit";
    } catch (const JsonException& e) {
        EXPECT_STREQ(e.what(), "Max allowed object depth reached while trying to export from type int");
    }
    std::vector<Unregistered> unknown(1);
    EXPECT_THROW(JsonMapper::ToJson(unknown), JsonException);
}

TEST_F(JsonMapperTest, SharedWriterServesThreadsOneAtATime) {
    JsonData obj;
    for (int i = 0; i < 50; ++i) obj.SetInt("k" + std::to_string(i), i);
    const std::string expected = obj.ToJson();
    std::vector<Army> armies(4);
    const std::string armyText = JsonMapper::ToJson(armies[0]);
    std::vector<std::thread> threads;
    // Each thread adds only to its own slot, and the slots are read after the joins, so the
    // counters need no lock.
    std::vector<int> mismatches(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                if (JsonMapper::ToJson(armies[static_cast<std::size_t>(t)]) != armyText)
                    ++mismatches[static_cast<std::size_t>(t)];
            }
        });
    }
    for (int i = 0; i < 200; ++i) EXPECT_EQ(JsonMapper::ToJson(obj), expected);
    for (auto& th : threads) th.join();
    for (int m : mismatches) EXPECT_EQ(m, 0);
}

TEST(JsonFieldRegistry, IsStrict) {
    JsonFieldRegistry::ResetForTests();
    JsonFieldRegistry::Register<Cell>("Cell");
    EXPECT_THROW(JsonFieldRegistry::Register<Cell>("Cell"), tez::ArgumentException);
    // The null write functions do no harm here, since Add is expected to refuse the duplicate name
    // before anything is written.
    JsonTypeFields twice{"Twice", {}};
    twice.fields.push_back(JsonFieldInfo{"a", nullptr});
    twice.fields.push_back(JsonFieldInfo{"a", nullptr});
    try {
        JsonFieldRegistry::Add(std::type_index(typeid(Unregistered)), std::move(twice));
        ADD_FAILURE();
    } catch (const tez::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "JSON field 'a' of type Twice is declared twice");
    }
    // A refused Add must leave no entry behind, not even one with the first of the two fields.
    EXPECT_EQ(JsonFieldRegistry::Find(std::type_index(typeid(Unregistered))), nullptr);
    ASSERT_NE(JsonFieldRegistry::Find(std::type_index(typeid(Cell))), nullptr);
    EXPECT_EQ(JsonFieldRegistry::Find(std::type_index(typeid(Cell)))->fields.size(), 2u);
    JsonFieldRegistry::ResetForTests();
}

}  // namespace
}  // namespace TezJson
