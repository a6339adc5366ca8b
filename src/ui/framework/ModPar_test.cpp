/*
 * Checks how window records are made from JSON text: the class is found by window name, its
 * declared fields are filled, and properties are read by name. Two sample records are registered
 * before each test, next to what RegisterUiFramework sets up, and the tests go in through the
 * static functions of ModPar. Registered names carry the prefix "ModPar_" while a look-up passes
 * the bare window name, so "GenInfoMod" finds ModPar_GenInfoMod. The look-up remembers its
 * answers, so the order of calls for one window name matters.
 */
#include "ui/framework/ModPar.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "core/CoreExceptions.h"
#include "core/json/JsonException.h"
#include "core/json/JsonFieldRegistry.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ModPar_ExtandJsonObj.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace tez {

// Sample records, as the windows' own files declare them.
class ModPar_RwdListWindowMod : public ModPar {
  public:
    // Starts as JSON null, which lets a test tell an unfilled field from an empty array.
    TezJson::JsonData rwdDataArr = nullptr;
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("rwdDataArr", &ModPar_RwdListWindowMod::rwdDataArr);
    }
};

class ModPar_GenInfoMod : public ModPar {
  public:
    std::string genId;
    // The defaults differ from the values in the test's JSON, so a field that was passed over can
    // be told from one that was filled.
    int style = 3;
    float scale = 1;
    bool fromBag = false;
    std::vector<std::string> tabs;
    // Not a JSON field: keys of this name are passed over.
    int hidden = 7;
    const std::string& GenId() const { return genId; }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("genId", &ModPar_GenInfoMod::genId)
            .Field("style", &ModPar_GenInfoMod::style)
            .Field("scale", &ModPar_GenInfoMod::scale)
            .Field("fromBag", &ModPar_GenInfoMod::fromBag)
            .Field("tabs", &ModPar_GenInfoMod::tabs);
    }
    // Properties are a table apart from the JSON fields: GenId reads the same member as the field
    // genId, yet each name is known only to its own table.
    static void BindProperties(ModParProperties<ModPar_GenInfoMod>& t) {
        // With no return type given, the lambda returns a std::string copy rather than a
        // reference, and that is the type any_cast has to name.
        t.Property("GenId", [](const ModPar_GenInfoMod& p) { return p.GenId(); });
    }
};

