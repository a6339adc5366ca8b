// tez-snapshot: draws a window into a PNG file for a person to look at. By default the sample
// window (SampleWindow) with its fixture texts and pictures; with --window a window that the game
// registers, opened through the window manager with the sample data there is (the built pack's
// tables, read into a scratch data folder, and the window's own sample record); with --template a
// UI template of the asset catalogue instead, built as the game builds it: through the game's bridge, with
// the folder's other templates (its parts) and the game's fonts loaded first, drawn over a slate once its
// pictures and motions have settled. The layout pass runs at the screen size and density given. The asset
// folder is the built one beside the program unless --assets (or $TEZ_ASSET_DIR) names another. A template
// that does not load is drawn as a visible placeholder and logged; a window that does not open writes no
// picture (exit 1), nor does a bad command line (exit 2) or a picture that cannot be written (exit 4).
// `--window battle` opens the battle window on a sample stage (--stage) and draws it at its
// deployment over the board's plan, which stands in for the 3D view the picture backend lacks.
// `--window result` ends that battle as won and draws the result window filled from the
// stand-in's sample reply to it. `--window automatic` settles the sample stage as a short fight
// and draws the automatic battle's loading screen, a second after it opened (before its result).
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/GameTime.h"
#include "app/LaunchManager.h"
#include "app/TimeTaskManager.h"
#include "app/audio/AudioManager.h"
#include "app/launch/BridgingActual.h"
#include "app/launch/GameInfo.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/WarDataUtils.h"
#include "battle/engine/ai/WarChessAI.h"
#include "battle/scene3d/CameraFollow.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/FightPreviewTrickMod.h"
#include "battle/ui/GameOverMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "battle/ui/VSBloodBarControl.h"
#include "battle/ui/VSGenInfoUIEvent.h"
#include "battle/ui/VSRoundPlayUIControl.h"
#include "battle/ui/VSSkillBtnControl.h"
#include "battle/ui/VSSkillDetailUIControl.h"
#include "battle/ui/WarChessDialogs.h"
#include "battle/ui/WarChessFullyAutomaticMod.h"
#include "battle/ui/WarChessMod.h"
#include "config/GameCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/MathUtils.h"
#include "core/Notice.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "generals/growth/base/GenExpFilter.h"
#include "generals/roster/GenExpFilterMod.h"
#include "generals/roster/GenFilterMod.h"
#include "generals/roster/ModPar_GenExpFilterMod.h"
#include "generals/roster/ModPar_GenFilterMod.h"
#include "generals/roster/PropEquipFilterMod.h"
#include "generals/roster/base/GenFilter.h"
#include "generals/roster/base/PropEquipFilter.h"
#include "generals/roster/select/GenListSelectMod.h"
#include "login/CountryPaneControl.h"
#include "login/GameLoadingMod.h"
#include "login/LoginBackAnimationMod.h"
#include "login/LoginMainbtnListMod.h"
#include "login/LoginMobileMod.h"
#include "login/LoginServerListMod.h"
#include "login/LoginStartMod.h"
#include "login/ModPar_LoginServerListMod.h"
#include "login/ModifyHeadMod.h"
#include "login/ModifyNickNameMod.h"
#include "login/PhoneBindMod.h"
#include "login/QDSDKClientEditorLoginMod.h"
#include "login/RoleInfoMod.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginManager.h"
#include "main/BoardSnapshot.h"
#include "main/ConfigStart.h"
#include "main/PreviewJob.h"
#include "main/SampleSession.h"
#include "main/SampleWindow.h"
#include "main/SnapshotCommandLine.h"
#include "main/SnapshotGenerals.h"
#include "main/SnapshotGuide.h"
#include "main/Startup.h"
#include "main/cli/CommandLine.h"
#include "main/standin/LocalServers.h"
#include "missions/AreaMissions.h"
#include "missions/MissCacheValue.h"
#include "missions/MissionListMod.h"
#include "net/LongCmdDispatchValue.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Clock.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/AppPaths.h"
#include "platform/render/BoardPainter.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/text/RichText.h"
#include "platform/ui/text/Text.h"
#include "roledata/RoleDataClass.h"
#include "story/ModPar_StoryPlayerStyle0Mod.h"
#include "story/ModPar_StoryPlayerStyle1Mod.h"
#include "story/ModPar_StoryPlayerStyle2Mod.h"
#include "story/StoryPlayerStyle0Mod.h"
#include "story/StoryPlayerStyle1Mod.h"
#include "story/StoryPlayerStyle2Mod.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/InputFieldControl.h"
#include "ui/controls/TabListBase.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"
#include "worldmap/CityDialogueBubbleControl.h"
#include "worldmap/CityItemUIControl.h"
#include "worldmap/CityResPointListMod.h"
#include "worldmap/FightTeam.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/ResPointListMod.h"
#include "worldmap/ResPointSltFilterMod.h"
#include "worldmap/SkipToChapter1Mod.h"
#include "worldmap/TeamControl.h"
#include "worldmap/WorldFtTeamTipControl.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCityResPoints.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace {

using namespace tez;
using platform::SceneObject;
namespace render = platform::render;
using Options = SnapshotOptions;

constexpr int kExitFailed = 1;
constexpr int kExitOutput = 4;
// Loads complete on a later frame; a template that has not come in this many frames is a failure.
constexpr int kMaxLoadFrames = 300;
// The placeholder's magenta.
constexpr platform::Color kFailedColor{0.85f, 0.1f, 0.75f, 0.9f};
// Behind a template, which has no window around it: a slate that dark and light parts show on.
constexpr platform::Color kTemplateBack{0.3f, 0.4f, 0.5f, 1};
// The time after building a template in which its pictures load and its motions end.
constexpr double kSettleSeconds = 1.0, kSettleFrame = 0.02;
// The stepped time a battle's start may take up to its deployment (a cover video times out at 20 s).
constexpr double kBattleStartSeconds = 40;
// The stepped time a round of a played battle may take, both sides' steps.
constexpr double kRoundSeconds = 120;
// The game's text font (of its font list), named as the text styles name it.
constexpr const char* kFontName = "SIMLI";

// The phone-account window's country-code picker, on its own, with a search typed.
constexpr const char* kPickerTemplate = "Prefab/Main/Login/Comp/CountryPaneControl.prefab";
constexpr const char* kPickerSearch = "中国";
// The stratagem window on the sample enemy city with three proposals open.
constexpr const char* kStratagemCity = "c_xuzhou";
constexpr const char* kStratagemState =
    R"({"state":1,"times":1,"rand":1,"gen_list":[{"gen_id":"g_liubei","trick_id":"trick_huogong"},)"
    R"({"gen_id":"g_guanyu","trick_id":"trick_duanliang"},{"gen_id":"g_zhangfei","trick_id":"trick_lijian"}],)"
    R"("eff_values":{"val0":1,"val1":20,"val2":7.5}})";
// The reconnection dialog, on a device clock that shows a fixed date and time.
constexpr int64_t kReConnectUtcMs = 1'772'325'000'000;  // 2026-03-01 00:30:00 UTC
constexpr int32_t kReConnectZone = 8 * 3600;

// Real time runs as usual; the device's wall clock stands at the fixed moment.
class FixedDeviceTime final : public platform::IClock {
  public:
    int64_t MonotonicNanoseconds() const override { return steady_.MonotonicNanoseconds(); }
    int64_t UtcMilliseconds() const override { return kReConnectUtcMs; }
    int32_t LocalOffsetSeconds(int64_t) const override { return kReConnectZone; }
    void SleepFor(int64_t nanoseconds) override { steady_.SleepFor(nanoseconds); }

  private:
    platform::SteadyClock steady_;
};
// Real time moves only by the waits the frames take, though each wait is slept: the world map's
// team walks on real time, and a loaded machine must not carry it further between two runs, while
// the loaders on their threads still get the time they had. Hurried, a wait sleeps a tenth of it
// at most 2 ms: a battle played for many rounds runs in game time, not at its pace.
class PacedClock final : public platform::IClock {
  public:
    int64_t MonotonicNanoseconds() const override { return elapsed_.load(); }
    int64_t UtcMilliseconds() const override { return startUtcMs_ + elapsed_.load() / 1'000'000; }
    int32_t LocalOffsetSeconds(int64_t utcSeconds) const override {
        return steady_.LocalOffsetSeconds(utcSeconds);
    }
    void SleepFor(int64_t nanoseconds) override {
        if (nanoseconds <= 0) return;
        steady_.SleepFor(hurried_ ? std::min<int64_t>(nanoseconds / 10, 2'000'000) : nanoseconds);
        elapsed_ += nanoseconds;
    }
    void Hurry() { hurried_ = true; }

  private:
    platform::SteadyClock steady_;
    int64_t startUtcMs_ = steady_.UtcMilliseconds();
    std::atomic<int64_t> elapsed_{0};
    std::atomic<bool> hurried_{false};
};
// The clock of a battle played to a round (--round).
ProgramState<std::shared_ptr<PacedClock>> battleClock{"snapshot_main.battleClock"};
// The role information window's account: a recommended server with a role on it, and another.
constexpr const char* kSampleAccount =
    R"({"uid":"100001","token":"0","server_list":{"servers":[)"
    R"({"server_id":1,"server_name":"桃园","ip":"127.0.0.1","port":9,"close_time":0,"open_time":100,"time_zone":8,"status":3},)"
    R"({"server_id":2,"server_name":"赤壁","ip":"127.0.0.1","port":9,"close_time":0,"open_time":100,"time_zone":8,"status":1}]},)"
    R"("role_list":{"roles":{"1001":{"role_id":1001,"server_id":1,"level":12,"role_name":"刘备军","icon":"","register_time":1}}}})";

