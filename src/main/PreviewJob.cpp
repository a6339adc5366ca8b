/*
 * Opens the fight preview for one stage, works it with synthetic touches and prints the texts its
 * controls hold. Run links to the local servers, loads the sample role, sets up the window layer,
 * opens the window and waits for its estimate; it may then play a stratagem, and ends by closing
 * the window or by pressing the attack and playing the battle. The job drives the engine itself:
 * StepUntil and Tap step the frames in which windows load, answer and close. Helpers look windows
 * up by name, so a null result doubles as the sign that a window is closed. Role data has to be in
 * place before the record is built, and the record's callbacks report back into Run's locals.
 */
#include "main/PreviewJob.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string_view>
#include <thread>

#include "app/ApplicationState.h"
#include "app/launch/BridgingActual.h"
#include "app/launch/GameInfo.h"
#include "battle/engine/GenData.h"
#include "battle/engine/TeamData.h"
#include "battle/engine/WarData.h"
#include "battle/engine/WarDataUtils.h"
#include "battle/ui/FightPreviewDownUI0Control.h"
#include "battle/ui/FightPreviewDownUI1Control.h"
#include "battle/ui/FightPreviewDownUI2Control.h"
#include "battle/ui/FightPreviewDownUIContainerControl.h"
#include "battle/ui/FightPreviewMod.h"
#include "battle/ui/FightPreviewTrickItemUIControl.h"
#include "battle/ui/FightPreviewTrickMod.h"
#include "battle/ui/FightPreviewTrickResultMod.h"
#include "battle/ui/ModPar_FightPreviewMod.h"
#include "battle/ui/WarChessDataPreViewTeamScrollUIControl.h"
#include "battle/ui/WarChessDataPreViewUIControl.h"
#include "core/Notice.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "login/base/AccountCls.h"
#include "main/BattleJob.h"
#include "main/BattleReport.h"
#include "main/Interrupts.h"
#include "main/PlayerTouch.h"
#include "main/standin/LocalServers.h"
#include "net/LongConnectionManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/io/AppPaths.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RDataSystem.h"
#include "story/StoryPlayerStyle1Mod.h"
#include "story/StoryTabListUIControl.h"
#include "teams/base/RFightTeams.h"
#include "teams/base/RTeamDataSimple.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "worldmap/base/RCityResPoints.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

// Starts the messages on err; the report lines on out go without it, so the two stay apart when
// both streams end in one log.
constexpr const char* kPrefix = "tez-client preview: ";
// Engine time given to each step. The short pauses below also use it as a bound in real seconds,
// where several steps may fit into one such span.
constexpr double kFrame = 1.0 / 30;
// Bounds in real seconds: the link, the window, the estimate, the press.
constexpr double kLinkSeconds = 10;
// Also bounds the asset loads and window closings. Press casts it to whole seconds, so a fraction
// put here would be dropped there.
constexpr double kOpenSeconds = 20;
constexpr double kEstimateSeconds = 120;
// How long the player reads a box before tapping it.
constexpr double kReadSeconds = 0.3;

// Frames until the condition holds or the real seconds are over; whether it held.
template <class F>
bool StepUntil(F done, double seconds) {
    // The steady clock keeps a change of the system time from stretching or cutting the wait.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is asked before the clock and before the first step, so one that already holds
    // costs no frame.
    while (!done() && std::chrono::steady_clock::now() < until) {
        // Signals are held through the job and take effect between frames.
        Interrupts::SafePoint();
        // The step is the same however long the last frame really took, so engine time and real
        // time may drift apart during a wait.
        platform::Engine::StepSeconds(kFrame);
        // Keeps the loop from spinning at full load while it waits for an answer that needs real
        // time.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more, so a condition met by the very last frame still counts. No frame lies
    // between this call and the one that ended the loop, which matters for a condition with side
    // effects.
    return done();
}

// Looked up anew at each call, since the window can close during any stepped frame. The cast gives
// null both when no window is open under the name and when it is of another type.
FightPreviewMod* Preview() {
    return dynamic_cast<FightPreviewMod*>(ModManage::GetModBaseByName(FightPreviewMod::kModName));
}

// The player's finger: a tap presses the element's centre in one frame and lifts in the next, so
// the event system routes it as it routes a touch; an element off the screen or hidden is not tapped.
bool Tap(SceneObject* target) {
    platform::Vector2 at{};
    // The null test has to come first, and CentreOf fills the point only when it succeeds. A false
    // result has stepped no frame and left the input alone.
    if (target == nullptr || !target->ActiveInHierarchy() || !player::CentreOf(*target, at)) return false;
    platform::Input::SetMousePosition(at);
    platform::Input::SetMouseButton(0, true);
    // The press needs a frame of its own: lifted before this step, the button would be up again
    // before any frame had seen it down.
    platform::Engine::StepSeconds(kFrame);
    platform::Input::SetMouseButton(0, false);
    // A second frame handles the lift, so whatever the touch sets off within that frame has
    // happened when Tap returns.
    platform::Engine::StepSeconds(kFrame);
    // Tells that the touch was made at the point, not that the element took it; callers that
    // depend on the effect wait for it themselves.
    return true;
}

// The first shown object named `name` below `root`, depth first; null when none.
SceneObject* ShownBelow(SceneObject* root, std::string_view name) {
    // The root's own state counts too, unlike in player::Below, which also finds hidden objects.
    if (root == nullptr || !root->ActiveInHierarchy()) return nullptr;
    for (const auto& child : root->Children()) {
        // A hidden child is passed over with all that lies below it, so a hidden namesake does not
        // mask a shown one further on.
        if (!child->ActiveInHierarchy()) continue;
        if (child->Name() == name) return child.get();
        if (SceneObject* found = ShownBelow(child.get(), name)) return found;
    }
    return nullptr;
}

}  // namespace

