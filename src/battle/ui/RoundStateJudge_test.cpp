// The round counter, the step banner, the state list and the end-rule lines on their sample
// templates: digit slots and the change test, one callback a second after the newest banner, the
// state rows and their badges, the list's hide on a press outside, and the rule texts with
// their entries and names.
#include <gtest/gtest.h>

#include <vector>

#include "app/ResManager.h"
#include "app/launch/BridgingActual.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/EndJudgment.h"
#include "battle/ui/HudTestFixture.h"
#include "battle/ui/VSRoundPlayUIControl.h"
#include "battle/ui/VSRoundUIControl.h"
#include "battle/ui/VSStateListUIControl.h"
#include "battle/ui/WarJudgeInfoUIControl.h"
#include "battle/ui/WizardSelGridAni.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/HelpTip.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/TextControl.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::SceneObject;

// Shared base of the tests below: it supplies the tables, the fixed screen size and the helpers
// for building templates, passing game time and reading what is shown. StateListTest and JudgeTest
// add their own pieces on top.
class RoundStateJudgeTest : public HudTest {
  protected:
    RoundStateJudgeTest() {
        BridgingClass::Install(std::make_shared<BridgingActual>());
        // The press test adds half of these sizes to turn a canvas position into a mouse position,
        // so they have to be fixed before any test body runs.
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        SetTable("language", R"({"WarChessDetailMod_teamAllDie_0": "我方全军覆没",
          "WarChessDetailMod_teamAllDie_1": "敌军全军覆没",
          "WarChessDetailMod_roundOverFail": "第[roundNum]回合结束", "WarChessDetailMod_roundOverWin": "坚守到第[roundNum]回合",
          "WarChessDetailMod_teamIDGenDie_ALL": "[teamName]的[genListName]阵亡",
          "WarChessDetailMod_teamGenNumNoMoreThen": "[teamName]武将少于[numPlus1]名",
          "WarChessDetailMod_team0": "我方", "WarChessDetailMod_team1": "敌方",
          "WarChessDetailMod_judgeTitleWin": "胜利条件", "WarChessDetailMod_judgeTitleFail": "失败条件"})");
        // Three states are known here. buffB_HID, with asMode -2, is the one the list must skip,
        // and buffB_NEW is left out on purpose so that the row test meets a state the table lacks.
        BasicDataLogic::skillCfg = TezJson::JsonMapper::ToObject(R"({
          "buffB_LX": {"name": "流血"}, "buffA_GJ": {"name": "激励"}, "buffB_HID": {"name": "隐", "asMode": -2}})");
        BasicDataLogic::warChessSkill = TezJson::JsonMapper::ToObject(R"({"skillObj": {}})");
    }
    ~RoundStateJudgeTest() override {
        // These hold state outside the fixture object, so a mouse button left down or a bridge
        // left installed would otherwise reach the next test.
        platform::Input::ResetForTests();
        BridgingClass::ResetForTests();
        ResManager::ResetForTests();
    }

    // A sample template (not a window part) built under the canvas.
    SceneObject* Build(const std::string& path) {
        // Gives null when the template does not parse, so callers assert on the result before
        // using it.
        auto t = platform::TemplateAsset::Parse(path, ReadFileText(std::string(TEZ_SAMPLE_UI) + "/" + path));
        return t != nullptr ? t->Instantiate(canvas) : nullptr;
    }
    // Game time in small frames (a frame's time step is capped).
    static void Run(double seconds) {
        // The small tolerance keeps rounding in the summed steps from adding a frame: Run(0.3) is
        // meant to be exactly six steps of 0.05, even if the sixth sum lands just below 0.3.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) platform::Engine::StepSeconds(0.05);
    }
    // Builds the window part and fetches the component from the named child. A missing part, child
    // or component all end in null, which the tests catch with ASSERT_NE.
    template <class T>
    T* WindowPart(const std::string& part, const std::string& child) {
        SceneObject* o = BuildWindowPart(part);
        SceneObject* c = o != nullptr ? o->FindChild(child) : nullptr;
        return c != nullptr ? c->GetComponent<T>() : nullptr;
    }
    // Returns -1 when the object or its CanvasGroup is missing, so an absent part cannot pass for
    // one that is hidden with alpha 0.
    static float Alpha(TezCtrlExtend* w, const char* name) {
        SceneObject* o = w->GetObjByName(name);
        auto* g = o != nullptr ? o->GetComponent<platform::CanvasGroup>() : nullptr;
        return g != nullptr ? g->Alpha() : -1;
    }
};

