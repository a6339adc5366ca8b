// The HUD's skill widgets on the sample templates: the skill bar's buttons (cooldown badge,
// spaced names, stand-by, lock and passive sign), the 7 x 7 area diagrams, the skill detail popup
// (one or two items, transparent until settled, the board's long press, the panel popup's
// delayed hide), the skill entries and the skill banner.
#include <gtest/gtest.h>

#include "app/ResManager.h"
#include "app/launch/BridgingActual.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BuffID.h"
#include "battle/ui/HudTestFixture.h"
#include "battle/ui/ShowActiveSkill.h"
#include "battle/ui/VSSkillAreaUIControl.h"
#include "battle/ui/VSSkillBtnControl.h"
#include "battle/ui/VSSkillDetailChildItemControl.h"
#include "battle/ui/VSSkillDetailUIControl.h"
#include "battle/ui/VSSkillInfoUIControl.h"
#include "battle/ui/VSSkillParts.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::SceneObject;

// Each inner list of an area is a path of steps from the centre, and its last cell is the one
// drawn: [1] is a neighbour, [1, 1] lies two cells out, [0] is the centre itself, and [-1] means
// the whole board. The skills differ in what the cases need: s_cool has a cooldown of 2, s_long a
// run area that is not shown, s_pass is passive, s_all covers the board, and s_badArea names an
// unknown area before a known one.
constexpr const char* kSkills = R"({"skillObj": {BUFFS
  "s_cool": {"name": "猛击", "type": 0, "mode": 2, "MP": 2, "quality": 3, "selAreaID": ["near"], "brief": "重击相邻的敌人。",
             "soldierType": 15, "camp": 15, "role": -1,
             "effArr": [{"runAreaID": "cross", "showRunArea": 1}]},
  "s_long": {"name": "青龙偃月", "type": 0, "mode": 4, "MP": 0, "quality": 2, "selAreaID": ["far"],
             "effArr": [{"runAreaID": "cross", "showRunArea": 0}]},
  "s_pass": {"name": "坚守", "type": 1, "mode": 5, "MP": 0, "quality": 1, "soldierType": 15, "camp": 15, "role": -1},
  "s_all": {"name": "天雷", "type": 0, "mode": 3, "MP": 0, "quality": 4, "selAreaID": ["board"], "effArr": []},
  "s_badArea": {"name": "乱射", "type": 0, "mode": 0, "selAreaID": ["nowhere", "near"]}},
 "areaObj": {"near": {"area": [[1], [2], [3], [4]], "target": 8},
             "cross": {"area": [[0], [1], [2], [3], [4]], "target": 8},
             "far": {"area": [[1, 1, 1, 1], [1, 1]], "target": 8},
             "board": {"area": [[-1]], "target": 15}},
 "effectObj": {}, "effectiveObj": {}, "effectivePointObj": {}, "aniObj": {}, "summonObj": {}})";

