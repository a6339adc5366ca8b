/*
 * Checks the JSON value type JsonData through its public calls, from kind rules, conversions and
 * equality to sharing, removal and freeing. Many tests are tables: each row holds inputs and the
 * expected result, a loop applies the operation, and SCOPED_TRACE names the row that failed.
 * JsonData acts as a handle, so copies refer to one value, and several tests change it through one
 * handle and read it back through another. ToJson is the usual check, because one string shows
 * contents, order and nesting together. Three states are kept apart throughout: an absent value
 * made from nullptr, a value of kind None, and a value of a real kind.
 */
#include "core/json/JsonData.h"
#include "core/json/JsonFind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/CoreExceptions.h"
#include "core/json/JsonException.h"
#include "core/json/JsonMapper.h"
#include "tests/support/LogCapture.h"

namespace TezJson {
namespace {

using tez::ArgumentException;
using tez::ArgumentOutOfRangeException;
using tez::FormatException;
using tez::InvalidCastException;
using tez::InvalidOperationException;
using tez::KeyNotFoundException;
using tez::platform::LogType;

// Runs `op` and returns the message of the exception of type E it raises ("" when none).
template <class E>
std::string MessageOf(const std::function<void()>& op) {
    try {
        op();
    } catch (const E& e) {
        // Copies the text out before the exception object dies. Exceptions that are not an E are
        // not caught here and reach the test framework, which fails the test.
        return e.what();
    }
    // Comparing the result with a non-empty message therefore also proves that the operation
    // threw.
    return "";
}

// Builds {"x":1,"y":2}. The value starts as None and the first keyed set makes it an Object. Tests
// rely on this insertion order, for example when they read index 1 and expect 2.
JsonData ObjectXY() {
    JsonData js;
    js.SetInt("x", 1);
    js.SetInt("y", 2);
    return js;
}

// Separates calls that turn a None into a container from calls that refuse it. ContainsKey, a
// keyed read, a keyed set and AddInt convert it; Count, an index read and Remove throw and leave
// it None.
TEST(JsonData, ShapeRulesConvertNoneBeforeFailing) {
    JsonData fresh;
    // Must come before Count: this query makes the None an Object, and Count on a None throws.
    EXPECT_FALSE(fresh.ContainsKey("a"));
    EXPECT_EQ(fresh.GetJsonType(), JsonType::Object);
    EXPECT_EQ(fresh.Count(), 0);

    // One search: the member itself, None for a missing key (an absent member is not added).
    const JsonData xy = ObjectXY();
    EXPECT_EQ(MemberOrNone(xy, "y").GetInt(), 2);
    EXPECT_TRUE(MemberOrNone(xy, "q").IsNull());
    EXPECT_EQ(xy.Count(), 2);

    JsonData missing;
    EXPECT_THROW(missing["a"], KeyNotFoundException);
    EXPECT_TRUE(missing.IsObject()) << "the failed read still made it an object";

    JsonData list;
    // The first add returns 0, the position of the new element rather than the new count.
    EXPECT_EQ(list.AddInt(3), 0);
    EXPECT_TRUE(list.IsArray());

    // One failing call: a value is constructed with kind, op is run on it, and message is the
    // exact text the exception must carry.
    struct Case {
        const char* name;
        JsonType kind;
        std::function<void(JsonData&)> op;
        const char* message;
    };
    const Case cases[] = {
        {"Count of None", JsonType::None, [](JsonData& j) { j.Count(); },
         "The JsonData instance has to be initialized first"},
        {"index of None", JsonType::None, [](JsonData& j) { j[0]; },
         "The JsonData instance has to be initialized first"},
        {"Count of Int", JsonType::Int, [](JsonData& j) { j.Count(); },
         "The JsonData instance has to be initialized first"},
        {"key of Int", JsonType::Int, [](JsonData& j) { j.ContainsKey("a"); },
         "Instance of JsonData is not a dictionary"},
        {"find in Array", JsonType::Array, [](JsonData& j) { MemberOrNone(j, "a"); },
         "Instance of JsonData is not a dictionary"},
        {"Keys of String", JsonType::String, [](JsonData& j) { j.Keys(); },
         "Instance of JsonData is not a dictionary"},
        {"keyed read of Array", JsonType::Array, [](JsonData& j) { j["a"]; },
         "Instance of JsonData is not a dictionary"},
        {"keyed write of Double", JsonType::Double, [](JsonData& j) { j.SetInt("a", 1); },
         "Instance of JsonData is not a dictionary"},
        {"Add to Object", JsonType::Object, [](JsonData& j) { j.AddInt(1); },
         "Instance of JsonData is not a list"},
        {"Add to Boolean", JsonType::Boolean, [](JsonData& j) { j.AddString("x"); },
         "Instance of JsonData is not a list"},
        {"Remove on None", JsonType::None, [](JsonData& j) { j.Remove("a"); },
         "Instance of JsonData is not an object or a list."},
        {"Remove on Int", JsonType::Int, [](JsonData& j) { j.Remove(JsonData(1)); },
         "Instance of JsonData is not an object or a list."},
        {"Remove missing key", JsonType::Object, [](JsonData& j) { j.Remove("zz"); },
         "The specified key was not found in the JsonData object."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JsonData js(c.kind);
        // The rows raise different exception classes, so they are caught through their common base
        // TezException and told apart by message.
        EXPECT_EQ(MessageOf<tez::TezException>([&] { c.op(js); }), c.message);
        EXPECT_EQ(js.GetJsonType(), c.kind) << "a failing shape rule changes nothing";
    }
    JsonData obj(JsonType::Object);
    // An Object removes by key, so an Int argument raises InvalidCastException. An Array compares
    // its elements with the argument instead, as the removal test shows.
    EXPECT_THROW(obj.Remove(JsonData(1)), InvalidCastException);
    EXPECT_THROW((void)JsonData(JsonType::Array)[3], ArgumentOutOfRangeException);
}

TEST(JsonData, KeysKeepInsertionOrderAndOverwriteInPlace) {
    JsonData js;
    js.SetInt("b", 1);
    js.SetString("a", "x");
    // Setting an existing key replaces the value in its old position: b, a, b gives two members
    // with b still first.
    js.SetInt("b", 2);
    ASSERT_EQ(js.Count(), 2);
    std::vector<std::string> keys;
    for (const JsonString& k : js.Keys()) keys.push_back(k.str());
    EXPECT_EQ(keys, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(js["b"].ToInt(), 2);
    EXPECT_EQ(js.ToJson(), R"({"b":2,"a":"x"})");

    JsonData xy = ObjectXY();
    // An integer index on an Object selects by insertion position, so 1 reaches the member y.
    EXPECT_EQ(xy[1].ToInt(), 2);
    // Replaces the value at position 1 and leaves its key alone. The 9 is converted to a JsonData.
    xy.SetJsonData(1, 9);
    EXPECT_EQ(xy.ToJson(), R"({"x":1,"y":9})");
    std::vector<JsonData> values = xy.Values();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1].ToInt(), 9);
}

// Equals compares scalars by content and containers by identity, while operator== compares
// identity for scalars too.
TEST(JsonData, EqualityComparesNumbersAndContainerIdentity) {
    JsonData obj(JsonType::Object);
    struct Case {
        const char* name;
        JsonData a, b;
        bool equal;
    };
    // Int and Long are compared at full width: 0x100000005 has low 32 bits of 5, so a comparison
    // cut down to int would wrongly match 5. Int and Double do not match even for the same number,
    // and two NaN values count as equal, unlike with the built-in ==.
    const Case cases[] = {
        {"Int 5 and Long 5", JsonData(5), JsonData(int64_t{5}), true},
        {"Long 5 and Int 5", JsonData(int64_t{5}), JsonData(5), true},
        {"Long past int range", JsonData(int64_t{0x100000005}), JsonData(5), false},
        {"Int 5 and Double 5.0", JsonData(5), JsonData(5.0), false},
        {"two empty objects", JsonData(JsonType::Object), JsonData(JsonType::Object), false},
        {"object and itself", obj, obj, true},
        {"two None values", JsonData(), JsonData(), true},
        {"same text", JsonData("a"), JsonData(std::string("a")), true},
        {"other text", JsonData("a"), JsonData("A"), false},
        {"NaN and NaN", JsonData(std::nan("")), JsonData(std::nan("")), true},
        {"true and false", JsonData(true), JsonData(false), false},
        {"absent other", JsonData(1), JsonData(nullptr), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only a.Equals(b) is called, so the Int and Long pair is listed in both orders to cover
        // each side.
        EXPECT_EQ(c.a.Equals(c.b), c.equal);
    }
    EXPECT_FALSE(JsonData(5) == JsonData(5)) << "handle equality is identity";
}

// The argument of GetInt is the fallback for kinds that give no number. No other row expects 7, so
// a 7 can only mean that the fallback was used.
TEST(JsonData, GetIntParsesTextAndTruncates) {
    struct Case {
        const char* name;
        JsonData value;
        int expected;
    };
    // Text that is not a whole int gives 0, not the fallback. Doubles are cut toward zero, so -2.9
    // gives -2; NaN gives 0 and 1e20 stops at 2147483647. A Long keeps its low 32 bits, so
    // 0x100000005 gives 5.
    const Case cases[] = {
        {"text 12", JsonData("12"), 12},
        {"text with spaces and sign", JsonData(" -7 \t"), -7},
        {"text with plus", JsonData("+3"), 3},
        {"text abc", JsonData("abc"), 0},
        {"text too large", JsonData("99999999999"), 0},
        {"text 1.5", JsonData("1.5"), 0},
        {"Boolean", JsonData(true), 7},
        {"None", JsonData(), 7},
        {"Object", JsonData(JsonType::Object), 7},
        {"Double 2.9", JsonData(2.9), 2},
        {"Double -2.9", JsonData(-2.9), -2},
        {"Double NaN", JsonData(std::nan("")), 0},
        {"Double past range", JsonData(1e20), 2147483647},
        {"Long low bits", JsonData(int64_t{0x100000005}), 5},
        {"Int", JsonData(-4), -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.GetInt(7), c.expected);
    }
}

TEST(JsonData, ConversionsRaiseTheirMessages) {
    EXPECT_DOUBLE_EQ(JsonData("1.5").ToDouble(), 1.5);
    EXPECT_DOUBLE_EQ(JsonData(" -2e3 ").ToDouble(), -2000.0);
    EXPECT_DOUBLE_EQ(JsonData(3).ToDouble(), 3.0);
    EXPECT_FLOAT_EQ(JsonData(0.25).ToFloat(), 0.25f);
    EXPECT_EQ(JsonData(-2.9).ToLong(), -2);
    // The low 32 bits of 0x1FFFFFFFF are all ones, which reads as -1 in a signed int.
    EXPECT_EQ(JsonData(int64_t{0x1FFFFFFFF}).ToInt(), -1);
    // An absent value converts to empty text, whereas ToInt on an absent value throws, as checked
    // at the end of this test.
    EXPECT_EQ(JsonData(nullptr).ToText(), "");
    EXPECT_EQ(JsonData("中文").ToText(), "中文");
    EXPECT_TRUE(JsonData(true).ToBool());

    struct Case {
        const char* name;
        std::function<void()> op;
        const char* message;
    };
    // The message for a failed ToText ends with the value itself, written as JSON for an Object: 3
    // gives "...string:3". The numeric and boolean messages are fixed.
    const Case cases[] = {
        {"int of text", [] { JsonData("1.5").ToInt(); }, "Instance of JsonData doesn't hold an int"},
        {"long of text", [] { JsonData("1").ToLong(); }, "Instance of JsonData doesn't hold a long"},
        {"double of Long", [] { JsonData(int64_t{1}).ToDouble(); },
         "Instance of JsonData doesn't hold a double"},
        {"double of Boolean", [] { JsonData(true).ToDouble(); },
         "Instance of JsonData doesn't hold a double"},
        {"text of Int", [] { JsonData(3).ToText(); }, "Instance of JsonData doesn't hold a string:3"},
        {"text of Object",
         [] {
             JsonData o;
             o.SetInt("a", 1);
             o.ToText();
         },
         R"(Instance of JsonData doesn't hold a string:{"a":1})"},
        {"bool of Int", [] { JsonData(1).ToBool(); }, "Instance of JsonData doesn't hold a boolean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageOf<InvalidCastException>(c.op), c.message);
    }
    EXPECT_EQ(MessageOf<FormatException>([] { JsonData("abc").ToDouble(); }),
              "Input string was not in a correct format.");
    // One stray character after a valid number rejects the whole text; the leading 1.5 is not
    // used.
    EXPECT_THROW(JsonData("1.5x").ToDouble(), FormatException);
    // Well-formed numbers outside the range of double do not throw: too large becomes infinity and
    // too small becomes zero. The sign of that zero is not checked, because -0.0 compares equal to
    // 0.0.
    EXPECT_TRUE(std::isinf(JsonData("1e999").ToDouble()));
    EXPECT_EQ(JsonData("-1e-999").ToDouble(), 0.0);
    EXPECT_EQ(MessageOf<InvalidOperationException>([] { JsonData(nullptr).ToInt(); }),
              "Object reference not set to an instance of an object.");
}

TEST(JsonData, StrictGettersAndSetters) {
    JsonData js(JsonType::Object);
    js.SetInt("a", 1);
    // Without a key this changes the value itself, turning the Object into the Int 9. With a key,
    // as on the line before, it sets a member.
    js.SetInt(9);
    EXPECT_EQ(js.GetInt(), 9);
    EXPECT_EQ(MessageOf<InvalidOperationException>([&] { js.GetLong(); }),
              "JsonData instance doesn't hold a long");
    EXPECT_EQ(MessageOf<InvalidOperationException>([&] { js.GetDouble(); }),
              "JsonData instance doesn't hold a double");
    EXPECT_EQ(MessageOf<InvalidOperationException>([&] { js.GetBoolean(); }),
              "JsonData instance doesn't hold a boolean");
    EXPECT_EQ(MessageOf<InvalidOperationException>([&] { js.GetString(); }),
              "JsonData instance doesn't hold a string");
    EXPECT_EQ(MessageOf<InvalidOperationException>([] { JsonData(int64_t{1}).GetInt(); }),
              "JsonData instance doesn't hold an int");
    // The value goes from Int to String here and back to Object below, where the member "a" from
    // the start must be gone.
    js.SetString("t");
    EXPECT_EQ(js.GetString().View(), "t");
    js.SetJsonType(JsonType::Object);
    EXPECT_EQ(js.Count(), 0) << "the kept container comes back empty";
}

// ToString is display text, not JSON: booleans are capitalised, strings carry no quotes, and
// containers give a fixed phrase instead of their contents.
TEST(JsonData, ToStringTexts) {
    struct Case {
        JsonData value;
        const char* text;
    };
    // The number rows fix the format: 1 shifted left by 40 prints as 1099511627776, 2.0 drops its
    // fraction, and 1e20 uses a capital E with a signed exponent.
    const Case cases[] = {
        {JsonData(true), "True"},
        {JsonData(false), "False"},
        {JsonData(), "Uninitialized JsonData"},
        {JsonData(JsonType::Object), "JsonData object"},
        {JsonData(JsonType::Array), "JsonData array"},
        {JsonData("中"), "中"},
        {JsonData(-12), "-12"},
        {JsonData(int64_t{1} << 40), "1099511627776"},
        {JsonData(2.0), "2"},
        {JsonData(0.1), "0.1"},
        {JsonData(1e20), "1E+20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.ToString(), c.text);
    }
}

TEST(JsonData, ClearRespectsTheNoClearMark) {
    // Must exist before the calls that log, since the test counts error messages through it.
    tez::test::LogCapture log;
    JsonData js = ObjectXY();
    // A second handle to the same value, used below to see that a clear is shared and not local to
    // js.
    JsonData other = js;
    js.SetNoClear(true, 0);
    EXPECT_FALSE(js.noClear()) << "level below 1 changes nothing";
    js.SetNoClear(true, 1);
    // On a marked value Clear logs an error and removes nothing, so the two members are still
    // there afterwards.
    js.Clear();
    EXPECT_EQ(log.Count(LogType::Error, "禁止释放标记！！！！"), 1);
    EXPECT_EQ(js.Count(), 2);

    // Empties the marked value and takes the mark off in one call. The kind stays Object.
    js.ClearForceNoClear();
    EXPECT_FALSE(js.noClear());
    EXPECT_EQ(other.Count(), 0) << "a holder sees a clear made through another";
    EXPECT_TRUE(other.IsObject());

    JsonData list;
    list.AddInt(1);
    // Without the mark this logs an error that points to Clear, but it still empties the list.
    list.ClearForceNoClear();
    EXPECT_EQ(log.Count(LogType::Error, "没有noClear标记，使用Clear方法释放！！！！"), 1);
    EXPECT_EQ(list.Count(), 0);

    JsonData number(5);
    // A scalar has no members to drop, so Clear leaves the number as it was.
    number.Clear();
    EXPECT_EQ(number.GetInt(), 5);
}

TEST(JsonData, RemoveFromObjectsAndArrays) {
    JsonData arr;
    arr.AddInt(1);
    arr.AddInt(5);
    arr.AddInt64(5);
    // Arrays remove by value, one element per call: the list holds an Int 5 and a Long 5, both
    // equal to the argument, and one 5 remains. No match returns false, while a missing key on an
    // Object throws.
    EXPECT_TRUE(arr.Remove(JsonData(5)));
    EXPECT_EQ(arr.ToJson(), "[1,5]");
    EXPECT_FALSE(arr.Remove(JsonData(7)));

    JsonData texts;
    texts.AddString("a");
    texts.Add(nullptr);
    texts.AddString("b");
    // On an Array the text is matched against the elements; on an Object the same call takes it as
    // a key.
    EXPECT_TRUE(texts.Remove("b"));
    // An absent argument matches the absent element that Add(nullptr) stored.
    EXPECT_TRUE(texts.Remove(JsonData(nullptr)));
    EXPECT_EQ(texts.ToJson(), R"(["a"])");

    JsonData obj = ObjectXY();
    obj.SetInt("z", 3);
    // Later members close the gap in order, so z follows x.
    EXPECT_TRUE(obj.Remove("y"));
    EXPECT_EQ(obj.ToJson(), R"({"x":1,"z":3})");
    EXPECT_FALSE(obj.ContainsKey("y"));
}

TEST(JsonData, KindChangesReuseEmptiedContainers) {
    JsonData js = ObjectXY();
    // Changing the kind without giving a value starts from the default, here 0. The old members do
    // not return when the kind goes back to Object.
    js.SetJsonType(JsonType::Int);
    EXPECT_EQ(js.GetInt(), 0);
    js.SetJsonType(JsonType::Object);
    EXPECT_EQ(js.Count(), 0);
    js.SetInt("k", 1);
    js.SetJsonType(JsonType::Object);
    EXPECT_EQ(js.Count(), 1) << "the same kind changes nothing";
    js.SetJsonType(JsonType::String);
    // A String set by kind alone holds a null text, not an empty one, which is why it is written
    // as null.
    EXPECT_TRUE(js.GetString().IsNull());
    EXPECT_EQ(js.ToJson(), "null");
}

// A value keeps both an object and an array while it is of a third kind; each comes back
// emptied, and a value freed with kept containers (their members keeping some too) frees them.
TEST(JsonData, KindChangesKeepBothContainersAtOnce) {
    JsonData inner = ObjectXY();
    inner.SetJsonType(JsonType::Array);  // inner keeps {x, y}
    inner.AddInt(7);
    JsonData js = ObjectXY();
    js.SetJsonData("inner", inner);
    js.SetJsonType(JsonType::Array);
    js.AddJsonData(inner);
    // js has by now been an Object and then an Array, so as a Double it keeps both containers.
    js.SetDouble(0.5);
    EXPECT_EQ(js.GetDouble(), 0.5);
    EXPECT_EQ(inner[0].ToInt(), 7) << "a member of a kept container stays as it was";
    js.SetJsonType(JsonType::Array);
    EXPECT_EQ(js.Count(), 0);
    // Refills the array so that it has a member again when the next kind change sets it aside.
    js.AddJsonData(inner);
    js.SetJsonType(JsonType::Object);
    EXPECT_EQ(js.Count(), 0);
    inner.SetBoolean(true);  // inner now keeps an object and an array as well
    js.SetJsonData("inner", inner);
    // Drops the outside handle first, so only js still refers to that value and freeing js has to
    // free it too.
    inner = JsonData();
    js = JsonData();  // frees the kept array, its member and that member's kept containers
    // A new Object must start empty even though containers with members were freed just before it.
    JsonData again(JsonType::Object);
    EXPECT_EQ(again.Count(), 0);
}

TEST(JsonData, TypedSettersWrapAndInternShortTexts) {
    JsonData a, b;
    a.SetString("k", "short");
    b.SetString("k", std::string("short"));
    // Both overloads intern short texts, so equal texts from a char pointer and a std::string
    // share one instance.
    EXPECT_TRUE(a["k"].GetString().SameInstance(b["k"].GetString()));
    a.SetString("long", "eleven char");
    // This text has 11 characters and is not shared, while the 10-character text below is.
    b.SetString("long", "eleven char");
    EXPECT_FALSE(a["long"].GetString().SameInstance(b["long"].GetString()));
    // Ten characters take 30 bytes in UTF-8 and are still interned, so the limit counts
    // characters, not bytes.
    a.AddThis("cjk", std::string("一二三四五六七八九十"));
    EXPECT_TRUE(a["cjk"].GetString().SameInstance(JsonString::Intern("一二三四五六七八九十")));
    EXPECT_FALSE(JsonData("short").GetString().SameInstance(JsonString::Intern("short")))
        << "the text constructor never interns";

    // The cast selects the const char* overload; the null pointer is then refused when it is
    // wrapped.
    EXPECT_EQ(MessageOf<ArgumentException>([&] { a.SetString("k", static_cast<const char*>(nullptr)); }),
              "Unable to wrap the given object with JsonData");
    EXPECT_THROW(a.SetString(0, JsonString()), ArgumentException);
    EXPECT_EQ(a["k"].ToText(), "short") << "a failed wrap stores nothing";

    JsonData arr;
    arr.AddInt(1);
    // Each call replaces the single element, and its kind changes with it: Int, Double, Boolean,
    // then Long.
    arr.SetDouble(0, 2.5);
    arr.SetBool(0, true);
    arr.Set(0, int64_t{7});
    EXPECT_TRUE(arr[0].IsLong());
    // Returns a handle to the stored member, not a copy of it, and a float is stored as a Double.
    JsonData stored = a.AddThis("f", 1.5f);
    EXPECT_TRUE(stored == a["f"]);
    EXPECT_TRUE(stored.IsDouble());
}

TEST(JsonData, ChildrenAreSharedNotCopied) {
    JsonData child;
    child.SetInt("v", 1);
    JsonData root;
    root.SetJsonData("a", child);
    root.SetJsonData("b", child);
    JsonData list;
    list.AddJsonData(child);
    list.AddJsonData(child);
    // The change comes after child was stored four times, and all four places show it because they
    // hold the same value.
    child.SetInt("v", 2);
    EXPECT_EQ(root.ToJson(), R"({"a":{"v":2},"b":{"v":2}})");
    EXPECT_EQ(list.ToJson(), R"([{"v":2},{"v":2}])");
    EXPECT_TRUE(root["a"] == root["b"]);

    JsonData holes;
    // Both elements are written as null but differ inside: Add(nullptr) stores an absent value,
    // the next line stores a real value of kind None.
    holes.Add(nullptr);
    holes.AddJsonData(JsonData());
    EXPECT_TRUE(holes[0].IsNull());
    EXPECT_FALSE(holes[1].IsNull());
    EXPECT_EQ(holes[1].GetJsonType(), JsonType::None);
    EXPECT_EQ(holes.ToJson(), "[null,null]");
}

// None, Boolean and Int values start in their handle: every way of sharing one must still give
// one value that all handles see, and a copy must never be a second value.
TEST(JsonData, SmallScalarsAreSharedLikeAnyValue) {
    // make returns a new value for each check, change alters it through one handle, and changed is
    // the JSON that the other handles must then show.
    struct Case {
        const char* name;
        std::function<JsonData()> make;
        std::function<void(JsonData&)> change;
        const char* changed;
    };
    const std::vector<Case> cases = {
        {"int to int", [] { return JsonData(5); }, [](JsonData& d) { d.SetInt(6); }, "6"},
        {"int to text", [] { return JsonData(5); }, [](JsonData& d) { d.SetString("x"); }, "\"x\""},
        {"bool to long", [] { return JsonData(true); }, [](JsonData& d) { d.SetLong(int64_t{1} << 40); },
         "1099511627776"},
        {"none to object", [] { return JsonData(); }, [](JsonData& d) { d.SetInt("k", 1); }, R"({"k":1})"},
        {"none to array", [] { return JsonData(); }, [](JsonData& d) { d.AddInt(3); }, "[3]"},
        {"int to double", [] { return JsonData(JsonType::Int); }, [](JsonData& d) { d.SetDouble(0.5); },
         "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, then a change through the copy and through the first handle.
        JsonData a = c.make();
        JsonData b = a;
        EXPECT_TRUE(a == b);
        EXPECT_EQ(a.Identity(), b.Identity());
        c.change(b);
        EXPECT_EQ(a.ToJson(), c.changed);
        // A member read out of a container is the member itself.
        JsonData root;
        root.SetJsonData("m", c.make());
        JsonData m = root["m"];
        c.change(m);
        EXPECT_EQ(root["m"].ToJson(), c.changed);
        EXPECT_TRUE(root["m"] == m);
        // Its identity, taken first, stays its identity once it is shared.
        JsonData list;
        list.AddJsonData(c.make());
        // Read from the element inside the container, before any handle to it has been copied out.
        const void* id = list.Elements()[0].Identity();
        EXPECT_EQ(list[0].Identity(), id);
        JsonData e = list[0];
        c.change(e);
        EXPECT_EQ(list.ToJson(), std::string("[") + c.changed + "]");
    }

    // Two values of the same number are two values; a handle equals itself.
    JsonData one(1);
    JsonData other(1);
    EXPECT_FALSE(one == other);
    EXPECT_TRUE(one == one);
    EXPECT_FALSE(one == nullptr);
    EXPECT_TRUE(one.Equals(other));
    EXPECT_TRUE(one.Equals(JsonData(int64_t{1})));
    EXPECT_TRUE(JsonData(int64_t{1}).Equals(one));
    EXPECT_FALSE(one.Equals(JsonData(1.0)));
    EXPECT_FALSE(one.Equals(JsonData(true)));
    EXPECT_TRUE(JsonData(true).Equals(JsonData(true)));
    EXPECT_FALSE(JsonData(true).Equals(JsonData(false)));
    EXPECT_TRUE(JsonData().Equals(JsonData()));
    // None is a value and an absent handle is not, so the two differ even though both can be
    // written as null.
    EXPECT_FALSE(JsonData().Equals(nullptr));
    // A value moved into a node reads the same as one still in its handle.
    JsonData shared(-7);
    JsonData second = shared;
    EXPECT_EQ(shared.GetInt(), -7);
    EXPECT_EQ(shared.ToLong(), -7);
    EXPECT_EQ(shared.ToDouble(), -7.0);
    EXPECT_EQ(shared.ToString(), "-7");
    EXPECT_EQ(JsonData(-7).ToString(), "-7");
    EXPECT_EQ(JsonData(false).ToString(), "False");
    EXPECT_EQ(JsonData().ToString(), "Uninitialized JsonData");
    EXPECT_EQ(JsonData(INT32_MIN).ToJson(), "-2147483648");
    EXPECT_EQ(JsonData(INT32_MIN).ToInt(), INT32_MIN);
    // The no-clear mark lives on the value, so it is kept once set.
    JsonData marked;
    // noClear() returns a reference to the mark, so it can be assigned directly.
    marked.noClear() = true;
    JsonData same = marked;
    EXPECT_TRUE(same.noClear());
}

TEST(JsonData, CollectionAdapters) {
    JsonData arr;
    arr.AddInt(1);
    arr.AddInt(3);
    arr.Insert(1, JsonData(2));
    EXPECT_EQ(arr.ToJson(), "[1,2,3]");
    // The search uses Equals, so a Long 3 finds the Int 3.
    EXPECT_EQ(arr.IndexOf(JsonData(int64_t{3})), 2);
    EXPECT_TRUE(arr.Contains(JsonData(2)));
    arr.RemoveAt(0);
    EXPECT_EQ(arr.ToJson(), "[2,3]");
    // Two elements remain, so position 5 is past the end.
    EXPECT_THROW(arr.Insert(5, JsonData(1)), ArgumentOutOfRangeException);

    JsonData obj = ObjectXY();
    obj.Insert(0, "w", JsonData(0));
    // The key x already exists at position 1, so it is taken out first: w, x, y becomes w, y, and
    // x with 10 then goes in at position 2.
    obj.Insert(2, "x", JsonData(10));
    EXPECT_EQ(obj.ToJson(), R"({"w":0,"y":2,"x":10})");
    obj.RemoveAt(1);
    EXPECT_EQ(obj.ToJson(), R"({"w":0,"x":10})");
    // Add refuses an existing key, whereas the keyed setters overwrite it.
    EXPECT_THROW(obj.Add("w", JsonData(1)), ArgumentException);
    obj.Add("n", nullptr);
    EXPECT_EQ(obj.ToJson(), R"({"w":0,"x":10,"n":null})");
    int seen = 0;
    // The absent member must be skipped because ToInt throws on it. The sum is 0 for w plus 10 for
    // x.
    for (const JsonMember& m : obj.Members()) seen += m.value.IsNull() ? 0 : m.value.ToInt();
    EXPECT_EQ(seen, 10);
}

// Uses enough members that key lookup and insertion order must both hold up while members are
// overwritten, removed and inserted.
TEST(JsonData, LargeObjectsKeepLookupAndOrderThroughChanges) {
    JsonData big;
    const int n = 5000;
    for (int i = 0; i < n; ++i) big.SetInt("id" + std::to_string(i), i);
    big.SetInt("id17", -17);
    ASSERT_EQ(big.Count(), n);
    for (int i = 0; i < n; i += 7) EXPECT_EQ(big["id" + std::to_string(i)].ToInt(), i == 17 ? -17 : i);
    EXPECT_EQ(big[17].ToInt(), -17) << "the overwritten key kept its position";
    big.Remove("id0");
    // With id0 gone, position 0 is id1, so this removes id1 and leaves id2, with value 2, in
    // front.
    big.RemoveAt(0);
    EXPECT_FALSE(big.ContainsKey("id1"));
    EXPECT_EQ(big["id4999"].ToInt(), 4999);
    EXPECT_EQ(big[0].ToInt(), 2);
    // Inserting at the front moves each existing member up by one, and lookup by key must still
    // find them.
    big.Insert(0, "first", JsonData(1));
    EXPECT_EQ(big["first"].ToInt(), 1);
    EXPECT_EQ(big["id2"].ToInt(), 2);
    big.SetInt("late", 5);
    EXPECT_EQ(big[big.Count() - 1].ToInt(), 5);
}

// The Build calls skip the kind check, so the containers are created with NewObject and NewArray
// instead of starting as None.
TEST(JsonData, BuilderAppendsWithoutShapeChecks) {
    JsonString key = JsonString::Intern("genCondition");
    JsonData obj = JsonData::NewObject();
    obj.BuildMember(key, JsonData(1));
    obj.BuildMember(JsonString("b"), nullptr);
    // A repeated name replaces the value with 2 but adds no member, keeping the first position and
    // the first key instance.
    obj.BuildMember(JsonString("genCondition"), JsonData(2));
    EXPECT_EQ(obj.ToJson(), R"({"genCondition":2,"b":null})");
    ASSERT_EQ(obj.Count(), 2);
    EXPECT_TRUE(obj.Keys()[0].SameInstance(key)) << "a repeated name keeps the first key";
    JsonData arr = JsonData::NewArray();
    arr.BuildElement(JsonData(JsonString::Intern("x")));
    arr.BuildElement(nullptr);
    EXPECT_EQ(arr.ToJson(), R"(["x",null])");
}

TEST(JsonData, DeepAndCyclicTreesDoNotCrash) {
    {
        JsonData root;
        JsonData tip = root;
        // Each pass turns the None at the tip into an Array holding a new None, then steps into
        // it, which nests one level deeper.
        for (int i = 0; i < 1000000; ++i) {
            JsonData next;
            tip.AddJsonData(next);
            tip = next;
        }
    }  // freeing a million-deep chain must not exhaust the stack
    JsonData loop;
    loop.AddJsonData(loop);
    // The array contains itself, so writing it has to end in an exception instead of recursing
    // without end.
    EXPECT_THROW(loop.ToJson(), JsonException);
    loop.Clear();  // break the cycle so it can be freed
}

// Freeing walks the tree depth first with a bounded number of open containers; deeper ones wait
// their turn. Around that bound, what another handle holds (a container, a scalar, a value that
// keeps containers of another kind) must come through whole.
TEST(JsonData, FreeingATreeKeepsWhatOtherHandlesHold) {
    for (int depth : {1, 2, 15, 16, 17, 60, 61, 62, 63, 64, 65, 66, 200}) {
        SCOPED_TRACE(depth);
        // These start absent and live outside the inner block, so they are the handles left once
        // root and the tree are gone.
        JsonData keptContainer(nullptr);
        JsonData keptScalar(nullptr);
        JsonData keptOfOtherKind(nullptr);
        {
            JsonData root;
            JsonData tip = root;
            for (int level = 0; level < depth; ++level) {
                tip.SetInt("a", level);
                tip.SetString("s", "x");
                JsonData list;
                list.AddInt(level);
                list.AddJsonData(JsonData(nullptr));
                tip.SetJsonData("list", list);
                // The three kept values sit at different depths: a scalar halfway down, a value
                // with a kept container at a third, and the container on the last level. At depth
                // 1 all three are level 0.
                if (level == depth / 2) keptScalar = tip["a"];
                // Taken before "next" is added below, but it is the same value, so its JSON later
                // includes that member.
                if (level == depth - 1) keptContainer = tip;
                if (level == depth / 3) {
                    JsonData other = ObjectXY();
                    other.SetJsonType(JsonType::Int);  // keeps {x, y} while an Int
                    tip.SetJsonData("other", other);
                    keptOfOtherKind = other;
                }
                JsonData next;
                tip.SetJsonData("next", next);
                tip = next;
            }
        }
        // New values take the freed blocks: the kept ones must not be among them.
        JsonData fresh = JsonMapper::ToObject(R"({"a":[1,2,3],"b":{"c":"d"}})");
        EXPECT_EQ(keptScalar.GetInt(), depth / 2);
        const std::string last = std::to_string(depth - 1);
        // The last level carries "other" only if it is also the level at a third of the depth,
        // which among these depths happens for 1. It is written as 0, the default of an Int set by
        // kind.
        const std::string other = depth - 1 == depth / 3 ? ",\"other\":0" : "";
        EXPECT_EQ(keptContainer.ToJson(),
                  "{\"a\":" + last + ",\"s\":\"x\",\"list\":[" + last + ",null]" + other + ",\"next\":null}");
        // Going back to Object must give the kept container emptied, even though the tree that
        // held this value has been freed.
        keptOfOtherKind.SetJsonType(JsonType::Object);
        EXPECT_EQ(keptOfOtherKind.Count(), 0);
        EXPECT_EQ(fresh.ToJson(), R"({"a":[1,2,3],"b":{"c":"d"}})");
    }
}

TEST(JsonData, AbsentValueIsNotNone) {
    JsonData absent(nullptr);
    EXPECT_TRUE(absent.IsNull());
    EXPECT_TRUE(absent == nullptr);
    // There is no value behind an absent handle, so even asking for its kind throws; test IsNull
    // first.
    EXPECT_THROW(absent.IsInt(), InvalidOperationException);
    JsonData none;
    EXPECT_FALSE(none.IsNull());
    EXPECT_EQ(none.ToJson(), "") << "None at the top writes nothing";
    JsonData holder;
    holder.SetJsonData("n", none);
    // Inside a container a None is written as null, because a member needs some text after its
    // name.
    EXPECT_EQ(holder.ToJson(), R"({"n":null})");
}

}  // namespace
}  // namespace TezJson

namespace TezJson {
namespace {

JsonData FreshObject() {
    JsonData o(JsonType::Object);
    o.SetInt("a", 1);
    o.SetInt("b", 2);
    return o;
}

TEST(JsonData, KeysOfATemporaryStayValidInARangeFor) {
    std::string joined;
    // The temporary object is destroyed before the loop body runs, since before C++23 a range-for
    // extends only the life of the final Keys() result. That result must therefore stay valid by
    // itself.
    for (const JsonString& k : FreshObject().Keys()) joined += k.str();
    EXPECT_EQ(joined, "ab");
}

}  // namespace
}  // namespace TezJson

namespace TezJson {
namespace {

// Freed after the thread's own storage at exit: the sanitizer build checks the free is clean.
TEST(JsonData, AStaticTreeIsFreedCleanlyAtExit) {
    static JsonData kept = [] {  // kept: freed at exit, which is what the test is about
        JsonData o(JsonType::Object);
        JsonData list(JsonType::Array);
        // Nests an object in a list in an object, so the free at exit has to pass through more
        // than one level.
        list.AddJsonData(JsonData(JsonType::Object));
        o.SetJsonData("list", list);
        return o;
    }();
    EXPECT_EQ(kept["list"].Count(), 1);
}

}  // namespace
}  // namespace TezJson

namespace TezJson {
namespace {

TEST(JsonData, KindChangesKeepTheTextOnlyWhileItIsAString) {
    // Declared before js and so destroyed after it: js lets go of its member while this handle
    // still holds the value.
    JsonData child(5);
    JsonData js = ObjectXY();
    js.SetJsonData("c", child);
    js.SetString(std::string_view("a text long enough to be counted, not interned"));
    EXPECT_EQ(js.GetString().View(), "a text long enough to be counted, not interned");
    // Leaving the String kind drops the text, so returning to String below gives a null text, not
    // the old one. Containers differ, as they are kept and come back emptied.
    js.SetDouble(1.5);
    EXPECT_EQ(js.GetDouble(), 1.5);
    js.SetJsonType(JsonType::String);
    EXPECT_TRUE(js.GetString().IsNull());
    js.SetString(JsonString("again"));
    js.SetJsonType(JsonType::Object);
    EXPECT_EQ(js.Count(), 0) << "the kept container comes back empty";
    js.SetJsonData("c", child);
    // js ends the test as a String that still keeps a container with child in it, so freeing js
    // has to release both.
    js.SetString(std::string_view("freed with its kept members"));
    EXPECT_EQ(child.GetInt(), 5);
}

// A tree is used by one thread at a time, and may be freed by another after a hand-over.
TEST(JsonData, TreesBuiltOnOneThreadAreFreedOnAnother) {
    const std::string text =
        R"({"id":7,"name":"曹操","arr":[1,2.5,"x",{"b":null}],"long":"a text of more than thirty-two units"})";
    std::mutex lock;
    std::condition_variable ready;
    std::deque<JsonData> queue;
    std::thread builder([&] {
        for (int i = 0; i < 300; ++i) {
            // Odd turns parse the text and even turns build {"x":1,"y":2}. The tree is made before
            // the lock is taken, so the lock covers just the queue.
            JsonData tree = i % 2 ? JsonMapper::ToObject(text) : ObjectXY();
            std::lock_guard<std::mutex> guard(lock);
            queue.push_back(std::move(tree));
            ready.notify_one();
        }
    });
    int seen = 0;
    while (seen < 300) {
        JsonData tree(nullptr);
        {
            std::unique_lock<std::mutex> guard(lock);
            // The predicate covers wakeups without cause and trees queued before the wait began.
            ready.wait(guard, [&] { return !queue.empty(); });
            // Moves the handle out, so the queue no longer refers to the tree and this thread can
            // use it without the lock.
            tree = std::move(queue.front());
            queue.pop_front();
        }
        // One producer and a first-in first-out queue keep the order, so seen has the same parity
        // as the builder's i. Parsing and writing must also reproduce the text exactly, including
        // key order and the non-ASCII name.
        EXPECT_EQ(tree.ToJson(), seen % 2 ? text : R"({"x":1,"y":2})");
        ++seen;
        JsonData local = ObjectXY();  // built from what the freed trees gave back
        // Puts a tree from the other thread inside one built here; both are freed on this thread
        // when the pass ends.
        local.SetJsonData("t", tree);
    }
    // The builder uses lock, ready and queue by reference, so it must finish before they go out of
    // scope. Destroying a thread that is still joinable would also end the program.
    builder.join();
}

}  // namespace
}  // namespace TezJson