// ---- the round counter

TEST_F(RoundStateJudgeTest, CounterSlotsShowDigitsAndTheSeparatorAndDropWhatDoesNotFit) {
    auto* round = WindowPart<VSRoundUIControl>("VSInfo", "VSRound");
    ASSERT_NE(round, nullptr);
    // Slots hold digits, 10 stands for the separator and -1 for an unused slot. 12 and 30 give 1,
    // 2, 10, 3, 0; 1234 and 5678 would need nine slots, so the final 7 and 8 are dropped. A right
    // value of -1 leaves out the separator too.
    struct Case {
        int style, left, right;
        std::vector<int> slots;
    } cases[] = {
        {0, 12, -1, {1, 2, -1, -1, -1, -1, -1}}, {1, 3, 15, {3, 10, 1, 5, -1, -1, -1}},
        {1, 12, 30, {1, 2, 10, 3, 0, -1, -1}},   {1, 1234, 5678, {1, 2, 3, 4, 10, 5, 6}},
        {0, 0, -1, {0, -1, -1, -1, -1, -1, -1}},
    };
    // All cases run on one counter, and the single digit 0 follows the case that fills all seven
    // slots, so digits left over from the previous draw would show up as a failure.
    for (const Case& c : cases) {
        round->SetStyleRound(c.style, c.left, c.right, false);
        platform::Engine::Step(2);
        ASSERT_EQ(round->NumObjList.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(testing::Message() << c.left << "/" << c.right << " slot " << i);
            EXPECT_EQ(VSRoundUIControl::indexValArr[i], c.slots[i]);
            EXPECT_EQ(round->NumObjList[i]->Object()->ActiveSelf(), c.slots[i] >= 0);
            if (c.slots[i] >= 0) EXPECT_EQ(round->NumObjList[i]->nowImageIndex, c.slots[i]);
        }
    }
}

TEST_F(RoundStateJudgeTest, CounterDrawsOnlyOnAChangeOrWhenForcedAndAfterAClearAlways) {
    auto* round = WindowPart<VSRoundUIControl>("VSInfo", "VSRound");
    ASSERT_NE(round, nullptr);
    round->SetStyleRound(1, 3, 15, false);
    // The count is taken after the first draw, so the checks below measure only what each later
    // call adds.
    const int drawn = round->redrawCount;
    round->SetStyleRound(1, 3, 15, false);
    EXPECT_EQ(round->redrawCount, drawn);
    round->SetStyleRound(1, 3, 15, true);
    EXPECT_EQ(round->redrawCount, drawn + 1);
    // Drawn without force because the right value falls from 15 to -1, although the left one is
    // still 3.
    round->SetRound(3, false);
    EXPECT_EQ(round->redrawCount, drawn + 2);
    EXPECT_EQ(round->indexRight, -1);
    // The clear puts the left value back to -1, so the same round 3 counts as a change afterwards
    // and is drawn again.
    round->DoClearUICtrl();
    EXPECT_EQ(round->indexLeft, -1);
    round->SetRound(3, false);
    EXPECT_EQ(round->redrawCount, drawn + 3);
    // The buffer starts with two nines to show that old contents are dropped: 105 gives exactly 1,
    // 0, 5.
    std::vector<int> scratch{9, 9};
    EXPECT_EQ(VSRoundUIControl::GetValList(105, scratch), (std::vector<int>{1, 0, 5}));
    EXPECT_EQ(VSRoundUIControl::GetValList(7), (std::vector<int>{7}));
}

// ---- the step banner