// Shared ground for the widget cases: small skill and language tables, a 1080 x 1920 screen with
// its top canvas, and a cache root under which returned popups can be found.
class SkillWidgetsTest : public HudTest {
  protected:
    SkillWidgetsTest() {
        // the named states the descriptions look up
        std::string buffs;
        // Each entry ends in a comma, which stays valid JSON because the skills follow directly
        // after the marker.
        for (std::string_view id : BuffID::kAll)
            buffs += "\"" + std::string(id) + "\": {\"name\": \"态\", \"type\": 3},";
        std::string table = kSkills;
        // The 5 is the length of the marker BUFFS; both have to change together.
        table.replace(table.find("BUFFS"), 5, buffs);
        SetTable("warChessSkill", table);
        SetTable("language", R"({"btn_daiji": "待机", "WarChessMod_numRound": "冷却[roundNum]回合",
                                 "WarChessMod_numRound_noLimit": "无冷却",
                                 "s_cool_intro": "猛击相邻的一名敌人。", "s_pass_intro": "坚守阵地。"})");
        // Runs after both tables are set, so that the skill data read here is the data above.
        BasicDataLogic::InitCFG(true);
        BridgingClass::Install(std::make_shared<BridgingActual>());
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        top = Box("TopCanvas", nullptr, 1080, 1920);
        UIClass::SetTopCanvas(top);
        UIClass::SetUiCacheRoot(Box("UiCache", nullptr, 10, 10));
    }
    // Input, bridge and resources are static and would carry over into the next case; the
    // long-press case, for one, ends with the mouse button still down.
    ~SkillWidgetsTest() override {
        platform::Input::ResetForTests();
        BridgingClass::ResetForTests();
        ResManager::ResetForTests();
    }

    // The popup template loaded, as the battle window's preload has it.
    static void LoadPopupTemplate() {
        UIClass::PreloadPrefab({VSSkillDetailUIControl::prefabUrl});
        // Gives loading at most 100 steps of 0.02 s, so a template that never arrives fails the
        // assertion instead of hanging the run. The assertion leaves just this helper, not the
        // calling test, which is why callers check the popup they get.
        for (int i = 0; i < 100 && !UIClass::CaseResDone(VSSkillDetailUIControl::prefabUrl); ++i)
            platform::Engine::StepSeconds(0.02);
        ASSERT_TRUE(UIClass::CaseResDone(VSSkillDetailUIControl::prefabUrl));
    }
    VSSkillDetailUIControl* NewPopup(SceneObject* parent) {
        LoadPopupTemplate();
        SceneObject* o = UIClass::GetUIComp_Buff(VSSkillDetailUIControl::prefabUrl, parent);
        return o != nullptr ? o->GetComponent<VSSkillDetailUIControl>() : nullptr;
    }
    // Game time in frames of 50 ms (a frame's time step is capped).
    static void Pass(double seconds) {
        // The small margin keeps rounding in the repeated additions from causing an extra step:
        // 0.1 s is two steps, 0.3 s is six.
        for (double t = 0; t < seconds - 1e-6; t += 0.05) platform::Engine::StepSeconds(0.05);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) platform::Engine::Step();
    }
    static float Alpha(const SceneObject* o) {
        const auto* g = o != nullptr ? o->GetComponent<platform::CanvasGroup>() : nullptr;
        // -1 marks a missing object or a missing CanvasGroup, so neither can pass for a hidden (0)
        // or a shown (1) element.
        return g != nullptr ? g->Alpha() : -1;
    }
    // Cells of the grid with the value, and the centre.
    static int CellsWith(const VSSkillAreaUIControl& grid, int value) {
        int n = 0;
        for (const auto& row : grid.gridValArr)
            for (int v : row) n += v == value ? 1 : 0;
        return n;
    }

    SceneObject* top = nullptr;
};

// ---- buttons

class SkillButtonTest : public SkillWidgetsTest {
  protected:
    // The button comes from the window's own skill bar, so the cases also depend on the element
    // names in that template.
    SkillButtonTest() {
        bar = BuildWindowPart("SkillButCanvas");
        button = bar->FindChild("SkillBut|1")->GetComponent<VSSkillBtnControl>();
    }
    SceneObject* bar = nullptr;
    VSSkillBtnControl* button = nullptr;
};

// With MP 2 and a use in round 3, the rounds left are 3 + 2 + 1 - nowRound: 3 in round 3, 1 in
// round 5, 0 in round 6. Round 9 would give -3 and still has to show no badge. Frame 2 lasts as
// long as the badge; after that mode 2 brings frame 1.
TEST_F(SkillButtonTest, CooldownBadgeCountsDownThenTheModeFrameComesBack) {
    ASSERT_NE(button, nullptr);
    WarDataPtr war = Battle({});
    const struct {
        int nowRound;
        float badgeAlpha;
        const char* badge;
        int frame;
    } cases[] = {{3, 1, "3", 2}, {4, 1, "2", 2}, {5, 1, "1", 2}, {6, 0, "", 1}, {9, 0, "", 1}};
    for (const auto& c : cases) {
        war->nowRound = c.nowRound;
        // No general is passed: the cooldown comes from the round and the table alone.
        button->SetSkill(nullptr, "s_cool", 0, 3, 1);
        EXPECT_EQ(Alpha(button->RunRound), c.badgeAlpha) << "round " << c.nowRound;
        // The text is compared while the badge is visible; what a hidden badge still holds does
        // not matter.
        if (c.badgeAlpha == 1) EXPECT_EQ(TextOf(button->PreText_RunRound), c.badge) << "round " << c.nowRound;
        EXPECT_EQ(button->Back->imageIndex, c.frame) << "round " << c.nowRound;
    }
}