// Why the folder is not a built pack (empty when it is): a window reads its tables from the pack and
// its templates beside it, so that the source folder, for one, would open nothing.
std::string NotABuiltPack(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return "the asset folder " + dir + " does not exist";
    for (fs::directory_iterator it(fs::path(dir) / "Cfgs", ec), end; !ec && it != end; it.increment(ec))
        if (fs::is_regular_file(it->path() / "allcfg", ec)) return "";
    return "the asset folder " + dir +
           " is not a built pack: it holds no configuration pack Cfgs/<language>/allcfg (the build "
           "writes one to " TEZ_BUILT_ASSET_DIR ")";
}

// A magenta box over the window saying what did not load, so that the picture shows it.
void Placeholder(SceneObject* window, const std::string& what) {
    SceneObject* box = SceneObject::Create("Placeholder", window);
    platform::RectTransform& r = platform::RectTransform::Of(*box);
    r.SetAnchors({0.1f, 0.3f}, {0.9f, 0.7f});
    r.SetSizeDelta({0, 0});
    box->AddComponent<platform::Image>()->SetColor(kFailedColor);
    SceneObject* label = SceneObject::Create("Label", box);
    platform::RectTransform& lr = platform::RectTransform::Of(*label);
    lr.SetAnchors({0, 0}, {1, 1});
    lr.SetSizeDelta({0, 0});
    auto* text = label->AddComponent<platform::Text>();
    text->SetFontSize(40);
    text->SetAlignment(platform::TextAnchor::MiddleCenter);
    text->SetText("加载失败: " + what);
}

// Runs frames until `done` or the frame budget is spent; false when it was spent.
template <class F>
bool StepUntil(F done) {
    for (int i = 0; i < kMaxLoadFrames; ++i) {
        if (done()) return true;
        platform::Engine::Step();
    }
    return done();
}

// The other templates of the catalogue folder: the ones a template builds its parts from (a tab
// strip its tabs, a list its cells) are taken from the pool, which takes only loaded ones.
std::vector<std::string> CatalogueTemplates(const std::string& root, const std::string& except) {
    std::vector<std::string> keys;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".prefab") continue;
        std::string key = std::filesystem::relative(it->path(), root, ec).generic_string();
        if (!ec && key != except) keys.push_back(std::move(key));
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The game's fonts (its font list) from the catalogue, as the launch loads them; none is fine:
// texts then draw with the installed CJK font.
void LoadFonts() {
    std::vector<std::string> keys;
    for (const std::string& key : GameInfo().fontList)
        if (platform::AssetCatalogue::Exists(key, platform::AssetType::Font)) keys.push_back(key);
    if (keys.empty()) return;
    const platform::AssetLoadHandle load =
        platform::AssetCatalogue::LoadAllAsync(keys, platform::AssetType::Font);
    StepUntil([&] { return load->IsDone(); });
    if (!load->IsDone() || load->Status() != platform::AssetLoadStatus::Succeeded) return;
    TextStyleFormat::InitFont({load->Results().begin(), load->Results().end()});
}

// The template under the sample window's canvas, in place of the window; false when it fails.
bool LoadTemplate(const Options& o, SceneObject* window, std::string& error) {
    platform::AssetCatalogue::SetRoot(o.assets);
    // The game's bridge, through which the window framework loads what it takes.
    BridgingClass::Install(std::make_shared<BridgingActual>());
    LoadFonts();
    const std::vector<std::string> parts = CatalogueTemplates(o.assets, o.templateKey);
    UIClass::PreloadPrefab(parts);
    const platform::AssetLoadHandle load =
        platform::AssetCatalogue::LoadAsync(o.templateKey, platform::AssetType::Template);
    StepUntil([&] { return load->IsDone() && UIClass::PreloadPrefabDone(parts); });
    if (!load->IsDone() || load->Status() != platform::AssetLoadStatus::Succeeded) {
        error = load->IsDone() ? load->Error()
                               : "it did not load within " + std::to_string(kMaxLoadFrames) + " frames";
        return false;
    }
    SceneObject* canvas = window->Parent();
    SceneObject::Destroy(window);
    // Built under the inactive canvas, so that its texts have the game's font before they wake.
    canvas->SetActive(false);
    SceneObject* made = load->ResultAs<platform::TemplateAsset>()->Instantiate(canvas);
    if (const auto font = TextStyleFormat::GetFontAsset(kFontName)) {
        for (platform::RichText* text : made->GetComponentsInChildren<platform::RichText>(true))
            if (text->font() == nullptr) text->SetFont(font);
    }
    canvas->SetActive(true);
    // A template kept hidden until the game shows it (a banner, a tip) is drawn as shown.
    made->SetActive(true);
    if (auto* root = made->GetComponent<TezUIBase>()) root->AdjustInfo(true);
    // Pictures come in on later frames, and a window eases in: let both land.
    for (double t = 0; t < kSettleSeconds; t += kSettleFrame) platform::Engine::StepSeconds(kSettleFrame);
    return true;
}

// What the launch reads before any window: the package's launch configuration (the client's
// version, the logo type).
void ReadLaunchConfig(const Options& o) {
    if (LaunchManager::config != nullptr) return;
    std::ifstream in(std::filesystem::path(o.assets) / "aa/Android" / LaunchManager::configFileName);
    std::stringstream text;
    text << in.rdbuf();
    if (in) {
        LaunchManager::config =
            LaunchBaseConfig::FromJson(TezJson::JsonMapper::ToObject(LaunchManager::RemoveBOM(text.str())));
    }
}

// The battle window on the sample stage, as the world map opens it; false when there is no such stage.
bool OpenBattle(const Options& o, std::string& error) {
    // What the game scene makes before a battle: the root of the 3D objects.
    SampleSession::RegisterSceneRoots();
    // A picture has no sound: the battle's music stays off (the sample pack has no music table).
    AudioManager::instance()->SetBGSwitch(false);
    const std::string& stageID = o.stage;
    const TezJson::JsonData stage = WarDataUtils::CreateWarData("", stageID, "", TezJson::JsonData(nullptr));
    if (stage.IsNull()) {
        error = "no sample stage is called '" + stageID + "'";
        return false;
    }
    // A battle played on (--round) has the other side played by the battle AI, as the server
    // gives a fight out.
    TezJson::JsonData played = stage;
    if (o.round > 0 && played.ContainsKey("teamList") && played["teamList"].IsArray()) {
        const int user = TezJson::JsonReads::IntIfNumber(played, "userTeamIndex", 0);
        for (int i = 0; i < played["teamList"].Count(); ++i) {
            TezJson::JsonData side = played["teamList"][i];
            if (i != user && side.IsObject() && TezJson::JsonReads::IntIfNumber(side, "aiType", 0) == 0)
                side.SetInt("aiType", 1);
        }
    }
    auto par = std::make_shared<ModPar_WarChessMod>();
    par->stageData = played;
    UIClass::OpenUIMod(WarChessMod::kModName, par, "tez-snapshot");
    return true;
}

// The campaign map after the way into the game, as the main job's sample session opens it.
void OpenWorldMap() {
    std::ostringstream why;
    if (!SampleSession::OpenWorldMap(TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR, why))
        platform::EngineLog::LogError("tez-snapshot: " + why.str());
}

// 广宗's three sample missions running (its tip opens with their cards, the mission button suggests
// them), and the first team before 幽州 (its tip shows the attacker against the garrison).
void PrepareSampleCities() {
    RoleDataClass::Instance().DoRootChildUpdate(
        "armys", TezJson::JsonMapper::ToObject(R"({"team0": {"city": "c_youzhou"}})"));
    RoleDataClass::Instance().DoRootChildOverride("pve_miss", TezJson::JsonMapper::ToObject(R"({
        "gz_scout": {"cfgMissId": "gz_scout", "state": 1},
        "gz_supply": {"cfgMissId": "gz_supply", "state": 1},
        "gz_rally": {"cfgMissId": "gz_rally", "state": 1}})"));
    AreaMissions::RefreshMissGroups(nullptr, true);
    Notice::DispatchEvent(MissCacheEvent::MISS_VALUE_REFRESHED_TEXT, std::string("c_guangzong"));
    for (double t = 0; t < kSettleSeconds; t += kSettleFrame) platform::Engine::StepSeconds(kSettleFrame);
}

// Three cities opened as the map opens them: the player's capital with the move button, 广宗 with
// the move and the attack buttons and the enemy's 幽州 with the same; their tips take the change at
// the next fixed steps. A fourth city's king talks.
void OpenSampleCityTips() {
    for (const auto& [city, move, attack] :
         {std::tuple{"c_zhuojun", true, false}, std::tuple{"c_guangzong", true, true},
          std::tuple{"c_youzhou", true, true}}) {
        const auto it = WorldMapSupport::cityObjDic.find(city);
        if (it != WorldMapSupport::cityObjDic.end() && it->second != nullptr)
            CityItemUIControl::ShowCityUI(it->second->cityItemCtrl.Get(), 1, 1, move, attack, false);
    }
    // and the king of the city beside them saying one of his lines, as a story step makes him
    CityDialogueBubbleControl::ShowCityDialogue(1, "c_julu", "", "", 0, "");
    // the change, then the buttons' pictures
    for (double t = 0; t < kSettleSeconds; t += kSettleFrame) platform::Engine::StepSeconds(kSettleFrame);
}

