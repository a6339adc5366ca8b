#include "core/json/JsonTreeBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/CoreExceptions.h"
#include "core/json/JsonException.h"
#include "core/json/JsonMapper.h"
#include "tests/support/JsonReferenceReader.h"

namespace TezJson {
namespace {

std::string Keys(const JsonData& obj) {
    std::string out;
    for (const JsonString& k : obj.Keys()) out += k.str() + ",";
    return out;
}

TEST(JsonTreeBuilder, NoValueGivesNone) {
    for (const char* json : {"", "  \n", "5", "@#", "/"}) {
        SCOPED_TRACE(json);
        const JsonData v = JsonMapper::ToObject(json);
        ASSERT_FALSE(v.IsNull());
        EXPECT_EQ(v.GetJsonType(), JsonType::None);
    }
}

TEST(JsonTreeBuilder, TreesOfTheEdgeCases) {
    struct Case {
        const char* json;
        const char* written;  // the tree written back; empty: the parse fails
    } cases[] = {
        {R"({"a":1,"a":2})", R"({"a":2})"},
        {R"({"b":1,"a":2,"b":3})", R"({"b":3,"a":2})"},
        {R"([1,null,"x"])", R"([1,null,"x"])"},
        {R"({"a":null})", R"({"a":null})"},
        {R"([2147483647,2147483648,-2147483648,1.0,1e2,1E+2,1e-2,1.5e3])",
         R"([2147483647,2147483648,-2147483648,1.0,100,100,0,1500.0])"},
        {"{'a':'b'}", R"({"a":"b"})"},
        {"/* c */ {\"a\":1} // x\n", R"({"a":1})"},
        {"/* c */ {\"a\":1} // x", ""},
        {R"(["\u0041\n"])", R"(["A\n"])"},
        {"[01]", "[0]"},
        {"[1 2]", ""},
        {R"({"id":1"text0":"a"})", ""},
        {R"({"a":1,})", ""},
        {"[1,2", ""},
        {"5 ", ""},
        {"true", ""},
        {R"({"a":1} {"b":2})", R"({"a":1})"},
        {R"({"a":{},"b":[],"c":[[]]})", R"({"a":{},"b":[],"c":[[]]})"},
        {R"({"t":true,"f":false,"s":"曹操"})", R"({"t":true,"f":false,"s":"曹操"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        if (*c.written == '\0') {
            EXPECT_THROW(JsonMapper::ToObject(c.json), JsonException);
            continue;
        }
        EXPECT_EQ(JsonMapper::ToObject(c.json).ToJson(), c.written);
    }
}

// The one loop over strict JSON gives the reader's tree, instance for instance, and leaves every
// other text (lenient forms, deep nesting, errors) to the reader, which ToObject then follows.
TEST(JsonTreeBuilder, StrictLoopGivesTheReadersTree) {
    auto nested = [](int n, const char* open, const char* close) {
        std::string s;
        for (int i = 0; i < n; ++i) s += open;
        s += "1";
        for (int i = 0; i < n; ++i) s += close;
        return s;
    };
    std::string manyMembers = "{";
    for (int i = 0; i < 40; ++i)
        manyMembers += "\"k" + std::to_string(i % 23) + "\":" + std::to_string(i) + ",";
    manyMembers.back() = '}';
    struct Case {
        std::string json;
        bool taken;
    } cases[] = {
        {R"({"a":1,"b":[true,false,null],"c":{"d":"e"},"f":""})", true},
        {"\n{ \"a\" : [ 1 , 2 ]\t}\r\n", true},
        {R"({"a":1,"b":2,"a":3})", true},
        {manyMembers, true},
        {R"(["a\"b","\u00e9\ud83d\ude00","曹操","\/\b\f\n\r\t",'x'])", false},
        {R"(["a\"b","\u00e9\ud83d\ude00","曹操","\/\b\f\n\r\t"])", true},
        // Names from the lexer's buffers and in place, before texts and numbers of both kinds.
        {R"({"k\n1":"v\t1","k\n2":12.5e1,"曹操":"v\"2","k3":"\u4e09","k4":01,"k\n5":"x"})", true},
        {R"({"k1":"v","k2":tru})", false},
        {"[12345678,123456789,-12345678,-123456789,1234567.8,12345678.9,0.12345678,0.123456789]", true},
        {"[123456789012345678,1234567890123456789,-9223372036854775808,2147483648,1e2,1.5E-3]", true},
        {"[01,1x,-0,0.0]", true},
        {nested(21, "[", "]"), true},
        {nested(22, "[", "]"), false},
        {nested(24, "[", "]"), false},
        {nested(21, "{\"a\":", "}"), true},
        {nested(22, "{\"a\":", "}"), false},
        {"{\"a\":1}  \n", true},
        {"{\"a\":1} x", false},
        {"{\"a\":1} /* open", false},
        {"/* c */ {\"a\":1}", false},
        {"{'a':1}", false},
        {"[tru e]", false},
        {"[1,2", false},
        {"[1,]", false},
        {R"({"a":1,})", false},
        {R"({"a" 1})", false},
        {"[\"\xff\"]", false},
        {R"(["\ud83d"])", false},
        {"[1e400]", false},
        {"[9223372036854775808]", false},
        {"5", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 80));
        const tez::test::Built strict = tez::test::BuildStrict(c.json);
        const tez::test::Built lenient = tez::test::BuildLenient(c.json);
        EXPECT_EQ(strict.taken, c.taken);
        if (strict.taken) {
            EXPECT_EQ(lenient.error, "");
            EXPECT_TRUE(tez::test::SameInstances(strict.tree, lenient.tree));
        } else {
            EXPECT_TRUE(strict.tree.IsNull());
        }
        tez::test::Built mapped;
        try {
            mapped.tree = JsonMapper::ToObject(c.json);
        } catch (const JsonException& e) {
            mapped.error = e.what();
        }
        EXPECT_EQ(mapped.error, lenient.error);
        EXPECT_TRUE(tez::test::SameInstances(mapped.tree, lenient.tree));
    }
}

