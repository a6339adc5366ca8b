// The fight preview over the real registrations, the sample template and the stand-in's game
// server: the opener contract (one confirmation a press, after every check, with a copy; a true
// answer closes without the cancellation; closing calls it once), the stage ids worked out by the
// record, the estimate check's boxes, arena and replay records without an estimate, and the
// server's additions of a story battle.
#include "battle/ui/WarChessEndTestFixture.h"

#include "app/CookieUtils.h"
#include "battle/engine/BattleEngineRegistration.h"
#include "battle/engine/BattleServices.h"
#include "battle/ui/FightPreviewDownUI0Control.h"
#include "battle/ui/FightPreviewDownUI1Control.h"
#include "battle/ui/FightPreviewDownUI2Control.h"
#include "battle/ui/FightPreviewDownUIContainerControl.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "battle/ui/RankWarControl.h"
#include "battle/ui/WarChessDataPreViewGenItemUIControl.h"
#include "battle/ui/WarChessDataPreViewTeamScrollUIControl.h"
#include "battle/ui/WarChessDataPreViewUIControl.h"
#include "config/tables/GenCFG.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "generals/roster/base/RGenerals.h"
#include "login/base/AccountCls.h"
#include "net/ByteArray.h"
#include "net/LongCmdDispatchValue.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/DataManage.h"
#include "roledata/FightTeamDicCls.h"
#include "roledata/FightTeamGenDicCls.h"
#include "roledata/GenDicCls.h"
#include "roledata/GenSkillDicCls.h"
#include "roledata/PropDicCls.h"
#include "roledata/RoleDataClass.h"
#include "roledata/URLManager.h"
#include "teams/base/RFightTeams.h"
#include "teams/base/RTeamDataSimple.h"
#include "tests/support/RoleMap.h"
#include "tests/support/UiInput.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/ImageGroupControl.h"

namespace tez::test {
namespace {

using TezJson::JsonReads;

// The tests lean on a few of these values: the quality puts c2 (4) before c1 (3) in the enemy
// column, and family and given name joined make the names in the boxes, such as 张飞 for g2.
constexpr const char* kGenerals = R"({
  "g1":{"xing":"关","ming":"羽","quality":2,"cmdLmt":90,"frcLmt":95,"iqLmt":70,"polLmt":50,"chaLmt":60,"camp":1},
  "g2":{"xing":"张","ming":"飞","quality":5,"cmdLmt":80,"frcLmt":99,"iqLmt":30,"polLmt":20,"chaLmt":40,"camp":1},
  "c1":{"xing":"诸葛","ming":"亮","quality":3,"cmdLmt":90,"frcLmt":40,"iqLmt":100,"polLmt":95,"chaLmt":90,"camp":1},
  "c2":{"xing":"庞","ming":"统","quality":4,"cmdLmt":70,"frcLmt":40,"iqLmt":98,"polLmt":80,"chaLmt":50,"camp":2}
})";

constexpr const char* kBasic = R"({
  "gen":{"gen_up_exp":[1,2,3,4,5,6,7,8,9,10],"genRedifNumLmtCoef":100},
  "skill":{"skillTopLv":11},
  "public":{"vip_SmartAI":99,"vip_addMaxRoundNum":[5,9],"vip_ywtManualNum":[2],"action_power_cost":[[1,10]]},
  "resPoint":{"resPIDs":["wood"],"resPNames":["木材"],"resPOccupyTime":[60,3600],"resPOccupyRwdMult":1,
              "resPOutput_wood":[10,20]}
})";

// Counts the stratagem window's event.
// A finger's tap on the element's centre, through the event system.
void TapOn(platform::SceneObject* element) {
    // An ASSERT that fails inside this helper ends the helper only, and the calling test runs on.
    // The centre is taken after one step, so it reflects the element's place in a finished frame.
    ASSERT_NE(element, nullptr);
    platform::Engine::Step(1);
    ClickAt(ScreenCentre(*element));
}

struct EventCount {
    int n = 0;
    // The callback holds the counter's address, so a test removes its listener before the counter
    // leaves scope.
    void On(const std::string&, const std::any&) { ++n; }
};

