// The sample templates of assets/ui/, read through the real registrations and driven by the
// code that takes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/AppDevice.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/media/Animator.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/Text.h"
#include "tests/support/FileText.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/MarqueeController.h"
#include "ui/controls/MobileText.h"
#include "ui/controls/PreText.h"
#include "ui/controls/SimpleButton.h"
#include "ui/controls/TabGroupBase.h"
#include "ui/controls/TabListBase.h"
#include "ui/controls/TextButton.h"
#include "ui/controls/TextControl.h"
#include "ui/controls/TextTips.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/EasyMotion.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIParBase.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using platform::TemplateAsset;

struct SampleTemplatesTest : UiTestFixture {
    SceneObject* canvas = nullptr;
    std::map<std::string, std::shared_ptr<TemplateAsset>> loaded;

    void SetUp() override {
        UiTestFixture::SetUp();
        platform::RegisterPlatformAssets();
        RegisterUiFramework();
        RegisterUiControls();
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        canvas = Box("canvas", nullptr, 1080, 1920);
        UIClass::SetTopCanvas(canvas);
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        TezSceneBase::gameCanvasWidth = 1080;
        AppDevice::_canvasHeight = 1920;
        // The pool's part: the template read from the sample folder, copied under the parent.
        TezModBase::getUIComp_Buff.ResetForTests();
        TezModBase::getUIComp_Buff.Install([this](const std::string& path, SceneObject* parent) {
            return Template(path)->Instantiate(parent);
        });
    }
    void TearDown() override {
        MobileText::ResetForTests();
        FlyUpText::ResetForTests();
        UiTestFixture::TearDown();
    }
    const std::shared_ptr<TemplateAsset>& Template(const std::string& path) {
        auto& asset = loaded[path];
        if (asset == nullptr)
            asset = TemplateAsset::Parse(path, ReadFileText(std::string(TEZ_SAMPLE_UI) + "/" + path));
        return asset;
    }
    static void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += 0.05) Engine::StepSeconds(0.05);
    }
};

// Skipped: the board's 3D templates (general models, horses, weapons, effects, the battle root,
// markers, click cells and general objects), whose component
// types are the board's; the board's tests build them.
bool IsBoardTemplate(const std::string& key) {
    // The board's confirm buttons are UI (the battle window's tip canvas): walked.
    return key.starts_with("GenModel/") || key.starts_with("FX/") ||
           (key.starts_with("Prefab/Main/WarChess/") && !key.ends_with("TipBut.prefab"));
}

// Skipped: the loading screen's template and the login screens' templates, whose window and
// control components are the login library's (the role windows' items too); the login and
// start-up tests open them, and tez-snapshot draws each.
bool IsLoginTemplate(const std::string& key) {
    return key == "Prefab/UI/GameLoadingMod.prefab" || key.starts_with("Prefab/Main/Login/") ||
           key.starts_with("Prefab/Main/Role/");
}

// Skipped: the battle window's template, its skill banners, its dialogs and its result window,
// whose components are the battle interface's; its tests read them.
bool IsBattleWindowTemplate(const std::string& key) {
    return key == "Prefab/UI/WarChessMod.prefab" || key.starts_with("Prefab/Other/showActiveSkill") ||
           key == "Prefab/UI/WarChessDetailMod.prefab" || key == "Prefab/UI/WarJudgeInfoSimpleMod.prefab" ||
           key == "Prefab/UI/WarChessRestraintMod.prefab" || key.starts_with("Prefab/Main/Game/");
}