TEST_F(RoundStateJudgeTest, ASecondBannerWithinTheSecondReplacesTheFirstOneCallbackASecondAfterIt) {
    auto* banner = WindowPart<VSRoundPlayUIStyle0Control>("VSInfo", "VSRoundPlay");
    ASSERT_NE(banner, nullptr);
    banner->Object()->SetActive(true);
    std::vector<std::string> calls;
    banner->SetRound(0, 4, -1, [&] { calls.push_back("first"); });
    EXPECT_TRUE(banner->corFrame.IsRunning());
    EXPECT_TRUE(banner->Object()->ActiveInHierarchy());
    Run(0.5);
    // The second banner starts 0.5 s in. After another 0.9 s the first would be 1.4 s old and
    // overdue, so an empty list proves its callback was cancelled. At 1.1 s after the second
    // banner, only "second" has been called.
    banner->SetRound(1, 4, -1, [&] { calls.push_back("second"); });
    Run(0.9);
    EXPECT_TRUE(calls.empty());
    Run(0.2);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    // Two more seconds without a further call show that the callback fires once and does not
    // repeat.
    Run(2);
    EXPECT_EQ(calls.size(), 1u);
    // A cleared banner calls nothing.
    banner->SetRound(0, 4, -1, [&] { calls.push_back("cleared"); });
    banner->DoClearUICtrl();
    Run(1.5);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(RoundStateJudgeTest, BannerStyle0ShowsTheSteppingSideAndTheRoundText) {
    auto* banner = WindowPart<VSRoundPlayUIStyle0Control>("VSInfo", "VSRoundPlay");
    ASSERT_NE(banner, nullptr);
    // The first argument picks the side, 0 for the player's and 1 for the enemy's. On the enemy's
    // turn the round text stays hidden even though a maximum is given.
    banner->SetRound(1, 4, 20, nullptr);
    EXPECT_EQ(Alpha(banner, "Back_Enemy"), 1);
    EXPECT_EQ(Alpha(banner, "Back_My"), 0);
    EXPECT_EQ(Alpha(banner, "PreText_EnemyTitle"), 1);
    EXPECT_EQ(Alpha(banner, "PreText_MyTitle"), 0);
    EXPECT_EQ(Alpha(banner, "PreText_Round"), 0);
    EXPECT_EQ(TextOf(banner->PreText_EnemyTitle), "敌方回合");
    // Rounds are passed counting from 0 and shown counting from 1, so 4 reads "5". A maximum of -1
    // or 0 means there is none and drops the "/20" part.
    struct Case {
        int max;
        const char* text;
    } cases[] = {{-1, "5"}, {0, "5"}, {20, "5/20"}};
    for (const Case& c : cases) {
        banner->SetRound(0, 4, c.max, nullptr);
        EXPECT_EQ(Alpha(banner, "Back_My"), 1);
        EXPECT_EQ(Alpha(banner, "Back_Enemy"), 0);
        EXPECT_EQ(TextOf(banner->PreText_MyTitle), "我方回合");
        EXPECT_EQ(TextOf(banner->PreText_Round), c.text);
    }
    // Side 2 is neither side, so all five parts must be present and at alpha 0; a missing one
    // would read -1 and fail.
    banner->SetRound(2, 4, 20, nullptr);
    for (const char* name :
         {"Back_My", "Back_Enemy", "PreText_MyTitle", "PreText_EnemyTitle", "PreText_Round"})
        EXPECT_EQ(Alpha(banner, name), 0) << name;
}

TEST_F(RoundStateJudgeTest, BannerStyle1ShowsOneSideAndTheReplayImages) {
    // This style's object tree is put together by hand, with the child names my, enemy and
    // PreText_MyRound, before the banner component is added to its root.
    SceneObject* root = Box("VSRoundPlay1", canvas, 600, 80);
    SceneObject* my = Box("my", root, 600, 80);
    Box("enemy", root, 600, 80);
    SceneObject* text = Box("PreText_MyRound", my, 100, 40);
    text->AddComponent<platform::Text>();
    text->AddComponent<TextControl>();
    auto* banner = root->AddComponent<VSRoundPlayUIStyle1Control>();
    // The side switch and the round text are checked with the replay flag raised. As in style 0,
    // round 4 of 20 reads "5/20".
    MapLogic::isRePlay = true;
    banner->SetRound(0, 4, 20, nullptr);
    EXPECT_TRUE(banner->my->ActiveSelf());
    EXPECT_FALSE(banner->enemy->ActiveSelf());
    EXPECT_EQ(TextOf(banner->PreText_MyRound), "5/20");
    banner->SetRound(1, 4, -1, nullptr);
    EXPECT_FALSE(banner->my->ActiveSelf());
    EXPECT_TRUE(banner->enemy->ActiveSelf());
}

// ---- the state list

class StateListTest : public RoundStateJudgeTest {
  protected:
    VSStateListUIControl* List() {
        SceneObject* o = Build(VSStateListUIControl::prefabUrl);
        return o != nullptr ? o->GetComponent<VSStateListUIControl>() : nullptr;
    }
    // Folds a badge into one string for the tables below, sign image first and number second:
    // "1:2" is 2 times left, "0:3" is 3 rounds left, and "none" is a badge that is switched off.
    static std::string Badge(VSStateUIChildItemControl* row) {
        if (!row->RoundObj->ActiveSelf()) return "none";
        return std::to_string(row->ImGRoundSign->imageIndex) + ":" + TextOf(row->PreText_RoundNum);
    }
};

TEST_F(StateListTest, RowsSkipEmptyAndHiddenStatesAndShowTimesOrHalvedRounds) {
    VSStateListUIControl* list = List();
    ASSERT_NE(list, nullptr);
    // The lists run in parallel by position; the third holds rounds and the fourth times. Of the
    // seven entries, the empty id and the hidden state are skipped and the last buffA_GJ gets no
    // row, which leaves four. The repeated buffB_LX keeps a row of its own.
    list->SetStateList({"buffB_LX", "", "buffB_HID", "buffA_GJ", "buffB_LX", "buffB_NEW", "buffA_GJ"},
                       {0, 0, 0, 1, 0, 0, 0}, {5, 0, 3, 5, 0, 3, 4}, {2, 0, 0, 0, 0, 0, 0}, nullptr);
    ASSERT_EQ(list->itemList.size(), 4u);
    struct Row {
        const char* id;
        const char* name;
        int back;
        // Times win over rounds: the first row has 5 rounds and 2 times and shows "1:2". Rounds
        // are halved and rounded up, so 5 shows 3 and 3 shows 2. With both at 0 there is no badge.
        const char* badge;
    } rows[] = {{"buffB_LX", "流血", 0, "1:2"},
                {"buffA_GJ", "激励", 1, "0:3"},
                {"buffB_LX", "流血", 0, "none"},
                {"buffB_NEW", "buffB_NEW", 0, "0:2"}};
    for (int r = 0; r < 4; ++r) {
        VSStateUIChildItemControl* row = list->itemList[r];
        SCOPED_TRACE(r);
        EXPECT_TRUE(row->Object()->ActiveSelf());
        EXPECT_EQ(row->buffID, rows[r].id);
        EXPECT_EQ(TextOf(row->PreText_BuffName), rows[r].name);
        EXPECT_EQ(row->ImG_StateBack->imageIndex, rows[r].back);
        EXPECT_EQ(Badge(row), rows[r].badge);
    }
    // A state the table lacks: its id as the name, no description, one warning.
    EXPECT_EQ(TextOf(list->itemList[3]->Text_Intro), "");
    EXPECT_EQ(log.Count(platform::LogType::Warning, "state not in the skill table: buffB_NEW"), 1);
    // A shorter list reuses the first row and switches the other three off; they stay in itemList,
    // so a row's presence there does not mean it is visible.
    list->SetStateList({"buffA_GJ"}, {0}, {0}, {0}, nullptr);
    EXPECT_TRUE(list->itemList[0]->Object()->ActiveSelf());
    for (int r = 1; r < 4; ++r) EXPECT_FALSE(list->itemList[r]->Object()->ActiveSelf());
}

TEST_F(StateListTest, APressOutsideHidesTheListAfterTwoTenthsUnlessShownAgain) {
    SceneObject* left = Box("CanvasLeft", canvas, 1080, 1920);
    GenDataPtr g = Gen("g_liu", 0, 100, 100);
    g->buffIDArr[0] = "buffB_LX";
    g->buffRoundArr[0] = 3;
    VSStateListUIControl::ShowStateList(left, g);
    // The list does not have to exist right after the call, so this waits up to 100 steps of 0.05
    // s, five seconds of game time, and leaves a failure to the assertion below.
    for (int i = 0; i < 100 && VSStateListUIControl::pubStateListUI.expired(); ++i) Run(0.05);
    std::shared_ptr<SceneObject> ui = VSStateListUIControl::pubStateListUI.lock();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Parent(), left);
    EXPECT_TRUE(VSStateListUIControl::stateDetailShowing);
    auto* list = ui->GetComponent<VSStateListUIControl>();
    EXPECT_EQ(list->genData, g);
    // Held inside the frame: stays.
    platform::Engine::Step();
    // The frame's centre on the screen (its pivot is the centre).
    const platform::Vector3 at = platform::RectTransform::Of(*list->UIContainer).Position();
    // Canvas positions count from the middle of the screen and the mouse from a corner. At 1080 by
    // 1920, a frame in the middle of the canvas gives 540, 960.
    const platform::Vector2 centre{at.x + TezSceneBase::screenWidth / 2.0f,
                                   at.y + TezSceneBase::screenHeight / 2.0f};
    platform::Input::SetMousePosition(centre);
    platform::Input::SetMouseButton(0, true);
    // Longer than the 0.2 s a hide takes, so a hide started by mistake would have run to its end.
    Run(0.3);
    EXPECT_TRUE(VSStateListUIControl::stateDetailShowing);
    // Held outside: hidden, shown again within the 0.2 s it stays.
    platform::Input::SetMousePosition({centre.x + 400, centre.y + 400});
    // One frame is enough to notice the press outside. The showing flag drops at once, while the
    // object itself stays for the 0.2 s.
    platform::Engine::Step();
    platform::Input::SetMouseButton(0, false);
    EXPECT_FALSE(VSStateListUIControl::stateDetailShowing);
    Run(0.1);
    // Showing again 0.1 s into the hide has to cancel it: 0.3 s later the pointer still gives the
    // same object, not a newly built one.
    VSStateListUIControl::ShowStateList(left, g);
    Run(0.3);
    EXPECT_EQ(VSStateListUIControl::pubStateListUI.lock(), ui);
    // Hidden for good after 0.2 s.
    VSStateListUIControl::HideStateList(false);
    Run(0.1);
    EXPECT_FALSE(VSStateListUIControl::pubStateListUI.expired());
    // Together with the 0.1 s above this makes 0.25 s, just past the delay; at 0.1 s the list
    // still had to be there.
    Run(0.15);
    EXPECT_TRUE(VSStateListUIControl::pubStateListUI.expired());
}

