#include "core/json/JsonReader.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/json/JsonException.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonTreeBuilder.h"
#include "tests/support/JsonReferenceReader.h"

namespace TezJson {
namespace {

// The token stream of a text, one short word per token.
std::string Tokens(const std::string& json) {
    std::string out;
    for (const std::string& t : tez::test::ReaderTokens(json)) out += (out.empty() ? "" : " ") + t;
    return out;
}

std::string ErrorOf(const std::string& json) {
    try {
        JsonReader reader(json);
        while (reader.Read() && !reader.end_of_json) {
        }
    } catch (const JsonException& e) {
        return e.what();
    }
    return "no error";
}

TEST(JsonReader, TokenStream) {
    struct Case {
        const char* json;
        const char* tokens;
    } cases[] = {
        {R"({"a":1,"b":[true,null,"x"],"c":{}})", "{ name:a int:1 name:b [ true null str:x ] name:c { } }"},
        {"[]", "[ ]"},
        {"{'a':'b'}", "{ name:a str:b }"},
        {" \n", ""},
        {"", ""},
        {"5", ""},  // cut off before a terminator: no token at all
        // Only one token after the top-level value is looked at.
        {R"({"a":1} {"b":2})", "{ name:a int:1 }"},
        {"[1] ]]]", "[ int:1 ]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Tokens(c.json), c.tokens);
    }
}

TEST(JsonReader, FailuresAndMessages) {
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {"5 ", "Invalid token 'Number' in input string"},
        {"true", "Invalid token 'True' in input string"},
        {"\"s\"", "Invalid token '\"' in input string"},
        {"[1 2]", "Invalid token 'Number' in input string"},
        {R"({"a":1,})", "Invalid token '}' in input string"},
        {R"({"a" 1})", "Invalid token 'Number' in input string"},
        {R"({"a":1])", "Invalid token ']' in input string"},
        {"[1,]", "Invalid token ']' in input string"},
        {"{1:2}", "Invalid token 'Number' in input string"},
        {"[1,2", "JSON text ends inside an open object or array"},
        {"[", "JSON text ends inside an open object or array"},
        {R"({"a":)", "JSON text ends inside an open object or array"},
        {R"({"a)", "JSON text ends inside an open object or array"},
        {R"(["\u00)", "JSON text ends inside an open object or array"},
        {"[tru", "JSON text ends inside an open object or array"},
        {R"({"a":1} // no line feed)", "Unclosed comment in JSON text"},
        {"[99999999999999999999]", "Number out of range in JSON text"},
        // A missing comma after a number is the grammar's error, not the next member's digits
        // joined onto the number.
        {R"({"id":1"text0":"ab12345678901234567890"})", "Invalid token '\"' in input string"},
        {R"({"id":1"t":2})", "Invalid token '\"' in input string"},
        {R"({"id":1.5't':2})", "Invalid token '\"' in input string"},
        {R"([1"a"])", "Invalid token '\"' in input string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(ErrorOf(c.json), c.message);
    }
}

TEST(JsonReader, NestingLimitsAtTheirExactDepths) {
    auto arrays = [](int n) { return std::string(n, '[') + "1" + std::string(n, ']'); };
    auto objects = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "{\"a\":";
        s += "1";
        return s + std::string(n, '}');
    };
    EXPECT_EQ(ErrorOf(arrays(23)), "no error");
    EXPECT_EQ(ErrorOf(arrays(24)), "JSON text nested too deeply");
    EXPECT_EQ(ErrorOf(objects(21)), "no error");
    EXPECT_EQ(ErrorOf(objects(22)), "JSON text nested too deeply");
    // Deep hostile nesting fails at the same bound, with no recursion to exhaust.
    EXPECT_EQ(ErrorOf(std::string(1'000'000, '[')), "JSON text nested too deeply");
    // The shared stack is reset for the next parse.
    EXPECT_EQ(Tokens("[[1]]"), "[ [ int:1 ] ]");
}

struct NumberCase {
    const char* text;
    JsonToken kind;
    int64_t integer;  // Int and Long
    double real;      // Double
};

TEST(JsonReader, NumberKinds) {
    const NumberCase cases[] = {
        {"0", JsonToken::Int, 0, 0},
        {"-0", JsonToken::Int, 0, 0},
        {"2147483647", JsonToken::Int, 2147483647, 0},
        {"-2147483647", JsonToken::Int, -2147483647, 0},
        {"2147483648", JsonToken::Long, 2147483648LL, 0},
        {"-2147483648", JsonToken::Long, -2147483648LL, 0},
        {"9223372036854775807", JsonToken::Long, INT64_MAX, 0},
        {"-9223372036854775808", JsonToken::Long, INT64_MIN, 0},
        {"1e2", JsonToken::Int, 100, 0},
        {"1E+2", JsonToken::Int, 100, 0},
        {"1e-2", JsonToken::Int, 0, 0},  // no '.': the scaled value is truncated
        {"25e-1", JsonToken::Int, 2, 0},
        {"-25e-1", JsonToken::Int, -2, 0},
        {"1000000e-6", JsonToken::Int, 1, 0},
        {"1e11", JsonToken::Long, 100000000000LL, 0},
        {"123456789012345678901234567890e-20", JsonToken::Int, 1234567890, 0},
        {"1e+", JsonToken::Int, 1, 0},
        {"0e999999999999", JsonToken::Int, 0, 0},
        {"7e-99999999999", JsonToken::Int, 0, 0},
        {"1.0", JsonToken::Double, 0, 1.0},
        {"0.0", JsonToken::Double, 0, 0.0},
        {"1.5e3", JsonToken::Double, 0, 1500.0},
        {"-2.5", JsonToken::Double, 0, -2.5},
        {"0.1", JsonToken::Double, 0, 0.1},
        {"1.23e-5", JsonToken::Double, 0, 1.23e-5},
        {"3.141592653589793", JsonToken::Double, 0, 3.141592653589793},
        {"1.7976931348623157e308", JsonToken::Double, 0, 1.7976931348623157e308},
        {"4.9e-324", JsonToken::Double, 0, 4.9e-324},
        {"2.2250738585072014e-308", JsonToken::Double, 0, 2.2250738585072014e-308},
        {"1.0e-400", JsonToken::Double, 0, 0.0},
        {"0.30000000000000004", JsonToken::Double, 0, 0.30000000000000004},
        {"123456789012345678901234567890.5", JsonToken::Double, 0, 123456789012345678901234567890.5},
        {"9007199254740993.0", JsonToken::Double, 0, 9007199254740992.0},  // halfway: to even
        // Runs of 7, 8 and 9 digits, the first up to seven taken from one word.
        {"1234567", JsonToken::Int, 1234567, 0},
        {"12345678", JsonToken::Int, 12345678, 0},
        {"123456789", JsonToken::Int, 123456789, 0},
        {"1234567.25", JsonToken::Double, 0, 1234567.25},
        {"-1234567.25", JsonToken::Double, 0, -1234567.25},
        {"12345678.5", JsonToken::Double, 0, 12345678.5},
        {"123456789.5", JsonToken::Double, 0, 123456789.5},
        {"1234567e1", JsonToken::Int, 12345670, 0},
        {"1234567.12345678901", JsonToken::Double, 0, 1234567.12345678901},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string json = std::string("[") + c.text + "]";
        JsonReader reader(json);
        ASSERT_TRUE(reader.Read());
        ASSERT_TRUE(reader.Read());
        ASSERT_EQ(reader.token, c.kind);
        if (c.kind == JsonToken::Int) {
            EXPECT_EQ(reader.token_int, c.integer);
        } else if (c.kind == JsonToken::Long) {
            EXPECT_EQ(reader.token_long, c.integer);
        } else {
            EXPECT_EQ(reader.token_db, c.real);
        }
    }
    // The sign of a negative zero survives.
    JsonReader reader("[-0.0]");
    reader.Read();
    reader.Read();
    EXPECT_TRUE(std::signbit(reader.token_db));
}

TEST(JsonReader, NumbersOutOfRangeFail) {
    for (const char* text :
         {"9223372036854775808", "-9223372036854775809", "9999999999999999999", "-9999999999999999999",
          "1e19", "1e400", "1.0e400", "-1.8e308", "99999999999999999999999", "1e99999999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ErrorOf(std::string("[") + text + "]"), "Number out of range in JSON text");
        EXPECT_EQ(ErrorOf(std::string("{\"a\":") + text + "}"), "Number out of range in JSON text");
        // The tree builder's own loop fails alike.
        try {
            JsonMapper::ToObject(std::string("{\"a\":") + text + "}");
            ADD_FAILURE() << "no error";
        } catch (const JsonException& e) {
            EXPECT_STREQ(e.what(), "Number out of range in JSON text");
        }
    }
}

// Every double written in its shortest form, and in long and scaled forms, reads back exactly.
TEST(JsonReader, DoublesAreCorrectlyRounded) {
    std::mt19937_64 rng(20261227);
    char buf[64];
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d)) continue;
        if (i % 2 == 0) d = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 80) - 60);
        for (auto format : {std::chars_format::fixed, std::chars_format::scientific}) {
            auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, format);
            if (ec != std::errc()) continue;  // fixed form of a huge value does not fit
            std::string text(buf, end);
            if (text.find('.') == std::string::npos) {
                const auto e = text.find('e');
                text.insert(e == std::string::npos ? text.size() : e, ".0");
            }
            SCOPED_TRACE(text);
            const std::string json = "[" + text + "]";
            JsonReader reader(json);
            reader.Read();
            reader.Read();
            ASSERT_EQ(reader.token, JsonToken::Double);
            ASSERT_EQ(reader.token_db, d);
        }
    }
    // Far more digits than a double holds, rounding one way or the other at the last one.
    const std::string longNear = "0." + std::string(400, '3') + "5";
    double expected;
    std::from_chars(longNear.data(), longNear.data() + longNear.size(), expected);
    const std::string json = "[" + longNear + "]";
    JsonReader reader(json);
    reader.Read();
    reader.Read();
    EXPECT_EQ(reader.token_db, expected);
}