// Skipped: the world map's root and the chapters' maps, whose pan controller and terrain chunks
// are the board's and the world map's, the campaign map window, the city tips, their rank button,
// their bubble, their cards and icon pair, the kings' talk bubble, the team tip, the
// skip-to-chapter window, the team bar's item and the resource-point windows, whose components are
// the world map's; the world map's tests build them.
bool IsWorldMapTemplate(const std::string& key) {
    // The city templates carry the world map's flag component.
    return key.starts_with("RootMap/") || key.starts_with("Prefab/CityPvE/cityT") ||
           key == "Prefab/Main/WorldMapPVE/WorldMapPVERoot.prefab" ||
           key == "Prefab/Main/WorldMapPVE/WorldMapPVEMod.prefab" ||
           key.starts_with("Prefab/Main/WorldMapPVE/CityTipChildStyle") ||
           key == "Prefab/Main/WorldMapPVE/CityTipMissBubble_Style100.prefab" ||
           key == "Prefab/Main/WorldMapPVE/CityDialogueBubble.prefab" ||
           key == "Prefab/Main/WorldMapPVE/AtvBtn/BtnRank.prefab" ||
           key == "Prefab/Main/WorldMapPVE/CityTipChildAtvCardListUI.prefab" ||
           key == "Prefab/Main/WorldMapPVE/CityTipChildGenIconListUI.prefab" ||
           key == "Prefab/Main/WorldMapPVE/SkipToChapter1Mod.prefab" ||
           key == "Prefab/Main/WorldMapPVE/TeamCanvas.prefab" ||
           key == "Prefab/Main/WorldMapPVE/WorldFtTeamTip.prefab" ||
           key.starts_with("Prefab/Main/ResPoint/") ||
           // the equipment cell carries the world map's round head of its wearer
           key == "Prefab/Control/CommonComp/Grid/GridBase1.prefab";
}

// Skipped: the story windows and widgets and the guide's overlays, whose components are the story
// library's, and the story speaker's 3D studio, whose camera rig is the 3D scenes'; the story tests
// read them, and tez-snapshot draws each window (the overlays with --guide).
bool IsStoryTemplate(const std::string& key) {
    return key.starts_with("Prefab/Main/Story/") || key.starts_with("Prefab/Control/CommonComp/Wizard") ||
           key == "Prefab/Control/CommonUIComp/Comp/CameraPhotoContainer.prefab";
}

// Skipped: the mission-list window and its rows, whose components are the missions library's;
// the missions' tests read them, and tez-snapshot draws the window.
bool IsMissionTemplate(const std::string& key) {
    return key.starts_with("Prefab/Main/Mission/");
}

// Skipped: the general windows and the general icon and heads, whose components are the roster's;
// the main tests open them by taps, the roster's tests fill the icon and heads, and tez-snapshot
// draws each.
bool IsGeneralsTemplate(const std::string& key) {
    return key.starts_with("Prefab/UI/General/") || key.starts_with("Prefab/Main/Team/Comp/");
}

TEST_F(SampleTemplatesTest, EveryTemplateReadsAndInstantiates) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TEZ_SAMPLE_UI)) {
        if (entry.path().extension() != ".prefab") continue;
        const std::string key = std::filesystem::relative(entry.path(), TEZ_SAMPLE_UI).generic_string();
        if (IsBoardTemplate(key) || IsLoginTemplate(key) || IsBattleWindowTemplate(key) ||
            IsWorldMapTemplate(key) || IsStoryTemplate(key) || IsMissionTemplate(key) ||
            IsGeneralsTemplate(key))
            continue;
        SCOPED_TRACE(key);
        SceneObject* instance = nullptr;
        ASSERT_NO_THROW(instance = Template(key)->Instantiate(canvas));
        ASSERT_NE(instance, nullptr);
        ++count;
    }
    EXPECT_GE(count, 8);
}

// The graphics and engine parts of an element; every other component is one of its controls.
bool IsEnginePart(const std::string& type) {
    static const std::set<std::string> parts = {
        // kept: a constant table
        "Image", "RawImage",   "Text",       "RichText", "Canvas",      "CanvasGroup",  "Animator",
        "Mask",  "ScrollRect", "InputField", "Slider",   "BoxCollider", "PlaneCollider"};
    return parts.contains(type);
}

bool HasElementName(const TezJson::JsonData& node) {
    for (const TezJson::JsonData& c : node["components"].Elements())
        if (c.IsObject() && c.ContainsKey("fields") && c["fields"].ContainsKey("objName") &&
            !c["fields"]["objName"].ToText().empty())
            return true;
    return false;
}