// Reads role.json and lays each member of its "data" over the role data root. False means a
// message went to err and the role data was not touched, because all checks come before the first
// change.
bool PreviewJob::LoadSampleRole(const std::string& answerDir, std::ostream& err) {
    std::ifstream in(answerDir + "/role.json", std::ios::binary);
    JsonData role;
    try {
        // A file that cannot be opened gives an empty text here, so a missing role goes through
        // the same checks as a broken one.
        role = TezJson::JsonMapper::ToObject(std::string(std::istreambuf_iterator<char>(in), {}));
    } catch (const std::exception& e) {
        err << kPrefix << "the sample role " << answerDir << "/role.json does not read: " << e.what() << "\n";
        return false;
    }
    // The order matters: the kind of value is tested before a key is asked for, and the key before
    // it is indexed.
    if (role.IsNull() || !role.IsObject() || !role.ContainsKey("data") || !role["data"].IsObject()) {
        err << kPrefix << "the sample role " << answerDir << "/role.json holds no data\n";
        return false;
    }
    RoleDataClass& root = RoleDataClass::Instance();
    // The root is initialised first, so that the overrides below land on a prepared root.
    root.Init();
    // DataManage shares ownership of the same root instead of holding a copy. shared_from_this
    // needs the instance to be owned by a shared pointer already.
    DataManage::gameData = root.shared_from_this();
    for (const auto& member : role["data"].Members())
        root.DoRootChildOverride(member.key.View(), member.value);
    // Kept as text: a roleId of 1001 becomes "1001", and a role without one becomes "0".
    // AcceptRoleUpdates uses this id as its key, so it has to run later.
    AccountCls::current_role_id = std::to_string(role.ContainsKey("roleId") ? role["roleId"].ToLong() : 0);
    return true;
}

