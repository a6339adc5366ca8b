// The way into the game end to end, on a stepped clock against the stand-in servers in this
// process: the start-up, the test login, the login main screen's preselection, then "enter"
// through the event system and the enter-game sequence, step by step, to the world-map scene and
// its campaign map; and the sequence's failures, each cued at the stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "app/ApplicationEvent.h"
#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/launch/ApplicationLogout.h"
#include "app/launch/RU3CommonFunc.h"
#include "battle/engine/WarBasicCfg.h"
#include "config/Configures.h"
#include "config/LanguageCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/IntegerText.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "generals/roster/base/RGenerals.h"
#include "generals/roster/base/RWorkGens.h"
#include "login/GameLoadingMod.h"
#include "login/LoginEnterBtnControl.h"
#include "login/LoginMainbtnListMod.h"
#include "login/LoginServerListMod.h"
#include "login/QDSDKClientEditorLoginMod.h"
#include "login/UserPrivacyControl.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginManager.h"
#include "main/ClientTestFixture.h"
#include "main/HeartbeatWait.h"
#include "main/StartUpJob.h"
#include "main/Startup.h"
#include "main/standin/LocalServers.h"
#include "net/Launch.h"
#include "net/LongConnection.h"
#include "net/handlers/RTime.h"
#include "platform/frame/Clock.h"
#include "platform/frame/Engine.h"
#include "platform/scene/LiveComponent.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/InputField.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RDataSystem.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiInput.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/MobileText.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/UiConfig.h"
#include "worldmap/CityDialogueBubbleControl.h"
#include "worldmap/CityItemUIControl.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using platform::Engine;
using platform::LogType;
using Control = LoginEnterBtnControl;

std::string Errors(const test::LogCapture& log) {
    std::string text;
    for (const auto& m : log.Messages())
        if (m.type == LogType::Error) text += m.message + "\n";
    return text;
}

