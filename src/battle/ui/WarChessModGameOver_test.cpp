// The battle window's end and dialogs, on a stepped clock over the real registrations: snapshots
// to the stand-in's game server after batches (and none while its link is down, behind the lock),
// the retreat question (the ends themselves through the result window: GameOverMod_test),
// the retreat hint, the detail dialog and the end-rule summary opened by name from the sample
// templates, and the two-tap skip button.
#include "battle/ui/WarChessEndTestFixture.h"

#include "tests/support/UiInput.h"
namespace tez::test {
namespace {

// The rows build on one another: the window remembers the number of fired plays from the row
// before, so changing their order changes the expected counts.
TEST_F(WarChessSnapshots, OneAfterEachPlayerBatchAndOtherStepsOnlyWhenABattlePlayFired) {
    WarData& war = *mod->warData;
    struct Row {
        const char* what;
        int step;
        int firedPlays;  // -1: no list of fired plays yet
        bool lost;
        int sent;
    };
    // The third row sends although its list is empty, because 0 still differs from the count the
    // window starts with. The fourth repeats the same list and sends nothing, and in the fifth the
    // count goes from 0 to 1.
    const Row rows[] = {
        {"the player's step", 0, -1, false, 1},
        {"the other step, no list", 1, -1, false, 0},
        {"the list now exists: the first snapshot whatever the step", 1, 0, false, 1},
        {"the other step, no new play", 1, 0, false, 0},
        {"the other step, a play fired", 1, 1, false, 1},
        {"the player's step again", 0, 1, false, 1},
        {"a battle counted as lost", 0, 1, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        war.nowRoundStep = row.step;
        // A missing list and an empty one are different states for the window, so -1 resets the
        // optional instead of making a list of length 0.
        if (row.firedPlays < 0)
            war.findMidList.reset();
        else
            war.findMidList = std::vector<std::string>(row.firedPlays, "m");
        MapLogic::isLose = row.lost;
        EXPECT_EQ(SentBy([] { BoardWindow::Current().submitWarData(); }), row.sent);
    }
    // The last row left the battle lost on the player's step. With the lost flag cleared, the
    // empty id is the one thing left that can stop the snapshot.
    MapLogic::isLose = false;
    war.warID.clear();
    EXPECT_EQ(SentBy([] { BoardWindow::Current().submitWarData(); }), 0) << "a battle without an id";
}

TEST_F(WarChessSnapshots, ThePlaybackSendsOneAfterABatchOfThePlayersStepAndNoneAfterOneOfTheOtherStep) {
    WarData& war = *mod->warData;
    // Two orders in one batch, so that a snapshot per order would show up as 2 instead of 1.
    const auto batch = [] {
        ServerToClient::TakeOrders(Parse(R"([{"t":"initGame"},{"t":"initGame"}])"));
        EXPECT_TRUE(RunUntil([] { return !ServerToClient::IsTaking(); }));
    };
    war.nowRoundStep = war.userTeamIndex;
    EXPECT_EQ(SentBy(batch), 1) << "one for the batch's last result";
    // The batch fires no play, so with the step on the other side neither reason for a snapshot
    // holds.
    war.nowRoundStep = 1 - war.userTeamIndex;
    EXPECT_EQ(SentBy(batch), 0);
}

TEST_F(WarChessSnapshots, WhileTheLinkIsDownTheWindowLocksAndTheNextSnapshotCarriesTheWholeBattle) {
    WarData& war = *mod->warData;
    // Automatic play is given up only on the player's own step, so both the step and the flag are
    // set before the link drops.
    war.nowRoundStep = war.userTeamIndex;
    MapLogic::isAuto = true;
    servers.DropGameLink();
    // The loss is noticed some frames after the drop; a snapshot asked for earlier would take the
    // connected path.
    ASSERT_TRUE(RunUntil([] { return !LongConnectionManager::isConnecting; }));
    const int before = servers.BattleSnapshots();
    BoardWindow::Current().submitWarData();
    EXPECT_FALSE(MapLogic::isAuto) << "automatic play is left on the player's step";
    EXPECT_TRUE(mod->caseNetCor.IsRunning());
    // The lock is put up by the CaseNet routine, so a frame is run before it is checked.
    Engine::Step(1);
    EXPECT_TRUE(mod->IsLockLoading());
    // a second batch meanwhile: the lock made opaque, still nothing sent
    BoardWindow::Current().submitWarData();
    EXPECT_TRUE(mod->IsLockLoading());
    LongConnectionManager::ConnectServer(servers.GameUrl());
    // Both conditions are awaited because CaseNet notices the restored link on a later frame and
    // only then unlocks.
    ASSERT_TRUE(RunUntil([this] { return LongConnectionManager::isConnecting && !mod->IsLockLoading(); }));
    EXPECT_FALSE(mod->caseNetCor.IsRunning());
    // Two batches ended while the link was down and neither is sent afterwards. The changed round
    // below then goes out with the next ordinary snapshot.
    EXPECT_EQ(servers.BattleSnapshots(), before);
    war.nowRound = 3;
    EXPECT_EQ(SentBy([] { BoardWindow::Current().submitWarData(); }), 1);
    // (the link layer reports the lost link itself; the window adds no error)
    EXPECT_EQ(logs.Count(platform::LogType::Error, "WarChessMod"), 0);
}

// A refusal has no answer to wait for, so a readable marker is sent behind the broken snapshot.
// Once the marker has arrived, the broken one has had its turn, and a count raised by 1 instead of
// 2 shows that it was dropped.
TEST_F(WarChessSnapshots, TheStandInRefusesASnapshotThatDoesNotRead) {
    const int before = servers.BattleSnapshots();
    LongConnection::PutCommand("c2s_battle_data_up", Parse(R"({"fightJson":"{not json"})"));
    const std::string marker = R"({"marker":0})";
    ReqFightTeam::FightDataUp(Parse(marker));
    ASSERT_TRUE(RunUntil([&] { return servers.LastBattleSnapshot() == marker; }));
    EXPECT_EQ(servers.BattleSnapshots(), before + 1) << "only the marker is kept";
}

// ---- the end of the battle

TEST_F(WarChessEnd, ARetreatInAReplayLeavesToTheMapWithoutAQuestion) {
    // The battle's own flag is enough: ExitWarFun checks it together with MapLogic::isRePlay
    // before it asks anything.
    mod->warData->isRePlay = true;
    int backs = 0;
    // stands for the world map, not registered here
    WarChessMod::backToMainMap.Install([&backs] { ++backs; });
    mod->ExitWarFun();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(MessageManager::shownConfirm.empty());
    // Still false, because leaving a replay goes around ShowGameOver, which would set it.
    EXPECT_FALSE(MapLogic::isGameOver);
}

TEST_F(WarChessEnd, TheRetreatQuestionIsTheFirstRowThatApplies) {
    // Each fight type gets one value that matters: pvp has a reLifeTime, while story has only a
    // decActionPower. The latter lets the "story" row with isEntrance 1 prove that the map is
    // tested before the action power.
    GameCFG::SetConfigForTests("postwar",
                               Parse(R"({"pvp": {"reLifeTime": 600}, "story": {"decActionPower": 1}})"));
    struct Row {
        const char* fightType;
        int isEntrance;
        const char* text;
    };
    // The pvp row is on root0 as well, yet it gets the reLifeTime question, which is tested before
    // the map. The two story rows differ only in isEntrance, which is tested before both.
    const Row rows[] = {
        {"ywt", 1, "fight_askConfirm_retreat_def_fightType_ywt"},  // the sample language table has it
        {"story", 0, "fight_askConfirm_retreat_noEntrance"},
        {"pvp", 1, "fight_askConfirm_retreat_reLifeTime"},
        {"story", 1, "fight_askConfirm_retreat_root012"},  // the player is on root0
        {"", 1, "fight_askConfirm_retreat_noLoyalInfo"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fightType);
        mod->warData->isEntrance = row.isEntrance;
        const std::string text = mod->GetRetreatAskMSG(row.fightType);
        EXPECT_EQ(text, LanguageCFG::GetText(row.text));
    }
}

// ---- the retreat hint

TEST_F(WarChessEnd, TheHintShowsWhenThePlayerKeptUnder70PercentAndTheOtherSide20PointsMore) {
    // own0 and own1 are the lives left to the two generals on the player's side, other0 and other1
    // those on the opposing one. Each general starts with 1000, so 650 and 650 make 1300 of 2000,
    // or 65 %.
    struct Row {
        const char* what;
        int userTeam;
        int own0, own1, other0, other1;
        bool shown;
    };
    // The second row fails on the lead (80 is not above 65 + 20), and the third on the player's
    // own share, since 75 is not below 70 although the lead is 25. The last two rows put the
    // player on team 1, where a mix-up of the sides would turn the results around.
    const Row rows[] = {
        {"65 % against 90 %", 0, 650, 650, 900, 900, true},
        {"65 % against 80 %: not more than 85", 0, 650, 650, 800, 800, false},
        {"75 % against 100 %", 0, 750, 750, 1000, 1000, false},
        {"the player on team 1, 65 % against 90 %", 1, 650, 650, 900, 900, true},
        {"the player on team 1 winning", 1, 900, 900, 650, 650, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A routine left from the row before would still be running and make a row without a hint
        // look like one with it.
        mod->hideRetreatTipCor.Stop();
        WarData& war = *mod->warData;
        war.userTeamIndex = row.userTeam;
        SetLife(row.userTeam, row.own0, row.own1);
        SetLife(1 - row.userTeam, row.other0, row.other1);
        BoardWindow::Current().caseRetreat(mod->warData);
        // The routine starts with the call itself, two seconds before the tip is visible, so the
        // handle answers at once.
        EXPECT_EQ(mod->hideRetreatTipCor.IsRunning(), row.shown);
    }
}

TEST_F(WarChessEnd, AGeneralCountsOnceByItsHashAndASideWithoutStartingLifeGivesNoHint) {
    WarData& war = *mod->warData;
    const TeamData& start = *war.teamStartList[0];
    EXPECT_EQ(WarChessMod::GetTeamAllLife(start), 2000);
    // a general that joined later (hash 7) is not counted; a start general counts once
    const TeamDataPtr now = war.teamList[0]->Clone(true);
    // The copy is made while the first general still has 1000 life. Counted by mistake, it would
    // bring the sum to 2300 instead of 1300.
    now->genList.push_back(now->genList[0]->Clone());
    now->genList.back()->hash = 7;
    now->genList[0]->life = 300;
    EXPECT_EQ(WarChessMod::GetTeamAllLife(*now, start), 300 + 1000);
    // Only the starting life of the other side goes to 0. The player is then set to 10 %, far
    // below the 70 % limit, so the check for a side without starting life is what holds the hint
    // back.
    for (const auto& gen : war.teamStartList[1]->genList) gen->life = 0;
    SetLife(0, 100, 100);
    BoardWindow::Current().caseRetreat(mod->warData);
    EXPECT_FALSE(mod->hideRetreatTipCor.IsRunning());
}

// Times run from the call, and the tip appears 2 s after it. At 2.1 s the fade-in stands near 0.2,
// at 3.1 s the alpha is 1, at 10.25 s the fade-out is about half way (t = 8.25), and at 10.65 s it
// is over, since t = 8.65 lies past 8.5.
TEST_F(WarChessEnd, TheHintAppearsTwoSecondsAfterTheRoundFadesInAndIsGoneBy8AndAHalf) {
    SetLife(0, 650, 650);
    SetLife(1, 900, 900);
    BoardWindow::Current().caseRetreat(mod->warData);
    ASSERT_TRUE(mod->hideRetreatTipCor.IsRunning());
    RunSeconds(1.9);
    EXPECT_FALSE(Tip()->ActiveSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(Tip()->ActiveSelf());
    EXPECT_GT(TipAlpha(), 0.f);
    EXPECT_LT(TipAlpha(), 0.5f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(TipAlpha(), 1.f);
    RunSeconds(7.15);
    EXPECT_GT(TipAlpha(), 0.f);
    EXPECT_LT(TipAlpha(), 1.f);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(TipAlpha(), 0.f);
    EXPECT_FALSE(mod->hideRetreatTipCor.IsRunning());
}

// ---- the dialogs

class WarChessDialogs : public WarChessEnd {
  protected:
    // A tap on the window's element, as the player's finger reaches it.
    static void Tap(TezModBase* window, const std::string& name) {
        // A failed ASSERT leaves only this helper and not the calling test, which goes on with its
        // next line.
        ASSERT_NE(window, nullptr);
        SceneObject* o = window->GetObjByName(name);
        ASSERT_NE(o, nullptr) << name;
        Engine::Step(1);
        ClickAt(ScreenCentre(*o));
    }
    static TezModBase* Open(const char* name) {
        // Opens nothing itself: it waits for a window that was already asked for, until it counts
        // as open and no opening is in progress. The result is null when that does not happen in
        // time, so callers check it before use.
        return RunUntil([name] { return UIClass::CaseModOpen(name) && !UIClass::ModOpening(); })
                   ? ModManage::GetModBaseByName(name)
                   : nullptr;
    }
};

TEST_F(WarChessDialogs, WhileTheSummaryIsOpenTheDetailDialogWaitsUntilItCloses) {
    mod->ShowJudgeInfo(false);
    TezModBase* summary = Open(WarJudgeInfoSimpleMod::kModName);
    ASSERT_NE(summary, nullptr);
    RunSeconds(0.1);
    // the summary shows the battle's end rules
    EXPECT_NE(static_cast<WarJudgeInfoSimpleMod*>(summary)->WarJudgeInfoItemListUI, nullptr);
    // An empty key passes the CanCLICK check, so the dialog is asked for whatever clicks are
    // allowed at the moment.
    mod->ShowWarChessDetail("");
    // The pause is set by the request and not by the dialog, so it holds while the dialog is still
    // waiting its turn.
    EXPECT_TRUE(MapLogic::isPause) << "the board waits while the detail dialog is asked for";
    RunSeconds(0.5);
    // Half a second would be ample for an opening; the dialog is held back by the summary on
    // screen.
    EXPECT_FALSE(UIClass::CaseModOpen(WarChessDetailMod::kModName));
    Tap(summary, "ButBack");
    ASSERT_NE(Open(WarChessDetailMod::kModName), nullptr) << "it opens once the summary is gone";
    EXPECT_FALSE(UIClass::CaseModOpen(WarJudgeInfoSimpleMod::kModName));
}

TEST_F(WarChessDialogs, TheSummaryIsSkippedForAnI1BattleInOneOfThePlayersCitiesAndInAReplay) {
    // stands for the world map's configuration, not registered here: the player's capital
    RCurMapInfo::mapCFG.Install(
        [](std::string_view) { return TezJson::JsonMapper::ToObject(R"({"capitalID":"c_home"})"); });
    struct Row {
        const char* additional;
        bool replay;
        bool opens;
    };
    // The first three rows show that the i1 type and an own city are needed together: changing
    // either one lets the summary open. The last has no city and is skipped for the replay alone.
    const Row rows[] = {
        {R"({"fightType":"i1","city":"c_home"})", false, false},
        {R"({"fightType":"i1","city":"c_far"})", false, true},
        {R"({"fightType":"story","city":"c_home"})", false, true},
        {R"({"fightType":"story"})", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.additional);
        mod->warData->additional = Parse(row.additional);
        mod->warData->isRePlay = row.replay;
        mod->ShowJudgeInfo(false);
        RunSeconds(0.3);
        EXPECT_EQ(UIClass::CaseModOpen(WarJudgeInfoSimpleMod::kModName), row.opens);
        // An opened summary is closed before the next row, which would otherwise find it still
        // open and pass or fail for the wrong reason.
        if (TezModBase* summary = ModManage::GetModBaseByName(WarJudgeInfoSimpleMod::kModName))
            Tap(summary, "ButBack");
        RunSeconds(0.3);
    }
    // forced, even a skipped battle shows it
    mod->ShowJudgeInfo(true);
    EXPECT_NE(Open(WarJudgeInfoSimpleMod::kModName), nullptr);
}

TEST_F(WarChessDialogs, TheBackKeyRunsTheCancelActionAndClosesTheDetailDialog) {
    mod->ShowWarChessDetail("");
    auto* detail = static_cast<WarChessDetailMod*>(Open(WarChessDetailMod::kModName));
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->curModPar, nullptr);
    EXPECT_EQ(detail->curModPar->warData, mod->warData);
    int cancels = 0;
    // The action the window passes in does nothing that could be observed, so a counting one takes
    // its place. The dialog shares the parameter object and runs whatever it holds at the time of
    // the key.
    detail->curModPar->cancelFunc = [&cancels] { ++cancels; };
    ApplicationEvent::DoEscape();
    EXPECT_EQ(cancels, 1);
    RunSeconds(0.5);
    EXPECT_FALSE(UIClass::CaseModOpen(WarChessDetailMod::kModName));
}

TEST_F(WarChessDialogs, SettingsAsksForTheSettingsWindowByNameAndTheDialogClosesAtTheEndOfTheFrame) {
    mod->ShowWarChessDetail("");
    TezModBase* detail = Open(WarChessDetailMod::kModName);
    ASSERT_NE(detail, nullptr);
    RunSeconds(0.3);
    // Emptied before the tap, so that the front entry can only be the request the tap makes.
    UIClass::pendingModList.clear();
    Tap(detail, "SettingBut");
    // Looked at before any further time passes, since the request stands in the list as soon as
    // the tap is handled.
    ASSERT_FALSE(UIClass::pendingModList.empty());
    EXPECT_EQ(UIClass::pendingModList.front()->modName, "RoleSettingMod");
    EXPECT_EQ(UIClass::pendingModList.front()->opener, "WarChessDetailMod");
    UIClass::pendingModList.clear();  // the settings window is not built here
    RunSeconds(0.3);
    EXPECT_FALSE(UIClass::CaseModOpen(WarChessDetailMod::kModName));
}

TEST_F(WarChessDialogs, RetreatRunsTheRetreatQuestionOnceAndInTestDemoModeGoesToTheTestLogin) {
    mod->warData->isEntrance = 1;
    mod->ShowWarChessDetail("");
    auto* detail = static_cast<WarChessDetailMod*>(Open(WarChessDetailMod::kModName));
    ASSERT_NE(detail, nullptr);
    RunSeconds(0.3);
    // Holding the parameter object keeps it readable after the tap, whatever the closing dialog
    // does with its own pointer.
    const std::shared_ptr<ModPar_WarChessDetailMod> par = detail->curModPar;
    Tap(detail, "RetreatBut");
    EXPECT_EQ(MessageManager::shownConfirm.size(), 1u) << "the retreat question";
    // An emptied function cannot ask the question again if the dialog's closing reaches the same
    // action.
    EXPECT_FALSE(par->retreatFunc) << "taken: it runs once";
    EXPECT_EQ(MessageManager::shownConfirm.size(), 1u);
    RunSeconds(0.3);
    EXPECT_FALSE(UIClass::CaseModOpen(WarChessDetailMod::kModName));
    // The question's box stays on top until answered; the player closes it.
    if (TezModBase* box = UIClass::GetTopUIModBase(); box != nullptr && box->MODNAME == "CommonWindow")
        box->ReleaseMe(true, true);
    RunSeconds(0.3);

    WorldMapPVESceneBase::isTestDemo = true;
    mod->ShowWarChessDetail("");
    detail = static_cast<WarChessDetailMod*>(Open(WarChessDetailMod::kModName));
    ASSERT_NE(detail, nullptr);
    RunSeconds(0.3);
    // Requests left from opening the dialog would mix with the one under test, which is read from
    // the back of the list.
    UIClass::pendingModList.clear();
    Tap(detail, "RetreatBut");
    ASSERT_FALSE(UIClass::pendingModList.empty());
    EXPECT_EQ(UIClass::pendingModList.back()->modName, "QDSDKClientEditorLoginMod");
    UIClass::pendingModList.clear();
    // The record is not cleared between the two halves, so the 1 is still the question from the
    // first retreat; a second one would make it 2.
    EXPECT_EQ(MessageManager::shownConfirm.size(), 1u) << "no question in test-demo mode";
}

TEST_F(WarChessDialogs, TheRestraintPageOpensFromTheWindowAndItsCloseButtonClosesIt) {
    // The handler uses neither argument and passes no parameter object, so empty values are enough
    // here.
    mod->BtnRestraint_ClickFun({}, "");
    TezModBase* page = Open(WarChessRestraintMod::kModName);
    ASSERT_NE(page, nullptr);
    RunSeconds(0.3);
    Tap(page, "Btn_Close");
    RunSeconds(0.5);
    EXPECT_FALSE(UIClass::CaseModOpen(WarChessRestraintMod::kModName));
}

// ---- the skip button

TEST_F(WarChessDialogs, TheSkipButtonFiresOnASecondTapFrom03To3SecondsAfterTheFirst) {
    struct Row {
        const char* what;
        double gap;
        bool fires;
    };
    // The gaps lie on either side of the window: 0.1 s is below its start at 0.3 s, 1 s is inside
    // it, and 3.3 s is past its end at 3 s. In the last row the button has gone back to idle, so
    // the second tap counts as a first one and runs nothing.
    const Row rows[] = {
        {"0.1 s apart: the second tap is ignored", 0.1, false},
        {"1 s apart", 1, true},
        {"more than 3 s apart: back to idle, the second tap arms again", 3.3, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The record is static and would carry a run from one row into the next.
        WarChessMod::missionRuns.clear();
        const auto tpl = platform::TemplateAsset::Parse(
            "skip", ReadText(std::string(TEZ_SAMPLE_UI) + "/Prefab/Main/WarChess/SkipFirstWar.prefab"));
        ASSERT_NE(tpl, nullptr);
        SceneObject* top = tpl->Instantiate(SceneObject::Find("GameCanvas"));
        // A button that fires takes its whole object with it, so the test keeps a weak handle to
        // ask about it afterwards instead of touching the raw pointer.
        const std::weak_ptr<SceneObject> life = top->Handle();
        RunSeconds(0.1);
        auto* skip = top->FindChild("SkipBut")->GetComponent<SkipWizardStory>();
        ASSERT_NE(skip, nullptr);
        // aObj is the idle face and bObj the armed one; exactly one of them shows, and the first
        // tap swaps them.
        EXPECT_TRUE(skip->aObj->ActiveSelf());
        EXPECT_FALSE(skip->bObj->ActiveSelf());
        platform::PointerEventData tap;
        skip->OnPointerClick(tap);
        EXPECT_FALSE(skip->aObj->ActiveSelf());
        EXPECT_TRUE(skip->bObj->ActiveSelf());
        RunSeconds(row.gap);
        skip->OnPointerClick(tap);
        Engine::Step(1);
        // Either state counts as gone: the object may already be freed, or still be held somewhere
        // and only marked as destroyed.
        const bool gone = life.expired() || life.lock()->IsDestroyed();
        EXPECT_EQ(gone, row.fires);
        ASSERT_EQ(WarChessMod::missionRuns.size(), row.fires ? 1u : 0u);
        if (row.fires) {
            // Read only when the button fired, because the record is empty otherwise and index 0
            // would be out of range.
            const WarChessMod::MissionRun& run = WarChessMod::missionRuns[0];
            EXPECT_EQ(run.opener, "SkipFirstFight");
            EXPECT_EQ(run.area, "AREA_P_Pve");
            EXPECT_EQ(run.missId, "firstStage121_10");
            EXPECT_EQ(run.parIndex, 148);
            EXPECT_TRUE(mod->IsLockLoading());
            // The started mission leaves the battle window locked; undone here so that the next
            // row starts with it unlocked.
            mod->UnLockLoading();
        } else {
            // An instance that did not fire is still on the canvas, and the test has to remove it
            // itself.
            SceneObject::Destroy(top);
        }
        Engine::Step(1);
    }
}

}  // namespace
}  // namespace tez::test