namespace test {
namespace {

using platform::LogType;

struct ModParTest : ::testing::Test {
    void SetUp() override {
        RegisterUiFramework();
        // Register throws on a name it already holds, so both sample names must be free each time
        // this runs.
        ModPar::Register<ModPar_RwdListWindowMod>("ModPar_RwdListWindowMod");
        ModPar::Register<ModPar_GenInfoMod>("ModPar_GenInfoMod");
    }
    void TearDown() override {}
};

TEST_F(ModParTest, EmptyTextGivesTheWindowsRecordAtItsDefaults) {
    std::shared_ptr<ModPar> par = ModPar::GetModParFromJson("{}", "RwdListWindowMod", "");
    auto* record = dynamic_cast<ModPar_RwdListWindowMod*>(par.get());
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->rwdDataArr.IsNull());
}

// One text covers several cases: style is a string for an int and keeps 3, the whole number 2 fits
// the float scale, and hidden and other match no declared field.
TEST_F(ModParTest, FillsOnlyDeclaredFieldsThatFit) {
    LogCapture log;
    std::shared_ptr<ModPar> par = ModPar::GetModParFromJson(
        R"({"genId":"g12","style":"2","scale":2,"fromBag":true,"tabs":["a","b"],"hidden":1,"other":5})",
        "GenInfoMod", "");
    auto* record = dynamic_cast<ModPar_GenInfoMod*>(par.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->genId, "g12");
    EXPECT_EQ(record->style, 3);  // a text does not fit an integer
    EXPECT_EQ(record->scale, 2.0F);
    EXPECT_TRUE(record->fromBag);
    EXPECT_EQ(record->tabs, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(record->hidden, 7);  // undeclared: never set from data
    EXPECT_EQ(log.Count(LogType::Warning, "ModPar_GenInfoMod.style"), 1);
    // The total equals the count for style, so the keys hidden and other are skipped without a
    // warning.
    EXPECT_EQ(log.Count(LogType::Warning), 1);

    // A value that is no object fills nothing; text that is no JSON raises.
    par = ModPar::GetModParFromJson("[1]", "GenInfoMod", "");
    // An array still yields a record at its defaults, unlike an unknown class, which yields null.
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(dynamic_cast<ModPar_GenInfoMod*>(par.get())->style, 3);
    EXPECT_THROW(ModPar::GetModParFromJson("{genId", "GenInfoMod", ""), TezJson::JsonException);
}

// NoParMod misses first without a fallback, so naming ModPar on the second call no longer helps;
// StoryMod keeps ModPar even when the fallback is then empty. GenInfoMod shows that a window's own
// class goes before the fallback, and TypoMod that an unregistered fallback counts as a miss.
TEST_F(ModParTest, ClassLookUpKeepsItsFirstAnswer) {
    struct Case {
        const char* modName;
        const char* fallback;
        const char* expected;  // null: no class
    };
    // In this order: each window's first answer stays, a miss too.
    const Case cases[] = {
        {"NoParMod", "", nullptr},
        {"NoParMod", "ModPar", nullptr},
        {"StoryMod", "ModPar", "ModPar"},
        {"StoryMod", "", "ModPar"},
        {"GenInfoMod", "ModPar", "ModPar_GenInfoMod"},
        {"TaskMod", "ModPar_ExtandJsonObj", "ModPar_ExtandJsonObj"},
        {"TypoMod", "ModPar_Nothing", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.modName) + " / " + c.fallback);
        const ModParClass* cls = ModPar::GetModParClsType(c.modName, c.fallback);
        if (c.expected == nullptr) {
            EXPECT_EQ(cls, nullptr);
            // Without a class there is no record, even though the text is valid JSON.
            EXPECT_EQ(ModPar::GetModParFromJson("{}", c.modName, c.fallback), nullptr);
        } else {
            ASSERT_NE(cls, nullptr);
            EXPECT_EQ(cls->name, c.expected);
        }
    }
}

TEST_F(ModParTest, GetItemReadsPropertiesOnly) {
    std::shared_ptr<ModPar> par = ModPar::GetModParFromJson(R"({"genId":"g7"})", "GenInfoMod", "");
    const std::any genId = par->Get_Item("GenId");
    ASSERT_TRUE(genId.has_value());
    EXPECT_EQ(std::any_cast<std::string>(genId), "g7");
    EXPECT_FALSE(par->Get_Item("genId").has_value());  // a field, not a property
    EXPECT_FALSE(par->Get_Item("Nothing").has_value());
    // A plain ModPar has no such property, so the answer depends on the record's own class.
    EXPECT_FALSE(ModPar().Get_Item("GenId").has_value());
}

TEST_F(ModParTest, RegistryIsStrictAndFeedsTheJsonFieldRegistry) {
    EXPECT_THROW(ModPar::Register<ModPar_GenInfoMod>("ModPar_GenInfoMod"), ArgumentException);
    // One Register call serves both registries: here the fields are found by C++ type, while
    // windows find the class by name.
    const TezJson::JsonTypeFields* fields = TezJson::JsonFieldRegistry::Find(typeid(ModPar_GenInfoMod));
    ASSERT_NE(fields, nullptr);
    EXPECT_EQ(fields->typeName, "ModPar_GenInfoMod");
    // These are genId, style, scale, fromBag and tabs; hidden is not bound, so it does not count.
    EXPECT_EQ(fields->fields.size(), 5U);
    // Every registered class builds a record of its own type.
    for (const ModParClass* cls : ModPar::AllClasses()) {
        SCOPED_TRACE(cls->name);
        std::shared_ptr<ModPar> par = cls->create();
        ASSERT_NE(par, nullptr);
        // typeid gives the dynamic type for an object of polymorphic class, so the record is bound
        // to a reference first; on the pointer it would give just the pointer's static type.
        const ModPar& made = *par;
        EXPECT_EQ(std::type_index(typeid(made)), cls->type);
    }
}

TEST_F(ModParTest, ExtandJsonObjKeepsItsContextAndDropsTheArbiter) {
    std::shared_ptr<ModPar> par =
        ModPar::GetModParFromJson(R"({"extParJs":{"mission":"m1"}})", "TaskMod", "ModPar_ExtandJsonObj");
    auto* record = dynamic_cast<ModPar_ExtandJsonObj*>(par.get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->extParJs["mission"].ToString(), "m1");
    record->superClickModJsonUniqueLicense = [](TezModBase*, const TezJson::JsonData&, const std::string&,
                                                const std::string&,
                                                const TezJson::JsonData&) { return true; };
    record->callParWinOrFailFunc = [](TezModBase*, const TezJson::JsonData&, bool) { return true; };
    // Empties one of the two callbacks set above and leaves the other, and the JSON data, in
    // place.
    par->Dispose();
    EXPECT_FALSE(record->superClickModJsonUniqueLicense);
    EXPECT_TRUE(record->callParWinOrFailFunc);
    EXPECT_FALSE(record->extParJs.IsNull());
}

}  // namespace
}  // namespace test
}  // namespace tez
