// The battle window's controls as a player uses them, with start-up's registrations, the built
// pack's tables and templates and a sample stage on a stepped clock: taps on the board's cells at
// their screen points and presses of buttons by element through the injected pointer, keys through
// the injected keyboard, automatic play by the "AutoBut" press.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/ApplicationState.h"
#include "app/LaunchManager.h"
#include "app/TimeTaskManager.h"
#include "app/audio/AudioManager.h"
#include "app/audio/ZRGameSetting.h"
#include "app/launch/BridgingActual.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/SceneBoardView.h"
#include "battle/board/ServerToClient.h"
#include "battle/board/WarGenCon.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/WarDataUtils.h"
#include "battle/engine/ai/WarChessAI.h"
#include "battle/scene3d/CameraFollow.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "battle/ui/VSSkillBtnControl.h"
#include "battle/ui/WarChessDialogs.h"
#include "battle/ui/WarChessFtTeamTipControl.h"
#include "battle/ui/WarChessMod.h"
#include "config/GameCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "main/BattleReport.h"
#include "main/BuiltPackTestFixture.h"
#include "main/ClientTestFixture.h"
#include "main/SampleWindow.h"
#include "main/Startup.h"
#include "net/LongConnectionManager.h"
#include "platform/assets/AssetObject.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/MobileScreenEffect.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/ui/text/Text.h"
#include "story/WizardPlayClass.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiInput.h"
#include "ui/controls/SimpleButton.h"
#include "ui/controls/TextControl.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"
#include "worldmap/WorldMapSupport.h"

namespace tez {
namespace {

using platform::Engine;
using platform::KeyCode;
using platform::LogType;
using platform::SceneObject;
using TezJson::JsonData;

constexpr double kFrame = 0.02;

class BattleControls : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetSubsystemsForTests();
        RegisterSubsystems();
        log = std::make_unique<test::LogCapture>();
        SampleWindow::SetScreen(1080, 1920, UiConfig::defaultDpc);
        SceneObject::DontDestroyOnLoad(SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        SceneObject::Destroy(SampleWindow::Build());
        ready = test::ReadBuiltPackConfig(data.Path());
        (void)GameSceneManager::instance();
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        LaunchManager::config->appVersion = "1.0.0";
        UIClass::RegisterSceneOther(SceneObject::Find("gameCanvas"), SceneObject::Create("Object3DRoot"),
                                    nullptr, nullptr);
        AudioManager::instance()->SetBGSwitch(false);
        MessageManager::recordShown = true;
        // The timed tasks run on the fixed step, as the program runs them (the story player's frames).
        tick = platform::Engine::AddFixedStepHook([] { TimeTaskManager::Tick(); });
        // A battle on line, logged into the game server (the step's snapshots go to no server
        // here): without the game link the window would lock the step with its connection notice.
        LongConnectionManager::isConnecting = true;
        ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
        // What the game scene gives every battle: a font for the texts and the top canvas of the
        // numbers flying over the board.
        auto font =
            std::make_shared<platform::FontData>(platform::AssetType::FontAsset, "Kai SDF", "Kai SDF");
        font->material = "Kai SDF Material";
        TextStyleFormat::InitFont({font});
        UIClass::SetTopCanvas(SceneObject::Find("gameCanvas"));
        // The world map's main camera, which the battle's camera rig drives.
        SceneObject* eye = SceneObject::Create("Main Camera");
        eye->SetTag(platform::Camera::kMainCameraTag);
        eye->AddComponent<platform::Camera>();
        eye->AddComponent<platform::MobileScreenEffect>();
        // (the battle's camera keeps its angle, as the stage sets it)
        eye->AddComponent<CameraFollow>()->followMode = CameraFollowMode::ByAngle;
        // What the launch preloads before any window (the sample "preloadRes" table's start list):
        // the loading lock, the fly-up notices and the rest.
        const std::vector<std::string> preload{
            "Prefab/Control/Component/MobileText.prefab",  "Prefab/Control/Component/FlyUpText.prefab",
            "Prefab/Control/Component/FlyUpText1.prefab",  TezModBase::kLockLoadingPath,
            "Prefab/Control/CommonComp/KeepScreen.prefab", "Prefab/Control/CommonComp/eff_UI_dianji.prefab"};
        UIClass::PreloadPrefab(preload);
        // and the guide's overlays, which the launch loads as one batch
        UIClass::PreloadPrefab(BridgingActual::kWizardPaths);
        test::StepUntil([&] {
            return UIClass::PreloadPrefabDone(preload) &&
                   UIClass::PreloadPrefabDone(BridgingActual::kWizardPaths);
        });
    }
    void TearDown() override {
        tick = {};
        ServerToClient::StopTakeOrdersCor();
        LongConnectionManager::isConnecting = false;
        ApplicationState::ResetForTests();
        LaunchManager::config.reset();
        // The automatic round sets the window up again within its test.
        test::ResetSubsystemsAndStatesForTests();
        TezSceneBase::ResetForTests();
    }

