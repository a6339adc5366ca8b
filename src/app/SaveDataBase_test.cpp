/*
 * Runs save records through loading, changing and saving, and compares the resulting JSON objects
 * and archive files with exact texts, so the order of members counts too. The fixture empties the
 * registries, deletes known archives and registers the record types before a test body runs. A
 * save needs a load before it, since loading sets up the archive object that saving fills with the
 * current field values and the version and then writes out. Where a value must not be read, the
 * tests look for the field's earlier content, such as {9} or {7}.
 */
#include "app/SaveDataBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/FileDir.h"
#include "app/GameInfoBase.h"
#include "app/SaveDataFields.h"
#include "app/SaveDataTestRecords.h"
#include "core/CoreExceptions.h"
#include "core/json/JsonMapper.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"

namespace tez {
namespace {

using platform::LogType;
using test::AllKinds;
using test::Stage;
using TezJson::JsonData;
using TezJson::JsonMapper;

// Gives no archive name of its own, so an empty name leads to TimeManagementDefStr. Its defaults,
// 3 and 关羽, are what a load leaves when the archive has nothing usable.
struct TwoFields : SaveDataBase {
    int32_t count = 3;
    std::string title = "关羽";

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("count", &TwoFields::count).Field("title", &TwoFields::title);
    }
};

// Never passed to Register, so looking up its fields raises InvalidOperationException.
struct Unregistered : SaveDataBase {};

// Field lists that registration refuses.
struct Reserved : SaveDataBase {
    // The JSON registry comes first and Add refuses the name afterwards, so this case also goes
    // through the step in Register that takes the JSON registration back.
    int32_t objParData = 0;
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("objParData", &Reserved::objParData);
    }
};
// The JSON registry refuses the repeated name, so Add is not reached.
struct Twice : SaveDataBase {
    int32_t a = 0;
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("a", &Twice::a).Field("a", &Twice::a);
    }
};

class SaveData : public ::testing::Test {
  protected:
    // The reset comes first because a type still registered from an earlier test would make the
    // registrations below raise.
    SaveData() {
        Reset();
        test::RegisterSaveDataTestRecords();
        SaveDataFields::Register<TwoFields>("TwoFields");
    }
    ~SaveData() override { Reset(); }
    // Runs on both sides of a test. An archive name used by a new test belongs in this list: a
    // file left behind would turn a later missing-archive case into a load of old values.
    static void Reset() {
        // The persistent folder is the test executable's, shared by its tests.
        for (const char* name : {"TimeManagementDefStr", "allKinds", "second", "kept", "damaged"})
            std::filesystem::remove(FileDir::PERSISTENT_DATA_PATH_DIR() + name);
        // Takes the types out of the JSON field registry as well; otherwise the next fixture could
        // not register them again.
        SaveDataFields::ResetForTests();
        GameInfoBase::ResetForTests();
        FileDir::ResetForTests();
    }
    // File names are appended directly, so the path has to end in its own separator.
    static std::string Dir() { return FileDir::PERSISTENT_DATA_PATH_DIR(); }
    static std::string Archive(const std::string& name) { return test::ReadFileText(Dir() + name); }
    static void WriteArchive(const std::string& name, const std::string& text) {
        test::WriteFileText(Dir() + name, text);
    }
    // The record after loading an archive whose main data is `main`.
    static AllKinds LoadedFrom(const std::string& main) {
        AllKinds r;
        // The argument must be complete JSON text: {"ints":[1]} becomes
        // {"mainSaveData":{"ints":[1]}}. Passing an object instead of a name keeps the file system
        // out of these cases.
        r.LoadData(JsonMapper::ToObject(R"({"mainSaveData":)" + main + "}"));
        return r;
    }

    // Built anew with the fixture for each test and before the constructor body runs, so message
    // counts do not carry over between tests.
    test::LogCapture log;
};