TEST(JsonReader, FailedParseLeavesTheReaderUsable) {
    EXPECT_NE(ErrorOf("[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1"), "no error");
    EXPECT_NE(ErrorOf(R"(["a\n)"), "no error");
    EXPECT_EQ(Tokens(R"({"k":"v\n"})"), "{ name:k str:v\n }");
}

// ---- the hand-written automaton against the literal table walk

// Nearly-JSON texts: nested values near the depth limits, with a token dropped, doubled or
// swapped now and then, and the lexer's lenient corners.
class NearJson {
  public:
    explicit NearJson(uint64_t seed) : rng_(seed) {}

    std::string Text() {
        std::string s;
        maxDepth_ = 1 + Below(28);
        Value(s, 0);
        if (Below(4) == 0) s += Pick(kTails);
        return s;
    }

  private:
    static constexpr const char* kScalars[] = {
        "1",   "-2.5e3",  "0",  "01",          "true",       "false",  "null",   "\"a\"",
        "'b'", "\"\\n\"", "1e", "\"\\u00zz\"", "2147483648", "\"曹\"", "9.5E+2", "-0.0"};
    static constexpr const char* kNoise[] = {",", ":",    "]",     "}", "[",  "{",
                                             " ", "/**/", "//c\n", "x", "\"", "'"};
    static constexpr const char* kTails[] = {" ", "// tail", "/* open", " {\"b\":2}", "\"\xFF\"", "5"};

    template <std::size_t N>
    const char* Pick(const char* const (&items)[N]) {
        return items[Below(static_cast<int>(N))];
    }
    int Below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }

    void Noise(std::string& s) {
        if (Below(40) == 0) s += Pick(kNoise);
    }

    void Value(std::string& s, int depth) {
        Noise(s);
        if (depth >= maxDepth_ || Below(5) == 0) {
            s += Pick(kScalars);
            return;
        }
        const bool object = Below(2) == 0;
        s += object ? '{' : '[';
        const int n = Below(3);
        for (int i = 0; i < n; ++i) {
            if (i) s += ',';
            Noise(s);
            if (object) s += Below(2) ? "\"k\":" : "'k':";
            Value(s, depth + 1);
        }
        Noise(s);
        s += object ? '}' : ']';
    }

    std::mt19937_64 rng_;
    int maxDepth_ = 1;
};