TEST_F(SkillButtonTest, NamesStandByLockAndPassiveSign) {
    WarDataPtr war = Battle({});
    war->nowRound = 1;
    GenDataPtr g = Gen("g_liu", 0, 100, 100);
    // The state stays on the general through the next checks, so the absence of a lock on stand-by
    // and on the passive skill is a real result and not a missing state.
    g->buffIDArr[2] = "buffB_JQ";
    std::string name;
    int frame = 0, type = 0, left = 0;
    bool locked = false;

    // two characters spaced by an invisible copy of the name
    VSSkillBtnControl::CalcSkillValues("s_cool", 0, nullptr, name, frame, type, left, locked);
    EXPECT_EQ(name, "猛<color=#00000000>猛击</color>击");
    // A name of four characters is passed through without the spacing.
    VSSkillBtnControl::CalcSkillValues("s_long", 0, nullptr, name, frame, type, left, locked);
    EXPECT_EQ(name, "青龙偃月");
    EXPECT_EQ(frame, 0) << "mode 4";

    // Stand-by is not an entry of the skill table: its text comes from the language table and it
    // has frame 3 to itself.
    button->SetSkill(g, VSSkillBtnControl::DEF_STAND_BY, 0, 0, 0);
    EXPECT_EQ(TextOf(button->PreText_SkillName), "待机");
    EXPECT_EQ(button->Back->imageIndex, 3);
    EXPECT_EQ(Alpha(button->Object()->FindChild("Lock")), 0);

    // an active skill under a silencing state is locked; a passive one shows its sign, no lock
    button->SetSkill(g, "s_long", 0, 0, 1);
    EXPECT_EQ(Alpha(button->Object()->FindChild("Lock")), 1);
    EXPECT_EQ(Alpha(button->Object()->FindChild("Type")), 0);
    button->SetSkill(g, "s_pass", 0, 0, 2);
    EXPECT_EQ(Alpha(button->Object()->FindChild("Lock")), 0);
    EXPECT_EQ(Alpha(button->Object()->FindChild("Type")), 1);
    // The sign's image index is the skill's type, 1 for s_pass.
    EXPECT_EQ(button->Object()->FindChild("Type")->GetComponent<ImageGroupControl>()->imageIndex, 1);
    EXPECT_EQ(button->Back->imageIndex, 1) << "mode 5";
    g->buffIDArr[2] = "buffB_XY";
    // A last use in round -5 puts the cooldown of 2 well in the past (-5 + 2 + 1 - 1 = -3), so the
    // lock here is due to the second state and not to a cooldown.
    button->SetSkill(g, "s_cool", 0, -5, 1);
    EXPECT_EQ(Alpha(button->Object()->FindChild("Lock")), 1);

    // an id the table lacks: empty, one warning naming it
    log.Clear();
    button->SetSkill(g, "s_missing", 0, 0, 1);
    EXPECT_EQ(TextOf(button->PreText_SkillName), "");
    EXPECT_EQ(button->Back->imageIndex, 0);
    EXPECT_EQ(Alpha(button->RunRound), 0);
    EXPECT_EQ(Alpha(button->Object()->FindChild("Lock")), 0);
    EXPECT_EQ(log.Count(platform::LogType::Warning, "s_missing"), 1);
}

// Needs no fixture, as the function depends on its argument alone. 6 and -1 check that modes
// outside the listed ones fall back to frame 0.
TEST(SkillFrames, FrameByMode) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 0}, {5, 1}, {6, 0}, {-1, 0}};
    for (const auto& [mode, frame] : cases) EXPECT_EQ(VSSkillParts::BackIndexByMode(mode), frame) << mode;
}

// ---- the 7 x 7 diagram