TEST_F(SaveData, AMissingArchiveSavedHoldsExactlyTheMainDataAndTheVersion) {
    TwoFields r;
    // The empty name stands for the record's own archive name, here and in LoadData and SaveData.
    EXPECT_FALSE(r.CaseData(""));
    r.LoadData("");
    // Loading alone already puts the defaults under the main-data key; the version joins them only
    // on saving.
    EXPECT_EQ(r.GetObjParData().ToJson(), R"({"mainSaveData":{"count":3,"title":"关羽"}})");
    EXPECT_EQ(r.SaveData(""), Dir() + "TimeManagementDefStr");
    EXPECT_EQ(Archive("TimeManagementDefStr"),
              R"({"mainSaveData":{"count":3,"title":"关羽"},"save_data_version":"1.0.1"})");
    EXPECT_TRUE(r.CaseData(""));
    // One save logs both messages once, so a second write of the file would show up here as a
    // count of 2.
    EXPECT_EQ(log.Count(LogType::Warning, "[SaveDataBase] WriteJson 00 TimeManagementDefStr"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "[SaveDataBase] WriteJson 01 TimeManagementDefStr"), 1);

    // Read back into a fresh record; the game's changes saved under a name of their own.
    TwoFields again;
    // Moved off the default, so that the 3 below can only come from the archive.
    again.count = 0;
    again.LoadData("");
    EXPECT_EQ(again.count, 3);
    EXPECT_EQ(again.title, "关羽");
    again.count = 12;
    EXPECT_EQ(again.SaveData("second"), Dir() + "second");
    EXPECT_EQ(Archive("second"),
              R"({"mainSaveData":{"count":12,"title":"关羽"},"save_data_version":"1.0.1"})");
}

TEST_F(SaveData, TheArchiveKeepsWhatItHeldBesideTheFields) {
    // Without the main-data key, the record's values become the main data, the fields unchanged.
    TwoFields r;
    r.count = 5;
    JsonData given = JsonMapper::ToObject(R"({"other":[1]})");
    r.LoadData(given);
    EXPECT_EQ(r.count, 5);
    // A copied JsonData refers to the same object, so the load's additions show up in the caller's
    // variable as well.
    EXPECT_EQ(r.GetObjParData(), given) << "the object given is the archive object";
    EXPECT_EQ(given.ToJson(), R"({"other":[1],"mainSaveData":{"count":5,"title":"关羽"}})");

    // Other keys, and members of the main data no field names, survive a save.
    WriteArchive("kept", R"({"save_data_version":"0.9","mainSaveData":{"old":true,"count":8},"x":{"y":2}})");
    // The main data has no title, so loading leaves the default. Saving then replaces count and
    // the version where they stand and appends title after the members already there.
    TwoFields loaded;
    loaded.LoadData("kept");
    EXPECT_EQ(loaded.count, 8);
    loaded.title = "张飞";
    loaded.SaveData("kept");
    EXPECT_EQ(
        Archive("kept"),
        R"({"save_data_version":"1.0.1","mainSaveData":{"old":true,"count":8,"title":"张飞"},"x":{"y":2}})");
}

