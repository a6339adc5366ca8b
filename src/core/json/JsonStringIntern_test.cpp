#include "core/json/JsonStringIntern.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "core/Utf16.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonTreeBuilder.h"

namespace TezJson {
namespace {

// The instance the reader hands out for a string value and for the same text as a name.
JsonString ReadString(const std::string& text) {
    const std::string json = "[\"" + text + "\"]";
    JsonData v = JsonTreeBuilder::ToWrapper([] { return JsonData(); }, json);
    return v[0].GetString();
}
JsonString ReadName(const std::string& text) {
    const std::string json = "{\"" + text + "\":1}";
    JsonData v = JsonTreeBuilder::ToWrapper([] { return JsonData(); }, json);
    return *v.Keys().begin();
}

class JsonStringInternTest : public ::testing::Test {
  protected:
    void SetUp() override { JsonStringIntern::ResetForTests(); }
    void TearDown() override { JsonStringIntern::ResetForTests(); }
};

TEST_F(JsonStringInternTest, WhatIsShared) {
    const std::string s32(32, 'q');
    const std::string s33(33, 'q');
    const std::string cjk32 = [] {
        std::string s;
        for (int i = 0; i < 32; ++i) s += "曹";
        return s;
    }();
    std::string emoji17;
    for (int i = 0; i < 17; ++i) emoji17 += "\xF0\x9F\x98\x80";  // 17 characters, 34 units
    struct Case {
        std::string text;
        bool shared;
    } cases[] = {
        {"", true},
        {"x", true},
        {"中", true},
        {"ab", true},
        {"abc", true},
        {"\xC3\xA9\xC3\xA8", true},  // two Latin-1 units: the direct table
        {"曹操", true},              // two units of 256 or more: the hashed caches
        {"\xF0\x9F\x98\x80", true},  // one character, two units
        {"ab12", true},
        {"someLongerKeyName", true},
        {s32, true},
        {cjk32, true},
        {s33, false},
        {emoji17, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const JsonString first = ReadString(c.text);
        const JsonString second = ReadString(c.text);
        const JsonString asName = ReadName(c.text);
        EXPECT_EQ(first.View(), c.text);
        EXPECT_EQ(first.SameInstance(second), c.shared);
        EXPECT_EQ(first.SameInstance(asName), c.shared);
    }
    EXPECT_TRUE(ReadString("").SameInstance(JsonStringIntern::t_Empty()));
}

TEST_F(JsonStringInternTest, WellKnownKeysUseTheirStaticInstance) {
    const JsonStringIntern::Text& key = JsonStringIntern::WellKnownKey("genCondition");
    ASSERT_FALSE(key.IsNull());
    EXPECT_TRUE(ReadName("genCondition").SameInstance(key));
    EXPECT_TRUE(ReadName("genCondition").SameInstance(key));
    EXPECT_TRUE(ReadString("remainingGenNum_Fail")
                    .SameInstance(JsonStringIntern::WellKnownKey("remainingGenNum_Fail")));
    EXPECT_TRUE(ReadString("numA").SameInstance(JsonStringIntern::WellKnownKey("numA")));
    // Keys survive a reset of the tables as the same text, not as the same instance.
    EXPECT_TRUE(JsonStringIntern::WellKnownKey("genConditio").IsNull());
    EXPECT_TRUE(JsonStringIntern::WellKnownKey("abc").IsNull());
}

TEST_F(JsonStringInternTest, SameSumAndFirstCharacterStayApart) {
    // Same length, same first character and same character sum: only the text tells them apart.
    const JsonString a = ReadString("ab12");
    const JsonString b = ReadString("ab21");
    EXPECT_EQ(a.View(), "ab12");
    EXPECT_EQ(b.View(), "ab21");
    EXPECT_EQ(ReadString("ab12").View(), "ab12");
    EXPECT_EQ(ReadString("ab21").View(), "ab21");
}

TEST_F(JsonStringInternTest, HashesCountUtf16Units) {
    const std::u16string units = u"曹a";
    EXPECT_EQ(JsonStringIntern::GetStrLen(units.data(), 2), uint32_t{0x66F9 + 'a'});
    uint32_t h = 3967;
    for (char16_t u : units) h = (h ^ u) * 16777619u;
    EXPECT_EQ(JsonStringIntern::FastHash(units.data(), 2), h);
    EXPECT_EQ(JsonStringIntern::FastHash(units.data(), 0), 3967u);
    EXPECT_EQ(JsonStringIntern::GetStrLen(units.data(), -1), 0u);
}

// Five texts that share a home slot fill its five probes; a sixth is used unshared, and the five
// stay shared.
TEST_F(JsonStringInternTest, AFullProbeWindowLeavesTheTextUncached) {
    std::unordered_map<uint32_t, std::vector<std::string>> buckets;  // by cache and home slot
    std::vector<std::string> group;
    for (int i = 0; group.empty(); ++i) {
        const std::string text = "k" + std::to_string(1000000 + i);
        const std::u16string u = tez::Utf16::ToUtf16(text);
        const int n = static_cast<int>(u.size());
        const uint32_t s = JsonStringIntern::GetStrLen(u.data(), n);
        const uint32_t h = JsonStringIntern::FastHash(u.data(), n);
        const uint32_t home =
            (static_cast<uint32_t>(n) * ((1u << 24) + 1) + s * ((1u << 27) + 1) + h) % 65543u;
        auto& b = buckets[(s % 4) * 65543u + home];
        b.push_back(text);
        if (b.size() == 6) group = b;
    }
    std::vector<JsonString> firsts;
    for (const auto& text : group) firsts.push_back(ReadString(text));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(group[i]);
        EXPECT_TRUE(ReadString(group[i]).SameInstance(firsts[i]));
    }
    EXPECT_EQ(ReadString(group[5]).View(), group[5]);
    EXPECT_FALSE(ReadString(group[5]).SameInstance(firsts[5]));
}

// The caches and the memo in front of them grow with the texts they hold: texts read before
// the growth come back as the instances they were, and one-character texts of every row too.
TEST_F(JsonStringInternTest, TextsKeepTheirInstancesAsTheTablesGrow) {
    std::string json = "[";
    for (int i = 0; i < 20000; ++i) json += (i ? ",\"t" : "\"t") + std::to_string(i) + "\"";
    for (char16_t u : {u'a', u'\u00e9', u'\u4e2d', u'\uffe5'})
        json += ",\"" + tez::Utf16::ToUtf8(std::u16string(1, u)) + "\"";
    json += "]";
    const JsonData first = JsonTreeBuilder::ToWrapper([] { return JsonData(); }, json);
    const JsonData second = JsonTreeBuilder::ToWrapper([] { return JsonData(); }, json);
    ASSERT_EQ(first.Count(), second.Count());
    int unshared = 0;
    for (int i = 0; i < first.Count(); ++i) {
        const JsonString& a = first[i].GetString();
        const JsonString& b = second[i].GetString();
        SCOPED_TRACE(a.str());
        // A text is shared on both reads, or (its five probes all taken) on neither.
        EXPECT_TRUE(a.SameInstance(b) || (!a.IsImmortal() && !b.IsImmortal()));
        if (!a.IsImmortal()) ++unshared;
    }
    EXPECT_LT(unshared, 10);  // 20000 texts in 262172 slots fill few probe windows
}

// The names of a table's records, the near positions and the far ones (ids of a large table),
// read on a later parse as the instances interning gives, also once the tables were reset: a
// name remembered from before the reset would be an instance of the forgotten tables.
TEST_F(JsonStringInternTest, NamesReadAgainAreTheInstancesOfTheLiveTables) {
    std::string json = "{";
    for (int i = 0; i < 300; ++i) json += (i ? ",\"" : "\"") + std::to_string(1000 + i) + "\":{\"id\":1}";
    json += "}";
    auto keysOf = [&json] {
        const JsonData tree = JsonMapper::ToObject(json);
        std::vector<JsonString> keys(tree.Keys().begin(), tree.Keys().end());
        for (const JsonMember& m : tree.Members()) keys.push_back(*m.value.Keys().begin());
        return keys;
    };
    const std::vector<JsonString> before = keysOf();
    ASSERT_EQ(before.size(), 600u);
    const std::vector<JsonString> again = keysOf();
    JsonStringIntern::ResetForTests();
    const std::vector<JsonString> afterReset = keysOf();
    for (std::size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i].str());
        JsonString live;
        JsonStringIntern::Intern(before[i].View(), static_cast<int>(before[i].size()), live);
        EXPECT_TRUE(before[i].IsImmortal());
        EXPECT_TRUE(again[i].SameInstance(before[i]));
        EXPECT_TRUE(afterReset[i].SameInstance(live));
        EXPECT_FALSE(afterReset[i].SameInstance(before[i]));
    }
}

