#include "ui/framework/ClickFunTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "ui/framework/ClickRoutingTestFixture.h"
#include "ui/framework/TezModExtend.h"
#include "ui/framework/WindowClasses.h"

namespace tez::test {
namespace {

class OverridingMod : public SampleMod {
  public:
    using SampleMod::SampleMod;
    int backs = 0;
    void Back_ClickFun(const std::any&, const std::string&) { ++backs; }
    static void BindClickFuns(ClickFunBinder<OverridingMod>& t) {
        t.Class("OverridingMod").Inherit<TezModBase>().Fun("Back_ClickFun", &OverridingMod::Back_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<OverridingMod>(); }
};

// Each declares one fault.
class TwiceMod : public SampleMod {
  public:
    void A_ClickFun(const std::any&, const std::string&) {}
    static void BindClickFuns(ClickFunBinder<TwiceMod>& t) {
        t.Class("TwiceMod").Fun("A_ClickFun", &TwiceMod::A_ClickFun).Fun("A_ClickFun", &TwiceMod::A_ClickFun);
    }
};
class NoSuffixMod : public SampleMod {
  public:
    void A(const std::any&, const std::string&) {}
    static void BindClickFuns(ClickFunBinder<NoSuffixMod>& t) { t.Class("NoSuffixMod").Fun("A_Click", &NoSuffixMod::A); }
};
class BareSuffixMod : public SampleMod {
  public:
    void A(const std::any&, const std::string&) {}
    static void BindClickFuns(ClickFunBinder<BareSuffixMod>& t) { t.Class("BareSuffixMod").Fun("_ClickFun", &BareSuffixMod::A); }
};
class WrongFormMod : public SampleMod {
  public:
    void A(const std::any&, const std::string&) {}
    static void BindClickFuns(ClickFunBinder<WrongFormMod>& t) {
        t.Class("WrongFormMod").Fun("Tab_TabClickFun", &WrongFormMod::A);
    }
};
class WrongBoolMod : public SampleMod {
  public:
    bool A(const std::any&, const std::string&, int) { return true; }
    static void BindClickFuns(ClickFunBinder<WrongBoolMod>& t) { t.Class("WrongBoolMod").Fun("Tab_ClickFun", &WrongBoolMod::A); }
};

TEST(ClickFunTable, DeclarationsAreStrict) {
    struct Case {
        const char* what;
        std::function<void()> read;
    } cases[] = {
        {"twice", [] { ClickFunTable::Of<TwiceMod>(); }},
        {"no suffix", [] { ClickFunTable::Of<NoSuffixMod>(); }},
        {"only a suffix", [] { ClickFunTable::Of<BareSuffixMod>(); }},
        {"a plain handler for a bool suffix", [] { ClickFunTable::Of<WrongFormMod>(); }},
        {"a bool handler for a plain suffix", [] { ClickFunTable::Of<WrongBoolMod>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(c.read(), std::invalid_argument);
    }
}

TEST(ClickFunTable, SuffixesAndForms) {
    struct Case {
        const char* name;
        const char* suffix;
        bool isBool;
    } cases[] = {
        {"Btn_ClickFun", "_ClickFun", false},          {"Tab_TabClickFun", "_TabClickFun", true},
        {"Box_CheckboxClickFun", "_CheckboxClickFun", true}, {"Drop_DropSelectFun", "_DropSelectFun", true},
        {"Btn_MouseDownFun", "_MouseDownFun", false},  {"Btn_LongPressFun", "_LongPressFun", false},
        {"Btn_Click", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClickFunTable::SuffixOf(c.name), c.suffix);
        EXPECT_EQ(ClickFunTable::IsBoolSuffix(c.suffix), c.isBool);
    }
    // A handler of another form is not the one asked for.
    const ClickFunTable& t = ClickFunTable::Of<RouteMod>();
    EXPECT_NE(t.Find("Tab_TabClickFun", ClickFunForm::Bool), nullptr);
    EXPECT_EQ(t.Find("Tab_TabClickFun", ClickFunForm::ScriptBool), nullptr);
    EXPECT_EQ(t.Find("Missing_ClickFun", ClickFunForm::Plain), nullptr);
}

TEST(ClickFunTable, AClassMayRedeclareAnInheritedHandler) {
    const ClickFunTable& t = ClickFunTable::Of<OverridingMod>();
    OverridingMod mod("Over");
    const ClickFunTable::Entry* back = t.Find("Back_ClickFun", ClickFunForm::Plain);
    ASSERT_NE(back, nullptr);
    back->call(mod, std::any(), "", 0, "Back_ClickFun");
    EXPECT_EQ(mod.backs, 1);
    EXPECT_NE(t.Find("OpenMod_ClickFun", ClickFunForm::Plain), nullptr);
}

// Every handler class: each handler of its bases is found on it too, in the form declared, and
// every name is one the router builds (a name before a known suffix).
TEST(ClickFunTable, RegistryWalksEveryClassesHandlers) {
    ClickFunTable::Of<TezModBase>();
    ClickFunTable::Of<TezModExtend>();
    ClickFunTable::Of<TezControlBase>();
    ClickFunTable::Of<RouteMod>();
    ClickFunTable::Of<ItemControl>();
    ClickFunTable::Of<ScriptControl>();
    const ClickFunTable& base = ClickFunTable::Of<TezModBase>();
    for (const ClickFunTable* table : ClickFunTable::All()) {
        SCOPED_TRACE(table->ClassName());
        for (const ClickFunTable::Entry& e : table->Entries()) {
            SCOPED_TRACE(e.name);
            const std::string_view suffix = ClickFunTable::SuffixOf(e.name);
            ASSERT_FALSE(suffix.empty());
            EXPECT_EQ(ClickFunTable::IsBoolSuffix(suffix),
                      e.form == ClickFunForm::Bool || e.form == ClickFunForm::ScriptBool);
            EXPECT_EQ(table->Find(e.name, e.form), &e);
        }
    }
    // Window classes registered by name inherit the window base's handlers.
    for (const WindowClass* cls : WindowClasses::All()) {
        SCOPED_TRACE(cls->name);
        platform::SceneObject* o = platform::SceneObject::Create(cls->name);
        TezModBase* mod = cls->add(*o);
        ASSERT_NE(mod, nullptr);
        for (const ClickFunTable::Entry& e : base.Entries())
            EXPECT_NE(mod->ClickFuns().Find(e.name, e.form), nullptr) << e.name;
        platform::SceneObject::Destroy(o);
    }
}

}  // namespace
}  // namespace tez::test