TEST_F(SaveData, EveryKindRoundTrips) {
    AllKinds r;
    r.LoadData("");
    r.i = -7;
    r.b = true;
    r.s = "诸葛亮";
    r.f = 0.1f;
    r.d = 0.1;
    // 2^40 is 1099511627776, too large for 32 bits, so a cut on either way would show.
    r.l = int64_t{1} << 40;
    r.ints = {1, 2};
    r.longs = {1, int64_t{5000000000}};
    r.doubles = {0.5, 2.25};
    r.texts = {"a", ""};
    r.flags = {true, false};
    auto s1 = std::make_shared<Stage>();
    s1->stars = 3;
    s1->name = "桃园";
    s1->best = 1.5;
    r.stages = {{"s1", s1}};
    r.counts = {{"x", 1}, {"y", 2}};
    r.unsupported = {1, 2};
    r.SaveData("");
    // Floats are written widened; the list, of no supported type, as null; a null record as null.
    EXPECT_EQ(
        Archive("allKinds"),
        R"({"mainSaveData":{"i":-7,"b":true,"s":"诸葛亮","f":0.10000000149011612,"d":0.1,"l":1099511627776,)"
        R"("ints":[1,2],"longs":[1,5000000000],"doubles":[0.5,2.25],"texts":["a",""],"flags":[true,false],)"
        R"("stages":{"s1":{"stars":3,"name":"桃园","best":1.5}},"counts":{"x":1,"y":2},"current":null,)"
        R"("unsupported":null},"save_data_version":"1.0.1"})");

    AllKinds back;
    back.LoadData("");
    EXPECT_EQ(back.i, -7);
    EXPECT_TRUE(back.b);
    EXPECT_EQ(back.s, "诸葛亮");
    // The widened 0.10000000149011612 narrows back to exactly 0.1f, so plain equality holds.
    EXPECT_EQ(back.f, 0.1f);
    EXPECT_EQ(back.d, 0.1);
    EXPECT_EQ(back.l, int64_t{1} << 40);
    EXPECT_EQ(back.ints, (std::vector<int32_t>{1, 2}));
    // Led by a small number, read as a long array whole (not cut to 32 bits).
    EXPECT_EQ(back.longs, (std::vector<int64_t>{1, 5000000000}));
    EXPECT_EQ(back.doubles, (std::vector<double>{0.5, 2.25}));
    EXPECT_EQ(back.texts, (std::vector<std::string>{"a", ""}));
    EXPECT_EQ(back.flags, (std::vector<bool>{true, false}));
    // Stops the test on a wrong size, because the indexing below would insert a null pointer for a
    // missing key and then dereference it.
    ASSERT_EQ(back.stages.size(), 1u);
    EXPECT_EQ(back.stages["s1"]->stars, 3);
    EXPECT_EQ(back.stages["s1"]->name, "桃园");
    EXPECT_EQ(back.stages["s1"]->best, 1.5);
    EXPECT_EQ(back.counts, (std::map<std::string, int32_t>{{"x", 1}, {"y", 2}}));
    EXPECT_EQ(back.current, nullptr);
    // The archive holds null under this key, which gives no value, so the list keeps its default
    // {4} and not the saved {1, 2}.
    EXPECT_EQ(back.unsupported, (std::list<int32_t>{4})) << "never read back";
}