TEST_F(SkillWidgetsTest, AreaGridDrawsOnChangeWholeBoardAndClipsOffsets) {
    VSSkillDetailUIControl* popup = NewPopup(canvas);
    ASSERT_NE(popup, nullptr);
    // The grid is taken from the popup's template, so its 49 cells and GoAll are the ones players
    // see.
    auto* grid = popup->Object()
                     ->FindChild("UIContainer/SkillInfoUI/Canvas_AreaList/SkillArea_Sel")
                     ->GetComponent<VSSkillAreaUIControl>();
    ASSERT_NE(grid, nullptr);

    grid->SetSkill("s_cool", 0, false);
    // The later counts are relative to this one, since building the popup may already have drawn
    // the grid.
    const int drawn = grid->drawCount;
    grid->SetSkill("s_cool", 0, false);
    EXPECT_EQ(grid->drawCount, drawn) << "same id and style: no redraw";
    grid->SetSkill("s_cool", 0, true);
    EXPECT_EQ(grid->drawCount, drawn + 1) << "forced";
    grid->SetSkill("s_cool", 1, false);
    EXPECT_EQ(grid->drawCount, drawn + 2) << "another style";
    // The clear sets the style to -1, which no request matches, so the same id and style are drawn
    // again.
    grid->DoClearUICtrl();
    EXPECT_EQ(grid->style, -1);
    grid->SetSkill("s_cool", 1, false);
    EXPECT_EQ(grid->drawCount, drawn + 3) << "after a clear";

    // the four neighbours and the centre; the cells laid out on a 1/7 pitch
    grid->SetSkill("s_cool", 0, true);
    // Cell values: -1 is empty, 0 the selection area, 1 the run area, 2 the centre.
    EXPECT_EQ(CellsWith(*grid, 0), 4);
    EXPECT_EQ(grid->gridValArr[3][3], 2);
    auto* cell = grid->GridContainer->FindChild("grid2_5")->GetComponent<TezUIBase>();
    // The pitch is 100 / 7 = 14.285714 and a cell sits in the middle of its slot. Row 2, column 5
    // gives X 78.571427 and Y -35.714285, negative because rows run downwards; the width is 0.8 of
    // the pitch.
    EXPECT_NEAR(cell->X.val, 14.285714f * 5 + 7.142857f, 1e-4);
    EXPECT_NEAR(cell->Y.val, -(14.285714f * 2) - 7.142857f, 1e-4);
    EXPECT_NEAR(cell->Width.val, 11.428572f, 1e-4);
    // The values are there as soon as SetSkill returns; the images are looked at after two frames.
    Frames(2);
    EXPECT_EQ(grid->imgGpArr[3][3]->imageIndex, 2);
    EXPECT_EQ(grid->imgGpArr[0][0]->imageIndex, -1);

    // a whole-board area: every cell, the centre 2, GoAll shown
    grid->SetSkill("s_all", 0, false);
    // 7 x 7 = 49 cells less the centre.
    EXPECT_EQ(CellsWith(*grid, 0), 48);
    EXPECT_EQ(grid->gridValArr[3][3], 2);
    EXPECT_TRUE(grid->GoAll->ActiveSelf());

    // four steps out lies outside the 7 x 7 grid: only the two-step cell is drawn
    grid->SetSkill("s_long", 0, false);
    // The grid reaches 3 cells from the centre. The path [1, 1, 1, 1] ends 4 cells out and is
    // dropped, [1, 1] ends 2 cells out and is kept; the cells passed on the way are not drawn.
    EXPECT_FALSE(grid->GoAll->ActiveSelf());
    EXPECT_EQ(CellsWith(*grid, 0), 1);

    // run area of a skill without a shown one: only the centre
    grid->SetSkill("s_long", 1, false);
    EXPECT_EQ(CellsWith(*grid, 1), 0);
    EXPECT_EQ(CellsWith(*grid, -1), 48);
    grid->SetSkill("s_cool", 1, false);
    // The cross has five paths, and the one ending on the centre does not overwrite its 2.
    EXPECT_EQ(CellsWith(*grid, 1), 4) << "the cross around the centre (the centre itself stays 2)";

    // an area id the table lacks is skipped with a warning; the others are drawn
    log.Clear();
    // The unknown id stands first in the list, which shows that drawing goes on after it.
    grid->SetSkill("s_badArea", 0, false);
    EXPECT_EQ(CellsWith(*grid, 0), 4);
    EXPECT_EQ(log.Count(platform::LogType::Warning, "nowhere"), 1);
}