// The team bar over the sample role's two teams: the second selected and on its way to Fancheng,
// its countdown shown; collapsed, the row of heads.
void ShowSampleTeamBar(bool collapsed) {
    SceneObject* barObj = WorldMapPVEMod::instance->GetObjByName("Canvas_Team");
    auto* bar = barObj != nullptr ? barObj->GetComponent<TeamGroupControl>() : nullptr;
    if (bar == nullptr || TeamGroupControl::teamControls[1] == nullptr) {
        platform::EngineLog::LogError(
            "tez-snapshot: the map has no team bar with the sample role's second team");
        return;
    }
    // a pending activation of the bar first: its rebuild puts the teams back in their cities
    for (double t = 0; t < 0.5; t += kSettleFrame) platform::Engine::StepSeconds(kSettleFrame);
    bar->SetSelect(1, false);
    // The walk runs on the wall clock: the camera stays put so that the picture does not move with it.
    bar->teamFollow = 0;
    FightTeam::GoToCity("c_fancheng", nullptr, nullptr);
    if (collapsed) bar->ChangeState();
    // the activation's 0.2 s, then a game-clock second: the item refreshes once a second
    for (double t = 0; t < 1.2; t += kSettleFrame) platform::Engine::StepSeconds(kSettleFrame);
}

// A team tip and the side list: a third team of Cao Cao in 平原 (away from the open city tips) is
// busy for 25 minutes and counts down, and the side list is open with a search cooling down for
// as long. Cooldowns start half a minute into their minute, so the minutes shown do not turn.
void ShowSampleTeamTips() {
    const int64_t now = GameTime::GetTimestamp();
    RoleDataClass::Instance().DoRootChildUpdate(
        "armys", TezJson::JsonMapper::ToObject(
                     R"({"team2": {"index": 2, "city": "c_pingyuan", "state": 2, "working_time": )" +
                     std::to_string(now + 25 * 60 + 30) +
                     R"(, "teamGens": {"teamGen0": {"id": "g_caocao", "pos": 0, "life": 900}}}})"));
    FightTeam::CreatTeam(2, "g_caocao", "c_pingyuan", 1, 0);
    RoleDataClass::Instance().DoRootChildUpdate(
        "ints", TezJson::JsonMapper::ToObject(R"({"mc_search_ts_v0": {"value": )" +
                                              std::to_string(now - 4 * 60 - 30) + "}}"));
    if (WorldMapPVEMod::instance != nullptr) WorldMapPVEMod::instance->BtnMore_ClickFun({}, "");
    const auto tipOf = [](int slot) -> WorldFtTeamTipControl* {
        ItemObjDicInfo* team = FightTeam::TeamObj(slot);
        const auto tip = team != nullptr ? team->tipObj.lock() : nullptr;
        return tip != nullptr ? tip->GetComponent<WorldFtTeamTipControl>() : nullptr;
    };
    // the tips' first checks over
    for (double t = 0;
         t < 4 && tipOf(0) != nullptr && (tipOf(0)->ftState == 0 || tipOf(0)->corShowMsg.IsRunning());
         t += kSettleFrame)
        platform::Engine::StepSeconds(kSettleFrame);
    for (double t = 0; t < kSettleSeconds; t += kSettleFrame) platform::Engine::StepSeconds(kSettleFrame);
    WorldMapSupport::RefClickRect(ItemObjDicInfo::scale);
    for (double t = 0; t < 0.2; t += kSettleFrame) platform::Engine::StepSeconds(kSettleFrame);
}

// Xiahou Dun standing in 巨鹿 as a story's general, saying the line the story queued for him. Last,
// as placing his team draws on the random numbers that place the others.
void ShowSampleStoryLine() {
    FightTeam::CreatTeam(5, "g_xiahoudun", "c_julu", 1, 0);
    // his place in the city fixed, below his city's talk
    FightTeam::genXYOffset[5] = {45.0f, 0, 60.0f};
    FightTeam::ResetTeamPos(5);
    WorldFtTeamTipControl::AddDialogueCache("g_xiahoudun", "末将愿为先锋，直取广宗！", 600, 0, "");
    ItemObjDicInfo* team = FightTeam::TeamObj(5);
    const auto tip = team != nullptr ? team->tipObj.lock() : nullptr;
    if (auto* ctrl = tip != nullptr ? tip->GetComponent<WorldFtTeamTipControl>() : nullptr) ctrl->RefreshUi();
    for (double t = 0; t < 0.5; t += kSettleFrame) platform::Engine::StepSeconds(kSettleFrame);
    WorldMapSupport::RefClickRect(ItemObjDicInfo::scale);
    for (double t = 0; t < 0.2; t += kSettleFrame) platform::Engine::StepSeconds(kSettleFrame);
}

// The sample stage as the stored battle of a short fight.
bool OpenAutomatic(const Options& o, std::string& error) {
    const TezJson::JsonData stage = WarDataUtils::CreateWarData("", o.stage, "", TezJson::JsonData(nullptr));
    if (stage.IsNull()) {
        error = "no sample stage is called '" + o.stage + "'";
        return false;
    }
    auto par = std::make_shared<ModPar_WarChessFullyAutomaticMod>();
    par->stageData = stage;
    UIClass::OpenUIMod(WarChessFullyAutomaticMod::kModName, par, "tez-snapshot");
    return true;
}

// The server list over a sample account: five servers of the first season (one recommended, one
// under maintenance), two of the second, and two roles; the first role chosen.
void OpenServerListSample() {
    const std::pair<int, const char*> servers[] = {{1, "1@桃园"},      {2, "2@虎牢"}, {3, "3@官渡"},
                                                   {4, "4@赤壁"},      {5, "5@长坂"}, {1001, "1001@汉中"},
                                                   {1002, "1002@夷陵"}};
    for (const auto& [id, name] : servers) {
        SrvCls& srv = AccountCls::servers[id];
        srv.id = id;
        srv.name = name;
        srv.status = id == 1 ? 3 : id == 4 ? 4 : 1;
    }
    const std::tuple<const char*, int, const char*, const char*> roles[] = {{"1001", 1, "刘备", "1"},
                                                                            {"1002", 3, "关羽", "2"}};
    for (const auto& [id, server, name, icon] : roles) {
        RoleCls& role = AccountCls::roles[id];
        role.role_id = id;
        role.server_id = server;
        role.role_name = name;
        role.icon = icon;
    }
    auto par = std::make_shared<ModPar_LoginServerListMod>();
    par->role_id = "1001";
    par->server_id = 1;
    UIClass::OpenUIMod(LoginServerListMod::kModName, par, "tez-snapshot", true);
}

// The role information window over the sample account's role 1001 on server 1 ("1服@桃园"): its nick, head
// and VIP level 12 (the sample table's threshold of that level) as the role data gives them.
void OpenRoleInfoSample() {
    AccountCls::ResetData(TezJson::JsonMapper::ToObject(kSampleAccount), true);
    AccountCls::current_srv_index = 1;
    AccountCls::current_role_id = "1001";
    // The server's number text and name, as the login server's names carry them.
    AccountCls::servers[1].name = "1服@桃园";
    const TezJson::JsonData thresholds = BasicCFG::GetCfgJson("public", "vip_LvNum");
    const int64_t vips = thresholds.IsArray() && thresholds.Count() > 12 ? thresholds[12].ToLong() : 0;
    RoleDataClass::Instance().Init();
    RoleDataClass::Instance().SetData(
        TezJson::JsonMapper::ToObject(R"({"basic":{"nick":"刘备","iconId":"1"},"materials":{"vips":)" +
                                      std::to_string(vips) + "}}"),
        "");
    UIClass::OpenUIMod(RoleInfoMod::kModName, nullptr, "tez-snapshot", true);
}

// The first paragraph of the sample stories that opens the window of that name, with its story;
// none when no story has one.
TezJson::JsonData FirstSampleParagraphOf(const std::string& modName) {
    const TezJson::JsonData stories = GameCFG::GetConfig("storyList_normal");
    if (stories.IsNull() || !stories.IsObject()) return TezJson::JsonData(nullptr);
    for (const auto& storyId : stories.Keys()) {
        const TezJson::JsonData story = stories[storyId];
        if (story.IsNull() || !story.IsObject()) continue;
        for (const auto& parKey : story.Keys()) {
            const TezJson::JsonData paragraph = story[parKey];
            if (paragraph.IsNull() || !paragraph.IsObject() || !paragraph.ContainsKey("termList")) continue;
            const TezJson::JsonData terms = paragraph["termList"];
            if (!terms.IsArray() || terms.Count() == 0 || terms[0].ToText() != modName) continue;
            TezJson::JsonData js = TezJson::JsonObjectUtils::Clone(paragraph);
            js.SetString("storyId", std::string(storyId));
            return js;
        }
    }
    return TezJson::JsonData(nullptr);
}

// The player's resource-point list over four sample points of the first chapter: three done
// (one of them garrisoned by team 0 for another hour) and one still being occupied.
void OpenResPointListSample() {
    const int64_t now = GameTime::GetTimestamp();
    const auto point = [now](const char* city, const char* id, int lv, int64_t endIn) {
        return std::string(R"({"map_id":"root0","city":")") + city + R"(","id":")" + id + R"(","lv":)" +
               std::to_string(lv) + R"(,"i":0,"gt":)" + std::to_string(now - 600) + R"(,"t":)" +
               std::to_string(now + endIn) + "}";
    };
    RoleDataClass::Instance().Init();
    RoleDataClass::Instance().SetData(
        TezJson::JsonMapper::ToObject(
            R"({"basic":{"nick":"刘备","iconId":"1"},"map_info":{"map_index":0,"map_id":"root0"},)"
            R"("armys":{"team0":{"index":0,"city":"c_zhuojun","state":3,"working_time":)" +
            std::to_string(now + 3600) +
            R"(}},"strings":{"ft_0_state_ext_stateObj":{"value":"{\"K\":\"rp_root0_c_zhuojun_wood_lv0_i0\"}"},)"
            R"("ft_0_state_ext_id":{"value":"wood"}},"resPoints":{)"
            R"("rp_root0_c_zhuojun_wood_lv0_i0":)" +
            point("c_zhuojun", "wood", 0, -60) + R"(,"rp_root0_c_pingyuan_iron_lv0_i0":)" +
            point("c_pingyuan", "iron", 0, -60) + R"(,"rp_root0_c_guangzong_food_lv1_i0":)" +
            point("c_guangzong", "food", 1, -60) + R"(,"rp_root0_c_zhuojun_copper_lv2_i0":)" +
            point("c_zhuojun", "copper", 2, 1800) + "}}"),
        "");
    UIClass::OpenUIMod(ResPointListMod::kModName, std::make_shared<ModPar_ResPointListMod>(), "tez-snapshot",
                       true);
}

