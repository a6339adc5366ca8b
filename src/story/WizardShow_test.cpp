// The guide's pointer, mask and tips from their sample templates and materials, placed on targets
// of a fixed screen through the story library's registration.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScreenPoints.h"
#include "story/StoryWindowTestFixture.h"
#include "story/WizardOverlays.h"
#include "story/WizardPlayClass.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/controls/SkeletonControl.h"
#include "ui/controls/TextBase.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez::test {
namespace {

using platform::LogType;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

// Gives each test a fixed screen, the mask materials, the size table and the four overlay
// templates already in UIClass::uiPrefabList, so that the first WizardShow can build the overlays
// without waiting for a load. Tests then place a Target, call WizardShow and read the static state
// of WizardPlayClass.
class WizardShowTest : public StoryWindowTest {
  protected:
    void SetUp() override {
        StoryWindowTest::SetUp();
        if (platform::Shader::Find("UI/Blackout") == nullptr) platform::GameShaders::Register();
        // the two materials as shipped
        const std::filesystem::path shipped = std::filesystem::path(TEZ_SAMPLE_UI) / "../package/builtin";
        for (const char* mat :
             {"Material/UI/UI_Blackout.mat", "Material/Animation/Ani_FourSquareShrink.mat"}) {
            std::filesystem::create_directories((builtin / mat).parent_path());
            std::filesystem::copy_file(shipped / mat, builtin / mat,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        GameCFG::SetConfigForTests("prefabSize", TezJson::JsonMapper::ToObject(ReadTable("prefabSize")));
        // Registered under the same paths InitWizardPoint asks for; a single missing one keeps all
        // four overlays from being built.
        for (const char* path : {WizardPlayClass::WizardBlackoutPath, WizardPlayClass::WizardPointPath,
                                 WizardPlayClass::WizardTipsStylePath, WizardPlayClass::WizardTipsPath})
            UIClass::uiPrefabList[path] = platform::TemplateAsset::Parse(path, ReadSample(path));
        // 50 px per cm makes the smallest frame side 0.6 * 50 = 30 px before the margin.
        SetScreen(1080, 1920, 50);
    }
    void TearDown() override {
        GameCFG::ResetForTests();
        StoryWindowTest::TearDown();
        UiConfig::ResetForTests();
        TezSceneBase::ResetForTests();
    }
    static std::string ReadTable(const std::string& name) {
        std::ifstream in(std::string(TEZ_SAMPLE_TABLE_DIR) + "/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The screen, the framework's screen values and density, and the canvas covering the screen.
    void SetScreen(int w, int h, float dpc) {
        platform::Screen::SetSize(w, h);
        // The framework keeps its own screen values beside the platform's; WizardShow reads both
        // UiConfig and TezSceneBase, so all must agree.
        TezSceneBase::screenWidth = w;
        TezSceneBase::screenHeight = h;
        TezSceneBase::gameCanvasWidth = w;
        UiConfig::measuredDpc = dpc;
        RectTransform& canvas = RectTransform::Of(*gameCanvas);
        canvas.SetSizeDelta({static_cast<float>(w), static_cast<float>(h)});
        platform::Engine::Step();
    }
    // A w x h px target centred at (x, y) px from the screen's top-left corner.
    SceneObject* Target(float x, float y, float w, float h) {
        SceneObject* o = SceneObject::Create("Target", gameCanvas);
        RectTransform& r = RectTransform::Of(*o);
        r.SetAnchors({0, 1});
        r.SetPivot({0.5f, 0.5f});
        r.SetSizeDelta({w, h});
        // Y is negated because the anchor is the canvas's top-left corner and canvas y grows
        // upwards: (540, 480) becomes (540, -480).
        r.SetAnchoredPosition({x, -y});
        return o;
    }
    // canfaultTolerant 1 skips the middle-zone check, so targets near an edge do not call into a
    // module unless onceOutside is set.
    static WizardInfo Step(int sizeNoLimit = 0, float sizeScale = 1, const std::string& tip = "") {
        WizardInfo step;
        step.wizardType = WizardType::ObjClick;
        step.canfaultTolerant = 1;
        step.sizeNoLimit = sizeNoLimit;
        step.sizeScale = sizeScale;
        step.tipText = tip;
        return step;
    }
    // Valid only after a WizardShow has built the overlays, as the material is created there.
    static platform::Material& Mask() { return *WizardPlayClass::blackoutMaterial; }
};

// Each row gives a target size and the expected frame size divided by 100. For 300 x 200 the pads
// are 36 and 24; the smaller makes 324 x 224, so 3.24 x 2.24, and the cap multiplies both by 2.4 /
// 3.24. Mode 2 multiplies by 10000, and a scale of -2 doubles the result.
TEST_F(WizardShowTest, TheFrameKeepsAnEqualMarginAndIsCappedUnlessUnlimited) {
    struct Case {
        const char* name;
        float w, h;
        int sizeNoLimit;
        float sizeScale;
        Vector2 scale;
    };
    // 0.6 cm is 30 px at 50 px per cm; the base size of "WizardPoint" is 100 x 100 px.
    const Case cases[] = {
        {"a thin target: the padding of its height, 12", 20, 100, 0, 1, {0.32f, 1.12f}},
        {"a tiny target: never below 0.6 cm x 1.12", 10, 10, 0, 1, {0.336f, 0.336f}},
        {"a large target, capped at 2.4", 300, 200, 0, 1, {2.4f, 2.24f * 2.4f / 3.24f}},
        {"unlimited", 300, 200, 1, 1, {3.24f, 2.24f}},
        {"covering the screen", 300, 200, 2, 1, {32400, 22400}},
        {"scaled by the size scale's magnitude", 20, 100, 0, -2, {0.64f, 2.24f}},
        {"a target without extent: nothing infinite", 0, 0, 0, 1, {0, 0}},
        {"without width", 0, 100, 0, 1, {0.12f, 1.12f}},
    };
    // The last two rows divide by zero: no width gives padW = 0 * infinity = NaN, which loses to
    // padH = 12, hence 0.12; with no extent both pads are NaN and Finite turns the scale into 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetScreen(1080, 1920, 50);
        SceneObject* target = Target(540, 960, c.w, c.h);
        WizardPlayClass::WizardShow(target, Step(c.sizeNoLimit, c.sizeScale), true);
        // The tolerance grows with the value, to 32.4 for 32400, as float rounding does.
        EXPECT_NEAR(WizardPlayClass::wizardScale.x, c.scale.x, 1e-3f * std::max(1.0f, c.scale.x));
        EXPECT_NEAR(WizardPlayClass::wizardScale.y, c.scale.y, 1e-3f * std::max(1.0f, c.scale.y));
        for (float v : std::initializer_list<float>{WizardPlayClass::destMinX, WizardPlayClass::destMaxX,
                                                    WizardPlayClass::destMinY, WizardPlayClass::destMaxY,
                                                    WizardPlayClass::startMinX, WizardPlayClass::startMaxY})
            EXPECT_TRUE(std::isfinite(v));
        const Vector3 scale = RectTransform::Of(*WizardPlayClass::wizardPoint.lock()).LocalScale();
        EXPECT_FLOAT_EQ(scale.x, WizardPlayClass::wizardScale.x);
        EXPECT_FLOAT_EQ(scale.y, WizardPlayClass::wizardScale.y);
        WizardPlayClass::ClearWizardShow();
        SceneObject::Destroy(target);
    }
}

TEST_F(WizardShowTest, TheHoleSurroundsTheTargetAndTheFirstShowDarkensNothing) {
    SetScreen(1080, 1920, 50);
    // A WizardSizeAdjust doubles the width and moves the centre a quarter of the width right.
    SceneObject* target = Target(540, 480, 20, 100);
    auto* adjust = target->AddComponent<WizardSizeAdjust>();
    // The offset uses the width before doubling: 0.25 * 20 = 5 moves the centre from 540 to 545.
    adjust->XY = {0.25f, 0};
    adjust->WH = {2, 1};
    WizardPlayClass::WizardShow(target, Step(), true);
    EXPECT_NEAR(WizardPlayClass::wizardPos.x, 545, 0.01f);
    EXPECT_NEAR(WizardPlayClass::wizardPos.y, -480, 0.01f);
    // 40 x 100 px: the padding 4.8 (12 % of the width) gives a frame of 44.8 x 104.8 px.
    EXPECT_NEAR(WizardPlayClass::destMinX, (545 - 22.4f) / 1080.0f, 1e-4f);
    EXPECT_NEAR(WizardPlayClass::destMaxX, (545 + 22.4f) / 1080.0f, 1e-4f);
    // The mask counts y from the bottom, the target from the top, hence the 1 - and the lower edge
    // at 480 + 52.4.
    EXPECT_NEAR(WizardPlayClass::destMinY, 1 - (480 + 52.4f) / 1920.0f, 1e-4f);
    EXPECT_NEAR(WizardPlayClass::destMaxY, 1 - (480 - 52.4f) / 1920.0f, 1e-4f);
    // The start rectangle covers the screen, and the mask starts there.
    EXPECT_LE(WizardPlayClass::startMinX, 0.0001f);
    EXPECT_GE(WizardPlayClass::startMaxX, 0.9999f);
    // The gap below the hole is the widest, 0.72, so this side ends at 0 and the others lie
    // outside the screen.
    EXPECT_LE(WizardPlayClass::startMinY, 0.0001f);
    EXPECT_GE(WizardPlayClass::startMaxY, 0.9999f);
    EXPECT_FLOAT_EQ(Mask().GetFloat("_MinX"), WizardPlayClass::startMinX);
    EXPECT_FLOAT_EQ(Mask().GetFloat("_MaxY"), WizardPlayClass::startMaxY);
    EXPECT_FLOAT_EQ(Mask().GetFloat("_xCaseDistance"), 0.05f);
    EXPECT_FLOAT_EQ(Mask().GetFloat("_yCaseDistance"), 0.05f * 1080 / 1920);
    EXPECT_TRUE(WizardPlayClass::wizardBlackout.lock()->ActiveSelf());
    EXPECT_TRUE(WizardPlayClass::wizardPoint.lock()->ActiveSelf());
    // The pointer eases after the target, 30 % of the way per placement.
    const RectTransform& pointer = RectTransform::Of(*WizardPlayClass::wizardPoint.lock());
    // Taken after the first show, which already moved the pointer 30 % of the way; a copy, so the
    // loop does not change it.
    const Vector2 first = pointer.AnchoredPosition();
    // The remaining way shrinks by the factor 0.7 each call; well before 200 calls the steps fall
    // under the threshold and WizardShow returns early.
    for (int i = 0; i < 200; ++i) WizardPlayClass::WizardShow(target, Step(), false);
    EXPECT_NEAR(pointer.AnchoredPosition().x, 545, 0.01f);
    EXPECT_NEAR(pointer.AnchoredPosition().y, -480, 0.01f);
    EXPECT_NE(first.x, pointer.AnchoredPosition().x);
    // Cleared: every overlay hidden, nothing shown.
    WizardPlayClass::ClearWizardShow();
    // The handles must still lock here, since clearing only hides the overlays.
    EXPECT_FALSE(WizardPlayClass::wizardBlackout.lock()->ActiveSelf());
    EXPECT_FALSE(WizardPlayClass::wizardPoint.lock()->ActiveSelf());
    EXPECT_EQ(WizardPlayClass::nowShowWizardInfo, nullptr);
}

// Walks showMaskAniType through its states: 1 after the first show, 2 once closed, 0 when a step
// with a positive scale reopens the mask.
TEST_F(WizardShowTest, ANegativeSizeScaleClosesTheMaskOntoTheHoleAndKeepsIt) {
    SetScreen(1080, 1920, 50);
    SceneObject* target = Target(300, 600, 200, 100);
    WizardPlayClass::WizardShow(target, Step(0, -1), true);
    EXPECT_EQ(WizardPlayClass::showMaskAniType, 1);
    EXPECT_EQ(WizardPlayClass::focusWizardPointCount, 1);
    // Before its start (0.1 s later) the mask stays open.
    WizardPlayClass::WizardShow(target, Step(0, -1), false);
    EXPECT_FLOAT_EQ(Mask().GetFloat("_MinX"), WizardPlayClass::startMinX);
    // The animation starts 0.1 s after the first show, so 0.01 s of it has passed and t is a
    // little over 0.6.
    platform::Engine::StepSeconds(0.11);
    WizardPlayClass::WizardShow(target, Step(0, -1), false);
    const float partway = Mask().GetFloat("_MinX");
    // For this target startMinX is -0.479 and destMinX 0.180, so 60 % of the way is -0.084. The
    // 1e-4 allows for rounding.
    EXPECT_GT(partway, WizardPlayClass::startMinX +
                           0.6f * (WizardPlayClass::destMinX - WizardPlayClass::startMinX) - 1e-4f);
    EXPECT_LT(partway, WizardPlayClass::destMinX);
    // Must carry the clock past maskAniTime, since state 2 is set only after the full time,
    // although the bounds arrive at two thirds of it.
    platform::Engine::StepSeconds(0.5);
    WizardPlayClass::WizardShow(target, Step(0, -1), false);
    EXPECT_EQ(WizardPlayClass::showMaskAniType, 2);
    EXPECT_FLOAT_EQ(Mask().GetFloat("_MinX"), WizardPlayClass::destMinX);
    EXPECT_FLOAT_EQ(Mask().GetFloat("_MaxY"), WizardPlayClass::destMaxY);
    // The target moves: a negative scale keeps the darkening, a positive one clears it.
    RectTransform::Of(*target).SetAnchoredPosition({320, -600});
    WizardPlayClass::WizardShow(target, Step(0, -1), false);
    EXPECT_EQ(WizardPlayClass::showMaskAniType, 2);
    // A further move makes sure the placement is not ended by the standstill check, which comes
    // before the reopening.
    RectTransform::Of(*target).SetAnchoredPosition({340, -600});
    WizardPlayClass::WizardShow(target, Step(0, 1), false);
    EXPECT_EQ(WizardPlayClass::showMaskAniType, 0);
    EXPECT_FLOAT_EQ(Mask().GetFloat("_MinX"), 0);
    EXPECT_FLOAT_EQ(Mask().GetFloat("_MaxX"), 100000);
}

// Shown only once: a further placement would hide both again and restart the wait.
TEST_F(WizardShowTest, AHideTimeRevealsPointerAndTipOnlyAfterIt) {
    SetScreen(1080, 1920, 50);
    SceneObject* target = Target(540, 960, 200, 100);
    WizardInfo step = Step(0, 1, "@稍等");
    step.hideTime = 0.5f;
    WizardPlayClass::WizardShow(target, step, true);
    auto* pointer = WizardPlayClass::wizardPoint.lock()->GetComponent<platform::CanvasGroup>();
    auto* bubble = WizardPlayClass::wizardTips.lock()->GetComponent<platform::CanvasGroup>();
    EXPECT_FLOAT_EQ(pointer->Alpha(), 0);
    EXPECT_FLOAT_EQ(bubble->Alpha(), 0);
    platform::Engine::StepSeconds(0.3);
    EXPECT_FLOAT_EQ(pointer->Alpha(), 0);
    platform::Engine::StepSeconds(0.3);
    platform::Engine::Step();
    EXPECT_FLOAT_EQ(pointer->Alpha(), 1);
    EXPECT_FLOAT_EQ(bubble->Alpha(), 1);
}

// The hole is 112 px high here. With the centre at 1500 its edges lie at 0.190 and 0.248 from the
// bottom; the upper one is nearer to 0.618, so the bubble goes above. Each arrow row contradicts
// this rule, so it shows that the arrow wins.
TEST_F(WizardShowTest, TheBubbleSitsOnTheEdgeTheTipOrTheTargetsHeightChooses) {
    struct Case {
        const char* tip;
        float y;  // the target's centre, px from the top of a 1920 px screen
        bool grid;
        bool below;
    };
    const Case cases[] = {
        {"↓看这里", 1500, false, true},
        {"↑看这里", 300, false, false},
        {"看这里", 300, false, true},  // centre above 61.8 % of the height
        {"看这里", 1500, false, false},
        // a cell's bubble hangs under it: its anchor moves down by the cell's and its own height
        {"看这里", 1500, true, true},
        {"@看这里", 300, false, true},  // without the head image
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tip) + " at " + std::to_string(c.y));
        SetScreen(1080, 1920, 50);
        SceneObject* target = Target(540, c.y, 200, 100);
        WizardInfo step = Step(0, 1, c.tip);
        if (c.grid) step.wizardType = WizardType::GridClick;
        WizardPlayClass::WizardShow(target, step, true);
        // the bubble rides with the easing pointer until it settles
        for (int i = 0; i < 200; ++i) WizardPlayClass::WizardShow(target, step, false);
        SceneObject* bubble = WizardPlayClass::wizardTips.lock().get();
        ASSERT_TRUE(bubble->ActiveSelf());
        WizardTips* tips = WizardPlayClass::wizardTipsCon.Get().Get();
        const std::string text = tips->m_Txt->GetTextKey();
        // Arrow and @ marks must be gone from the text, since all rows end in the same words.
        EXPECT_EQ(text, "看这里");
        // Comparing one byte suffices: @ is ASCII, and no byte of a UTF-8 arrow or Chinese
        // character equals it.
        EXPECT_EQ(tips->headTR->Object()->ActiveSelf(), c.tip[0] != '@');
        // The bubble's background against the hole's edges, on the canvas (y up from its top).
        const auto corners = RectTransform::Of(*tips->img_TezUIBase->Object()).GetWorldCorners();
        Vector2 bottomLeft, topLeft;
        const RectTransform& canvas = RectTransform::Of(*gameCanvas);
        WizardCanvasPoint(canvas, platform::ScreenPoints::WorldToScreenPoint(nullptr, corners[0]),
                          bottomLeft);
        WizardCanvasPoint(canvas, platform::ScreenPoints::WorldToScreenPoint(nullptr, corners[1]), topLeft);
        // Back from fractions to canvas pixels, inverting the + 1 of WizardShow: an edge at 0.8
        // becomes -384.
        const float holeTop = (WizardPlayClass::destMaxY - 1) * 1920,
                    holeBottom = (WizardPlayClass::destMinY - 1) * 1920;
        if (c.below)
            EXPECT_LE(topLeft.y, holeBottom + 1) << topLeft.y << " " << holeBottom;
        else
            EXPECT_GE(bottomLeft.y, holeTop - 1) << bottomLeft.y << " " << holeTop;
        WizardPlayClass::ClearWizardShow();
        SceneObject::Destroy(target);
    }
}

TEST_F(WizardShowTest, ABubbleLeavingTheScreenOnTheRightIsPulledBack) {
    SetScreen(1080, 1920, 50);
    SceneObject* target = Target(1060, 300, 40, 40);
    WizardPlayClass::WizardShow(target, Step(0, 1, "@这是一句很长很长的提示文字"), true);
    for (int i = 0; i < 200; ++i)
        WizardPlayClass::WizardShow(target, Step(0, 1, "@这是一句很长很长的提示文字"), false);
    WizardTips* tips = WizardPlayClass::wizardTipsCon.Get().Get();
    const TezUIBase* bubble = tips->m_TezUIBase.Get();
    const float width = RectTransform::Of(*bubble->Object()).GetRect().width;
    const Vector2 move = RectTransform::Of(*WizardPlayClass::wizardPoint.lock()).AnchoredPosition() -
                         WizardPlayClass::wizardPos;
    // X leaves one and a quarter bubble widths to the right edge: a width of 400 would give 1080 -
    // 500 = 580, plus the pointer's remaining lag.
    EXPECT_NEAR(bubble->X.val, 1080 - width * 1.25f + move.x, 0.5f);
}

// Runs the guide itself instead of calling WizardShow: PlayWizard gets two identical steps, so
// that a click has a next step to reach, and wizardIndex tells whether it counted.
TEST_F(WizardShowTest, TheStyledPanelIgnoresEarlyClicksAndThenAdvancesTheGuide) {
    SetScreen(1080, 1920, 50);
    TezModBase* host = Host();
    SceneObject* button = SceneObject::Create("Btn_Go", host->Object());
    RectTransform& r = RectTransform::Of(*button);
    r.SetSizeDelta({200, 100});
    auto* ui = button->AddComponent<TezUIBase>();
    // Same name as objName in the script, by which the step finds its target.
    ui->objName = "Btn_Go";
    const std::string step = R"({"topModName":"StoryHost","clickModName":"StoryHost","objName":"Btn_Go",)"
                             R"("controlList":[],"tabIndex":-1,"waitTime":30,"canfaultTolerant":1,)"
                             R"("tipText":"|-liubei|1|guide_title|guide_msg|more"})";
    WizardPlayClass::PlayWizard("", "tez@Wizard@Info@List@PlayTest|" + step + "|@&|^" + step + "|@&|^", "",
                                "", -1);
    ASSERT_TRUE(StepUntil(
        [] {
            return WizardPlayClass::wizardTipsStyle.lock() != nullptr &&
                   WizardPlayClass::wizardTipsStyle.lock()->ActiveSelf();
        },
        20));
    SceneObject* panel = WizardPlayClass::wizardTipsStyle.lock().get();
    WizardTipsStyle* style = WizardPlayClass::wizardTipsStyleCon.Get().Get();
    // The mirrored figure of the right side; the message key after the fourth bar.
    EXPECT_TRUE(style->skeleton[1]->Object()->ActiveSelf());
    EXPECT_FALSE(style->skeleton[0]->Object()->ActiveSelf());
    // The text after the fourth bar is taken whole, so a bar inside the message key survives.
    EXPECT_EQ(style->sMsg->GetTextKey(), "guide_msg|more");
    EXPECT_EQ(WizardPlayClass::wizardIndex, 0);
    // No time has passed since the panel was seen to appear, so this click is ignored and the
    // index stays 0. Half a second later the same click counts.
    ClickAt(ScreenCentre(*panel));
    EXPECT_EQ(WizardPlayClass::wizardIndex, 0);
    EXPECT_TRUE(panel->ActiveSelf());
    platform::Engine::StepSeconds(0.5);
    ClickAt(ScreenCentre(*panel));
    EXPECT_EQ(WizardPlayClass::wizardIndex, 1);
}

// None of these tips has a fourth bar, so the message part is missing and must read as an empty
// key.
TEST_F(WizardShowTest, ShortStyledTipsReadMissingPartsAsEmpty) {
    SetScreen(1080, 1920, 50);
    SceneObject* target = Target(540, 960, 200, 100);
    for (const char* tip : {"|", "|7", "|7|x", "|-7|1|title"}) {
        SCOPED_TRACE(tip);
        WizardPlayClass::WizardShow(target, Step(0, 1, tip), true);
        WizardTipsStyle* style = WizardPlayClass::wizardTipsStyleCon.Get().Get();
        ASSERT_NE(style, nullptr);
        EXPECT_EQ(style->sMsg->GetTextKey(), "");
        // Needed between rows: WizardShow fills the panel only while it is hidden, so without this
        // the later tips would not be read.
        WizardPlayClass::ClearWizardShow();
    }
}

// The second call finds the path in UIClass::resLoading and returns without asking again, which is
// why the error appears once. The target is recorded all the same, because WizardShow stores it
// before it looks for the overlays.
TEST_F(WizardShowTest, WithoutItsTemplatesTheGuideShowsNothingAndSaysSo) {
    UIClass::uiPrefabList.erase(WizardPlayClass::WizardTipsPath);
    LogCapture log;
    SceneObject* target = Target(540, 960, 200, 100);
    WizardPlayClass::WizardShow(target, Step(), true);
    WizardPlayClass::WizardShow(target, Step(), false);
    EXPECT_EQ(WizardPlayClass::wizardPoint.lock(), nullptr);
    EXPECT_EQ(WizardPlayClass::nowShowObject.lock().get(), target);
    EXPECT_EQ(log.Count(LogType::Error,
                        std::string("超级错误，有东西没有预加载：") + WizardPlayClass::WizardTipsPath),
              1);
}

}  // namespace
}  // namespace tez::test