// Short numbers are read from whole words or, for one or two places, byte by byte: integer and
// fraction runs of 1 to 3 and of 6 to 8 digits, whole numbers of 8 to 20 digits about 2^31 and
// the ends of a Long,
// zero and negative forms, each terminator, what is not a number after one or two digits, and
// the number at every distance from the end of the text (where the word would run past it),
// all give the reader's value and kind.
TEST(JsonTreeBuilder, StrictLoopShortNumbersGiveTheReadersValues) {
    const char* numbers[] = {
        "0",
        "-0",
        "7",
        "-7",
        "123456",
        "1234567",
        "-1234567",
        "9999999",
        "12345678",
        "-12345678",
        "0.5",
        "-0.5",
        "0.0",
        "-0.0",
        "5.05",
        "-5.05",
        "1.2345678",
        "1.1234567",
        "-1.1234567",
        "999.99",
        "1234567.1234567",
        "0.0000001",
        "12345678.5",
        "1.12345678",
        "01",
        "00",
        "0.",
        "1.e2",
        "1.5e3",
        "-",
        "1x",
        "0.x",
        "12",
        "-12",
        "123",
        "-99",
        "10",
        "1.5",
        "-1.25",
        "12.25",
        "99.9",
        "0.05",
        "3.14e1",
        "12.",
        "12x",
        "1.2x",
        "1.23x",
        "1-",
        "-x",
        "0.5.",
        "-.5",
        "1.-2",
        "2147483647",
        "-2147483647",
        "2147483648",
        "-2147483648",
        "4294967296",
        "1700000000000",
        "-9007199254740993",
        "1234567890123456",
        "12345678901234567",
        "-1234567890123456x",
        "01234567890",
        "12345678e3",
        "123456789.5",
        "99999999999999999",
        "123456789012345678",
        "-1234567890123456789",
        "9223372036854775807",
        "-9223372036854775808",
        "9223372036854775808",
        "-9223372036854775809",
        "9999999999999999999",
        "12345678901234567890",
        "1234567890123456789.5",
        "123456789012345678e1",
        "12345678901234567x",
        "-1700000000000000000",
    };
    for (const char* number : numbers) {
        for (std::size_t pad = 0; pad <= 9; ++pad) {
            const std::string spaces(pad, ' ');
            for (const std::string& json :
                 {"[" + std::string(number) + "]" + spaces, "[" + std::string(number) + ",0" + spaces + "]",
                  "{\"a\":" + std::string(number) + "}" + spaces,
                  "[" + std::string(number) + " ," + spaces + "0]"}) {
                SCOPED_TRACE(json);
                const tez::test::Built strict = tez::test::BuildStrict(json);
                const tez::test::Built lenient = tez::test::BuildLenient(json);
                if (strict.taken) {
                    EXPECT_EQ(lenient.error, "");
                    EXPECT_TRUE(tez::test::SameInstances(strict.tree, lenient.tree));
                }
                tez::test::Built mapped;
                try {
                    mapped.tree = JsonMapper::ToObject(json);
                } catch (const JsonException& e) {
                    mapped.error = e.what();
                }
                EXPECT_EQ(mapped.error, lenient.error);
                EXPECT_TRUE(tez::test::SameInstances(mapped.tree, lenient.tree));
            }
        }
    }
}