// Each test begins with the same role: chapter 1, team 0 holding g1 and g2 with 300 life each, and
// c1 owned but in no team. The enemy side of the stages is c1 and c2, so c1 can appear on both
// sides.
class FightPreviewTest : public WarChessSnapshots {
  protected:
    void SetUp() override {
        WarChessSnapshots::SetUp();
        RegisterBattleEngine();
        const std::string tables = std::string(TEZ_SAMPLE_UI) + "/../tables/";
        GameCFG::SetConfigForTests("postwar", Parse(ReadText(tables + "postwar.json")));
        GameCFG::SetConfigForTests("genCon", Parse(kGenerals));
        GameCFG::SetConfigForTests("basic", Parse(kBasic));
        GenCFG::ResetForTests();
        const std::string enemy =
            SideText("E", GenText("c1", R"("XY":[3,2])") + "," + GenText("c2", R"("XY":[4,2])"));
        // The player's side is empty in the stage; its generals come from the role's team, so a
        // city attack built on it has g1 and g2 on side 0.
        const std::string stage = StageText(SideText("P", "", R"("aiType":1)") + "," + enemy);
        // The same stage with g2 excluded: of the role's team only g1 then passes the rule.
        const std::string ruled = StageText(
            SideText("P", "", R"("aiType":1)") + "," + enemy,
            R"("genCondition":{"includedGenList":"","excludedGenList":"g2","minNum":0,"maxNum":0})");
        // The set of ids matters here, as the contents are alike apart from "ruled". root0_a has a
        // _new121 twin but no _new one, root0_b the other way round, and of the pre stages only 3,
        // 5 and 7 exist, so a wrongly worked out id has no stage of its own.
        GameCFG::SetConfigForTests(
            "barriers", Parse(R"({"st1":)" + stage + R"(,"ruled":)" + ruled + R"(,"testStage":)" + stage +
                              R"(,"root0_a":)" + stage + R"(,"root0_a_new121":)" + stage + R"(,"root0_b":)" +
                              stage + R"(,"root0_b_new":)" + stage + R"(,"pre3":)" + stage + R"(,"pre5":)" +
                              stage + R"(,"pre7":)" + stage + R"(,"nor_YWT0":)" + stage + "}"));
        // the player on the first chapter, the sample role's id
        test::OverrideRoleMap(1, "root0");
        AccountCls::current_role_id = "1001";
        RoleDataClass& role = RoleDataClass::Instance();
        role.gens = DataDictionary::GetObject();
        role.armys = DataDictionary::GetObject();
        for (const char* id : {"g1", "g2", "c1"}) AddGen(id, 100);
        auto team = AddTeam(0);
        AddSlot(*team, 0, "g1", 300);
        AddSlot(*team, 1, "g2", 300);
    }
    void TearDown() override {
        // The window goes first, while the role and the tables it was built from still exist. The
        // release here also covers a test that stopped at a failed ASSERT with its window open.
        if (TezModBase* top = Window()) top->ReleaseMe(true, true);
        RunUntil([] { return Window() == nullptr; }, 2);
        AccountCls::current_role_id.clear();
        RoleDataClass::ResetForTests();
        GenCFG::ResetForTests();
        WarChessSnapshots::TearDown();
    }
    // Setting an id that exists replaces the general, which is how a test tires g2 by adding him
    // again with power 0.
    static void AddGen(const std::string& id, int power) {
        auto gen = std::make_shared<GenDicCls>();
        gen->Init();
        gen->id = id;
        gen->lv = 5;
        gen->action_power = power;
        RoleDataClass::Instance().gens->Set(id, gen);
    }
    static std::shared_ptr<FightTeamDicCls> AddTeam(int index) {
        auto team = std::make_shared<FightTeamDicCls>();
        team->Init();
        team->index = index;
        team->city = "c_zhuojun";
        RoleDataClass::Instance().armys->Set(RFightTeams::GetTeamKey(index), team);
        return team;
    }
    static void AddSlot(FightTeamDicCls& team, int pos, const std::string& id, int life) {
        auto slot = std::make_shared<FightTeamGenDicCls>();
        slot->id = id;
        slot->pos = pos;
        slot->life = life;
        team.teamGens->Set(RFightTeams::GetTeamGenKey(pos), slot);
    }
    // Null when no preview is open. A pointer kept across a closing would dangle, so the waits for
    // a closing ask here anew.
    static FightPreviewMod* Window() {
        TezModBase* found = ModManage::GetModBaseByName(FightPreviewMod::kModName);
        return dynamic_cast<FightPreviewMod*>(found);
    }
    // A city attack on the stage, opened as an opener does; the preview refreshed.
    FightPreviewMod* Open(std::shared_ptr<ModPar_FightPreviewMod> par) {
        UIClass::OpenUIMod(FightPreviewMod::kModName, par, "test", true, false, -1, true, false);
        // Waits until StartIE has started its first refresh and the opening is over. If that never
        // happens, the warnings and errors logged so far are printed with the failure; the result
        // may then be null, which is why callers assert it.
        EXPECT_TRUE(RunUntil([] {
            return Window() != nullptr && Window()->starting && !UIClass::ModOpening();
        })) <<
            [this] {
                std::string errors;
                for (const auto& m : logs.Messages())
                    if (m.type != platform::LogType::Log) errors += m.message + "\n";
                return errors;
            }();
        return Window();
    }
    // No callbacks are set; tests add those they count. The stage id is given outright, so none
    // has to be drawn from a range or taken from a paragraph.
    static std::shared_ptr<ModPar_FightPreviewMod> CityAttack(const std::string& stage = "st1") {
        auto par = std::make_shared<ModPar_FightPreviewMod>();
        par->fightType = "i1";
        par->city = "c_xinye";
        par->barrierID = stage;
        return par;
    }
    // The estimate run to its end.
    static bool Estimated(FightPreviewMod* mod) {
        // The window is compared first, so mod is not touched once it has closed. A record without
        // an estimate answers -1 for good and would fail here, so this serves only fights that
        // have one.
        return RunUntil([mod] { return Window() == mod && mod->CaseEvaluateComplete() == 1; }, 20);
    }
    // The player answers the last two-button box and it closes.
    static void AnswerBox(bool confirm) {
        // The box is copied before anything closes, because its callback may show another one and
        // grow the list. The callback runs after the open boxes are gone, so a box it raises is
        // not closed by the loop below.
        const MessageManager::ShownConfirmMsg box = MessageManager::shownConfirm.back();
        EXPECT_TRUE(
            RunUntil([] { return ModManage::GetModBaseByName(MessageManager::kModName) != nullptr; }));
        for (TezModBase* open = ModManage::GetModBaseByName(MessageManager::kModName); open != nullptr;
             open = ModManage::GetModBaseByName(MessageManager::kModName)) {
            open->ReleaseMe(true, true);
            RunSeconds(0.05);
        }
        if (confirm && box.confirmFun) box.confirmFun();
        if (!confirm && box.cancelFun) box.cancelFun();
    }
};

// One press with a refusing opener, then one with an accepting opener. The variable answer is
// captured by reference, so the same callback changes its reply between the presses without a new
// record.
TEST_F(FightPreviewTest, TheOpenerGetsOneCopyAPressAndATrueAnswerClosesWithoutTheCancellation) {
    int confirms = 0, cancels = 0;
    std::vector<JsonData> got;
    bool answer = false;
    auto par = CityAttack("ruled");
    // g2 is named twice, here and by the stage's rule, so the expected list also shows that
    // doubles are dropped: g2, b and not g2, g2, b.
    par->illegal_gen_ids = std::vector<std::string>{"g2", "b"};
    par->confirmCallFunc = [&](const JsonData& extra) {
        ++confirms;
        got.push_back(extra);
        return answer;
    };
    par->cancelCallFunc = [&cancels] { ++cancels; };
    FightPreviewMod* mod = Open(par);
    ASSERT_NE(mod, nullptr);
    ASSERT_TRUE(Estimated(mod));
    // the rule keeps g2 out: he is on the fallen list, g1 alone may fight
    EXPECT_EQ(FightPreviewMod::cacheGenIDs, (std::vector<std::string>{"g1"}));
    auto* preview = mod->Object()->GetComponentInChildren<WarChessDataPreViewUIControl>(true);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->warData, par->warData());
    // The real estimate is finished and then overwritten with 0, so that the outcome of the battle
    // cannot raise the box for grades below -2.
    mod->result_Evaluate = 0;
    mod->BtnAtk_ClickFun({}, "");
    ASSERT_EQ(confirms, 1);
    // The ids come first because they are written before the panel's keys are merged in;
    // friendlyUse is 0 as the invite box is unticked.
    EXPECT_EQ(got[0].ToJson(), R"({"illegal_gen_ids":["g2","b"],"friendlyUse":0})")
        << "g2 from the fallen list, then only b";
    EXPECT_NE(got[0].Identity(), mod->extraJs.Identity()) << "the opener's own copy";
    // false: the preview stays with its callbacks; a later press asks again
    EXPECT_EQ(Window(), mod);
    answer = true;
    mod->BtnAtk_ClickFun({}, "");
    EXPECT_EQ(confirms, 2);
    ASSERT_TRUE(RunUntil([] { return Window() == nullptr; }));
    EXPECT_EQ(cancels, 0) << "an accepted confirmation forgets the cancellation";
    EXPECT_TRUE(par->extParJs.IsNull());
    EXPECT_FALSE(par->illegal_gen_ids.has_value()) << "the record is disposed with the window";
}