// The role's head and nickname windows over the sample role 刘备 (head 1): the head window with
// head 5 chosen; the nickname window after a first rename, with 20 gold against the sample price.
void OpenRoleChangeSample(const std::string& name) {
    RoleDataClass::Instance().Init();
    RoleDataClass::Instance().SetData(
        TezJson::JsonMapper::ToObject(
            R"({"basic":{"nick":"刘备","iconId":"1"},"any":{"renameTimes":{"value":1}},"materials":{"gold":20}})"),
        "");
    UIClass::OpenUIMod(name, nullptr, "tez-snapshot", true);
}

// The city's answer as the game link delivers it, once the resource-point window asks: the
// sample role's wood point and another lord's iron point; then the lists' layout.
void AnswerSampleCity() {
    const auto mod = [] {
        return dynamic_cast<CityResPointListMod*>(ModManage::GetModBaseByName(CityResPointListMod::kModName));
    };
    StepUntil([&] { return mod() != nullptr && mod()->IsLockLoading(); });
    RCityResPoints::instance().Start();
    LongConnection::ReceiveCommand(
        R"({"cmd":"s2c_resPoint_get_info","timestamp":1767225600,"millisecond_timestamp":1767225600000,"values":[)"
        R"({"area":1,"key":"","value":{"city":"c_zhuojun","rps":{)"
        R"("rp_root0_c_zhuojun_wood_lv0_i0":{"role_id":1001,"t":1767225660,"city":"c_zhuojun","id":"wood","lv":0,"i":0},)"
        R"("rp_root0_c_zhuojun_iron_lv0_i0":{"role_id":9001,"t":1767225660,"city":"c_zhuojun","id":"iron","lv":0,"i":0}}}}]})");
    for (double t = 0; t < kSettleSeconds; t += kSettleFrame) platform::Engine::StepSeconds(kSettleFrame);
}

// The head window's sample choice, once its grid is drawn.
void ChooseSampleHead() {
    const auto head = [] {
        return dynamic_cast<ModifyHeadMod*>(ModManage::GetModBaseByName(ModifyHeadMod::kModName));
    };
    // after its start has drawn the grid
    StepUntil([&] { return head() != nullptr && head()->isInit; });
    if (ModifyHeadMod* mod = head()) mod->HeadItem_ClickFun({}, "4");
}

// The sample data of a window as it opens: its record and what its loaders report.
// The mission list over the sample tables: the sample role with tasks at several states (one
// running at 2 of 3, one claimable, one finished whose battle can be fought again) and the daily
// step mission at its third step with 120 of 200 points.
void OpenMissionListSample(int tab) {
    std::ostringstream why;
    if (!PreviewJob::LoadSampleRole(TEZ_STANDIN_ANSWER_DIR, why))
        platform::EngineLog::LogError("tez-snapshot: " + why.str());
    RoleDataClass& role = RoleDataClass::Instance();
    role.DoRootChildOverride("nor_miss", TezJson::JsonMapper::ToObject(R"({
        "nor_taoyuan": {"cfgMissId": "nor_taoyuan", "state": 1},
        "nor_zhaomu": {"cfgMissId": "nor_zhaomu", "state": 1},
        "nor_xinye": {"cfgMissId": "nor_xinye", "state": 2, "finish_timestamp": 1767000000},
        "nor_liangcao": {"cfgMissId": "nor_liangcao", "state": 1},
        "daily_stp": {"cfgMissId": "daily_stp", "state": 1, "ints": {"stpIndex": {"value": 2}}}})"));
    role.DoRootChildOverride("any", TezJson::JsonMapper::ToObject(R"({
        "recruit_times": {"value": 2}, "food_got": {"value": 600}, "daily_active": {"value": 120}})"));
    auto par = std::make_shared<ModPar_MissionListMod>();
    par->typeTabIndex = tab < 0 ? 0 : tab;
    UIClass::OpenUIMod(MissionListMod::kModName, par, "tez-snapshot", true);
}

// The equipment filter with qualities 2 and 4, role type 1 and hide-worn ticked; the inheritance
// filter with camp 1, state 4 (no post), stage 0 and sex 1 ticked, as confirmations leave them.
void OpenFilterSample(const std::string& name) {
    if (name == PropEquipFilterMod::kModName) {
        for (int q = 0; q < PropEquipFilter::maxQuality; ++q)
            PropEquipFilter::SetQuality(q, q == 2 || q == 4);
        for (int r = 0; r < PropEquipFilter::roleTypeMax; ++r) PropEquipFilter::SetRoleType(r, r == 1);
        PropEquipFilter::SetZhuanshu(0);
        PropEquipFilter::SetHideNotIn(1);
        UIClass::OpenUIMod(name, nullptr, "tez-snapshot", true);
        return;
    }
    auto filter = std::make_shared<GenExpFilter>();
    filter->SetCamp(1, 1);
    filter->SetZhuangtai(4, 1);
    filter->SetJieduan(0, 1);
    filter->SetSex(1, 1);
    auto par = std::make_shared<ModPar_GenExpFilterMod>();
    par->genFilterClass = filter;
    UIClass::OpenUIMod(name, par, "tez-snapshot", true);
}

void OpenWithSampleData(const std::string& name, bool emptyAccount) {
    if (name == WorldMapPVEMod::kModName) {
        OpenWorldMap();
        return;
    }
    if (name == GameLoadingMod::kModName) {
        // The scene loader's key at 40 %, with the rotating tips of the language table.
        auto par = std::make_shared<ModPar_GameLoadingMod>();
        par->globalKey = GameSceneManager::kGlobalKey;
        par->backImageIndex = 0;
        GameLoadingMod::ShowLoadingMod(par, "tez-snapshot");
        GameLoadingMod::SetProgress(40, GameSceneManager::kGlobalKey);
        return;
    }
    if (name == LoginStartMod::kModName) {
        // The start window opens over the login background, as the login scene shows them.
        UIClass::OpenUIMod(LoginBackAnimationMod::kModName, nullptr, "tez-snapshot", true, false, 0);
        return;
    }
    if (name == LoginMainbtnListMod::kModName) {
        // A picture has no sound: the login music stays off (the sample pack has no music table).
        AudioManager::instance()->SetBGSwitch(false);
        // The account as the login server's verification leaves it.
        if (emptyAccount)
            AccountCls::ResetData(TezJson::JsonMapper::ToObject(R"({"uid":"100001","token":"0"})"), true);
        else if (std::ostringstream why;
                 !SampleSession::VerifyAccount(TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR, why))
            platform::EngineLog::LogError("tez-snapshot: " + why.str());
    }
    if (name == LoginMobileMod::kModName) {
        // Two saved accounts, last used three and ten days ago; no password is kept for them.
        for (const auto& [account, days] : {std::pair{"13900000002", 3}, std::pair{"+852-61234567", 10}}) {
            CookieUtils::SaveAccount(account, "");
            CookieUtils::GetAllAccounts()[account].SetInt64(
                "time", GameTime::GetTimestamp() - days * GameTime::DAY_SECONDS);
        }
    }
    if (name == LoginServerListMod::kModName) {
        OpenServerListSample();
        return;
    }
    if (name == RoleInfoMod::kModName) {
        OpenRoleInfoSample();
        return;
    }
    if (name == StoryPlayerStyle0Mod::kModName) {
        // A narration paragraph as the story player fills it, on the dark mask (style 0).
        auto par = std::make_shared<ModPar_StoryPlayerStyle0Mod>();
        par->extParJs = TezJson::JsonMapper::ToObject(R"({"type": 5, "termList": ["StoryPlayerStyle0Mod"],
            "normalPar": {"title": "桃园结义", "msg": "东汉末年，黄巾四起。涿郡刘备、关羽、张飞三人志同道合，于桃园之中焚香结拜，誓同生死，共图大事。",
                          "backObj": {"style": 0}},
            "area": "P_Nor_Miss", "missId": "nor_taoyuan", "storyId": "story_taoyuan", "parIndex": 0})");
        UIClass::OpenUIMod(name, par, "tez-snapshot", true);
        return;
    }
    if (name == StoryPlayerStyle1Mod::kModName) {
        // The first dialogue paragraph of the sample stories, as the story player fills it.
        auto par = std::make_shared<ModPar_StoryPlayerStyle1Mod>();
        par->extParJs = FirstSampleParagraphOf(name);
        UIClass::OpenUIMod(name, par, "tez-snapshot", true);
        return;
    }
    if (name == StoryPlayerStyle2Mod::kModName) {
        // A dialogue paragraph as the story player fills it (style 2), without a video.
        auto par = std::make_shared<ModPar_StoryPlayerStyle2Mod>();
        par->extParJs = TezJson::JsonMapper::ToObject(R"({"type": 5, "termList": ["StoryPlayerStyle2Mod"],
            "sName": "诸葛亮", "Msg": "亮夜观天象，曹操赤壁之败在即。主公可速遣子龙于江边接应，待东风一起，即刻回营。",
            "area": "P_Nor_Miss", "missId": "nor_taoyuan", "storyId": "story_taoyuan", "parIndex": 0})");
        UIClass::OpenUIMod(name, par, "tez-snapshot", true);
        return;
    }
    if (name == ModifyHeadMod::kModName || name == ModifyNickNameMod::kModName) {
        OpenRoleChangeSample(name);
        return;
    }
    if (name == CityResPointListMod::kModName) {
        // as the city tip opens it for the sample role's capital; the city's answer comes later
        AccountCls::current_role_id = "1001";
        auto par = std::make_shared<ModPar_CityResPointListMod>();
        par->city = "c_zhuojun";
        UIClass::OpenUIMod(name, par, "tez-snapshot", true);
        return;
    }
    if (name == SkipToChapter1Mod::kModName) {
        // offered by a campaign mission, the right option chosen; the sample role has not
        // reached the term that shows the confirm button
        auto par = std::make_shared<ModPar_SkipToChapter1Mod>();
        par->area = "AREA_P_Pve";
        par->missId = "skipToChapter1";
        par->selectIndex = 1;
        UIClass::OpenUIMod(name, par, "tez-snapshot", true);
        return;
    }
    if (name == ResPointListMod::kModName) {
        OpenResPointListSample();
        return;
    }
    if (name == GenFilterMod::kModName) {
        // a roster's filter with two qualities, a camp and the king flag ticked, quality 0 fixed
        auto par = std::make_shared<ModPar_GenFilterMod>();
        par->genFilterClass = std::make_shared<GenFilter>();
        par->alwaysQualitys = std::vector<int>{0, 1, 1, 1, 1};
        GenFilter& f = *par->genFilterClass;
        f.SetQuality(3, 1);
        f.SetQuality(4, 1);
        f.SetCamp(1, 1);
        f.SetKingSigin(1);
        UIClass::OpenUIMod(name, par, "tez-snapshot", true);
        return;
    }
    if (name == ResPointSltFilterMod::kModName) {
        // the list's filter with levels 1 and 3 ticked
        auto par = std::make_shared<ModPar_ResPointSltFilterMod>();
        par->filterJs = TezJson::JsonData(TezJson::JsonType::Object);
        for (int i = 0; i < ResPointSltFilterMod::maxNum_lv; ++i)
            ResPointSltFilterMod::SetFtLv(i, i == 0 || i == 2 ? 1 : 0, par->filterJs);
        UIClass::OpenUIMod(name, par, "tez-snapshot", true);
        return;
    }
    if (name == PropEquipFilterMod::kModName || name == GenExpFilterMod::kModName) {
        OpenFilterSample(name);
        return;
    }
    UIClass::OpenUIMod(name, nullptr, "tez-snapshot", true);
}

