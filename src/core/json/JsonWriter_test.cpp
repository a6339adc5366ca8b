/*
 * Pins the exact text the JSON writer produces and the errors it raises when calls come in a wrong
 * order. Small cases compare against literal text, while the integer, decimal and quoting sweeps
 * compare against std::to_chars or a plain byte-by-byte escaper. Values reach the writer either
 * through event calls on a JsonWriter or through JsonData::ToJson, which is also called without a
 * writer, so the two routes are held to the same text. The random sweeps use fixed seeds, so a
 * failing value comes up again on the next run.
 */
#include "core/json/JsonWriter.h"

#include "core/json/JsonMapper.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/CoreExceptions.h"
#include "core/json/JsonData.h"
#include "core/json/JsonException.h"

namespace TezJson {
namespace {

// The text of one value written as the only element of an array, without the brackets.
template <class T>
std::string Element(T value) {
    // The array is needed because validation is on by default and a scalar at the root throws
    // "Can't add a value here". Compact output adds nothing but the two brackets, so cutting one
    // character from each end leaves the element.
    JsonWriter w;
    w.WriteArrayStart();
    w.Write(value);
    w.WriteArrayEnd();
    std::string s = w.ToString();
    return s.substr(1, s.size() - 2);
}

TEST(JsonWriter, NumberForms) {
    struct Case {
        double value;
        const char* text;
    };
    // Plain form holds while the decimal exponent is below max(digit count, 15). 1e15 has one
    // digit and exponent 15, so it becomes "1E+15" and then gets ".0" before the exponent;
    // 1234567890123456 has the same exponent but 16 digits, so it stays plain. Zero lies below the
    // decimal shortcut's range and takes the general route, which keeps the sign of -0.0.
    const Case doubles[] = {
        {2.0, "2.0"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {0.30000000000000004, "0.30000000000000004"},
        {1e20, "1.0E+20"},
        {1e15, "1.0E+15"},
        {123456789012345.0, "123456789012345.0"},
        {1234567890123456.0, "1234567890123456.0"},
        {1e-4, "0.0001"},
        {1.5e-5, "1.5E-05"},
        {1e-5, "1.0E-05"},
        {-0.0, "-0.0"},
        {0.0, "0.0"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {5e-324, "5.0E-324"},
        {std::nan(""), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
    };
    for (const Case& c : doubles) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Element(c.value), c.text);
    }
    // Floats get no ".0", unlike doubles, and their precision is 7: 1e7 has exponent 7 and one
    // digit, so it turns to "1E+07", while the eight digits of 12345678 keep it plain.
    const struct {
        float value;
        const char* text;
    } floats[] = {{2.0f, "2"}, {0.1f, "0.1"}, {1e7f, "1E+07"}, {12345678.0f, "12345678"}, {NAN, "null"}};
    for (const auto& c : floats) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Element(c.value), c.text);
    }
    EXPECT_EQ(Element(int32_t{2}), "2");
    // One and two digits take a shortcut; its edges, in the writer and in the compact text.
    for (int64_t v :
         {int64_t{0}, int64_t{9}, int64_t{10}, int64_t{99}, int64_t{100}, int64_t{-1}, int64_t{-10}}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(Element(v), std::to_string(v));
        EXPECT_EQ(JsonData(v).ToJson(), std::to_string(v));
        EXPECT_EQ(JsonData(static_cast<int32_t>(v)).ToJson(), std::to_string(v));
    }
    EXPECT_EQ(Element(int64_t{-5}), "-5");
    // The minimum has no positive int64_t counterpart, so its magnitude is taken in unsigned
    // arithmetic. It is then cut into the blocks 922, 33720368 and 54775808.
    EXPECT_EQ(Element(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    // This value does not fit int64_t; the unsigned overload has its own conversion and does not
    // pass through FormatInteger.
    EXPECT_EQ(Element(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(Element(true), "true");
    // The default text is the form before the JSON adjustments: no ".0" is added and NaN keeps its
    // name instead of becoming null.
    EXPECT_EQ(JsonWriter::DefaultText(2.0), "2");
    EXPECT_EQ(JsonWriter::DefaultText(std::nan("")), "NaN");
}

// Plain decimals take a shortcut to their text; it must give the shortest digits that read back,
// as the standard library's shortest fixed form does in this range.
// Integers of every length and sign, each one of up to four digits, the block edges of ten to
// the eighth and sixteenth, and random ones: the text std::to_chars gives.
TEST(JsonWriter, IntegersOfEveryLength) {
    // 99999999 is the last value formatted without blocks and 9999999999999999 the last with two.
    // The values one above a power check that later blocks keep their leading zeros: 100000001 is
    // "1" followed by "00000001".
    std::vector<int64_t> values = {0,
                                   9,
                                   10,
                                   99,
                                   100,
                                   99999999,
                                   100000000,
                                   100000001,
                                   9999999999999999,
                                   10000000000000000,
                                   10000000000000001,
                                   1000000000000000000,
                                   INT64_MAX,
                                   INT64_MIN,
                                   INT64_MIN + 1};
    // The bound keeps p *= 10 from overflowing: the last p used is 10^17, and the step to 10^18
    // ends the loop.
    for (int64_t p = 1; p <= INT64_MAX / 10; p *= 10) {
        for (int64_t v : {p - 1, p, p + 1, 7 * p + 3}) values.insert(values.end(), {v, -v});
    }
    // Runs through the whole table of 0 to 999 in both signs and past its end at 1000, where
    // std::to_chars takes over.
    for (int64_t v = -9999; v <= 9999; ++v) values.push_back(v);
    std::mt19937_64 rng(20261228);
    for (int i = 0; i < 20000; ++i) {
        // The random shift spreads the values over all bit lengths; unshifted numbers would nearly
        // all have 18 to 20 digits. A shift of 63 leaves 0 or 1, and a shift of 0 can set the sign
        // bit.
        const auto v = static_cast<int64_t>(rng() >> (rng() % 64));
        values.insert(values.end(), {v, -v});
    }
    for (int64_t v : values) {
        char expected[32];
        const char* end = std::to_chars(expected, expected + sizeof expected, v).ptr;
        char buf[JsonWriter::kMaxNumberText];
        const char* got = JsonWriter::FormatInteger(buf, v);
        // FormatInteger writes no terminator, so the returned end marks the length. The casts give
        // both arguments the same pointer type, which the string constructor taking a range
        // requires.
        ASSERT_EQ(std::string(static_cast<const char*>(buf), got),
                  std::string(static_cast<const char*>(expected), end))
            << v;
    }
}

TEST(JsonWriter, DecimalDoublesTakeTheirShortestDigits) {
    std::mt19937_64 rng(42);
    // A failed ASSERT_EQ returns from this lambda, not from the test, so the remaining values are
    // still checked.
    auto check = [](double v) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        ASSERT_EQ(JsonWriter::DefaultText(v), std::string(buf, r.ptr)) << v;
    };
    // 100.5 takes the shortcut: it is not whole at 0 places, and at 1 place it scales to 1005,
    // giving whole part 100 and fraction 5. Values such as 0.000123456, with more than six
    // decimals, must fall through to the general route.
    for (double v : {1e-4, 0.00010000000000000002, 999999.999999, 999999.9999999, 0.3, 0.30000000000000004,
                     100.5, -7.25, 123456.123456, 0.000123456}) {
        check(v);
    }
    for (int i = 0; i < 200000; ++i) {
        // Zero to seven places: seven is one more than the shortcut tries, so both routes are
        // exercised.
        const int places = static_cast<int>(rng() % 8);
        const double scale = std::pow(10.0, places);
        double v = static_cast<double>(rng() % 2000000000000ULL) / scale;
        if (i % 3 == 0) {
            // Any double of the range, not only short decimals.
            const double unit = static_cast<double>(rng() >> 11) / 9007199254740992.0;
            v = std::pow(10.0, -4 + 10 * unit);
        }
        // Outside this range the default text may switch to an exponent, and the fixed form would
        // no longer be a valid reference.
        if (v < 1e-4 || v >= 1e6) continue;
        check(i % 2 ? v : -v);
    }
}

TEST(JsonWriter, QuotedStringsEscapeOnlySevenCharacters) {
    EXPECT_EQ(Element("a\"b\\c\t中"), "\"a\\\"b\\\\c\\t中\"");
    EXPECT_EQ(Element("\b\f\n\r"), R"("\b\f\n\r")");
    // Bytes 0x0b and 0x01 fall under the word scan's "below 14" test but have no entry in the
    // escape table, so being flagged must not change them.
    EXPECT_EQ(Element("\x0b\x01/é"), "\"\x0b\x01/é\"") << "other characters are copied unchanged";
    // The cast selects the const char* overload, which tests the pointer before making a
    // string_view of it.
    EXPECT_EQ(Element(static_cast<const char*>(nullptr)), "null");
    EXPECT_EQ(Element(JsonString()), "null");
    EXPECT_EQ(Element(""), "\"\"");
}

// A text as the writer quotes it: the seven escapes, every other byte unchanged.
std::string ExpectedQuoted(const std::string& text) {
    // Deliberately simple: one switch per byte, sharing neither the writer's escape table nor its
    // word scan, so an error in those cannot hide here.
    std::string e = "\"";
    for (char ch : text) {
        switch (ch) {
            case '"':
                e += "\\\"";
                break;
            case '\\':
                e += "\\\\";
                break;
            case '\b':
                e += "\\b";
                break;
            case '\t':
                e += "\\t";
                break;
            case '\n':
                e += "\\n";
                break;
            case '\f':
                e += "\\f";
                break;
            case '\r':
                e += "\\r";
                break;
            default:
                e += ch;
        }
    }
    return e + '"';
}

TEST(JsonWriter, EscapesAtEveryPositionOfLongTexts) {
    // Long texts are scanned eight bytes at a time: an escape may sit anywhere in a word.
    const char specials[] = {'"', '\\', '\b', '\t', '\n', '\f', '\r', '\x0b', 'x'};
    // These lengths reach each way a text can end. Under 4 bytes go one by one, 4 to 7 are read as
    // two overlapping halves, and longer texts reread their last 8 bytes: at length 13, one full
    // word is followed by a tail word that overlaps it by 3.
    for (std::size_t length = 1; length <= 40; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            for (char c : specials) {
                std::string text(length, 'a');
                text[at] = c;
                const std::string expected = ExpectedQuoted(text);
                ASSERT_EQ(Element(text), expected) << "length " << length << " at " << at;
                ASSERT_EQ(JsonData(text).ToJson(), expected) << "length " << length << " at " << at;
            }
        }
    }
}

// Two characters that may need an escape at every pair of places of texts up to three words
// long, among them bytes below 14 that need none and a zero byte: each is written as the seven
// escapes have it, the rest unchanged.
TEST(JsonWriter, EscapesAtEveryPairOfPositions) {
    // The zero byte is built by count because a literal would end at it. "\xc3" has its high bit
    // set, which the scan masks out, so it must not be taken for a low byte.
    const std::string specials[] = {"\"",   "\\",   "\n", "\t",  std::string(1, '\0'),
                                    "\x01", "\x0b", "\r", "\xc3"};
    for (std::size_t length = 2; length <= 24; ++length) {
        for (std::size_t a = 0; a < length; ++a) {
            // Pairs matter because the scan subtracts across a whole word, and a borrow from one
            // flagged byte can disturb the byte above it. Just the lowest flag is exact, so the
            // writer stops there, escapes that byte and reloads from the next one.
            for (std::size_t b = a + 1; b < length; ++b) {
                for (const std::string& x : specials) {
                    for (const std::string& y : specials) {
                        std::string text(length, 'a');
                        text[a] = x[0];
                        text[b] = y[0];
                        ASSERT_EQ(JsonData(text).ToJson(), ExpectedQuoted(text))
                            << "length " << length << " at " << a << ", " << b;
                    }
                }
            }
        }
    }
}

TEST(JsonWriter, CompactTextEqualsTheWritersText) {
    // ToJson() has its own fast path: it must give what the writer gives.
    JsonData inner;
    inner.SetString("t", "引号\"与\\反斜杠\n");
    inner.SetJsonData("none", JsonData());
    inner.SetJsonData("absent", nullptr);
    inner.SetJsonData("e", JsonData(JsonType::Object));
    JsonData list;
    list.AddDouble(2.0);
    list.AddDouble(-1.5e-7);
    list.AddInt64(-9000000000);
    list.AddBool(false);
    list.AddJsonData(inner);
    list.AddJsonData(JsonData(JsonType::Array));
    list.Add(nullptr);
    JsonData nullText;
    nullText.SetString(JsonString());
    list.AddJsonData(nullText);
    JsonData root;
    root.SetJsonData("list", list);
    root.SetJsonData("inner", inner);
    root.SetInt("n", -1);
    JsonWriter w;
    w.Validate(false);
    root.ToJson(w);
    EXPECT_EQ(root.ToJson(), w.ToString());
    // Comparing the two routes with each other would miss a mistake they share, so the literal
    // fixes the text as well. It also shows members in insertion order, and a null text written as
    // null rather than as empty quotes.
    EXPECT_EQ(
        root.ToJson(),
        R"({"list":[2.0,-1.5E-07,-9000000000,false,{"t":"引号\"与\\反斜杠\n","none":null,"absent":null,"e":{}},[],null,null],)"
        R"("inner":{"t":"引号\"与\\反斜杠\n","none":null,"absent":null,"e":{}},"n":-1})");
}