namespace {

// The window layer as a scene sets it up: a game canvas, the roots, the window queue's host.
void SetUpWindows() {
    // The catalogue needs its root before the prefabs and fonts below are asked for.
    platform::AssetCatalogue::SetRoot(platform::AppPaths::StreamingAssetsPath());
    // The portrait size is given to the scene base and to the screen; change both together, or the
    // two will disagree.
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
    // the lock overlay that the windows put up while they wait, preloaded as the logo screen does
    const std::vector<std::string> preload{TezModBase::kLockLoadingPath, FlyUpText::flyUpTextPath,
                                           FlyUpText::flyUpTextUserPath};
    UIClass::PreloadPrefab(preload);
    // The result is not looked at: a preload still open after kOpenSeconds does not end the
    // set-up.
    StepUntil([&preload] { return UIClass::PreloadPrefabDone(preload); }, kOpenSeconds);
    // the fonts of the game's font list, which the templates' texts take
    std::vector<std::string> keys;
    // Listed fonts that the catalogue does not hold are left out here, so the joint load is asked
    // only for keys that exist.
    for (const std::string& key : GameInfo().fontList)
        if (platform::AssetCatalogue::Exists(key, platform::AssetType::Font)) keys.push_back(key);
    if (keys.empty()) return;
    const platform::AssetLoadHandle load =
        platform::AssetCatalogue::LoadAllAsync(keys, platform::AssetType::Font);
    StepUntil([&load] { return load->IsDone(); }, kOpenSeconds);
    // A load that ran out of time fails the first test, one that ended badly the second. In both
    // cases InitFont is not called and the job goes on without these fonts.
    if (load->IsDone() && load->Status() == platform::AssetLoadStatus::Succeeded)
        TextStyleFormat::InitFont({load->Results().begin(), load->Results().end()});
}

// The city whose stage it is on the current map, else the capital.
std::string CityOfStage(const std::string& stageID) {
    const JsonData map = RCurMapInfo::GetCurMapCFG();
    // A missing map, or one without "cityDict", leaves this null, and the search falls through to
    // the capital.
    const JsonData cities =
        !map.IsNull() && map.IsObject() && map.ContainsKey("cityDict") ? map["cityDict"] : JsonData();
    // The first city whose stage matches wins, in the order of the map's members.
    if (!cities.IsNull() && cities.IsObject())
        for (const auto& member : cities.Members())
            if (RCurMapInfo::GetCityFightStageID(member.key.View()).value_or("") == stageID)
                return std::string(member.key.View());
    return RCurMapInfo::GetCapital();
}

// Kept outside the function because the listener is a plain function bound at compile time and
// cannot capture a local.
ProgramState<bool> cityPointsAnswered{"PreviewJob.cityPointsAnswered", false};
// Neither argument is read: the arrival of the notice is the answer, and the points themselves are
// asked from RCityResPoints.
void OnCityPoints(const std::string&, const std::any&) {
    cityPointsAnswered = true;
}

// A resource-point fight: the city's points as the stand-in reports them, one line, and the
// point's record for the preview.
bool ShowCityPoints(ModPar_FightPreviewMod& par, std::ostream& out, std::ostream& err) {
    RCityResPoints& points = RCityResPoints::instance();
    points.Start();
    const NoticeCallback heard = NoticeCallback::Of<&OnCityPoints>();
    // Listening starts before the request, so an answer given at once is not missed.
    NoticeSubscription heardSub = Notice::AddListener(RCityResPoints::EVT_GetCityRpObjs, heard, 0);
    // Reset before the request, or a notice from an earlier call would pass for this answer.
    cityPointsAnswered = false;
    // Emptied first, so the counts below rest on what this request brings.
    points.ClearRpDict();
    points.GetInfo(par.city);
    const bool answered = StepUntil([] { return cityPointsAnswered.Get(); }, kLinkSeconds);
    // The subscription ends here for both outcomes, before the early return.
    heardSub.Reset();
    if (!answered) {
        err << kPrefix << "the stand-in did not report the resource points of " << par.city << "\n";
        return false;
    }
    int held = 0, mine = 0;
    points.CalcRpNumCityIDLv(held, mine, par.city, "", -1);
    // Null when no record is held under the point's key, which the line below prints as "free".
    par.rpObj = points.GetRpObj(RCityResPoints::GetRpK(par.city, par.id, par.lv, par.index));
    // Levels are stored from zero and printed from one: the wood point with lv 0 reads "wood level
    // 1". The index is printed as stored.
    out << "Resource points of " << RCurMapInfo::GetCityName(par.city) << ": " << held << " held, " << mine
        << " of them yours; " << par.id << " level " << par.lv + 1 << " #" << par.index << " "
        << (par.rpObj ? (points.CaseRpMy(par.rpObj["K"].ToText()) ? "yours" : "another lord's") : "free")
        << "\n";
    return true;
}

// The press and its boxes, tapped: each two-button box printed and its confirm button tapped, once
// the box is laid out, until the opener's confirmation is called; a one-button box or a fly-up
// notice stops the press.
int Press(FightPreviewMod* mod, const bool& confirmed, std::ostream& out, std::ostream& err) {
    // Counts of log entries already dealt with; an entry beyond them is news to the loop.
    size_t boxes = 0, notes = 0;
    if (!Tap(ShownBelow(mod->Object(), "BtnAtk"))) {
        err << kPrefix << "the preview shows no attack button\n";
        return BattleJob::kExitConfig;
    }
    // One bound for the whole press, tested between boxes. The waits inside a box have bounds of
    // their own, so the press can last longer than this.
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::seconds(static_cast<int>(kOpenSeconds));
    // The flag refers to Run's local, which the opener's callback sets during a stepped frame;
    // each round reads it afresh.
    while (!confirmed && std::chrono::steady_clock::now() < until) {
        // Tested before the two-button boxes, so a notice that comes up together with such a box
        // still ends the press.
        if (MessageManager::shown.size() > notes) {
            out << "Stopped: " << MessageManager::shown.back().msg << "\n";
            return BattleJob::kExitConfig;
        }
        if (MessageManager::shownConfirm.size() > boxes) {
            const MessageManager::ShownConfirmMsg box = MessageManager::shownConfirm.back();
            boxes = MessageManager::shownConfirm.size();
            out << "Check: " << box.msg << " (confirmed)\n";
            // Finds the open box's button afresh at each call, and gives null while there is no
            // box or its button is not shown yet.
            const auto enter = [] {
                TezModBase* open = ModManage::GetModBaseByName(MessageManager::kModName);
                return open != nullptr ? ShownBelow(open->Object(), "EnterBtn") : nullptr;
            };
            // the box's buttons are laid out a few frames after it opens
            StepUntil([&enter] { return enter() != nullptr; }, kOpenSeconds);
            // A condition that never holds turns StepUntil into a plain pause during which frames
            // go on.
            StepUntil([] { return false; }, kReadSeconds);
            // Looked up again because frames have passed since the wait; if the button is gone,
            // Tap gets null and does nothing.
            Tap(enter());
            // Goes straight back to the test of the flag, since the two frames of the tap may
            // already have brought the confirmation.
            continue;
        }
        notes = MessageManager::shown.size();
        StepUntil([] { return false; }, kFrame);
    }
    if (!confirmed) {
        err << kPrefix << "the attack press reached no confirmation\n";
        return BattleJob::kExitConfig;
    }
    return BattleJob::kExitDone;
}

// The data preview's two sides as the player reads them: name, kind, total, the bar's split and
// the generals of each column in row order.
void PrintSides(FightPreviewMod* mod, std::ostream& out) {
    // The true also finds the control while it is hidden. Without one, neither the sides nor the
    // bar are printed.
    auto* preview = mod->Object()->GetComponentInChildren<WarChessDataPreViewUIControl>(true);
    if (preview == nullptr) return;
    for (int side = 0; side < 2; ++side) {
        // The side's number ends the names of its controls: side 1 reads "PreText_TeamName1" and
        // lists "Scroll1".
        const std::string n = std::to_string(side);
        out << "Side " << side << ": " << player::TextOf(preview->GetObjByName("PreText_TeamName" + n))
            << " (" << player::TextOf(preview->GetObjByName("PreText_Type" + n)) << "), "
            << player::TextOf(preview->GetObjByName("PreText_TeamLife" + n)) << "\n";
        SceneObject* column = preview->GetObjByName("Scroll" + n);
        auto* ctrl =
            column != nullptr ? column->GetComponent<WarChessDataPreViewTeamScrollUIControl>() : nullptr;
        // The side's heading is already out, so only its line of generals is left off.
        if (ctrl == nullptr) continue;
        std::string gens;
        for (const GenDataPtr& g : ctrl->ListedGens()) {
            gens += (gens.empty() ? "" : ", ") + g->GetName() + " " + std::to_string(g->lv) + "级";
            if (g->chk_result != 0) gens += " (cannot fight)";
        }
        out << "  generals: " << (gens.empty() ? "none" : gens) << "\n";
    }
    // Adding a half before the cast rounds to the nearest whole: a share of 0.636 gives 64. The
    // other side is printed as the rest, 36, so the two add up to 100.
    const int split = static_cast<int>(preview->barSplit * 100 + 0.5f);
    out << "Bar: " << split << " / " << 100 - split << "\n";
}

// The bottom panel: its condition texts in their order and the arena's or world boss's lines.
void PrintPanel(FightPreviewMod* mod, FightPreviewDownUIBaseControl* panel, std::ostream& out) {
    // Comes before the null test, so the sides are printed even when no bottom panel is shown.
    PrintSides(mod, out);
    if (panel == nullptr) return;
    // The texts are static in the base class, so they are read without asking which kind of panel
    // is shown.
    for (int i = 0; i < FightPreviewDownUIBaseControl::cacheTextLen; ++i)
        out << "Condition " << i + 1 << ": "
            << FightPreviewDownUIBaseControl::cacheTexts[static_cast<size_t>(i)] << "\n";
    // The panel's type decides which extra lines follow; a panel of neither kind adds none.
    if (auto* arena = dynamic_cast<FightPreviewDownUI1Control*>(panel)) {
        out << "Arena: " << player::TextOf(arena->PreText_ywtCardText);
        // The box's value is printed only while the player could see it.
        if (arena->ChkBox_ShortFight != nullptr && arena->ChkBox_ShortFight->Object()->ActiveInHierarchy())
            out << ", short fight " << (arena->ChkBox_ShortFight->Value ? "on" : "off");
        out << "\n";
    }
    if (auto* boss = dynamic_cast<FightPreviewDownUI2Control*>(panel)) {
        out << "World boss: mission " << boss->area << "/" << boss->missId << ", switch price "
            << player::TextOf(boss->PreText_SwitchCost) << "\n";
    }
}

// The role-data counters as the server's sync leaves them, so that the updates the stand-in
// pushes (a stratagem's city state, the day's count) apply in order: every key of the sample
// role and the keys a stratagem writes start at the role's "valCount".
void AcceptRoleUpdates(const std::string& answerDir) {
    std::ifstream in(answerDir + "/role.json", std::ios::binary);
    JsonData role;
    try {
        role = TezJson::JsonMapper::ToObject(std::string(std::istreambuf_iterator<char>(in), {}));
    } catch (const std::exception&) {
        // Leaves silently, because Run calls this only after LoadSampleRole has read the same file
        // and reported any trouble with it.
        return;
    }
    // With a "valCount" of 7 each key below starts at 7; when it is absent or no integer, each
    // starts at 1.
    const int64_t count =
        role.ContainsKey("valCount") && role["valCount"].IsInt() ? role["valCount"].ToLong() : 1;
    // Relies on LoadSampleRole having found "data" to be an object; it is not tested again here.
    JsonData counts = JsonData::NewObject();
    for (const auto& member : role["data"].Members()) counts.SetInt64(member.key.View(), count);
    // A key the role already holds is set to the same count again, so the overlap changes nothing.
    for (const char* key : {"strings", "day_any", "timestamps"}) counts.SetInt64(key, count);
    // The role the data is cached for, on the stand-in's server.
    RoleCls& entered = AccountCls::roles[AccountCls::current_role_id];
    entered.role_id = AccountCls::current_role_id;
    entered.server_id = 1;
    // The counters go in before the two flags are raised, so code that waits for the flags finds
    // them filled.
    RDataSystem::RIDValTimeCount = counts;
    RDataSystem::running = true;
    RDataSystem::initDataPrepareComplete = true;
}

// Like TrickResult below, asked afresh for each test: non-null while the window is open, null once
// it is gone.
FightPreviewTrickMod* TrickWindow() {
    return dynamic_cast<FightPreviewTrickMod*>(ModManage::GetModBaseByName(FightPreviewTrickMod::kModName));
}

FightPreviewTrickResultMod* TrickResult() {
    return dynamic_cast<FightPreviewTrickResultMod*>(
        ModManage::GetModBaseByName(FightPreviewTrickResultMod::kModName));
}

// A rich text without its markup, as the player reads it.
std::string Plain(const std::string& text) {
    std::string out;
    bool inTag = false;
    for (char c : text) {
        // An opening bracket sets the flag before the character is copied and a closing one clears
        // it afterwards, so both brackets drop out with what lies between them. A colour tag
        // around "Fire" leaves just "Fire".
        if (c == '<') inTag = true;
        if (!inTag) out += c;
        if (c == '>') inTag = false;
    }
    return out;
}

// Null counts as hidden, so a control that was not found needs no test of its own.
bool Active(const SceneObject* obj) {
    return obj != nullptr && obj->ActiveInHierarchy();
}

// The story's dialogue windows, answered between frames as the player would: a proposal with its
// first choice, the others by tapping the dialogue on. A dialogue still up a while after its tap
// is tapped again.
class DialoguePlayer {
  public:
    // Keeps a reference to the stream, which therefore has to outlive the player.
    explicit DialoguePlayer(std::ostream& out) : out_(out) {}
    // Does at most one thing per call, a lift or a press, and counts on a frame being stepped
    // before the next call. The wait in WorkStratagem calls it ahead of its own condition.
    void Between() {
        // The lift comes before the window is looked up, so the finger is raised even when its
        // press has closed the dialogue.
        if (pressed_) {
            platform::Input::SetMouseButton(0, false);
            pressed_ = false;
            return;
        }
        auto* dialogue =
            dynamic_cast<StoryPlayerStyle1Mod*>(ModManage::GetModBaseByName(StoryPlayerStyle1Mod::kModName));
        if (dialogue == nullptr || dialogue->IsRelease() || dialogue->storyPar == nullptr) return;
        const double now = platform::Engine::RealtimeSinceStartup();
        // Holds back only the dialogue tapped last: tapped at second 10, it is left alone at 11.5
        // and tapped again at 12. A dialogue with another MODID is answered without this delay.
        if (dialogue->MODID == answered_ && now - tappedAt_ < kRetapSeconds) return;
        const JsonData texts =
            dialogue->storyPar->customTabListJs.IsNull()
                ? JsonData(nullptr)
                : JsonObjectUtils::GetChild(dialogue->storyPar->customTabListJs, "textList");
        // An empty or missing list means there is nothing to choose, and the dialogue is tapped on
        // instead.
        const bool choice = !texts.IsNull() && texts.IsArray() && texts.Count() > 0;
        auto* tabs = dialogue->tabListUI != nullptr
                         ? dialogue->tabListUI->GetComponent<StoryTabListUIControl>()
                         : nullptr;
        // Stays null while the first choice or the background does not exist yet; the test below
        // then leaves the dialogue for a later call.
        SceneObject* target = nullptr;
        if (choice) {
            if (tabs != nullptr && !tabs->tabCtrlList.empty() && tabs->tabCtrlList[0] != nullptr)
                target = tabs->tabCtrlList[0]->Object();
        } else {
            target = player::Below(dialogue->Object(), "DialogueBack");
        }
        platform::Vector2 at{};
        if (!Active(target) || !player::CentreOf(*target, at)) return;  // not laid out yet
        // Printed at the first tap only; a repeated tap finds the same MODID. The first text can
        // be read because a choice implies a list that is not empty.
        if (dialogue->MODID != answered_)
            out_ << "Dialogue (" << dialogue->storyPar->genID << "): " << dialogue->storyPar->msg
                 << (choice ? " -> " + texts[0]["text"].ToString() : "") << "\n";
        // Noted only once there is a point to tap, so a dialogue still being laid out does not
        // count as answered.
        answered_ = dialogue->MODID;
        tappedAt_ = now;
        platform::Input::SetMousePosition(at);
        platform::Input::SetMouseButton(0, true);
        pressed_ = true;
    }