// The country-code picker from its template on the window canvas, its list shown and filtered by
// the sample search; false when it does not load.
bool ShowPickerSample(std::string& error) {
    SceneObject* canvas = SceneObject::Find("gameCanvas");
    SceneObject* pane = canvas != nullptr ? UIClass::GetUIComp_Buff(kPickerTemplate, canvas) : nullptr;
    auto* picker = pane != nullptr ? pane->GetComponent<CountryPaneControl>() : nullptr;
    if (picker == nullptr) {
        error = "its template did not load";
        return false;
    }
    platform::Engine::Step();
    picker->ShowList();
    platform::InputField* field =
        picker->MobileInputField_Find != nullptr ? picker->MobileInputField_Find->inputField() : nullptr;
    if (field != nullptr) field->SetText(kPickerSearch);
    // The headless field keeps what is typed as state only: the picture writes it where the
    // field shows its text, over the hint.
    if (SceneObject* search = pane->FindChild("MobileInputField_Find")) {
        if (SceneObject* hint = search->FindChild("Placeholder")) hint->SetActive(false);
        if (SceneObject* shown = search->FindChild("Text"))
            if (auto* text = shown->GetComponent<platform::Text>()) text->SetText(kPickerSearch);
    }
    return true;
}

// The phone-account window in another state: state 4 as after a code sent to the first sample
// account (the countdown left out, since it follows the clock).
void ShowPhoneState(int state) {
    auto* mod = dynamic_cast<LoginMobileMod*>(ModManage::GetModBaseByName(LoginMobileMod::kModName));
    if (mod == nullptr) return;
    if (state == 4) mod->phone = "13900000002";
    mod->nowState = state;
    mod->RefreshUI();
}

// The start window's picture shows it over the background only: the account window that its login
// opens (the test login, without a platform SDK) is closed again.
void CloseAccountWindow() {
    // The launch configuration's login mode picks the account window: the test login or the phone's.
    const auto open = [] {
        TezModBase* editor = ModManage::GetModBaseByName(QDSDKClientEditorLoginMod::kModName);
        return editor != nullptr ? editor : ModManage::GetModBaseByName(LoginMobileMod::kModName);
    };
    StepUntil([&] { return open() != nullptr && !UIClass::ModOpening(); });
    if (TezModBase* account = open()) account->ReleaseMe(true, true);
}

// The sample selection of the battle's picture: the heads-up display shows the player's first
// general and, as the target of a previewed attack, the other side's first general after a loss of
// a third of its life. The preview is made up for the picture, not worked out by the battle rules.
void SelectSample() {
    WarChessMod* mod = WarChessMod::warChessMod;
    if (mod == nullptr || mod->warData == nullptr) return;
    const WarData& war = *mod->warData;
    const auto first = [&](int team) -> GenDataPtr {
        const TeamData* data = war.TeamAt(team);
        if (data == nullptr) return nullptr;
        for (const GenDataPtr& g : data->genList)
            if (g != nullptr) return g;
        return nullptr;
    };
    const GenDataPtr own = first(war.userTeamIndex), target = first(1 - war.userTeamIndex);
    if (own == nullptr || target == nullptr) return;
    MapLogic::tryRunWarData = mod->warData->Clone(true);
    const TeamDataPtr& after = MapLogic::tryRunWarData->teamList[target->flag];
    if (GenDataPtr hit = after != nullptr ? after->GetGenDataInGenList(target->hash) : nullptr)
        hit->life = target->life - target->life / 3;
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo, own);
    Notice::DispatchEvent(VSGenInfoUIEvent::VSShowGenInfo_skillTarget, target);
}

// The sample step banner of the battle's picture: the player's side begins its step, and the state
// list of the player's first general is open on states made up for the picture (one of them
// hidden, which the list leaves out).
void BannerSample() {
    WarChessMod* mod = WarChessMod::warChessMod;
    if (mod == nullptr || mod->warData == nullptr) return;
    const WarData& war = *mod->warData;
    if (mod->VSRoundPlay != nullptr) {
        mod->VSRoundPlay->SetActive(true);
        if (auto* banner = mod->VSRoundPlay->GetComponent<VSRoundPlayUIBaseControl>()) {
            const int maxRound = war.endJudgmentInfo != nullptr ? war.endJudgmentInfo->maxRoundNum_Fail : -1;
            banner->SetRound(war.GetIndexSorted(war.nowRoundStep), war.nowRound, maxRound, nullptr);
        }
    }
    const TeamData* team = war.TeamAt(war.userTeamIndex);
    if (team == nullptr || team->genList.empty() || team->genList.front() == nullptr) return;
    const GenDataPtr& own = team->genList.front();
    const std::pair<const char*, std::pair<int, int>> states[] = {
        {"buffB_LX", {3, 0}}, {"buffA_GJ", {0, 2}}, {"buffB_YC", {2, 0}}, {"buffB_ZS", {4, 0}}};
    for (size_t i = 0; i < std::size(states) && i < own->buffIDArr.size(); ++i) {
        own->buffIDArr[i] = states[i].first;
        own->buffRoundArr[i] = states[i].second.first;
        own->buffTimesArr[i] = states[i].second.second;
    }
    mod->ShowGenStateListDetail(own);
}

// The sample skill press of the battle's picture: the player's first general selected, its skills
// on the skill bar (shown for the picture), and the board's long press on the first skill that has
// a shown run area (else the first skill), which opens its detail popup over the button.
void PressSampleSkill() {
    WarChessMod* mod = WarChessMod::warChessMod;
    if (mod == nullptr || mod->warData == nullptr || mod->Object() == nullptr) return;
    const WarData& war = *mod->warData;
    const TeamData* team = war.TeamAt(war.userTeamIndex);
    if (team == nullptr) return;
    const auto showsRunArea = [](const std::string& id) {
        const TezJson::JsonData entry = BasicDataLogic::GetSkillObj(id);
        const TezJson::JsonData effArr =
            entry.IsNull() || !entry.ContainsKey("effArr") ? TezJson::JsonData(nullptr) : entry["effArr"];
        for (int i = 0; !effArr.IsNull() && effArr.IsArray() && i < effArr.Count(); ++i)
            if (TezJson::JsonReads::IntOrNumberText(effArr[i], "showRunArea", 0) != 0) return true;
        return false;
    };
    // The first general's first skill, unless a later one of the team shows a run area.
    GenDataPtr g;
    int slot = -1;
    for (const GenDataPtr& each : team->genList) {
        for (int k = 1; each != nullptr && k <= 3; ++k) {
            if (each->skillIDArr[k].empty()) continue;
            const bool better =
                slot < 0 || (showsRunArea(each->skillIDArr[k]) && !showsRunArea(g->skillIDArr[slot]));
            if (better) {
                g = each;
                slot = k;
            }
        }
    }
    if (slot < 0) return;
    // The game's top canvas is made by its scene; the picture's is the game canvas.
    if (UIClass::topCanvas() == nullptr) UIClass::SetTopCanvas(SceneObject::Find("gameCanvas"));
    MapLogic::nowSelGenData = g;
    if (SceneObject* bar = mod->skillButCanvasObj) {
        bar->SetActive(true);
        if (auto* group = bar->GetComponent<platform::CanvasGroup>()) group->SetAlpha(1);
    }
    for (int k = 1; k <= 3; ++k) {
        SceneObject* button = mod->skillButArr[k];
        auto* skill = button != nullptr ? button->GetComponent<VSSkillBtnControl>() : nullptr;
        if (skill == nullptr) continue;
        button->SetActive(!g->skillIDArr[k].empty());
        if (!g->skillIDArr[k].empty())
            skill->SetSkill(g, g->skillIDArr[k], g->skillLvArr[k], g->skillRunRound[k], k);
    }
    VSSkillDetailUIControl::HideUI();
    MapLogic::ShowIndexSkillDetail(slot, mod->skillButArr[slot]);
}

