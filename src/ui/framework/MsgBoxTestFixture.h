// The message boxes' tests: box templates with the elements the boxes look for, pixel button
// templates, the "CommonBtn" size row, and the controls' box hooks recorded.
#pragma once

#include <string>
#include <vector>

#include "app/CookieUtils.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/Engine.h"
#include "ui/framework/CommonWindowMod.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez::test {

// An element base that templates can name, in pixels as the button templates are.
class BoxElement : public TezUIBase {
  public:
    // Sets all four lengths to pixels, so that sizes taken from the config do not scale with the
    // parent.
    BoxElement() {
        X.unit = SetType::Pixel;
        Y.unit = SetType::Pixel;
        Width.unit = SetType::Pixel;
        Height.unit = SetType::Pixel;
    }
    // No field is bound, so kButtonJson names the type without a "fields" part.
    template <class Table>
    static void BindJsonFields(Table&) {}
};

// A box window of that name and class with the elements the boxes look for.
inline std::string BoxJson(const std::string& name, const std::string& type) {
    // The name serves twice, as the object's name and as MODNAME. Both texts are pasted in
    // unescaped, so they must hold no quotes or backslashes.
    return R"({"name": ")" + name + R"(", "rect": {}, "components": [{"type": ")" + type +
           R"(", "fields": {"MODNAME": ")" + name + R"("}}], "children": [
  {"name": "MsgBoxTitle", "rect": {}}, {"name": "Text_Desc", "rect": {}},
  {"name": "Btn_Root", "rect": {"sizeDelta": [600, 80]}},
  {"name": "Btn_Default", "rect": {}}, {"name": "Btn_Close", "rect": {}}, {"name": "Back", "rect": {}},
  {"name": "Canvas_ChkBox", "rect": {}, "children": [{"name": "CheckBox_ToggleMSG", "rect": {}}]}]})";
}
// MsgBoxMod and its tests reach these children by name, so an element renamed there has to be
// renamed here too.
inline constexpr const char* kPlainBoxJson = R"({"name": "MsgBoxMod", "rect": {}, "components": [
  {"type": "MsgBoxMod", "fields": {"MODNAME": "MsgBoxMod"}}], "children": [
  {"name": "TitleTxtPre"}, {"name": "InfoTxt"}, {"name": "OKBut"}, {"name": "YesBut"}, {"name": "NoBut"},
  {"name": "TipImg"}, {"name": "TipTxt"}]})";
// Buttons stand on the row's left edge, as the button templates do.
inline constexpr const char* kButtonJson =
    R"({"name": "Btn", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
  "pivot": [0, 0.5]}, "components": [{"type": "BoxElement"}]})";

// Plays the template loader and the controls for the box tests. Requests pile up in the bridge
// until Settle answers them, and the three hooks stand in for the title and checkbox controls,
// keeping what they are given in the members at the end.
class MsgBoxTest : public ManagerTestFixture {
  protected:
    void SetUp() override {
        ManagerTestFixture::SetUp();
        // The name must equal the component type in kButtonJson.
        platform::ComponentTypes::Register<BoxElement>("BoxElement");
        // Config, language and cookies are static state that outlives a test, so they are reset
        // both before and after each one.
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        CookieUtils::ResetForTests();
        // Has to follow GameCFG::ResetForTests, so that the size row is still there when a box
        // lays out its buttons.
        GameCFG::SetConfigForTests(
            "prefabSize", TezJson::JsonMapper::ToObject(R"({"CommonBtn": {"widthValue": 150, "widthUnit": 0,
                                                  "heightValue": 60, "heightUnit": 0}})"));
        // The hooks capture this fixture, so they are installed again for each test.
        CommonWindowMod::setBoxTitle.Install(
            [this](platform::SceneObject&, const std::string& title) { titles.push_back(title); });
        // Reads the same flag that setCheckbox writes, so a single checkbox is modelled whatever
        // object is passed; a test can preset it through checked.
        CommonWindowMod::checkboxValue.Install([this](platform::SceneObject&) { return checked; });
        CommonWindowMod::setCheckbox.Install(
            [this](platform::SceneObject&, const std::string& key, bool value) {
                checkboxLabel = key;
                checked = value;
            });
    }
    void TearDown() override {
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        CookieUtils::ResetForTests();
        ManagerTestFixture::TearDown();
    }

    // Lets every asked template arrive, places the queued windows and fills the boxes.
    void Settle() {
        // An answered window can ask for more, such as its button templates, so one pass is not
        // enough. The number of rounds is fixed and does not depend on what is still waiting.
        for (int round = 0; round < 4; ++round) {
            while (!bridge->waiting.empty()) {
                // A copy, since the entry is expected to leave the map once answered and a
                // reference into it would then dangle. The loop relies on that removal to end.
                const std::string path = bridge->waiting.begin()->first;
                // The windows with templates of their own are matched before the general
                // "Prefab/UI/" branch, which would otherwise take such paths. That branch cuts the
                // 10 characters of the prefix and the last 7: "Prefab/UI/FooMod.prefab" has 23, so
                // substr(10, 6) gives "FooMod".
                if (path == bridge->GetModPrefabPath(CommonWindowMod::kModName))
                    bridge->Arrive(path, BoxJson("CommonWindow", "CommonWindowMod"));
                else if (path == bridge->GetModPrefabPath("AgreementMsgBoxMod"))
                    bridge->Arrive(path, BoxJson("AgreementMsgBoxMod", "AgreementMsgBoxMod"));
                else if (path == bridge->GetModPrefabPath("MsgBoxMod"))
                    bridge->Arrive(path, kPlainBoxJson);
                else if (path.find("/Btn/") != std::string::npos)
                    bridge->Arrive(path, kButtonJson);
                else if (path.find("Prefab/UI/") == 0)
                    bridge->ArriveMod(path.substr(10, path.size() - 17));
                else
                    bridge->Arrive(path, R"({"name": "Res"})");
            }
            UIClass::RunMod();
            platform::Engine::Step(3);
        }
    }
    // Null when the top window is no CommonWindowMod.
    static CommonWindowMod* Top() { return dynamic_cast<CommonWindowMod*>(UIClass::GetTopUIModBase()); }
    // The press goes through ModManage by MODID and object name rather than straight to the
    // handler, so the click binding is exercised too. A null box ends just this helper: ASSERT_NE
    // returns from Click, and the calling test runs on.
    static void Click(TezModBase* box, const std::string& objName) {
        ASSERT_NE(box, nullptr);
        ModManage::ObjClick(box->MODID, objName, {}, nullptr);
        platform::Engine::Step(3);
    }

    // Titles in the order they were set, repeats included.
    std::vector<std::string> titles;
    std::string checkboxLabel;
    bool checked = false;
};

}  // namespace tez::test