std::string PathOf(const platform::SceneObject& object) {
    std::string path = object.Name();
    for (const platform::SceneObject* p = object.Parent(); p != nullptr; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

template <class T>
T* OpenWindow(const char* name) {
    return dynamic_cast<T*>(ModManage::GetModBaseByName(name));
}

// The loading screen's percent for the sequence's key; -1 while the screen does not list it.
int KeyProgress() {
    const auto* mod = OpenWindow<GameLoadingMod>(GameLoadingMod::kModName);
    if (mod == nullptr || mod->loadPar == nullptr || mod->loadPar->loadList == nullptr) return -1;
    for (const auto& entry : *mod->loadPar->loadList)
        if (entry.globalKey == Control::kKey) return static_cast<int>(entry.processVal);
    return -1;
}

// Counts an event while it lives.
struct Heard {
    std::string name;
    int n = 0;
    NoticeSubscription sub;
    explicit Heard(std::string event) : name(std::move(event)) {
        sub = Notice::AddListener(name, NoticeCallback::Of<&Heard::On>(this), 0);
    }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
    void On(const std::string&, const std::any&) { ++n; }
};

// A child of the object by name, at any depth; null when none.
platform::SceneObject* Descendant(platform::SceneObject* object, std::string_view name) {
    if (object == nullptr) return nullptr;
    for (const auto& child : object->Children()) {
        if (child->Name() == name) return child.get();
        if (platform::SceneObject* found = Descendant(child.get(), name)) return found;
    }
    return nullptr;
}

class EnterGameRun : public ::testing::Test {
  protected:
    EnterGameRun() {
        // The test-account login, whose window takes a typed uid.
        const std::string launchFile = package / "aa/Android/configok.json";
        std::string launch = test::ReadFileText(launchFile);
        launch.insert(launch.rfind('}'), R"(,"loginMode":3)");
        test::WriteFileText(launchFile, launch);
        Engine::Quit();
        ResetAll();
        Configures::bufferInitComplete = false;
        RegisterSubsystems();
        clock_ = &Engine::UseManualClock();
        log.Reattach();
    }
    ~EnterGameRun() override { ResetAll(); }
    static void ResetAll() { test::ResetClientForTests(); }

    // Frames whose clock follows real time, a frame interval at most per frame: the stand-in's
    // answers take real time, and fit the sequence's limits as they would on a device. `each`
    // runs after every frame.
    bool Pump(const std::function<bool()>& done, const std::function<void()>& each = {},
              std::chrono::seconds limit = std::chrono::seconds(120)) {
        auto last = std::chrono::steady_clock::now();
        const auto end = last + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto now = std::chrono::steady_clock::now();
            const double passed = std::chrono::duration<double>(now - last).count();
            last = now;
            clock_->AdvanceSeconds(std::min(passed, 1.0 / 30));
            Engine::RunFrame();
            if (each) each();
        }
        return true;
    }

    // The start-up, the test login of the uid and the main screen with its preselection.
    LoginMainbtnListMod* ToMainScreen(const std::string& uid) {
        std::ostringstream out;
        StartUpJob job(out);
        job.Begin({servers.InitUrl()});
        EXPECT_TRUE(Pump([&] { return job.Done(); })) << out.str();
        MessageManager::recordShown = true;
        QDSDKClientEditorLoginMod* editor = nullptr;
        EXPECT_TRUE(Pump([&] {
            editor = OpenWindow<QDSDKClientEditorLoginMod>(QDSDKClientEditorLoginMod::kModName);
            return editor != nullptr && editor->uid_input != nullptr && !UIClass::ModOpening() &&
                   UIClass::GetPendingModCount() == 0;
        })) << "the test login window";
        if (editor == nullptr) return nullptr;
        test::TypeInto(PathOf(*editor->uid_input->Object()), uid + "\n");
        LoginMainbtnListMod* screen = nullptr;
        EXPECT_TRUE(Pump([&] {
            screen = OpenWindow<LoginMainbtnListMod>(LoginMainbtnListMod::kModName);
            return screen != nullptr && screen->Started() && !UIClass::ModOpening() &&
                   UIClass::GetPendingModCount() == 0;
        })) << "the login main screen";
        // The player agreed on an earlier start, and reads the day's notice first.
        UserPrivacyControl::SetXieyi(true);
        EXPECT_TRUE(Pump([] { return RU3CommonFunc::noticeCount > 0; })) << "the stand-in's notice";
        CloseBoxes();
        return screen;
    }
    // Every message box closed, one after the other.
    void CloseBoxes() {
        for (int i = 0; i < 8; ++i) {
            EXPECT_TRUE(Pump([] { return !UIClass::ModOpening() && UIClass::GetPendingModCount() == 0; }));
            TezModBase* box = ModManage::GetModBaseByName(MessageManager::kModName);
            if (box == nullptr) return;
            box->ReleaseMe(true, true);
            EXPECT_TRUE(
                Pump([] { return ModManage::GetModBaseByName(MessageManager::kModName) == nullptr; }));
        }
    }
    static Control* Button(LoginMainbtnListMod& screen) {
        return screen.Object()->GetComponentInChildren<Control>(true);
    }
    // The enter button pressed through the event system.
    static void PressEnter(Control& button) { test::Click(PathOf(*button.Object())); }

    // The main screen of the sample account, then "enter"; the sequence runs.
    LiveComponent<Control> Enter(const std::string& uid = "standin") {
        LoginMainbtnListMod* screen = ToMainScreen(uid);
        if (screen == nullptr) return {};
        Control* button = Button(*screen);
        EXPECT_NE(button, nullptr);
        if (button == nullptr) return {};
        MessageManager::shown.clear();
        PressEnter(*button);
        EXPECT_TRUE(button->IsRunning());
        return button;
    }
    // "enter", then frames until the world map is up and the reconnection armed.
    bool InGame() {
        LiveComponent<Control> button = Enter();
        if (!button) return false;
        Heard ready{std::string(WorldMapPVEMod::WorldMapPVEMod_START_DONE)};
        return Pump([&] {
            return platform::Scenes::ActiveSceneName() == "WorldMapPVE" && ready.n > 0 &&
                   OpenWindow<GameLoadingMod>(GameLoadingMod::kModName) == nullptr &&
                   LoginManager::needReConnect;
        });
    }
    // Frames until the message box shows the button, then its click through the event system, as
    // a player's tap; false when it never shows.
    bool ClickBoxButton(std::string_view name) {
        platform::SceneObject* button = nullptr;
        TezModBase* box = nullptr;
        Pump(
            [&] {
                box = ModManage::GetModBaseByName(MessageManager::kModName);
                button = box != nullptr ? Descendant(box->Object(), name) : nullptr;
                return button != nullptr;
            },
            {}, std::chrono::seconds(10));
        if (button == nullptr) return false;
        test::Click(PathOf(*button));
        return true;
    }
    // Frames of `step` seconds each, the clock ahead of real time, until done (60 s real at most).
    bool Fast(const std::function<bool()>& done, double step = 0.05) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            clock_->AdvanceSeconds(step);
            Engine::RunFrame();
        }
        return true;
    }
    // Frames until the running sequence has reached the step.
    bool AtStep(const LiveComponent<Control>& button, int step) {
        return Pump([&] {
                   return button.Get() == nullptr || !button->IsRunning() || button->nowStep >= step;
               }) &&
               button.Get() != nullptr && button->nowStep >= step;
    }
    // One frame after the clock jumped by the seconds.
    static void Jump(double seconds) { Engine::StepSeconds(seconds); }
    // The attempt failed and left nothing up: the loading key complete, no hold on pushes, not in
    // the game, the window unlocked.
    static void ExpectUndone(LoginMainbtnListMod* screen) {
        EXPECT_FALSE(GameLoadingMod::CaseLoading(Control::kKey)) << "the loading key complete";
        EXPECT_FALSE(LongConnection::busy);
        EXPECT_NE(ApplicationState::state, ApplicationState::LOGINED_GAME_SRV);
        EXPECT_FALSE(Launch::isInGame);
        if (screen != nullptr) EXPECT_FALSE(screen->IsLockLoading());
    }

    // Frames until the sequence has ended (the button may be gone with its window).
    bool Ended(const LiveComponent<Control>& button, const std::function<void()>& each = {}) {
        return Pump([&] { return button.Get() == nullptr || !button->IsRunning(); }, each);
    }
    // The boxes shown, but the day's notice (which may come again with the screen).
    static std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const auto& shown : MessageManager::shown)
            if (shown.opener != RU3CommonFunc::NAME) texts.push_back(shown.msg);
        return texts;
    }
    // The fly-up notices with the text, waiting or on screen.
    static int FlyUps(const std::string& text) {
        int n = 0;
        for (const FlyUpInfo& info : FlyUpText::flyUpInfoList) n += info.flyUpStr == text;
        for (const auto& shown : FlyUpText::flyUpRt) {
            const auto object = shown != nullptr ? shown->object.lock() : nullptr;
            if (object == nullptr) continue;
            for (const platform::TextGraphic* t :
                 object->GetComponentsInChildren<platform::TextGraphic>(true))
                n += t->text() == text;
        }
        return n;
    }

    test::TempDir data;
    test::TempDir package;
    test::ClientFolders folders{data.Path(), package.Path()};
    test::LogCapture log;
    standin::LocalServers servers{TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};
    platform::ManualClock* clock_ = nullptr;
};