TEST_F(FightPreviewTest, ClosingWithoutAConfirmationCancelsOnceAndEveryPressStartsWithAllChecks) {
    // a team general too tired to fight asks every press
    AddGen("g2", 0);
    int confirms = 0, cancels = 0;
    auto par = CityAttack();
    // Filled only to see it gone after the closing, when the record has been disposed.
    par->extParJs = Parse(R"({"keep":{"a":1}})");
    par->confirmCallFunc = [&confirms](const JsonData&) { return ++confirms, false; };
    par->cancelCallFunc = [&cancels] { ++cancels; };
    FightPreviewMod* mod = Open(par);
    ASSERT_NE(mod, nullptr);
    ASSERT_TRUE(Estimated(mod));
    mod->result_Evaluate = 0;
    // Each press passes no flags and so asks about g2 again, although the box of the press before
    // was confirmed. The counts show it: after press 1 one box and one confirmation, after press 2
    // two of each.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        mod->BtnAtk_ClickFun({}, "");
        ASSERT_EQ(MessageManager::shownConfirm.size(), static_cast<size_t>(press));
        EXPECT_EQ(MessageManager::shownConfirm.back().msg, "张飞体力不足，是否继续出战？");
        EXPECT_EQ(confirms, press - 1) << "nothing before the box is confirmed";
        AnswerBox(true);
        EXPECT_EQ(confirms, press);
    }
    // The opener refused both presses, so its cancellation is still held and closing must call it,
    // once.
    mod->Btn_Close_ClickFun({}, "");
    ASSERT_TRUE(RunUntil([] { return Window() == nullptr; }));
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(par->extParJs.IsNull());
}

TEST_F(FightPreviewTest, AFailingEstimateOffersTheStratagemEarlyAndAConfirmationLater) {
    struct Row {
        const char* what;
        int chapter;
        const char* fightType;
        const char* box;
    };
    // The stratagem box needs two things together: an enemy city (type i1) and chapter 1 or 2.
    // Each of the other rows breaks one of them and gets the plain confirmation.
    const Row rows[] = {
        {"an enemy city in chapter 1", 1, "i1", "我军几无胜算，是否先用计策削弱守军？"},
        {"an enemy city in chapter 3", 3, "i1", "我军几无胜算，确定出战吗？"},
        {"a story battle in chapter 1", 1, "storyFt1_normal", "我军几无胜算，确定出战吗？"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The recorder is emptied for each row, so index 0 is this row's box.
        MessageManager::ResetForTests();
        MessageManager::recordShown = true;
        test::OverrideRoleMap(row.chapter, "root0");
        int confirms = 0;
        EventCount tricks;
        auto par = CityAttack();
        par->fightType = row.fightType;
        par->confirmCallFunc = [&confirms](const JsonData&) { return ++confirms, false; };
        const NoticeCallback trick = NoticeCallback::Of<&EventCount::On>(&tricks);
        NoticeSubscription trickSub = Notice::AddListener(FightPreviewMod::kOpenTrickEvent, trick, 0);
        FightPreviewMod* mod = Open(par);
        ASSERT_NE(mod, nullptr);
        ASSERT_TRUE(Estimated(mod));
        // -3 is the one grade on the scale that raises a box: it is below -2 and is not
        // kEvaluating.
        mod->result_Evaluate = -3;
        mod->BtnAtk_ClickFun({}, "");
        ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
        const auto box = MessageManager::shownConfirm[0];
        EXPECT_EQ(box.msg, row.box);
        EXPECT_EQ(confirms, 0);
        if (std::string(row.fightType) == "i1" && row.chapter == 1) {
            EXPECT_EQ(box.confirmBtnName, "使用计策");
            EXPECT_EQ(box.cancelBtnName, "直接出战");
            // Called directly and not through AnswerBox, so the same box can still be cancelled
            // afterwards. The confirm side must only raise the event; the cancel side leads to the
            // fight.
            box.confirmFun();
            EXPECT_EQ(tricks.n, 1);
            EXPECT_EQ(confirms, 0);
            AnswerBox(false);
        } else {
            AnswerBox(true);
        }
        EXPECT_EQ(confirms, 1) << "the fight goes on without the estimate check";
        Notice::RemoveListener(FightPreviewMod::kOpenTrickEvent, trick);
        mod->ReleaseMe(true, true);
        ASSERT_TRUE(RunUntil([] { return Window() == nullptr; }));
    }
}

TEST_F(FightPreviewTest, ArenaAndReplayRecordsStartNoEstimateAndGoStraightToTheOpener) {
    // the arena: the attacker's simple team against the defender's team
    {
        int confirms = 0;
        auto par = std::make_shared<ModPar_FightPreviewMod>();
        // Three places with a blank in the middle: the blank must not become a general, which
        // leaves 2.
        par->SetYwt(Parse(R"({"gen_ids":["g1","","c1"],"star_id":"","doctor_id":""})"),
                    Parse(SideText("D", GenText("c2", R"("XY":[3,2])"))));
        par->confirmCallFunc = [&confirms](const JsonData&) { return ++confirms, true; };
        EXPECT_EQ(par->barrierID, "nor_YWT0");
        FightPreviewMod* mod = Open(par);
        ASSERT_NE(mod, nullptr);
        // Leaves time for an estimate to start if one wrongly did; a grade still at 0 afterwards
        // means that none ran.
        RunSeconds(0.5);
        EXPECT_EQ(mod->result_Evaluate, 0) << "no estimate";
        EXPECT_EQ(mod->CaseEvaluateComplete(), -1);
        const WarDataPtr war = par->warData();
        ASSERT_NE(war, nullptr);
        ASSERT_NE(war->TeamAt(0), nullptr);
        EXPECT_EQ(war->TeamAt(0)->genList.size(), 2u) << "the simple team's generals, the blank skipped";
        mod->BtnAtk_ClickFun({}, "");
        EXPECT_EQ(confirms, 1);
        ASSERT_TRUE(RunUntil([] { return Window() == nullptr; }));
    }
    // a stored battle shown for replay
    {
        int confirms = 0;
        auto par = std::make_shared<ModPar_FightPreviewMod>();
        // The record gets neither type nor city, so the values checked below are the ones it fills
        // in by itself for a stored battle without additions.
        par->customWarData = WarData::GetWarData(Parse(Stage()), true);
        par->customWarData->isRePlay = true;
        par->confirmCallFunc = [&confirms](const JsonData&) { return ++confirms, true; };
        FightPreviewMod* mod = Open(par);
        ASSERT_NE(mod, nullptr);
        EXPECT_EQ(par->fightType, "i1") << "a record without additional is a city attack";
        EXPECT_EQ(par->city, RCurMapInfo::GetCapital()) << "on the capital";
        RunSeconds(0.5);
        EXPECT_EQ(mod->result_Evaluate, 0);
        mod->BtnAtk_ClickFun({}, "");
        EXPECT_EQ(confirms, 1) << "the attack press starts the replay";
    }
}

TEST_F(FightPreviewTest, AStoryBattleWaitsUnderTheLockForTheServersAdditionsAndBuildsWithThem) {
    auto par = std::make_shared<ModPar_FightPreviewMod>();
    par->fightType = "storyFt1";
    par->unionID = "union_storyft_a_m_s_p1";
    par->city = "c_xinye";
    par->barrierID = "st1";
    // Opened directly and not through Open, so that the lock is seen before the answer comes. The
    // three waits follow RefreshIE: lock, additions in the record, lock released.
    UIClass::OpenUIMod(FightPreviewMod::kModName, par, "StoryPlayer", true, false, -1, true, false);
    ASSERT_TRUE(RunUntil([] { return Window() != nullptr && Window()->IsLockLoading(); }));
    ASSERT_TRUE(RunUntil([&par] { return !par->web_additional.IsNull(); }));
    ASSERT_TRUE(RunUntil([] { return !Window()->IsLockLoading(); }));
    // The check of the body sits inside a search, which would pass silently if no such command had
    // been received; this flag makes that case fail.
    bool sent = false;
    for (const std::string& text : servers.GameReceived())
        if (text.find("c2s_battle_additional") != std::string::npos) {
            const JsonData js = Parse(text);
            EXPECT_EQ(js["info"].ToJson(), R"({"fightType":"storyFt1","unionId":"union_storyft_a_m_s_p1"})");
            sent = true;
        }
    EXPECT_TRUE(sent);
    const WarDataPtr war = par->warData();
    ASSERT_NE(war, nullptr);
    EXPECT_EQ(JsonReads::TextIfText(war->additional, "title"), "广宗之战")
        << "the stand-in's sample addition";
    EXPECT_EQ(JsonReads::TextIfText(war->additional, "fightType"), "storyFt1");
    // a later push whose additions are no object is ignored
    const JsonData kept = par->web_additional;
    // The window still listens after its wait is over, so this array reaches OnBattleAdditional
    // and is refused there. The same identity afterwards means that the object was not even
    // replaced by an equal one.
    Notice::DispatchEvent(
        FightPreviewMod::kPushAdditional,
        std::any(LongCmdDispatchValue{Parse(R"({"additional":[1,2]})"), "1", "", "s2c_battle_additional"}));
    EXPECT_EQ(par->web_additional.Identity(), kept.Identity());
}

TEST_F(FightPreviewTest, WithoutAnAnswerThePreviewGoesOnAfterTenSecondsWithEmptyAdditions) {
    // a fight type that asks for additions the stand-in has none of
    JsonData postwar = GameCFG::GetConfig("postwar");
    // The entry makes show0 ask for additions, one of the conditions RefreshIE puts before its
    // request; the union id set below is another.
    postwar.SetJsonData("show0", Parse(R"({"req_add":1})"));
    GameCFG::SetConfigForTests("postwar", postwar);
    auto par = CityAttack();
    par->fightType = "show0";
    par->unionID = "union_storyft_a_m_s_p2";
    UIClass::OpenUIMod(FightPreviewMod::kModName, par, "StoryPlayer", true, false, -1, true, false);
    ASSERT_TRUE(RunUntil([] { return Window() != nullptr && Window()->IsLockLoading(); }));
    // At 9 seconds the limit of 10 has not passed; another 1.5 bring it to about 10.5, where the
    // lock must be off. The margins leave room for whole frames.
    RunSeconds(9);
    EXPECT_TRUE(Window()->IsLockLoading());
    EXPECT_TRUE(par->web_additional.IsNull());
    RunSeconds(1.5);
    EXPECT_FALSE(Window()->IsLockLoading());
    ASSERT_FALSE(par->web_additional.IsNull());
    // The empty object stands for a server that said nothing: it ends the wait and lets the battle
    // be built.
    EXPECT_EQ(par->web_additional.ToJson(), "{}");
    EXPECT_NE(par->warData(), nullptr);
}

TEST_F(FightPreviewTest, AChangeOfTheArmiesBuildsTheBattleAgainOnTheNextFrame) {
    DataManage::gameData = RoleDataClass::Instance().shared_from_this();
    auto par = CityAttack();
    FightPreviewMod* mod = Open(par);
    ASSERT_NE(mod, nullptr);
    // Holding the first battle keeps it alive, so its address cannot be given to the new one and
    // the comparison in the wait below stays sound.
    const WarDataPtr first = par->warData();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->TeamAt(0)->genList.size(), 2u);
    // The change names only the new slot, so g1 and g2 stay and the team grows from 2 to 3. Update
    // sees the flag and sets the same record again; the window itself is not reopened.
    RoleDataClass::Instance().DoRootChildUpdate(
        "armys", Parse(R"({"team0":{"teamGens":{"teamGen2":{"id":"c1","pos":2,"life":300}}}})"));
    ASSERT_TRUE(RunUntil([&par, &first] { return par->warData() != first; }, 3));
    const WarDataPtr again = par->warData();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->TeamAt(0)->genList.size(), 3u) << "the new member fights";
    EXPECT_EQ(Window(), mod);
}