TEST(JsonWriter, CompactAndEmptyContainers) {
    JsonData b;
    b.AddBool(true);
    b.Add(nullptr);
    b.AddString("x");
    JsonData obj;
    obj.SetInt("a", 1);
    obj.SetJsonData("b", b);
    obj.SetJsonData("x", nullptr);
    obj.SetJsonData("e", JsonData(JsonType::Object));
    obj.SetJsonData("l", JsonData(JsonType::Array));
    EXPECT_EQ(obj.ToJson(), R"({"a":1,"b":[true,null,"x"],"x":null,"e":{},"l":[]})");
    EXPECT_EQ(JsonData(JsonType::Object).ToJson(), "{}");
    EXPECT_EQ(JsonData(JsonType::Array).ToJson(), "[]");
}

TEST(JsonWriter, IndentedFormAlignsNames) {
    JsonData list;
    list.AddInt(1);
    list.AddInt(2);
    JsonData obj;
    obj.SetInt("a", 1);
    obj.SetJsonData("bb", list);
    JsonWriter w;
    w.PrettyPrint(true);
    obj.ToJson(w);
    // The leading newline comes from the root, where no value is due. After a name a value is due,
    // which suppresses newline and indent, so the bracket of "bb" stays on its name's line.
    EXPECT_EQ(w.ToString(), "\n{\n    \"a\" : 1,\n    \"bb\" : [\n        1,\n        2\n    ]\n}");

    JsonData names;
    names.SetInt("long", 1);
    names.SetInt("a", 2);
    JsonWriter p;
    p.PrettyPrint(true);
    p.IndentValue(2);
    names.ToJson(p);
    // "long" sets the padding to 4, so "a" gets 4 - 1 + 1 = 4 spaces before its colon. Names
    // already written are not realigned, as the first object shows with "a" before "bb".
    EXPECT_EQ(p.ToString(), "\n{\n  \"long\" : 1,\n  \"a\"    : 2\n}") << "padded to the longest name so far";

    JsonWriter e;
    e.PrettyPrint(true);
    JsonData(JsonType::Object).ToJson(e);
    // Closing a container breaks the line even when it is empty.
    EXPECT_EQ(e.ToString(), "\n{\n}");
}