// The player's step waits on the player: no batch plays and no search runs.
bool PlayerStepSettled() {
    const WarDataPtr& war = MapLogic::warData;
    return war != nullptr && war->isEntrance == 1 && war->nowRoundStep == war->userTeamIndex &&
           !ServerToClient::IsTaking() && !WarChessAI::IsAIRun() && !MapLogic::isGameOver;
}

void StepWhile(double seconds, const std::function<bool()>& going) {
    for (double t = 0; t < seconds && going(); t += kSettleFrame) platform::Engine::StepSeconds(kSettleFrame);
}

// The deployment confirmed as a player confirms it and the engine's answers played up to the
// player's first step; false when the battle does not get there.
bool ConfirmDeployment() {
    WarChessMod* mod = WarChessMod::warChessMod;
    if (mod == nullptr || mod->warData == nullptr) return false;
    // The picture is of a battle on line, logged into the game server: without a game link the
    // window would lock the step with its connection notice, and the battle plays' stories need
    // the login; the snapshots it sends have no server to reach here.
    LongConnectionManager::isConnecting = true;
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    // The game's top canvas is made by its scene; the picture's is the game canvas (the plays'
    // notices fly on it).
    if (UIClass::topCanvas() == nullptr) UIClass::SetTopCanvas(SceneObject::Find("gameCanvas"));
    mod->EntranceBut_ClickFun({}, "");
    StepWhile(kBattleStartSeconds, [] { return !PlayerStepSettled(); });
    // The step's start selects the default general a little later.
    StepWhile(kSettleSeconds, [] { return true; });
    return PlayerStepSettled();
}

// The battle played to the player's step of `round`: the window's automatic play takes the
// player's steps before it and is cancelled once the last of them has been played.
bool PlayToRound(int round, std::string& error) {
    const std::string step = "the player's step of round " + std::to_string(round);
    if (!ConfirmDeployment()) {
        error = "its battle did not reach the player's first step";
        return false;
    }
    WarChessMod* mod = WarChessMod::warChessMod;
    if (battleClock != nullptr) battleClock->Hurry();
    // The battle counts its rounds from 0; the window shows them from 1.
    const int last = round - 1;
    if (MapLogic::warData->nowRound < last) {
        mod->AutoBut_ClickFun({}, "");
        bool lastSeen = false, cancelled = false;
        StepWhile(kRoundSeconds * round, [&] {
            const WarDataPtr& war = MapLogic::warData;
            if (war == nullptr || MapLogic::isGameOver) return false;
            const bool own = war->nowRoundStep == war->userTeamIndex;
            if (war->nowRound == last - 1 && own) lastSeen = true;
            if (!cancelled && ((lastSeen && !own) || war->nowRound >= last)) {
                WarChessMod::warChessMod->CancelAutoBut_ClickFun({}, "");
                cancelled = true;
            }
            return !(cancelled && !MapLogic::isAuto && war->nowRound >= last && PlayerStepSettled());
        });
        StepWhile(kSettleSeconds, [] { return true; });
    }
    const WarDataPtr& war = MapLogic::warData;
    if (war == nullptr || MapLogic::isGameOver)
        error = "its battle ended before " + step;
    else if (war->nowRound != round - 1 || !PlayerStepSettled() || MapLogic::isAuto)
        error = "its battle did not reach " + step;
    return error.empty();
}

// In the player's step: the first of the player's generals still to act that has an enemy in its
// reach is selected and that enemy tapped once, which previews the attack. Without an enemy in
// reach, the first general to act is selected and the nearest enemy shown as its target.
void TargetSample() {
    const WarDataPtr war = MapLogic::warData;
    WarChessMod* mod = WarChessMod::warChessMod;
    if (war == nullptr || mod == nullptr) return;
    const int user = war->userTeamIndex;
    const TeamData* own = war->TeamAt(user);
    const TeamData* other = war->TeamAt(1 - user);
    if (own == nullptr || other == nullptr) return;
    const auto ready = [](const GenDataPtr& g) {
        return g != nullptr && g->life > 0 && !g->isDie && !g->isRun;
    };
    int first = -1;
    GenDataPtr nearest;
    for (int i = 0; i < static_cast<int>(own->genList.size()); ++i) {
        const GenDataPtr& g = own->genList[i];
        if (!ready(g)) continue;
        if (first < 0) first = i;
        for (const GenDataPtr& enemy : other->genList) {
            if (enemy == nullptr || enemy->life <= 0 || enemy->isDie) continue;
            const auto distance = [&g](const GenDataPtr& e) {
                return std::abs(e->XY.x - g->XY.x) + std::abs(e->XY.y - g->XY.y);
            };
            if (first == i && (nearest == nullptr || distance(enemy) < distance(nearest))) nearest = enemy;
            MapLogic::ClickGen(user, i, false);
            platform::Engine::StepSeconds(kSettleFrame);
            MapLogic::CaseClick(enemy->XY.x, enemy->XY.y, 0);
            platform::Engine::StepSeconds(kSettleFrame);
            if (MapLogic::nowAttXY && *MapLogic::nowAttXY == enemy->XY) return;
        }
    }
    if (first < 0) return;
    MapLogic::ClickGen(user, first, false);
    platform::Engine::StepSeconds(kSettleFrame);
    if (nearest != nullptr) mod->ShowGenInfo(nearest, 1, nullptr);
}

// The sample aim of the battle's picture, played through the window as a player would: the
// deployment confirmed, the engine's answers played up to the player's step, the player's first
// general with a skill selected, and that skill's button of the skill bar clicked. False when the
// battle does not get there.
bool AimSample() {
    WarChessMod* mod = WarChessMod::warChessMod;
    if (!ConfirmDeployment()) return false;
    const WarData& war = *mod->warData;
    const TeamData* team = war.TeamAt(war.userTeamIndex);
    for (int i = 0; team != nullptr && i < static_cast<int>(team->genList.size()); ++i) {
        const GenDataPtr& g = team->genList[i];
        if (g == nullptr || std::all_of(g->skillIDArr.begin() + 1, g->skillIDArr.end(),
                                        [](const std::string& id) { return id.empty(); }))
            continue;
        MapLogic::ClickGen(war.userTeamIndex, i, false);
        for (int n = 3; n >= 1; --n) {
            SceneObject* button = mod->skillButArr[n];
            if (button == nullptr || !button->ActiveInHierarchy()) continue;
            mod->SkillBut_ClickFun({}, std::to_string(n));
            return MapLogic::useSkillIndex > 0;
        }
    }
    return false;
}

// The previewed change pulses with real time; the picture shows it at full strength, so that it is
// the same every run.
void HoldSamplePulse() {
    if (WarChessMod::warChessMod == nullptr || WarChessMod::warChessMod->Object() == nullptr) return;
    for (VSBloodBarControl* bar :
         WarChessMod::warChessMod->Object()->GetComponentsInChildren<VSBloodBarControl>(true))
        if (bar->changeNum != 0 && bar->PreViewCanvasGroup != nullptr)
            bar->PreViewCanvasGroup->SetAlpha(VSBloodBarControl::ALPHA_END);
}

void BubbleSample(const Options& o);

// The sample battle won after its deployment: the other side beaten (its first general fallen,
// the rest routed), the player's first general wounded with every kill; then the hand-over to the
// result window. Nothing is sent: the picture has no game link.
void ResultSample() {
    WarChessMod* mod = WarChessMod::warChessMod;
    if (mod == nullptr || mod->warData == nullptr) return;
    WarData& war = *mod->warData;
    war.isEntrance = 1;
    if (war.additional.IsNull() || !war.additional.IsObject())
        war.additional = TezJson::JsonData::NewObject();
    // the sample stage's record comes without a title
    if (TezJson::JsonReads::TextIfText(war.additional, "title").empty())
        war.additional.SetString("title", "桃园初战");
    TeamData* own = war.TeamAt(war.userTeamIndex);
    TeamData* other = war.TeamAt(1 - war.userTeamIndex);
    if (own == nullptr || other == nullptr) return;
    int kills = 0;
    for (const GenDataPtr& g : other->genList) {
        if (g == nullptr) continue;
        g->lifeBK = g->life / 5;
        g->life = kills == 0 ? 0 : g->life / 3;
        ++kills;
    }
    if (!own->genList.empty() && own->genList.front() != nullptr) {
        GenDataPtr first = own->genList.front();
        first->killNum = kills;
        first->lifeBK = first->life / 10;
        first->life = first->life * 7 / 10;
    }
    WorldMapPVESceneBase::isTestDemo = true;
    GameOverMod::OpenUI(1, 0, mod->warData, false, false, "tez-snapshot", TezJson::JsonData(nullptr));
}