TEST_F(StateListTest, ALongPressOnTheBadgeShowsWhatItCountsUntilTheRelease) {
    SetTable("helpInfo", R"({"helpInfos": {"state_times": {"msg": "剩余次数", "showType": 10},
                                           "state_rounds": {"msg": "剩余回合", "showType": 10}}})");
    UIClass::SetTopCanvas(Box("TopCanvas", nullptr, 1080, 1920));
    UIClass::SetUiCacheRoot(SceneObject::Create("UICache"));
    // The tip's prefab is loaded beforehand because the test looks for the tip immediately after
    // the click, with no frame in between in which a load could finish.
    const std::vector<std::string> tips{HelpTip::HelpTipUIPath[0]};
    UIClass::PreloadPrefab(tips);
    for (int i = 0; i < 200 && !UIClass::PreloadPrefabDone(tips); ++i) Run(0.05);
    ASSERT_TRUE(UIClass::PreloadPrefabDone(tips));
    VSStateListUIControl* list = List();
    ASSERT_NE(list, nullptr);
    // The first state has 2 times and no rounds, the second 3 rounds and no times, so each row
    // reaches a different help entry. The msg in the table below only labels failures.
    list->SetStateList({"buffB_LX", "buffA_GJ"}, {0, 0}, {0, 3}, {2, 0}, nullptr);
    struct Case {
        int row;
        const char* msg;
    } cases[] = {{0, "state_times"}, {1, "state_rounds"}};
    for (const Case& c : cases) {
        VSStateUIChildItemControl* row = list->itemList[c.row];
        ClickByName(*row, "RoundObj_LongPressFun");
        ASSERT_NE(row->longPressHelpObj, nullptr) << c.msg;
        // The handler is called by name, so the button has to be put down separately before the
        // next frame; the tip goes away on the first frame that finds it up.
        platform::Input::SetMouseButton(0, true);
        platform::Engine::Step();
        EXPECT_NE(row->longPressHelpObj, nullptr) << "while the press lasts";
        platform::Input::SetMouseButton(0, false);
        platform::Engine::Step();
        EXPECT_EQ(row->longPressHelpObj, nullptr) << c.msg;
    }
    // A row without a badge shows no tip.
    list->SetStateList({"buffB_LX"}, {0}, {0}, {0}, nullptr);
    ClickByName(*list->itemList[0], "RoundObj_LongPressFun");
    EXPECT_EQ(list->itemList[0]->longPressHelpObj, nullptr);
}