// ---- the record alone

class FightPreviewRecordTest : public FightPreviewTest {};

TEST_F(FightPreviewRecordTest, StageIdsFromARandomStageAndTheVersionVariants) {
    struct Row {
        const char* what;
        const char* version;
        const char* barrierID;
        const char* normalPar;
        int64_t randIndex;
        const char* expected;
    };
    // The expected ids fold the index into the range: [3,7] has 5 values, 12 leaves a remainder of
    // 2, and 3 + 2 gives pre5. [3,3] has one value, so 41 and -7 alike give pre3. The upside-down
    // [7,3] gives pre7, its first number.
    const Row rows[] = {
        {"[3, 3] gives 3 for any index", "1.0.0", "",
         R"({"barrierObj":{"style":0,"indexArea":[3,3],"randIDPre":"pre"}})", 41, "pre3"},
        {"[3, 3] with a negative index", "1.0.0", "",
         R"({"barrierObj":{"style":0,"indexArea":[3,3],"randIDPre":"pre"}})", -7, "pre3"},
        {"[3, 7] with the stored index 12", "1.0.0", "",
         R"({"barrierObj":{"style":0,"indexArea":[3,7],"randIDPre":"pre"}})", 12, "pre5"},
        {"a range upside down takes its low end", "1.0.0", "",
         R"({"barrierObj":{"style":0,"indexArea":[7,3],"randIDPre":"pre"}})", 12, "pre7"},
        {"the paragraph's stage", "1.0.0", "", R"({"barrierID":"st1"})", 0, "st1"},
        {"root0 on 1.2.1 with its _new121 stage", "1.2.1", "root0_a", nullptr, 0, "root0_a_new121"},
        {"root0 on 1.2.1 without one", "1.2.1", "root0_b", nullptr, 0, "root0_b_new"},
        {"root0 on 1.1.6 stays", "1.1.6", "root0_a", nullptr, 0, "root0_a"},
        {"an unknown stage", "1.0.0", "nowhere", nullptr, 0, "testStage"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The version is global and changed per row; the line after the loop puts it back for
        // later tests.
        LaunchManager::config->appVersion = row.version;
        BattleServices::getMissIntChkDic.ResetForTests();
        // the mission record's stored index, as the missions answer
        const int64_t stored = row.randIndex;
        BattleServices::getMissIntChkDic.Install(
            [stored](const std::string&, const std::string&, const std::string&, int64_t) { return stored; });
        ModPar_FightPreviewMod par;
        par.barrierID = row.barrierID;
        par.normalPar = row.normalPar != nullptr ? Parse(row.normalPar) : JsonData(nullptr);
        EXPECT_EQ(par.GetBarrierID(), row.expected);
        EXPECT_EQ(par.extraRandBarIDIndex, -1) << "the index came from the mission";
    }
    LaunchManager::config->appVersion = "1.0.0";
}

TEST_F(FightPreviewRecordTest, AStoredBattleIsReadThroughTheBoundedInflateAndADamagedOneBuildsNothing) {
    ModPar_FightPreviewMod stored;
    // Packed the way a stored battle is, so the reading side runs in full. Its empty fight type is
    // replaced by storyFt1NoCity, while the damaged record below keeps the i1 it was given.
    stored.fightDataBase64 = ByteArray::GetCompressString(StageText(
        SideText("P", GenText("g1", R"("XY":[0,0])")) + "," + SideText("E", GenText("c1", R"("XY":[3,2])")),
        R"("additional":{"fightType":"","city":"c_xinye"})"));
    stored.SortPar();
    ASSERT_NE(stored.warData(), nullptr);
    EXPECT_EQ(stored.fightType, "storyFt1NoCity") << "an empty fight type of the stored battle";
    ModPar_FightPreviewMod damaged;
    damaged.fightType = "i1";
    damaged.fightDataBase64 = "not a stored battle";
    damaged.SortPar();
    EXPECT_EQ(damaged.warData(), nullptr) << "nothing else is built in its place";
    EXPECT_EQ(damaged.fightType, "i1");
    EXPECT_TRUE(logs.Contains("FightPreviewMod: the stored battle cannot be read"));
}

TEST_F(FightPreviewRecordTest, ACityAttackOnRoot0From117OnHasNoEstimateAndTheMergeKeepsKeys) {
    ModPar_FightPreviewMod par;
    par.fightType = "i1";
    // The boundary is tested from both sides: 1.1.7 has no estimate, 1.1.6 has one. The chapter is
    // the root0 of SetUp.
    LaunchManager::config->appVersion = "1.1.7";
    EXPECT_FALSE(par.CaseDoEvaluate());
    LaunchManager::config->appVersion = "1.1.6";
    EXPECT_TRUE(par.CaseDoEvaluate());
    LaunchManager::config->appVersion = "1.0.0";
    // The key a exists on both sides with different values and must stay 1; b is missing and is
    // appended after it. The two b objects are then compared by identity, since a shared one would
    // let a later change on one side show on the other.
    JsonData tar = Parse(R"({"a":1})");
    const JsonData insert = Parse(R"({"b":{"c":2},"a":5})");
    FightPreviewDownUIContainerControl::MergeJs(tar, insert);
    EXPECT_EQ(tar.ToJson(), R"({"a":1,"b":{"c":2}})");
    EXPECT_NE(tar["b"].Identity(), insert["b"].Identity()) << "a deep copy";
    EXPECT_TRUE(FightPreviewDownUIContainerControl::MergeJs(JsonData(nullptr), insert).IsNull());
}

// ---- the bottom panels and the data preview

class FightPreviewPanelTest : public FightPreviewTest {
  protected:
    static FightPreviewDownUIContainerControl* Container(FightPreviewMod* mod) {
        return mod->DownUIContainer;
    }
    // Finds the first text below the object, hidden ones included. An empty result means either no
    // text or a blank one, so whether a label is on show has to be asked through Active.
    static std::string TextOf(const platform::SceneObject* object) {
        const auto* text =
            object != nullptr ? object->GetComponentInChildren<platform::TextGraphic>(true) : nullptr;
        return text != nullptr ? text->text() : std::string();
    }
    // Takes the parents into account, so an element in a hidden panel is inactive whatever its own
    // switch says. Null counts as inactive.
    static bool Active(const platform::SceneObject* object) {
        return object != nullptr && object->ActiveInHierarchy();
    }
    static WarChessDataPreViewTeamScrollUIControl* Column(FightPreviewMod* mod, int side) {
        platform::SceneObject* column =
            mod->Object()->GetComponentInChildren<WarChessDataPreViewUIControl>(true)->GetObjByName(
                "Scroll" + std::to_string(side));
        return column != nullptr ? column->GetComponent<WarChessDataPreViewTeamScrollUIControl>() : nullptr;
    }
    static std::vector<std::string> Ids(const std::vector<GenDataPtr>& gens) {
        std::vector<std::string> ids;
        for (const GenDataPtr& g : gens) ids.push_back(g->id);
        return ids;
    }
    // The rows drawn in a column, by row name.
    static std::vector<WarChessDataPreViewGenItemUIControl*> Rows(FightPreviewMod* mod, int side) {
        // The false in the search leaves out hidden rows, so a row that exists but is switched off
        // does not count.
        std::vector<WarChessDataPreViewGenItemUIControl*> rows;
        for (auto* row :
             Column(mod, side)->Object()->GetComponentsInChildren<WarChessDataPreViewGenItemUIControl>(false))
            rows.push_back(row);
        return rows;
    }
    // Counts matching messages over the whole log of the game server, so tests compare with a
    // count taken earlier instead of with a fixed number.
    size_t Sent(const std::string& cmd) const {
        size_t n = 0;
        for (const std::string& text : servers.GameReceived())
            if (text.find(cmd) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(FightPreviewPanelTest, AReplayShowsPanelZeroWithTheReplayLabelAndNoExtrasOrStamina) {
    auto par = std::make_shared<ModPar_FightPreviewMod>();
    par->customWarData = WarData::GetWarData(Parse(Stage()), true);
    par->customWarData->isRePlay = true;
    par->localReplay = true;
    // ywt would normally choose panel 1; the replay must win over it.
    par->fightType = "ywt";
    FightPreviewMod* mod = Open(par);
    ASSERT_NE(mod, nullptr);
    RunSeconds(0.5);
    auto* panel = dynamic_cast<FightPreviewDownUI0Control*>(Container(mod)->ShownPanel());
    ASSERT_NE(panel, nullptr) << "a replay takes panel 0 whatever its fight type";
    EXPECT_EQ(TextOf(panel->BtnAtk), "战斗回放");
    EXPECT_FALSE(Active(panel->inviteCheck->Object()));
    EXPECT_FALSE(Active(panel->Control_RankWar->Object()));
    EXPECT_FALSE(Active(panel->BtnZhiJi));
    EXPECT_FALSE(Active(mod->GetObjByName("PreText_DownText"))) << "no condition line in a replay";
    for (auto* row : Rows(mod, 0)) EXPECT_FALSE(Active(row->PreText_tl)) << "no stamina in a replay";
    EXPECT_TRUE(panel->GetOtherjs().IsNull()) << "no help invite, no key";
}

TEST_F(FightPreviewPanelTest, AnEnemyCityOffersTheHelpInviteTheStratagemAndItsRankWarTip) {
    struct Row {
        const char* city;
        bool clicksThrough;
    };
    // The two cities differ in what the test server answers: the tip of c_beihai opens its battle,
    // that of c_pingyuan has a code other than 0 and only shows.
    for (const Row row : {Row{"c_beihai", true}, Row{"c_pingyuan", false}}) {
        SCOPED_TRACE(row.city);
        auto par = CityAttack();
        par->city = row.city;
        FightPreviewMod* mod = Open(par);
        ASSERT_NE(mod, nullptr);
        auto* panel = dynamic_cast<FightPreviewDownUI0Control*>(Container(mod)->ShownPanel());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(TextOf(panel->BtnAtk), "攻打");
        ASSERT_TRUE(Active(panel->inviteCheck->Object()));
        // no invite prop: the fight type's gold price
        EXPECT_NE(TextOf(panel->inviteCheck->Object()).find("50"), std::string::npos)
            << TextOf(panel->inviteCheck->Object());
        EXPECT_TRUE(Active(panel->BtnZhiJi)) << "an enemy city with the feature open";
        EXPECT_EQ(panel->GetOtherjs().ToJson(), R"({"friendlyUse":0})");
        // The value is read when the extra JSON is built, so ticking the box after the panel was
        // filled still changes friendlyUse from 0 to 1.
        panel->inviteCheck->SetValue(true);
        EXPECT_EQ(mod->GetFightExtraJs()["friendlyUse"].ToInt(), 1);
        // the stand-in's rank-war answer for the city
        RankWarControl* rank = panel->Control_RankWar;
        ASSERT_TRUE(RunUntil([rank] { return Active(rank->CanvasContent); }));
        EXPECT_NE(TextOf(rank->PreText_Tip), "");
        // Taken before the tap, so the tap alone is measured: one more request, or none.
        const size_t asked = Sent("c2s_get_war");
        TapOn(rank->CanvasContent);
        if (row.clicksThrough) {
            // The replay may come in another window or record, so the wait asks Window() afresh
            // and no longer uses mod, panel or rank.
            ASSERT_TRUE(RunUntil([] {
                return Window() != nullptr && Window()->curPar && Window()->curPar->localReplay;
            })) << "the battle asked for and replayed";
            EXPECT_EQ(Sent("c2s_get_war"), asked + 1);
        } else {
            RunSeconds(0.5);
            EXPECT_EQ(Sent("c2s_get_war"), asked) << "a code other than 0 does not click through";
        }
        if (TezModBase* top = Window()) top->ReleaseMe(true, true);
        ASSERT_TRUE(RunUntil([] { return Window() == nullptr; }));
    }
}

TEST_F(FightPreviewPanelTest, TheHelpInviteShowsThePropsIconAndCountWhenThePlayerOwnsSome) {
    GameCFG::SetConfigForTests("propCon", Parse(R"({"prop161":{"name":"援军令"}})"));
    RoleDataClass::Instance().props = DataDictionary::GetObject();
    auto prop = std::make_shared<PropDicCls>();
    prop->Init();
    prop->id = "prop161";
    prop->num = 3;
    RoleDataClass::Instance().props->Set("p1", prop);
    auto par = CityAttack();
    par->city = "c_beihai";
    FightPreviewMod* mod = Open(par);
    ASSERT_NE(mod, nullptr);
    auto* panel = dynamic_cast<FightPreviewDownUI0Control*>(Container(mod)->ShownPanel());
    ASSERT_NE(panel, nullptr);
    const std::string label = TextOf(panel->inviteCheck->Object());
    // The label begins its count with the 3 owned. The price of 50, which shows without the prop
    // in the test above, must be gone.
    EXPECT_NE(label.find("3/1"), std::string::npos) << label;
    EXPECT_EQ(label.find("50"), std::string::npos) << "no gold price with the prop owned: " << label;
}

TEST_F(FightPreviewPanelTest, AResourcePointShowsItsOwnerAndAnOwnedOneCostsDouble) {
    struct Row {
        const char* what;
        const char* rpObj;
        const char* nick;
        int texts;
    };
    // The free point has no owner and adds no text; the owned one shows the id 77, given as a
    // number, as its nick and adds the one line about the double cost.
    const Row rows[] = {{"a free point", nullptr, "无主资源点", 0},
                        {"an owned point", R"({"role_id":77})", "77", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto par = CityAttack();
        par->fightType = "res1";
        par->id = "wood";
        par->lv = 1;
        if (row.rpObj != nullptr) par->rpObj = Parse(row.rpObj);
        FightPreviewMod* mod = Open(par);
        ASSERT_NE(mod, nullptr);
        auto* panel = dynamic_cast<FightPreviewDownUI0Control*>(Container(mod)->ShownPanel());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(TextOf(panel->PreText_RoleNick), row.nick);
        EXPECT_TRUE(Active(panel->PreText_OccupyTime));
        EXPECT_EQ(TextOf(panel->PreText_OccupyTime).rfind("占领时间：", 0), 0u)
            << TextOf(panel->PreText_OccupyTime);
        ASSERT_EQ(FightPreviewDownUIBaseControl::cacheTextLen, row.texts);
        if (row.texts == 1)
            EXPECT_EQ(FightPreviewDownUIBaseControl::cacheTexts[0],
                      FightPreviewDownUIBaseControl::kDoubleCostText);
        EXPECT_FALSE(Active(panel->inviteCheck->Object())) << "res1 has no help invite";
        if (TezModBase* top = Window()) top->ReleaseMe(true, true);
        ASSERT_TRUE(RunUntil([] { return Window() == nullptr; }));
    }
}

TEST_F(FightPreviewPanelTest, AnArenaStageWithARuleRotatesTwoTextsAndShowsIconsWithoutStamina) {
    auto par = std::make_shared<ModPar_FightPreviewMod>();
    JsonData defender = Parse(SideText("D", GenText("c2", R"("XY":[3,2])")));
    // The stage travels in the defender's JSON. Its rule bans g2, who is in neither team here, so
    // no general is refused and the rule only supplies the second text.
    defender.SetString("barrierID", "ruled");
    par->SetYwt(Parse(R"({"gen_ids":["g1","c1"],"star_id":"","doctor_id":""})"), defender);
    FightPreviewMod* mod = Open(par);
    ASSERT_NE(mod, nullptr);
    RunSeconds(0.2);
    auto* panel = dynamic_cast<FightPreviewDownUI1Control*>(Container(mod)->ShownPanel());
    ASSERT_NE(panel, nullptr) << "the arena's panel";
    ASSERT_EQ(FightPreviewDownUIBaseControl::cacheTextLen, 2);
    const std::string first = FightPreviewDownUIBaseControl::cacheTexts[0];
    const std::string second = FightPreviewDownUIBaseControl::cacheTexts[1];
    EXPECT_EQ(first, "演武台挑战不消耗兵力与体力");
    EXPECT_EQ(second.rfind("禁用武将：", 0), 0u)
        << "an exclusion without inclusion joins with the text: " << second;
    EXPECT_EQ(panel->ShownConditionText(), first);
    // The waits add up to about 0.2, 5.4 and 10.4 seconds after opening: the text has changed
    // once, then come back to the first, as two texts taking turns about each 5 seconds do.
    RunSeconds(5.2);
    EXPECT_EQ(panel->ShownConditionText(), second);
    RunSeconds(5.0);
    EXPECT_EQ(panel->ShownConditionText(), first);
    // the data preview of an arena battle
    auto* preview = mod->Object()->GetComponentInChildren<WarChessDataPreViewUIControl>(true);
    EXPECT_TRUE(Active(preview->RawImage_TeamIcon0));
    EXPECT_TRUE(Active(preview->RawImage_TeamIcon1));
    EXPECT_EQ(TextOf(preview->PreText_Type0), "进攻方");
    for (auto* row : Rows(mod, 0)) EXPECT_FALSE(Active(row->PreText_tl)) << "no stamina in the arena";
    EXPECT_EQ(panel->GetOtherjs().ToJson(), R"({"short_fight_v1":0})");
}

TEST_F(FightPreviewPanelTest, AParagraphsConditionTextStandsAloneAndDoesNotRotate) {
    auto par = CityAttack("ruled");
    par->normalPar = Parse(R"({"cond_text":"只许蜀将出战"})");
    FightPreviewMod* mod = Open(par);
    ASSERT_NE(mod, nullptr);
    FightPreviewDownUIBaseControl* panel = Container(mod)->ShownPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ShownConditionText(), "只许蜀将出战");
    EXPECT_EQ(FightPreviewDownUIBaseControl::cacheTextLen, 1) << "the rule's line is gathered all the same";
    // Longer than the wait after which the arena's texts had changed, so a rotation would show
    // here.
    RunSeconds(5.5);
    EXPECT_EQ(panel->ShownConditionText(), "只许蜀将出战");
    EXPECT_FALSE(panel->corRfDownText.IsRunning());
}

TEST_F(FightPreviewPanelTest, TheColumnsOrderTheEnemyByQualityAndListTheFallenAfterTheLiving) {
    FightPreviewMod* mod = Open(CityAttack("ruled"));
    ASSERT_NE(mod, nullptr);
    ASSERT_TRUE(Estimated(mod));
    // The stage lists the enemy as c1, c2, so the swapped order below proves the sorting. On side
    // 0 g2 comes last because the rule put him on the fallen list.
    EXPECT_EQ(Ids(Column(mod, 0)->ListedGens()), (std::vector<std::string>{"g1", "g2"}))
        << "the team's order, the general the rule excludes last";
    EXPECT_EQ(Ids(Column(mod, 1)->ListedGens()), (std::vector<std::string>{"c2", "c1"}))
        << "quality 4 before 3";
    const auto rows = Rows(mod, 0);
    ASSERT_EQ(rows.size(), 2u);
    for (auto* row : rows) {
        SCOPED_TRACE(row->genData->id);
        EXPECT_TRUE(Active(row->PreText_tl));
        EXPECT_EQ(TextOf(row->PreText_tl), "体力：100");
        // Both rows show the full 100 of SetUp, so the mark on g2 comes from the rule and not from
        // his stamina.
        EXPECT_EQ(Active(row->GoCanNot->Object()), row->genData->id == "g2") << "the excluded general's mark";
    }
}

TEST(WarChessDataPreView, TheBarSplitStaysWithinAQuarterAndHalvesWithoutLife) {
    struct Row {
        int life0, life1;
        float split;
    };
    // The share is life0 over the sum, held between 0.25 and 0.75: 10 of 100 is 0.1 and becomes
    // 0.25, 40 of 100 stays 0.4. With 0 and 0 there is nothing to divide, so the answer is the
    // middle, 0.5.
    const Row rows[] = {{10, 90, 0.25f}, {90, 10, 0.75f}, {50, 50, 0.5f},
                        {40, 60, 0.4f},  {0, 0, 0.5f},    {0, 10, 0.25f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.life0) + "/" + std::to_string(row.life1));
        EXPECT_FLOAT_EQ(WarChessDataPreViewUIControl::CalcBarSplit(row.life0, row.life1), row.split);
    }
}

// The two cases exclude each other: outside a demo stage p1 and p2 without n1, inside it n1 alone.
// The battle is changed in place, so the column must read isDemoStage at each call.
TEST(WarChessDataPreView, APlayerColumnListsOnlyNpcsInADemoStageAndNoneElsewhere) {
    auto team = std::make_shared<TeamData>();
    team->flag = 0;
    for (const auto& [id, npc] : {std::pair{"p1", false}, std::pair{"n1", true}, std::pair{"p2", false}}) {
        auto g = std::make_shared<GenData>();
        g->id = id;
        g->isNPC = npc;
        team->genList.push_back(g);
    }
    auto war = std::make_shared<WarData>();
    platform::SceneObject* holder = platform::SceneObject::Create("Scroll0");
    auto* column = holder->AddComponent<WarChessDataPreViewTeamScrollUIControl>();
    column->teamData = team;
    WarChessDataPreViewTeamScrollUIControl::warData = war;
    std::vector<std::string> ids;
    for (const GenDataPtr& g : column->ListedGens()) ids.push_back(g->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"p1", "p2"}));
    war->isDemoStage = 1;
    ids.clear();
    for (const GenDataPtr& g : column->ListedGens()) ids.push_back(g->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"n1"}));
    // The static would otherwise keep this battle for the tests that follow.
    WarChessDataPreViewTeamScrollUIControl::warData = nullptr;
    platform::SceneObject::Destroy(holder);
}

