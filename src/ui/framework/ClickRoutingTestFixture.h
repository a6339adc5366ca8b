// Sample windows and controls with click handlers that write what reached them into one shared
// log, for the click router's and the element base's tests.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ui/framework/ModTestFixture.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/WindowClasses.h"

namespace tez::test {

inline std::vector<std::string>& RouteLog() {
    static std::vector<std::string> log;
    return log;
}

inline void Note(const std::string& what, const std::any& eventData, const std::string& par) {
    RouteLog().push_back(what + "(" + par + (eventData.has_value() ? "" : ",code") + ")");
}

// A window that declares a handler of every kind and the catch-all.
class RouteMod : public SampleMod {
  public:
    using SampleMod::SampleMod;
    bool acceptBool = true;

    void Btn_Finish_ClickFun(const std::any& e, const std::string& par) { Note("win.Btn_Finish", e, par); }
    void BasicControl_ClickFun(const std::any& e, const std::string& par) {
        Note("win.BasicControl", e, par);
    }
    void Btn_MouseDownFun(const std::any& e, const std::string& par) { Note("win.down", e, par); }
    void Btn_MouseUpFun(const std::any& e, const std::string& par) { Note("win.up", e, par); }
    void Btn_LongPressFun(const std::any& e, const std::string& par) { Note("win.long", e, par); }
    bool Tab_TabClickFun(const std::any& e, const std::string& par, int index) {
        Note("win.tab" + std::to_string(index), e, par);
        return acceptBool;
    }
    bool Box_CheckboxClickFun(const std::any& e, const std::string& par, int index) {
        Note("win.box" + std::to_string(index), e, par);
        return acceptBool;
    }
    bool Drop_DropSelectFun(const std::any& e, const std::string& par, int index) {
        Note("win.drop" + std::to_string(index), e, par);
        return acceptBool;
    }

    static void BindClickFuns(ClickFunBinder<RouteMod>& t) {
        t.Class("RouteMod")
            .Inherit<TezModBase>()
            .Fun("Btn_Finish_ClickFun", &RouteMod::Btn_Finish_ClickFun)
            .Fun("BasicControl_ClickFun", &RouteMod::BasicControl_ClickFun)
            .Fun("Btn_MouseDownFun", &RouteMod::Btn_MouseDownFun)
            .Fun("Btn_MouseUpFun", &RouteMod::Btn_MouseUpFun)
            .Fun("Btn_LongPressFun", &RouteMod::Btn_LongPressFun)
            .Fun("Tab_TabClickFun", &RouteMod::Tab_TabClickFun)
            .Fun("Box_CheckboxClickFun", &RouteMod::Box_CheckboxClickFun)
            .Fun("Drop_DropSelectFun", &RouteMod::Drop_DropSelectFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<RouteMod>(); }
};

// A window with no handlers of its own.
class PlainMod : public SampleMod {
  public:
    using SampleMod::SampleMod;
};

// A control with a click handler for the items it holds and a checkbox handler.
class ItemControl : public TezControlBase {
  public:
    bool acceptBool = true;
    void GenItem_ClickFun(const std::any& e, const std::string& par) {
        Note(gameObject->Name() + ".GenItem", e, par);
    }
    void Btn_Finish_ClickFun(const std::any& e, const std::string& par) {
        Note(gameObject->Name() + ".Btn_Finish", e, par);
    }
    void Btn_MouseDownFun(const std::any& e, const std::string& par) {
        Note(gameObject->Name() + ".down", e, par);
    }
    bool Box_CheckboxClickFun(const std::any& e, const std::string& par, int index) {
        Note(gameObject->Name() + ".box" + std::to_string(index), e, par);
        return acceptBool;
    }
    void SetSelfFun(bool on) { selfFun = on; }

    static void BindClickFuns(ClickFunBinder<ItemControl>& t) {
        t.Class("ItemControl")
            .Inherit<TezControlBase>()
            .Fun("GenItem_ClickFun", &ItemControl::GenItem_ClickFun)
            .Fun("Btn_Finish_ClickFun", &ItemControl::Btn_Finish_ClickFun)
            .Fun("Btn_MouseDownFun", &ItemControl::Btn_MouseDownFun)
            .Fun("Box_CheckboxClickFun", &ItemControl::Box_CheckboxClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ItemControl>(); }
};

// A control in script mode: one handler per suffix, told the full handler name.
class ScriptControl : public TezControlBase {
  public:
    bool handled = true;
    ScriptControl() { isScriptMod = true; }
    bool Script_ClickFun(const std::any& e, const std::string& par, const std::string& fullName) {
        Note(gameObject->Name() + ".script:" + fullName, e, par);
        return handled;
    }
    bool Script_CheckboxClickFun(const std::any& e, const std::string& par, int index,
                                 const std::string& fullName) {
        Note(gameObject->Name() + ".script" + std::to_string(index) + ":" + fullName, e, par);
        return handled;
    }
    static void BindClickFuns(ClickFunBinder<ScriptControl>& t) {
        t.Class("ScriptControl")
            .Inherit<TezControlBase>()
            .Fun("Script_ClickFun", &ScriptControl::Script_ClickFun)
            .Fun("Script_CheckboxClickFun", &ScriptControl::Script_CheckboxClickFun);
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<ScriptControl>(); }
};

// Every handler table read so far: each name is one the router builds (a name before a known
// suffix) with a form that fits it, and the window classes registered by name take the window
// base's handlers (a class that forgot Inherit<TezModBase>() loses "OpenMod|..." buttons).
inline void ExpectEveryHandlerResolves() {
    for (const WindowClass* cls : WindowClasses::All()) {
        SCOPED_TRACE(cls->name);
        platform::SceneObject* o = platform::SceneObject::Create(cls->name);
        o->SetActive(false);
        TezModBase* mod = cls->add(*o);
        ASSERT_NE(mod, nullptr);
        for (const ClickFunTable::Entry& e : ClickFunTable::Of<TezModBase>().Entries())
            EXPECT_NE(mod->ClickFuns().Find(e.name, e.form), nullptr) << e.name;
        platform::SceneObject::Destroy(o);
    }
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
}

}  // namespace tez::test