// An element the template draws as a button: its name says so ("Btn..", "..Btn", "But..",
// "..But", "..Button", "Click..") and a control of it takes pointer events. Without its element
// name its tap reaches no handler, whatever kind of control carries it.
bool DrawnAsAButton(const TezJson::JsonData& node) {
    if (!node.ContainsKey("name")) return false;
    const std::string name = node["name"].ToText();
    const bool looks = name.starts_with("Btn") || name.starts_with("But") || name.starts_with("Click") ||
                       name.ends_with("Btn") || name.ends_with("But") || name.ends_with("Button");
    // A row or panel of buttons ("BtnListUI", "Btn_Root", "BtnContainer") is no button.
    const bool panel = name.ends_with("UI") || name.ends_with("Root") || name.ends_with("Container");
    if (!looks || panel) return false;
    for (const TezJson::JsonData& c : node["components"].Elements()) {
        if (!c.IsObject() || !c.ContainsKey("type") || IsEnginePart(c["type"].ToText())) continue;
        const bool off = c.ContainsKey("fields") && c["fields"].ContainsKey("mouseEvent") &&
                         c["fields"]["mouseEvent"].IsBoolean() && !c["fields"]["mouseEvent"].GetBoolean();
        if (!off) return true;
    }
    return false;
}

// Buttons whose element name the code gives where it places them, or that take their tap
// themselves.
// An element that takes a tap whatever its name: a checkbox, or an element base over an image
// that is marked as the pointer's target (a panel that only stops taps says so by its pointer
// events being off).
bool TakesATap(const TezJson::JsonData& node) {
    bool target = false, element = false;
    for (const TezJson::JsonData& c : node["components"].Elements()) {
        if (!c.IsObject() || !c.ContainsKey("type")) continue;
        const std::string type = c["type"].ToText();
        const bool has = c.ContainsKey("fields");
        const auto flag = [&](const char* key) {
            return has && c["fields"].ContainsKey(key) && c["fields"][key].IsBoolean()
                       ? std::optional<bool>(c["fields"][key].GetBoolean())
                       : std::nullopt;
        };
        if (type == "Image" && flag("raycastTarget") == true) target = true;
        if ((type == "TezUIBase" || type == "CheckboxBase") && flag("mouseEvent") != false) {
            element = true;
            if (type == "CheckboxBase") target = true;
        }
    }
    return target && element;
}

bool IsNamedWhereItIsPlaced(const std::string& parentPath, const std::string& name) {
    // The city tips name their action cards and their rank button as they lay them out; the PVP
    // tip's rank button only shows the rank mark.
    if (name.starts_with("AtvItemButton") || name == "BtnRank") return true;
    // The battle data preview names each general's row as it lays it out ("FtTeamGen|n").
    if (name.starts_with("WarChessPreGenUI") && parentPath.ends_with("/" + name + ".prefab")) return true;
    // The map names each city's click rectangle after its city.
    if (name == "ClickRect" && parentPath.ends_with("/ClickRect.prefab")) return true;
    // The login button's control and the two-tap skip button answer the tap themselves.
    return (name == "entergameBtn" && parentPath.ends_with("/LoginMainbtnListMod")) || name == "SkipBut";
}