TEST(JsonWriter, ValidationErrors) {
    struct Case {
        const char* name;
        std::function<void(JsonWriter&)> ops;
        const char* message;
    };
    // In each row the last call is the one expected to throw; the calls before it only build the
    // state.
    const Case cases[] = {
        {"array end in object", [](JsonWriter& w) { w.WriteObjectStart(), w.WriteArrayEnd(); },
         "Can't close an array here"},
        {"second top-level value",
         [](JsonWriter& w) { w.WriteArrayStart(), w.WriteArrayEnd(), w.WriteArrayStart(); },
         "A complete JSON symbol has already been written"},
        {"value before its name", [](JsonWriter& w) { w.WriteObjectStart(), w.Write(1); },
         "Can't add a value here"},
        {"name in array", [](JsonWriter& w) { w.WriteArrayStart(), w.WritePropertyName("a"); },
         "Can't add a property here"},
        {"object end while a value is due",
         [](JsonWriter& w) { w.WriteObjectStart(), w.WritePropertyName("a"), w.WriteObjectEnd(); },
         "Can't close an object here"},
        {"object without a name", [](JsonWriter& w) { w.WriteObjectStart(), w.WriteObjectStart(); },
         "Expected a property"},
        {"bare top-level value", [](JsonWriter& w) { w.Write("x"); }, "Can't add a value here"},
        {"two names",
         [](JsonWriter& w) { w.WriteObjectStart(), w.WritePropertyName("a"), w.WritePropertyName("b"); },
         "Can't add a property here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonWriter w;
        // Stays empty if nothing is thrown, so a missing exception fails the comparison below too.
        std::string message;
        try {
            c.ops(w);
        } catch (const JsonException& e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
    }
}

TEST(JsonWriter, SinksResetAndFlags) {
    std::string sink = "pre:";
    JsonWriter w(sink);
    w.WriteArrayStart();
    w.Write(1);
    w.WriteArrayEnd();
    EXPECT_EQ(sink, "pre:[1]");
    EXPECT_EQ(w.ToString(), "") << "a caller's sink is not the writer's own text";
    w.Reset();
    EXPECT_EQ(sink, "pre:[1]") << "Reset leaves a caller's sink alone";
    EXPECT_THROW(JsonWriter(static_cast<std::string*>(nullptr)), tez::ArgumentException);

    JsonWriter own;
    own.WriteObjectStart();
    own.WritePropertyName("a");
    EXPECT_THROW(own.WriteObjectEnd(), JsonException);
    // The failed close left an object open with a value due and `{"a":` in the builder. Without
    // the reset the next object would be written as the value of "a".
    own.Reset();
    own.LowerCaseProperties(true);
    own.WriteObjectStart();
    own.WritePropertyName("MixedCase");
    own.Write(2.0);
    own.WriteObjectEnd();
    EXPECT_EQ(own.ToString(), R"({"mixedcase":2.0})") << "Reset forgets the failed levels";

    JsonWriter lax;
    lax.Validate(false);
    lax.Write(1);
    lax.Write(2);
    // The element count goes up even with validation off, which is how the second value gets its
    // comma.
    EXPECT_EQ(lax.ToString(), "1,2");
    // Pop throws before the bracket is appended, whatever the validation setting.
    EXPECT_THROW(lax.WriteArrayEnd(), JsonException) << "the root has no level to close";

    JsonWriter v;
    // A direct Write(3) on this writer would throw at the root, yet the walk of a bare value has
    // to succeed.
    JsonData(3).ToJson(v);
    EXPECT_TRUE(v.Validate()) << "the walk restores validation";
    EXPECT_EQ(v.ToString(), "3");

    JsonWriter scale;
    scale.PrettyPrint(true);
    scale.WriteArrayStart();
    scale.WriteArrayStart();
    scale.IndentValue(2);
    scale.Write(1);
    scale.WriteArrayEnd();
    scale.WriteArrayEnd();
    // Later closings use the new step: the inner bracket drops from 4 spaces to 2 and the outer
    // one to 0.
    EXPECT_EQ(scale.ToString(), "\n[\n    [\n    1\n  ]\n]") << "8 spaces at step 4 become 4 at step 2";
}

}  // namespace
}  // namespace TezJson

namespace TezJson {
namespace {

TEST(JsonWriter, ExponentDoublesReadBackAsDoubles) {
    for (double v : {1e20, 1e-5, 5e-324, -1e300, 1e15}) {
        SCOPED_TRACE(v);
        JsonData array(JsonType::Array);
        array.AddDouble(v);
        JsonData back = JsonMapper::ToObject(array.ToJson());
        // Without the ".0" in front of the exponent, "1E+20" could read back as an integer. The
        // type is asserted before the value is fetched as a double.
        ASSERT_TRUE(back[0].IsDouble());
        // Exact equality is right here, since the shortest digits are chosen to read back as the
        // same double, down to 5e-324.
        EXPECT_EQ(back[0].GetDouble(), v);
    }
}

}  // namespace
}  // namespace TezJson
