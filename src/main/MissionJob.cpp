/*
 * Follows the automatic first mission through the game's shared state, prints a line for each
 * stage and taps what a player would tap. Watch runs both from the scheduler's frames and from
 * Tick, and compares the game's state with what it last saw, so a change is told once. Tick then
 * reads the guide, makes or releases a tap and tests for the end. The first story that is not a
 * modRunFirst_ one sets area_ and missId_, and the job is done once that story has left players_,
 * its record is complete and the mission list has had its turn.
 */
#include "main/MissionJob.h"

#include <algorithm>

#include "app/TimeTaskManager.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/StoryParType.h"
#include "core/Notice.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "missions/AreaMissions.h"
#include "missions/MissionListMod.h"
#include "missions/RTaskList.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoints.h"
#include "roledata/DataDictionary.h"
#include "roledata/MissDicCls.h"
#include "story/RunMissionManager.h"
#include "story/StoryBtnListUIControl.h"
#include "story/StoryPlayer.h"
#include "story/StoryPlayerBaseMod.h"
#include "story/StoryPlayerStyle0Mod.h"
#include "story/WizardPlayClass.h"
#include "story/base/StoryParValue.h"
#include "ui/controls/TabListBase.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

// A player sees where the guide points before tapping there (the window may still settle).
constexpr double kLookSeconds = 0.3;
// The mission list's first tab is tapped for this long at most.
constexpr double kListSeconds = 3;

using player::Below;
using player::CentreOf;
using player::kRetapSeconds;
using player::Now;

// Turns a hidden object into null, so callers need a single test for missing and not visible.
platform::SceneObject* Shown(platform::SceneObject* object) {
    return object != nullptr && object->ActiveInHierarchy() ? object : nullptr;
}

std::string Join(const std::vector<std::string>& items) {
    std::string out;
    // The separator depends on the text so far and not on the position, so an empty item at the
    // front leaves no trace: {"", "a"} gives "a".
    for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

// Where a paragraph goes on success: the story plays only the first index, and none or an end
// index (-1, -2) ends the story.
std::string WinGoto(const std::vector<int>& list) {
    // With {3, 5} the result is "goes on to s3"; the 5 plays no part.
    if (list.empty() || StoryParType::CaseSpeicalJumpIndex(list.front())) return "the story ends";
    return "goes on to s" + std::to_string(list.front());
}

// The element a player taps in a story window: the first button of its row, else the dialogue
// panel, else the mask behind it; null while none is shown.
platform::SceneObject* StoryTarget(TezModBase& window) {
    if (auto* row = window.Object()->GetComponentInChildren<StoryBtnListUIControl>(false))
        if (platform::SceneObject* first = Shown(Below(row->Object(), "Btn_Style0"))) return first;
    // In the Style0 window the panel is passed over and the mask is the target whenever no row
    // button is shown.
    if (window.MODNAME != StoryPlayerStyle0Mod::kModName)
        if (platform::SceneObject* panel = Shown(Below(window.Object(), "DialogueBack"))) return panel;
    return Shown(Below(window.Object(), "MaskBack"));
}

// The paragraphs the game server answers (the sample's complete the mission).
bool IsServerParagraph(int type) {
    return type == 10 || type == 11 || type == 12 || type == 13 || type == 17 || type == 40;
}

std::string TypeName(int type) {
    // Tested before the switch, so the server types share one name and need no cases of their own.
    if (IsServerParagraph(type)) return "server paragraph";
    switch (type) {
        case 0:
            return "message box";
        case 21:
            return "confirm box";
        case 1:
            return "term check";
        case 5:
            return "story window";
        case 7:
            return "guide";
        case 22:
            return "fly-up tip";
        default:
            return "paragraph of type " + std::to_string(type);
    }
}

// Key of players_. WatchPlayers stores under it and WatchEnd looks the story up by it, so both
// must build it here.
std::string KeyOf(const std::string& area, const std::string& missId) {
    return area + " " + missId;
}

}  // namespace

MissionJob::MissionJob(std::ostream& out, bool wrongTap) : out_(out), wrongTap_(wrongTap) {
    // Both registrations are bound to this object's address, so the job has to stay where it was
    // built while they are in force.
    parResultSub_ = Notice::AddListener(std::string(StoryPlayer::EVT_RESULT),
                                        NoticeCallback::Of<&MissionJob::OnParResult>(this), 0);
    // The players move on in the scheduler's frames, several of which a slow frame may hold:
    // each is looked at, so that no paragraph goes by untold.
    watchHook_ = TimeTaskManager::AddFrameEvent(ActionCallback::Of<&MissionJob::Watch>(this));
}