// A button's element name routes its taps and switches its image on for the pointer: a button of
// a window's template without one shows but takes no tap. So does one whose pointer events are
// off, or whose own image is no raycast target (the tap falls through to what lies behind). The
// shared button and checkbox templates are named by the code that places them.
void ButtonsTakingNoTap(const TezJson::JsonData& node, const std::string& path,
                        std::vector<std::string>& out) {
    if (!node.IsObject()) return;
    const std::string here =
        path + "/" + (node.ContainsKey("name") ? node["name"].ToText() : std::string("?"));
    auto off = [](const TezJson::JsonData& c, const char* key) {
        return c.ContainsKey("fields") && c["fields"].ContainsKey(key) && c["fields"][key].IsBoolean() &&
               !c["fields"][key].GetBoolean();
    };
    if (node.ContainsKey("components")) {
        if (TakesATap(node) && !HasElementName(node) && !IsNamedWhereItIsPlaced(path, node["name"].ToText()))
            out.push_back(here + " (takes a tap without an element name)");
        if (DrawnAsAButton(node) && !HasElementName(node) &&
            !IsNamedWhereItIsPlaced(path, node["name"].ToText()))
            out.push_back(here + " (a button without an element name)");
        bool button = false;
        for (const TezJson::JsonData& c : node["components"].Elements()) {
            if (!c.IsObject() || !c.ContainsKey("type")) continue;
            const std::string type = c["type"].ToText();
            if (type != "SimpleButton" && type != "RichTextButton" && type != "TextButton") continue;
            button = true;
            const bool named = c.ContainsKey("fields") && c["fields"].ContainsKey("objName") &&
                               !c["fields"]["objName"].ToText().empty();
            if (!named) out.push_back(here + " (no element name)");
            if (off(c, "mouseEvent")) out.push_back(here + " (pointer events off)");
        }
        for (const TezJson::JsonData& c : node["components"].Elements())
            if (button && c.IsObject() && c.ContainsKey("type") && c["type"].ToText() == "Image" &&
                off(c, "raycastTarget"))
                out.push_back(here + " (its image is no raycast target)");
    }
    if (node.ContainsKey("children"))
        for (const TezJson::JsonData& child : node["children"].Elements())
            ButtonsTakingNoTap(child, here, out);
}

TEST(SampleTemplateButtons, EveryButtonOfAWindowTemplateHasItsElementNameAndTakesATap) {
    std::vector<std::string> untappable;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TEZ_SAMPLE_UI)) {
        if (entry.path().extension() != ".prefab") continue;
        const std::string key = std::filesystem::relative(entry.path(), TEZ_SAMPLE_UI).generic_string();
        if (key.starts_with("Prefab/Control/Component/Button/") ||
            key.starts_with("Prefab/Control/CommonUIComp/Btn/") ||
            key.starts_with("Prefab/Control/Component/Checkbox/") ||
            key.starts_with("Prefab/Control/CommonUIComp/CheckBox/"))
            continue;
        ButtonsTakingNoTap(TezJson::JsonMapper::ToObject(ReadFileText(entry.path().string())), key,
                           untappable);
    }
    EXPECT_TRUE(untappable.empty()) << ::testing::PrintToString(untappable);
}

// The window animations' templates: each state the show and close types name is in its
// controller, and its animator has that controller as soon as it is taken.
TEST_F(SampleTemplatesTest, TheAnimatorTemplatesHoldTheStatesOfEachType) {
    struct Case {
        const char* path;
        const char* state;
        // Where a show ends (whole and visible) and a close ends (invisible).
        float endAlpha;
    };
    const Case cases[] = {
        {TezModBase::kLoadModAniPath, "LoadMod1", 1},   {TezModBase::kLoadModAniPath, "LoadMod2", 1},
        {TezModBase::kLoadModAniPath, "LoadMod3", 1},   {TezModBase::kCloseModAniPath, "CloseMod1", 0},
        {TezModBase::kCloseModAniPath, "CloseMod2", 0}, {TezModBase::kCloseModAniPath, "CloseMod3", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        SceneObject* ani = TezModBase::getUIComp_Buff(c.path, canvas);
        ASSERT_NE(ani, nullptr);
        auto* animator = ani->GetComponent<platform::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->HasState(0, c.state));
        animator->Play(c.state);
        animator->AdvanceTime(5);
        EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
        EXPECT_EQ(ani->GetComponent<platform::Image>()->GetColor().a, c.endAlpha);
        // A show ends at the window's own size (100 x 100 is scale 1).
        if (c.endAlpha == 1)
            EXPECT_EQ(platform::RectTransform::Of(*ani).SizeDelta(), (platform::Vector2{100, 100}));
    }
}