    // The sample stage's battle, changed by `edit` before the window opens on it.
    bool Open(const std::function<void(JsonData&)>& edit = {}) {
        JsonData stage = WarDataUtils::CreateWarData("", "root0_s1", "", JsonData(nullptr));
        if (stage.IsNull()) return false;
        if (edit) edit(stage);
        auto par = std::make_shared<ModPar_WarChessMod>();
        par->stageData = stage;
        UIClass::OpenUIMod(WarChessMod::kModName, par, "test");
        if (!RunUntil(
                [] { return WarChessMod::warChessMod != nullptr && WarChessMod::warChessMod->startDone; }))
            return false;
        mod = WarChessMod::warChessMod;
        // the loading lock's overlay goes back to its pool a few frames later
        Run(0.5);
        // The end-rule summary that the start shows holds the window back: the player closes it
        // by a tap on its button.
        RunUntil(
            [] { return UIClass::CaseModOpen(WarJudgeInfoSimpleMod::kModName) && !UIClass::ModOpening(); },
            2);
        if (TezModBase* top = UIClass::GetTopUIModBase();
            top != nullptr && top->MODNAME == WarJudgeInfoSimpleMod::kModName)
            PressIn(WarJudgeInfoSimpleMod::kModName, "ButBack");
        RunUntil(
            [] { return !UIClass::CaseModOpen(WarJudgeInfoSimpleMod::kModName) && !UIClass::ModOpening(); },
            2);
        return true;
    }
    // 20 ms frames of the stepped clock until the condition holds, at most `seconds` of it.
    static bool RunUntil(const std::function<bool()>& done, double seconds = 60) {
        for (double t = 0; t < seconds && !done(); t += kFrame) Engine::StepSeconds(kFrame);
        return done();
    }
    static void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) Engine::StepSeconds(kFrame);
    }
    // The engine's "gameOver" result has been played (the game-over window comes later).
    static bool Over() { return MapLogic::isGameOver || ServerToClient::nearTakeOrder == "gameOver"; }
    // No batch of answers plays and the input lock that the playback holds meanwhile is off.
    bool Idle() const {
        return !ServerToClient::IsTaking() && !WarChessAI::IsAIRun() && !mod->IsLockLoading();
    }
    // The player's step with nothing being played, the default general's selection done.
    bool PlayerStepSettled() const {
        const WarDataPtr& war = mod->warData;
        return war != nullptr && war->isEntrance == 1 && war->nowRoundStep == war->userTeamIndex && Idle() &&
               !Over();
    }
    bool ToPlayerStep() {
        // the player pinches the map out to see the whole board
        if (mod->mapMoveAndScale != nullptr) mod->mapMoveAndScale->SetScale({1, 1, 1}, true);
        if (!RunUntil([this] { return PlayerStepSettled(); })) return false;
        Run(1);
        return PlayerStepSettled();
    }

    SceneObject* Element(const std::string& name) const { return mod->GetObjByName(name); }
    bool Shown(const std::string& name) const {
        const SceneObject* o = Element(name);
        return o != nullptr && o->ActiveInHierarchy();
    }
    // A press and release on the element's centre, as a finger would; the board ignores the
    // pointer for 0.03 s of real time after a release on an element.
    void Press(const std::string& name) {
        SceneObject* o = Element(name);
        ASSERT_NE(o, nullptr) << name;
        test::ClickAt(test::ScreenCentre(*o));
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    // The player confirms the shown box by its button once the button shows.
    void ConfirmBox() const {
        ASSERT_TRUE(RunUntil(
            [] {
                TezModBase* box = ModManage::GetModBaseByName("CommonWindow");
                const SceneObject* enter = box != nullptr ? box->GetObjByName("EnterBtn") : nullptr;
                return enter != nullptr && enter->ActiveInHierarchy() && !UIClass::ModOpening();
            },
            5));
        PressIn("CommonWindow", "EnterBtn");
    }
    // The same on an element of another open window.
    static void PressIn(const std::string& modName, const std::string& name) {
        TezModBase* window = ModManage::GetModBaseByName(modName);
        ASSERT_NE(window, nullptr) << modName;
        SceneObject* o = window->GetObjByName(name);
        ASSERT_NE(o, nullptr) << name;
        test::ClickAt(test::ScreenCentre(*o));
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    // The screen point of the board cell as the pointer's hit test finds it: the middle of the
    // points of a 12-pixel grid over the screen that hit the cell.
    platform::Vector2 CellPoint(int x, int y) const {
        // the player first pans the map to the cell
        if (mod->mapMoveAndScale != nullptr) {
            mod->mapMoveAndScale->SetPosToCenterNow(MapLogic::GetGridPos(x, y));
            Run(0.5);
        }
        platform::Vector2 sum;
        int n = 0;
        for (int py = 6; py < 1920; py += 12) {
            for (int px = 6; px < 1080; px += 12) {
                int nearVal = 0;
                const GridCell cell =
                    MapLogic::GetClickXY(static_cast<float>(px), static_cast<float>(py), 0, nearVal);
                // (a tap near an edge may stand for the neighbour's general)
                if (cell.x != x || cell.y != y || nearVal != 0) continue;
                sum = sum + platform::Vector2{static_cast<float>(px), static_cast<float>(py)};
                ++n;
            }
        }
        EXPECT_GT(n, 0) << "no screen point shows cell " << x << "," << y;
        return n > 0 ? sum * (1.0f / static_cast<float>(n)) : platform::Vector2{};
    }
    // A tap on the cell; the finger moves by `slide` pixels between its press and its release.
    void TapCell(int x, int y, platform::Vector2 slide = {}) const {
        platform::Vector2 at = CellPoint(x, y);
        // the camera eases onto the cell: the point is taken again until the view stands still
        for (int i = 0; i < 10; ++i) {
            int nearVal = 0;
            if (MapLogic::GetClickXY(at.x, at.y, 0, nearVal) == GridCell{x, y}) break;
            at = CellPoint(x, y);
        }
        // (the scene root clears the element press on every release; this test has no scene root)
        TezUIBase::isDown = false;
        test::PressAt(at);
        if (slide.x != 0 || slide.y != 0) test::MoveTo(at + slide);
        test::Release();
        Engine::Step();
    }
    static void Key(KeyCode key) {
        platform::Input::SetKey(key, true);
        Engine::Step();
        platform::Input::SetKey(key, false);
        Engine::Step();
    }
    GenDataPtr UserGen(const std::string& id) const {
        const TeamData* team = mod->warData->TeamAt(mod->warData->userTeamIndex);
        for (const GenDataPtr& g : team->genList)
            if (g->id == id) return g;
        return nullptr;
    }
    static JsonData GenOf(const JsonData& stage, int team, const std::string& id) {
        const JsonData list = stage["teamList"][team]["genList"];
        for (int i = 0; i < list.Count(); ++i)
            if (list[i]["id"].ToString() == id) return list[i];
        throw std::invalid_argument("no general " + id);
    }
    // What the element's text shows.
    std::string TextOf(const std::string& name) const {
        const SceneObject* o = Element(name);
        const auto* t = o != nullptr ? o->GetComponentInChildren<platform::Text>(true) : nullptr;
        return t != nullptr ? t->text() : "<none>";
    }
    // Errors and exceptions logged. The templates' rich texts carry no font of their own (their
    // style gives it later), which the text control reports on its first use: not counted.
    int Errors() const {
        return log->Count(LogType::Error) - log->Count(LogType::Error, "字体为空!") +
               log->Count(LogType::Exception);
    }

    test::TempDir data;
    std::unique_ptr<test::LogCapture> log;
    platform::Hook tick;
    bool ready = false;
    WarChessMod* mod = nullptr;
};

// Skills in slots 1 and 3 only: button 3 shows slot 3, button 2 slot 1, button 1 stays hidden; Q
// aims the lowest skill (button 2), W aims nothing while it is aimed, E nothing at all, and Q again
// confirms the aimed skill on its target (its video, not shipped, is skipped). Key A during the
// deployment confirms the deployment.
TEST_F(BattleControls, SkillKeysFollowTheSlotsAndTheAimedSkillConfirms) {
    ASSERT_TRUE(ready);
    ASSERT_TRUE(Open([](JsonData& stage) {
        GenOf(stage, 0, "g_guanyu")
            .SetJsonData("skillIDArr",
                         TezJson::JsonMapper::ToObject(R"(["PuGong","sk_wusheng","","sk_huoji"])"));
        // the enemy's vanguard next to where 关羽 is deployed
        GenOf(stage, 1, "g_xiahoudun").SetJsonData("XY", TezJson::JsonMapper::ToObject("[-3,0]"));
    }));
    EXPECT_TRUE(Shown("EntranceBut"));
    Key(KeyCode::A);
    EXPECT_FALSE(Shown("EntranceBut"));
    ASSERT_TRUE(ToPlayerStep());
    const GenDataPtr guan = UserGen("g_guanyu");
    ASSERT_NE(guan, nullptr);
    ASSERT_EQ(guan->skillIDArr[1], "sk_wusheng");
    ASSERT_EQ(guan->skillIDArr[3], "sk_huoji");
    MapLogic::ClearSelect(true);
    TapCell(guan->XY.x, guan->XY.y);
    ASSERT_EQ(MapLogic::nowSelGenData, guan);
    EXPECT_TRUE(Shown("SkillButCanvas"));
    const auto slotOf = [this](int n) {
        return Element("SkillBut|" + std::to_string(n))->GetComponent<VSSkillBtnControl>()->skillIndex;
    };
    EXPECT_TRUE(Shown("SkillBut|3"));
    EXPECT_EQ(slotOf(3), 3);
    EXPECT_TRUE(Shown("SkillBut|2"));
    EXPECT_EQ(slotOf(2), 1);
    EXPECT_FALSE(Shown("SkillBut|1"));
    Key(KeyCode::E);
    EXPECT_EQ(MapLogic::useSkillIndex, 0);
    EXPECT_TRUE(Shown("SkillButCanvas"));
    Key(KeyCode::Q);
    EXPECT_EQ(MapLogic::useSkillIndex, 1);
    EXPECT_TRUE(Shown("CancelSkillAreaBut"));
    EXPECT_TRUE(Shown("PreText_SelectSkillRunArea"));
    EXPECT_FALSE(Shown("SkillButCanvas"));
    Key(KeyCode::W);
    EXPECT_EQ(MapLogic::useSkillIndex, 1);
    // the target: the enemy beside him
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    TapCell(-3, 0);
    ASSERT_TRUE(Shown("SpellBut"));
    // (as the sample stage's script lists it) the skill asks for its video first, which is not
    // shipped: the orders go at once
    MapLogic::skillAniStr = "g_guanyu_sk_wusheng";
    Key(KeyCode::Q);
    EXPECT_FALSE(Shown("SpellBut"));
    ASSERT_TRUE(RunUntil([&] { return guan->isRun && Idle(); }));
    EXPECT_FALSE(Shown("SkillVideoCanvas"));
    // the skill was used this round: it cools down from it
    EXPECT_EQ(guan->skillRunRound[1], mod->warData->nowRound);
    EXPECT_EQ(Errors(), 0);
}

// After the deployment a tap acts on its cell when the finger moved 0.3 cm or less between the
// press and the release; a longer move is a drag of the map.
TEST_F(BattleControls, ATapSelectsUnlessTheFingerDraggedTheMap) {
    ASSERT_TRUE(ready);
    ASSERT_TRUE(Open());
    Press("EntranceBut");
    ASSERT_TRUE(ToPlayerStep());
    const GenDataPtr zhang = UserGen("g_zhangfei");
    const float cm = UiConfig::dpc();
    struct Case {
        const char* name;
        float slide;
        bool selects;
    } cases[] = {{"still", 0, true}, {"0.25 cm", 0.25f * cm, true}, {"0.5 cm", 0.5f * cm, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapLogic::ClearSelect(true);
        TapCell(zhang->XY.x, zhang->XY.y, {c.slide, 0});
        EXPECT_EQ(MapLogic::nowSelGenData == zhang, c.selects);
    }
    EXPECT_EQ(Errors(), 0);
}

// The board the window builds is the scene's: every general is its pooled model object under the
// board root with its model and animator, the acting general is in the camera's focus, a tap's
// selection shows its markers on the board, a tapped cell walks the model there, and the
// playback's shake moves the window's camera rig.
TEST_F(BattleControls, TheBoardsGeneralsAndMarkersAreTheScenesObjects) {
    ASSERT_TRUE(ready);
    ASSERT_TRUE(Open());
    Press("EntranceBut");
    ASSERT_TRUE(ToPlayerStep());
    auto* view = dynamic_cast<SceneBoardView*>(&MapLogic::View());
    ASSERT_NE(view, nullptr) << "the window installed the scene's view";
    SceneObject* root = AliveObject(MapLogic::mapRootTr);
    ASSERT_NE(root, nullptr);
    int onBoard = 0;
    for (const TeamDataPtr& team : mod->warData->teamList)
        for (const GenDataPtr& g : team->genList) {
            if (g->isDie || g->XY.x < -100) continue;
            SCOPED_TRACE(g->id);
            ++onBoard;
            SceneObject* o = AliveObject(g->itemObj);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->Parent(), root);
            EXPECT_EQ(o->Name(), ZRPathData::itemsPath);
            ASSERT_NE(g->warGenCon.Get(), nullptr);
            EXPECT_NE(AliveObject(g->warGenCon->genItem), nullptr) << "the general's model";
            EXPECT_NE(g->tezAnimatorControl.Get(), nullptr);
            const std::optional<BoardView::Place> at = view->ShownGenPlace(*g);
            ASSERT_TRUE(at.has_value());
            EXPECT_NEAR(at->x, static_cast<float>(g->XY.x), 1e-3);
            EXPECT_NEAR(at->y, static_cast<float>(g->XY.y), 1e-3);
        }
    EXPECT_GE(onBoard, 3);
    // The board's focus on the step's general moves the window's camera onto it.
    const GenDataPtr acting = MapLogic::nowSelGenData;
    ASSERT_NE(acting, nullptr);
    MapLogic::View().CenterOn(*acting, true);
    Run(0.1);
    const platform::Vector3 seen =
        platform::Camera::main()->WorldToScreenPoint(AliveObject(acting->itemObj)->GetTransform().Position());
    EXPECT_NEAR(seen.x, 540, 20);
    // above the centre, by at most the focus offset (the camera still eases onto it)
    EXPECT_LT(seen.y, 960);
    EXPECT_GT(seen.y, 960 - WarBasicCfg::fightCamCenterMoveY * 1920 - 20);

    const GenDataPtr zhang = UserGen("g_zhangfei");
    MapLogic::ClearSelect(true);
    TapCell(zhang->XY.x, zhang->XY.y);
    ASSERT_EQ(MapLogic::nowSelGenData, zhang);
    Run(0.5);
    // The selected cell and the reach, as scene objects under the board root.
    SceneObject* selected = view->ObjectOf(MapLogic::nowSelObj);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->Parent(), root);
    GridCell to{-1, -1};
    for (const BoardView::ShownMarker& m : view->Shown())
        if (m.path == MapLogic::P_CanRun && (m.x != zhang->XY.x || m.y != zhang->XY.y) &&
            std::abs(m.x - zhang->XY.x) + std::abs(m.y - zhang->XY.y) == 2 &&
            MapLogic::CaseGen(m.x, m.y, 0) == nullptr && MapLogic::CaseGen(m.x, m.y, 1) == nullptr)
            to = {m.x, m.y};
    ASSERT_NE(to.x, -1) << "no free reach cell two steps away";
    const GridCell from = zhang->XY;
    // The tapped cell walks the model there, through the cell between.
    TapCell(to.x, to.y);
    bool between = false;
    RunUntil(
        [&] {
            const std::optional<BoardView::Place> at = view->ShownGenPlace(*zhang);
            if (at &&
                std::abs(at->x - static_cast<float>(from.x)) + std::abs(at->y - static_cast<float>(from.y)) >
                    0.2f &&
                std::abs(at->x - static_cast<float>(to.x)) + std::abs(at->y - static_cast<float>(to.y)) >
                    0.2f)
                between = true;
            return !MapLogic::movePreviewCor.IsRunning();
        },
        5);
    EXPECT_TRUE(between) << "the model walked from cell to cell";
    EXPECT_EQ(AliveObject(zhang->itemObj)->GetTransform().LocalPosition(), MapLogic::GetGridPos(to.x, to.y));

    // A skill's step 8 shakes the window's rig.
    CameraFollow* rig = mod->mapMoveAndScale->cameraFollow.Get();
    ASSERT_NE(rig, nullptr);
    BoardWindow::Current().lensJitter(0.5f, 1);
    EXPECT_TRUE(rig->lensJitterCor.IsRunning());
    bool shook = false;
    RunUntil(
        [&] {
            shook = shook || rig->lensJitterPos.y != 0;
            return !rig->lensJitterCor.IsRunning();
        },
        2);
    EXPECT_TRUE(shook);
    EXPECT_EQ(rig->lensJitterPos.y, 0);
    EXPECT_EQ(Errors(), 0);
}

