// The city stratagems as start-up wires them, against the stand-in's game server: the stratagem
// window over the sample templates and tables, its draw, a proposal worked through the story's
// dialogue window, the result window's buttons, the opener's completion and the battle builder
// reading the lowered values; the figures the windows show from a state the server wrote. The
// player's part is played with a finger: taps through the event system on the templates' elements.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameTime.h"
#include "app/LaunchManager.h"
#include "app/TimeTaskManager.h"
#include "app/launch/BridgingActual.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/WarData.h"
#include "battle/engine/WarDataUtils.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/FightPreviewTrickItemUIControl.h"
#include "battle/ui/FightPreviewTrickMod.h"
#include "battle/ui/FightPreviewTrickResultMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "battle/ui/RTrick.h"
#include "config/GameCFG.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "main/PlayerTouch.h"
#include "main/Startup.h"
#include "main/standin/LocalServers.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RDataSystem.h"
#include "story/StoryPlayerStyle1Mod.h"
#include "story/StoryTabListUIControl.h"
#include "story/StoryVideoUIControl.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FileText.h"
#include "tests/support/FramePump.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/TopBarUISimpleControl.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {
namespace {

using platform::SceneObject;
using TezJson::JsonData;

constexpr const char* kCity = "c_xuzhou";

JsonData Parse(const std::string& text) {
    return TezJson::JsonMapper::ToObject(text);
}

std::string TextOf(const SceneObject* obj) {
    const auto* text = obj != nullptr ? obj->GetComponentInChildren<platform::TextGraphic>(true) : nullptr;
    return text != nullptr ? text->text() : "<none>";
}

// Some text in the scene shows this.
bool Shows(const std::string& line) {
    for (const auto& root : SceneObject::LoadedRoots())
        for (const auto* text : root->GetComponentsInChildren<platform::TextGraphic>(true))
            if (text->text() == line) return true;
    return false;
}

bool Active(const SceneObject* obj) {
    return obj != nullptr && obj->ActiveInHierarchy();
}

// The screen point at the fractions (fx, fy) of the element's rectangle, from its lower left.
platform::Vector2 PointIn(const SceneObject& obj, float fx, float fy) {
    const auto corners = platform::RectTransform::Find(&obj)->GetWorldCorners();
    const platform::Vector3 at{corners[0].x + (corners[2].x - corners[0].x) * fx,
                               corners[0].y + (corners[2].y - corners[0].y) * fy, corners[0].z};
    return platform::ScreenPoints::WorldToScreenPoint(platform::EventSystem::EventCamera(obj), at);
}

// A finger's tap on the element's centre: the press in one frame, the release in the next.
void Tap(const SceneObject* obj) {
    ASSERT_TRUE(Active(obj)) << (obj != nullptr ? obj->Name() : "no element") << " is not shown";
    test::ClickAt(test::ScreenCentre(*obj));
}

// The element of the open window, found below it by name.
SceneObject* InWindow(const char* mod, const char* name) {
    TezModBase* window = ModManage::GetModBaseByName(mod);
    return window != nullptr ? player::Below(window->Object(), name) : nullptr;
}

FightPreviewTrickMod* TrickWindow() {
    return dynamic_cast<FightPreviewTrickMod*>(ModManage::GetModBaseByName(FightPreviewTrickMod::kModName));
}
FightPreviewTrickResultMod* ResultWindow() {
    return dynamic_cast<FightPreviewTrickResultMod*>(
        ModManage::GetModBaseByName(FightPreviewTrickResultMod::kModName));
}

class Stratagems : public ::testing::Test {
  protected:
    Stratagems() : engine(30) {
        ResetSubsystemsForTests();
        RegisterSubsystems();
        // after start-up, which resets the engine log
        log = std::make_unique<test::LogCapture>();
        test::SetCurrentRole(1, "1001", "tok");
        for (const char* name : {"trick", "basic", "genCon", "prefabInfo", "allMapInfo", "mapListConfig",
                                 "missInfo", "storyList_normal", "audio", "prefabSize"})
            GameCFG::SetConfigForTests(
                name, Parse(test::ReadFileText(std::string(TEZ_SAMPLE_TABLE_DIR) + "/" + name + ".json")));
        GameCFG::SetConfigForTests(
            "language", Parse(test::ReadFileText(std::string(TEZ_SAMPLE_TABLE_DIR) + "/language_ui.json")));
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_ASSET_DIR);
        TezSceneBase::screenWidth = 1080;
        TezSceneBase::screenHeight = 1920;
        platform::Screen::SetSize(1080, 1920);
        SceneObject* canvas = SceneObject::Create("GameCanvas");
        canvas->AddComponent<platform::Canvas>();
        UIClass::RegisterSceneOther(canvas, SceneObject::Create("Object3DRoot"), SceneObject::Create("Top"),
                                    SceneObject::Create("UICache"));
        SceneObject::DontDestroyOnLoad(SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        (void)GameSceneManager::instance();
        BridgingClass::Install(std::make_shared<BridgingActual>());
        const std::vector<std::string> preload{TezModBase::kLockLoadingPath, FlyUpText::flyUpTextPath,
                                               TopBarUISimpleControl::prefabUrl};
        UIClass::PreloadPrefab(preload);
        EXPECT_TRUE(RunUntil([&preload] { return UIClass::PreloadPrefabDone(preload); }));
        MessageManager::recordShown = true;
        // the scheduler the scene ticks (the story player's frames)
        tick = platform::Engine::AddFixedStepHook([] { TimeTaskManager::Tick(); });
        // the role-data services of the login and the sample role fetched from the stand-in
        RDataSystem::Init(true);
        for (int i = 0; i < 60 && !RDataSystem::done; ++i) platform::Engine::Step();
        RDataSystem::Start();
        LongConnectionManager::ConnectServer(servers.GameUrl());
        EXPECT_TRUE(RunUntil([] { return LongConnectionManager::isConnecting.Get(); }));
        RDataSystem::PrepareRIDInitData();
        EXPECT_TRUE(RunUntil([] { return RDataSystem::initDataPrepareComplete.Get(); }));
    }
    ~Stratagems() override {
        betweenFrames = nullptr;
        UIClass::pendingModList.clear();
        UIClass::CloseAllUIMod(2);
        RunUntil([] { return UIClass::uiModList.empty(); });
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        RDataSystem::Dispose();
        MessageManager::ResetForTests();
        LaunchManager::config.reset();
        TezSceneBase::screenWidth = 0;
        TezSceneBase::screenHeight = 0;
        ResetSubsystemsForTests();
    }
    static bool RunUntil(const std::function<bool()>& done) {
        return test::PumpFramesUntil(
            [&done] {
                if (betweenFrames) betweenFrames();
                return done();
            },
            std::chrono::milliseconds(20000));
    }
    // Between frames, the player answers each stratagem dialogue once it is laid out, with a
    // finger: the first choice of a proposal, else the dialogue panel or the mask beside it; its
    // line is kept. The press lands in one frame and lifts in the next; a dialogue still up a
    // second after its tap is tapped again.
    void AnswerDialogues(const std::string& noChoice) {
        betweenFrames = [this, noChoice] {
            if (fingerDown) {
                platform::Input::SetMouseButton(0, false);
                fingerDown = false;
                return;
            }
            auto* d = dynamic_cast<StoryPlayerStyle1Mod*>(
                ModManage::GetModBaseByName(StoryPlayerStyle1Mod::kModName));
            if (d == nullptr || d->IsRelease() || d->storyPar == nullptr) return;
            const double now = platform::Engine::RealtimeSinceStartup();
            if (d->MODID == answered && now - tappedAt < 1) return;
            const JsonData& tabList = d->storyPar->customTabListJs;
            const bool choice = !tabList.IsNull() && tabList.IsObject() && tabList.ContainsKey("textList");
            auto* tabs =
                d->tabListUI != nullptr ? d->tabListUI->GetComponent<StoryTabListUIControl>() : nullptr;
            platform::Vector2 at{};
            if (choice) {
                if (tabs == nullptr || tabs->tabCtrlList.empty() || tabs->tabCtrlList[0] == nullptr ||
                    !Active(tabs->tabCtrlList[0]->Object()))
                    return;
                at = test::ScreenCentre(*tabs->tabCtrlList[0]->Object());
            } else {
                SceneObject* target = player::Below(d->Object(), noChoice.c_str());
                if (!Active(target)) return;
                // the mask is tapped above the dialogue panel, which covers its centre
                at = noChoice == "MaskBack" ? PointIn(*target, 0.5f, 0.95f) : test::ScreenCentre(*target);
            }
            if (d->MODID != answered) dialogues.push_back(d->storyPar->msg);
            answered = d->MODID;
            tappedAt = now;
            platform::Input::SetMousePosition(at);
            platform::Input::SetMouseButton(0, true);
            fingerDown = true;
        };
    }
    // The stratagem window opened as the fight preview opens it; its first refresh done.
    FightPreviewTrickMod* Open() {
        auto par = std::make_shared<ModPar_FightPreviewTrickMod>();
        par->city = kCity;
        par->trickCompFunc = [this](bool changed) {
            completions.push_back(changed);
            return true;
        };
        UIClass::OpenUIMod(FightPreviewTrickMod::kModName, par, "FightPreviewMod", true, false, -1, true,
                           false);
        EXPECT_TRUE(RunUntil([] { return TrickWindow() != nullptr && TrickWindow()->UiExist(); }));
        return TrickWindow();
    }
    static bool RowsShown() {
        FightPreviewTrickMod* t = TrickWindow();
        return t != nullptr && Active(t->TrickListUI1) && Active(t->trickItemList[0]->Object());
    }
    // The kinds of "c2s_trick" the stand-in got, in order.
    std::vector<int> TricksSent() const {
        std::vector<int> kinds;
        for (const std::string& text : servers.GameReceived()) {
            const JsonData js = Parse(text);
            if (js.IsObject() && js.ContainsKey("cmd") && js["cmd"].ToText() == RTrick::kCmd)
                kinds.push_back(TezJson::JsonReads::IntIfNumber(js["info"], "type", -1));
        }
        return kinds;
    }
    // The state the server keeps for the city, as the role data holds it.
    static void WriteState(const std::string& json) {
        JsonData entry = JsonData::NewObject();
        entry.SetString("value", json);
        JsonData strings = JsonData::NewObject();
        strings.SetJsonData(std::string("trick_v0_root0_") + kCity, entry);
        RoleDataClass::Instance().DoRootChildUpdate("strings", strings);
    }
    // Works proposal 0 from a fresh window: the draw, "tab_0" in the dialogue, the result window;
    // the other dialogues passed with `noChoice`.
    FightPreviewTrickResultMod* WorkFirstProposal(int roll, const std::string& noChoice = "DialogueBack") {
        AnswerDialogues(noChoice);
        FightPreviewTrickMod* mod = Open();
        EXPECT_NE(mod, nullptr);
        if (mod == nullptr) return nullptr;
        EXPECT_TRUE(RunUntil([mod] { return Active(mod->State0); }));
        Tap(InWindow(FightPreviewTrickMod::kModName, "BtnTrickStart"));
        EXPECT_TRUE(RunUntil([mod] { return Active(mod->TrickListUI0); })) << "the advisers think first";
        EXPECT_FALSE(Active(mod->TrickListUI1));
        EXPECT_TRUE(RunUntil(RowsShown));
        for (FightPreviewTrickItemUIControl* row : mod->trickItemList)
            EXPECT_TRUE(Active(row->Object())) << "three proposals";
        servers.CueTrickRoll(roll);
        Tap(player::Below(mod->trickItemList[0]->Object(), "BtnDialogue"));
        EXPECT_TRUE(RunUntil([] { return ResultWindow() != nullptr && ResultWindow()->UiExist(); }))
            << "sent " << TricksSent().size() << " dialogues " << dialogues.size() << " lock "
            << (TrickWindow() != nullptr && TrickWindow()->IsLockLoading());
        return ResultWindow();
    }