// Records whose second member takes one of more names than a place remembers, some alike but
// for their length or last byte: on every parse each reads as itself, as interning's instance.
TEST_F(JsonStringInternTest, NamesTakingTurnsAtOnePlaceAreTheInternedInstances) {
    const std::vector<std::string> names = {"child", "next", "nexts", "nextt", "sub", "inner", "child"};
    std::string json = "[";
    for (int r = 0; r < 30; ++r) {
        const std::string& name = names[static_cast<std::size_t>(r * 3 % 7)];
        json += (r ? ",{\"lv\":" : "{\"lv\":") + std::to_string(r) + ",\"" + name + "\":{\"v\":1}}";
    }
    json += "]";
    for (int parse = 0; parse < 2; ++parse) {
        const JsonData tree = JsonMapper::ToObject(json);
        ASSERT_EQ(tree.Count(), 30);
        for (int r = 0; r < 30; ++r) {
            SCOPED_TRACE(r);
            const std::string& name = names[static_cast<std::size_t>(r * 3 % 7)];
            const std::vector<JsonString> keys(tree[r].Keys().begin(), tree[r].Keys().end());
            ASSERT_EQ(keys.size(), 2u);
            EXPECT_EQ(keys[1].View(), name);
            JsonString live;
            JsonStringIntern::Intern(name, static_cast<int>(name.size()), live);
            EXPECT_TRUE(keys[1].SameInstance(live));
        }
    }
}