// A guide's board cell: the battle window asks the guide before it acts on a tapped cell. A tap on
// another general's cell is refused with the guide's warning and the pointer re-focused, and
// selects nothing; the tap on the guided cell selects its general and ends the one-step guide.
TEST_F(BattleControls, AGuidedCellRefusesTheOtherCellsAndTakesItsOwn) {
    ASSERT_TRUE(ready);
    ASSERT_TRUE(Open());
    Press("EntranceBut");
    ASSERT_TRUE(ToPlayerStep());
    const GenDataPtr zhang = UserGen("g_zhangfei");
    ASSERT_NE(zhang, nullptr);
    GenDataPtr other;
    for (const GenDataPtr& g : mod->warData->TeamAt(mod->warData->userTeamIndex)->genList)
        if (g != nullptr && g != zhang && !(g->XY == zhang->XY)) other = g;
    ASSERT_NE(other, nullptr);
    MapLogic::ClearSelect(true);
    const std::string cell = std::to_string(zhang->XY.x) + "," + std::to_string(zhang->XY.y);
    WizardPlayClass::PlayWizard(
        "",
        R"(tez@Wizard@Info@List@PlayTest|{"wizardType":6,"topModName":"WarChessMod","clickModName":"WarChessMod",)"
        R"("objName":"GridClick|)" +
            cell + R"(","controlList":[],"tabIndex":-1,"waitTime":60}|@&|^)",
        "", "", -1);
    ASSERT_TRUE(RunUntil([] { return WizardPlayClass::wizardIndex_nowShow == 0; }, 2));
    const int focused = WizardPlayClass::focusWizardPointCount;
    TapCell(other->XY.x, other->XY.y);
    EXPECT_EQ(MapLogic::nowSelGenData, nullptr);
    EXPECT_TRUE(log->Contains("点的格子不对，需要的是：" + cell + "，实际点了：" +
                              std::to_string(other->XY.x) + "," + std::to_string(other->XY.y)));
    EXPECT_GT(WizardPlayClass::focusWizardPointCount, focused);
    EXPECT_NE(WizardPlayClass::showMaskAniType, 0) << "the mask closes in on the guided cell";
    EXPECT_EQ(WizardPlayClass::wizardIndex, 0);
    TapCell(zhang->XY.x, zhang->XY.y);
    EXPECT_EQ(MapLogic::nowSelGenData, zhang);
    EXPECT_EQ(WizardPlayClass::wizardIndex, 1);
    EXPECT_TRUE(RunUntil([] { return !WizardPlayClass::isWizarding; }, 2));
    EXPECT_EQ(Errors(), 0);
}

