/*
 * Exercises the static helpers of JsonObjectUtils on small hand-built trees: path reads, writes
 * and deletes, comparison, cloning, merging, list extraction and text replacement. Obj and Arr
 * build a tree, Path rents a path from the StpKeys pool, and the tests then check the result,
 * mostly as JSON text, along with the pool's length. Comparing two JsonData with EXPECT_EQ asks
 * whether they are the same instance, so content is compared through ToJson or JOU::Equal. The
 * pool, the changed flag and the two cache lists are static state shared by the tests, and the
 * fixture resets the pool after each one.
 */
#include "core/json/JsonObjectUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/CoreExceptions.h"
#include "tests/support/LogCapture.h"

namespace TezJson {
namespace {

using JOU = JsonObjectUtils;
// Filler for the unused steps of a path; a path made of nothing but this key names the root
// itself.
constexpr std::string_view U = StpKeys::UNSET_KEY;

// Trees are built by hand: {"k": v, ...} and [v, ...]; nullptr is an absent member or element.
JsonData Obj(std::initializer_list<std::pair<std::string_view, JsonData>> members) {
    JsonData o(JsonType::Object);
    for (const auto& [k, v] : members) o.SetJsonData(k, v);
    return o;
}
JsonData Arr(std::initializer_list<JsonData> elements) {
    JsonData a(JsonType::Array);
    for (const auto& e : elements) a.AddJsonData(e);
    return a;
}
// The result is rented and the function that receives it gives it back, so each path serves a
// single call and must not be used again afterwards.
StpKeys* Path(std::vector<std::string_view> k) {
    // GetKeys takes nine steps here, so {"a", "b"} becomes a, b and seven fillers. A longer list
    // would be cut to nine without notice.
    k.resize(9, U);
    return StpKeys::GetKeys(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8]);
}
// Turns an exception into its message so that a test can compare it. A call that does not throw
// yields "no error", which shows up as a readable mismatch. Exceptions not derived from
// std::exception pass through.
std::string What(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

class JsonObjectUtilsTest : public ::testing::Test {
  protected:
    void TearDown() override { StpKeys::ResetForTests(); }
    // Every path function gives its path back, errors included. `before` is the pool's size
    // after the path was rented; a key form rents its own, so the pool keeps at least one.
    void ExpectReturned(int before) { EXPECT_EQ(StpKeys::objCacheLen, before + 1); }
    // With an empty pool the call has to make a path and leaves 1 behind. With 3 in the pool it
    // takes one, puts it back and leaves 3.
    void ExpectKeyFormReturned(int before) { EXPECT_EQ(StpKeys::objCacheLen, std::max(before, 1)); }
};

// The default stands for a path that leads nowhere, not for a leaf that fails to convert. The text
// "12" reads as 12, a missing key gives 7, and the text "x" gives 0.
TEST_F(JsonObjectUtilsTest, PathReadsFallBackToDefaults) {
    const JsonData root = Obj({{"a", Obj({{"b", "12"}, {"n", nullptr}, {"arr", Arr({1})}})}, {"s", "x"}});
    struct Case {
        std::vector<std::string_view> path;
        JsonData root;
        int expected;
    };
    const Case cases[] = {
        {{"a", "b"}, root, 12},
        {{"a", "c"}, root, 7},         // missing key
        {{"a", "b", "c"}, root, 7},    // through a text
        {{"a", "n"}, root, 7},         // a member holding null counts as missing
        {{"a", "n", "x"}, root, 7},    // through null
        {{"a", "arr", "0"}, root, 7},  // an array is not walked
        {{}, root, 7},                 // the root itself: an Object gives the default
        {{"a", "b"}, JsonData(nullptr), 7},
        {{"a"}, JsonData(JsonType::None), 7},
        {{"s"}, root, 0},  // found text that is not a number: 0, not the default
    };
    for (const Case& c : cases) {
        std::string name;
        for (auto k : c.path) name += std::string(k) + "/";
        SCOPED_TRACE(name);
        StpKeys* keys = Path(c.path);
        // Must be read after Path and before the call. From a pool of 1, renting leaves 0 and the
        // return brings it to 1, which is before + 1; a length read ahead of Path would already be
        // 1 and the check would expect 2.
        const int before = StpKeys::objCacheLen;
        EXPECT_EQ(JOU::GetStpInt(c.root, keys, 7), c.expected);
        ExpectReturned(before);
    }
    // The key forms follow the same rule as the path forms: "s" is found, so its failed conversion
    // gives 0 and the default 7 is not used.
    EXPECT_EQ(JOU::GetInt(root, "s", 7), 0);
    EXPECT_EQ(JOU::GetString(root, "missing", "def"), "def");
    EXPECT_EQ(JOU::GetStpString(root, Path({"a", "b"}), "def"), "12");
    EXPECT_DOUBLE_EQ(JOU::GetStpDouble(root, Path({"a", "b"}), 0), 12.0);
    EXPECT_EQ(JOU::GetLong(root, "zz", -5), -5);
    EXPECT_TRUE(JOU::GetBool(root, "zz", true));
    EXPECT_FALSE(JOU::IsObjContain(root, "zz"));
}

// Apart from int reads of text, a leaf that is present but of the wrong kind raises instead of
// falling back to the default, so callers cannot rely on the default to hide bad data.
TEST_F(JsonObjectUtilsTest, FoundLeavesConvertAndRaise) {
    // 3000000000 is above the int32 maximum of 2147483647, so "big" has to be held as a long. That
    // makes it the leaf that GetLong accepts and GetDouble refuses.
    const JsonData root =
        Obj({{"big", int64_t{3000000000}}, {"n", 5}, {"t", "abc"}, {"f", 1.5}, {"b", true}});
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    const Case cases[] = {
        {[&] { JOU::GetDouble(root, "big", 0); }, "Instance of JsonData doesn't hold a double"},
        {[&] { JOU::GetString(root, "n", ""); }, "Instance of JsonData doesn't hold a string:5"},
        {[&] { JOU::GetLong(root, "t", 0); }, "Instance of JsonData doesn't hold a long"},
        {[&] { JOU::GetBool(root, "n", false); }, "Instance of JsonData doesn't hold a boolean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The key forms rent their path inside the call, so here the length is taken before any
        // renting and checked with the key form's rule.
        const int before = StpKeys::objCacheLen;
        // Compares only as many characters as the expected text has, so a message may carry more
        // detail at its end. A shorter message still fails.
        EXPECT_EQ(What(c.call).substr(0, c.message.size()), c.message);
        ExpectKeyFormReturned(before);
    }
    EXPECT_EQ(JOU::GetLong(root, "big", 0), 3000000000);
    // A double is cut toward zero when read as an int, so 1.5 gives 1.
    EXPECT_EQ(JOU::GetInt(root, "f", 0), 1);
    EXPECT_TRUE(JOU::GetBool(root, "b", false));

    // GetChild: the leaf itself, or the default wrapped, or absent.
    EXPECT_EQ(JOU::GetChild(root, "n"), root["n"]);
    EXPECT_TRUE(JOU::GetChild(root, "zz").IsNull());
    EXPECT_TRUE(JOU::GetChild(root, "zz", nullptr).IsNull());
    // A default that is not null comes back wrapped in a JsonData of the matching kind, here an
    // int holding 9.
    const JsonData wrapped = JOU::GetChild(root, "zz", 9);
    ASSERT_FALSE(wrapped.IsNull());
    EXPECT_TRUE(wrapped.IsInt());
    EXPECT_EQ(JOU::GetStpChild(root, Path({"t"}), "d").ToText(), "abc");
    EXPECT_EQ(JOU::GetKeysChild(root, Path({})), root);
}

// Missing steps are created as objects, but an existing value that is not an object is never
// replaced on the way. What happens there depends on where the walk meets it: the table holds the
// silent stops, and the raising case follows below.
TEST_F(JsonObjectUtilsTest, SetKeysChild) {
    struct Case {
        const char* what;
        JsonData root;
        std::vector<std::string_view> path;
        std::string expected;
    };
    const Case cases[] = {
        {"creates objects on the way", Obj({}), {"a", "b", "c"}, R"({"a":{"b":{"c":1}}})"},
        {"stops at a number", Obj({{"a", 5}}), {"a", "b", "c"}, R"({"a":5})"},
        {"stops at null", Obj({{"a", nullptr}}), {"a", "b"}, R"({"a":null})"},
        {"stops at an array", Obj({{"a", Arr({})}}), {"a", "b", "c"}, R"({"a":[]})"},
        {"overwrites in place", Obj({{"a", 0}, {"z", 0}}), {"a"}, R"({"a":1,"z":0})"},
        {"empty path writes nothing", Obj({{"a", 0}}), {}, R"({"a":0})"},
        {"a None root becomes an object", JsonData(JsonType::None), {"k"}, R"({"k":1})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StpKeys* keys = Path(c.path);
        const int before = StpKeys::objCacheLen;
        // The root is a const handle, yet the tree behind it changes: const protects the handle
        // and not the content. Each case therefore needs a tree of its own.
        JOU::SetKeysChild(c.root, keys, JsonData(1));
        ExpectReturned(before);
        EXPECT_EQ(c.root.ToJson(), c.expected);
    }

    // The value is copied in; a scalar step at the end raises, and the path still goes back.
    const JsonData root = Obj({{"a", 5}});
    JsonData value = Obj({{"x", 1}});
    JOU::SetKeysChild(root, Path({"v"}), value);
    // Changing the value after the write shows that the tree holds a copy: it keeps x at 1 while
    // the caller's object now has 2.
    value.SetInt("x", 2);
    EXPECT_EQ(root.ToJson(), R"({"a":5,"v":{"x":1}})");
    // Here the number 5 is the direct parent of the last step, and that raises. In the table the
    // path a, b, c meets the same 5 one step earlier and stops quietly.
    StpKeys* keys = Path({"a", "b"});
    const int before = StpKeys::objCacheLen;
    EXPECT_EQ(What([&] { JOU::SetKeysChild(root, keys, JsonData(1)); }),
              "Instance of JsonData is not a dictionary");
    ExpectReturned(before);
    JOU::SetChild(root, "s", "text");
    EXPECT_EQ(JOU::GetString(root, "s", ""), "text");
}

// Deleting something that is not there is no error: a missing step, a missing leaf or a null on
// the way leaves the tree as it was.
TEST_F(JsonObjectUtilsTest, DeleteKeysChild) {
    struct Case {
        const char* what;
        std::vector<std::string_view> path;
        std::string expected;
    };
    const Case cases[] = {
        {"removes the leaf", {"a", "b"}, R"({"a":{"c":2},"n":null})"},
        {"missing step", {"x", "b"}, R"({"a":{"b":1,"c":2},"n":null})"},
        {"missing leaf", {"a", "q"}, R"({"a":{"b":1,"c":2},"n":null})"},
        {"through null", {"n", "b"}, R"({"a":{"b":1,"c":2},"n":null})"},
        {"empty path", {}, R"({"a":{"b":1,"c":2},"n":null})"},
        {"top level", {"a"}, R"({"n":null})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, because a deletion would otherwise carry over into the next
        // expectation.
        const JsonData root = Obj({{"a", Obj({{"b", 1}, {"c", 2}})}, {"n", nullptr}});
        StpKeys* keys = Path(c.path);
        const int before = StpKeys::objCacheLen;
        JOU::DeleteKeysChild(root, keys);
        ExpectReturned(before);
        EXPECT_EQ(root.ToJson(), c.expected);
    }
    const JsonData list = Obj({{"l", Arr({1})}});
    // The parent of the last step is an array, which has no keys to remove, so this raises where a
    // missing or null parent does not. The path must go back to the pool even then.
    StpKeys* keys = Path({"l", "x"});
    const int before = StpKeys::objCacheLen;
    EXPECT_EQ(What([&] { JOU::DeleteKeysChild(list, keys); }), "Instance of JsonData is not a dictionary");
    ExpectReturned(before);
}

// Equal compares content and is strict about kinds: int 5 differs from long 5, 1 differs from 1.0,
// and an absent member differs from one that holds a None value. Key order is ignored while
// element order counts.
TEST_F(JsonObjectUtilsTest, EqualAcrossKinds) {
    const JsonData shared = Obj({{"k", 1}});
    struct Case {
        const char* what;
        JsonData a;
        JsonData b;
        bool equal;
    };
    const Case cases[] = {
        {"key order does not matter", Obj({{"a", 1}, {"b", 2}}), Obj({{"b", 2}, {"a", 1}}), true},
        {"int and double", Obj({{"a", 1}}), Obj({{"a", 1.0}}), false},
        {"int and long", JsonData(5), JsonData(int64_t{5}), false},
        {"element order matters", Arr({1, 2}), Arr({2, 1}), false},
        {"nested", Obj({{"a", Arr({Obj({{"x", "y"}})})}}), Obj({{"a", Arr({Obj({{"x", "y"}})})}}), true},
        {"different keys", Obj({{"a", 1}}), Obj({{"b", 1}}), false},
        {"extra key", Obj({{"a", 1}}), Obj({{"a", 1}, {"b", 1}}), false},
        {"both absent", JsonData(nullptr), JsonData(nullptr), true},
        {"one absent", JsonData(nullptr), JsonData(1), false},
        {"absent members", Obj({{"a", nullptr}}), Obj({{"a", nullptr}}), true},
        {"absent and null-kind", Obj({{"a", nullptr}}), Obj({{"a", JsonData(JsonType::None)}}), false},
        {"texts", JsonData("刘备"), JsonData("刘备"), true},
        {"object and array", Obj({}), Arr({}), false},
        {"same instance", shared, shared, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JOU::Equal(c.a, c.b), c.equal);
        // Both directions matter for cases such as the extra key: each member of {"a":1} is found
        // in {"a":1,"b":1}, so a lookup from one side alone would call them equal.
        EXPECT_EQ(JOU::Equal(c.b, c.a), c.equal);
    }
}

TEST_F(JsonObjectUtilsTest, CloneCopiesContainersAndSharesScalars) {
    const JsonData one = 1;
    const JsonData inner = Obj({{"b", 2}});
    JsonData source = Obj({{"a", Arr({one, inner, nullptr})}, {"t", "x"}});
    // Marks the source so that the check below can tell that a clone does not inherit the mark.
    source.SetNoClear(true, 1);
    const JsonData copy = JOU::Clone(source);
    EXPECT_EQ(copy.ToJson(), source.ToJson());
    // The text is equal but the instance is not, so changes to the containers of one tree do not
    // reach the other.
    EXPECT_NE(copy, source);
    EXPECT_NE(copy["a"], source["a"]);
    EXPECT_EQ(copy["a"][0], one);    // the number is shared
    EXPECT_NE(copy["a"][1], inner);  // the inner object is copied
    EXPECT_TRUE(copy["a"][2].IsNull());
    EXPECT_EQ(copy["t"], source["t"]);
    EXPECT_FALSE(copy.noClear());
    EXPECT_TRUE(JOU::Clone(JsonData(nullptr)).IsNull());
    EXPECT_EQ(JOU::GetJDType(copy), JOU::JS_TYPE_OBJECT);
    EXPECT_EQ(JOU::GetJDType(copy["a"]), JOU::JS_TYPE_ARRAY);
    EXPECT_EQ(JOU::GetJDType(JsonData(nullptr)), JOU::JS_TYPE_SIMPLE);
}

// An update acts as a patch. Objects merge member by member, an absent member deletes its key, and
// an array takes the length of the update, where an absent element keeps the old one:
// [null,9,8,[]] over [1,2,3] gives [1,9,8,[]].
TEST_F(JsonObjectUtilsTest, UpdateMergesInPlace) {
    const auto start = [] {
        return Obj({{"a", 1}, {"b", Obj({{"c", 1}, {"d", 2}})}, {"e", Arr({1, 2, 3})}});
    };
    struct Case {
        const char* what;
        JsonData update;
        std::string expected;
        bool changed;
    };
    // The last column is the flag and not a general sign that the tree differs: replacing a member
    // by one of another shape alters the tree and is still expected to give false.
    const Case cases[] = {
        {"nested merge, shorter array, absent new key",
         Obj({{"b", Obj({{"c", 5}})}, {"e", Arr({7})}, {"f", nullptr}}),
         R"({"a":1,"b":{"c":5,"d":2},"e":[7]})", true},
        {"absent member deletes", Obj({{"a", nullptr}}), R"({"b":{"c":1,"d":2},"e":[1,2,3]})", true},
        {"new members append", Obj({{"g", Arr({Obj({})})}, {"h", "x"}}),
         R"({"a":1,"b":{"c":1,"d":2},"e":[1,2,3],"g":[{}],"h":"x"})", true},
        {"a changed shape replaces", Obj({{"b", Arr({1})}, {"a", Obj({{"z", 0}})}}),
         R"({"a":{"z":0},"b":[1],"e":[1,2,3]})", false},
        {"longer array pads and keeps", Obj({{"e", Arr({nullptr, 9, 8, Arr({})})}}),
         R"({"a":1,"b":{"c":1,"d":2},"e":[1,9,8,[]]})", true},
        {"empty update", Obj({}), R"({"a":1,"b":{"c":1,"d":2},"e":[1,2,3]})", false},
        {"array into object: nothing", Arr({1}), R"({"a":1,"b":{"c":1,"d":2},"e":[1,2,3]})", false},
        {"scalar: nothing", JsonData(3), R"({"a":1,"b":{"c":1,"d":2},"e":[1,2,3]})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const JsonData target = start();
        // Keeps a handle on the old subtree so that merging in place can be told from replacement
        // by an equal-looking object.
        const JsonData b = target["b"];
        // Starts from the opposite of the expected value, so a call that never sets the flag fails
        // in both the true and the false cases.
        JOU::changed = !c.changed;
        EXPECT_EQ(JOU::Update(target, c.update), target);
        EXPECT_EQ(target.ToJson(), c.expected);
        EXPECT_EQ(JOU::changed, c.changed);
        // Skips the case where "b" has become an array, since a new instance is right there.
        if (target.ContainsKey("b") && target["b"].IsObject()) {
            EXPECT_EQ(target["b"], b);  // same-shape subtrees are merged, not replaced
        }
    }

    // Containers of the update are copied in, scalars shared.
    const JsonData target = Obj({});
    const JsonData inner = Obj({{"x", 1}});
    const JsonData text = "shared";
    JOU::Update(target, Obj({{"o", inner}, {"t", text}}));
    EXPECT_NE(target["o"], inner);
    EXPECT_EQ(target["t"], text);

    // Arrays at the top, and an array element of another shape.
    const JsonData list = Arr({Obj({{"k", 1}}), 2, 3});
    const JsonData first = list[0];
    // Element 0 is an object on both sides and is merged, giving k and j. Element 1 changes from
    // the number 2 to an object and is replaced. The 3 goes, because the update has two elements.
    JOU::Update(list, Arr({Obj({{"j", 2}}), Obj({})}));
    EXPECT_EQ(list.ToJson(), R"([{"k":1,"j":2},{}])");
    EXPECT_EQ(list[0], first);
}

// A container pushed out of the tree by an update is emptied, so a handle kept elsewhere sees an
// empty container and not the old data.
TEST_F(JsonObjectUtilsTest, ReplacedMembersAreCleared) {
    tez::test::LogCapture capture;
    // This second handle outlives the replacement, which lets the test look at the container after
    // it has left the tree.
    JsonData old = Obj({{"x", 1}});
    old.SetNoClear(true, 1);
    const JsonData target = Obj({{"o", old}});
    JOU::Update(target, Obj({{"o", 5}}));
    EXPECT_EQ(target.ToJson(), R"({"o":5})");
    EXPECT_EQ(old.Count(), 0);  // cleared although marked: the mark is overridden
    EXPECT_FALSE(old.noClear());
    EXPECT_EQ(capture.Count(tez::platform::LogType::Error), 0);

    JOU::ClearJsonForceOrNot(JsonData(nullptr));
    const JsonData plain = Arr({1});
    JOU::ClearJsonForceOrNot(plain);
    EXPECT_EQ(plain.Count(), 0);
}

// With a null list the result goes into a static list, and with a list of the caller's own it goes
// there. Either one is emptied before it is filled.
TEST_F(JsonObjectUtilsTest, ListExtractors) {
    std::vector<std::string>* shared = JOU::GetStrListCache(Arr({"x", "y"}), nullptr);
    ASSERT_EQ(shared, &JOU::cacheList);
    EXPECT_EQ(*shared, (std::vector<std::string>{"x", "y"}));
    // The second call returns the same address with new content, so the shared result must be used
    // or copied before the next call. The absent element becomes an empty text, which keeps the
    // positions aligned with the source.
    EXPECT_EQ(JOU::GetStrListCache(Arr({"z", nullptr}), nullptr), shared);
    EXPECT_EQ(*shared, (std::vector<std::string>{"z", ""}));
    std::vector<std::string> mine = {"old"};
    EXPECT_EQ(JOU::GetStrListCache(Arr({"m"}), &mine), &mine);
    EXPECT_EQ(mine, std::vector<std::string>{"m"});
    EXPECT_EQ(*shared, (std::vector<std::string>{"z", ""}));
    EXPECT_EQ(JOU::GetStrListCache(JsonData(nullptr), nullptr), nullptr);
    EXPECT_EQ(What([] { JOU::GetStrListCache(Arr({1}), nullptr); }),
              "Instance of JsonData doesn't hold a string:1");

    // Longs and doubles are accepted and narrowed to int32, so 3.9 becomes 3.
    std::vector<int32_t>* ints = JOU::GetIntListCache(Arr({1, int64_t{2}, 3.9}), nullptr);
    ASSERT_EQ(ints, &JOU::cacheIntList);
    EXPECT_EQ(*ints, (std::vector<int32_t>{1, 2, 3}));
    // A text element raises here even if it holds digits, unlike GetInt, which converts a text
    // leaf.
    EXPECT_EQ(What([] { JOU::GetIntListCache(Arr({"7"}), nullptr); }),
              "Instance of JsonData doesn't hold an int");
}

TEST_F(JsonObjectUtilsTest, GetIntFromJs) {
    struct Case {
        JsonData value;
        int64_t expected;
    };
    // The whole text must be an integer; blanks around it and a leading plus are allowed.
    // 99999999999 is too large for int32 but fits the 64-bit result, while the twenty nines exceed
    // int64 and give the default. A double gives the default even when it is whole, as 1.0 does.
    const Case cases[] = {
        {JsonData("123"), 123},
        {JsonData(" -45 "), -45},
        {JsonData("+6"), 6},
        {JsonData("1.5"), -1},
        {JsonData("abc"), -1},
        {JsonData(""), -1},
        {JsonData("99999999999"), 99999999999},
        {JsonData("99999999999999999999"), -1},
        {JsonData(1.0), -1},
        {JsonData(7), 7},
        {JsonData(int64_t{1} << 40), int64_t{1} << 40},
        {JsonData(nullptr), -1},
        {JsonData(true), -1},
        {Obj({}), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.IsNull() ? "absent" : c.value.ToJson());
        EXPECT_EQ(JOU::GetIntFromJs(c.value, -1), c.expected);
    }
}

TEST_F(JsonObjectUtilsTest, ListsToArrays) {
    const JsonData wrapped = JOU::FromIList(
        {std::any(1), std::any(int64_t{2}), std::any(1.5f), std::any(std::string("s")), std::any(true)});
    EXPECT_EQ(wrapped.ToJson(), R"([1,2,1.5,"s",true])");
    // Int and long print alike in JSON, so the kind has to be checked apart from the text.
    EXPECT_TRUE(wrapped[1].IsLong());
    // A type without a JsonData counterpart raises, and so does an empty std::any, instead of
    // becoming null.
    EXPECT_EQ(What([] { JOU::FromIList({std::any('c')}); }), "Unable to wrap the given object with JsonData");
    EXPECT_EQ(What([] { JOU::FromIList({std::any()}); }), "Unable to wrap the given object with JsonData");

    const JsonData item = Obj({});
    const JsonData fromList =
        JOU::GetJsonFromList(std::vector<JsonData>{item, JsonData(nullptr), JsonData(3)});
    EXPECT_EQ(fromList.ToJson(), "[{},null,3]");
    // Elements that are already JsonData go in as they are, without a copy, so the array and the
    // caller share the object.
    EXPECT_EQ(fromList[0], item);
    EXPECT_EQ(JOU::GetJsonFromList(std::vector<int>{4, 5}).ToJson(), "[4,5]");
}

TEST_F(JsonObjectUtilsTest, PlaceholdersInEveryText) {
    const std::vector<std::pair<std::string, std::string>> rp = {{"n", "5"}, {"who", "刘备"}};
    const JsonData text = "hp [n]";
    const JsonData list = Arr({"[n]!", 3, nullptr, Obj({{"deep", "[who] [n]"}})});
    const JsonData root = Obj({{"t", text}, {"l", list}, {"x", 1.5}});
    // The walk reaches texts at any depth and returns the root it was given. Numbers and absent
    // elements stay as they are.
    EXPECT_EQ(JOU::GetStrReplacedValueBracket(root, &rp), root);
    EXPECT_EQ(root.ToJson(), R"({"t":"hp 5","l":["5!",3,null,{"deep":"刘备 5"}],"x":1.5})");
    EXPECT_EQ(root["l"], list);          // containers change in place
    EXPECT_EQ(text.ToText(), "hp [n]");  // a text value is replaced, not changed

    // A text at the top has no container in which it could be swapped, so the caller must take the
    // returned value. Each occurrence is replaced, hence "55".
    const JsonData single = JOU::GetStrReplacedValueBracket(JsonData("[n][n]"), &rp);
    EXPECT_EQ(single.ToText(), "55");
    const JsonData number = 4;
    EXPECT_EQ(JOU::GetStrReplacedValueBracket(number, &rp), number);
    EXPECT_TRUE(JOU::GetStrReplacedValueBracket(JsonData(nullptr), &rp).IsNull());
    const std::vector<std::pair<std::string, std::string>>* none = nullptr;
    EXPECT_EQ(JOU::GetStrReplacedValueBracket(JsonData("[n]"), none).ToText(), "[n]");
}

TEST_F(JsonObjectUtilsTest, GetJsonDataNeverThrows) {
    EXPECT_EQ(JOU::GetJsonData(R"({"a":[1,{"b":"c"}]})").ToJson(), R"({"a":[1,{"b":"c"}]})");
    // JsonReader stops at a different point for each: the end of the text inside an object, a
    // bracket where a value must follow the comma, a missing colon, a closing brace at the top,
    // and a string where the top level accepts only an array or object. The caller of GetJsonData
    // sees just an absent tree.
    for (const char* bad : {"{", "[1,]", "{\"a\" 1}", "}", "\"unterminated"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(JOU::GetJsonData(bad).IsNull());
    }
}

}  // namespace
}  // namespace TezJson