MissionJob::~MissionJob() = default;

void MissionJob::Print(const std::string& line) {
    lines_.push_back(line);
    out_ << line << "\n" << std::flush;
}

std::string MissionJob::Waiting() const {
    // The tests follow the order in which the stages are normally reached, so the first one not
    // yet passed is named.
    std::string what = !refreshed_ ? "waiting for the mission timer's first forced refresh"
                       : !arrived_ ? "waiting for the missions to arrive"
                       : area_.empty()
                           ? "waiting for the automatic mission of mainUI_autoRun"
                           : "waiting for the story of " + missId_ + " to end with the mission complete";
    return what + "; the last stage: " + (lines_.empty() ? std::string("World map shown") : lines_.back());
}

// Safe to run several times in one frame, because each part returns or skips when nothing has
// changed since the last look.
void MissionJob::Watch() {
    if (done_) return;
    WatchRefresh();
    WatchMissions();
    WatchPlayers();
}

void MissionJob::Tick() {
    if (done_) return;
    // The order matters. WatchGuide stamps the time a step appeared before Tap measures the look
    // time from it, and WatchEnd comes last so that it sees a finger Tap has just put down.
    Watch();
    WatchGuide();
    Tap();
    WatchEnd();
}

void MissionJob::WatchRefresh() {
    // A negative forceRf_ts means that no forced refresh has happened yet.
    if (refreshed_ || AreaMissions::forceRf_ts < 0) return;
    refreshed_ = true;
    Print("missions: first forced refresh of " + Join(AreaMissions::cacheRFAreaList));
}

// The missions that arrived, once the timer has regrouped them into their cities.
void MissionJob::WatchMissions() {
    if (arrived_ || !refreshed_ || AreaMissions::cityMissNumOrder.empty()) return;
    std::vector<std::string> areas;
    for (const std::string& area : AreaMissions::ls_AreaKeyVec) {
        const auto records = AreaMissions::GetMissObjs(area);
        if (!records) continue;
        std::vector<std::string> running;
        for (const auto& [missId, node] : *records) {
            const auto* record = dynamic_cast<const MissDicCls*>(node.get());
            // Records of another type or in another state are left out, so an area appears only if
            // it has a running mission.
            if (record != nullptr && record->state == MissionState::RUNNING) running.push_back(missId);
        }
        // Sorting makes the printed line independent of the order in which the records are stored.
        std::sort(running.begin(), running.end());
        if (!running.empty())
            areas.push_back(area + " " + std::to_string(running.size()) + " (" + Join(running) + ")");
    }
    // With nothing running yet arrived_ stays false, and a later look tries again.
    if (areas.empty()) return;
    arrived_ = true;
    Print("missions arrived: " + Join(areas));
    std::vector<std::string> cities;
    for (const std::string& city : AreaMissions::cityMissNumOrder)
        cities.push_back(city.empty() ? "(no city)" : city);
    Print("missions regrouped: " + std::to_string(cities.size()) + " cities (" + Join(cities) + ")");
}

