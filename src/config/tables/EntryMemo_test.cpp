#include "config/tables/EntryMemo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/JsonMapper.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

TEST(EntryMemo, AValueIsMadeOncePerEntryValueAndTheMemoStartsAgainWhenFull) {
    EntryMemo<std::string> memo(3);
    int made = 0;
    auto name = [&made](const JsonData& entry) {
        ++made;
        return entry.IsNull() ? std::string("none") : entry.IsObject() ? entry["n"].ToText() : entry.ToText();
    };
    std::vector<JsonData> entries;
    for (int i = 0; i < 4; ++i)
        entries.push_back(JsonMapper::ToObject(R"({"n": "e)" + std::to_string(i) + "\"}"));
    EXPECT_EQ(memo.Find(entries[0], name), "e0");
    EXPECT_EQ(memo.Find(entries[0], name), "e0");
    EXPECT_EQ(made, 1);
    // An equal entry that is another value is another entry.
    const JsonData twin = JsonMapper::ToObject(R"({"n": "e0"})");
    EXPECT_EQ(memo.Find(twin, name), "e0");
    EXPECT_EQ(made, 2);
    // Values that are not objects are never kept.
    EXPECT_EQ(memo.Find(JsonData(nullptr), name), "none");
    EXPECT_EQ(memo.Find(JsonData(nullptr), name), "none");
    EXPECT_EQ(made, 4);
    // Three kept (e0, its twin, e1); a fourth starts the memo again, so e0 is made again.
    EXPECT_EQ(memo.Find(entries[1], name), "e1");
    EXPECT_EQ(memo.Find(entries[0], name), "e0");
    EXPECT_EQ(made, 5);
    EXPECT_EQ(memo.Find(entries[2], name), "e2");
    EXPECT_EQ(memo.Find(entries[0], name), "e0");
    EXPECT_EQ(made, 7);
    EXPECT_EQ(memo.Find(entries[2], name), "e2");
    EXPECT_EQ(made, 7);
    // Many entries: every one found again with its own value after the table grew.
    EntryMemo<std::string> big(1000);
    std::vector<JsonData> many;
    for (int i = 0; i < 300; ++i)
        many.push_back(JsonMapper::ToObject(R"({"n": "m)" + std::to_string(i) + "\"}"));
    for (const JsonData& e : many) big.Find(e, name);
    made = 0;
    for (int i = 0; i < 300; ++i) EXPECT_EQ(big.Find(many[i], name), "m" + std::to_string(i));
    EXPECT_EQ(made, 0);
}

}  // namespace
}  // namespace tez::test