// "enter" with the stand-in's sample account: every step in order with its percent, the role
// data fetched, the data services started, the login event, the last role stored, the state 2,
// the jump to "WorldMapPVE" and the campaign map open there, ready, the loading screen gone and
// the after-login data asked for; no error and no token in the log.
TEST_F(EnterGameRun, TheEnterButtonTakesTheSampleRoleToTheWorldMap) {
    LoginMainbtnListMod* screen = ToMainScreen("standin");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(AccountCls::current_srv_index, 1);
    EXPECT_EQ(AccountCls::current_role_id, "1001");
    Control* control = Button(*screen);
    ASSERT_NE(control, nullptr) << "the enter button carries the sequence";
    LiveComponent<Control> button = control;
    Heard login{std::string(ApplicationEvent::LOGIN)};
    Heard ready{std::string(WorldMapPVEMod::WorldMapPVEMod_START_DONE)};
    const size_t sentBefore = servers.GameReceived().size();

    PressEnter(*control);
    ASSERT_TRUE(button->IsRunning());
    // The screen is locked now; the main screen's own enter (its automatic one) only logs.
    test::LogCapture again;
    screen->TryLogin();
    EXPECT_EQ(again.Count(LogType::Log, std::string(Control::kRepeat)), 1);
    EXPECT_TRUE(screen->IsLockLoading());

    // The percent at each step, as the loading screen shows it.
    std::vector<std::pair<int, int>> seen;
    int lastStep = -1;
    bool newRole = false;
    const auto record = [&] {
        if (button.Get() == nullptr) return;
        lastStep = button->nowStep;
        newRole = newRole || button->caseNewRoleID;
        const std::pair<int, int> now{button->nowStep, KeyProgress()};
        if (now.second >= 0 && (seen.empty() || seen.back() != now)) seen.push_back(now);
    };
    ASSERT_TRUE(Ended(button, record)) << Errors(log);
    EXPECT_FALSE(newRole) << "a chosen role is not created";
    // From the role token's wait on (the loading screen takes a few frames to open before it). A
    // step that starts its wait shows as the wait; the hand-over's 75 goes with the button's window.
    const std::vector<std::pair<int, int>> expected{
        {6, 10},  {7, 12},  {9, 12},  {9, 15},  {10, 17}, {11, 17}, {12, 17}, {13, 19}, {14, 20},
        {15, 20}, {16, 20}, {19, 25}, {21, 30}, {22, 50}, {24, 50}, {25, 55}, {26, 70}, {27, 70}};
    std::vector<std::pair<int, int>> fromSix;
    for (const auto& s : seen)
        if (s.first >= 6) fromSix.push_back(s);
    EXPECT_EQ(fromSix, expected) << ::testing::PrintToString(seen);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << ::testing::PrintToString(seen);
    EXPECT_EQ(lastStep, 27) << "the button goes with its window at the hand-over";

    EXPECT_EQ(RoleDataClass::Instance().basic->nick, "刘备") << "the role data fetched";
    EXPECT_TRUE(RDataSystem::running) << "the data services started";
    EXPECT_EQ(login.n, 1);
    EXPECT_EQ(CookieUtils::GetLastLoginRoleID(), "1001");
    EXPECT_EQ(ApplicationState::state, ApplicationState::LOGINED_GAME_SRV);
    EXPECT_TRUE(Launch::isInGame);
    EXPECT_FALSE(LongConnection::busy);
    EXPECT_EQ(log.Count(LogType::Log, "no campaign map"), 0) << "the sample role's chapter 0 is preloaded";

    // The jump: the world-map scene, its campaign map ready behind the loading screen.
    ASSERT_TRUE(Pump([&] {
        return platform::Scenes::ActiveSceneName() == "WorldMapPVE" && ready.n > 0 &&
               OpenWindow<GameLoadingMod>(GameLoadingMod::kModName) == nullptr;
    })) << Errors(log);
    EXPECT_EQ(button.Get(), nullptr) << "the login main screen closed";
    EXPECT_TRUE(LoginManager::needReConnect) << "the reconnection armed";
    EXPECT_NE(OpenWindow<WorldMapPVEMod>(WorldMapPVEMod::kModName), nullptr);
    // Then, its curtain lifted, the map asks for the role data fetched after login.
    const auto fetches = [&] {
        const std::vector<std::string> sent = servers.GameReceived();
        return std::count_if(
            sent.begin() + static_cast<std::ptrdiff_t>(sentBefore), sent.end(),
            [](const std::string& text) { return text.find("c2s_rid_main_dt_get") != std::string::npos; });
    };
    EXPECT_TRUE(Pump([&] { return fetches() == 2; })) << "the login set, then the after-login set";

    // The tokens never reach the log.
    const std::string roleToken = AccountCls::GetRoleCls("1001")->token;
    ASSERT_FALSE(roleToken.empty());
    for (const auto& m : log.Messages()) {
        SCOPED_TRACE(m.message);
        EXPECT_EQ(m.message.find(roleToken), std::string::npos);
        EXPECT_EQ(m.message.find(std::to_string(AccountCls::token)), std::string::npos);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0) << Errors(log);
}