// Works in two passes: the first tells new stories and paragraphs from the cache, the second
// removes the stories that have ended. WatchEnd depends on that removal.
void MissionJob::WatchPlayers() {
    for (const auto& [area, byId] : RunMissionManager::cachePlayerDict) {
        for (const auto& [missId, player] : byId) {
            if (!player || !player->running) continue;
            const std::string key = KeyOf(area, missId);
            Watched& watched = players_[key];
            // A new entry holds an empty weak pointer, so it differs from the player and counts as
            // a start. A second player under the same key does too, and replacing the entry clears
            // the old index, type and win list.
            if (watched.player.lock() != player) {
                watched = Watched{player};
                Print("story started: " + key + " " + MissionCFG::GetMissName(area, missId) + " (story " +
                      player->p_storyId + ", opener " + player->p_Opener + ")");
                // Only the first qualifying story is taken as the awaited mission. Stories whose
                // ID starts with modRunFirst_ are still told but not waited for.
                if (area_.empty() && missId.rfind("modRunFirst_", 0) != 0) {
                    area_ = area;
                    missId_ = missId;
                    name_ = MissionCFG::GetMissName(area, missId);
                }
            }
            // The index is what marks a new paragraph; the same index on a later look prints
            // nothing.
            if (player->storyParCFGValue == nullptr || player->p_stpIndex == watched.index) continue;
            // A term check's outcome is where it went.
            if (watched.type == 1) {
                // watched still describes the paragraph just left. If that was a term check with
                // win list {4}, a move to s4 prints "passed" and a move to s7 prints "failed, on
                // to s7".
                const bool passed = std::find(watched.win.begin(), watched.win.end(), player->p_stpIndex) !=
                                    watched.win.end();
                Print("  term check: " + std::string(passed ? "passed" : "failed") + ", on to s" +
                      std::to_string(player->p_stpIndex));
            }
            // Saved only after the term check above has used the old values. The win list is
            // copied because the player will point at another paragraph by the time it is needed.
            watched.index = player->p_stpIndex;
            watched.type = player->storyParCFGValue->type;
            watched.win = player->storyParCFGValue->winGotoIndexList;
            Paragraph(*player);
        }
    }
    for (auto it = players_.begin(); it != players_.end();) {
        // The job holds players weakly and so does not keep one alive. One that is destroyed or no
        // longer running counts as ended.
        const std::shared_ptr<StoryPlayer> player = it->second.player.lock();
        if (player && player->running) {
            ++it;
            continue;
        }
        Print("story ended: " + it->first);
        // erase returns the next entry, so the loop must not advance again here.
        it = players_.erase(it);
    }
}

// The player must have a current paragraph, as storyParCFGValue is dereferenced unchecked.
// WatchPlayers tests it before calling.
void MissionJob::Paragraph(const StoryPlayer& player) {
    const StoryParValue& par = *player.storyParCFGValue;
    std::string line = "paragraph s" + std::to_string(player.p_stpIndex) + ": " + TypeName(par.type);
    // A paragraph without terms gives an empty string here, as termList[0] would be out of range.
    const std::string term0 = par.termList.empty() ? std::string() : std::string(par.termList[0]);
    switch (par.type) {
        case 5: {
            line += " " + term0;
            // Text without a speaker is printed as narration; with neither speaker nor text
            // nothing is added.
            if (!par.sName.empty())
                line += ", " + par.sName + ": " + par.Msg;
            else if (!par.Msg.empty())
                line += ", narration: " + par.Msg;
            const JsonData list = JsonObjectUtils::GetChild(par.normalPar, "btnList");
            // Paragraphs without buttons have no such array, and the bracketed list is then left
            // out.
            if (!list.IsNull() && list.IsArray()) {
                std::vector<std::string> names;
                for (const JsonData& button : list.Elements())
                    names.push_back(JsonReads::TextForm(button, "text"));
                line += " [" + Join(names) + "]";
            }
            const JsonData jump = JsonObjectUtils::GetChild(par.normalPar, "autoJumpObj");
            if (!jump.IsNull() && jump.IsObject())
                line += " (jumps on by itself after " + JsonReads::TextForm(jump, "delay") + " s)";
            break;
        }
        case 0:
        case 21:
        case 22:
            line += ", " + par.Msg;
            break;
        case 1:
            line += " " + Join(std::vector<std::string>(par.termList.begin(), par.termList.end()));
            break;
        case 7:
            line += " " + term0;
            break;
        default:
            // Types with no case above and no server answer are told by their name alone.
            if (IsServerParagraph(par.type))
                line += " (completes the mission; " + WinGoto(par.winGotoIndexList) + ")";
            break;
    }
    Print(line);
}

void MissionJob::OnParResult(const std::string&, const std::any& data) {
    const JsonData* value = StoryPlayer::ResultValue(data);
    // A notice that carries no result value is ignored.
    if (value == nullptr) return;
    // The paragraph it answers is told first.
    WatchPlayers();
    const JsonData& v = *value;
    // Only a result of 1 is told as success; every other number is a failure.
    Print("  server paragraph result: " + JsonReads::TextForm(v, "missId") + " s" +
          JsonReads::TextForm(v, "parIndex") + " -> " +
          (JsonReads::IntIfNumber(v, "result", 0) == 1 ? "success" : "failure"));
}