    test::FreshEngine engine;
    std::unique_ptr<test::LogCapture> log;
    platform::Hook tick;
    standin::LocalServers servers{TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};
    std::vector<bool> completions;
    std::vector<std::string> dialogues;
    std::string answered;
    double tappedAt = 0;
    bool fingerDown = false;
    static inline ProgramState<std::function<void()>> betweenFrames{"Stratagems_test.betweenFrames"};
};

// The chance: min(100, iq / 800 x (100 - winPct) + winPct), + addMap (at most 100), + addWarn (at
// most 99), whole; never below 0 (the formula alone gives -10 for the last row).
TEST(StratagemChance, CappedAtNinetyNineAndNeverBelowNothing) {
    struct Row {
        const char* what;
        int iq, winPct, addMap, addWarn, percent;
    };
    const Row rows[] = {
        {"200 of 800 over 20", 200, 20, 0, 0, 40},
        {"400 of 800 over 40", 400, 40, 0, 0, 70},
        {"80 + 25 capped at 99", 400, 40, 10, 25, 99},
        {"70 - 90 held at 0", 400, 40, 0, -90, 0},
        {"iq above the scale capped at 100, then 99", 1600, 40, 0, 0, 99},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(FightPreviewTrickItemUIControl::GetSuccessPercent(r.iq, r.winPct, r.addMap, r.addWarn),
                  r.percent);
    }
}

TEST_F(Stratagems, TheTopAreaShowsTheStateTheServerWrote) {
    // alert 5 beyond the four names, "val2" with a decimal, "val4" whole, a value of the wrong kind
    WriteState(R"({"state":0,"times":1,"eff_values":{"val0":5,"val2":7.5,"val4":20,"val5":"x"}})");
    FightPreviewTrickMod* mod = Open();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(TextOf(mod->statusList[0]), "戒备:森严") << "the last alert name";
    EXPECT_EQ(TextOf(mod->statusList[1]), "兵力:100%");
    EXPECT_EQ(TextOf(mod->statusList[2]), "武攻:92.5%");
    EXPECT_EQ(TextOf(mod->statusList[4]), "武防:80%");
    EXPECT_EQ(TextOf(mod->statusList[5]), "智防:100%") << "a text reads as 0";
    EXPECT_EQ(TextOf(mod->PreText_Times), "剩余用计次数：2/3");
    EXPECT_EQ(TextOf(mod->PreText_SuccessRateAdd), "城中森严，计策成功率降低20%");
    EXPECT_TRUE(Active(mod->State0));
    EXPECT_FALSE(Active(mod->State1));
    EXPECT_EQ(TextOf(mod->PreText_CityName), "徐州");
    EXPECT_EQ(FightPreviewTrickMod::Alert(RTrick::GetCityTrickObj(kCity)), 5);
    const auto* video = mod->VideoUI != nullptr ? mod->VideoUI->GetComponent<StoryVideoUIControl>() : nullptr;
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->url, "trick_warn3.mp4") << "the alert held to 3";
    EXPECT_TRUE(video->loop);
    // city limit 3 - 2 worked, daily limit 5 (VIP 0) - 5 today: none left
    WriteState(R"({"state":0,"times":2})");
    RoleDataClass::Instance().DoRootChildUpdate(
        "timestamps",
        Parse(R"({"day_any_timestamp":{"value":)" + std::to_string(GameTime::GetTimestamp()) + "}}"));
    RoleDataClass::Instance().DoRootChildUpdate("day_any", Parse(R"({"trick_times":{"value":5}})"));
    EXPECT_EQ(RTrick::GetCityZJTimesLeft(kCity), 0);
    mod->ReleaseMe(true, true);
    ASSERT_TRUE(RunUntil([] { return TrickWindow() == nullptr; }));
    EXPECT_EQ(completions, (std::vector<bool>{false})) << "closed without an answer";
}