// In the game, the generals facade reads the sample role's roster as the stand-in served it over
// the link: the activated generals, the free ones, a team member's team and roster weight.
TEST_F(EnterGameRun, TheGeneralsFacadeReadsTheRosterTheStandInServed) {
    ASSERT_TRUE(InGame()) << Errors(log);
    const TezJson::JsonData role =
        TezJson::JsonMapper::ToObject(test::ReadFileText(std::string(TEZ_STANDIN_ANSWER_DIR) + "/role.json"));
    const TezJson::JsonData gens = role["data"]["gens"];
    const TezJson::JsonData works = role["data"]["work_gens"];
    int activated = 0;
    std::vector<std::string> free;
    for (const auto& gen : gens.Members()) {
        if (TezJson::JsonReads::IntIfNumber(gen.value, "exp", 0) <= 0) continue;
        ++activated;
        if (!works.ContainsKey(gen.key.View())) free.emplace_back(gen.key.View());
    }
    EXPECT_EQ(RGenerals::GetGenNum(), activated);
    std::vector<std::string> freeRead;
    for (const auto& gen : RGenerals::GetFreeGens()) freeRead.push_back(gen->id);
    EXPECT_EQ(freeRead, free);

    // A member at a numbered position of its team.
    int members = 0;
    for (const auto& work : works.Members()) {
        int32_t team = 0, pos = 0;
        if (TezJson::JsonReads::IntIfNumber(work.value, "work_type", -1) != RWorkGens::WORK_TEAM ||
            TezJson::ParseIntegerText(TezJson::JsonReads::TextIfText(work.value, "work_id"), team) !=
                std::errc() ||
            TezJson::ParseIntegerText(TezJson::JsonReads::TextIfText(work.value, "work_flag"), pos) !=
                std::errc())
            continue;
        ++members;
        SCOPED_TRACE(std::string(work.key.View()));
        EXPECT_EQ(RWorkGens::GetGenIndex(work.key.View()), team);
        EXPECT_EQ(RWorkGens::GetGenWeight(work.key.View()), team * 100 + pos);
    }
    EXPECT_GT(members, 0) << "the sample teams' members work";
    EXPECT_EQ(log.Count(LogType::Error), 0) << Errors(log);
}

// In the game, the general button's red point lights on the sample role as the stand-in serves
// it: 张飞, a team member, can break through on the convert props held (fetched after login), and
// 赵云, his stage of ten breakthroughs done, can awaken.
TEST_F(EnterGameRun, TheSampleRolesGeneralsLightTheRedPoint) {
    ASSERT_TRUE(InGame()) << Errors(log);
    EXPECT_TRUE(RGenerals::HasGenRed());
    ASSERT_TRUE(Pump([] { return RGenerals::propNum("prop_convert3") > 0; }, {}, std::chrono::seconds(30)))
        << "the props arrive with the after-login fetch";
    EXPECT_TRUE(RGenerals::HasBreakRed(RGenerals::GetGenData("g_zhangfei", true).get()));
    EXPECT_TRUE(RGenerals::HasUpRed(RGenerals::GetGenData("g_zhangfei", true).get()));
    EXPECT_TRUE(RGenerals::HasAwakeRed(RGenerals::GetGenData("g_zhaoyun", true).get()));
    EXPECT_FALSE(RGenerals::HasBreakRed(RGenerals::GetGenData("g_zhaoyun", true).get()))
        << "the stage's ten are done";
    EXPECT_EQ(log.Count(LogType::Error), 0) << Errors(log);
}

// In the game, a chapter jump asked of the stand-in moves the role to the fourth sample chapter,
// and its answer rebuilds the world map there: the map starts again on the new chapter's cities.
TEST_F(EnterGameRun, AChapterJumpRebuildsTheWorldMapOnTheNewChapter) {
    Heard ready{std::string(WorldMapPVEMod::WorldMapPVEMod_START_DONE)};
    LiveComponent<Control> button = Enter();
    ASSERT_NE(button.Get(), nullptr);
    ASSERT_TRUE(Pump([&] {
        return platform::Scenes::ActiveSceneName() == "WorldMapPVE" && ready.n > 0 &&
               OpenWindow<GameLoadingMod>(GameLoadingMod::kModName) == nullptr;
    })) << Errors(log);
    ASSERT_EQ(RCurMapInfo::GetMapID(), "root0");
    ASSERT_TRUE(WorldMapSupport::cityObjDic.contains("c_guangzong"));

    const int starts = ready.n;
    ASSERT_TRUE(RCurMapInfo::TryGoNextIndexMap(3, true));
    ASSERT_TRUE(Pump([&] {
        return ready.n > starts && RCurMapInfo::GetMapID() == "root3" &&
               OpenWindow<WorldMapPVEMod>(WorldMapPVEMod::kModName) != nullptr;
    })) << Errors(log);
    EXPECT_EQ(RCurMapInfo::GetMapIndex(), 3);
    for (const char* city : {"c_xinye", "c_fancheng", "c_wancheng"})
        EXPECT_TRUE(WorldMapSupport::cityObjDic.contains(city)) << city;
    EXPECT_FALSE(WorldMapSupport::cityObjDic.contains("c_guangzong"))
        << "the first chapter's cities are gone";
    EXPECT_NE(servers.RoleValue("armys").find("c_xinye"), std::string::npos)
        << "the teams start in its capital";
    EXPECT_EQ(log.Count(LogType::Error), 0) << Errors(log);
}

