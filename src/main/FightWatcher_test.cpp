// The fight watcher as start-up wires it, against the stand-in's game server: a fight the
// server starts (its stored battle and "isFight" pushed into the role data) brings the player
// into the board battle through the world map's scene root, or into the fully automatic battle
// for a short fight; the flag going back only asks the arena to refresh; a stored battle of an
// info text opens the fight preview as a local replay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/launch/BridgingActual.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "battle/ui/ModPar_WarChessMod.h"
#include "battle/ui/RFighting.h"
#include "battle/ui/WarChessFullyAutomaticMod.h"
#include "config/GameCFG.h"
#include "core/Notice.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "main/Startup.h"
#include "main/standin/LocalServers.h"
#include "net/ByteArray.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "net/requests/ReqFightTeam.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "pvp/base/YanWuTaiMod.h"
#include "roledata/RDicValues.h"
#include "roledata/readers/RDataSystem.h"
#include "teams/base/RFightTeams.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FileText.h"
#include "tests/support/FramePump.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/controls/InfoScrollViewTextControl.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"
#include "worldmap/WorldMapPVEScene.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {
namespace {

using platform::LogType;
using platform::SceneObject;
using TezJson::JsonData;

constexpr const char* kBattle = R"({"stageID":"root0_s1","warID":"fight0","round":3})";

class FightWatcher : public ::testing::Test {
  protected:
    FightWatcher() : engine(30) {
        ResetSubsystemsForTests();
        RegisterSubsystems();
        test::SetCurrentRole(3, "1001", "tok");
        // The windows the watcher opens, as plain windows of their names.
        JsonData places = JsonData::NewObject();
        for (const char* name :
             {"WarChessMod", "WarChessFullyAutomaticMod", "FightPreviewMod", "WorldMapPVEMod"}) {
            test::WriteFileText(folder.Path() + "/Least/" + name + ".prefab",
                                std::string(R"({"name":")") + name +
                                    R"(","components":[{"type":"TezModBase","fields":{"MODNAME":")" + name +
                                    R"("}}]})");
            places.SetJsonData(name, TezJson::JsonMapper::ToObject(R"({"dir":"Least/"})"));
            // what the window class loads before it opens, as empty templates
            for (const std::string& path : WindowClasses::ClassOrBase(name).GetResPathList(name))
                test::WriteFileText(folder.Path() + "/" + path, R"({"name":"placeholder"})");
        }
        // the managers' host, which the launch scene makes
        SceneObject::DontDestroyOnLoad(SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        GameCFG::SetConfigForTests("prefabInfo", places);
        platform::AssetCatalogue::SetRoot(folder.Path());
        BridgingClass::Install(std::make_shared<BridgingActual>());
        canvas = SceneObject::Create("gameCanvas");
        UIClass::SetGameCanvas(canvas);
        // The role-data services of the login, the watcher among them; a role without a cache
        // folder, so no earlier test's data seeds the tree.
        RDataSystem::Init(true);
        for (int i = 0; i < 60 && !RDataSystem::done; ++i) platform::Engine::Step();
        RDataSystem::Start();
        LongConnectionManager::ConnectServer(servers.GameUrl());
    }
    ~FightWatcher() override {
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        RDataSystem::Dispose();
        ResetSubsystemsForTests();
    }
    // The link up and the login's role-data fetch done: the stand-in's updates then apply in
    // the order it pushes them.
    void Connect() {
        ASSERT_TRUE(RunUntil([] { return LongConnectionManager::isConnecting.Get(); }));
        RDataSystem::PrepareRIDInitData();
        ASSERT_TRUE(RunUntil([] { return RDataSystem::initDataPrepareComplete.Get(); }));
    }
    static bool RunUntil(const std::function<bool()>& done) {
        return test::PumpFramesUntil(done, std::chrono::milliseconds(10000));
    }
    // A window standing on the game canvas and the window stack, above the others.
    SceneObject* Window(const std::string& name) {
        SceneObject* object = SceneObject::Create(name, canvas);
        object->AddComponent<TezModBase>(name);
        UIClass::uiModList.push_back(object->Handle());
        return object;
    }
    // The windows of that name asked for: still queued, or open on the window stack.
    static std::vector<std::shared_ptr<UIClass::PendingMod>> Asked(const std::string& name) {
        std::vector<std::shared_ptr<UIClass::PendingMod>> found;
        for (const auto& p : UIClass::pendingModList)
            if (p->modName == name) found.push_back(p);
        for (const auto& handle : UIClass::uiModList) {
            const auto obj = handle.lock();
            const auto* mod =
                obj != nullptr && !obj->IsDestroyed() ? obj->GetComponent<TezModBase>() : nullptr;
            if (mod != nullptr && mod->MODNAME == name && mod->pendingMod != nullptr)
                found.push_back(mod->pendingMod);
        }
        return found;
    }
    template <class Par>
    static std::vector<std::shared_ptr<Par>> Requests(const std::string& name) {
        std::vector<std::shared_ptr<Par>> found;
        for (const auto& p : Asked(name)) found.push_back(std::dynamic_pointer_cast<Par>(p->modPar));
        return found;
    }
    static std::string OpenerOf(const std::string& name) {
        const auto asked = Asked(name);
        return asked.empty() ? std::string() : asked[0]->opener;
    }
    // Nothing queued or open any more.
    static void CloseAll() {
        UIClass::pendingModList.clear();
        UIClass::CloseAllUIMod(2);
        ASSERT_TRUE(RunUntil([] { return UIClass::uiModList.empty(); }));
    }
    // The result of the running fight sent; the stand-in's answer clears the flag, which the
    // watcher hears as a request for the arena's refresh.
    void EndFight() {
        YanWuTaiMod::refreshWhenModActive = false;
        ReqFightTeam::SetFightResult(1, TezJson::JsonMapper::ToObject(R"({"teamStartList":[]})"), false);
        ASSERT_TRUE(RunUntil([] { return Fighting(0, RDicValues::GetInt("isFight_Short", -1)); }));
        ASSERT_TRUE(RunUntil([] { return YanWuTaiMod::refreshWhenModActive.Get(); }));
    }
    // The role data as the stand-in's pushes left it.
    static bool Fighting(int64_t isFight, int64_t isShort) {
        return RDicValues::GetInt("isFight", -1) == isFight &&
               RDicValues::GetInt("isFight_Short", -1) == isShort;
    }
    void ErrorsFree(const test::LogCapture& log) {
        for (const auto& m : log.Messages()) {
            EXPECT_NE(m.type, LogType::Error) << m.message;
        }
    }