// What a reading gives: its value as text, or the message it raises.
template <class Read>
std::string Outcome(Read read) {
    try {
        std::ostringstream out;
        out.precision(17);
        out << read();
        return out.str();
    } catch (const std::exception& e) {
        return std::string("raises ") + e.what();
    }
}

// Short fractions and 64-bit integers read from a text are kept without a node of their own
// where they fit: every reading, copy and change gives what the same value in a node gives.
TEST(JsonTreeBuilder, ReadNumbersActAsValuesInANode) {
    struct Case {
        const char* text;
        JsonData node;
    } cases[] = {
        {"1.25", JsonData(1.25)},
        {"-0.50", JsonData(-0.5)},
        {"0.1234", JsonData(0.1234)},
        {"-0.0", JsonData(-0.0)},
        {"4294.967295", JsonData(4294.967295)},
        {"4294.967296", JsonData(4294.967296)},
        {"9999999.9999999", JsonData(9999999.9999999)},
        {"2.9", JsonData(2.9)},
        {"-2.9", JsonData(-2.9)},
        {"2147483648", JsonData(int64_t{2147483648})},
        {"-2147483649", JsonData(int64_t{-2147483649})},
        {"576460752303423487", JsonData(int64_t{576460752303423487})},
        {"576460752303423488", JsonData(int64_t{576460752303423488})},
        {"-576460752303423488", JsonData(int64_t{-576460752303423488})},
        {"-576460752303423489", JsonData(int64_t{-576460752303423489})},
        {"9223372036854775807", JsonData(INT64_MAX)},
        {"-9223372036854775808", JsonData(INT64_MIN)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string json = std::string("[") + c.text + "]";
        const JsonData tree = JsonMapper::ToObject(json);
        const JsonData& read = tree.Elements()[0];
        const JsonData& node = c.node;
        ASSERT_EQ(read.GetJsonType(), node.GetJsonType());
        if (node.IsDouble()) {
            EXPECT_EQ(std::signbit(read.GetDouble()), std::signbit(node.GetDouble()));
            EXPECT_EQ(read.GetDouble(), node.GetDouble());
        } else {
            EXPECT_EQ(read.GetLong(), node.GetLong());
        }
        EXPECT_EQ(Outcome([&] { return read.ToDouble(); }), Outcome([&] { return node.ToDouble(); }));
        EXPECT_EQ(Outcome([&] { return read.ToInt(); }), Outcome([&] { return node.ToInt(); }));
        EXPECT_EQ(Outcome([&] { return read.ToLong(); }), Outcome([&] { return node.ToLong(); }));
        EXPECT_EQ(read.GetInt(-1), node.GetInt(-1));
        EXPECT_EQ(read.ToString(), node.ToString());
        EXPECT_EQ(tree.ToJson(), "[" + node.ToJson() + "]");
        EXPECT_EQ(JsonMapper::ToJson(tree), "[" + node.ToJson() + "]");  // through the writer
        EXPECT_TRUE(read.Equals(node));
        EXPECT_TRUE(node.Equals(read));
        EXPECT_FALSE(read.Equals(JsonData(7)));
        // Copies share the value; a change through one shows through the other.
        JsonData copy = tree[0];
        EXPECT_TRUE(copy.Equals(node));
        copy.SetDouble(0.75);
        EXPECT_EQ(tree[0].GetDouble(), 0.75);
        JsonData kinds = JsonMapper::ToObject(json);
        JsonData element = kinds[0];
        element.SetJsonType(node.GetJsonType());
        EXPECT_EQ(kinds.ToJson(), "[" + node.ToJson() + "]");
        element.SetInt(3);
        EXPECT_EQ(kinds.ToJson(), "[3]");
    }
}

// Interned texts read from a text are kept without a node of their own, in both the strict loop
// and the reader's path: every reading, copy and change gives what the same text in a node gives.
TEST(JsonTreeBuilder, ReadTextsActAsValuesInANode) {
    const char* const texts[] = {
        "x",    "icon_12",
        "12",   "-3.5",
        "曹操", "攻击\n",
        "",     "a text long enough that interning leaves it unshared, in a node of its own"};
    for (const char* text : texts) {
        for (const char* shape : {"[\"%\"]", "[/**/\"%\"]"}) {  // the second takes the reader's path
            std::string json = shape;
            json.replace(json.find('%'), 1, text);
            SCOPED_TRACE(json);
            const JsonData tree = JsonMapper::ToObject(json);
            const JsonData& read = tree.Elements()[0];
            const JsonData node(JsonString(JsonMapper::ToObject(json)[0].GetString().View()));
            ASSERT_EQ(read.GetJsonType(), JsonType::String);
            EXPECT_EQ(read.GetString().View(), node.GetString().View());
            EXPECT_EQ(read.ToText(), node.ToText());
            EXPECT_EQ(read.ToString(), node.ToString());
            EXPECT_EQ(Outcome([&] { return read.ToDouble(); }), Outcome([&] { return node.ToDouble(); }));
            EXPECT_EQ(Outcome([&] { return read.ToInt(); }), Outcome([&] { return node.ToInt(); }));
            EXPECT_EQ(Outcome([&] { return read.GetBoolean(); }), Outcome([&] { return node.GetBoolean(); }));
            EXPECT_EQ(read.GetInt(-1), node.GetInt(-1));
            EXPECT_EQ(tree.ToJson(), "[" + node.ToJson() + "]");
            EXPECT_EQ(JsonMapper::ToJson(tree), "[" + node.ToJson() + "]");  // through the writer
            EXPECT_TRUE(read.Equals(node));
            EXPECT_TRUE(node.Equals(read));
            EXPECT_FALSE(read.Equals(JsonData("other")));
            // The interned instance itself, as before.
            EXPECT_TRUE(tree[0].GetString().SameInstance(JsonMapper::ToObject(json)[0].GetString()) ==
                        tree[0].GetString().IsImmortal());
            // Copies share the value; a change through one shows through the other.
            JsonData copy = tree[0];
            EXPECT_TRUE(copy.Equals(node));
            copy.SetString("changed");
            EXPECT_EQ(tree[0].ToText(), "changed");
            JsonData kinds = JsonMapper::ToObject(json);
            JsonData element = kinds[0];
            element.SetInt(3);
            EXPECT_EQ(kinds.ToJson(), "[3]");
            JsonData held = JsonMapper::ToObject(json);
            held.SetJsonData(0, JsonData(nullptr));  // the held text goes with nothing to free
            EXPECT_EQ(held.ToJson(), "[null]");
        }
    }
}

// Plain texts whose closing quote falls at each place of the eight-byte scan, up to the end of
// the input.
TEST(JsonTreeBuilder, StrictLoopStringRunsEndAnywhere) {
    for (std::size_t n = 0; n <= 33; ++n) {
        for (const std::string& json :
             {"[\"" + std::string(n, 'x') + "\"]",
              "{\"" + std::string(n, 'k') + "\":\"" + std::string(n, 'v') + "é\"}"}) {
            SCOPED_TRACE(json);
            const tez::test::Built strict = tez::test::BuildStrict(json);
            ASSERT_TRUE(strict.taken);
            EXPECT_EQ(strict.tree.ToJson(), json);
            EXPECT_TRUE(tez::test::SameInstances(strict.tree, tez::test::BuildLenient(json).tree));
        }
    }
}

TEST(JsonTreeBuilder, MembersAndKinds) {
    const JsonData v =
        JsonMapper::ToObject(R"({"b":1,"a":[1,null,"x"],"b":3,"n":null,"l":5000000000,"d":0.5})");
    EXPECT_EQ(Keys(v), "b,a,n,l,d,");
    EXPECT_EQ(v["b"].GetInt(), 3);
    ASSERT_EQ(v["a"].Count(), 3);
    EXPECT_TRUE(v["a"][1].IsNull());
    EXPECT_EQ(v["a"][2].GetString().View(), "x");
    EXPECT_TRUE(v.ContainsKey("n"));
    EXPECT_TRUE(v["n"].IsNull());
    EXPECT_EQ(v["l"].GetLong(), 5000000000LL);
    EXPECT_EQ(v["d"].GetDouble(), 0.5);
    // Names and values share the interned instances.
    const JsonData w = JsonMapper::ToObject(R"(["x"])");
    EXPECT_TRUE(w[0].GetString().SameInstance(v["a"][2].GetString()));
}

TEST(JsonTreeBuilder, FactoryMakesEveryPresentValue) {
    int made = 0;
    JsonData v = JsonTreeBuilder::ToWrapper(
        [&made] {
            ++made;
            return JsonData();
        },
        R"({"a":[1,null,{}],"b":"s"})");
    // The root, the array, 1, the inner object and "s"; not the absent element.
    EXPECT_EQ(made, 5);
    EXPECT_EQ(v.ToJson(), R"({"a":[1,null,{}],"b":"s"})");
}

TEST(JsonTreeBuilder, ReadSkipConsumesAndStillFails) {
    EXPECT_NO_THROW(JsonMapper::ReadSkip(R"({"a":[1,[2,[3]],{"b":{}}],"c":"d"})"));
    EXPECT_NO_THROW(JsonMapper::ReadSkip(""));
    EXPECT_THROW(JsonMapper::ReadSkip(R"({"a":[1,[2]})"), JsonException);
    EXPECT_THROW(JsonMapper::ReadSkip("[[1],"), JsonException);
}

TEST(JsonTreeBuilder, TypedImportIntoJsonData) {
    // A text without a value is absent; empty containers stay of kind None.
    EXPECT_TRUE(JsonMapper::ToObject<JsonData>("").IsNull());
    EXPECT_EQ(JsonMapper::ToObject<JsonData>("{}").GetJsonType(), JsonType::None);
    EXPECT_EQ(JsonMapper::ToObject<JsonData>("[]").GetJsonType(), JsonType::None);
    EXPECT_EQ(JsonMapper::ToObject<JsonData>(R"({"a":1,"b":[2,null],"c":{}})").ToJson(),
              R"({"a":1,"b":[2,null],"c":null})");
    // Members named like the value's public members go there, not into the object.
    const JsonData v = JsonMapper::ToObject<JsonData>(R"({"noClear":true,"Count":5,"IsInt":{"x":1},"k":2})");
    EXPECT_TRUE(v.noClear());
    EXPECT_EQ(v.ToJson(), R"({"k":2})");
    EXPECT_THROW(JsonMapper::ToObject<JsonData>(R"({"a":1,"a":2})"), tez::ArgumentException);
    try {
        JsonMapper::ToObject<JsonData>(R"({"noClear":1})");
        ADD_FAILURE() << "no error";
    } catch (const JsonException& e) {
        EXPECT_STREQ(e.what(), "Can't assign value '1' (type int) to type bool");
    }
    EXPECT_THROW(JsonMapper::ToObject<JsonData>(R"({"noClear":null})"), JsonException);
    EXPECT_THROW(JsonMapper::ToObject<JsonData>("[1,"), JsonException);
}

TEST(JsonTreeBuilder, AFailedParseLeavesTheNextOneWhole) {
    EXPECT_THROW(JsonMapper::ToObject(R"({"a":["b\u00)"), JsonException);
    EXPECT_THROW(JsonMapper::ToObject(std::string(100, '[')), JsonException);
    EXPECT_EQ(JsonMapper::ToObject(R"({"a":["b"]})").ToJson(), R"({"a":["b"]})");
}

TEST(JsonTreeBuilder, ParsesFromSeveralThreadsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            const std::string json = "{\"t" + std::to_string(t) + "\":[" + std::to_string(t) + ",\"s\\n" +
                                     std::to_string(t) + "\",1.5]}";
            for (int i = 0; i < 300; ++i) {
                if (JsonMapper::ToObject(json).ToJson() != json) ++wrong[t];
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

// Appends member `i` (key `k`, value i) to the object text; `expected` keeps the first place of
// each key with its last value.
void AddMember(std::string& json, std::vector<std::pair<std::string, int>>& expected, const std::string& k,
               int i) {
    json += (json.back() == '{' ? "\"" : ",\"") + k + "\":" + std::to_string(i);
    auto it = std::find_if(expected.begin(), expected.end(), [&](const auto& e) { return e.first == k; });
    if (it != expected.end()) {
        it->second = i;
    } else {
        expected.emplace_back(k, i);
    }
}

// The object's members are the expected ones in their order, and each is found by its key.
void ExpectMembers(const JsonData& obj, const std::vector<std::pair<std::string, int>>& expected) {
    const auto got = obj.Members();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(got[i].key.View(), expected[i].first);
        ASSERT_EQ(got[i].value.GetInt(), expected[i].second);
        ASSERT_EQ(obj[expected[i].first].GetInt(), expected[i].second);
    }
}

// Keys of every interning kind (shared by table or cache, unshared past 32 units), repeated in
// small and in large objects: each keeps its first position and takes its last value.
TEST(JsonTreeBuilder, RepeatedNamesOfEveryKindKeepTheirFirstPlace) {
    std::vector<std::string> keys = {"",
                                     "a",
                                     "id",
                                     "abc",
                                     "name",
                                     "genCondition",
                                     "att0",
                                     "曹操",
                                     "中",
                                     "é",
                                     "\xF0\x9F\x98\x80",
                                     std::string(33, 'k'),
                                     std::string(40, 'k')};
    for (int i = 0; i < 20; ++i) keys.push_back("key" + std::to_string(i));
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        const int members = static_cast<int>(round % 2 ? 1 + rng() % 12 : 16 + rng() % 40);
        std::string json = "{";
        std::vector<std::pair<std::string, int>> expected;
        for (int i = 0; i < members; ++i) {
            AddMember(json, expected, keys[rng() % keys.size()], i);
        }
        json += "}";
        SCOPED_TRACE(json);
        ExpectMembers(JsonMapper::ToObject(json), expected);
    }
}

// Large objects, which may take the reader's own block of members instead of a copy: at the
// top, as an array's first element and as a member, in the strict loop and the reader's path
// (a comment sends the text there), after a larger one and before a small one. Each keeps the
// first place of a repeated key with its last value, finds every key, and grows and frees.
TEST(JsonTreeBuilder, LargeObjectsKeepOrderAndGrow) {
    struct Case {
        int members;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {1024, "", ""}, {3000, "", ""},      {5000, "[", "]"},        {3000, "{\"a\":1,\"o\":", "}"},
        {1100, "", ""}, {2048, "/*c*/", ""}, {1200, "[/*c*/", ",2]"}, {4096, "[", ",{\"x\":1}]"},
    };
    for (const Case& c : cases) {
        std::string json = c.before;
        json += "{";
        std::vector<std::pair<std::string, int>> expected;
        for (int i = 0; i < c.members; ++i) {
            // Every seventh member repeats an earlier key.
            AddMember(json, expected, "k" + std::to_string(i % 7 == 6 ? i / 2 : i), i);
        }
        json += "}";
        json += c.after;
        SCOPED_TRACE(std::to_string(c.members) + " members in " + c.before + "..." + c.after);
        JsonData tree = JsonMapper::ToObject(json);
        JsonData obj = tree;
        if (tree.IsArray()) obj = tree[0];
        if (tree.IsObject() && tree.ContainsKey("o")) obj = tree["o"];
        ASSERT_TRUE(obj.IsObject());
        ExpectMembers(obj, expected);
        for (int i = 0; i < 3000; ++i) obj.Add("new" + std::to_string(i), JsonData(i));
        EXPECT_EQ(obj.Count(), static_cast<int>(expected.size()) + 3000);
        EXPECT_EQ(obj["new2999"].GetInt(), 2999);
        EXPECT_EQ(obj[expected.back().first].GetInt(), expected.back().second);
        EXPECT_TRUE(obj.Remove(expected.front().first));
        EXPECT_FALSE(obj.ContainsKey(expected.front().first));
        EXPECT_EQ(JsonMapper::ToObject(R"({"small":1,"b":[1,2]})")["b"][1].GetInt(), 2);
    }
}

// Small records as the reader makes them, each through a change it can go through after the
// read (grown past its size, emptied, turned into another kind and back, a member taken out,
// shared past the tree, nested records each kept), then every value freed in another order. The
// sanitizers' run tells a block given back twice or read after.
TEST(JsonTreeBuilder, SmallReadRecordsTakeEveryChange) {
    std::string json = "[";
    for (int r = 0; r < 7; ++r) {
        json += r ? ",{" : "{";
        json += "\"id\":" + std::to_string(r) + ",\"name\":\"n" + std::to_string(r) +
                "\",\"in\":{\"v\":" + std::to_string(r) + ",\"deep\":{\"w\":" + std::to_string(r) + "}}}";
    }
    json += ",{}]";
    JsonData tree = JsonMapper::ToObject(json);
    ASSERT_EQ(tree.Count(), 8);
    std::vector<JsonData> kept;
    for (int r = 0; r < 8; ++r) {
        JsonData rec = tree[r];
        ASSERT_TRUE(rec.IsObject());
        switch (r) {
            case 0:  // grown past the size it was read with
                for (int i = 0; i < 40; ++i) rec.SetInt("k" + std::to_string(i), i);
                EXPECT_EQ(rec.Count(), 43);
                EXPECT_EQ(rec["id"].GetInt(), 0);
                EXPECT_EQ(rec["k39"].GetInt(), 39);
                break;
            case 1:  // emptied and filled again
                rec.Clear();
                rec.SetInt("again", 1);
                EXPECT_EQ(rec.Count(), 1);
                break;
            case 2:  // another kind, then a record again
                rec.SetJsonType(JsonType::Array);
                rec.AddInt(5);
                rec.SetJsonType(JsonType::Object);
                rec.SetInt("back", 2);
                EXPECT_TRUE(rec.IsObject());
                EXPECT_EQ(rec["back"].GetInt(), 2);
                break;
            case 3:  // another kind for good
                rec.SetJsonType(JsonType::Int);
                break;
            case 4:  // a member taken out, one put in its place
                EXPECT_TRUE(rec.Remove("name"));
                rec.Insert(0, "first", JsonData(4));
                EXPECT_EQ(rec.Keys().size(), 3u);
                EXPECT_EQ(rec["first"].GetInt(), 4);
                break;
            case 5:  // the record and its nested records outlive the tree
                kept.push_back(rec);
                kept.push_back(rec["in"]["deep"]);
                break;
            case 6:  // only a nested record outlives it
                kept.push_back(rec["in"]);
                break;
            default:  // the empty record grows
                rec.SetInt("x", 7);
                EXPECT_EQ(rec["x"].GetInt(), 7);
                break;
        }
    }
    tree = JsonData(nullptr);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0]["in"]["v"].GetInt(), 5);
    EXPECT_EQ(kept[1]["w"].GetInt(), 5);
    EXPECT_EQ(kept[2]["deep"]["w"].GetInt(), 6);
    kept.erase(kept.begin());
    EXPECT_EQ(kept[0]["w"].GetInt(), 5);
    kept.clear();
}

