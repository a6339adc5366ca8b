/*
 * Drives the tip of one team on the map: its head, its name or a countdown, and a speech bubble.
 * SetFtTeamTip stores the values and sets pmSetting, without which refreshes and updates do
 * nothing. Later changes mostly set rfNextFrame, and Update turns these requests into one
 * RefreshUi. RefreshUi splits into another player's army, a cached story line, a working team with
 * a countdown and the plain name. Bubbles run as one routine at a time in ShowMsgIE, fed by the
 * dialogue cache or by random lines.
 */
#include "worldmap/WorldFtTeamTipControl.h"

#include <algorithm>
#include <utility>

#include "app/GameTime.h"
#include "battle/engine/WarBasicCfg.h"
#include "config/CFGUtils.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/ListUtils.h"
#include "core/MathUtils.h"
#include "core/Notice.h"
#include "core/json/StpKeys.h"
#include "missions/AreaMissions.h"
#include "platform/ui/CanvasGroup.h"
#include "roledata/URLManager.h"
#include "roledata/readers/RBasic.h"
#include "social/RoleIconImageUIControl.h"
#include "social/RoleNickUIControl.h"
#include "teams/base/RFightTeams.h"
#include "ui/controls/CountDownCompStyle0TextControl.h"
#include "ui/controls/GridEquipBaseControl.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/controls/RawImageControlBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "worldmap/FightTeam.h"
#include "worldmap/ItemObjDicInfo.h"