// On the fourth chapter, now and then the king of a city the player does not hold says a line of
// his: the first comes once the drawn pause has run (here on a clock stepped without waiting).
TEST_F(EnterGameRun, AnEnemyKingTalksOverHisCityOnceThePauseHasRun) {
    Heard ready{std::string(WorldMapPVEMod::WorldMapPVEMod_START_DONE)};
    LiveComponent<Control> button = Enter();
    ASSERT_NE(button.Get(), nullptr);
    ASSERT_TRUE(Pump([&] {
        return platform::Scenes::ActiveSceneName() == "WorldMapPVE" && ready.n > 0 &&
               OpenWindow<GameLoadingMod>(GameLoadingMod::kModName) == nullptr;
    })) << Errors(log);
    const int starts = ready.n;
    ASSERT_TRUE(RCurMapInfo::TryGoNextIndexMap(3, true));
    ASSERT_TRUE(Pump([&] { return ready.n > starts && RCurMapInfo::GetMapID() == "root3"; })) << Errors(log);
    // (The cities get their items as their click areas' templates arrive.)
    ASSERT_TRUE(Pump([] { return CityDialogueBubbleControl::evtExist.Get(); }))
        << "the new chapter's cities run the talk service";
    const double start = Engine::RealtimeSinceStartup();
    const auto talking = []() -> const CityDialogueBubbleControl* {
        for (const char* city : {"c_fancheng", "c_wancheng"}) {
            const auto it = WorldMapSupport::cityObjDic.find(city);
            if (it == WorldMapSupport::cityObjDic.end() || it->second == nullptr) continue;
            const auto* item = platform::ComponentCast<CityItemUIControl>(it->second->cityItemCtrl.Get());
            if (item != nullptr && item->dialoguage != nullptr)
                return item->dialoguage->GetComponent<CityDialogueBubbleControl>();
        }
        return nullptr;
    };
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (talking() == nullptr && std::chrono::steady_clock::now() < end) {
        AwaitHeartbeatAnswer();
        clock_->AdvanceSeconds(1.0 / 30);
        Engine::RunFrame();
    }
    const CityDialogueBubbleControl* bubble = talking();
    ASSERT_NE(bubble, nullptr) << Errors(log);
    const double due = std::max<double>(
        start, WarBasicCfg::map_dialogue_interval[0] + CityDialogueBubbleControl::dia_interval);
    EXPECT_LT(Engine::RealtimeSinceStartup(), due + 0.5) << "within the drawn pause";
    EXPECT_EQ(bubble->genID, "g_xiahoudun") << "the city's king";
    const std::vector<std::string> near = {"哼，你们的兵马就在城外，来得正好！", "城下之敌，看我一箭！"};
    EXPECT_NE(std::find(near.begin(), near.end(), bubble->genMsg), near.end())
        << bubble->genMsg << ": beside the player's capital";
    EXPECT_EQ(log.Count(LogType::Error), 0) << Errors(log);
}

// A role-token failure: its text, then the strong question, whose confirmation logs out to the
// account login; the account token is renewed meanwhile.
TEST_F(EnterGameRun, ARoleTokenFailureAsksToLogInAgainAndRenewsTheAccountToken) {
    servers.SetRoleTokenError("角色令牌服务暂不可用");
    LiveComponent<Control> button = Enter();
    ASSERT_TRUE(button);
    const int64_t accountToken = AccountCls::token;
    ASSERT_TRUE(Ended(button)) << Errors(log);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"角色令牌服务暂不可用", Control::kTokenBackAsk}));
    ASSERT_EQ(MessageManager::shown.back().msg, Control::kTokenBackAsk);
    EXPECT_EQ(MessageManager::shown.back().type, MessageManager::WindowType::Strong);
    ExpectUndone(OpenWindow<LoginMainbtnListMod>(LoginMainbtnListMod::kModName));
    EXPECT_TRUE(Pump([&] { return AccountCls::token != accountToken; })) << "the account token renewed";
    Heard logout{std::string(ApplicationEvent::LOGOUT)};
    MessageManager::shown.back().confirmFun();
    EXPECT_TRUE(Pump([&] { return logout.n == 1; })) << "logged out to the account login";
}

// The configuration server down at the re-sync: the sequence goes on with the tables at hand.
TEST_F(EnterGameRun, AFailedConfigurationResyncDoesNotStopTheSequence) {
    LiveComponent<Control> button = Enter();
    ASSERT_TRUE(button);
    servers.SetConfigDown(true);
    Heard failed("GAME_CONFIGS_REFRESHED_ERROR");
    Heard login{std::string(ApplicationEvent::LOGIN)};
    ASSERT_TRUE(Ended(button)) << Errors(log);
    EXPECT_EQ(failed.n, 1);
    EXPECT_EQ(login.n, 1);
    EXPECT_EQ(ApplicationState::state, ApplicationState::LOGINED_GAME_SRV);
    EXPECT_TRUE(Boxes().empty());
}

// The role-data system's 20 s count from the re-sync's start: after a re-sync of 8 s it has 12 s
// left. A frame hook holds the system's ready flag down, standing for a slow build of the tree.
struct ReadyCase {
    double after;  // seconds after the re-sync's end at which the system is ready
    bool goesOn;
};

void PrintTo(const ReadyCase& c, std::ostream* out) {
    *out << c.after << " s";
}

class EnterGameReady : public EnterGameRun, public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(EnterGameReady, AfterAnEightSecondResyncTheRoleDataHasTwelveSeconds) {
    const ReadyCase c = GetParam();
    LiveComponent<Control> button = Enter();
    ASSERT_TRUE(AtStep(button, 19)) << Errors(log);
    platform::Hook hold = Engine::AddFrameHook([] { RDataSystem::done = false; });
    Jump(8);
    ASSERT_TRUE(AtStep(button, 21)) << "the re-sync answered\n" << Errors(log);
    Jump(c.after);
    if (!c.goesOn) {
        ASSERT_TRUE(Ended(button));
        EXPECT_EQ(Boxes(), std::vector<std::string>{LanguageCFG::GetText("net_ErrorToReconnect")});
        ExpectUndone(OpenWindow<LoginMainbtnListMod>(LoginMainbtnListMod::kModName));
        return;
    }
    EXPECT_TRUE(button->IsRunning());
    EXPECT_EQ(button->nowStep, 21);
    hold = platform::Hook();
    RDataSystem::done = true;
    Heard login{std::string(ApplicationEvent::LOGIN)};
    ASSERT_TRUE(Ended(button)) << Errors(log);
    EXPECT_EQ(login.n, 1);
}