  private:
    // Inside the class this hides the shorter player::kRetapSeconds of 1.5.
    static constexpr double kRetapSeconds = 2;
    std::ostream& out_;
    std::string answered_;
    double tappedAt_ = 0;
    bool pressed_ = false;
};

// One stratagem through the windows' buttons, tapped: the preview's stratagem button, the draw,
// the first proposal's dialogue choice "tab_0", the result window's "BtnToPreview"; then the
// preview estimated again.
int WorkStratagem(FightPreviewMod* mod, FightPreviewDownUIBaseControl* panel, std::ostream& out,
                  std::ostream& err) {
    // Null for the panels of other fight kinds, which end here with the same message as a hidden
    // button.
    auto* down = dynamic_cast<FightPreviewDownUI0Control*>(panel);
    if (down == nullptr || !Active(down->BtnZhiJi)) {
        err << kPrefix << "the preview shows no stratagem button (a city attack on an enemy city has one)\n";
        return BattleJob::kExitConfig;
    }
    DialoguePlayer dialogues(out);
    // Every check first gives the dialogue player its turn, so dialogues that come up during one
    // of these waits are answered without the step having to know of them.
    const auto wait = [&dialogues](const std::function<bool()>& done, double seconds) {
        return StepUntil(
            [&] {
                dialogues.Between();
                return done();
            },
            seconds);
    };
    // The notices logged so far; only one that comes after the taps below is given as the reason
    // for stopping.
    const size_t boxes = MessageManager::shown.size();
    Tap(down->BtnZhiJi);
    // The window can be registered before its interface is built, so both are asked for.
    if (!wait([] { return TrickWindow() != nullptr && TrickWindow()->UiExist(); }, kOpenSeconds)) {
        if (MessageManager::shown.size() > boxes)
            out << "Stopped: " << MessageManager::shown.back().msg << "\n";
        err << kPrefix << "the stratagem window did not open\n";
        return BattleJob::kExitConfig;
    }
    FightPreviewTrickMod* trick = TrickWindow();
    // its first refresh, a frame after it starts
    wait([trick] { return Active(trick->State0) || Active(trick->State1); }, kOpenSeconds);
    out << "Stratagems: " << player::TextOf(trick->PreText_CityName) << ", "
        << player::TextOf(trick->PreText_Times) << ", " << player::TextOf(trick->PreText_SuccessRateAdd)
        << "\n";
    std::string status;
    for (SceneObject* line : trick->statusList)
        if (line != nullptr) status += (status.empty() ? "" : "  ") + player::TextOf(line);
    out << "  city: " << status << "\n";
    // Looks the window up itself, since it is asked again after each frame. The first row stands
    // for the whole list and has to exist and be shown.
    const auto rowsShown = [] {
        FightPreviewTrickMod* t = TrickWindow();
        return t != nullptr && Active(t->TrickListUI1) && t->trickItemList[0] != nullptr &&
               Active(t->trickItemList[0]->Object());
    };
    // the draw, unless proposals are open from before
    if (Active(trick->State0) && !Tap(player::Below(trick->State0, "BtnTrickStart"))) {
        err << kPrefix << "the stratagem window shows no draw button\n";
        return BattleJob::kExitConfig;
    }
    if (!wait(rowsShown, kOpenSeconds)) {
        if (MessageManager::shown.size() > boxes)
            out << "Stopped: " << MessageManager::shown.back().msg << "\n";
        err << kPrefix << "the draw showed no proposal\n";
        return BattleJob::kExitConfig;
    }
    // Rows that are missing or hidden are passed over; the number printed is the row's index plus
    // one.
    for (FightPreviewTrickItemUIControl* row : trick->trickItemList) {
        if (row == nullptr || !Active(row->Object())) continue;
        out << "Proposal " << row->index + 1 << ": " << Plain(player::TextOf(row->PreText_Name)) << " ("
            << row->trick_id << ") " << player::TextOf(row->Text_TrickMSG) << " | "
            << player::TextOf(row->PreText_Status) << " | " << player::TextOf(row->PreText_EffInfo) << " | "
            << player::TextOf(row->PreText_SuccessRate) << "\n";
    }
    // Only the first proposal is played. Its row is known to exist because the wait for rowsShown
    // has succeeded.
    Tap(player::Below(trick->trickItemList[0]->Object(), "BtnDialogue"));
    if (!wait([] { return TrickResult() != nullptr && TrickResult()->UiExist(); }, kOpenSeconds)) {
        err << kPrefix << "the stratagem's result window did not open\n";
        return BattleJob::kExitConfig;
    }
    FightPreviewTrickResultMod* result = TrickResult();
    // its refresh, a frame after it starts
    wait([result] { return Active(result->Text_ResultINFO) || Active(result->Text_ResultINFOFail); },
         kOpenSeconds);
    // Only the value 1 is a success; a result without a record counts as a failure. The choice
    // also decides which of the two texts is read.
    const bool success = result->curPar != nullptr && result->curPar->success == 1;
    out << "Outcome: " << (success ? "success" : "failure") << ": "
        << player::TextOf(success ? result->Text_ResultINFO : result->Text_ResultINFOFail) << "\n";
    Tap(result->GetObjByName("BtnToPreview"));
    // Both windows have to be gone before the estimate is looked at, as the dialogue player is no
    // longer called after this.
    if (!wait([] { return TrickWindow() == nullptr && TrickResult() == nullptr; }, kOpenSeconds)) {
        err << kPrefix << "the stratagem window did not close\n";
        return BattleJob::kExitConfig;
    }
    // The preview, set again by the completion, builds and estimates its battle anew.
    if (!StepUntil(
            [mod] { return Preview() == mod && !mod->corRf.IsRunning() && mod->CaseEvaluateComplete() != 0; },
            kEstimateSeconds)) {
        err << kPrefix << "the new estimate did not end within " << kEstimateSeconds << " s\n";
        return BattleJob::kExitConfig;
    }
    // A few more frames let the panel take up the finished estimate before Run reads its texts.
    StepUntil([] { return false; }, 2 * kFrame);
    return BattleJob::kExitDone;
}

// For each general of the player's side that takes shares from its vices and wives (the team's
// input, as the battle set-up made it), the shares and the values it stands on the board with.
void TellShares(const JsonData& stage, const WarData& battle, std::ostream& out) {
    const JsonData sides = JsonObjectUtils::GetChild(stage, "teamList");
    // One index serves both the battle's teams and the input's "teamList", so it is tested against
    // the list's range before it is used there.
    const int user = battle.userTeamIndex;
    const TeamData* own = battle.TeamAt(user);
    if (own == nullptr || sides.IsNull() || !sides.IsArray() || user < 0 || user >= sides.Count()) return;
    const JsonData gens = JsonObjectUtils::GetChild(sides[user], "genList");
    if (gens.IsNull() || !gens.IsArray()) return;
    // One decimal, with a plus sign on request: 12.34 becomes "+12.3" as a share and "12.3" as a
    // value on the board.
    const auto text = [](double v, bool sign) {
        char buf[32];
        std::snprintf(buf, sizeof buf, sign ? "%+.1f" : "%.1f", v);
        return std::string(buf);
    };
    for (const JsonData& gen : gens.Elements()) {
        // The order is attack 0, attack 1, defence 0, defence 1; the keys below and the printed
        // line depend on it.
        double add[4] = {};
        bool any = false;
        const char* keys[] = {"addGenAtt0", "addGenAtt1", "addGenDef0", "addGenDef1"};
        for (int i = 0; i < 4; ++i) {
            // A share that is missing or no number counts as 0, and a general with four zeros is
            // not printed.
            add[i] = TezJson::JsonReads::DoubleIfNumber(gen, keys[i], 0.0);
            any = any || add[i] != 0;
        }
        if (!any) continue;
        const std::string id = JsonObjectUtils::GetString(gen, "id", "");
        // Stays null for a general of the input whom the battle's team does not list; then the
        // shares are printed alone.
        const GenData* board = nullptr;
        for (const GenDataPtr& g : own->genList)
            if (g && g->id == id) board = g.get();
        out << BattleReport::GenName(id) << "'s vices and wives add: attack " << text(add[0], true) << " / "
            << text(add[1], true) << ", defence " << text(add[2], true) << " / " << text(add[3], true);
        if (board != nullptr)
            out << "; on the board: attack " << text(board->att0, false) << " / " << text(board->att1, false)
                << ", defence " << text(board->def0, false) << " / " << text(board->def1, false);
        out << "\n";
    }
}

}  // namespace