// ---- the end rules

class JudgeTest : public RoundStateJudgeTest {
  protected:
    // One general stands on side 0 and two on side 1, with end rules left at their defaults for
    // each test to change. Only g_zhang gets a battle name, and its tags make missing escaping
    // visible.
    JudgeTest() {
        SceneObject* o = Build("Prefab/Main/WarChess/Comp/WarJudgeInfoItemList.prefab");
        list = o != nullptr ? o->GetComponent<WarJudgeInfoItemListUIControl>() : nullptr;
        GenDataPtr zj = Gen("g_zhang", 1, 100, 100), gy = Gen("g_guan", 1, 100, 100);
        zj->showName = "<b>大贤良师</b>";
        war = Battle({Gen("g_liu", 0, 100, 100), zj, gy});
        war->endJudgmentInfo = std::make_shared<EndJudgmentInfo>();
    }
    EndJudgmentInfo& Rules() { return *war->endJudgmentInfo; }
    // Collects only the lines whose parent is active, since a line is shown or hidden through its
    // parent and not by its own text.
    static std::vector<std::string> Shown(WarJudgeInfoUIControl* entry) {
        std::vector<std::string> out;
        for (SceneObject* line : entry->PreText_TextList)
            if (line != nullptr && line->Parent()->ActiveSelf()) out.push_back(TextOf(line));
        return out;
    }
    WarJudgeInfoItemListUIControl* list = nullptr;
    WarDataPtr war;
};