// ---- the detail popup

TEST_F(SkillWidgetsTest, PopupShowsOneOrTwoItemsAndStaysTransparentUntilSettled) {
    Battle({});
    VSSkillDetailUIControl* popup = NewPopup(canvas);
    ASSERT_NE(popup, nullptr);
    // Level 1 is stored from 0 and therefore named 2 below. With no added skill, the second item
    // and both separators have to be off.
    popup->SetSkill("s_cool", 1, 0, "", 0);
    EXPECT_EQ(Alpha(popup->Object()), 0);
    EXPECT_FALSE(popup->AddSkillInfoUI->Object()->ActiveSelf());
    EXPECT_FALSE(popup->Space2->Object()->ActiveSelf());
    EXPECT_FALSE(popup->Space1Line->ActiveSelf());
    EXPECT_EQ(TextOf(popup->SkillInfoUI->Object()->FindChild("PreText_SkillName")), "猛击 2");
    EXPECT_EQ(TextOf(popup->SkillInfoUI->PreText_RoundLeft), "冷却2回合");
    EXPECT_EQ(popup->SkillInfoUI->VSSkillLvSign->imageIndex, 3);
    // its effect lacks what the description reads: no description, one warning
    EXPECT_EQ(TextOf(popup->SkillInfoUI->Object()->FindChild("Text_SkillIntro")), "");
    // The entry itself is found, so name, cooldown and quality are filled; the one warning comes
    // from SkillText catching the failed description.
    EXPECT_EQ(log.Count(platform::LogType::Warning, "s_cool"), 1);
    // SettleIE pauses for 2 + 1 + 1 frames before it sets the alpha to 1, so three frames are too
    // few and five are enough.
    Frames(3);
    EXPECT_EQ(Alpha(popup->Object()), 0) << "not before the layout settled";
    Frames(2);
    EXPECT_EQ(Alpha(popup->Object()), 1);

    popup->SetSkill("s_cool", 1, 0, "s_pass", 0);
    EXPECT_TRUE(popup->AddSkillInfoUI->Object()->ActiveSelf());
    EXPECT_TRUE(popup->Space1Line->ActiveSelf());
    EXPECT_EQ(popup->AddSkillInfoUI->skillID, "s_pass");
    EXPECT_EQ(popup->AddSkillInfoUI->runR, -1);
    // MP 0 takes the text without a number.
    EXPECT_EQ(TextOf(popup->AddSkillInfoUI->PreText_RoundLeft), "无冷却");
    EXPECT_NE(TextOf(popup->AddSkillInfoUI->Object()->FindChild("Text_SkillIntro")).find("坚守阵地。"),
              std::string::npos);
    EXPECT_TRUE(popup->AddSkillInfoUI->Object()->FindChild("Canvas_AreaList")->ActiveSelf())
        << "types 0 and 1 show their diagrams";
}

TEST_F(SkillWidgetsTest, LongPressOnASkillButtonOpensThePopupAndTheReleaseHidesIt) {
    GenDataPtr g = Gen("g_liu", 0, 100, 100);
    // Skill and added skill share an index, so a press on button 1 has to bring s_long together
    // with s_pass.
    g->skillIDArr = {"s_cool", "s_long", "", ""};
    g->skillAddIDArr = {"", "s_pass", "", ""};
    Battle({g});
    MapLogic::nowSelGenData = g;
    // The popup is expected right after the call below, which leaves no time for a template to
    // load.
    LoadPopupTemplate();
    SceneObject* pressed = Box("SkillBut|1", canvas, 180, 120);
    ASSERT_TRUE(MapLogic::ShowIndexSkillDetail(1, pressed));
    VSSkillDetailUIControl* popup = VSSkillDetailUIControl::longPressSkillUI;
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->updateAutoHide);
    EXPECT_EQ(popup->skillID, "s_long");
    EXPECT_EQ(popup->skillIDAdd, "s_pass");
    EXPECT_EQ(popup->Object()->Parent(), top);
    EXPECT_EQ(Alpha(popup->Object()), 0);
    Frames(5);
    EXPECT_EQ(Alpha(popup->Object()), 1);

    // a press outside the popup does not hide the long-press popup; the release does
    platform::Input::SetMouseButton(0, true);
    platform::Input::SetMousePosition({5, 5});
    // The button is held at a point outside the frame while Update runs; with updateAutoHide off
    // it returns before it looks at the press.
    Frames(2);
    EXPECT_EQ(VSSkillDetailUIControl::longPressSkillUI, popup);
    VSSkillDetailUIControl::HideUI();
    EXPECT_EQ(VSSkillDetailUIControl::longPressSkillUI, nullptr);
    // The popup can still be read here because returning it moves the object under the cache root
    // and does not destroy it.
    EXPECT_EQ(popup->Object()->Parent(), UIClass::uiCacheRoot());
    EXPECT_TRUE(popup->updateAutoHide) << "back in the pool it is reset";
}