// Builds the record the preview window is opened with. The city follows from the stage, and the
// fight type adds its own fields; a type without a branch keeps the common ones. The team is read
// from the loaded role, so that has to come first.
std::shared_ptr<ModPar_FightPreviewMod> PreviewJob::SampleRecord(const std::string& stageID,
                                                                 const std::string& fightType) {
    auto par = std::make_shared<ModPar_FightPreviewMod>();
    par->fightType = fightType;
    par->city = CityOfStage(stageID);
    par->barrierID = stageID;
    // A story battle's id, with which the server's additions are asked for.
    par->unionID = "union_storyft_tez-client_" + stageID + "_p0";
    if (fightType == "ywt") {
        // The sample role's team against the stage's defenders as another player's team.
        const JsonData team = WarDataUtils::GetBarrierFightData(RFightTeams::GetCurSelectFtTeamIndex(),
                                                                par->city, stageID, "i1", JsonData(nullptr));
        JsonData ids = JsonData::NewArray();
        // The battle is built only to read which generals the player's side, team 0, brings. If
        // any step yields nothing, the id list stays empty.
        if (const WarDataPtr war = !team.IsNull() ? WarData::GetWarData(team, false) : nullptr)
            if (const TeamData* own = war->TeamAt(0))
                for (const GenDataPtr& g : own->genList) ids.AddString(g->id);
        JsonData simple = JsonData::NewObject();
        simple.SetJsonData("gen_ids", ids);
        JsonData defender = JsonData(nullptr);
        // The defenders are the second entry, so the list needs at least two teams.
        if (!team.IsNull() && team.ContainsKey("teamList") && team["teamList"].IsArray() &&
            team["teamList"].Count() > 1)
            defender = TezJson::JsonMapper::ToObject(team["teamList"][1].ToJson());
        // The defender was parsed anew from its own text, so adding the stage id here does not
        // change the team data it came from.
        if (!defender.IsNull()) defender.SetString("barrierID", stageID);
        par->SetYwt(simple, defender);
    } else if (fightType == "res1" || fightType == "res2") {
        // The wood point of level 1, index 0, of the city; its record comes from the stand-in.
        par->id = "wood";
        // Levels count from zero, so 0 is the point shown as level 1.
        par->lv = 0;
    } else if (fightType == "world_boss_0") {
        // The boss's mission id is made from the stage: stage "s1" gives "wb_s1".
        par->extParJs = JsonData::NewObject();
        par->extParJs.SetString("area", "P_WorldBoss");
        par->extParJs.SetString("missId", "wb_" + stageID);
    }
    return par;
}

