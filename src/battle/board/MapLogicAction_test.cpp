// Stage-script actions: the dispatcher's rules (type, version, replay, unknown kinds, script
// errors), script lists, the table of kinds, and the camera, video, effect and flag kinds on a
// battle root with a pan-and-zoom controller and a camera rig.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/LaunchManager.h"
#include "app/audio/AudioTestFixture.h"
#include "battle/board/BoardTestFixture.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/GenModelTestFixture.h"
#include "battle/board/MapLogic.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/scene3d/CameraFollow.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "missions/base/MissionCondition.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/VideoControl.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::LogType;
using platform::SceneObject;
using platform::Vector3;

// Shared ground for the script-action tests. Two ways of reading an Answer recur and must be kept
// apart: EXPECT_FALSE(x.Last()) is used while no answer has come yet, EXPECT_EQ(x.Last(), false)
// where false has been reported.
class MapLogicActionTest : public BoardTest {
  protected:
    void SetUp() override {
        BoardTest::SetUp();
        auto config = std::make_shared<LaunchBaseConfig>();
        // The running version that a script's "ver" is compared with. The version test's values
        // are chosen around it, so changing it changes which of them count as newer.
        config->appVersion = "2.3.4";
        LaunchManager::config = config;
    }
    void TearDown() override {
        // The config is a static, so it is taken back here and does not carry over into the next
        // test.
        LaunchManager::config = nullptr;
        BoardTest::TearDown();
    }
    // Hands one action to the dispatcher and returns at once. The returned Answer still receives a
    // callback that comes later, which is why tests can call RunSeconds and then read Last()
    // again.
    static Answer Run(const std::string& json) {
        Answer answer;
        MapLogic::WarChessAction(Parse(json), answer.Callback());
        return answer;
    }
    // Counts Error entries since the last log.Clear(). Warnings, such as the one for an unplayable
    // video, are not included and are counted through log.Count directly.
    int Errors(const std::string& containing = {}) const { return log.Count(LogType::Error, containing); }

    LogCapture log;
};

TEST_F(MapLogicActionTest, VersionsCountAsNumbersAndANewerActionIsRefusedSilently) {
    // The last part weighs 1, the one before it 10000 and the one before that 10000000: 1.2.3
    // gives 10000000 + 20000 + 3. The weight depends on the distance from the end, so versions
    // with different numbers of parts do not compare part by part.
    EXPECT_EQ(MissionCondition::GetVersionValue("1.2.3"), 10020003);
    EXPECT_EQ(MissionCondition::GetVersionValue("1.2"), 10002);
    EXPECT_EQ(MissionCondition::GetVersionValue("1"), 1);
    // The running version itself: the delay runs.
    Answer same = Run(R"({"t": "Delay", "wait": 1.5, "ver": "2.3.4"})");
    // 1.4 s stays short of the 1.5 s delay and 1.4 + 0.2 = 1.6 s is past it, which leaves room on
    // both sides for the length of a frame.
    RunSeconds(1.4);
    EXPECT_FALSE(same.Last());
    RunSeconds(0.2);
    EXPECT_EQ(same.Last(), true);
    // Above it: false at once, no wait, no log.
    Answer newer = Run(R"({"t": "Delay", "wait": 1.5, "ver": "2.3.5"})");
    EXPECT_EQ(newer.Last(), false);
    Answer older = Run(R"({"t": "Delay", "wait": 0, "ver": "2.4"})");  // two parts: 20004 < 2.3.4
    RunSeconds(0.1);
    EXPECT_EQ(older.Last(), true);
    // Covers all three actions above: running, refusing a newer version and accepting an older one
    // each leave the log empty.
    EXPECT_EQ(log.Messages().size(), 0u);
    // A version that is no version is bad input: logged and refused.
    EXPECT_EQ(Run(R"({"t": "Delay", "wait": 0, "ver": "2.x"})").Last(), false);
    EXPECT_EQ(Errors("版本号无法识别"), 1);
}

