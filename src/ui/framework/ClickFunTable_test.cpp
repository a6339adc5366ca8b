/*
 * Checks that handler tables refuse faulty declarations, that names split into the right suffixes,
 * and that a class can replace a handler it inherits. Small window classes each bind their
 * handlers in BindClickFuns, and the first ClickFunTable::Of call for a class runs that binding,
 * so declaration errors surface there. The last test walks the process-wide list of tables, which
 * also holds those read by earlier tests in the same run.
 */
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
        // Inherit has to come before Fun: in the other order the base's Back_ClickFun would meet
        // an entry already present and the binding would throw.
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
    static void BindClickFuns(ClickFunBinder<NoSuffixMod>& t) {
        t.Class("NoSuffixMod").Fun("A_Click", &NoSuffixMod::A);
    }
};
class BareSuffixMod : public SampleMod {
  public:
    void A(const std::any&, const std::string&) {}
    static void BindClickFuns(ClickFunBinder<BareSuffixMod>& t) {
        // The name equals its suffix, leaving nothing before it for an element name.
        t.Class("BareSuffixMod").Fun("_ClickFun", &BareSuffixMod::A);
    }
};
class WrongFormMod : public SampleMod {
  public:
    void A(const std::any&, const std::string&) {}
    static void BindClickFuns(ClickFunBinder<WrongFormMod>& t) {
        // A void handler is bound in the Plain form, while "_TabClickFun" calls for one that
        // returns bool.
        t.Class("WrongFormMod").Fun("Tab_TabClickFun", &WrongFormMod::A);
    }
};
class WrongBoolMod : public SampleMod {
  public:
    bool A(const std::any&, const std::string&, int) { return true; }
    static void BindClickFuns(ClickFunBinder<WrongBoolMod>& t) {
        t.Class("WrongBoolMod").Fun("Tab_ClickFun", &WrongBoolMod::A);
    }
};

// The exception leaves Of while its static table is being initialised, so a faulty table is never
// listed and the registry walk below does not meet it.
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
        {"Btn_ClickFun", "_ClickFun", false},
        {"Tab_TabClickFun", "_TabClickFun", true},
        {"Box_CheckboxClickFun", "_CheckboxClickFun", true},
        {"Drop_DropSelectFun", "_DropSelectFun", true},
        {"Btn_MouseDownFun", "_MouseDownFun", false},
        {"Btn_LongPressFun", "_LongPressFun", false},
        {"Btn_Click", "", false},
    };
    // "Btn_Click" has no known suffix: SuffixOf answers with an empty view, and an empty suffix
    // does not count as a bool one.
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
    // The stored call casts the component to OverridingMod without a check, so it must be given an
    // object of that class. The counter proves that the replacement ran and not the base's
    // handler.
    back->call(mod, std::any(), "", 0, "Back_ClickFun");
    EXPECT_EQ(mod.backs, 1);
    // Redeclaring one name leaves the other inherited handlers in place.
    EXPECT_NE(t.Find("OpenMod_ClickFun", ClickFunForm::Plain), nullptr);
}

TEST(ClickFunTable, RegistryWalksEveryClassesHandlers) {
    WindowClasses::Register<RouteMod>("RouteMod");
    WindowClasses::Register<OverridingMod>("OverridingMod");
    WindowClasses::Register<TezModExtend>("TezModExtend");
    // A table is listed only once it has been read, so the control classes, which are not
    // registered as windows here, are read by hand to bring them into the walk.
    ClickFunTable::Of<TezControlBase>();
    ClickFunTable::Of<ItemControl>();
    ClickFunTable::Of<ScriptControl>();
    ExpectEveryHandlerResolves();
}

}  // namespace
}  // namespace tez::test