TEST(JsonReader, AgreesWithTheLiteralTableWalk) {
    NearJson gen(42);
    for (int i = 0; i < 20000; ++i) {
        const std::string json = gen.Text();
        SCOPED_TRACE(json);
        ASSERT_EQ(tez::test::ReaderTokens(json), tez::test::ReferenceTokens(json));
    }
    // Every depth around both limits, closed and cut off.
    for (int depth = 18; depth <= 26; ++depth) {
        for (const char* inner : {"1", "\"s\"", "[]", "{}", "1,2", "[1]"}) {
            std::string arrays = std::string(static_cast<std::size_t>(depth), '[') + inner +
                                 std::string(static_cast<std::size_t>(depth), ']');
            std::string objects;
            for (int k = 0; k < depth; ++k) objects += "{\"a\":";
            objects += std::string(inner) + std::string(static_cast<std::size_t>(depth), '}');
            for (const std::string& json : {arrays, objects, arrays.substr(0, arrays.size() / 2)}) {
                SCOPED_TRACE(json);
                ASSERT_EQ(tez::test::ReaderTokens(json), tez::test::ReferenceTokens(json));
            }
        }
    }
}

// Records that name their members alike, with names that change at some positions, more members
// than positions are remembered, and nesting: each name reads as itself, and a name too long to
// share is a new instance in every record.
TEST(JsonReader, NamesRepeatedAcrossRecordsReadAsThemselves) {
    const std::string longName(33, 'n');
    std::string json = "[";
    for (int r = 0; r < 6; ++r) {
        json += r ? ",{" : "{";
        for (int m = 0; m < 40; ++m) {
            const std::string name = (m + r) % 7 == 0 ? "k" + std::to_string(r) : "m" + std::to_string(m);
            json += (m ? ",\"" : "\"") + name + "\":" + (m == 3 ? "{\"m3\":{\"id\":1}}" : "1");
        }
        json += ",\"" + longName + "\":0}";
    }
    json += "]";
    ASSERT_EQ(tez::test::ReaderTokens(json), tez::test::ReferenceTokens(json));

    std::vector<JsonString> longs;
    std::lock_guard<std::mutex> guard(JsonTreeBuilder::ParseLock());
    JsonReader reader(json);
    while (reader.Read() && !reader.end_of_json) {
        if (reader.token == JsonToken::PropertyName && reader.token_value.View() == longName)
            longs.push_back(reader.token_value);
    }
    ASSERT_EQ(longs.size(), 6u);
    EXPECT_FALSE(longs[0].SameInstance(longs[1]));
}