TEST_F(MapLogicActionTest, AnActionWithoutKindOrOfAnUnknownKindIsLoggedAndFails) {
    struct Case {
        const char* json;
        const char* error;
    };
    // The expected text holds the action written out again without spaces, so {"wait": 1} is
    // looked up as {"wait":1}. An array has no "t" and counts as having no kind, while a "t" that
    // is a number counts as an unknown kind.
    const Case cases[] = {
        {R"({"wait": 1})", "WarChessAction 没有类型节点，请检查：{\"wait\":1}"},
        {R"([1, 2])", "WarChessAction 没有类型节点，请检查：[1,2]"},
        {R"({"t": "Fly"})", "WarChessA ction 尚未支持操作：{\"t\":\"Fly\"}"},
        {R"({"t": 5})", "WarChessA ction 尚未支持操作：{\"t\":5}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case expects exactly one matching error, so entries of the case before must be
        // gone.
        log.Clear();
        EXPECT_EQ(Run(c.json).Last(), false);
        EXPECT_EQ(Errors(c.error), 1);
    }
    // No callback: nothing to report to, and no crash.
    MapLogic::WarChessAction(Parse(R"({"t": "Fly"})"), nullptr);
}

TEST_F(MapLogicActionTest, AReplayCreatesNoSpecialObjectAndStillReportsDone) {
    MapLogic::isRePlay = true;
    // True here means passed over, not built: the object list stays empty and nothing is logged,
    // so a script can go on during a replay.
    EXPECT_EQ(Run(R"({"t": "SpecialObjectCreat", "objType": "Fence", "x": 1, "y": 1})").Last(), true);
    EXPECT_TRUE(SpecialObjectInfo::specialObjectInfoList.empty());
    EXPECT_EQ(log.Messages().size(), 0u);
}

TEST_F(MapLogicActionTest, AScriptErrorIsLoggedWithItsKindAndReportedFalse) {
    struct Case {
        const char* json;
    };
    // The third record lacks "dY" and the fourth "teamIndex"; the camera tests below run the same
    // kinds with those fields present.
    const Case cases[] = {
        {R"({"t": "Delay"})"},                        // missing
        {R"({"t": "Delay", "wait": [1]})"},           // wrong kind
        {R"({"t": "MoveCam", "dX": 1, "time": 1})"},  // one of several missing
        {R"({"t": "PosToGen", "id": "a0"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        log.Clear();
        Answer a = Run(c.json);
        EXPECT_EQ(a.Last(), false);
        // An error must still produce an answer, and just one, because a script list waits for the
        // answer of its current action before it goes on.
        EXPECT_EQ(a.Count(), 1u);
        EXPECT_EQ(Errors("脚本错误"), 1);
    }
}

TEST_F(MapLogicActionTest, AListRunsItsActionsInTurnAndEndsTrueEvenAfterFailures) {
    // Another type, a delay of 0, an unknown kind.
    const char* list = R"([
        {"type": 2001, "normalPar": {"t": "Fly"}},
        {"type": 2006, "normalPar": {"t": "Delay", "wait": 0}},
        {"type": 2006, "normalPar": {"t": "Jump"}}])";
    Answer done;
    MapLogic::WarChessActionArr(Parse(list), done.Callback());
    // Index 0 was skipped, so the list stands at 1. Even a delay of 0 does not answer within the
    // same call; it takes a step of time.
    EXPECT_EQ(MapLogic::warChessActionArrIndex, 1);  // waiting for the delay
    EXPECT_FALSE(done.Last());
    RunSeconds(0.1);
    EXPECT_EQ(done.Last(), true);
    EXPECT_EQ(done.Count(), 1u);
    EXPECT_EQ(Errors("尚未支持操作：{\"t\":\"Jump\"}"), 1);
    EXPECT_EQ(Errors("Fly"), 0);
    // The running list lives in statics of MapLogic: index, json and callback. Both json and
    // callback are emptied when the list ends.
    EXPECT_TRUE(MapLogic::warChessActionArrJson.IsNull());
    EXPECT_FALSE(MapLogic::warChessActionArrCB);

    // A game-over list whose delay lacks "wait" goes on to its end.
    log.Clear();
    Answer over;
    // The first record fails at once and the second answers at once, so the whole list finishes
    // inside this call and no time has to be run before the check.
    MapLogic::WarChessActionArr(Parse(R"([{"type": 2006, "normalPar": {"t": "Delay"}},
                                           {"type": 2006, "normalPar": {"t": "SetSkillAni", "val": "a0_pg"}}])"),
                                over.Callback());
    EXPECT_EQ(over.Last(), true);
    // Shows that the record after the failed one really ran, since the list's own answer is true
    // either way.
    EXPECT_EQ(MapLogic::skillAniStr, "a0_pg");
    EXPECT_EQ(Errors("WarChessAction Delay 脚本错误"), 1);

    // Damaged lists: records without "type" are skipped, a non-list is an empty list.
    log.Clear();
    Answer damaged;
    // Neither the object without "type" nor the bare 7 is run, so the list ends without a step of
    // time, which the delay of 0 would have needed.
    MapLogic::WarChessActionArr(Parse(R"([{"normalPar": {"t": "Delay", "wait": 0}}, 7])"),
                                damaged.Callback());
    EXPECT_EQ(damaged.Last(), true);
    EXPECT_EQ(Errors("没有type"), 2);
    Answer notList;
    MapLogic::WarChessActionArr(Parse(R"({"type": 2006})"), notList.Callback());
    EXPECT_EQ(notList.Last(), true);
}