namespace tez {

using platform::SceneObject;

namespace {

constexpr const char* kOtherNickColor = "28FFFF";
// The fallback texts are read up to this index.
constexpr int kMaxFallback = 99;

void Show(SceneObject* obj, bool show) {
    if (obj != nullptr && obj->ActiveSelf() != show) obj->SetActive(show);
}

// The bubble is hidden through its alpha, so its object stays active. An object without a
// CanvasGroup is left as it is.
void SetAlpha(SceneObject* obj, float alpha) {
    if (obj == nullptr) return;
    if (auto* group = obj->GetComponent<platform::CanvasGroup>()) group->SetAlpha(alpha);
}

void Relayout(SceneObject* obj) {
    if (obj == nullptr) return;
    if (auto* ui = obj->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

// Returns null just for a null object or when the component cannot be added, so callers test the
// result once.
template <class T>
T* GetOrAdd(SceneObject* obj) {
    if (obj == nullptr) return nullptr;
    if (T* found = obj->GetComponent<T>()) return found;
    return obj->AddComponent<T>();
}

// The tip's control again after a wait, when its object is still there.
WorldFtTeamTipControl* Alive(const std::weak_ptr<SceneObject>& handle) {
    // Callbacks keep a weak handle and come through here, so one that fires after the tip is
    // destroyed gets null instead of a dangling this.
    const auto obj = handle.lock();
    return obj != nullptr && !obj->IsDestroyed() ? obj->GetComponent<WorldFtTeamTipControl>() : nullptr;
}

}  // namespace

// ---- values

void WorldFtTeamTipControl::SetFtTeamTip(int _tIndex, const std::string& _genID,
                                         const std::string& _ftTeamName, int64_t _rid) {
    tIndex = _tIndex;
    genID = _genID;
    rid = _rid;
    ftTeamName = _ftTeamName;
    if (ftTeamName.empty()) {
        // An empty name is replaced. With a player id or a team record it becomes the default team
        // name built from the leader's name; with index -1 and rid 0 it is the leader's name
        // alone.
        const bool teamRecord = tIndex >= 0 && RFightTeams::GetFightTeamGenData(tIndex) != nullptr;
        ftTeamName = rid != 0 || teamRecord ? LanguageCFG::GetDefTeamName(GenCFG::GetGenName(genID))
                                            : GenCFG::GetGenName(genID);
    }
    // Has to be set before RefreshUi, which returns early without it.
    pmSetting = true;
    RefreshUi();
}

void WorldFtTeamTipControl::EditorSetGenID() {
    SetFtTeamTip(tIndex, genID, "", 0);
}

void WorldFtTeamTipControl::AddDialogueCache(const std::string& _genID, const std::string& msg,
                                             float dialogue_waitingSec, float dialogue_waitingSec_pre,
                                             const std::string& teamName) {
    cacheTupleList.push_back({_genID, msg, dialogue_waitingSec, dialogue_waitingSec_pre, teamName});
}

std::optional<WorldFtTeamTipControl::DialogueCache> WorldFtTeamTipControl::GetDialogueCache(
    const std::string& _genID, bool defIfFind) {
    // Searches from the back, so the newest line of a leader comes first. With lines A1, B1, A2
    // cached, asking for A gives A2, and after its removal A1.
    for (auto it = cacheTupleList.rbegin(); it != cacheTupleList.rend(); ++it) {
        if (it->genID != _genID) continue;
        // Copied before the erase, which would leave a reference into the list dangling.
        DialogueCache found = *it;
        // The base of a reverse iterator lies one element further on, so the iterator is advanced
        // first to make base() point at the found entry itself.
        if (defIfFind) cacheTupleList.erase(std::next(it).base());
        return found;
    }
    return std::nullopt;
}

// ---- set-up

void WorldFtTeamTipControl::IntUiFunc() {
    Text_Msg = GetObjByName("Text_Msg");
    PreText_Name = GetObjByName("PreText_Name");
    DialoguageBubble = GetObjByName("DialoguageBubble");
    SetAlpha(DialoguageBubble, 0);
    genCircleIcon = GetObjByName("genCircleIcon");
    PreText_CountDown = GetComponentByObjName<CountDownCompStyle0TextControl>("PreText_CountDown");
    CountDownContainer = GetObjByName("CountDownContainer");
    NameContainer = GetObjByName("NameContainer");
}

void WorldFtTeamTipControl::DisUiFunc() {
    // The countdown is cleared while its pointer is still held; afterwards all element pointers
    // are dropped together.
    if (PreText_CountDown != nullptr) PreText_CountDown->DoClearUICtrl();
    Text_Msg = PreText_Name = DialoguageBubble = genCircleIcon = nullptr;
    PreText_CountDown = nullptr;
    CountDownContainer = NameContainer = nullptr;
}

void WorldFtTeamTipControl::IntEvtFunc() {
    // The events of the window that hosts the tip.
    TezModBase* host = ModBase();
    // Both notices are taken under the host window's key, or under the default key when the tip
    // has no host.
    ownerKey_ = host != nullptr ? host->MODNAME : std::string(Notice::DefaultOwnerKey);
    resetTargetSub_ = Notice::AddListener(ownerKey_, RESET_TEAM_MOVE_TARGET_CITY,
                                          NoticeCallback::Of<&WorldFtTeamTipControl::OnResetTarget>(this), 0);
    curTeamSub_ = Notice::AddListener(ownerKey_, RFightTeams::EVT_CUR_TEAM_CHANGE,
                                      NoticeCallback::Of<&WorldFtTeamTipControl::OnCurTeamChange>(this), 0);
    // "ArmysChgEvt" must be the same string that BindListenerFuns registers.
    ls_armys = std::make_unique<DataSyncListener>("armys", "ArmysChgEvt", 1.0f, nullptr, false, this);
    ls_armys->superListener = true;
}

void WorldFtTeamTipControl::DisEvtFunc() {
    resetTargetSub_.Reset();
    curTeamSub_.Reset();
    corShowMsg.Stop();
    // A routine stopped halfway does not reach its own last step, so the bubble has to be hidden
    // here.
    SetAlpha(DialoguageBubble, 0);
    if (ls_armys != nullptr) ls_armys->Dispose();
    ls_armys.reset();
}

void WorldFtTeamTipControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // Puts the tip to rest: Update and the notice handlers ignore it until SetFtTeamTip is called
    // again.
    pmSetting = false;
}

void WorldFtTeamTipControl::OnEnable() {
    TezCtrlExtend::OnEnable();
    // Requests a refresh instead of doing it now. A tip enabled before it has values waits for
    // SetFtTeamTip.
    if (pmSetting) rfNextFrame = true;
}

void WorldFtTeamTipControl::OnDisable() {
    DisEvt();
    TezCtrlExtend::OnDisable();
}

void WorldFtTeamTipControl::BindListenerFuns(ListenerFunTable<WorldFtTeamTipControl>& t) {
    t.Class(NAME).Fun("ArmysChgEvt", &WorldFtTeamTipControl::ArmysChgEvt);
}

void WorldFtTeamTipControl::ArmysChgEvt(const DataValue&) {
    rfNextFrame = true;
}

// ---- refresh

bool WorldFtTeamTipControl::IsOtherArmy() const {
    // A rid of 0 means that no player was given, so such a tip follows the same path as the
    // player's own teams.
    return rid != 0 && !RBasic::CaseSelf(rid);
}

bool WorldFtTeamTipControl::IsSelected() const {
    return tIndex == RFightTeams::GetCurSelectFtTeamIndex();
}

bool WorldFtTeamTipControl::IsTravelling() const {
    // A team that moves but is not selected counts as not travelling, so a change of selection can
    // also change the state Update watches.
    if (!IsSelected()) return false;
    const ItemObjDicInfo* team = FightTeam::TeamObj(tIndex);
    return team != nullptr && team->moveRemainingTime > 0;
}

void WorldFtTeamTipControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (!pmSetting) return;
    // Both containers are hidden first, and each path below shows the one it needs.
    Show(CountDownContainer, false);
    Show(NameContainer, false);
    if (IsOtherArmy()) {
        RefreshOtherArmy();
        return;
    }
    if (genCircleIcon != nullptr) {
        if (GridEquipBaseControl::setGenCircleIcon.Installed()) {
            GridEquipBaseControl::setGenCircleIcon(*genCircleIcon, genID, true);
        } else if (auto* raw = genCircleIcon->GetComponentInChildren<RawImageControlBase>(true)) {
            // until the round head is there: the leader's head picture
            raw->SetImageName(GenCFG::GetGenIconURL(genID));
        }
    }
    // Just looks, without removing: the line is taken out by ShowMsgIE, so it survives if the
    // bubble cannot start now. This path leaves the name hidden unless the line brings a team
    // name.
    if (GetDialogueCache(genID, false).has_value()) {
        ShowDialogue(2);
        return;
    }
    const auto team = tIndex >= 0 ? RFightTeams::GetFightTeamGenData(tIndex) : nullptr;
    if (team == nullptr) {
        ShowFtTeamName("");
        return;
    }
    // The end time must lie in the future; when it equals the current time, the name is shown
    // instead of a countdown.
    if (team->working_time > GameTime::GetTimestamp() && PreText_CountDown != nullptr) {
        Show(CountDownContainer, true);
        PreText_CountDown->countDownRepKey = RFightTeams::GetIndexFtTeamStateDoingStr(tIndex) + "\n[time]";
        std::weak_ptr<SceneObject> self = Object()->Handle();
        // The end callback sets the flag and leaves the refresh to Update, so the countdown is not
        // reconfigured from inside its own callback.
        PreText_CountDown->SetEndTimestamp(
            team->working_time,
            [self] {
                if (WorldFtTeamTipControl* tip = Alive(self)) tip->rfNextFrame = true;
            },
            nullptr);
        Relayout(CountDownContainer);
    } else {
        ShowFtTeamName("");
    }
    BringForward();
}

void WorldFtTeamTipControl::RefreshOtherArmy() {
    Show(NameContainer, true);
    if (genCircleIcon != nullptr) {
        // The player's portrait goes on RawAtvIcon when the tip has one, else on the round icon
        // itself.
        SceneObject* head = GetObjByName("RawAtvIcon");
        if (auto* icon = GetOrAdd<RoleIconImageUIControl>(head != nullptr ? head : genCircleIcon))
            icon->SetRoleID(rid, "");
        const auto& backs = URLManager::BackIMGAltlasPathList;
        const auto n = static_cast<int64_t>(backs.size());
        // The double remainder keeps the index in range for a negative id too: with 5 pictures, -7
        // gives -2, then 3, and 12 gives 2. The same player gets the same background each time.
        const auto index = static_cast<size_t>(((rid % n) + n) % n);
        if (auto* back = GetComponentByObjName<ImageControlBase>("Image_IconBack"))
            back->SetImageName(std::string(backs[index]));
    }
    if (auto* nick = GetOrAdd<RoleNickUIControl>(PreText_Name)) {
        std::weak_ptr<SceneObject> self = Object()->Handle();
        // The name's size is known once the nickname is set, so the container is laid out in the
        // callback.
        nick->SetRoleID(rid, "", kOtherNickColor, "", [self] {
            if (WorldFtTeamTipControl* tip = Alive(self)) Relayout(tip->NameContainer);
        });
    }
}

void WorldFtTeamTipControl::ShowFtTeamName(const std::string& showName) {
    Show(NameContainer, true);
    // An empty argument means the stored ftTeamName.
    if (PreText_Name != nullptr) TezModBase::SetText(PreText_Name, showName.empty() ? ftTeamName : showName);
    Relayout(NameContainer);
}

void WorldFtTeamTipControl::BringForward() {
    if (!IsSelected()) return;
    // Moves the parent, not the tip itself, to the end of its siblings; the tip's place inside the
    // parent stays the same.
    if (SceneObject* parent = Object()->Parent()) parent->SetAsLastSibling();
}

void WorldFtTeamTipControl::OnCurTeamChange(const std::string&, const std::any&) {
    if (pmSetting && !IsOtherArmy()) BringForward();
}

// ---- travel watch

void WorldFtTeamTipControl::Update() {
    if (!pmSetting) return;
    if (rfNextFrame) {
        // Cleared before the refresh, so a request made while refreshing is kept for the next
        // frame.
        rfNextFrame = false;
        RefreshUi();
    }
    // The travel state is checked once per ftCheckDelay frames; with a delay of 10 that is on
    // counts 10, 20 and so on. Refresh requests above are served on each frame.
    if (++ftCheckF % ftCheckDelay != 0) return;
    const int state = IsTravelling() ? 1 : -1;
    if (state == ftState) return;
    ftState = state;
    StateChange();
    rfNextFrame = true;
}

void WorldFtTeamTipControl::StateChange() {
    AreaMissions::ReqRreshPsnMissListNextFrame();
    // Styles 1 and 0 take the same branch in ShowMsgIE, where GetRandomMsg tests the travel state
    // again a frame later.
    if (IsSelected() && !IsOtherArmy()) ShowDialogue(IsTravelling() ? 1 : 0);
}

void WorldFtTeamTipControl::OnResetTarget(const std::string&, const std::any& data) {
    // The pointer form of any_cast gives null for a different type instead of throwing, so foreign
    // data is ignored, as is a slot of another team.
    const int* slot = std::any_cast<int>(&data);
    if (!pmSetting || slot == nullptr || *slot != tIndex) return;
    StateChange();
    rfNextFrame = true;
}

// ---- bubble

void WorldFtTeamTipControl::ShowDialogue(int showStyle, const std::any&) {
    // A hidden tip keeps a story line in the cache until it is shown and refreshed again.
    if (corShowMsg.IsRunning() || Object() == nullptr || !Object()->ActiveInHierarchy()) return;
    // A request made while a bubble is running has been dropped above, not queued, so two routines
    // do not write the same bubble.
    corShowMsg = platform::RoutineHost::OnObject(Object()).Start(ShowMsgIE(showStyle));
}

platform::Routine WorldFtTeamTipControl::ShowMsgIE(int showStyle) {
    // The text is chosen one frame after the request, so a line cached later in the same frame can
    // still be picked.
    co_await platform::NextFrame();
    SetAlpha(DialoguageBubble, 0);
    std::string msg;
    float showTime = 1;
    if (showStyle == 0 || showStyle == 1) {
        msg = GetRandomMsg();
        showTime = WarBasicCfg::map_dialogue_show_time;
    } else if (showStyle == 2) {
        // Takes the line out of the cache. The entry is a copy, so it stays valid across the waits
        // below even if the cache changes.
        if (const auto entry = GetDialogueCache(genID, true)) {
            msg = entry->msg;
            showTime = entry->showSec;
            if (!entry->teamName.empty()) {
                ftTeamName = entry->teamName;
                ShowFtTeamName("");
            }
            // The new team name is already visible during this wait; just the bubble is delayed.
            // With a delay of 2 and a show time of 0, the bubble opens after 2 seconds and stays
            // for the configured default time.
            if (entry->delaySec > 0) co_await platform::WaitSeconds(entry->delaySec);
            if (showTime == 0) showTime = WarBasicCfg::map_dialogue_show_time;
        }
    }
    // Without a text the routine ends with the bubble still hidden from the start.
    if (msg.empty()) co_return;
    if (Text_Msg != nullptr) TezModBase::SetText(Text_Msg, msg);
    SetAlpha(DialoguageBubble, 1);
    co_await platform::WaitSeconds(showTime);
    SetAlpha(DialoguageBubble, 0);
}

void WorldFtTeamTipControl::FillFallback(std::vector<std::string>& list, const char* prefix) {
    // Filled once and then reused. Keys are numbered from 0 and reading stops at the first gap:
    // with 0, 1 and 3 present, the list holds 0 and 1.
    if (!list.empty()) return;
    for (int i = 0; i <= kMaxFallback; ++i) {
        const std::string key = prefix + std::to_string(i);
        if (!LanguageCFG::CaseKeyExist(key)) break;
        list.push_back(LanguageCFG::GetText(key));
    }
}

std::string WorldFtTeamTipControl::GetRandomMsg() const {
    const bool travelling = IsTravelling();
    const TezJson::JsonData talks =
        CFGUtils::GetStpChild("cityMasterTalk", TezJson::StpKeys::GetKeys("gen_talks", genID));
    // A leader with an entry of its own uses that alone: if the list for the current state is
    // missing or empty, no line is shown, and the general texts are not tried.
    if (!talks.IsNull() && talks.IsObject()) {
        const char* key = travelling ? "move" : "stop";
        if (!talks.ContainsKey(key)) return {};
        const TezJson::JsonData list = talks[key];
        if (!list.IsArray() || list.Count() == 0) return {};
        // Scales the random number to an index: with 4 lines, 0.6 gives 2. The min covers a random
        // value of exactly 1, which would give 4, one past the end.
        const int index =
            std::min(static_cast<int>(MathUtils::GetRandomFloat() * static_cast<float>(list.Count())),
                     list.Count() - 1);
        const TezJson::JsonData line = list[index];
        return line.IsObject() && line.ContainsKey("info") ? line["info"].ToString() : std::string();
    }
    // A reference, so the texts FillFallback loads stay in the member list for later calls.
    std::vector<std::string>& fallback = travelling ? moveMsgList : stopMsgList;
    FillFallback(fallback, travelling ? "fight_team_msg_mov" : "fight_team_msg_stop");
    if (fallback.empty()) return {};
    return ListUtils::GetRndElement(fallback);
}

}  // namespace tez