TEST_F(JudgeTest, EachKindOfRuleGivesItsTextInOrder) {
    ASSERT_NE(list, nullptr);
    EndJudgmentInfo& r = Rules();
    // A team index of -1 switches that rule off, as does a maximum round of -1.
    // remainingGenNum_Win is indexed by side, so {-1, 2} sets no limit for side 0 and asks for
    // fewer than 3 on side 1.
    r.teamIndex_Fail = 0;
    r.maxRoundNum_Fail = 15;
    r.genTeamIndex_Fail = -1;
    r.teamIndex_Win = 1;
    r.maxRoundNum_Win = -1;
    r.genTeamIndex_Win = 1;
    r.genList_Win = {"g_zhang", "g_guan"};
    r.remainingGenNum_Win = {-1, 2};
    r.exShow_Win = {"夺取粮仓"};
    list->warData = war;
    // Filled beforehand to show that the output is emptied before the texts go in. The lose limit
    // of 15 counts from 0 and so is announced as round 16.
    std::vector<std::string> out{"old"};
    EXPECT_EQ(list->GetJudgementText(r, 1, out), (std::vector<std::string>{"我方全军覆没", "第16回合结束"}));
    // Battle names are escaped; a general without one takes the table's name.
    EXPECT_EQ(list->GetJudgementText(r, 0, out),
              (std::vector<std::string>{"敌军全军覆没",
                                        "敌方的" + LanguageCFG::EscapeMarkup("<b>大贤良师</b>") + ",关羽阵亡",
                                        "敌方武将少于3名", "夺取粮仓"}));
    // Each number is the most that may remain, so the text names one more: {1, 4} gives fewer than
    // 2 for side 0 and fewer than 5 for side 1, joined by a space.
    struct Case {
        std::vector<int> nums;
        std::string text;
    } remaining[] = {{{-1, 2}, "敌方武将少于3名"},
                     {{0, -1}, "我方武将少于1名"},
                     {{1, 4}, "我方武将少于2名 敌方武将少于5名"}};
    for (const Case& c : remaining) EXPECT_EQ(list->GetJudgeStr(3, 0, c.nums, {}), c.text);
    // Kind 4 puts every text after the first on a new line, indented by four spaces. An unknown
    // kind, or a value of the wrong type for its kind, gives an empty text.
    EXPECT_EQ(list->GetJudgeStr(4, 0, std::vector<std::string>{"a", "b"}, {}), "a\n    b");
    EXPECT_EQ(list->GetJudgeStr(9, 0, 1, {}), "");
    EXPECT_EQ(list->GetJudgeStr(1, 0, std::string("bad"), {}), "");
}