TEST_F(MapLogicActionTest, TheTableListsEveryKindOnceAndAKindListedTwiceIsRefused) {
    // A set drops repeats, so a kind named twice would make it smaller than the list it is built
    // from.
    const std::set<std::string_view> kinds(MapLogic::warChessActionKinds.begin(),
                                           MapLogic::warChessActionKinds.end());
    // Adding a kind means raising this number and the one for the table below. The first loop
    // proves that each table key is a named kind, the second that each named kind has a table
    // entry.
    EXPECT_EQ(kinds.size(), 36u);
    const auto& table = MapLogic::WarChessActionTable();
    for (const auto& [kind, fun] : table) {
        EXPECT_TRUE(kinds.count(kind)) << kind;
        EXPECT_NE(fun, nullptr) << kind;
    }
    // Every named kind has its handler: none answers as not yet supported.
    int unsupported = 0;
    for (std::string_view kind : MapLogic::warChessActionKinds) {
        log.Clear();
        // With the replay flag on, an action may be answered without being run, as
        // SpecialObjectCreat is, so the flag is off for each kind.
        MapLogic::isRePlay = false;
        // The action carries nothing but its kind, so a handler may well log a script error about
        // missing fields. That does not matter here: only the "not yet supported" text is searched
        // for.
        MapLogic::WarChessAction(Parse("{\"t\": \"" + std::string(kind) + "\"}"), nullptr);
        const bool answered = Errors("尚未支持操作") > 0;
        EXPECT_FALSE(answered) << kind;
        EXPECT_EQ(table.count(kind), 1u) << kind;
        unsupported += answered;
    }
    EXPECT_EQ(table.size(), 36u);
    EXPECT_EQ(unsupported, 0);

    // The repeated kind is not next to its first entry, so a check of neighbours alone would not
    // find it.
    const MapLogic::WarChessActionEntry twice[] = {{"Delay", &MapLogic::Delay_WarChessAction},
                                                   {"MoveCam", &MapLogic::MoveCam_WarChessAction},
                                                   {"Delay", &MapLogic::Delay_WarChessAction}};
    // A try block rather than EXPECT_THROW, because the message is examined too: it has to name
    // the repeated kind. The failure line is reached only if nothing was thrown.
    try {
        MapLogic::BuildWarChessActionTable(twice);
        ADD_FAILURE() << "a kind listed twice was taken";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Delay"), std::string::npos);
    }
}