TEST_F(FightPreviewPanelTest, TheWorldBossSwitchRebuildsOnlyOnItsOwnAnswer) {
    auto par = CityAttack();
    par->fightType = "world_boss_0";
    par->extParJs = Parse(R"({"area":"P_WB","missId":"wb1"})");
    FightPreviewMod* mod = Open(par);
    ASSERT_NE(mod, nullptr);
    auto* panel = dynamic_cast<FightPreviewDownUI2Control*>(Container(mod)->ShownPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->area, "P_WB");
    EXPECT_EQ(panel->missId, "wb1");
    // another type, another mission: ignored
    for (const char* value :
         {R"({"type":1,"area":"P_WB","miss_id":"wb1"})", R"({"type":2,"area":"P_WB","miss_id":"wb2"})",
          R"({"type":"2","area":"P_WB","miss_id":"wb1"})"}) {
        SCOPED_TRACE(value);
        // Each push misses in one point: the type, the mission, or a type given as text. Handed
        // over before the button is pressed, they must leave the stage at st1.
        LongCmdDispatchValue push;
        push.value = Parse(value);
        panel->OnWorldBoss(FightPreviewDownUI2Control::kPushWorldBoss, std::any(push));
        EXPECT_EQ(par->barrierID, "st1");
    }
    // Now the request goes out with type 2, the area and the mission, and the matching answer
    // changes the stage.
    panel->BtnSwitchEnemy_ClickFun({}, "");
    ASSERT_TRUE(RunUntil([&par] { return par->barrierID != "st1"; }))
        << "the stand-in's answer sets the record again";
    bool sent = false;
    for (const std::string& text : servers.GameReceived())
        if (text.find("c2s_world_boss") != std::string::npos) {
            EXPECT_EQ(Parse(text)["info"].ToJson(), R"({"type":2,"area":"P_WB","miss_id":"wb1"})");
            sent = true;
        }
    EXPECT_TRUE(sent);
}