// Texts met again, in the order they were first met or in another, with other texts between,
// some of them one byte off a text next to them: each is the instance it was, over many chunks
// of the tables' memory.
TEST_F(JsonStringInternTest, TextsMetAgainInAnyOrderAreTheInstancesTheyWere) {
    std::vector<std::string> texts;
    for (int i = 0; i < 3000; ++i)
        texts.push_back((i % 3 == 0 ? "攻击" : "text_") + std::string(static_cast<std::size_t>(i % 17), 'x') +
                        std::to_string(i));
    auto intern = [](const std::string& text) {
        JsonString out;
        JsonStringIntern::Intern(text, static_cast<int>(tez::Utf16::ToUtf16(text).size()), out);
        EXPECT_EQ(out.View(), text);
        return out;
    };
    std::vector<JsonString> firsts;
    for (const auto& text : texts) firsts.push_back(intern(text));
    std::vector<std::vector<std::size_t>> orders(4);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        orders[0].push_back(i);                     // as first met
        orders[1].push_back(texts.size() - 1 - i);  // backwards
        if (i % 3 != 1) orders[2].push_back(i);     // some passed over
        orders[3].push_back(i);                     // each after a text one byte off it
    }
    for (std::size_t o = 0; o < orders.size(); ++o) {
        SCOPED_TRACE(o);
        for (std::size_t i : orders[o]) {
            SCOPED_TRACE(texts[i]);
            if (o == 3) {
                std::string off = texts[i];
                off.back() = off.back() == '0' ? '1' : '0';
                intern(off);
                intern(texts[i].substr(0, texts[i].size() - 1));
            }
            EXPECT_TRUE(intern(texts[i]).SameInstance(firsts[i]));
        }
    }
}

}  // namespace
}  // namespace TezJson