// Objects of 16 members or more whose keys are told apart without an index: distinct keys, with
// a few unshared (past 32 units) ones, with one of those repeated, with more unshared ones than
// are compared in place (some dozens, with one repeated), a shared key repeated at the end, and the same keys
// in the next object (which must not take the first one's marks for repeats). In the strict loop and the
// reader's path; each keeps its first places and last values, finds every key and takes new ones.
TEST(JsonTreeBuilder, LargeObjectsTellRepeatedKeysWithoutAnIndex) {
    auto shared = [](int n, int from = 0) {
        std::vector<std::string> keys;
        for (int i = from; i < from + n; ++i) keys.push_back("key" + std::to_string(i));
        return keys;
    };
    auto unshared = [](int n) {
        std::vector<std::string> keys;
        for (int i = 0; i < n; ++i) keys.push_back(std::string(33 + i % 3, 'u') + std::to_string(i));
        return keys;
    };
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::vector<std::string>> cases = {
        shared(16),
        shared(20),
        join(shared(20), unshared(3)),
        join(join(shared(10), unshared(4)), join(shared(10, 10), {std::string(34, 'u') + "1"})),
        join(shared(20), unshared(9)),
        join(join(shared(20), unshared(9)), {"key3"}),
        join(shared(20), {"key0"}),
        join(shared(19), {"key18"}),
        shared(2000),
        join(shared(2000), {"key0"}),
        join(shared(2000), unshared(2)),
        join(shared(20), unshared(40)),
        join(join(shared(20), unshared(40)), {unshared(40)[25]}),
        join(join(shared(20), unshared(40)), {unshared(40)[3]}),
    };
    for (const auto& keys : cases) {
        for (const char* lead : {"", "/*c*/"}) {
            std::string obj = "{";
            std::vector<std::pair<std::string, int>> expected;
            for (std::size_t i = 0; i < keys.size(); ++i)
                AddMember(obj, expected, keys[i], static_cast<int>(i));
            obj += "}";
            SCOPED_TRACE(std::to_string(keys.size()) + " keys, last " + keys.back() +
                         (*lead ? " (reader)" : ""));
            JsonData tree = JsonMapper::ToObject(std::string(lead) + "[" + obj + "," + obj + "]");
            ASSERT_EQ(tree.Count(), 2);
            for (int k = 0; k < 2; ++k) {
                JsonData o = tree[k];
                ExpectMembers(o, expected);
                o.Add("added", JsonData(-1));
                EXPECT_EQ(o["added"].GetInt(), -1);
                EXPECT_EQ(o[expected.back().first].GetInt(), expected.back().second);
            }
        }
    }
}