TEST_F(Stratagems, TheResultListsARaisedAlertAndEveryLoweredValue) {
    struct Row {
        const char* what;
        const char* answer;
        const char* lines;
    };
    const Row rows[] = {
        {"alert 1 to 2 and val3 0 to 12.5",
         R"({"eff_value_old":{"val0":1},"eff_value":{"val0":2,"val3":12.5}})",
         "敌军戒备提高了\n敌军智攻降低12.5%"},
        {"the alert falls, val1 rises by a whole 20",
         R"({"eff_value_old":{"val0":2,"val1":5},"eff_value":{"val0":1,"val1":25}})",
         "敌军戒备降低了\n敌军兵力降低20%"},
        {"a value that fell lists nothing", R"({"eff_value_old":{"val2":30},"eff_value":{"val2":10}})", ""},
        {"values of the wrong kind", R"({"eff_value_old":"x","eff_value":{"val4":"y"}})", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(FightPreviewTrickResultMod::ResultInfo(Parse(r.answer)), r.lines);
    }
}

TEST_F(Stratagems, AWorkedStratagemReachesTheBattleBuilderAndTheOpenerHearsOfIt) {
    FightPreviewTrickResultMod* result = WorkFirstProposal(0);
    ASSERT_NE(result, nullptr);
    FightPreviewTrickMod* mod = TrickWindow();
    ASSERT_NE(mod, nullptr);
    // the first general, 刘备 (iq 74), proposes 火攻 (40 %): 45 + the alert's 10
    EXPECT_EQ(TextOf(mod->trickItemList[0]->PreText_SuccessRate), "成功率：55%");
    EXPECT_EQ(dialogues,
              (std::vector<std::string>{"敌营多草木，夜间纵火，可焚其兵。", "大火冲天，敌军死伤无数！"}));
    EXPECT_EQ(TextOf(result->Text_ResultINFO), "敌军兵力降低20%");
    EXPECT_EQ(TricksSent(), (std::vector<int>{0, 1}));
    ASSERT_TRUE(RunUntil([result] { return Active(result->Text_ResultINFO); }));
    Tap(InWindow(FightPreviewTrickResultMod::kModName, "BtnToPreview"));
    ASSERT_TRUE(RunUntil([] { return TrickWindow() == nullptr && ResultWindow() == nullptr; }));
    EXPECT_EQ(completions, (std::vector<bool>{true}));
    // the battle of a city attack is built with the enemy's life lowered by 20 %
    JsonData additional = JsonData::NewObject();
    additional.SetString("city", kCity);
    WarDataUtils::AddInfoToAdditional("i1", additional);
    ASSERT_TRUE(additional.ContainsKey("addinfo")) << additional.ToJson();
    EXPECT_DOUBLE_EQ(additional["addinfo"]["lifeRatio1"].ToDouble(), 0.8);
    EXPECT_FALSE(additional["addinfo"].ContainsKey("att0Ratio1"));
}

TEST_F(Stratagems, AnotherStratagemSendsOneDrawThreeFramesOnAndAResetNeedsAWorkedOne) {
    // without a worked stratagem the reset only tells so
    FightPreviewTrickMod* first = Open();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(RunUntil([first] { return Active(first->State0); }));
    Tap(InWindow(FightPreviewTrickMod::kModName, "Btn_TimesReset"));
    EXPECT_TRUE(RunUntil([] { return Shows("尚未对此城用计，无需重置"); }));
    EXPECT_TRUE(MessageManager::shownConfirm.empty());
    test::PumpFramesFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(TricksSent().empty()) << "nothing sent";
    first->ReleaseMe(true, true);
    ASSERT_TRUE(RunUntil([] { return TrickWindow() == nullptr; }));
    // a failed stratagem, its line passed with the mask
    FightPreviewTrickResultMod* result = WorkFirstProposal(99, "MaskBack");
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(RunUntil([result] { return Active(result->Text_ResultINFOFail); }));
    EXPECT_EQ(TextOf(result->Text_ResultINFOFail), "计策失败，敌军毫发无损");
    const size_t sent = TricksSent().size();
    // the click lands with the release; the draw goes three frames on
    Tap(InWindow(FightPreviewTrickResultMod::kModName, "BtnTrickAgain"));
    for (int frame = 1; frame <= 2; ++frame) platform::Engine::Step();
    EXPECT_EQ(TricksSent().size(), sent) << "nothing within two frames";
    ASSERT_TRUE(RunUntil([&] { return TricksSent().size() > sent; }));
    test::PumpFramesFor(std::chrono::milliseconds(300));
    EXPECT_EQ(TricksSent().size(), sent + 1);
    EXPECT_EQ(TricksSent().back(), 0);
    EXPECT_TRUE(RunUntil(RowsShown)) << "the draw presentation again";
    // the city was worked once: the reset asks, then sends
    Tap(InWindow(FightPreviewTrickMod::kModName, "Btn_TimesReset"));
    ASSERT_EQ(MessageManager::shownConfirm.size(), 1u);
    // the box's confirm button, once it is laid out
    ASSERT_TRUE(RunUntil([] { return Active(InWindow(MessageManager::kModName, "EnterBtn")); }));
    test::PumpFramesFor(std::chrono::milliseconds(300));
    Tap(InWindow(MessageManager::kModName, "EnterBtn"));
    ASSERT_TRUE(RunUntil([] { return TrickWindow() != nullptr && Active(TrickWindow()->State0); }));
    EXPECT_EQ(TricksSent().back(), 2);
    EXPECT_EQ(TextOf(TrickWindow()->PreText_Times), "剩余用计次数：3/3");
}

// The result window closed otherwise than by its buttons: the stratagem window reads the state
// again and, the proposals used, shows its draw button; nothing more is sent.
TEST_F(Stratagems, AResultWindowClosedOtherwiseReloadsTheState) {
    FightPreviewTrickResultMod* result = WorkFirstProposal(99);
    ASSERT_NE(result, nullptr);
    FightPreviewTrickMod* mod = TrickWindow();
    ASSERT_NE(mod, nullptr);
    EXPECT_TRUE(Active(mod->State1)) << "the proposals still shown behind";
    const size_t sent = TricksSent().size();
    result->ReleaseMe(true, true);
    ASSERT_TRUE(RunUntil([mod] { return ResultWindow() == nullptr && Active(mod->State0); }));
    EXPECT_FALSE(Active(mod->State1));
    EXPECT_EQ(TextOf(mod->PreText_Times), "剩余用计次数：2/3");
    test::PumpFramesFor(std::chrono::milliseconds(200));
    EXPECT_EQ(TricksSent().size(), sent);
    EXPECT_TRUE(completions.empty()) << "the stratagem window stays open";
}

// The fight preview of the sample city attack opens the stratagem window from its button, tapped:
// closed without any answer, the preview keeps the battle it built; after a worked stratagem and
// "BtnToPreview", the preview sets its record again and builds the battle anew with the enemy's
// life lowered.
TEST_F(Stratagems, ThePreviewRebuildsItsBattleOnlyAfterAnAnswer) {
    GameCFG::SetConfigForTests("barriers", Parse(test::ReadFileText(std::string(TEZ_SAMPLE_TABLE_DIR) +
                                                                    "/barriers_child_root0.json")));
    for (const char* name : {"postwar", "warChessSkill", "language_skill", "battlePlay", "genModel"})
        GameCFG::SetConfigForTests(
            name, Parse(test::ReadFileText(std::string(TEZ_SAMPLE_TABLE_DIR) + "/" + name + ".json")));
    LaunchManager::config = std::make_shared<LaunchBaseConfig>();
    LaunchManager::config->appVersion = "1.0.0";
    auto par = std::make_shared<ModPar_FightPreviewMod>();
    par->fightType = "i1";
    par->city = kCity;
    par->barrierID = "root0_s2";
    UIClass::OpenUIMod(FightPreviewMod::kModName, par, "test", true, false, -1, true, false);
    const auto preview = [] {
        return dynamic_cast<FightPreviewMod*>(ModManage::GetModBaseByName(FightPreviewMod::kModName));
    };
    ASSERT_TRUE(RunUntil([&] {
        return preview() != nullptr && preview()->starting && !preview()->corRf.IsRunning() &&
               preview()->CaseEvaluateComplete() != 0;
    }));
    const WarDataPtr first = par->warData();
    ASSERT_NE(first, nullptr);
    SceneObject* button = InWindow(FightPreviewMod::kModName, "BtnZhiJi");
    ASSERT_TRUE(Active(button)) << "an enemy city offers the stratagems";
    Tap(button);
    ASSERT_TRUE(RunUntil([] { return TrickWindow() != nullptr && Active(TrickWindow()->State0); }));
    TrickWindow()->ReleaseMe(true, true);
    ASSERT_TRUE(RunUntil([] { return TrickWindow() == nullptr; }));
    test::PumpFramesFor(std::chrono::milliseconds(300));
    EXPECT_EQ(par->warData(), first) << "no answer: the battle stays";
    // a worked stratagem: "val1" 20
    AnswerDialogues("DialogueBack");
    Tap(InWindow(FightPreviewMod::kModName, "BtnZhiJi"));
    ASSERT_TRUE(RunUntil([] { return TrickWindow() != nullptr && Active(TrickWindow()->State0); }));
    Tap(InWindow(FightPreviewTrickMod::kModName, "BtnTrickStart"));
    ASSERT_TRUE(RunUntil(RowsShown));
    servers.CueTrickRoll(0);
    Tap(player::Below(TrickWindow()->trickItemList[0]->Object(), "BtnDialogue"));
    ASSERT_TRUE(
        RunUntil([] { return ResultWindow() != nullptr && Active(ResultWindow()->Text_ResultINFO); }));
    Tap(InWindow(FightPreviewTrickResultMod::kModName, "BtnToPreview"));
    ASSERT_TRUE(RunUntil(
        [&] { return TrickWindow() == nullptr && par->warData() != nullptr && par->warData() != first; }));
    const JsonData additional = par->warData()->additional;
    ASSERT_TRUE(!additional.IsNull() && additional.ContainsKey("addinfo")) << additional.ToJson();
    EXPECT_DOUBLE_EQ(additional["addinfo"]["lifeRatio1"].ToDouble(), 0.8);
}

}  // namespace
}  // namespace tez