// A battle played automatically only: neither automatic-play button shows and both do nothing.
TEST_F(BattleControls, ForcedAutomaticPlayHidesBothButtonsAndIgnoresThem) {
    ASSERT_TRUE(ready);
    ASSERT_TRUE(Open([](JsonData& stage) { stage.SetInt("forceAutomatic", 1); }));
    EXPECT_TRUE(MapLogic::isAuto);
    mod->EntranceBut_ClickFun({}, "");
    ASSERT_TRUE(RunUntil([this] { return mod->warData->isEntrance == 1; }));
    Run(0.5);
    EXPECT_FALSE(Shown("AutoBut"));
    EXPECT_FALSE(Shown("CancelAutoBut"));
    mod->CancelAutoBut_ClickFun({}, "");
    Run(0.5);
    EXPECT_TRUE(MapLogic::isAuto);
    EXPECT_FALSE(mod->cancelAutoCor.IsRunning());
    MapLogic::isAuto = false;
    mod->AutoBut_ClickFun({}, "");
    EXPECT_FALSE(MapLogic::isAuto);
    EXPECT_EQ(Errors(), 0);
}

// The camera angle handle dragged far past its range: the pitch stops at the stage's angle + 8.5
// and the added rotation at 24; the release anywhere ends the drag. The left arrow key turns the
// camera by -30 degrees over half a second.
TEST_F(BattleControls, TheCameraAngleDragStaysInItsRangeAndTheArrowKeyTurnsTheCamera) {
    ASSERT_TRUE(ready);
    ASSERT_TRUE(Open());
    Press("EntranceBut");
    ASSERT_TRUE(ToPlayerStep());
    MapLogic::ClearSelect(true);
    Run(0.2);
    ASSERT_TRUE(Shown("CameraAnglePoint"));
    CameraFollow* rig = mod->mapMoveAndScale->cameraFollow.Get();
    ASSERT_NE(rig, nullptr);
    const float rot = rig->rotAngle;
    const platform::Vector2 from = test::ScreenCentre(*Element("CameraAnglePoint"));
    test::PressAt(from);
    EXPECT_TRUE(Shown("CameraAnglePointBK"));
    for (int i = 1; i <= 5; ++i) test::MoveTo(from + platform::Vector2{400.0f * i, -400.0f * i});
    EXPECT_FLOAT_EQ(rig->camAngle, mod->defCamAngle + WarChessMod::kPitchRange);
    EXPECT_FLOAT_EQ(rig->rotAngle, rot + WarChessMod::kRotRange);
    test::Release();
    EXPECT_FALSE(Shown("CameraAnglePointBK"));
    EXPECT_FALSE(mod->isCameraAngleAdjDown);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    const float turned = rig->rotAngle;
    Key(KeyCode::LeftArrow);
    EXPECT_TRUE(mod->rotAngleCor.IsRunning());
    // the turn runs on real time: frames until it ends, at most 5 s
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mod->rotAngleCor.IsRunning() && std::chrono::steady_clock::now() < until) {
        Engine::StepSeconds(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(mod->rotAngleCor.IsRunning());
    // it ends on its last frame's angle: short of the whole turn by less than a few frames' share
    EXPECT_LE(rig->rotAngle, turned - 27);
    EXPECT_GE(rig->rotAngle, turned - 30);
    EXPECT_EQ(Errors(), 0);
}

// The danger button shows the enemy's danger area and its image follows; the advisor's press has
// the AI guide the selected general once the bubble ends (no bubble yet: at once): its guide goes
// to the tutorial player, the general waits for the player; the information button opens the
// detail dialog once the guide stops, and in a replay leaves the battle.
TEST_F(BattleControls, DangerAdvisorAndInformationButtons) {
    ASSERT_TRUE(ready);
    ASSERT_TRUE(Open());
    Press("EntranceBut");
    ASSERT_TRUE(ToPlayerStep());
    const auto image = [this] { return Element("AttAreaBtn")->GetComponent<SimpleButton>()->DefImageName; };
    Press("AttAreaBtn");
    EXPECT_TRUE(MapLogic::dangerAreaIsShow);
    EXPECT_EQ(image(), "Image/UI/Other/WarChessBattle[btn_weixian1]");
    // (the button takes no second click within its 0.2 s lock)
    Run(0.3);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    Press("AttAreaBtn");
    EXPECT_FALSE(MapLogic::dangerAreaIsShow);
    EXPECT_EQ(image(), "Image/UI/Other/WarChessBattle[btn_weixian0]");
    // the advisor
    const GenDataPtr zhang = UserGen("g_zhangfei");
    MapLogic::ClearSelect(true);
    TapCell(zhang->XY.x, zhang->XY.y);
    ASSERT_EQ(MapLogic::nowSelGenData, zhang);
    ASSERT_TRUE(Shown("MasterBut"));
    ASSERT_TRUE(WizardPlayClass::wizardInfos.empty());
    Press("MasterBut");
    // (the advisor's bubble over the general shows for 0.8 s first)
    Run(1.2);
    EXPECT_FALSE(WizardPlayClass::wizardInfos.empty());
    EXPECT_FALSE(zhang->isRun);
    EXPECT_TRUE(WizardPlayClass::isWizarding);
    // the detail dialog: refused while the guide holds the presses to its steps
    Press("InfoBut");
    Run(0.5);
    EXPECT_FALSE(UIClass::CaseModOpen(WarChessDetailMod::kModName));
    WizardPlayClass::StopWizard(false);
    Press("InfoBut");
    Run(0.5);
    EXPECT_TRUE(UIClass::CaseModOpen(WarChessDetailMod::kModName));
    // its buttons by tap: the close button closes it; the settings button opens the settings in
    // its place
    PressIn(WarChessDetailMod::kModName, "Btn_Close");
    Run(0.5);
    EXPECT_FALSE(UIClass::CaseModOpen(WarChessDetailMod::kModName));
    Press("InfoBut");
    Run(0.5);
    ASSERT_TRUE(UIClass::CaseModOpen(WarChessDetailMod::kModName));
    PressIn(WarChessDetailMod::kModName, "SettingBut");
    Run(0.5);
    EXPECT_FALSE(UIClass::CaseModOpen(WarChessDetailMod::kModName));
    EXPECT_TRUE(UIClass::CaseModOpen(WarChessDetailMod::kSettingMod));
    EXPECT_EQ(Errors(), 0);
}

// The speed button cycles 0, 1, 2, 0, stored for later battles; in a replay the battle's speed
// changes and the stored one does not.
TEST_F(BattleControls, TheSpeedButtonCyclesTheSpeedsAndAReplayStoresNone) {
    ASSERT_TRUE(ready);
    ASSERT_TRUE(Open());
    Press("EntranceBut");
    ASSERT_TRUE(ToPlayerStep());
    ASSERT_TRUE(Shown("SpeedBut"));
    EXPECT_EQ(MapLogic::playSpeedScaleIndex, 0);
    EXPECT_EQ(TextOf("SpeedBut"), "×1");
    for (const int expected : {1, 2, 0}) {
        Press("SpeedBut");
        EXPECT_EQ(MapLogic::playSpeedScaleIndex, expected);
        EXPECT_EQ(ZRGameSetting::GetPlaySpeedIndex(), expected);
        EXPECT_EQ(TextOf("SpeedBut"), "×" + std::to_string(expected + 1));
    }
    MapLogic::isRePlay = true;
    Press("SpeedBut");
    EXPECT_EQ(MapLogic::playSpeedScaleIndex, 1);
    EXPECT_EQ(ZRGameSetting::GetPlaySpeedIndex(), 0);
    MapLogic::isRePlay = false;
    EXPECT_EQ(Errors(), 0);
}

// The frame-rate watchdog acts only at the top render quality: after more than 50 half-second
// windows under 20 frames per second it lowers the quality once; at quality 2 never.
TEST_F(BattleControls, TheWatchdogLowersOnlyTheTopRenderQuality) {
    ASSERT_TRUE(ready);
    ASSERT_TRUE(Open());
    for (const int quality : {2, 3}) {
        SCOPED_TRACE(quality);
        ZRGameSetting::SetRenderQuality(quality);
        ASSERT_EQ(TezModBase::renderQualityNow, quality);
        // 10 frames a second for 30 s: 60 slow windows
        for (int i = 0; i < 300; ++i) Engine::StepSeconds(0.1);
        EXPECT_EQ(TezModBase::renderQualityNow, 2);
        EXPECT_EQ(log->Count(LogType::Error, WarChessMod::kLowFpsLine), quality == 3 ? 1 : 0);
    }
}

// The sample stage to the engine's "gameOver", the player tapping: in the first step one general
// is selected by a tap and stands by with the stand-by button, then the step ends by the
// round-over button and its confirmation; in each later step every general of the player's side
// is selected by a tap, moved by a tap on the cell to its right when that is free, and confirmed
// with the stand-by button, against the AI's side. Then the same battle with automatic play
// switched on by the "AutoBut" press.
TEST_F(BattleControls, TheSampleStagePlaysToItsEndByTapsAndByAutomaticPlay) {
    ASSERT_TRUE(ready);
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic" : "taps");
        if (automatic) {
            TearDown();
            SetUp();
        }
        // (the sample's enemy side is marked as played by hand: here the AI plays it)
        ASSERT_TRUE(Open([](JsonData& stage) { stage["teamList"][1].SetInt("aiType", 1); }));
        Press("EntranceBut");
        ASSERT_TRUE(ToPlayerStep());
        if (automatic) {
            Press("AutoBut");
            EXPECT_TRUE(MapLogic::isAuto);
            EXPECT_TRUE(Shown("CancelAutoBut"));
            EXPECT_FALSE(Shown("AutoBut"));
            EXPECT_TRUE(RunUntil([] { return Over(); }, 600));
            EXPECT_EQ(Errors(), 0);
            continue;
        }
        for (int step = 0; step < 20 && !Over(); ++step) {
            if (step > 0 && !RunUntil([this] { return PlayerStepSettled() || Over(); })) break;
            if (Over()) break;
            const WarData& war = *mod->warData;
            const TeamData* team = war.TeamAt(war.userTeamIndex);
            int moved = 0;
            for (const GenDataPtr& g : team->genList) {
                if (g->isRun || g->life <= 0 || Over() || (step == 0 && moved == 1)) continue;
                MapLogic::ClearSelect(true);
                TapCell(g->XY.x, g->XY.y);
                if (MapLogic::nowSelGenData != g) continue;
                const GridCell to{g->XY.x + 1, g->XY.y};
                if (step > 0 && BasicDataLogic::CaseInArea(to.x, to.y, war) &&
                    !MapLogic::FindGenData(to.x, to.y) && MapLogic::GetTmpGrid(to.x, to.y) >= 0) {
                    TapCell(to.x, to.y);
                    RunUntil([] { return !MapLogic::movePreviewCor.IsRunning(); });
                }
                Press("StandbyBut");
                RunUntil([this] { return Idle(); });
                ++moved;
            }
            if (step == 0) {
                EXPECT_EQ(moved, 1);
                ASSERT_TRUE(PlayerStepSettled());
                const size_t asked = MessageManager::shownConfirm.size();
                Press("RoundOverBut");
                ASSERT_EQ(MessageManager::shownConfirm.size(), asked + 1);
                EXPECT_EQ(MessageManager::shownConfirm.back().msg, WarChessMod::kRoundOverAsk);
                ConfirmBox();
                EXPECT_TRUE(RunUntil([&war] { return war.nowRoundStep != war.userTeamIndex; }));
            }
        }
        EXPECT_TRUE(Over());
        EXPECT_EQ(Errors(), 0);
    }
}

