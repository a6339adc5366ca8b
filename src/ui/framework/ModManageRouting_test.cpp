/*
 * Drives ModManage's routing of clicks, presses, tab, checkbox and drop-down events, and compares
 * the handlers that ran with an expected list. A test puts a window on top, then raises an event
 * with a window id, an element name such as "Btn_Finish|1", the event and, where item controls
 * take part, the object to search. Handlers note their calls in the shared route log, so what is
 * compared is who answered, in which order and with which parameter. The log and the tutorial
 * hooks are shared state: the log is emptied before each test and between cases, and the hooks are
 * reset after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/EventData.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ClickRoutingTestFixture.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"

namespace tez::test {
namespace {

using platform::PointerEventData;
using platform::SceneObject;
using Strings = std::vector<std::string>;

struct ModManageRoutingTest : ModTestFixture {
    PointerEventData pointer;
    // Holds a PointerEventData*, not the object itself, and points into the fixture, so it is
    // valid for the whole test. An empty std::any in its place marks a call made from code.
    std::any event{&pointer};

    void SetUp() override {
        ModTestFixture::SetUp();
        RouteLog().clear();
    }
    // The tutorial test installs hooks that capture its local variables by reference. Those locals
    // are gone by the time this runs, so a hook left installed would write to dead memory when a
    // later test raises an event.
    void TearDown() override {
        ModManage::isWizarding.ResetForTests();
        ModManage::wizardCanGoOn.ResetForTests();
        ModManage::isRecord.ResetForTests();
        ModManage::recordEvent.ResetForTests();
        ModTestFixture::TearDown();
    }
    template <class T = RouteMod>
    T* TopMod(const std::string& name) {
        T* mod = NewMod<T>(name);
        // Routing needs this step: a window that is only made by NewMod gets no events, as
        // GatesOfTheWindow shows. Activating a second window does not shut out the first, since
        // the click test uses "Win" after "Bare" was activated.
        mod->Activation();
        return mod;
    }
    // A control "List" under the window holding item controls named after their elements.
    SceneObject* Items(TezModBase* mod, const Strings& names) {
        SceneObject* list = Box("List", mod->Object(), 100, 100);
        // The list is a control as well as the parent of the items, so in a search from the top it
        // comes before them. Expected calls that begin with "List." come from this component.
        list->AddComponent<ItemControl>();
        for (const std::string& n : names) {
            SceneObject* o = Box(n.c_str(), list, 10, 10);
            o->AddComponent<TezUIBase>()->objName = n;
            o->AddComponent<ItemControl>();
        }
        return list;
    }
};

// Only the first two parts count: "GenItem|7|extra" gives "GenItem" and "7", and the rest is
// dropped. A missing bar and a bar with nothing after it both give an empty parameter, so a
// handler cannot tell the two apart.
TEST_F(ModManageRoutingTest, NameSplitsAtBars) {
    struct Case {
        const char* objName;
        const char* name;
        const char* par;
    } cases[] = {
        {"Btn_Finish|1", "Btn_Finish", "1"},
        {"GenItem|7|extra", "GenItem", "7"},
        {"Back", "Back", ""},
        {"Tab|", "Tab", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objName);
        const auto [name, par] = ModManage::SplitObjName(c.objName);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(par, c.par);
    }
}

// A click can be answered by a control picked by name, by the window's own handler, by the first
// control that has the handler, or by the window's catch-all. Each case fixes which of them wins
// by naming the one call that must appear in the log.
TEST_F(ModManageRoutingTest, ClickSearchesTheWindowThenTheControls) {
    RouteMod* route = TopMod("Win");
    PlainMod* plain = TopMod<PlainMod>("Bare");
    SceneObject* routeItems = Items(route, {"GenItem|1", "GenItem|2"});
    // The item "Btn_Finish|1" is there to be missed. A targeted search that used the whole name
    // would find it, but the expected answer is "List.Btn_Finish(1)", from the control above it.
    SceneObject* plainItems = Items(plain, {"Btn_Finish|1", "GenItem|2"});
    // It has no parent and so stands in no window, which is what an element raised with kNoMod
    // looks like.
    SceneObject* loose = Box("Loose", nullptr, 10, 10);
    loose->AddComponent<ItemControl>();
    struct Case {
        const char* what;
        std::string modId;
        const char* objName;
        SceneObject* controlObject;
        Strings calls;
    } cases[] = {
        {"the window's handler gets the parameter",
         route->MODID,
         "Btn_Finish|1",
         routeItems,
         {"win.Btn_Finish(1)"}},
        {"the catch-all gets the whole name",
         route->MODID,
         "Btn_Close",
         routeItems,
         {"win.BasicControl(Btn_Close)"}},
        {"the control named like the handler and parameter goes first",
         route->MODID,
         "GenItem|2",
         routeItems,
         {"GenItem|2.GenItem(2)"}},
        {"the targeted key is cut at the first \"_\", so the general pass decides",
         plain->MODID,
         "Btn_Finish|1",
         plainItems,
         {"List.Btn_Finish(1)"}},
        {"no parameter: the general pass", plain->MODID, "GenItem", plainItems, {"List.GenItem()"}},
        {"no handler anywhere: nothing", plain->MODID, "Nothing|1", plainItems, {}},
        {"an element in no window reaches controls only",
         ModManage::kNoMod,
         "GenItem|1",
         loose,
         {"Loose.GenItem(1)"}},
        {"in no window the catch-all is not asked", ModManage::kNoMod, "Btn_Close", routeItems, {}},
        {"an unknown window drops the click", "Gone0", "Btn_Finish|1", routeItems, {}},
    };
    LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole log is compared below, so calls left from the case before would make this one
        // fail. It also means that a second, unexpected handler call is caught.
        RouteLog().clear();
        ModManage::ObjClick(c.modId, c.objName, event, c.controlObject);
        EXPECT_EQ(RouteLog(), c.calls);
    }
}

// Unlike clicks, these events have no catch-all, and the id for "no window" gets no special
// treatment.
TEST_F(ModManageRoutingTest, DownUpAndLongPressHaveNoFallbackAndNoNoModBranch) {
    RouteMod* mod = TopMod("Win");
    SceneObject* loose = Box("Loose", nullptr, 10, 10);
    loose->AddComponent<ItemControl>();
    LogCapture log;
    ModManage::ObjDown(mod->MODID, "Btn|5", event, nullptr);
    ModManage::ObjUp(mod->MODID, "Btn|5", event, nullptr);
    ModManage::ObjLongPress(mod->MODID, "Btn|5", event, nullptr);
    ModManage::ObjDown(mod->MODID, "Other", event, nullptr);  // no catch-all for downs
    // The id is looked up like that of any window and misses, which leaves the message checked
    // below. The ItemControl on the object passed in is not asked, while a click with the same id
    // would reach it.
    ModManage::ObjDown(ModManage::kNoMod, "Btn", event, loose);
    // One comparison covers all five calls: the two that must do nothing show up as the absence of
    // a fourth and fifth entry.
    EXPECT_EQ(RouteLog(), (Strings{"win.down(5)", "win.up(5)", "win.long(5)"}));
    EXPECT_TRUE(log.Contains("没有找到对应的模块：noMod0 , Btn"));
}

// Follows one window through three states: not yet activated, activated but with mouse events
// blocked, and blocked while a down still passes.
TEST_F(ModManageRoutingTest, GatesOfTheWindow) {
    RouteMod* mod = NewMod<RouteMod>("Win");
    // Not the top window: nothing passes.
    ModManage::ObjClick(mod->MODID, "Btn_Finish|1", event, nullptr);
    ModManage::ObjDown(mod->MODID, "Btn", event, nullptr);
    EXPECT_TRUE(RouteLog().empty());
    mod->Activation();
    // Blocked mouse events stop clicks, ups, long presses and bool handlers, not downs.
    mod->SetDisableMouseEventVal(1);
    ModManage::ObjClick(mod->MODID, "Btn_Finish|1", event, nullptr);
    ModManage::ObjUp(mod->MODID, "Btn", event, nullptr);
    ModManage::ObjLongPress(mod->MODID, "Btn", event, nullptr);
    // A blocked tab click answers false, the same answer as a handler that refuses, so the caller
    // cannot tell which of the two happened.
    EXPECT_FALSE(ModManage::TabClick(mod->MODID, "Tab", event, 2, nullptr));
    ModManage::ObjDown(mod->MODID, "Btn", event, nullptr);
    // The log was empty up to here, so this single entry also proves that the four blocked calls
    // before it reached no handler.
    EXPECT_EQ(RouteLog(), (Strings{"win.down()"}));
}

TEST_F(ModManageRoutingTest, BoolHandlersAnswerForTheElement) {
    RouteMod* mod = TopMod("Win");
    PlainMod* plain = TopMod<PlainMod>("Bare");
    // The item "Box|3" would answer a targeted search with "Box|3.box0(3)". The last case expects
    // "List.box0(3)" instead, which shows that bool handlers are searched from the top only.
    SceneObject* items = Items(plain, {"Box|3"});
    struct Case {
        const char* what;
        // The call is stored and not made while the table is built, because the log must be
        // emptied and acceptBool set before it runs.
        std::function<bool()> call;
        bool accept;
        bool result;
        Strings calls;
    } cases[] = {
        {"a tab click gets its index",
         [&] { return ModManage::TabClick(mod->MODID, "Tab|a", event, 4, nullptr); },
         true,
         true,
         {"win.tab4(a)"}},
        {"a refused tab",
         [&] { return ModManage::TabClick(mod->MODID, "Tab|a", event, 4, nullptr); },
         false,
         false,
         {"win.tab4(a)"}},
        {"a checkbox gets 0",
         [&] { return ModManage::CheckBoxClick(mod->MODID, "Box|b", event, nullptr); },
         true,
         true,
         {"win.box0(b)"}},
        {"a drop-down gets the selection",
         [&] { return ModManage::DropSelect(mod->MODID, "Drop", event, 6, nullptr); },
         true,
         true,
         {"win.drop6()"}},
        {"a missing handler refuses",
         [&] { return ModManage::CheckBoxClick(mod->MODID, "Other", event, nullptr); },
         true,
         false,
         {}},
        {"a control answers, first in hierarchy order, without a targeted pass",
         [&] { return ModManage::CheckBoxClick(plain->MODID, "Box|3", event, items); },
         true,
         true,
         {"List.box0(3)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RouteLog().clear();
        // This is the answer of the "Win" window's handlers only. It has no part in the last case,
        // which goes to "Bare", nor in the case without a handler, where accept is true and the
        // result is still false.
        mod->acceptBool = c.accept;
        EXPECT_EQ(c.call(), c.result);
        EXPECT_EQ(RouteLog(), c.calls);
    }
}

// A window in script mode: its bool handlers are told the full handler name, its click
// handlers are looked up as usual.
class ScriptMod : public SampleMod {
  public:
    using SampleMod::SampleMod;
    // The full name is the element's name with the handler suffix, without the parameter: "Tab|t"
    // with index 1 is noted as "win.script1:Tab_TabClickFun(t)".
    bool Tab_TabClickFun(const std::any& e, const std::string& par, int index, const std::string& fullName) {
        Note("win.script" + std::to_string(index) + ":" + fullName, e, par);
        return true;
    }
    void Go_ClickFun(const std::any& e, const std::string& par) { Note("win.Go", e, par); }
    // The strings are the keys that routing makes from an element's name, "Go" giving
    // "Go_ClickFun" for a click and "Tab" giving "Tab_TabClickFun" for a tab. A misspelt key
    // compiles and simply never matches.
    static void BindClickFuns(ClickFunBinder<ScriptMod>& t) {
        t.Class("ScriptMod")
            .Inherit<TezModBase>()
            .Fun("Tab_TabClickFun", &ScriptMod::Tab_TabClickFun)
            .Fun("Go_ClickFun", &ScriptMod::Go_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ScriptMod>(); }
};

// Checks script mode first on a window and then on a control, each time switching the mode off
// again to show that the same binding no longer answers.
TEST_F(ModManageRoutingTest, ScriptModeTellsTheFullName) {
    ScriptMod* scriptMod = TopMod<ScriptMod>("Scripted");
    scriptMod->isScriptMod = true;
    EXPECT_TRUE(ModManage::TabClick(scriptMod->MODID, "Tab|t", event, 1, nullptr));
    ModManage::ObjClick(scriptMod->MODID, "Go|g", event, nullptr);
    // Out of script mode the window has no tab handler of the plain form.
    scriptMod->isScriptMod = false;
    EXPECT_FALSE(ModManage::TabClick(scriptMod->MODID, "Tab|t", event, 1, nullptr));
    EXPECT_EQ(RouteLog(), (Strings{"win.script1:Tab_TabClickFun(t)", "win.Go(g)"}));
    RouteLog().clear();

    // This window has neither a handler for these names nor a catch-all, so whatever is logged
    // comes from the control. That also lets the last check expect an empty log.
    PlainMod* mod = TopMod<PlainMod>("Bare");
    SceneObject* o = Box("Script", mod->Object(), 10, 10);
    auto* script = o->AddComponent<ScriptControl>();
    // The object passed in carries the ScriptControl itself, so the search includes its starting
    // object and not just the objects below it.
    ModManage::ObjClick(mod->MODID, "Go|1", event, o);
    EXPECT_TRUE(ModManage::CheckBoxClick(mod->MODID, "Box|2", event, o));
    EXPECT_EQ(RouteLog(),
              (Strings{"Script.script:Go_ClickFun(1)", "Script.script0:Box_CheckboxClickFun(2)"}));
    // A script handler that did not handle the click leaves it to the window's catch-all.
    RouteMod* route = TopMod("Win");
    SceneObject* s = Box("Script2", route->Object(), 10, 10);
    s->AddComponent<ScriptControl>()->handled = false;
    RouteLog().clear();
    ModManage::ObjClick(route->MODID, "Go|1", event, s);
    // Both calls are logged, the control's first. The control gets the split parameter "1", the
    // catch-all the whole name "Go|1".
    EXPECT_EQ(RouteLog(), (Strings{"Script2.script:Go_ClickFun(1)", "win.BasicControl(Go|1)"}));
    // Out of script mode the control has no handler of that name.
    script->isScriptMod = false;
    RouteLog().clear();
    ModManage::ObjClick(mod->MODID, "Go|1", event, o);
    EXPECT_TRUE(RouteLog().empty());
}

// The tutorial is asked before a player's event is routed and can stop it; an event that passes is
// then recorded. The three lists, of calls, questions and records, differ in length because some
// events skip a stage.
TEST_F(ModManageRoutingTest, TutorialFiltersAndRecordsEventsOfThePlayer) {
    RouteMod* mod = TopMod("Win");
    // Keeps its own copies of the strings, as the hooks receive only references that need not
    // outlive the call.
    struct Seen {
        WizardType type;
        std::string modName, objName;
        int tabIndex;
    };
    std::vector<Seen> asked, recorded;
    ModManage::isWizarding.Install([] { return true; });
    ModManage::wizardCanGoOn.Install([&](WizardType type, const std::string& modName,
                                         const std::string& objName, SceneObject*, int tabIndex, int, int) {
        asked.push_back({type, modName, objName, tabIndex});
        // The names compared are whole element names with their parameter, so "Btn_Finish" alone
        // would not match "Btn_Finish|1".
        return objName == "Btn_Finish|1" || objName == "Tab|x" || objName == "Box";
    });
    ModManage::isRecord.Install([] { return true; });
    ModManage::recordEvent.Install([&](WizardType type, const std::string& modName, TezModBase*,
                                       const std::string& objName, SceneObject*, int tabIndex) {
        recorded.push_back({type, modName, objName, tabIndex});
    });
    ModManage::ObjClick(mod->MODID, "Btn_Close", event, nullptr);  // not the step's element
    ModManage::ObjClick(mod->MODID, "Btn_Finish|1", event, nullptr);
    ModManage::ObjClick(mod->MODID, "Btn_Close", std::any(), nullptr);  // from code: never asked
    // With the handlers refusing, the false results below could also come from the tutorial. The
    // entries "win.tab3(x)" and "win.box0()" in the log show that the tutorial let both through.
    mod->acceptBool = false;
    EXPECT_FALSE(ModManage::TabClick(mod->MODID, "Tab|x", event, 3, nullptr));
    EXPECT_FALSE(ModManage::CheckBoxClick(mod->MODID, "Box", event, nullptr));
    EXPECT_FALSE(ModManage::DropSelect(mod->MODID, "Drop", event, 1, nullptr));  // neither asked nor recorded
    EXPECT_EQ(RouteLog(), (Strings{"win.Btn_Finish(1)", "win.BasicControl(Btn_Close,code)", "win.tab3(x)",
                                   "win.box0()", "win.drop1()"}));
    // Stops the test on a wrong count, since the lines below index into the list. The four
    // questions are Btn_Close, Btn_Finish|1, Tab|x and Box.
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].type, WizardType::ObjClick);
    // The hook is given the window's name, not the id that was passed to ObjClick.
    EXPECT_EQ(asked[0].modName, "Win");
    EXPECT_EQ(asked[2].type, WizardType::TabClick);
    EXPECT_EQ(asked[2].tabIndex, 3);
    // A checkbox has no index for the tutorial and gives -1, although its handler is called with
    // 0.
    EXPECT_EQ(asked[3].tabIndex, -1);
    // Refused bool handlers are recorded too; the click from code is not.
    ASSERT_EQ(recorded.size(), 3u);
    // The positions are shifted against the questions: Btn_Close was asked first but refused, so
    // the first record is the second question.
    EXPECT_EQ(recorded[0].objName, "Btn_Finish|1");
    EXPECT_EQ(recorded[1].type, WizardType::TabClick);
    EXPECT_EQ(recorded[1].tabIndex, 3);
    EXPECT_EQ(recorded[2].type, WizardType::CheckBoxClick);
    EXPECT_EQ(recorded[2].tabIndex, -1);
}

// A window whose only handler throws, to see what routing does with an exception raised in a
// handler.
class ThrowingMod : public SampleMod {
  public:
    using SampleMod::SampleMod;
    void Boom_ClickFun(const std::any&, const std::string&) { throw std::runtime_error("boom"); }
    static void BindClickFuns(ClickFunBinder<ThrowingMod>& t) {
        t.Class("ThrowingMod").Inherit<TezModBase>().Fun("Boom_ClickFun", &ThrowingMod::Boom_ClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ThrowingMod>(); }
};

TEST_F(ModManageRoutingTest, HandlerExceptionsReachTheCaller) {
    ThrowingMod* mod = TopMod<ThrowingMod>("Win");
    // ObjClick lets the exception through, so code that raises clicks itself has to expect
    // whatever a handler throws.
    EXPECT_THROW(ModManage::ObjClick(mod->MODID, "Boom", event, nullptr), std::runtime_error);
}

// Renames a single element step by step and looks it up after each change, so every check depends
// on the name set just before it.
TEST_F(ModManageRoutingTest, ElementsRegisterByTheirNames) {
    RouteMod* mod = TopMod("Win");
    SceneObject* o = Box("Item", mod->Object(), 10, 10);
    auto* ui = o->AddComponent<TezUIBase>();
    ui->SetObjName("GenItem|4", false);
    EXPECT_EQ(ModManage::GetObjByID(mod->MODID, "GenItem|4"), o);
    EXPECT_EQ(ModManage::GetObjByName("Win", "GenItem|4"), o);
    ui->SetObjName("GenItem|5", false);
    // A new name replaces the old one; the element does not stay reachable under both.
    EXPECT_EQ(ModManage::GetObjByID(mod->MODID, "GenItem|4"), nullptr);
    // At this point the element is "GenItem|5". The first search compares only "GenItem"; in the
    // second, "*" covers "Item" and "?" covers "5".
    EXPECT_EQ(ModManage::GetObjByID_FuzzyMatching(mod->MODID, "GenItem|9", false), o);
    EXPECT_EQ(ModManage::GetObjByID_FuzzyMatchingPlus(mod->MODID, "Gen*|?", false), o);
    // A name with a blank routes but is not registered.
    ui->SetObjName("Btn Finish", false);
    EXPECT_EQ(ModManage::GetObjByID(mod->MODID, "Btn Finish"), nullptr);
    ui->SetObjName("Btn_Finish|2", false);
    ui->ClearUI();
    // ClearUI takes the name out of the register while the object itself still exists.
    EXPECT_EQ(ModManage::GetObjByID(mod->MODID, "Btn_Finish|2"), nullptr);
    EXPECT_FALSE(ModManage::CaseModTypeIsTezUIActionListBase(mod->MODID));
}

}  // namespace
}  // namespace tez::test
