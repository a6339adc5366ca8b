/*
 * Runs the reads over one sample member per kind of value and compares the results with tables of
 * expected text. For a row, Holder gives the object or an absent handle, ValueAt takes the member
 * out of it for the reads that work on a bare value, and Outcome runs the read and turns its value
 * or its exception into text. One column can therefore hold numbers and errors side by side. The
 * fallbacks are values the samples do not produce, so a cell shows whether the fallback was used.
 */
#include "core/json/JsonReads.h"

#include <gtest/gtest.h>

#include <charconv>
#include <functional>
#include <limits>

#include "core/CoreExceptions.h"

namespace TezJson {
namespace {

using R = JsonReads;

// One member of each kind the data can hold; "missing" is a key the object lacks.
JsonData Sample() {
    // Each call builds a new object, so the members one test adds are not seen by another.
    JsonData o(JsonType::Object);
    o.SetJsonData("null", JsonData(nullptr));
    o.SetJsonData("int", JsonData(7));
    o.SetJsonData("long", JsonData(int64_t{5000000000}));  // low 32 bits: 705032704
    o.SetJsonData("double", JsonData(2.9));
    // Truncation toward zero gives -2; rounding down would give -3.
    o.SetJsonData("negative", JsonData(-2.9));
    // 1e20 is past the range of int32_t and of int64_t, so both integer reads must saturate.
    o.SetJsonData("huge", JsonData(1e20));
    o.SetJsonData("nan", JsonData(std::numeric_limits<double>::quiet_NaN()));
    // The blanks matter: IntOrNumberText has to skip them, and so does the decimal parse behind
    // ToNumber, which gives 12.
    o.SetJsonData("numberText", JsonData(" 12 "));
    // A decimal number but no integer: ToNumber gives 2.5 where IntOrNumberText gives the
    // fallback.
    o.SetJsonData("fractionText", JsonData("2.5"));
    o.SetJsonData("text", JsonData("abc"));
    o.SetJsonData("bool", JsonData(true));
    o.SetJsonData("object", JsonData(JsonType::Object));
    return o;
}

// The member as the value-level reads see it: absent for a missing key.
JsonData ValueAt(const JsonData& obj, std::string_view key) {
    return !obj.IsNull() && obj.ContainsKey(key) ? obj[key] : JsonData(nullptr);
}

// A read's result as text, or the kind of error it raised.
template <class T>
std::string Outcome(const std::function<T()>& read) {
    try {
        // The read runs inside the try, so an exception it raises becomes the text of the cell. An
        // exception of a type not caught below leaves this function and fails the test.
        const T v = read();
        if constexpr (std::is_same_v<T, std::string>) {
            // The quotes keep a text apart from an error: an empty text shows as two quotes, not
            // as nothing.
            return "\"" + v + "\"";
        } else if constexpr (std::is_same_v<T, bool>) {
            return v ? "true" : "false";
        } else if constexpr (std::is_floating_point_v<T>) {
            char buf[32];  // the shortest text that reads back as this float or double
            // to_chars writes no terminating zero, so the string is built from the two ends. A
            // float 2.9 gives "2.9", as the double does, and 5000000000 gives "5e+09", the shorter
            // form.
            return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
        } else {
            return std::to_string(v);
        }
    } catch (const tez::FormatException&) {
        return "raises Format";
    } catch (const tez::InvalidCastException&) {
        return "raises InvalidCast";
    } catch (const tez::InvalidOperationException&) {
        return "raises InvalidOperation";
    }
}

// "absent handle" rows read from JsonData(nullptr) instead of the sample object.
constexpr std::string_view kAbsentHandle = "(absent handle)";

JsonData Holder(std::string_view key) {
    // The name is no key of the sample. Reads given it stop at the null holder before the key is
    // looked up.
    return key == kAbsentHandle ? JsonData(nullptr) : Sample();
}

// The fallback is -1, and no sample converts to -1, so that cell means the fallback was given. The
// Long gives 705032704 because 5000000000 - 4294967296 = 705032704.
TEST(JsonReads, IntReadsByValueKind) {
    struct Case {
        std::string_view key;
        const char* ifNumber;
        const char* orNumberText;
        const char* ifPresent;
        const char* ifKey;
    } cases[] = {
        {"missing", "-1", "-1", "-1", "-1"},
        {kAbsentHandle, "-1", "-1", "-1", "-1"},
        {"null", "-1", "-1", "-1", "raises InvalidOperation"},
        {"int", "7", "7", "7", "7"},
        {"long", "705032704", "705032704", "705032704", "705032704"},
        {"double", "2", "2", "2", "2"},
        {"negative", "-2", "-2", "-2", "-2"},
        {"huge", "2147483647", "2147483647", "2147483647", "2147483647"},
        {"nan", "0", "0", "0", "0"},
        {"numberText", "-1", "12", "raises InvalidCast", "raises InvalidCast"},
        {"fractionText", "-1", "-1", "raises InvalidCast", "raises InvalidCast"},
        {"text", "-1", "-1", "raises InvalidCast", "raises InvalidCast"},
        {"bool", "-1", "-1", "raises InvalidCast", "raises InvalidCast"},
        {"object", "-1", "-1", "raises InvalidCast", "raises InvalidCast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const JsonData obj = Holder(c.key);
        const JsonData v = ValueAt(obj, c.key);
        EXPECT_EQ(Outcome<int32_t>([&] { return R::IntIfNumber(obj, c.key, -1); }), c.ifNumber);
        EXPECT_EQ(Outcome<int32_t>([&] { return R::IntIfNumber(v, -1); }), c.ifNumber);
        EXPECT_EQ(Outcome<int32_t>([&] { return R::IntOrNumberText(obj, c.key, -1); }), c.orNumberText);
        EXPECT_EQ(Outcome<int32_t>([&] { return R::ToIntIfPresent(obj, c.key, -1); }), c.ifPresent);
        EXPECT_EQ(Outcome<int32_t>([&] { return R::ToIntIfPresent(v, -1); }), c.ifPresent);
        EXPECT_EQ(Outcome<int32_t>([&] { return R::ToIntIfKey(obj, c.key, -1); }), c.ifKey);
        // A number never gives -1 here, so any other cell marks a number. The std::string makes
        // this a comparison of texts, not of pointers.
        EXPECT_EQ(R::IsNumber(v), c.ifNumber != std::string("-1"));
    }
}

// The Long has to come through whole here, and the Double 1e20 has to stop at the largest int64_t.
TEST(JsonReads, LongReadsByValueKind) {
    struct Case {
        std::string_view key;
        const char* ifNumber;
        const char* ifPresent;
    } cases[] = {
        {"missing", "-1", "-1"},
        {kAbsentHandle, "-1", "-1"},
        {"null", "-1", "-1"},
        {"int", "7", "7"},
        {"long", "5000000000", "5000000000"},
        {"double", "2", "2"},
        {"negative", "-2", "-2"},
        {"huge", "9223372036854775807", "9223372036854775807"},
        {"nan", "0", "0"},
        {"numberText", "-1", "raises InvalidCast"},
        {"fractionText", "-1", "raises InvalidCast"},
        {"text", "-1", "raises InvalidCast"},
        {"bool", "-1", "raises InvalidCast"},
        {"object", "-1", "raises InvalidCast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const JsonData obj = Holder(c.key);
        EXPECT_EQ(Outcome<int64_t>([&] { return R::LongIfNumber(obj, c.key, -1); }), c.ifNumber);
        // The two reads part only on values that are neither numbers nor null: one gives the
        // fallback, the other raises.
        EXPECT_EQ(Outcome<int64_t>([&] { return R::ToLongIfPresent(obj, c.key, -1); }), c.ifPresent);
    }
}

TEST(JsonReads, FractionReadsByValueKind) {
    struct Case {
        std::string_view key;
        const char* floatIfNumber;  // also the optional form, the fallback standing for none
        const char* doubleIfNumber;
        const char* toNumber;  // ToNumberIfPresent too, but for the absent rows (its fallback)
        const char* floatIfKey;
    } cases[] = {
        {"missing", "-1", "-1", "-1", "-1"},
        {kAbsentHandle, "-1", "-1", "-1", "-1"},
        {"null", "-1", "-1", "-1", "raises InvalidOperation"},
        {"int", "7", "7", "7", "7"},
        // A Long reads as its value; the value's own float conversion refuses it.
        {"long", "5e+09", "5e+09", "5e+09", "raises InvalidCast"},
        {"double", "2.9", "2.9", "2.9", "2.9"},
        {"numberText", "-1", "-1", "12", "12"},
        {"fractionText", "-1", "-1", "2.5", "2.5"},
        {"text", "-1", "-1", "raises Format", "raises Format"},
        {"bool", "-1", "-1", "raises InvalidCast", "raises InvalidCast"},
        {"object", "-1", "-1", "raises InvalidCast", "raises InvalidCast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const JsonData obj = Holder(c.key);
        const JsonData v = ValueAt(obj, c.key);
        EXPECT_EQ(Outcome<float>([&] { return R::FloatIfNumber(v, -1); }), c.floatIfNumber);
        EXPECT_EQ(Outcome<float>([&] { return R::FloatIfNumber(obj, c.key).value_or(-1); }), c.floatIfNumber);
        EXPECT_EQ(R::FloatIfNumber(obj, c.key).has_value(), R::IsNumber(v));
        EXPECT_EQ(Outcome<double>([&] { return R::DoubleIfNumber(obj, c.key, -1); }), c.doubleIfNumber);
        EXPECT_EQ(Outcome<double>([&] { return R::ToNumberIfPresent(obj, c.key, -1); }), c.toNumber);
        // ToNumber has no fallback, so the cells of the null rows, which hold the fallback of
        // ToNumberIfPresent, do not apply to it.
        if (!v.IsNull()) {
            EXPECT_EQ(Outcome<double>([&] { return R::ToNumber(v); }), c.toNumber);
        }
        EXPECT_EQ(Outcome<float>([&] { return R::ToFloatIfKey(obj, c.key, -1); }), c.floatIfKey);
    }
}

// The cells include the quotes that Outcome adds. With "-" as the fallback, a missing key and a
// stored null stay apart: "-" for the first, an empty text for the second.
TEST(JsonReads, TextReadsByValueKind) {
    struct Case {
        std::string_view key;
        const char* ifText;
        const char* form;
        const char* ifKey;
        const char* optional;  // ToOptionalText of the value, "none" standing for no text
    } cases[] = {
        {"missing", "\"\"", "\"\"", "\"-\"", "\"none\""},
        {kAbsentHandle, "\"\"", "\"\"", "\"-\"", "\"none\""},
        // ToText takes null as "", so the key form does too.
        {"null", "\"\"", "\"\"", "\"\"", "\"none\""},
        {"int", "\"\"", "\"7\"", "raises InvalidCast", "raises InvalidCast"},
        {"long", "\"\"", "\"5000000000\"", "raises InvalidCast", "raises InvalidCast"},
        {"double", "\"\"", "\"2.9\"", "raises InvalidCast", "raises InvalidCast"},
        {"numberText", "\" 12 \"", "\" 12 \"", "\" 12 \"", "\" 12 \""},
        {"text", "\"abc\"", "\"abc\"", "\"abc\"", "\"abc\""},
        {"bool", "\"\"", "\"True\"", "raises InvalidCast", "raises InvalidCast"},
        {"object", "\"\"", "\"JsonData object\"", "raises InvalidCast", "raises InvalidCast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const JsonData obj = Holder(c.key);
        const JsonData v = ValueAt(obj, c.key);
        EXPECT_EQ(Outcome<std::string>([&] { return R::TextIfText(obj, c.key); }), c.ifText);
        EXPECT_EQ(Outcome<std::string>([&] { return R::TextIfText(v); }), c.ifText);
        EXPECT_EQ(Outcome<std::string>([&] { return R::TextForm(obj, c.key); }), c.form);
        EXPECT_EQ(Outcome<std::string>([&] { return R::TextForm(v); }), c.form);
        EXPECT_EQ(Outcome<std::string>([&] { return R::ToTextIfKey(obj, c.key, "-"); }), c.ifKey);
        EXPECT_EQ(Outcome<std::string>([&] { return R::ToOptionalText(v).value_or("none"); }), c.optional);
    }
}

TEST(JsonReads, FlagAndListReadsByValueKind) {
    JsonData obj = Sample();
    obj.SetJsonData("ints", JsonData(JsonType::Array));
    // obj["ints"] gives the stored array itself, so the elements added here are seen by the later
    // reads.
    obj["ints"].AddInt(3);
    obj["ints"].AddDouble(4.5);
    obj["ints"].AddInt64(int64_t{5000000000});
    obj.SetJsonData("texts", JsonData(JsonType::Array));
    obj["texts"].AddString("a");
    obj["texts"].AddJsonData(JsonData(nullptr));  // ToText: ""
    // These show up in a result only when the fallback was given; an empty list gives an empty
    // text.
    const std::vector<int32_t> intsBefore{9};
    const std::vector<std::string> textsBefore{"z"};
    auto ints = [&](std::string_view key) {
        std::string s;
        // An exception from the read passes through this lambda and is caught in Outcome.
        for (int32_t v : R::ToIntListIfKey(obj, key, intsBefore)) s += std::to_string(v) + " ";
        return s;
    };
    auto texts = [&](std::string_view key) {
        std::string s;
        // The brackets make an empty element visible: "a" and null give [a][].
        for (const std::string& v : R::ToTextListIfKey(obj, key, textsBefore)) s += "[" + v + "]";
        return s;
    };
    struct Case {
        std::string_view key;
        const char* flag;
        const char* intList;
        const char* textList;
    } cases[] = {
        {"missing", "false", "\"9 \"", "\"[z]\""},
        {"null", "raises InvalidOperation", "\"\"", "\"\""},
        {"bool", "true", "raises InvalidOperation", "raises InvalidOperation"},
        {"int", "raises InvalidCast", "raises InvalidOperation", "raises InvalidOperation"},
        {"text", "raises InvalidCast", "raises InvalidOperation", "raises InvalidOperation"},
        {"ints", "raises InvalidCast", "\"3 4 705032704 \"", "raises InvalidCast"},
        {"texts", "raises InvalidCast", "raises InvalidCast", "\"[a][]\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Outcome<bool>([&] { return R::ToBoolIfKey(obj, c.key, false); }), c.flag);
        // A value that is no Array raises InvalidOperation before any element is read, while an
        // Array with a wrong element raises InvalidCast from ToInt: the text "a" in texts does so
        // at once.
        EXPECT_EQ(Outcome<std::string>([&] { return ints(c.key); }), c.intList);
        EXPECT_EQ(Outcome<std::string>([&] { return texts(c.key); }), c.textList);
    }
    // The holder is null, so true can come only from the fallback.
    EXPECT_TRUE(R::ToBoolIfKey(JsonData(nullptr), "bool", true));
    EXPECT_EQ(R::ToIntListIfKey(JsonData(nullptr), "ints", intsBefore), intsBefore);
}

}  // namespace
}  // namespace TezJson