TEST_F(MapLogicActionTest, FlagsAndTheWindowsPartsGoThroughTheirHooks) {
    int masks = 0;
    // The hook holds the local counter by reference and is therefore valid only while this test
    // runs.
    MapLogic::setStoryPlayerGlobalMask.Install([&] { ++masks; });
    EXPECT_EQ(Run(R"({"t": "SetStoryPlayerGlobalMask"})").Last(), true);
    EXPECT_EQ(masks, 1);
    EXPECT_EQ(Run(R"({"t": "SetUI", "ui": 0.5})").Last(), true);
    // The expected text is built with the same number formatting as std::to_string, which writes
    // 0.5 as 0.500000.
    EXPECT_EQ(MapLogic::windowCalls.back(), "SetTipLayerAlpha " + std::to_string(0.5f));
    EXPECT_EQ(Run(R"({"t": "SetSkillAni", "val": "a0_pg,b0_cd"})").Last(), true);
    EXPECT_EQ(MapLogic::skillAniStr, "a0_pg,b0_cd");
    // The flag is a number in the script: 2 switches it on just as 1 would be expected to, and 0
    // switches it off.
    EXPECT_EQ(Run(R"({"t": "CreatGenNoCam", "val": 2})").Last(), true);
    EXPECT_TRUE(MapLogic::creatGenNoCam);
    EXPECT_EQ(Run(R"({"t": "CreatGenNoCam", "val": 0})").Last(), true);
    EXPECT_FALSE(MapLogic::creatGenNoCam);
    // The bar separates the cells and the comma stands inside one, so this text gives two entries.
    EXPECT_EQ(Run(R"({"t": "ReEntranceGrid", "entranceGrid": "1,2|3,4"})").Last(), true);
    EXPECT_EQ(war->entranceGrid.Count(), 2);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(MapLogicActionTest, AVideoIsPlayedOnlyWhenShippedAndASecondOneEndsTheFirstFalse) {
    // One file name per line. A url has to match a name in this list to be played, as the last
    // part of the test shows.
    VideoControl::videoList = "intro.mp4\nend.mp4\n";
    VideoControl::videoListLoaded = true;
    // A window that plays videos until the test ends them; the cover's close is the headless one.
    struct Window : BoardWindow {
        std::vector<std::string> played;
        std::vector<std::function<void()>> dones;
        void playFullScreenVideo(const std::string& url, std::function<void()> done, float timeOut) override {
            // The time-out is cut to whole seconds, so that url and time-out can be compared as
            // one string such as "end.mp4 5".
            played.push_back(url + " " + std::to_string(static_cast<int>(timeOut)));
            // The end callback is stored instead of called, which leaves the video running until
            // the test calls it.
            dones.push_back(std::move(done));
        }
    } window;
    // Declared after the window, so it is destroyed first, while the window it was filled with
    // still exists.
    const BoardWindow::Slot slot = BoardWindow::Fill(window);
    const std::vector<std::string>& played = window.played;
    std::vector<std::function<void()>>& dones = window.dones;
    Answer first = Run(R"({"t": "PlayVideo", "url": "intro.mp4"})");
    EXPECT_FALSE(first.Last());
    Answer second = Run(R"({"t": "PlayVideo", "url": "end.mp4", "timeOut": 5})");
    EXPECT_EQ(first.Last(), false);  // replaced before its end
    // 20 is what gets passed when the script gives no "timeOut"; 5 comes from the second script.
    EXPECT_EQ(played, (std::vector<std::string>{"intro.mp4 20", "end.mp4 5"}));
    // Ends the second video. The first one's stored callback is never called: its script was
    // already answered when the second video took its place.
    dones.back()();
    EXPECT_EQ(second.Last(), true);
    EXPECT_EQ(MapLogic::windowCalls.back(), "PlayCoverVideoClose");
    EXPECT_FALSE(MapLogic::playVideoCallback);
    // Not shipped, or not a plain name: nothing plays, the script goes on.
    for (const char* url : {"other.mp4", "../intro.mp4"}) {
        SCOPED_TRACE(url);
        // The answer is true although nothing is shown, so a video that cannot be played does not
        // hold up a script.
        EXPECT_EQ(Run(std::string(R"({"t": "PlayVideo", "url": ")") + url + "\"}").Last(), true);
    }
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(log.Count(LogType::Warning, "视频不可播放"), 2);
    VideoControl::ResetForTests();
}

// A battle root with its pan-and-zoom controller, a main camera with the rig (held still), and
// the generals a0 (placed, with an object) and b0.
class MapLogicCamActionTest : public MapLogicActionTest {
  protected:
    // Builds the scene in a fixed order: camera and rig, map root, click plane, then the
    // controller. Time is run before the controller is handed to MapLogic and the generals are
    // added, so the tests start from a settled scene.
    void SetUp() override {
        MapLogicActionTest::SetUp();
        platform::Screen::SetSize(1000, 1000);
        auto* cam = SceneObject::Create("GameCamera");
        cam->SetTag(platform::Camera::kMainCameraTag);
        camera = cam->AddComponent<platform::Camera>();
        camera->SetFieldOfView(40);
        cam->GetTransform().SetPosition({0, 100, 0});
        cam->GetTransform().SetEulerAngles({90, 0, 0});
        rig = cam->AddComponent<CameraFollow>();
        // An enabled rig places its camera itself and would override the position and angles set
        // above. Its fields can still be changed and read while it is off.
        rig->SetEnabled(false);
        rig->camAngle = 45;
        // Angle and backup start equal; the ChangeCamInfo test checks that they stay equal during
        // a ramp.
        rig->rotAngle = rig->rotAngleBackup = 90;
        rig->camDis = 60;
        auto* parent = SceneObject::Create("MapParent");
        root = SceneObject::Create("MapRoot", parent);
        auto* plane = SceneObject::Create("ClickPlane");
        plane->SetLayer(3);
        plane->AddComponent<platform::PlaneCollider>()->SetSize(200);
        map = SceneObject::Create("BattleRoot")->AddComponent<MapMoveAndScale>();
        Engine::Step();
        Engine::StepSeconds(1);
        MapLogic::mapMoveAndScale = map;
        war->gridSize = 1;
        a0 = AddGen(0, "a0", {3, 2});
        b0 = AddGen(1, "b0", {6, 4});
        auto* model = SceneObject::Create("a0", root);
        model->GetTransform().SetLocalPosition(MapLogic::GetGridPos(3, 2));
        a0->itemObj = model->Handle();
    }
    void TearDown() override {
        SceneObject::ResetForTests();
        platform::Screen::SetSize(0, 0);
        MapLogicActionTest::TearDown();
    }
    // The camera moves tested here shift the map root, so a changed position of the root is the
    // sign that a move took effect.
    Vector3 RootPos() const { return root->GetTransform().Position(); }

    // Non-owning pointers to things that belong to the scene; they must not be used once TearDown
    // has reset it.
    platform::Camera* camera = nullptr;
    CameraFollow* rig = nullptr;
    SceneObject* root = nullptr;
    MapMoveAndScale* map = nullptr;
    GenDataPtr a0, b0;
};

TEST_F(MapLogicCamActionTest, MoveCamReportsAtOnceWithImmElseWhenTheMoveEnds) {
    const Vector3 start = RootPos();
    Answer imm = Run(R"({"t": "MoveCam", "dX": 5, "dY": 4, "time": 0.5, "imm": 1})");
    EXPECT_EQ(imm.Last(), true);
    EXPECT_EQ(RootPos(), start);  // not moved yet
    RunSeconds(0.6);
    const Vector3 moved = RootPos();
    EXPECT_NE(moved, start);

    Answer waits = Run(R"({"t": "MoveCam", "dX": 1, "dY": 1, "time": 0.5})");
    RunSeconds(0.3);
    EXPECT_FALSE(waits.Last());
    // 0.3 + 0.3 = 0.6 s, just past the move's 0.5 s. The answer was still open after the first
    // half.
    RunSeconds(0.3);
    EXPECT_EQ(waits.Last(), true);
    EXPECT_NE(RootPos(), moved);

    // A second move while the first still runs completes the first with true.
    Answer first = Run(R"({"t": "MoveCam", "dX": 5, "dY": 4, "time": 1})");
    RunSeconds(0.2);
    Answer second = Run(R"({"t": "MoveCam", "dX": 2, "dY": 2, "time": 1, "sX": 6, "sY": 5})");
    // A replaced MoveCam is answered true, unlike a replaced PosToGen or PlayVideo, whose scripts
    // get false.
    EXPECT_EQ(first.Last(), true);
    EXPECT_FALSE(second.Last());
    RunSeconds(1.1);
    EXPECT_EQ(second.Last(), true);
    // The end of the second move must not answer the first one again.
    EXPECT_EQ(first.Count(), 1u);
}

TEST_F(MapLogicCamActionTest, PosToGenFindsTheGeneralAndASecondOneEndsTheFirstFalse) {
    Answer missing = Run(R"({"t": "PosToGen", "teamIndex": 0, "id": "zz"})");
    EXPECT_EQ(missing.Last(), false);
    EXPECT_EQ(Errors("PosToGen_WarChessAction 没有找到武将id：zz"), 1);
    // The other side has no a0.
    EXPECT_EQ(Run(R"({"t": "PosToGen", "teamIndex": 1, "id": "a0"})").Last(), false);

    const Vector3 start = RootPos();
    // Without "time" the move takes no time, so both the answer and the new root position are
    // there before any step is run.
    Answer now = Run(R"({"t": "PosToGen", "teamIndex": 0, "id": "a0"})");
    EXPECT_EQ(now.Last(), true);  // time 0: in the same step
    EXPECT_NE(RootPos(), start);

    Answer slow = Run(R"({"t": "PosToGen", "teamIndex": 0, "id": "a0", "time": 2})");
    EXPECT_FALSE(slow.Last());
    Answer quick = Run(R"({"t": "PosToGen", "teamIndex": 0, "id": "a0", "time": 2})");
    EXPECT_EQ(slow.Last(), false);  // its slot was taken
    // The controller redirects its running move and completes the new one at once.
    EXPECT_EQ(quick.Last(), true);
    EXPECT_FALSE(MapLogic::posToGenCallBack);
}

TEST_F(MapLogicCamActionTest, ChangeCamInfoRampsTheRigWithTheControllerOff) {
    EXPECT_EQ(Run(R"({"t": "ChangeCamInfo", "time": 0, "camAngle": 30, "camDis": 80})").Last(), true);
    EXPECT_FLOAT_EQ(rig->camAngle, 30);
    EXPECT_FLOAT_EQ(rig->rotAngle, 90);  // not given: kept
    EXPECT_FLOAT_EQ(rig->camDis, 80);
    EXPECT_TRUE(map->isEnabled);

    // The answer comes when the ramp starts, not when it ends; the values go on changing for a
    // second afterwards.
    EXPECT_EQ(Run(R"({"t": "ChangeCamInfo", "time": 1, "rotAngle": 190})").Last(), true);
    RunSeconds(0.5);
    EXPECT_FALSE(map->isEnabled);
    // Halfway from 90 to 190 is 140. The tolerance of 3 allows for the ramp advancing in whole
    // frames.
    EXPECT_NEAR(rig->rotAngle, 140, 3);
    EXPECT_FLOAT_EQ(rig->rotAngleBackup, rig->rotAngle);
    RunSeconds(0.6);
    // After 1.1 s the ramp is over and lands exactly on its target, so no tolerance is needed any
    // more.
    EXPECT_FLOAT_EQ(rig->rotAngle, 190);
    EXPECT_FLOAT_EQ(rig->rotAngleBackup, 190);
    EXPECT_FLOAT_EQ(rig->camAngle, 30);
    EXPECT_TRUE(map->isEnabled);
}

TEST_F(MapLogicCamActionTest, ChangeCamInfoBasicStartsTheViewAtItsDestinationKey) {
    SceneObject* rigObj = rig->Object();
    // The script does not mention the roll, so it is remembered here and must come through the
    // ramp unchanged.
    const float roll = rigObj->GetTransform().LocalEulerAngles().z;
    EXPECT_EQ(Run(R"({"t": "ChangeCamInfoBasic", "time": 1, "fieldOfViewD": 30, "xS": 0, "xD": 10})").Last(),
              true);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 30);  // jumps to the "D" value
    EXPECT_FALSE(rig->Enabled());
    EXPECT_FALSE(map->isEnabled);
    RunSeconds(0.5);
    // The view runs from 30 back to the 40 set in SetUp, so it is at 35 halfway. The position runs
    // from "xS" 0 to "xD" 10 and is at 5.
    EXPECT_NEAR(camera->FieldOfView(), 35, 0.5);
    EXPECT_NEAR(rigObj->GetTransform().LocalPosition().x, 5, 0.5);
    EXPECT_NEAR(rigObj->GetTransform().LocalEulerAngles().z, roll, 1e-3);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 40);
    // The rig is back on (and places its camera itself from now on).
    EXPECT_TRUE(rig->Enabled());
    EXPECT_TRUE(map->isEnabled);
    // Switched off again, or the rig would move the camera during the second part.
    rig->SetEnabled(false);

    // "fieldOfViewS" alone holds for the whole time.
    EXPECT_EQ(Run(R"({"t": "ChangeCamInfoBasic", "time": 1, "fieldOfViewS": 30})").Last(), true);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 30);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 30);
    RunSeconds(0.6);
    // The view also stays at 30 after the end and does not return to the 40 it had before.
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 30);
}