TEST_F(FightPreviewPanelTest, RankWarPushesAreOutsideInput) {
    auto par = CityAttack();
    par->city = "c_beihai";
    FightPreviewMod* mod = Open(par);
    ASSERT_NE(mod, nullptr);
    RankWarControl* rank =
        dynamic_cast<FightPreviewDownUI0Control*>(Container(mod)->ShownPanel())->Control_RankWar;
    ASSERT_TRUE(RunUntil([rank] { return Active(rank->CanvasContent); }));
    const size_t asked = Sent("c2s_get_war");
    // a code that is a text counts as another code
    LongCmdDispatchValue round;
    // The code is the text "0" and not the number. Read loosely it would let the tap ask for the
    // battle; the unchanged count shows that it does not.
    round.value = Parse(R"({"msg":"tip","code":"0","warKey":"rw_beihai_1"})");
    rank->OnCityRoundWar(RankWarControl::kPushCityRoundWar, std::any(round));
    TapOn(rank->CanvasContent);
    RunSeconds(0.3);
    EXPECT_EQ(Sent("c2s_get_war"), asked);
    // a battle that does not decode opens nothing and says why
    LongCmdDispatchValue war;
    // The text is no base64, so there is no battle to show. The preview stays on its own record:
    // localReplay is still false and the reason is in the log.
    war.value = Parse(R"({"warKey":"rw_beihai_1","warData":"not base64!"})");
    rank->OnGetWar(RankWarControl::kPushGetWar, std::any(war));
    RunSeconds(0.3);
    ASSERT_NE(Window(), nullptr);
    EXPECT_FALSE(Window()->curPar->localReplay);
    EXPECT_TRUE(logs.Contains("RankWarControl: the battle of s2c_get_war does not read"));
}