// The battle's start story speaks by its king (a type-38 paragraph): the bubble of the player's
// side shows its text, through start-up's own answer of the story's hook.
TEST_F(BattleControls, AKingsSpeechInTheStartStoryShowsItsBubbleWithItsText) {
    ASSERT_TRUE(ready);
    JsonData stories = TezJson::JsonObjectUtils::Clone(GameCFG::GetConfig("storyList_root0"));
    ASSERT_TRUE(stories.IsObject());
    stories.SetJsonData("st_root0_s1_start", TezJson::JsonMapper::ToObject(R"({"s0": {"type": 38,
        "Msg": "众将听令，随我破敌！", "normalPar": {"tIndex": 0, "genType": 1, "showTime": 3},
        "winGotoIndex": [-1]}})"));
    GameCFG::SetConfigForTests("storyList_root0", stories);
    // The battle opens over the world map, whose preload brings the speech bubbles' templates.
    std::vector<std::string> bubbles;
    for (const std::string& path : WorldMapSupport::GetResPathListBasic())
        if (path.find("WarChessFtDialogueKingDoctor") != std::string::npos) bubbles.push_back(path);
    ASSERT_EQ(bubbles.size(), 2u);
    UIClass::PreloadPrefab(bubbles);
    ASSERT_TRUE(test::StepUntil([&bubbles] { return UIClass::PreloadPrefabDone(bubbles); }));
    ASSERT_TRUE(Open());
    const auto bubble = []() -> WarChessFtDialogueControlKingDoctor* {
        const auto found = WarChessFtDialogueControlKingDoctor::cacheDictDialogue.find("dia_0_1");
        if (found == WarChessFtDialogueControlKingDoctor::cacheDictDialogue.end()) return nullptr;
        const std::shared_ptr<SceneObject> o = found->second.lock();
        return o != nullptr && o->ActiveInHierarchy() ? o->GetComponent<WarChessFtDialogueControlKingDoctor>()
                                                      : nullptr;
    };
    // The deployment's end plays the start story.
    Press("EntranceBut");
    ASSERT_TRUE(RunUntil([&] { return bubble() != nullptr; }, 10)) << "no king's bubble";
    WarChessFtDialogueControlKingDoctor* shown = bubble();
    EXPECT_EQ(shown->msg, "众将听令，随我破敌！");
    ASSERT_NE(shown->Text_Msg, nullptr);
    const auto* text = shown->Text_Msg->Object()->GetComponentInChildren<platform::Text>(true);
    ASSERT_NE(text, nullptr);
    // (the bubble writes its text in over a moment)
    EXPECT_TRUE(RunUntil([text] { return text->text().find("众将听令") != std::string::npos; }, 3))
        << text->text();
    // the paragraph holds the battle for its time, then the story ends and the player's step comes
    EXPECT_TRUE(ToPlayerStep());
}