TEST_F(SkillWidgetsTest, PanelPopupWaitsForItsTemplateAndHidesAfterAPressOutside) {
    Battle({});
    SceneObject* left = Box("CanvasLeft", canvas, 480, 1200);
    VSSkillDetailUIControl::ShowSkillDetail(left, "s_cool", 0, 0, "", 0, nullptr);
    EXPECT_EQ(VSSkillDetailUIControl::pubSkillDetailObj, nullptr) << "the template loads first";
    // The wait for the template polls every 0.1 s, so the popup appears some steps after loading;
    // the loop allows 5 s.
    for (int i = 0; i < 100 && VSSkillDetailUIControl::pubSkillDetailObj == nullptr; ++i)
        platform::Engine::StepSeconds(0.05);
    SceneObject* shown = VSSkillDetailUIControl::pubSkillDetailObj;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Parent(), left);
    EXPECT_TRUE(VSSkillDetailUIControl::skillDetailShowing);
    EXPECT_EQ(shown->GetComponent<TezUIBase>()->GetRectTransform().Pivot().y, 1);

    // hidden, then shown again within the 0.2 s: it stays
    VSSkillDetailUIControl::HideSkillDetail(false);
    Pass(0.1);
    VSSkillDetailUIControl::ShowSkillDetail(left, "s_pass", 0, 0, "", 0, nullptr);
    Pass(0.3);
    EXPECT_EQ(VSSkillDetailUIControl::pubSkillDetailObj, shown);
    EXPECT_EQ(shown->GetComponent<VSSkillDetailUIControl>()->skillID, "s_pass");

    // a press outside its frame: back to the pool after 0.2 s
    Frames(5);
    // Beyond the 1080 x 1920 screen and so outside the popup wherever it is placed.
    platform::Input::SetMousePosition({2000, 3000});
    platform::Input::SetMouseButton(0, true);
    Frames(2);
    platform::Input::SetMouseButton(0, false);
    EXPECT_FALSE(VSSkillDetailUIControl::skillDetailShowing);
    EXPECT_EQ(VSSkillDetailUIControl::pubSkillDetailObj, shown) << "not before 0.2 s";
    // Counted from the press, this goes past the 0.2 s of the first HideIE.
    Pass(0.3);
    EXPECT_EQ(VSSkillDetailUIControl::pubSkillDetailObj, nullptr);
    EXPECT_EQ(shown->Parent(), UIClass::uiCacheRoot());
}

TEST_F(SkillWidgetsTest, ThePopupsWaitForTheTemplateEndsWithItsParent) {
    SceneObject* left = Box("CanvasLeft", canvas, 480, 1200);
    VSSkillDetailUIControl::ShowSkillDetail(left, "s_cool", 0, 0, "", 0, nullptr);
    // The waiting routine is hosted on this object and ends with it. Were it to run on, it would
    // show the popup under a destroyed parent.
    platform::SceneObject::Destroy(left);
    for (int i = 0; i < 20; ++i) platform::Engine::StepSeconds(0.05);
    EXPECT_EQ(VSSkillDetailUIControl::pubSkillDetailObj, nullptr);
}

// ---- skill entries