    test::FreshEngine engine;
    test::TempDir folder;
    standin::LocalServers servers{TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};
    SceneObject* canvas = nullptr;
};

TEST_F(FightWatcher, AFightStartedOverTheArenaReturnsToTheMapAndOpensTheBattle) {
    test::LogCapture log;
    Connect();
    ASSERT_TRUE(RFighting::instance().IsStart());
    Window(WorldMapPVEScene::kPveMod);
    Window(YanWuTaiMod::kModName);
    servers.StartFight(ByteArray::GetCompressString(kBattle), 2, false);
    ASSERT_TRUE(RunUntil([] { return !Requests<ModPar_WarChessMod>("WarChessMod").empty(); }));
    EXPECT_TRUE(Fighting(1, 0));
    EXPECT_EQ(RFightTeams::GetFightDataString(), ByteArray::GetCompressString(kBattle));
    const auto battle = Requests<ModPar_WarChessMod>("WarChessMod");
    ASSERT_EQ(battle.size(), 1u);
    ASSERT_NE(battle[0], nullptr);
    EXPECT_EQ(battle[0]->stageID, "");
    EXPECT_EQ(TezJson::JsonReads::TextForm(battle[0]->stageData, "warID"), "fight0");
    // the arena comes back after the battle
    ASSERT_TRUE(WorldMapPVEScene::modStateList.has_value());
    ASSERT_EQ(WorldMapPVEScene::modStateList->size(), 1u);
    EXPECT_EQ(WorldMapPVEScene::modStateList->at(0).modName, YanWuTaiMod::kModName);
    EXPECT_TRUE(Requests<ModPar_WarChessMod>(WarChessFullyAutomaticMod::kModName).empty());
    EXPECT_FALSE(YanWuTaiMod::refreshWhenModActive);

    // The fight settled, the next one over another window: nothing is recorded, the battle opens.
    EndFight();
    WorldMapPVEScene::modStateList.reset();
    CloseAll();
    Window(WorldMapPVEScene::kPveMod);
    Window("BagMod");
    servers.StartFight(ByteArray::GetCompressString(kBattle), 0, false);
    ASSERT_TRUE(RunUntil([] { return !Requests<ModPar_WarChessMod>("WarChessMod").empty(); }));
    EXPECT_TRUE(!WorldMapPVEScene::modStateList.has_value() || WorldMapPVEScene::modStateList->empty());
    ErrorsFree(log);
    // the logout stops the watch
    ASSERT_NE(RFighting::ls_isFight, nullptr);
    RDataSystem::Dispose();
    EXPECT_EQ(RFighting::ls_isFight, nullptr);
    EXPECT_FALSE(RFighting::instance().IsStart());
}

TEST_F(FightWatcher, AShortFightOpensTheAutomaticBattleOnceAndItsEndOnlyAsksTheArenaToRefresh) {
    test::LogCapture log;
    Connect();
    servers.StartFight(ByteArray::GetCompressString(kBattle), 1, true);
    ASSERT_TRUE(RunUntil([] { return !Requests<ModPar>(WarChessFullyAutomaticMod::kModName).empty(); }));
    // the flag changes twice more while it opens: still one window
    EndFight();
    YanWuTaiMod::refreshWhenModActive = false;
    servers.StartFight(ByteArray::GetCompressString(kBattle), 1, true);
    ASSERT_TRUE(RunUntil([] { return Fighting(1, 1); }));
    test::PumpFramesFor(std::chrono::milliseconds(500));
    const auto automatic = Requests<ModPar_WarChessFullyAutomaticMod>(WarChessFullyAutomaticMod::kModName);
    ASSERT_EQ(automatic.size(), 1u);
    ASSERT_NE(automatic[0], nullptr);
    EXPECT_EQ(TezJson::JsonReads::TextForm(automatic[0]->stageData, "warID"), "fight0");
    EXPECT_EQ(OpenerOf(WarChessFullyAutomaticMod::kModName), "RFightTeams");
    EXPECT_TRUE(Requests<ModPar_WarChessMod>("WarChessMod").empty()) << "no board battle";
    EXPECT_FALSE(YanWuTaiMod::refreshWhenModActive);

    // The result settles the fight: the flag goes back to 0, and only the arena's refresh is asked.
    CloseAll();
    YanWuTaiMod::refreshWhenModActive = false;
    EndFight();
    EXPECT_EQ(servers.BattleResults(), 2);
    test::PumpFramesFor(std::chrono::milliseconds(500));
    EXPECT_TRUE(UIClass::pendingModList.empty()) << "no window opens";
    ErrorsFree(log);
}

// The stand-in's battle commands, from its one table: a snapshot that does not read is refused
// with its own reply and kept nowhere, a readable one is kept without a reply, a result held on
// cue is counted but not answered, and a battle command it does not know is noted, not answered.
TEST_F(FightWatcher, TheStandInAnswersTheBattleCommandsFromItsTable) {
    Connect();
    struct Heard {
        std::vector<std::string> seen;
        void On(const std::string& event, const std::any&) { seen.push_back(event); }
    } heard;
    std::vector<NoticeSubscription> heardSubs;
    for (const char* e : {"s2c_battle_data_up", "s2c_battle_result"})
        heardSubs.push_back(Notice::AddListener(e, NoticeCallback::Of<&Heard::On>(&heard), 0));
    const auto send = [](const std::string& cmd, const std::string& info) {
        LongConnectionManager::SendMsg(R"({"cmd":")" + cmd + R"(","role_id":1001,"info":)" + info + "}");
    };
    send("c2s_battle_data_up", R"({"fightJson":"not json"})");
    ASSERT_TRUE(RunUntil([&] { return !heard.seen.empty(); }));
    EXPECT_EQ(heard.seen, std::vector<std::string>{"s2c_battle_data_up"});
    EXPECT_EQ(servers.BattleSnapshots(), 0);
    send("c2s_battle_data_up", R"({"fightJson":{"warID":"w1","round":2}})");
    ASSERT_TRUE(RunUntil([&] { return servers.BattleSnapshots() == 1; }));
    EXPECT_EQ(
        TezJson::JsonReads::TextForm(TezJson::JsonMapper::ToObject(servers.LastBattleSnapshot()), "warID"),
        "w1");
    servers.SetHoldBattleResults(true);
    send("c2s_battle_result", R"({"fightJson":{"teamStartList":[]}})");
    send("c2s_battle_surrender", "{}");
    ASSERT_TRUE(RunUntil([&] { return !servers.IgnoredBattleCommands().empty(); }));
    EXPECT_EQ(servers.BattleResults(), 1);
    EXPECT_EQ(servers.IgnoredBattleCommands(), std::vector<std::string>{"c2s_battle_surrender"});
    test::PumpFramesFor(std::chrono::milliseconds(300));
    EXPECT_EQ(heard.seen, std::vector<std::string>{"s2c_battle_data_up"}) << "no reply to the held result";
    for (const char* e : {"s2c_battle_data_up", "s2c_battle_result"})
        Notice::RemoveListener(e, NoticeCallback::Of<&Heard::On>(&heard));
}

TEST_F(FightWatcher, AStoredBattleOfAnInfoTextOpensOnePreviewWhoseConfirmStartsTheReplay) {
    test::LogCapture log;
    const std::string stored = ByteArray::GetCompressString(kBattle);
    InfoScrollViewTextControl::showBase64WarDataPreview(stored);
    RFighting::ShowBase64WarDataPreview(stored);
    const auto previews = Requests<ModPar_FightPreviewMod>(RFighting::kPreviewModName);
    ASSERT_EQ(previews.size(), 1u) << "a single window";
    const auto& preview = previews[0];
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(OpenerOf(RFighting::kPreviewModName), "RFighting");
    EXPECT_EQ(preview->city, RCurMapInfo::GetCapital());
    EXPECT_EQ(preview->fightDataBase64, stored);
    EXPECT_TRUE(preview->localReplay);
    ASSERT_TRUE(preview->confirmCallFunc);
    EXPECT_TRUE(preview->confirmCallFunc(TezJson::JsonMapper::ToObject(R"({"friendlyUse":1})")));
    // the replay: the world map's scene root opens the battle window on the stored battle
    const auto battle = Requests<ModPar_WarChessMod>("WarChessMod");
    ASSERT_EQ(battle.size(), 1u);
    EXPECT_EQ(TezJson::JsonReads::TextForm(battle[0]->stageData, "warID"), "fight0");
    EXPECT_EQ(WorldMapPVEScene::rePlayFightStr, stored);
    ErrorsFree(log);
}

}  // namespace
}  // namespace tez