// The window on the sample window's canvas, in its place, after the built pack's tables are in; a
// scratch folder takes the store's cache. False when the window does not open.
bool OpenWindow(const Options& o, SceneObject* window, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path scratch = fs::temp_directory_path(ec) / ("tez-snapshot-" + std::to_string(::getpid()));
    fs::create_directories(scratch, ec);
    platform::AppPaths::SetPersistentDataPath(scratch.string());
    platform::AppPaths::SetStreamingAssetsPath(o.assets);
    platform::AssetCatalogue::SetRoot(o.assets);
    // The same picture every run: the windows' draws (a tip, a picture) come from a fixed seed.
    MathUtils::random.Seed(1);
    ConfigStart config;
    config.Begin();
    StepUntil([&] { return config.state() != ConfigStart::State::Waiting; });
    config.End();
    if (config.state() != ConfigStart::State::Ready)
        platform::EngineLog::LogWarning(
            "tez-snapshot: the built pack's tables are not in; the window shows no table texts");
    LoadFonts();
    const std::vector<std::string> parts = CatalogueTemplates(o.assets, "");
    UIClass::PreloadPrefab(parts);
    StepUntil([&] { return UIClass::PreloadPrefabDone(parts); });
    SceneObject::Destroy(window);
    // The scene manager's fixed step places what the queue holds.
    (void)GameSceneManager::instance();
    ReadLaunchConfig(o);
    if (o.picker || o.iconSheet || o.rowSheet || o.genDetail) {
        const bool shown = o.picker      ? ShowPickerSample(error)
                           : o.iconSheet ? SnapshotGenerals::ShowIconSheet(TEZ_STANDIN_ANSWER_DIR, error)
                           : o.rowSheet  ? SnapshotGenerals::ShowRowSheet(TEZ_STANDIN_ANSWER_DIR, o.layout,
                                                                          o.landscape, error)
                                         : SnapshotGenerals::ShowDetailTip(o.gen, error);
        for (double t = 0; t < 3 * kSettleSeconds; t += kSettleFrame)
            platform::Engine::StepSeconds(kSettleFrame);
        fs::remove_all(scratch, ec);
        return shown;
    }
    if (o.window == WarChessMod::kModName) {
        if (!OpenBattle(o, error)) {
            fs::remove_all(scratch, ec);
            return false;
        }
    } else if (o.preview) {
        // the sample role's team, on the stand-in's sample answers
        std::ostringstream why;
        if (!PreviewJob::LoadSampleRole(TEZ_STANDIN_ANSWER_DIR, why)) {
            error = why.str();
            fs::remove_all(scratch, ec);
            return false;
        }
        UIClass::OpenUIMod(FightPreviewMod::kModName, PreviewJob::SampleRecord(o.stage, "i1"), "tez-snapshot",
                           true, false, -1, true, false);
    } else if (o.stratagem) {
        // the sample role, and the city's state as the server writes it after a draw
        std::ostringstream why;
        if (!PreviewJob::LoadSampleRole(TEZ_STANDIN_ANSWER_DIR, why)) {
            error = why.str();
            fs::remove_all(scratch, ec);
            return false;
        }
        TezJson::JsonData entry = TezJson::JsonData::NewObject();
        entry.SetString("value", kStratagemState);
        TezJson::JsonData strings = TezJson::JsonData::NewObject();
        strings.SetJsonData(std::string("trick_v0_") + RCurMapInfo::GetMapID() + "_" + kStratagemCity, entry);
        RoleDataClass::Instance().DoRootChildUpdate("strings", strings);
        auto par = std::make_shared<ModPar_FightPreviewTrickMod>();
        par->city = kStratagemCity;
        UIClass::OpenUIMod(FightPreviewTrickMod::kModName, par, "tez-snapshot", true, false, -1, true, false);
    } else if (o.roster) {
        if (!SnapshotGenerals::OpenRoster(TEZ_STANDIN_ANSWER_DIR, error)) {
            fs::remove_all(scratch, ec);
            return false;
        }
    } else if (o.pieceWindow) {
        if (!SnapshotGenerals::OpenPieceWindow(TEZ_STANDIN_ANSWER_DIR, o.gen, error)) {
            fs::remove_all(scratch, ec);
            return false;
        }
    } else if (o.window == GenListSelectMod::kModName) {
        if (!SnapshotGenerals::OpenSelectWindow(TEZ_STANDIN_ANSWER_DIR, error)) {
            fs::remove_all(scratch, ec);
            return false;
        }
    } else if (o.equipWindow) {
        if (!SnapshotGenerals::OpenEquipWindow(TEZ_STANDIN_ANSWER_DIR, o.gen, o.pos, error)) {
            fs::remove_all(scratch, ec);
            return false;
        }
    } else if (o.automatic) {
        if (!OpenAutomatic(o, error)) {
            fs::remove_all(scratch, ec);
            return false;
        }
    } else {
        // The sample account's phone, which the bound state shows.
        if (o.bound) AccountCls::phone = SampleSession::kPhone;
        if (o.reconnect) {
            // In the game, the watchdog given up: the dialog as the login manager shows it.
            LoginManager::needReConnect = true;
            LoginManager::ShowReConnMsgbox();
        } else {
            if (o.window == MissionListMod::kModName)
                OpenMissionListSample(o.tab);
            else
                OpenWithSampleData(o.window, o.emptyAccount);
        }
    }
    bool open = StepUntil([&] { return UIClass::CaseModOpen(o.window) && !UIClass::ModOpening(); });
    if (open && o.window == LoginStartMod::kModName) CloseAccountWindow();
    if (open && o.state >= 0 && o.window == LoginMobileMod::kModName) ShowPhoneState(o.state);
    if (open && o.window == ModifyHeadMod::kModName) ChooseSampleHead();
    if (open && o.window == CityResPointListMod::kModName) AnswerSampleCity();
    if (open && o.roster) open = SnapshotGenerals::ShowRosterTab(o.tab, o.sort, error);
    if (open && o.preview) {
        // its refresh, then the estimate of the battle
        const auto estimated = [] {
            auto* mod =
                dynamic_cast<FightPreviewMod*>(ModManage::GetModBaseByName(FightPreviewMod::kModName));
            return mod != nullptr && mod->starting && !mod->corRf.IsRunning() &&
                   mod->CaseEvaluateComplete() != 0;
        };
        for (double t = 0; t < kBattleStartSeconds && !estimated(); t += kSettleFrame)
            platform::Engine::StepSeconds(kSettleFrame);
        if (!estimated()) {
            open = false;
            error = "its estimate did not end";
        }
    }
    if (open && o.stratagem) {
        // the proposal list comes a second after the window's start
        const auto listed = [] {
            auto* mod = dynamic_cast<FightPreviewTrickMod*>(
                ModManage::GetModBaseByName(FightPreviewTrickMod::kModName));
            return mod != nullptr && mod->TrickListUI1 != nullptr && mod->TrickListUI1->ActiveInHierarchy();
        };
        for (double t = 0; t < kBattleStartSeconds && !listed(); t += kSettleFrame)
            platform::Engine::StepSeconds(kSettleFrame);
        if (!listed()) {
            open = false;
            error = "its proposal list did not show";
        }
    }
    if (open && o.window == WorldMapPVEMod::kModName) {
        // The start routine runs on the clock: the map, the cities, the curtain, then 2 s.
        open = SampleSession::WaitForWorldMap(kBattleStartSeconds, kSettleFrame);
        if (!open) error = "its start routine did not finish";
        // the bar and the team tips first: the bar's rebuild lays the cities out again, which would
        // close the tips, and the team tips' waits would outlast the king's talk
        if (open) PrepareSampleCities();
        if (open) ShowSampleTeamBar(o.state == 1);
        if (open) ShowSampleTeamTips();
        if (open) OpenSampleCityTips();
        if (open) ShowSampleStoryLine();
    }
    if (open && o.serverListAll) {
        // as the page's tab shows it, once the late start has shown the first page
        const auto list = [] {
            return dynamic_cast<LoginServerListMod*>(
                ModManage::GetModBaseByName(LoginServerListMod::kModName));
        };
        StepUntil(
            [&] { return list() != nullptr && list()->curPar != nullptr && list()->curPar->tabIndex >= 0; });
        if (LoginServerListMod* mod = list()) {
            if (mod->TabList != nullptr) mod->TabList->TabSelect(nullptr, 2, true);
            mod->ShowTab(2, false);
        }
    }
    if (open && o.window == WarChessMod::kModName) {
        // The battle's start runs on the clock (the stage, the generals, a second's wait): up to
        // the deployment, bounded in stepped time.
        const auto started = [] {
            const WarChessMod* mod = WarChessMod::warChessMod;
            return mod == nullptr || mod->startDone || !mod->FailReason().empty();
        };
        for (double t = 0; t < kBattleStartSeconds && !started(); t += kSettleFrame)
            platform::Engine::StepSeconds(kSettleFrame);
        const WarChessMod* mod = WarChessMod::warChessMod;
        open = mod != nullptr && mod->startDone;
        // The end-rule summary that the start shows is closed, as the player does: the pictures
        // are of the battle behind it.
        if (open) {
            for (double t = 0; t < kSettleSeconds && !UIClass::CaseModOpen(WarJudgeInfoSimpleMod::kModName);
                 t += kSettleFrame)
                platform::Engine::StepSeconds(kSettleFrame);
            if (TezModBase* top = UIClass::GetTopUIModBase();
                top != nullptr && top->MODNAME == WarJudgeInfoSimpleMod::kModName)
                top->ReleaseMe(true, true);
            StepUntil([] {
                return !UIClass::CaseModOpen(WarJudgeInfoSimpleMod::kModName) && !UIClass::ModOpening();
            });
        }
        if (open && o.select) SelectSample();
        if (open && o.banner) BannerSample();
        if (open && o.bubble) BubbleSample(o);
        // Without the sample bubble the tips stay off the picture: they follow the 3D models,
        // which the plan does not draw.
        if (open && !o.bubble && WarChessMod::warChessMod->cityClickCanvasTr != nullptr)
            WarChessMod::warChessMod->cityClickCanvasTr->SetActive(false);
        if (open && o.round > 0) {
            open = PlayToRound(o.round, error);
            if (open) TargetSample();
        }
        if (open && o.aim && !AimSample()) {
            open = false;
            error = "its battle did not reach the player's step with a skill to aim";
        }
        if (!open && error.empty())
            error = mod == nullptr               ? "it closed as it started"
                    : !mod->FailReason().empty() ? mod->FailReason()
                                                 : "its battle did not start";
    }
    // Pictures come in on later frames, bars and motions ease in: let them land. The automatic
    // battle's screen is taken a second in by its own fixed steps (50 of 20 ms: the text and the
    // logos change on every 20th and 30th only), whatever the machine's speed, well before its
    // result comes at three seconds.
    if (o.automatic) {
        const auto zone = [] {
            const auto* mod = dynamic_cast<const WarChessFullyAutomaticMod*>(
                ModManage::GetModBaseByName(WarChessFullyAutomaticMod::kModName));
            return mod != nullptr ? mod->gameZone : -1;
        };
        for (double t = 0; t < kBattleStartSeconds && zone() >= 0 && zone() < 50; t += kSettleFrame)
            platform::Engine::StepSeconds(kSettleFrame);
    } else {
        for (double t = 0; t < 3 * kSettleSeconds; t += kSettleFrame)
            platform::Engine::StepSeconds(kSettleFrame);
    }
    if (o.automatic && !UIClass::CaseModOpen(WarChessFullyAutomaticMod::kModName)) {
        open = false;
        error = "its loading screen closed before the picture";
    }
    if (open && !o.guide.empty()) open = SnapshotGuide::Show(o.window, o.guide, error);
    if (open && (o.select || o.round > 0)) HoldSamplePulse();
    if (open && o.skillPress) {
        PressSampleSkill();
        // the popup settles over a few frames before it shows
        for (int i = 0; i < 10; ++i) platform::Engine::StepSeconds(kSettleFrame);
    }
    if (open && o.result) {
        ResultSample();
        open =
            StepUntil([] { return UIClass::CaseModOpen(GameOverMod::kModName) && !UIClass::ModOpening(); });
        if (!open) error = "its result window did not open";
        // the stand-in's reply to the result, as the link delivers it
        const WarDataPtr war =
            WarChessMod::warChessMod != nullptr ? WarChessMod::warChessMod->warData : nullptr;
        if (open && war != nullptr) {
            const TezJson::JsonData reply = TezJson::JsonMapper::ToObject(
                standin::LocalServers::BattleResult(war->GetWarResult(1, 0, false)));
            Notice::DispatchEvent(GameOverMod::kResultEvent,
                                  std::any(LongCmdDispatchValue{reply, "1", "", GameOverMod::kResultEvent}));
        }
        for (double t = 0; t < 3 * kSettleSeconds; t += kSettleFrame)
            platform::Engine::StepSeconds(kSettleFrame);
    }
    if (open && o.detail) {
        // as the information button opens it
        WarChessMod::warChessMod->ShowWarChessDetail("");
        open = StepUntil(
            [] { return UIClass::CaseModOpen(WarChessDetailMod::kModName) && !UIClass::ModOpening(); });
        if (!open) error = "its detail dialog did not open";
        for (double t = 0; t < kSettleSeconds; t += kSettleFrame) platform::Engine::StepSeconds(kSettleFrame);
    }
    fs::remove_all(scratch, ec);
    if (!open && error.empty())
        error = "it did not open within " + std::to_string(kMaxLoadFrames) + " frames";
    return open;
}