TEST_F(SampleTemplatesTest, TheBannerScrollsItsLines) {
    MobileText::Show();
    Run(4.2);
    MarqueeController* marquee = MobileText::marqueeController();
    ASSERT_NE(marquee, nullptr);
    EXPECT_TRUE(MobileText::mobileText()->ActiveSelf());
    // A 9:16 screen scrolls at the portrait speed.
    EXPECT_FLOAT_EQ(marquee->scrollSpeed, 0.15f);
    MobileText::AddText("天下大势", false, false);
    Run(0.1);
    EXPECT_TRUE(marquee->IsScrolling());
}

TEST_F(SampleTemplatesTest, ANoticeShowsItsTextInTheTemplatesMainLine) {
    Engine::StepSeconds(10);
    FlyUpText::AddFlyUpText("获得铜钱");
    Run(0.1);
    SceneObject* notice = nullptr;
    for (const auto& child : canvas->Children())
        if (child->Name() == "FlyUpText") notice = child.get();
    ASSERT_NE(notice, nullptr);
    SceneObject* main = notice->FindChild("mainTxt");
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->ActiveSelf());
    EXPECT_EQ(main->GetComponent<platform::Text>()->text(), "获得铜钱");
    EXPECT_FALSE(notice->FindChild("mainTxtTran")->ActiveSelf());
}

TEST_F(SampleTemplatesTest, TheTipShowsItsTextAboveTheAnchor) {
    SceneObject* anchor = Box("anchor", canvas, 100, 40);
    TextTips::Show("虎符", platform::RectTransform::Of(*anchor));
    SceneObject* tip = nullptr;
    for (const auto& child : canvas->Children())
        if (child->Name() == "PropNameTips") tip = child.get();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->ActiveSelf());
    EXPECT_EQ(tip->GetComponentInChildren<platform::Text>(true)->text(), "虎符");
    TextTips::Hide();
    EXPECT_FALSE(tip->ActiveSelf());
}

// The buttons' templates carry their look's settings and take their records; checkboxes made
// from the template keep one box checked in a group of one.
TEST_F(SampleTemplatesTest, ButtonAndCheckboxTemplatesTakeTheirRecordsAndGroup) {
    SceneObject* made = Template("Prefab/Control/Component/Button/SimpleButton.prefab")->Instantiate(canvas);
    auto* button = made->GetComponent<SimpleButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ClickInterval, 200u);
    EXPECT_FLOAT_EQ(button->mouseDownScale, 0.9f);
    EXPECT_EQ(button->Width.unit, SetType::Pixel);
    TezUIPar_SimpleButton record;
    record.DefImageName = "btn_yellow";
    record.SetUIPar(*button);
    EXPECT_EQ(button->ClickInterval, 800u);
    EXPECT_EQ(button->DefImageName, "btn_yellow");

    SceneObject* labelled =
        Template("Prefab/Control/Component/Button/TextButton.prefab")->Instantiate(canvas);
    ASSERT_NE(labelled->GetComponent<TextButton>(), nullptr);
    ASSERT_NE(labelled->GetComponentInChildren<TextControl>(true), nullptr);

    std::vector<CheckboxBase*> boxes;
    for (int i = 0; i < 3; ++i) {
        SceneObject* o = Template("Prefab/Control/Component/Checkbox/Checkbox.prefab")->Instantiate(canvas);
        auto* box = o->GetComponent<CheckboxBase>();
        ASSERT_NE(box, nullptr);
        // As a list fills a pooled box: the record's fields first, then the enable joins the group.
        o->SetActive(false);
        TezUIPar_Checkbox boxRecord;
        boxRecord.GroupID = "sample";
        boxRecord.SetUIPar(*box);
        o->SetActive(true);
        boxes.push_back(box);
    }
    for (CheckboxBase* box : boxes) box->SetValue(true);
    EXPECT_FALSE(boxes[0]->Value);
    EXPECT_FALSE(boxes[1]->Value);
    EXPECT_TRUE(boxes[2]->Value);
}