TEST_F(SaveData, ArraysTakeTheFirstElementsKind) {
    struct Case {
        const char* name;
        const char* json;  // the "ints" member
        std::vector<int32_t> ints;
    };
    // The first element decides whether the array suits the field, and a later element that does
    // not convert rejects the whole array. So [1,2.7] gives {1, 2}, while [1,"a"] leaves the
    // default {9} and not a partial {1}.
    const Case cases[] = {
        {"two integers", "[1,2]", {1, 2}},
        {"empty: left as it was", "[]", {9}},
        {"later doubles truncated", "[1,2.7]", {1, 2}},
        {"led by a double: a float array", "[1.5,2]", {9}},
        {"led by a string", R"(["1"])", {9}},
        {"an element of another kind", R"([1,"a"])", {9}},
        {"a null element", "[1,null]", {9}},
        {"led by an array", "[[1]]", {9}},
        {"no array", R"("1,2")", {9}},
        {"null", "null", {9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadedFrom(std::string(R"({"ints":)") + c.json + "}").ints, c.ints);
    }

    // The wider kinds take their narrower ones.
    AllKinds r = LoadedFrom(R"({"longs":[2,3000000000],"doubles":[0.25,1],"texts":[1]})");
    EXPECT_EQ(r.longs, (std::vector<int64_t>{2, 3000000000}));
    EXPECT_EQ(r.doubles, (std::vector<double>{0.25, 1}));
    EXPECT_TRUE(r.texts.empty());
    // No test record has a float array, so the conversion is called directly; the JSON double 0.1
    // is narrowed to 0.1f.
    EXPECT_EQ(SaveDataBase::FromJsonValue<std::vector<float>>(JsonMapper::ToObject("[0.1]")),
              std::vector<float>{0.1f});
}

TEST_F(SaveData, ScalarsOfAnotherKindLeaveTheirFields) {
    AllKinds r;
    // Set away from the defaults, so a field wrongly cleared to its default would fail as well.
    r.i = 4;
    r.b = true;
    r.s = "kept";
    r.l = 6;
    r.f = 2;
    r.LoadData(JsonMapper::ToObject(R"({"mainSaveData":{"i":"x","b":1,"s":5,"l":true,"f":{},"d":"0.5"}})"));
    EXPECT_EQ(r.i, 4);
    EXPECT_TRUE(r.b);
    EXPECT_EQ(r.s, "kept");
    EXPECT_EQ(r.l, 6);
    EXPECT_EQ(r.f, 2);
    EXPECT_EQ(r.d, 0.5) << "a double reads a numeric text";

    // Integer fields read the other numbers: a long cut to 32 bits, a double truncated.
    AllKinds n = LoadedFrom(R"({"i":4294967298,"l":12,"d":3,"f":-1.5})");
    EXPECT_EQ(n.i, 2);
    EXPECT_EQ(n.l, 12);
    EXPECT_EQ(n.d, 3);
    EXPECT_EQ(n.f, -1.5f);
}

TEST_F(SaveData, MapsOfNestedRecordsGetOneRecordPerMember) {
    // Member b still gets a record although its only value is unreadable, and stars stays 0. In
    // counts, the text under y drops that entry alone.
    AllKinds r = LoadedFrom(
        R"({"stages":{"a":{"stars":3,"name":"x","best":2.5,"skipped":[1,2],"extra":1},"b":{"stars":"bad"},"c":5,"d":null},)"
        R"("counts":{"x":1,"y":"z","w":2},"current":{"stars":9}})");
    ASSERT_EQ(r.stages.size(), 2u) << "members that are no object give no record";
    EXPECT_EQ(r.stages["a"]->stars, 3);
    EXPECT_EQ(r.stages["a"]->name, "x");
    EXPECT_EQ(r.stages["a"]->best, 2.5);
    EXPECT_EQ(r.stages["a"]->skipped, std::vector<int32_t>{7}) << "a nested record reads scalars only";
    EXPECT_EQ(r.stages["b"]->stars, 0);
    EXPECT_EQ(r.counts, (std::map<std::string, int32_t>{{"x", 1}, {"w", 2}}));
    EXPECT_EQ(r.current, nullptr) << "a nested record is not read on its own";

    AllKinds empty;
    // An empty object does not clear the map: the entry present before loading stays.
    empty.counts = {{"k", 1}};
    empty.LoadData(JsonMapper::ToObject(R"({"mainSaveData":{"counts":{},"stages":[]}})"));
    EXPECT_EQ(empty.counts, (std::map<std::string, int32_t>{{"k", 1}}));

    // A nested record writes its scalars into the object given, other members kept.
    Stage stage;
    stage.stars = 2;
    JsonData into = JsonMapper::ToObject(R"({"stars":0,"note":"n"})");
    // GetData fills the object passed in and returns it. The existing stars is replaced in place,
    // name and best are appended, and skipped is left out as it is no scalar.
    EXPECT_EQ(stage.GetData(into), into);
    EXPECT_EQ(into.ToJson(), R"({"stars":2,"note":"n","name":"","best":0.0})");
}

TEST_F(SaveData, ADamagedArchiveReadsAsANewObject) {
    struct Case {
        const char* name;
        const char* text;
        int32_t count;      // after loading
        const char* saved;  // the archive after saving
    };
    // Damage is handled at the smallest level: unusable text or main data is replaced by the
    // defaults, while a usable neighbour stays. With main data null, v keeps its value; with count
    // an array, title is still read as t.
    const Case cases[] = {
        {"empty", "", 3, R"({"mainSaveData":{"count":3,"title":"关羽"},"save_data_version":"1.0.1"})"},
        {"no JSON", "{\"mainSaveData\":", 3,
         R"({"mainSaveData":{"count":3,"title":"关羽"},"save_data_version":"1.0.1"})"},
        {"an array", "[1,2]", 3,
         R"({"mainSaveData":{"count":3,"title":"关羽"},"save_data_version":"1.0.1"})"},
        {"main data no object", R"({"mainSaveData":5})", 3,
         R"({"mainSaveData":{"count":3,"title":"关羽"},"save_data_version":"1.0.1"})"},
        {"main data null", R"({"mainSaveData":null,"v":1})", 3,
         R"({"mainSaveData":{"count":3,"title":"关羽"},"v":1,"save_data_version":"1.0.1"})"},
        {"a field of another kind", R"({"mainSaveData":{"count":[1],"title":"t"}})", 3,
         R"({"mainSaveData":{"count":3,"title":"t"},"save_data_version":"1.0.1"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteArchive("damaged", c.text);
        TwoFields r;
        r.LoadData("damaged");
        EXPECT_EQ(r.count, c.count);
        // Must hold even for the text [1,2], since saving adds its keys to this object.
        ASSERT_TRUE(r.GetObjParData().IsObject());
        r.SaveData("damaged");
        EXPECT_EQ(Archive("damaged"), c.saved);
    }
}

TEST_F(SaveData, ArchiveNamesStayInThePersistentFolder) {
    // The name a record supplies itself goes through the same check as a name passed in.
    struct Escaping : TwoFields {
        std::string GetSaveDataName() const override { return "../outside"; }
    };
    TwoFields r;
    // Loaded first, because saving an unloaded record raises InvalidOperationException and would
    // hide the name check.
    r.LoadData("");
    for (const char* name : {"../x", "a/b", "a\\b", "..", "sub/../x"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SaveDataBase::IsArchiveName(name));
        EXPECT_THROW(r.CaseData(name), ArgumentException);
        EXPECT_THROW(r.LoadData(std::string(name)), ArgumentException);
        EXPECT_THROW(r.SaveData(name), ArgumentException);
    }
    // The length is given because a string built from the bare literal would end at the zero
    // character and be just "a".
    EXPECT_FALSE(SaveDataBase::IsArchiveName(std::string("a\0b", 3)));
    // Dots within a name are allowed; only forms such as .. and path separators are refused above.
    EXPECT_TRUE(SaveDataBase::IsArchiveName("save.v1.json"));
    Escaping e;
    EXPECT_THROW(e.CaseData(""), ArgumentException);
    EXPECT_FALSE(std::filesystem::exists(Dir() + "../outside"));
}

TEST_F(SaveData, MisuseFailsLoudly) {
    TwoFields notLoaded;
    EXPECT_THROW(notLoaded.SaveData(""), InvalidOperationException);
    EXPECT_FALSE(notLoaded.CaseData("")) << "nothing written";

    Unregistered unregistered;
    EXPECT_THROW(unregistered.GetData(), InvalidOperationException);
    // Registration goes by type, so a different name does not help. The JSON registry raises
    // before Register's try block, which leaves the first registration in place.
    EXPECT_THROW(SaveDataFields::Register<TwoFields>("TwoFields again"), ArgumentException);

    EXPECT_THROW(SaveDataFields::Register<Reserved>("Reserved"), ArgumentException);
    EXPECT_THROW(SaveDataFields::Register<Twice>("Twice"), ArgumentException);
}

TEST_F(SaveData, TheKeysComeFromTheGameInfo) {
    // Set before loading, as both keys are taken from here. The other tests set no game info and
    // get mainSaveData and save_data_version.
    GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    GameInfoBase::gameInfo->mainSaveDataStr = "main";
    GameInfoBase::gameInfo->saveDataVersionStr = "ver";
    TwoFields r;
    r.LoadData("");
    r.SaveData("");
    EXPECT_EQ(Archive("TimeManagementDefStr"), R"({"main":{"count":3,"title":"关羽"},"ver":"1.0.1"})");
}

TEST(SaveDataValues, ElementKindsInTheirOrder) {
    using V = SaveDataBase::ValType;
    struct Case {
        const char* json;
        V type;
    };
    const Case cases[] = {
        {"1", V::Int},           {"true", V::Bool}, {R"("a")", V::String}, {"1.5", V::Float},
        {"5000000000", V::Long}, {"[1]", V::None},  {"{}", V::None},       {"null", V::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Wrapped in an array and taken out again, so the value is classified as an array element:
        // 5000000000 does not fit 32 bits and counts as Long.
        EXPECT_EQ(SaveDataBase::GetJsonValType(JsonMapper::ToObject(std::string("[") + c.json + "]")[0]),
                  c.type);
    }
    EXPECT_EQ(SaveDataBase::GetJsonValType(nullptr), V::None);
}

}  // namespace
}  // namespace tez