// The battle's board as the picture backend plans it (cells, generals, the deployment's markers).
render::BoardPlan BattlePlan(const WarData& battle) {
    render::BoardPlan plan = BoardSnapshot::FromBattle(battle, {}, &MapLogic::View());
    BoardSnapshot::AddView(MapLogic::View(), battle.gridSize, plan);
    // The deployment's markers stand on the scene's board, not in the view: its entrance cells.
    const TezJson::JsonData& cells = battle.entranceGrid;
    if (MapLogic::entranceStart && !cells.IsNull() && cells.IsArray()) {
        for (int i = 0; i < cells.Count(); ++i) {
            const TezJson::JsonData cell = cells[i];
            if (cell.IsNull() || !cell.IsObject() || !TezJson::JsonReads::IsNumber(cell["x"]) ||
                !TezJson::JsonReads::IsNumber(cell["y"]))
                continue;
            plan.markers.push_back({TezJson::JsonReads::IntIfNumber(cell, "x", 0),
                                    TezJson::JsonReads::IntIfNumber(cell, "y", 0),
                                    std::string(MapLogic::entranceMarkerPath)});
        }
    }
    return plan;
}

// Scaled to fit the screen and centred: the window's UI is drawn over it.
void DrawBoardUnder(platform::PixelBuffer& screen, render::TextMode mode) {
    const WarDataPtr battle = WarChessMod::warChessMod->warData;
    if (battle == nullptr) return;
    BoardSnapshot::DrawUnder(screen, BattlePlan(*battle), mode);
}

// The sample bubble of the battle's picture: the other side's first general speaks over its tip,
// the other tips stay off (all tips stand where the headless scene's camera puts the generals'
// models, which the plan under the UI does not draw).
void BubbleSample(const Options&) {
    WarChessMod* mod = WarChessMod::warChessMod;
    if (mod == nullptr || mod->warData == nullptr) return;
    const WarData& war = *mod->warData;
    const TeamData* other = war.TeamAt(1 - war.userTeamIndex);
    if (other == nullptr || other->genList.empty() || other->genList.front() == nullptr) return;
    const GenDataPtr speaker = other->genList.front();
    for (const TeamDataPtr& team : war.teamList)
        for (const GenDataPtr& g : team != nullptr ? team->genList : std::vector<GenDataPtr>{})
            if (SceneObject* tip = g != nullptr && g != speaker ? WarChessMod::genTipObj(*g) : nullptr)
                tip->SetActive(false);
    mod->ShowFtTeamDialogue(speaker, "[genName]在此，谁敢与我一战！", 0, nullptr, false);
}

int Main(int argc, char** argv) {
    Options options;
    if (const std::optional<int> done =
            ParseSnapshotCommandLine(argc, argv, options, TEZ_BUILT_ASSET_DIR, std::cout, std::cerr))
        return *done;
    if (options.reconnect) platform::Engine::SetClock(std::make_shared<FixedDeviceTime>());
    if (options.window == WorldMapPVEMod::kModName)
        platform::Engine::SetClock(std::make_shared<PacedClock>());
    if (options.round > 0) platform::Engine::SetClock(battleClock = std::make_shared<PacedClock>());
    // The timed tasks run on the fixed step, as the program runs them.
    platform::Hook tick = platform::Engine::AddFixedStepHook([] { TimeTaskManager::Tick(); });
    RegisterSubsystems();
    if (!options.window.empty() && !options.picker && !options.iconSheet && !options.rowSheet &&
        !options.genDetail && WindowClasses::Find(options.window) == nullptr) {
        std::cerr << "tez-snapshot: no window is registered as '" << options.window << "'\n";
        return 2;
    }
    if (const std::string bad = options.window.empty() ? "" : NotABuiltPack(options.assets); !bad.empty()) {
        std::cerr << "tez-snapshot: the window " << options.window << " cannot open: " << bad << "\n";
        return kExitFailed;
    }
    std::string why;
    if (options.text == render::TextMode::Glyphs && render::TextPainter::FindCjkFont(&why).empty()) {
        std::cerr << "tez-snapshot: " << why << "; texts are drawn as cells\n";
        options.text = render::TextMode::Cells;
    }
    SampleWindow::SetScreen(options.width, options.height, options.dpi / 2.54f);
    // The managers' host, which the launch scene makes before anything asks for it.
    SceneObject::DontDestroyOnLoad(SceneObject::Create(std::string(SingletonComponentHost::HostName)));
    platform::PixelBuffer picture;
    std::vector<std::string> drawnTexts;
    try {
        SceneObject* window = SampleWindow::Build();
        std::string error;
        if (!options.templateKey.empty() && !LoadTemplate(options, window, error)) {
            platform::EngineLog::LogError("tez-snapshot: the template " + options.templateKey +
                                          " does not load: " + error);
            Placeholder(window, options.templateKey);
        }
        if (!options.window.empty() && !OpenWindow(options, window, error)) {
            // No picture: one of a window that is not there would pass for the window.
            std::cerr << "tez-snapshot: the window " << options.window << " does not open: " << error << "\n";
            return kExitFailed;
        }
        platform::Canvas::ForceUpdateCanvases();
        render::SceneRenderer renderer(options.text);
        if (options.window == WarChessMod::kModName && WarChessMod::warChessMod != nullptr &&
            WarChessMod::warChessMod->startDone) {
            picture = platform::PixelBuffer(options.width, options.height, platform::TextureFormat::RGBA32);
            picture.Fill(kTemplateBack);
            DrawBoardUnder(picture, options.text);
            renderer.Draw(picture);
        } else if (options.window == WorldMapPVEMod::kModName) {
            // The 3D map under the window's canvases.
            renderer.SetDrawWorld(true);
            picture = renderer.Draw(options.width, options.height, kTemplateBack);
        } else {
            picture = options.templateKey.empty() && options.window.empty()
                          ? renderer.Draw(options.width, options.height)
                          : renderer.Draw(options.width, options.height, kTemplateBack);
        }
        drawnTexts = renderer.DrawnTexts();
    } catch (const std::exception& e) {
        std::cerr << "tez-snapshot: the window cannot be drawn: " << e.what() << "\n";
        return kExitFailed;
    }
    try {
        render::PictureFile::WritePng(options.out, picture);
    } catch (const std::exception& e) {
        std::cerr << "tez-snapshot: the picture " << options.out << " cannot be written: " << e.what()
                  << "\n";
        return kExitOutput;
    }
    if (!options.texts.empty()) {
        std::ofstream list(options.texts, std::ios::binary | std::ios::trunc);
        for (const std::string& text : drawnTexts) list << text << "\n";
        if (!list.flush()) {
            std::cerr << "tez-snapshot: the text list " << options.texts << " cannot be written\n";
            return kExitOutput;
        }
    }
    std::cout << "tez-snapshot: " << options.width << " x " << options.height << " drawn to " << options.out
              << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return tez::cli::RunWithOutput("tez-snapshot", [&] { return Main(argc, argv); });
}