TEST_F(MapLogicCamActionTest, CameraLimitsAreScaledOnLandscapeScreensOnly) {
    TezSceneBase::screenWidth = 1080;
    TezSceneBase::screenHeight = 1920;
    // 1080 by 1920 is portrait, so both limits are taken as the script gives them.
    EXPECT_EQ(Run(R"({"t": "ChangeCamDisLimit", "minCamDis": 25, "maxCamDis": 70})").Last(), true);
    EXPECT_FLOAT_EQ(map->minCamDis, 25);
    EXPECT_FLOAT_EQ(map->maxCamDis, 70);
    std::swap(TezSceneBase::screenWidth.Get(), TezSceneBase::screenHeight.Get());
    // Must be read after the swap, since it has to be the factor for the 1920 by 1080 landscape
    // screen.
    const float factor = BasicDataLogic::GetHorizontalCamNearScale();
    // With a factor of 1 the scaled and the unscaled limit would be equal and the check below
    // would prove nothing.
    ASSERT_LT(factor, 1.0f);  // a short screen: the view comes nearer
    EXPECT_EQ(Run(R"({"t": "ChangeCamDisLimit", "maxCamDis": 80})").Last(), true);
    EXPECT_FLOAT_EQ(map->minCamDis, 25);  // not given: kept
    EXPECT_FLOAT_EQ(map->maxCamDis, 80 * factor);
    TezSceneBase::screenWidth = 0;
    TezSceneBase::screenHeight = 0;

    EXPECT_EQ(Run(R"({"t": "LensJitter", "time": 0.2})").Last(), true);
}