// ---- write, then read back: the same tree

class TreeGenerator {
  public:
    explicit TreeGenerator(uint64_t seed) : rng_(seed) {}

    JsonData Value(int depth) {
        const int pick = Below(depth >= 6 ? 7 : 9);
        switch (pick) {
            case 0:
                return JsonData(nullptr);
            case 1:
                return JsonData(Below(2) == 0);
            case 2:
                return JsonData(static_cast<int32_t>(rng_()));
            case 3: {
                int64_t v;
                do v = static_cast<int64_t>(rng_());
                while (v >= INT32_MIN && v <= INT32_MAX);
                return JsonData(v);
            }
            case 4:
                return JsonData(Double());
            case 5:
            case 6:
                return JsonData(Text());
            case 7: {
                JsonData arr = JsonData::NewArray();
                for (int n = Below(5); n > 0; --n) arr.AddJsonData(Value(depth + 1));
                return arr;
            }
            default: {
                JsonData obj = JsonData::NewObject();
                for (int n = Below(5); n > 0; --n) obj.SetJsonData(Text(), Value(depth + 1));
                return obj;
            }
        }
    }

  private:
    int Below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }

    double Double() {
        switch (Below(4)) {
            case 0:
                return static_cast<double>(Below(2000) - 1000) / 8.0;
            case 1:
                return static_cast<double>(Below(100000)) / 1000.0;
            default: {
                // Any finite value, written with all its digits.
                double d;
                do {
                    const uint64_t bits = rng_();
                    std::memcpy(&d, &bits, sizeof d);
                } while (!std::isfinite(d));
                return d;
            }
        }
    }

    std::string Text() {
        static const char* const kPieces[] = {"a",    "Z",           "9",    " ",  "\"",
                                              "\\",   "/",           "\n",   "\t", "\b",
                                              "\x01", "'",           "曹操", "é",  "\xF0\x9F\x98\x80",
                                              "key",  "genCondition"};
        std::string s;
        for (int n = Below(8); n > 0; --n) s += kPieces[Below(static_cast<int>(std::size(kPieces)))];
        return s;
    }

    std::mt19937_64 rng_;
};

TEST(JsonTreeBuilder, WrittenTreesReadBackEqual) {
    TreeGenerator gen(0x7E2);
    for (int i = 0; i < 2000; ++i) {
        JsonData tree = i % 2 == 0 ? JsonData::NewObject() : JsonData::NewArray();
        for (int n = 0; n < 4; ++n) {
            if (tree.IsObject()) {
                tree.SetJsonData("k" + std::to_string(n), gen.Value(1));
            } else {
                tree.AddJsonData(gen.Value(1));
            }
        }
        const std::string text = tree.ToJson();
        SCOPED_TRACE(text);
        std::string where;
        const JsonData back = JsonMapper::ToObject(text);
        ASSERT_TRUE(tez::test::SameTree(tree, back, where)) << where;
        ASSERT_EQ(back.ToJson(), text);
    }
}

}  // namespace
}  // namespace TezJson