TEST(WarChessDataPreView, PlayerIconIdsBuildPathsOnlyFromLettersDigitsAndUnderscores) {
    EXPECT_EQ(WarChessDataPreViewUIControl::PlayerIconURL("1"), "Image/PlayerIcon/1.png");
    EXPECT_EQ(WarChessDataPreViewUIControl::PlayerIconURL("head_A7"), "Image/PlayerIcon/head_A7.png");
    // One id for each way out: nothing at all, path steps, a space, a dot, a percent sign and a
    // character outside ASCII. Each gives the shared empty picture instead of a path.
    for (const char* id : {"", "../x", "a b", "a.png", "x%2F", "首"})
        EXPECT_EQ(WarChessDataPreViewUIControl::PlayerIconURL(id), URLManager::SinglePngEmptyImage) << id;
}

TEST_F(FightPreviewPanelTest, TheStratagemButtonWaitsForTheEstimateAndIsNotNeededWhenEasy) {
    auto par = CityAttack();
    par->city = "c_beihai";
    FightPreviewMod* mod = Open(par);
    ASSERT_NE(mod, nullptr);
    // The estimate must be over before the loop sets grades by hand, or its late result would
    // overwrite one of them.
    ASSERT_TRUE(Estimated(mod));
    auto* panel = dynamic_cast<FightPreviewDownUI0Control*>(Container(mod)->ShownPanel());
    ASSERT_NE(panel, nullptr);
    EventCount tricks;
    const NoticeCallback trick = NoticeCallback::Of<&EventCount::On>(&tricks);
    NoticeSubscription trickSub = Notice::AddListener(FightPreviewMod::kOpenTrickEvent, trick, 0);
    struct Row {
        int grade;
        const char* box;
    };
    // Two of these grades hold the button back: running, and 2, where no stratagem is needed. The
    // others, 1, -3 and 0, raise the event.
    for (const Row row :
         {Row{FightPreviewMod::kEvaluating, "战况推演中，请稍候再用计策"}, Row{2, "我军胜算极大，无须用计"},
          Row{1, nullptr}, Row{-3, nullptr}, Row{0, nullptr}}) {
        SCOPED_TRACE(row.grade);
        MessageManager::ResetForTests();
        MessageManager::recordShown = true;
        const int before = tricks.n;
        mod->result_Evaluate = row.grade;
        panel->BtnZhiJi_ClickFun({}, "");
        if (row.box != nullptr) {
            ASSERT_EQ(MessageManager::shown.size(), 1u);
            EXPECT_EQ(MessageManager::shown[0].msg, row.box);
            EXPECT_EQ(tricks.n, before);
        } else {
            EXPECT_TRUE(MessageManager::shown.empty());
            EXPECT_EQ(tricks.n, before + 1) << "the stratagem window is asked for";
        }
        // An open box is closed before the next row, so that no press happens underneath it.
        if (TezModBase* box = ModManage::GetModBaseByName(MessageManager::kModName))
            box->ReleaseMe(true, true);
        RunSeconds(0.1);
    }
    Notice::RemoveListener(FightPreviewMod::kOpenTrickEvent, trick);
}