INSTANTIATE_TEST_SUITE_P(ReadyAfter, EnterGameReady,
                         ::testing::Values(ReadyCase{11, true}, ReadyCase{12.5, false}),
                         [](const ::testing::TestParamInfo<ReadyCase>& info) {
                             return info.param.goesOn ? std::string("InTime") : std::string("TooLate");
                         });

// The game link lost in the middle of a frame, once open: the sequence starts again from step 0
// without a message, the loading screen stays up all along, and the second attempt goes in.
TEST_F(EnterGameRun, ALinkLostWhileReceivingStartsTheSequenceAgain) {
    LiveComponent<Control> button = Enter();
    ASSERT_TRUE(AtStep(button, 10)) << Errors(log);
    const int links = servers.GameLinks();
    servers.DropGameLinkMidFrame();
    bool restarted = false;
    bool loadingDown = false;
    Heard login{std::string(ApplicationEvent::LOGIN)};
    ASSERT_TRUE(Pump([&] { return login.n > 0 || button.Get() == nullptr || !button->IsRunning(); },
                     [&] {
                         if (button.Get() == nullptr) return;
                         restarted = restarted || button->nowStep < 10;
                         loadingDown =
                             loadingDown || (login.n == 0 && !GameLoadingMod::CaseLoading(Control::kKey));
                     }))
        << Errors(log);
    EXPECT_TRUE(restarted) << "from step 0 again";
    EXPECT_FALSE(loadingDown) << "the loading screen stays up";
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(login.n, 1) << "the second attempt goes in";
    EXPECT_EQ(servers.GameLinks(), links + 1) << "a new link";
}

// An account without a role: step 2 creates it on the chosen server and the sequence goes on with
// it; with no role, the chapter preloaded at step 0 is the first (map index 0, "root0").
TEST_F(EnterGameRun, AnAccountWithoutARoleCreatesItOnTheWayIn) {
    LiveComponent<Control> button = Enter("newcomer");
    ASSERT_TRUE(button);
    EXPECT_TRUE(AccountCls::roles.empty());
    bool created = false;
    std::string roleId;
    Heard login{std::string(ApplicationEvent::LOGIN)};
    ASSERT_TRUE(Ended(button, [&] {
        if (button.Get() == nullptr) return;
        created = created || button->caseNewRoleID;
        roleId = button->currentRoleID;
    })) << Errors(log);
    EXPECT_TRUE(created) << "the role-creation report goes with it";
    ASSERT_FALSE(roleId.empty());
    EXPECT_EQ(AccountCls::current_role_id, roleId);
    ASSERT_NE(AccountCls::GetRoleCls(roleId), nullptr);
    EXPECT_EQ(login.n, 1);
    EXPECT_EQ(CookieUtils::GetLastLoginRoleID(), roleId);
    // The scene root's preload asks for the chapter's template a second after step 0.
    EXPECT_TRUE(Pump([] {
        return std::find(UIClass::resLoading.begin(), UIClass::resLoading.end(), "RootMap/root0Map.prefab") !=
               UIClass::resLoading.end();
    }));
}

// In the game, the link dropped: the client links again, renews the tokens, logs the role in
// again (type 1) and asks for all role data, with no window opened. Then, with links refused,
// the heartbeat watchdog brings up the dialog, and its "重新链接" starts a new attempt, which goes
// in once the server accepts again.
TEST_F(EnterGameRun, InTheGameALostLinkIsRepairedAndTheWatchdogsDialogTriesAgain) {
    ASSERT_TRUE(InGame()) << Errors(log);
    const auto finished = [&] { return log.Count(LogType::Log, "LoginManager.ReConnect: 重连成功"); };
    const auto sentSince = [&](size_t from, const std::string& cmd) {
        const std::vector<std::string> sent = servers.GameReceived();
        return std::count_if(
            sent.begin() + static_cast<std::ptrdiff_t>(std::min(from, sent.size())), sent.end(),
            [&](const std::string& text) { return text.find("\"" + cmd + "\"") != std::string::npos; });
    };
    // The windows open, but the story's: the sample role's automatic mission may open its story
    // at any moment after the way in.
    const auto nonStoryWindows = [] {
        return std::count_if(UIClass::uiModList.begin(), UIClass::uiModList.end(), [](const auto& window) {
            const auto object = window.lock();
            return object != nullptr && !object->Name().starts_with("StoryPlayer");
        });
    };
    const auto windows = nonStoryWindows();
    const size_t boxes = MessageManager::shown.size() + MessageManager::shownConfirm.size();
    const int links = servers.GameLinks();
    const size_t sent = servers.GameReceived().size();

    servers.DropGameLink();
    ASSERT_TRUE(Pump([&] { return finished() == 1; })) << Errors(log);
    EXPECT_EQ(servers.GameLinks(), links + 1);
    EXPECT_EQ(sentSince(sent, "c2s_role_id_login"), 1);
    EXPECT_EQ(log.Count(LogType::Log, "LoginManager.ReqRoleIDLoginLongNetSrv 重连"), 1)
        << "the role login of type 1";
    // Asked for as the reconnection ends: the stand-in may read it a moment later.
    EXPECT_TRUE(Pump([&] { return sentSince(sent, "c2s_rid_main_dt_get") >= 1; }))
        << "the whole role data asked for";
    EXPECT_FALSE(LoginManager::reConnStart);
    EXPECT_FALSE(LoginManager::prepareCor.IsRunning());
    EXPECT_TRUE(LoginManager::needReConnect);
    EXPECT_EQ(AccountCls::current_role_id, "1001");
    EXPECT_EQ(AccountCls::current_srv_index, 1);
    Engine::Step(5);
    EXPECT_EQ(nonStoryWindows(), windows) << "no window opened";
    EXPECT_EQ(MessageManager::shown.size() + MessageManager::shownConfirm.size(), boxes);
    EXPECT_NE(OpenWindow<WorldMapPVEMod>(WorldMapPVEMod::kModName), nullptr);

    // Links refused: the tries fail; the heartbeat's watchdog gives up and asks the player. The
    // clock runs ahead of real time here (the refusals come at once).
    servers.SetRefuseGameLinks(true);
    servers.DropGameLink();
    ASSERT_TRUE(Fast([] { return ModManage::GetModBaseByName(MessageManager::kModName) != nullptr; }))
        << Errors(log);
    EXPECT_GT(servers.RefusedGameLinks(), 0);
    EXPECT_FALSE(LoginManager::needReConnect) << "the dialog disarms";
    EXPECT_FALSE(LoginManager::prepareCor.IsRunning()) << "and stops the attempt";
    ASSERT_FALSE(MessageManager::shownConfirm.empty());
    const MessageManager::ShownConfirmMsg& box = MessageManager::shownConfirm.back();
    EXPECT_EQ(box.opener, "LoginManager");
    EXPECT_EQ(box.title, "");
    EXPECT_EQ(box.confirmBtnName, "返回登录");
    EXPECT_EQ(box.cancelBtnName, "重新链接");
    EXPECT_EQ(box.type, MessageManager::WindowType::Strong);
    EXPECT_EQ(box.msg.rfind(LanguageCFG::GetText("net_long_relink"), 0), 0u) << box.msg;
    // A further trigger does nothing while the dialog is up.
    const int tries = log.Count(LogType::Log, "次尝试建立长链接");
    LoginManager::ReConnect(true);
    LoginManager::ShowReConnMsgbox();
    EXPECT_EQ(log.Count(LogType::Log, "次尝试建立长链接"), tries);
    EXPECT_EQ(MessageManager::shownConfirm.size(), 1u);

    // "重新链接": a new attempt, which goes in once links are accepted.
    servers.SetRefuseGameLinks(false);
    ASSERT_TRUE(ClickBoxButton("CancelBtn"));
    ASSERT_TRUE(Pump([&] { return finished() == 2; }, {}, std::chrono::seconds(20))) << Errors(log);
    EXPECT_TRUE(LoginManager::needReConnect) << "armed again";
    EXPECT_GT(log.Count(LogType::Log, "次尝试建立长链接"), tries);
    EXPECT_EQ(ModManage::GetModBaseByName(MessageManager::kModName), nullptr);
    EXPECT_EQ(log.Count(LogType::Log, "LoginManager.ReqRoleIDLoginLongNetSrv 重连"), 2);
}