TEST_F(SampleTemplatesTest, TheTabStripTemplateBuildsItsTabsFromTheTabTemplate) {
    SceneObject* made = Template("Prefab/Control/Component/TabList/TabList.prefab")->Instantiate(canvas);
    auto* strip = made->GetComponent<TabListBase>();
    ASSERT_NE(strip, nullptr);
    strip->AdjustInfo(true);
    // Three 100-wide tabs with a 5 % gap, in the content the scroll rect names.
    const float xs[] = {0, 105, 210};
    const char* labels[] = {"出征", "行囊", "武将"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        SceneObject* tab = strip->GetTabGameObject(i);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->Parent(), made->FindChild("Scroll/Content"));
        auto* group = tab->GetComponent<TabTextGroup1>();
        ASSERT_NE(group, nullptr);
        EXPECT_FLOAT_EQ(group->GetRectTransform().AnchoredPosition().x, xs[i]);
        EXPECT_EQ(group->GroupTextID, labels[i]);
        // Laid out by the tab's wake before their own, its picture and label keep the template's
        // units: the picture fills the tab.
        EXPECT_EQ(platform::RectTransform::Of(*tab->FindChild("Pic")).GetRect().Size(),
                  (platform::Vector2{100, 40}));
    }
    EXPECT_EQ(platform::RectTransform::Of(*made->FindChild("Scroll")).GetRect().Size(),
              (platform::Vector2{250, 40}));
    // The tab list record writes into the templated strip.
    TezUIPar_TabList record;
    record.PrefabName = "TabTextGroup1";
    record.TabLableList = {"tab_a", "tab_b"};
    record.TabLength = 2;
    record.TabWidth = {120, SetType::Pixel};
    record.SetUIPar(*strip);
    EXPECT_EQ(strip->TabLength, 2);
    EXPECT_EQ(strip->TabLableList, "tab_a,tab_b");
    EXPECT_FLOAT_EQ(strip->TabWidth.val, 120);
}

// Pictures of the banner and the notices from their templates on a small portrait screen, texts
// drawn as cells. After a deliberate change, rewrite them with
//     TEZ_UPDATE_GOLDEN=1 ./tez_ui_controls_tests --gtest_filter='SampleTemplatePictures.*'
// and look at the new pictures before committing them.
struct SampleTemplatePictures : SampleTemplatesTest {
    static constexpr int kWidth = 360, kHeight = 640;
    void SetUp() override {
        SampleTemplatesTest::SetUp();
        if (platform::Shader::Find(platform::GameShaders::kMarqueeText) == nullptr)
            platform::GameShaders::Register();
        platform::Screen::SetSize(kWidth, kHeight);
        TezSceneBase::screenWidth = kWidth;
        TezSceneBase::gameCanvasWidth = kWidth;
        TezSceneBase::screenHeight = kHeight;
        AppDevice::_canvasHeight = kHeight;
        canvas->AddComponent<platform::Canvas>();
        platform::RectTransform::Of(*canvas).SetSizeDelta({kWidth, kHeight});
    }
    static std::string Match(const char* name) {
        platform::Canvas::ForceUpdateCanvases();
        return platform::render::PictureFile::MatchGolden(
            platform::render::SceneRenderer(platform::render::TextMode::Cells)
                .Draw(kWidth, kHeight, platform::Color{0.3f, 0.4f, 0.5f, 1}),
            std::string(TEZ_GOLDEN_DIR) + "/pictures/" + name);
    }
};

TEST_F(SampleTemplatePictures, TheBannerWithALineGolden) {
    MobileText::Show();
    Run(4.2);
    ASSERT_NE(MobileText::marqueeController(), nullptr);
    MobileText::AddText("<color=#FFD700>捷报</color> 关羽攻下樊城", false, false);
    Run(1);
    EXPECT_EQ(Match("sample_marquee_banner_line.png"), "");
}

TEST_F(SampleTemplatePictures, TwoStackedNoticesGolden) {
    Engine::StepSeconds(10);
    FlyUpText::AddFlyUpText("获得铜钱 x100");
    Run(0.6);
    FlyUpText::AddFlyUpText("招募成功");
    Run(0.6);
    EXPECT_EQ(Match("sample_flyup_two_stacked.png"), "");
}

}  // namespace
}  // namespace tez::test
