// The battle window's end on a stepped clock over the real registrations: a window without its
// start order that the test gives its battle, the sample templates and tables, and the stand-in's
// game server for what goes out. Shared by the end, dialog and result window suites.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/ApplicationEvent.h"
#include "app/LaunchManager.h"
#include "app/ResManager.h"
#include "app/audio/RU3Sou.h"
#include "app/launch/BridgingActual.h"
#include "battle/board/BoardTestFixture.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/ui/BattleUiRegistration.h"
#include "battle/ui/SkipWizardStory.h"
#include "battle/ui/WarChessDialogs.h"
#include "battle/ui/WarChessMod.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "main/standin/LocalServers.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "net/requests/ReqFightTeam.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventData.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/base/TezSceneBase.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;
using TezJson::JsonData;

// The battle window without its start order: the test gives it its battle.
class EndWindow : public WarChessMod {
  protected:
    void Start() override {
        TezModBase::Start();
        MarkOpen();
    }
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class WarChessEnd : public BoardTest {
  protected:
    void SetUp() override {
        platform::RegisterPlatformAssets();
        BoardTest::SetUp();
        RegisterUiFramework();
        RegisterUiControls();
        RegisterBattleUi();
        MessageManager::ResetForTests();
        MessageManager::recordShown = true;
        RU3Sou::ResetForTests();
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        platform::Screen::SetSize(1080, 1920);
        SceneObject* canvas = SceneObject::Create("GameCanvas");
        canvas->AddComponent<platform::Canvas>();
        UIClass::RegisterSceneOther(canvas, SceneObject::Create("Object3DRoot"), SceneObject::Create("Top"),
                                    SceneObject::Create("UICache"));
        SceneObject::DontDestroyOnLoad(SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        // its fixed step opens what the window queue holds
        (void)GameSceneManager::instance();
        BridgingClass::Install(std::make_shared<BridgingActual>());
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        LaunchManager::config->appVersion = "1.0.0";
        const std::vector<std::string> paths{TezModBase::kLockLoadingPath};
        UIClass::PreloadPrefab(paths);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!UIClass::PreloadPrefabDone(paths) && std::chrono::steady_clock::now() < until) {
            Engine::Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // the sample end stories
        const std::string tables = std::string(TEZ_SAMPLE_UI) + "/../tables/";
        for (const char* name : {"missInfo", "storyList_normal", "prefabInfo"})
            GameCFG::SetConfigForTests(name, Parse(ReadText(tables + name + ".json")));
        GameCFG::SetConfigForTests("language", Parse(ReadText(tables + "language_ui.json")));
        MissionCFGInfo::ResetForTests();

        windowObj = SceneObject::Create("WarChessMod");
        SceneObject* tip = SceneObject::Create("RetreatTip", windowObj);
        tip->SetActive(false);
        mod = windowObj->AddComponent<EndWindow>();
        Engine::Step(1);
        ASSERT_EQ(WarChessMod::warChessMod, mod);
        mod->warData = WarData::GetWarData(Parse(Stage()), false);
        ASSERT_NE(mod->warData, nullptr);
        for (const auto& team : mod->warData->teamList)
            mod->warData->teamStartList.push_back(team->Clone(true));
        mod->warData->warID = "w1";
        MapLogic::SetWarData(mod->warData);
    }
    void TearDown() override {
        ServerToClient::StopTakeOrdersCor();
        if (const auto obj = windowObj->Handle().lock(); obj != nullptr && !obj->IsDestroyed())
            SceneObject::Destroy(obj.get());
        Engine::Step(1);
        MapLogic::ClearWarData();
        TezSceneBase::screenWidth = 0;
        TezSceneBase::screenHeight = 0;
        BridgingClass::ResetForTests();
        LaunchManager::config.reset();
        MessageManager::ResetForTests();
        RCurMapInfo::mapCFG.ResetForTests();
        MissionCFGInfo::ResetForTests();
        // the parsed templates hold the component types of this test's registration
        ResManager::ResetForTests();
        BoardTest::TearDown();
    }

    // Two generals of the player against two of the other side, 1000 life each.
    static std::string Stage() {
        return StageText(SideText("wei", GenText("g1", R"("flag":0,"hash":0,"XY":[0,0])") + "," +
                                             GenText("g2", R"("flag":0,"hash":1,"XY":[0,1])")) +
                         "," +
                         SideText("shu", GenText("c1", R"("flag":1,"hash":1000,"XY":[6,4])") + "," +
                                             GenText("c2", R"("flag":1,"hash":1001,"XY":[6,3])")));
    }
    // Frames of 20 ms until the condition holds, bounded in real seconds.
    template <class F>
    static bool RunUntil(F done, double seconds = 10) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done() && std::chrono::steady_clock::now() < until) {
            RunSeconds(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Sets the present life of the side's generals.
    void SetLife(int team, int life0, int life1) {
        mod->warData->teamList[team]->genList[0]->life = life0;
        mod->warData->teamList[team]->genList[1]->life = life1;
    }
    platform::SceneObject* Tip() const { return mod->GetObjByName("RetreatTip"); }
    float TipAlpha() const {
        auto* group = Tip()->GetComponent<platform::CanvasGroup>();
        return group != nullptr ? group->Alpha() : -1;
    }

    SceneObject* windowObj = nullptr;
    EndWindow* mod = nullptr;
};

// ---- snapshots against the stand-in's game server

class WarChessSnapshots : public WarChessEnd {
  protected:
    void SetUp() override {
        WarChessEnd::SetUp();
        LongConnectionManager::ConnectServer(servers.GameUrl());
        ASSERT_TRUE(RunUntil([] { return LongConnectionManager::isConnecting.Get(); }));
    }
    void TearDown() override {
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        WarChessEnd::TearDown();
    }
    // The snapshots the stand-in kept for one call: a marker snapshot follows the call, so a
    // call that sent none is seen as such once the marker arrives.
    int SentBy(const std::function<void()>& call) {
        const int before = servers.BattleSnapshots();
        call();
        const std::string marker = R"({"marker":)" + std::to_string(++markers) + "}";
        ReqFightTeam::FightDataUp(Parse(marker));
        EXPECT_TRUE(RunUntil([&] { return servers.LastBattleSnapshot() == marker; })) << marker;
        return servers.BattleSnapshots() - before - 1;
    }

    // What the result window reads: the package's material (a fallen general's head is drawn
    // desaturated) and the sample tables of its rows and fight types.
    void UseResultWindowSamples() {
        platform::GameShaders::Register();
        platform::BuiltinResources::SetRoot(TEZ_SAMPLE_BUILTIN);
        const std::string tables = std::string(TEZ_SAMPLE_UI) + "/../tables/";
        for (const char* name : {"prefabSize", "postwar"})
            GameCFG::SetConfigForTests(name, Parse(ReadText(tables + name + ".json")));
    }

    standin::LocalServers servers{TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};
    int markers = 0;
};

}  // namespace
}  // namespace tez::test