// The tries of an attempt on a stepped clock, the heartbeat stopped (its watchdog would end the
// attempt with the dialog), the stand-in refusing links; and the state rules as calls.
TEST_F(EnterGameRun, AnAttemptMakesFiveTriesInFrontAndGoesOnInTheBackground) {
    // Disarmed: nothing starts, no dialog.
    LoginManager::ReConnect(true);
    LoginManager::ShowReConnMsgbox();
    EXPECT_FALSE(LoginManager::reConnStart);
    EXPECT_TRUE(MessageManager::shownConfirm.empty());
    ASSERT_TRUE(InGame()) << Errors(log);
    RTime::instance().Stop();
    const auto tries = [&] { return log.Count(LogType::Log, "次尝试建立长链接"); };
    const auto failed = [&] { return log.Count(LogType::Warning, "LoginManager.ReConnect: 重连失败"); };
    const auto finished = [&] { return log.Count(LogType::Log, "LoginManager.ReConnect: 重连成功"); };
    // The real time of each try, taken as its line appears.
    // The refusal takes real time to arrive, the wait after it is the routine's own: each wait is
    // measured from the failed try's line to the next try (or the end).
    const auto refusedTries = [&] { return log.Count(LogType::Log, "次建立长链接失败，3秒后再次尝试"); };
    std::vector<double> triedAt;
    std::vector<double> refusedAt;
    const auto watch = [&](const std::function<bool()>& done) {
        return Fast([&] {
            while (static_cast<int>(triedAt.size()) < tries())
                triedAt.push_back(Engine::RealtimeSinceStartup());
            while (static_cast<int>(refusedAt.size()) < refusedTries())
                refusedAt.push_back(Engine::RealtimeSinceStartup());
            return done();
        });
    };

    // In front, five refused tries, each followed by 3 s, then the failure.
    servers.RefuseNextGameLinks(5);
    servers.DropGameLink();
    ASSERT_TRUE(watch([&] { return tries() > 0; }));
    // While it runs: an unforced start is ignored, a forced one restarts nothing.
    LoginManager::ReConnect(false);
    LoginManager::ReConnect(true);
    EXPECT_EQ(log.Count(LogType::Log, "prepareCor 不为空，正在重连中"), 1);
    ASSERT_TRUE(watch([&] { return failed() == 1; })) << Errors(log);
    const double failedAt = Engine::RealtimeSinceStartup();
    EXPECT_EQ(servers.RefusedGameLinks(), 5);
    ASSERT_EQ(triedAt.size(), 5u);
    ASSERT_EQ(refusedAt.size(), 5u);
    for (size_t k = 1; k < triedAt.size(); ++k) EXPECT_NEAR(triedAt[k] - refusedAt[k - 1], 3.0, 0.06) << k;
    EXPECT_NEAR(failedAt - refusedAt.back(), 3.0, 0.06) << "the last try is followed by 3 s too";
    EXPECT_TRUE(LoginManager::reConnStart) << "failed-locked";
    EXPECT_TRUE(LoginManager::needReConnect);

    // Failed-locked: an unforced start is ignored, a forced one begins a new attempt.
    LoginManager::ReConnect(false);
    for (int k = 0; k < 100; ++k) {
        clock_->AdvanceSeconds(0.05);
        Engine::RunFrame();
    }
    EXPECT_EQ(tries(), 5);
    LoginManager::ReConnect(true);
    ASSERT_TRUE(Pump([&] { return finished() == 1; })) << Errors(log);
    EXPECT_EQ(tries(), 6) << "the link was accepted again";

    // Without focus every failed try counts as the first: the attempt outlives five tries.
    servers.SetRefuseGameLinks(true);
    Engine::NotifyApplicationFocus(false);
    triedAt.clear();
    refusedAt.clear();
    const int before = tries();
    servers.DropGameLink();
    ASSERT_TRUE(watch([&] { return tries() >= before + 8; })) << Errors(log);
    EXPECT_EQ(failed(), 1) << "still running";
    EXPECT_EQ(log.Count(LogType::Log, "ReConnectIE 第1次尝试建立长链接"), 1 + 7)
        << "every try after the first counts as the first";
    // Back in front, the count goes on from there and the attempt ends.
    Engine::NotifyApplicationFocus(true);
    ASSERT_TRUE(watch([&] { return failed() == 2; })) << Errors(log);
    EXPECT_EQ(log.Count(LogType::Log, "ReConnectIE 第4次尝试建立长链接"), 2);

    // A logout ends the attempt at its next try: the armed flag cleared meanwhile.
    const int started = tries();
    LoginManager::ReConnect(true);
    ASSERT_TRUE(watch([&] { return tries() == started + 1; }));
    LoginManager::needReConnect = false;
    ASSERT_TRUE(
        watch([&] { return log.Count(LogType::Log, "ReConnectIE 已经注销出去了，不进行重连了。") == 1; }));
    EXPECT_FALSE(LoginManager::prepareCor.IsRunning());
    EXPECT_TRUE(MessageManager::shownConfirm.empty()) << "no dialog without the watchdog";
}