// Gives kExitUsage for an unknown stage, kExitConfig when a step before the battle fails,
// kExitDone when the window is closed without attacking, and otherwise the code of the played
// battle.
int PreviewJob::Run(const PreviewJobOptions& options, std::ostream& out, std::ostream& err) {
    const std::vector<std::string> ids = BattleJob::StageIds();
    // Checked before any server is started, so a mistyped stage ends at once with the list of
    // known ones.
    if (std::find(ids.begin(), ids.end(), options.stageID) == ids.end()) {
        std::string known;
        for (const std::string& id : ids) known += (known.empty() ? "" : ", ") + id;
        err << kPrefix << "unknown stage '" << options.stageID << "' (known stages: " << known << ")\n";
        return BattleJob::kExitUsage;
    }
    // A local on purpose of lifetime: the servers have to last as long as the link and the
    // windows' requests, which run until this function returns.
    standin::LocalServers servers(options.tableDir, options.answerDir);
    LongConnectionManager::ConnectServer(servers.GameUrl());
    if (!StepUntil([] { return LongConnectionManager::isConnecting.Get(); }, kLinkSeconds)) {
        err << kPrefix << "the stand-in's game server " << servers.GameUrl() << " did not take the link\n";
        return BattleJob::kExitConfig;
    }
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    // Comes before the record is built, because the record asks for the role's selected team.
    if (!PreviewJob::LoadSampleRole(options.answerDir, err)) return BattleJob::kExitConfig;
    // Needs the role id that the line above has set.
    if (options.stratagem) AcceptRoleUpdates(options.answerDir);
    SetUpWindows();
    // The boxes the press meets are read back from the message log, as a player reads them.
    MessageManager::recordShown = true;

    // The callbacks below hold references to these locals, so they may be called only while Run is
    // still running.
    bool confirmed = false, cancelled = false;
    JsonData extra;
    const std::shared_ptr<ModPar_FightPreviewMod> par = SampleRecord(options.stageID, options.fightType);
    // Keeps the argument along with the flag, since it is printed only after the press has ended.
    par->confirmCallFunc = [&confirmed, &extra](const JsonData& extraJs) {
        confirmed = true;
        extra = extraJs;
        return true;
    };
    par->cancelCallFunc = [&cancelled] { cancelled = true; };
    // Has to come before the window opens: this call puts the point's record into the par that the
    // window is given.
    if ((options.fightType == "res1" || options.fightType == "res2") && !ShowCityPoints(*par, out, err))
        return BattleJob::kExitConfig;
    UIClass::OpenUIMod(FightPreviewMod::kModName, par, "tez-client", true, false, -1, true, false);
    if (!StepUntil([] { return Preview() != nullptr && Preview()->starting && !Preview()->IsLockLoading(); },
                   kOpenSeconds)) {
        err << kPrefix << "the fight preview did not open\n";
        return BattleJob::kExitConfig;
    }
    // Kept for the rest of the run, but first used after the next wait has shown that the window
    // is still there.
    FightPreviewMod* mod = Preview();
    // the refresh (with the server's additions) done, then the estimate
    if (!StepUntil(
            [] {
                // A window that closes ends the wait at once instead of using up the whole bound;
                // the second test below then turns that into the error.
                return Preview() == nullptr ||
                       (!Preview()->corRf.IsRunning() && Preview()->CaseEvaluateComplete() != 0);
            },
            kEstimateSeconds) ||
        Preview() == nullptr) {
        err << kPrefix << "the estimate did not end within " << kEstimateSeconds << " s\n";
        return BattleJob::kExitConfig;
    }
    // The estimate's end and its text need not fall in the same frame, so a few more are stepped
    // before reading.
    StepUntil([] { return false; }, 2 * kFrame);
    FightPreviewDownUIBaseControl* panel =
        mod->DownUIContainer != nullptr ? mod->DownUIContainer->ShownPanel() : nullptr;
    out << "Fight preview: " << player::TextOf(mod->GetObjByName("PreText_Name")) << " (stage "
        << options.stageID << ", fight type " << options.fightType << ", city " << par->city << ")\n";
    PrintPanel(mod, panel, out);
    if (panel != nullptr && panel->GetObjByName("PreText_Evaluate") != nullptr) {
        out << "Estimate: " << player::TextOf(panel->GetObjByName("PreText_Evaluate"));
        // Any value but 0 ends the wait, yet only 1 comes with a grade; for others the text stands
        // alone.
        if (mod->CaseEvaluateComplete() == 1) out << " (grade " << mod->GetEvaluateResult() << ")";
        out << "\n";
    }
    if (options.stratagem) {
        // A failed stratagem ends the job here with its own code, before any attack.
        if (const int code = WorkStratagem(mod, panel, out, err); code != BattleJob::kExitDone) return code;
        PrintSides(mod, out);
        // Asked again, because the stratagem's completion sets the preview up anew and another
        // panel may be shown now.
        panel = mod->DownUIContainer != nullptr ? mod->DownUIContainer->ShownPanel() : nullptr;
        if (panel != nullptr && panel->GetObjByName("PreText_Evaluate") != nullptr) {
            out << "Estimate after the stratagem: "
                << player::TextOf(panel->GetObjByName("PreText_Evaluate"));
            if (mod->CaseEvaluateComplete() == 1) out << " (grade " << mod->GetEvaluateResult() << ")";
            out << "\n";
        }
    }
    // Puts the report out before the steps that may take long or fail.
    out << std::flush;
    if (!options.attack) {
        Tap(ShownBelow(mod->Object(), "Btn_Close"));
        // The wait gives the close its frames, in which the cancel callback can set the flag
        // printed below.
        StepUntil([] { return Preview() == nullptr; }, kOpenSeconds);
        out << "Closed without attacking" << (cancelled ? " (the opener's cancellation called)" : "") << "\n";
        return BattleJob::kExitDone;
    }
    if (const int code = Press(mod, confirmed, out, err); code != BattleJob::kExitDone) return code;
    out << "Confirmed with " << extra.ToJson() << "\n" << std::flush;
    // Lets the preview finish closing before the battle is built and played.
    StepUntil([] { return Preview() == nullptr; }, kOpenSeconds);
    // The attack as the opener's request starts it: the player's team on the stage.
    const JsonData stage =
        WarDataUtils::GetBarrierFightData(RFightTeams::GetCurSelectFtTeamIndex(), par->city, options.stageID,
                                          options.fightType, JsonData(nullptr));
    // Stays null when the stage gives no data; the shares are then skipped, while PlayBattle is
    // still called with the null.
    WarDataPtr battle;
    try {
        if (!stage.IsNull()) battle = WarData::GetWarData(stage, false);
    } catch (const std::exception& e) {
        err << kPrefix << "the battle of stage " << options.stageID << " cannot be built: " << e.what()
            << "\n";
        return BattleJob::kExitConfig;
    }
    if (battle) TellShares(stage, *battle, out);
    const int code = BattleJob::PlayBattle(battle, BattleJobOptions{}, options.stageID, out, err);
    // The link is kept until the battle has been played.
    LongConnectionManager::Close();
    return code;
}

}  // namespace tez