// Names met at one place that differ in one byte only, at every length up to past a word, or
// share their first eight bytes: each reads as itself, through the tokens and the tree.
TEST(JsonReader, NamesAlikeAtOnePlaceReadAsThemselves) {
    // Groups of names alike, each group met twice round at the second place of the records:
    // the place keeps a group whole, so a name taken for another would read as that one.
    std::vector<std::string> names;
    auto group = [&names](const std::vector<std::string>& alike) {
        for (int round = 0; round < 2; ++round) names.insert(names.end(), alike.begin(), alike.end());
    };
    for (std::size_t n = 1; n <= 12; ++n) {
        std::vector<std::string> alike{std::string(n, 'a')};
        for (std::size_t at : {std::size_t{0}, n / 2, n - 1}) {
            std::string name(n, 'a');
            name[at] = 'b';
            alike.push_back(name);
        }
        group(alike);
    }
    group({"position_a", "position_b"});
    std::string json = "[";
    for (std::size_t r = 0; r < names.size(); ++r) {
        json += (r ? ",{\"id\":" : "{\"id\":") + std::to_string(r) + ",\"" + names[r] +
                "\":" + std::to_string(r) + "}";
    }
    json += "]";
    ASSERT_EQ(tez::test::ReaderTokens(json), tez::test::ReferenceTokens(json));
    const JsonData tree = JsonMapper::ToObject(json);
    ASSERT_EQ(tree.Count(), static_cast<int>(names.size()));
    for (int r = 0; r < tree.Count(); ++r) {
        const std::string& name = names[static_cast<std::size_t>(r)];
        ASSERT_TRUE(tree[r].ContainsKey(name)) << name;
        EXPECT_EQ(tree[r][name].GetInt(), r) << name;
    }
}

TEST(JsonReader, ANameTakenAsItStandsIsTheTextsOwn) {
    // Each place first meets a name written with escapes; later records write names of the same
    // bytes, or bytes that only a decoded quote, backslash or control byte would match.
    const JsonData tree = JsonMapper::ToObject(
        "[{\"a\\u0062\":0,\"x\":0},{\"ab\":1,\"x\":0},{\"ab\\\"\":2,\"x\":0},{\"ab\":3,\"x\":0},"
        "{\"a\\\\b\":4,\"x\":0},{\"a\\b\":5,\"x\":0},{\"a\\nb\":6,\"x\":0},{\"a\nb\":7,\"x\":0}]");
    const std::vector<std::string> names{"ab", "ab", "ab\"", "ab", "a\\b", "a\b", "a\nb", "a\nb"};
    ASSERT_EQ(tree.Count(), static_cast<int>(names.size()));
    for (int r = 0; r < tree.Count(); ++r) {
        const std::string& name = names[static_cast<std::size_t>(r)];
        ASSERT_TRUE(tree[r].ContainsKey(name)) << r;
        EXPECT_EQ(tree[r][name].GetInt(), r);
        EXPECT_EQ(tree[r].Count(), 2);
    }
    // A quote the place's name holds decoded ends the text's name early: still an error.
    EXPECT_THROW(JsonMapper::ToObject(R"([{"a\"b":0,"x":0},{"a"b":1,"x":0}])"), JsonException);
}

}  // namespace
}  // namespace TezJson