TEST_F(FightPreviewPanelTest, TheArenaStoresTheShortFightOnTheNextStepAndRebuildsOnATeamChange) {
    RTeamDataSimple::firstSimpleTeamObj.ResetForTests();
    // the arena's team reader is not built: the test stands for it
    JsonData first = Parse(R"({"gen_ids":["c1"],"star_id":"","doctor_id":""})");
    // The lambda refers to the local variable first, so the reader has to be reset before the test
    // ends.
    RTeamDataSimple::firstSimpleTeamObj.Install([&first] { return first; });
    auto par = std::make_shared<ModPar_FightPreviewMod>();
    par->SetYwt(Parse(R"({"gen_ids":["g1","c1"],"star_id":"","doctor_id":""})"),
                Parse(SideText("D", GenText("c2", R"("XY":[3,2])"))));
    FightPreviewMod* mod = Open(par);
    ASSERT_NE(mod, nullptr);
    RunSeconds(0.2);
    auto* panel = dynamic_cast<FightPreviewDownUI1Control*>(Container(mod)->ShownPanel());
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Active(panel->ChkBox_ShortFight->Object()));
    EXPECT_FALSE(panel->ChkBox_ShortFight->Value);
    // a tap on the checkbox ticks it
    TapOn(panel->ChkBox_ShortFight->Object());
    EXPECT_TRUE(panel->ChkBox_ShortFight->Value);
    // The tick is stored a step later and not within the tap, hence the short run before it is
    // read back.
    RunSeconds(0.1);
    EXPECT_EQ(CookieUtils::GetRoleInt(FightPreviewDownUI1Control::kShortFightKey, 0), 1);
    EXPECT_EQ(mod->GetFightExtraJs()["short_fight_v1"].ToInt(), 1);
    // Stands for a change in the arena's teams. The panel must copy the first team into the record
    // and have the battle built again; side 0 falls from 2 generals to 1, which the wait looks
    // for.
    Notice::DispatchEvent(RTeamDataSimple::PVP_SIMPLE_TEAM_OBJ_CHANGE, std::any());
    EXPECT_EQ(par->norSimpleTeamObj.ToJson(), first.ToJson());
    EXPECT_NE(par->norSimpleTeamObj.Identity(), first.Identity()) << "a copy of the arena's team";
    ASSERT_TRUE(RunUntil([&par] {
        const WarDataPtr war = par->warData();
        return war && war->TeamAt(0) && war->TeamAt(0)->genList.size() == 1;
    })) << "the battle built again with the first arena team";
    EXPECT_TRUE(panel->ChkBox_ShortFight->Value) << "the stored setting is the default";
    RTeamDataSimple::firstSimpleTeamObj.ResetForTests();
    // The stored setting belongs to the role and outlives the window, so it goes back to 0 for
    // later tests.
    CookieUtils::SetRoleVal(FightPreviewDownUI1Control::kShortFightKey, JsonData(0));
}

}  // namespace
}  // namespace tez::test