TEST_F(SkillWidgetsTest, SkillEntryNamesItselfAndMarksAnAddedSkill) {
    Battle({});
    VSSkillDetailUIControl* popup = NewPopup(canvas);
    ASSERT_NE(popup, nullptr);
    // an entry built on objects of its own, with the elements it reads
    SceneObject* entry = Box("VSSkillInfoUI0", canvas, 400, 40);
    // The children come before the control is added, since it looks them up by name. They are
    // plain boxes: Type0 has no CanvasGroup of its own, and SetAlpha adds one.
    for (const char* child : {"Type1", "BtnDetail", "Type0"}) Box(child, entry, 20, 20);
    // RefreshUi registers the click name through this component, so it has to be there before
    // SetSkill.
    entry->AddComponent<TezUIBase>();
    auto* info = entry->AddComponent<VSSkillInfoUIControl>();
    GenDataPtr g = Gen("g_liu", 1, 100, 100);
    info->SetSkill("s_cool", 0, 3, "s_pass", 0, g, 0, false);
    EXPECT_EQ(entry->GetComponent<TezUIBase>()->RegisteredObjName(), "VSSkillInfoUIBack|s_cool");
    EXPECT_EQ(info->flag, 1);
    EXPECT_EQ(info->Object()->FindChild("Text_SkillIntro"), nullptr) << "an entry without the element";
    EXPECT_TRUE(info->Type1->ActiveSelf());
    EXPECT_TRUE(info->BtnDetail->ActiveSelf());
    EXPECT_EQ(Alpha(entry->FindChild("Type0")), 1);
    // Three changes at once: no added skill hides Type1, the brief preview hides BtnDetail, and
    // genType 1 hides the type sign.
    info->SetSkill("s_cool", 0, 3, "", 0, g, 1, true);
    EXPECT_FALSE(info->Type1->ActiveSelf());
    EXPECT_FALSE(info->BtnDetail->ActiveSelf()) << "a previewed brief";
    EXPECT_EQ(Alpha(entry->FindChild("Type0")), 0) << "a king sign's entry";
    EXPECT_FALSE(info->CaseShowType0(2));
    info->genType = 0;
    EXPECT_TRUE(info->CaseShowType0(2));
    // Type 3 is the first one past the limit, even for a board general.
    EXPECT_FALSE(info->CaseShowType0(3));
}

// ---- the banner

TEST_F(SkillWidgetsTest, BannerNamesTheShowNameAndStaysByThePlaySpeed) {
    UIClass::PreloadPrefab({"Prefab/Other/showActiveSkill0.prefab"});
    for (int i = 0; i < 100 && !UIClass::CaseResDone("Prefab/Other/showActiveSkill0.prefab"); ++i)
        platform::Engine::StepSeconds(0.02);
    SceneObject* o = UIClass::GetUIComp_Buff("Prefab/Other/showActiveSkill0.prefab", canvas);
    ASSERT_NE(o, nullptr);
    auto* banner = o->GetComponent<ShowActiveSkill>();
    ASSERT_NE(banner, nullptr);
    MapLogic::playSpeedScaleIndex = 2;
    // Index 2 is a speed of 2.2, so the 3 s shrink to about 1.364 s. That is why the banner is
    // still up after 1.3 s below and gone after 1.4 s.
    EXPECT_FLOAT_EQ(banner->ShownSeconds(), 3.0f / 2.2f);
    GenDataPtr g = Gen("g_liu", 0, 100, 100);
    banner->RefeshUI(g, "s_all");
    EXPECT_EQ(TextOf(banner->genNameTxt), "刘备");
    EXPECT_EQ(TextOf(banner->skillNameTxt), "天雷");
    EXPECT_EQ(banner->skillLvSign->imageIndex, 4);
    // A show name takes the place of the general's name, and its markup has to appear as text and
    // not as formatting.
    g->showName = "玩家<b>甲</b>";
    banner->RefeshUI(g, "s_all");
    EXPECT_EQ(TextOf(banner->genNameTxt), LanguageCFG::EscapeMarkup("玩家<b>甲</b>"));
    Pass(1.3);
    EXPECT_EQ(o->Parent(), canvas);
    Pass(0.1);
    EXPECT_EQ(o->Parent(), UIClass::uiCacheRoot()) << "back to the pool after 3 / 2.2 s";
    EXPECT_EQ(ShowActiveSkill::CreatShowActiveSkill(g, "s_all"), nullptr) << "no battle window object";
}

}  // namespace
}  // namespace tez::test