// The dialog's "返回登录": the queued windows dropped, the reconnection cleared and the way back
// to the server selection, the server list not opened by itself.
TEST_F(EnterGameRun, TheDialogsWayBackLogsOutToTheServerSelection) {
    ASSERT_TRUE(InGame()) << Errors(log);
    LoginManager::ShowReConnMsgbox();
    LoginManager::reConnStart = true;
    ASSERT_TRUE(ClickBoxButton("EnterBtn"));
    EXPECT_FALSE(LoginManager::reConnStart);
    EXPECT_FALSE(LoginManager::needReConnect);
    ASSERT_TRUE(Pump([] {
        return platform::Scenes::ActiveSceneName() == "Login" && !platform::Scenes::IsLoading();
    })) << Errors(log);
    EXPECT_FALSE(Launch::isInGame);
    EXPECT_EQ(OpenWindow<LoginServerListMod>(LoginServerListMod::kModName), nullptr);
}

// A failure cued at the stand-in: before "enter", or once the sequence reached a step; then the
// clock may jump past a wait's limit, in two jumps that end just inside it and just past it.
struct FailureCase {
    const char* name;
    std::function<void(standin::LocalServers&)> cue;
    // 0: before "enter".
    int cueAtStep;
    // 0: no jump.
    int jumpAtStep;
    double jump;
    // The message box's text as a language key, or the fly-up notice's (the other empty).
    const char* boxKey;
    const char* flyUpKey;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class EnterGameFailure : public EnterGameRun, public ::testing::WithParamInterface<FailureCase> {};

// Each ends the attempt with its text, undoes what it started and leaves the player in the login
// scene; the reconnection is not armed.
TEST_P(EnterGameFailure, EndsTheAttemptOnTheLoginScreen) {
    const FailureCase& c = GetParam();
    if (c.cueAtStep == 0) c.cue(servers);
    LiveComponent<Control> button = Enter();
    ASSERT_TRUE(button);
    if (c.cueAtStep > 0) {
        ASSERT_TRUE(AtStep(button, c.cueAtStep)) << Errors(log);
        c.cue(servers);
    }
    if (c.jumpAtStep > 0) {
        ASSERT_TRUE(AtStep(button, c.jumpAtStep)) << Errors(log);
        Jump(c.jump - 0.4);
        EXPECT_TRUE(button->IsRunning()) << "still within the limit";
        Jump(0.4);
    }
    ASSERT_TRUE(Ended(button)) << Errors(log);
    if (*c.boxKey != '\0') {
        EXPECT_EQ(Boxes(), std::vector<std::string>{LanguageCFG::GetText(c.boxKey)});
        EXPECT_NE(button.Get(), nullptr) << "the login main screen stays";
    } else {
        EXPECT_EQ(FlyUps(LanguageCFG::GetText(c.flyUpKey)), 1);
    }
    ExpectUndone(OpenWindow<LoginMainbtnListMod>(LoginMainbtnListMod::kModName));
    EXPECT_TRUE(Pump([] { return !platform::Scenes::IsLoading(); }));
    EXPECT_EQ(platform::Scenes::ActiveSceneName(), "Login");
    EXPECT_FALSE(LoginManager::needReConnect);
}

INSTANTIATE_TEST_SUITE_P(
    StandInCues, EnterGameFailure,
    ::testing::Values(FailureCase{"the game server refuses the link",
                                  [](standin::LocalServers& s) { s.SetRefuseGameLinks(true); }, 0, 0, 0,
                                  "net_long_link_error", ""},
                      FailureCase{"no answer to the role login within 10 s",
                                  [](standin::LocalServers& s) { s.SetWithholdRoleLogin(true); }, 0, 16, 10.2,
                                  "net_ErrorToReconnect", ""},
                      FailureCase{"a forced logout pushed once the link is open",
                                  [](standin::LocalServers& s) { s.PushLogoutForce(0); }, 10, 0, 0, "",
                                  "net_long_relink"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace tez