// The lost battle's end list raises the win value and so sends the engine an empty order array,
// whose pass finds the round limit reached again: the list runs once, the board logs one
// "gameOver" and the battle's report has one end line. The battle is lost by its round limit of
// one round, after the player's round-over button and the AI's step.
TEST_F(BattleControls, TheEndListRunsOnceAndTheBattleEndsWithOneEndLine) {
    ASSERT_TRUE(ready);
    const std::string stories = MissionCFGInfo::GetAreaStoryCFGName(WarChessMod::kEndStoryArea).value_or("");
    JsonData table = TezJson::JsonObjectUtils::Clone(GameCFG::GetConfig(stories));
    ASSERT_TRUE(table.IsObject()) << stories;
    const char* endList = R"([{"type": 2006, "normalPar": {"t": "SetWarVal", "key": "win", "val": 1}},
                              {"type": 2006, "normalPar": {"t": "Delay", "wait": 0.5}}])";
    table.SetJsonData("fight_Lose118", TezJson::JsonMapper::ToObject(endList));
    GameCFG::SetConfigForTests(stories, table);
    JsonData start;
    ASSERT_TRUE(Open([&start](JsonData& stage) {
        stage["teamList"][1].SetInt("aiType", 1);
        stage["endJudgmentInfo"].SetInt("maxRoundNum_Fail", 1);
        start = stage;
    }));
    Press("EntranceBut");
    ASSERT_TRUE(ToPlayerStep());
    Press("RoundOverBut");
    ASSERT_FALSE(MessageManager::shownConfirm.empty());
    ConfirmBox();
    ASSERT_TRUE(RunUntil([] { return MapLogic::isGameOver.Get(); }));
    // the end list's wait, its order's pass and the playback of the engine's answer
    Run(5);
    EXPECT_FALSE(ServerToClient::IsTaking());
    EXPECT_EQ(ServerLogic::warData->winVal, 1) << "the end list ran once";
    EXPECT_EQ(mod->warData->winVal, 1);
    int overs = 0;
    JsonData log = JsonData::NewArray();
    for (const JsonData& r : mod->warData->actionList) {
        overs += r["t"].ToText() == "gameOver";
        log.AddJsonData(r);
    }
    EXPECT_EQ(overs, 1);
    start.SetJsonData("actionList", log);
    std::vector<std::string> ends;
    for (const std::string& line : BattleReport::Lines(start))
        if (line.starts_with("Battle over")) ends.push_back(line);
    EXPECT_EQ(ends,
              (std::vector<std::string>{
                  "Battle over in round 1 (0 rounds played): 曹军前锋 wins (the round limit was reached)"}));
}

}  // namespace
}  // namespace tez