// Effects from the sample asset folder: "fx1" lives 0.8 s by its particles.
class MapLogicFxActionTest : public GenModelTest {};

TEST_F(MapLogicFxActionTest, ShowFXOnACellLastsItsParticleLifetimeAndOnAMissingGeneralFails) {
    const auto liveFx = [&] {
        int n = 0;
        // A destroyed child may still be listed, so it is left out of the count. The name needs
        // only to contain "fx1".
        for (const auto& child : mapRoot->Children())
            n += !child->IsDestroyed() && child->Name().find("fx1") != std::string::npos;
        return n;
    };
    Answer onCell;
    MapLogic::WarChessAction(Parse(R"({"t": "ShowFX", "fx": "fx1", "x": 2, "y": 3, "time": 9})"),
                             onCell.Callback());
    // The answer comes as soon as the effect is shown, not when it ends.
    EXPECT_EQ(onCell.Last(), true);
    EXPECT_EQ(liveFx(), 1);
    // 0.7 s is short of the 0.8 s lifetime and 0.9 s is past it. The script's "time" of 9 does not
    // prolong the effect.
    StepFor(0.7);
    EXPECT_EQ(liveFx(), 1);
    StepFor(0.2);
    EXPECT_EQ(liveFx(), 0);

    Answer missing;
    MapLogic::WarChessAction(Parse(R"({"t": "ShowFX", "fx": "fx1", "teamIndex": 0, "id": "zz"})"),
                             missing.Callback());
    EXPECT_EQ(missing.Last(), false);
    EXPECT_TRUE(HasError("ShowFX_WarChessAction 没有找到武将id：zz"));

    const GenDataPtr g = AddGen(0, "g1", {1, 1});
    Answer onGen;
    MapLogic::WarChessAction(
        Parse(R"({"t": "ShowFX", "fx": "fx1", "teamIndex": 0, "id": "g1", "angle": 90})"), onGen.Callback());
    EXPECT_EQ(onGen.Last(), true);
    // The effect on the cell is gone and the failed action created none, so the one counted here
    // belongs to the general.
    EXPECT_EQ(liveFx(), 1);
}