void MissionJob::WatchGuide() {
    // guiding_ remembers the last look, so start and end are each told once per guide. Setting
    // guideShown_ to -1 makes step 0 of a second guide count as new.
    if (WizardPlayClass::isWizarding && !guiding_) {
        guiding_ = true;
        guideShown_ = -1;
        Print("guide started: " + std::to_string(WizardPlayClass::wizardInfos.size()) + " steps");
    }
    if (!WizardPlayClass::isWizarding) {
        if (guiding_) Print("guide done");
        guiding_ = false;
        return;
    }
    const std::shared_ptr<WizardInfo> step = WizardPlayClass::GetNowShowWizardInfo();
    // Between steps, or while the same step stays up, there is nothing to tell, and the time it
    // was first seen is kept.
    if (!WizardPlayClass::isShowWizard || !step || WizardPlayClass::wizardIndex_nowShow == guideShown_)
        return;
    guideShown_ = WizardPlayClass::wizardIndex_nowShow;
    // Tap counts kLookSeconds from this moment.
    guideShownAt_ = Now();
    std::string target = step->objName;
    if (step->wizardType == WizardType::TabClick) target += " tab " + std::to_string(step->tabIndex);
    // Indexes start at 0 and are printed from 1: index 0 of 3 steps reads "1/3".
    Print("guide step " + std::to_string(guideShown_ + 1) + "/" +
          std::to_string(WizardPlayClass::wizardInfos.size()) + ": " + WizardTypeName(step->wizardType) +
          " on " + target + " in " + step->topModName + (step->canfaultTolerant == 0 ? " (strict)" : "") +
          (step->tipText.empty() ? "" : ", tip: " + step->tipText));
}

// A press in this frame, its release in the next, where the element is on the screen.
void MissionJob::Press(platform::SceneObject& target, const std::string& what) {
    platform::Vector2 at{};
    // Without a centre nothing is recorded, so the next Tap is not held back by the retap wait.
    if (!CentreOf(target, at)) return;
    lastTap_ = what;
    lastTapAt_ = Now();
    finger_.Press(at);
    Print("tap: " + what);
}

// Another element of the guided window than the guide's target, tapped once.
bool MissionJob::TapWrong() {
    TezModBase* top = UIClass::GetTopUIModBase();
    platform::SceneObject* target = WizardPlayClass::nowShowObject.lock().get();
    if (top == nullptr || target == nullptr) return false;
    for (TezUIBase* ui : top->Object()->GetComponentsInChildren<TezUIBase>(false)) {
        platform::SceneObject* o = ui->Object();
        if (o == nullptr || o == target || ui->objName.empty() || !o->ActiveInHierarchy()) continue;
        // Just these four names are tried, and the first one found active in the top window is
        // used. With none of them there the result is false and Tap goes on to the guide's real
        // target.
        if (ui->objName == "BtnSearch" || ui->objName == "BtnVisit" || ui->objName == "CanvasBtnTeamDoor" ||
            ui->objName == "BtnEquipConflate") {
            wrongTapped_ = true;
            wrongName_ = ui->objName;
            // The counter is read before the press, so that Tap can tell afterwards whether it
            // rose.
            refusedMark_ = WizardPlayClass::focusWizardPointCount;
            Press(*o, top->MODNAME + "/" + ui->objName + " (not the guide's target)");
            return true;
        }
    }
    return false;
}