TEST_F(JudgeTest, EntriesShowUpToSixLinesAndABattleWithoutWinRulesHidesTheWinEntry) {
    ASSERT_NE(list, nullptr);
    EndJudgmentInfo& r = Rules();
    r.exShow_Win = {"1", "2", "3", "4", "5", "6"};  // with the side's loss, seven texts
    // Apart from exShow_Win the rules are the defaults, which already hold each side's total loss
    // and the limit at round 16; that is where the texts not set here come from.
    list->SetWarData(war);
    ASSERT_EQ(list->infoItemList.size(), 3u);
    WarJudgeInfoUIControl* win = list->infoItemList[0];
    WarJudgeInfoUIControl* fail = list->infoItemList[1];
    // The list keeps all seven texts; only the entry cuts them to its six lines, so "6" is the one
    // not shown.
    EXPECT_EQ(WarJudgeInfoItemListUIControl::winTextList.size(), 7u);
    EXPECT_EQ(Shown(win), (std::vector<std::string>{"敌军全军覆没", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(TextOf(win->PreText_Title), "胜利条件");
    EXPECT_EQ(Shown(fail), (std::vector<std::string>{"我方全军覆没", "第16回合结束"}));
    EXPECT_FALSE(list->infoItemList[2]->Object()->ActiveSelf());
    // No win rules: the win entry goes and the lose entry moves up into its place.
    platform::Engine::Step(2);
    const float winY = win->Object()->GetTransform().LocalPosition().y;
    // Both sources of win texts have to go, the team rule and the extra texts, because a single
    // remaining text would keep the entry visible.
    r.teamIndex_Win = -1;
    r.exShow_Win.clear();
    list->SetWarData(war);
    platform::Engine::Step(2);
    EXPECT_FALSE(win->Object()->ActiveSelf());
    EXPECT_TRUE(fail->Object()->ActiveSelf());
    EXPECT_FLOAT_EQ(fail->Object()->GetTransform().LocalPosition().y, winY);
}

// ---- the tutorial cell

TEST_F(RoundStateJudgeTest, TheTutorialCellPulsesAroundItsCellSize) {
    WarDataPtr war = Battle({Gen("g_liu", 0, 1, 1)});
    // The cell's base scale comes from the battle's grid size: 2 * 0.09 / 0.2 = 0.9. It is set
    // before the component runs its first frame.
    war->gridSize = 2;
    SceneObject* cell = SceneObject::Create("P_Wizard");
    auto* ani = cell->AddComponent<WizardSelGridAni>();
    platform::Engine::Step();
    EXPECT_FLOAT_EQ(ani->DefScale().x, 2 * 0.09f / 0.2f);
    for (int i = 0; i < 30; ++i) {
        Run(0.05);
        // Dividing by the base scale leaves only the pulse, which must stay between defSize and
        // defSize + 2 * size through 1.5 s of samples. The 1e-4 allows for float rounding at both
        // ends.
        const float s = cell->GetTransform().LocalScale().x / ani->DefScale().x;
        EXPECT_GE(s, ani->defSize - 1e-4f);
        EXPECT_LE(s, ani->defSize + 2 * ani->size + 1e-4f);
    }
}

}  // namespace
}  // namespace tez::test