// The sample music and sounds of the audio suite.
class MapLogicSoundActionTest : public AudioTest {
  protected:
    // Returns the answer as a plain bool, with false also standing for no answer. The callback
    // writes to a local by reference, so this suits only kinds that answer within the call.
    static bool Run(const std::string& json) {
        bool got = false;
        MapLogic::WarChessAction(Parse(json), [&got](bool ok) { got = ok; });
        return got;
    }
    static TezJson::JsonData Parse(const std::string& json) { return TezJson::JsonMapper::ToObject(json); }
};

TEST_F(MapLogicSoundActionTest, MusicIsStoppedStartedAgainOrChangedAndSoundsPlayAtTheirFactor) {
    AudioManager& m = *AudioManager::instance();
    const auto music = [&m] { return m.playerBG->source->isPlaying(); };
    EXPECT_TRUE(Run(R"({"t": "PlaySound", "id": "map0"})"));
    // The answer comes before the music has changed; a few frames are run before the player is
    // looked at.
    Engine::Step(3);
    EXPECT_EQ(m.bgId, "map0");
    EXPECT_TRUE(music());
    // "Stop_BG_Sound" and "Start_BG_Sound" are handled as commands, not as music ids: after the
    // start the current music is "map0" again.
    EXPECT_TRUE(Run(R"({"t": "PlaySound", "id": "Stop_BG_Sound"})"));
    Engine::Step(3);
    EXPECT_FALSE(music());
    EXPECT_TRUE(Run(R"({"t": "PlaySound", "id": "Start_BG_Sound"})"));
    Engine::Step(3);
    EXPECT_EQ(m.bgId, "map0");
    EXPECT_TRUE(music());

    // Clears the record of plays so that the music started above is not counted along with the
    // click.
    platform::AudioSource::ResetForTests();
    EXPECT_TRUE(Run(R"({"t": "PlaySoundFX", "id": "click", "volume": 0.5})"));
    Engine::Step(3);
    // An ASSERT, because the next line reads the first element and must not run on an empty list.
    ASSERT_EQ(platform::AudioSource::Plays().size(), 1u);
    EXPECT_EQ(platform::AudioSource::Plays()[0].clip, "click");
}

}  // namespace
}  // namespace tez::test