void MissionJob::Tap() {
    // The release takes a Tick of its own, and the outcome of a wrong tap is therefore read on a
    // later one, after the finger is up.
    if (finger_.Lift()) return;
    if (wrongTapped_ && !wrongName_.empty()) {
        // With a mark of 2, a count of 3 now means the guide refused the tap, and a count still at
        // 2 means it was let through.
        Print(WizardPlayClass::focusWizardPointCount > refusedMark_
                  ? "tap refused by the guide: " + wrongName_ + " is not its target"
                  : "tap on " + wrongName_ + " was let through");
        // Clearing the name makes the outcome print once. wrongTapped_ stays set, which prevents a
        // second wrong tap.
        wrongName_.clear();
    }
    // While a window is opening or queued, the top window may be about to change, so no target is
    // chosen.
    if (UIClass::ModOpening() || UIClass::GetPendingModCount() > 0) return;
    platform::SceneObject* target = nullptr;
    std::string what;
    if (WizardPlayClass::isWizarding) {
        // While a guide runs only its shown target is tapped.
        const std::shared_ptr<WizardInfo> step = WizardPlayClass::GetNowShowWizardInfo();
        if (!WizardPlayClass::isShowWizard || !step) return;
        target = WizardPlayClass::nowShowObject.lock().get();
        if (target == nullptr || !target->ActiveInHierarchy()) return;
        // The guided window takes presses only once it is open and unlocked.
        TezModBase* top = UIClass::GetTopUIModBase();
        // Besides an unlocked window, the step must have been up for 0.3 seconds, counted from
        // when WatchGuide first saw it.
        if (top == nullptr || !top->CanCLICK() || Now() - guideShownAt_ < kLookSeconds) return;
        // The deliberate wrong tap is tried only on a strict step. If it is made, the right target
        // waits for a later Tick.
        if (wrongTap_ && !wrongTapped_ && step->canfaultTolerant == 0 && TapWrong()) return;
        what = step->topModName + "/" + step->objName +
               (step->wizardType == WizardType::TabClick ? " tab " + std::to_string(step->tabIndex)
                                                         : std::string()) +
               " (the guide's target)";
    } else if (TezModBase* box = ModManage::GetModBaseByName(MessageManager::kModName)) {
        // A confirm box's button, else a plain box's single one.
        target = player::BoxButton(box->Object());
        // The box is looked for before the story window, so its button goes first when both are
        // open.
        if (target != nullptr) what = std::string(MessageManager::kModName) + "/" + target->Name();
    } else if (auto* story = dynamic_cast<StoryPlayerBaseMod*>(UIClass::GetTopUIModBase())) {
        if (!story->CanCLICK()) return;
        target = StoryTarget(*story);
        if (target != nullptr) what = story->MODNAME + "/" + target->Name();
    }
    if (target == nullptr) return;
    // Only a repeat of the same label has to wait; a different target is tapped at once.
    if (what == lastTap_ && Now() - lastTapAt_ < kRetapSeconds) return;
    Press(*target, what);
}

void MissionJob::WatchEnd() {
    // An empty area_ means that no story has been chosen yet, and a key still in players_ means
    // that it is still running.
    if (area_.empty() || players_.count(KeyOf(area_, missId_)) != 0) return;
    if (!AreaMissions::IsMissComplete(area_, missId_)) return;
    // The finger must be up, because Tick returns at once when done_ is set and a press still held
    // would not be released.
    if (WizardPlayClass::isWizarding || finger_.Down()) return;
    if (!ShowInList()) return;
    Print("mission record: " + area_ + " " + missId_ + " complete");
    Print(kCompletePrefix + area_ + " " + missId_ + " " + name_);
    done_ = true;
}

// With the mission list open, the player looks at its first tab, where the mission shows done.
// False while that tab is still to come.
bool MissionJob::ShowInList() {
    auto* list = dynamic_cast<MissionListMod*>(ModManage::GetModBaseByName(MissionListMod::kModName));
    // Without an open list there is nothing to look at, and true lets the job finish.
    if (list == nullptr || list->TypeTabList == nullptr || listShown_) return true;
    // Stamped on the first call only, so the limit covers the whole wait and not the time since
    // the latest tap.
    if (listTappedAt_ < 0) listTappedAt_ = Now();
    if (list->CurTab() != 0) {
        // A tab that does not come is not waited for long.
        if (Now() - listTappedAt_ > kListSeconds) return true;
        if (UIClass::ModOpening() || !list->CanCLICK()) return false;
        // The label compared with lastTap_ must be the same text as the one given to Press, or the
        // tab would be tapped again without the wait.
        if (platform::SceneObject* tab = Shown(list->TypeTabList->GetTabGameObject(0));
            tab != nullptr &&
            !(lastTap_ == "MissionListMod/TypeTabList tab 0" && Now() - lastTapAt_ < kRetapSeconds))
            Press(*tab, "MissionListMod/TypeTabList tab 0");
        return false;
    }
    listShown_ = true;
    std::vector<std::string> shown;
    // Stops at the smaller of the two counts: with missValLen 5 and 3 stored entries, 3 are read.
    for (int i = 0; i < list->missValLen && i < static_cast<int>(list->missValList.size()); ++i) {
        const RTaskList::TaskVal& task = *list->missValList[i];
        static constexpr const char* kStates[] = {"not started", "running", "ready", "done"};
        // The state indexes kStates, so 3 prints "done"; a value outside 0 to 3 prints "?" instead
        // of reading past the array.
        shown.push_back(task.missID + " " + (task.state >= 0 && task.state <= 3 ? kStates[task.state] : "?"));
    }
    Print("mission list: tab " + list->TypeTabList->GetTabText(0) + ", " + Join(shown));
    return true;
}

}  // namespace tez
