/*
 * Shows a general's tip on the board, its extra speech row, and separate speech bubbles for a side
 * and type. A tip redraws head, name, blood bar and colour from genData when SetFtTeamTip or a
 * colour event calls RefreshUi. Speech travels as an event: ShowFtTeamDialogue posts it, the tip
 * whose general id matches starts a routine, and that routine asks the extra-row control on the
 * same object to load, show and later delete the row. Both kinds of speech end on a map click or a
 * timeout and raise WarChessMod::warChessFtDialogue while they wait.
 */
#include "battle/ui/WarChessFtTeamTipControl.h"

#include <algorithm>

#include "app/audio/RU3Sou.h"
#include "battle/board/MapLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/ui/VSBloodBarControl.h"
#include "battle/ui/VSGenInfoParts.h"
#include "battle/ui/WarChessMod.h"
#include "core/Notice.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/GridEquipBaseControl.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/RawImageControl.h"
#include "ui/controls/TextControl.h"
#include "ui/controls/TextDispatch.h"
#include "ui/framework/MotionBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

namespace {

// This helper and the two below accept a null object and then do nothing, so callers can pass on a
// lookup that failed.
platform::CanvasGroup* GroupOf(platform::SceneObject* obj) {
    return obj != nullptr ? obj->GetComponent<platform::CanvasGroup>() : nullptr;
}

void SetGroupAlpha(platform::SceneObject* obj, float alpha) {
    if (platform::CanvasGroup* g = GroupOf(obj)) g->SetAlpha(alpha);
}

void Relayout(platform::SceneObject* obj) {
    if (obj == nullptr) return;
    if (auto* ui = obj->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

// Waits for showTime seconds of real time (above 0), or until the flag is set.
platform::WaitAwaiter WaitTimeOrClick(const bool& clicked, float showTime) {
    // clicked is held by reference so that a later click is seen; the flag has to outlive the
    // wait. With showTime 3 and a start at 10.0 the wait ends at the first check past 13.0; with 0
    // only the click ends it.
    const double start = platform::Engine::UnscaledTime();
    return platform::WaitUntil([&clicked, showTime, start] {
        return clicked || (showTime > 0 && platform::Engine::UnscaledTime() - start > showTime);
    });
}

}  // namespace

// ---- extra rows

namespace war_ft_team_tip_display {

std::string WarFtTeamItemKey::GetItemPath(const std::string& itemK) {
    return itemK == dialogue ? std::string(dialogue_path) : std::string();
}

std::vector<std::string> WarFtTeamItemKey::GetItemPathArray() {
    return {dialogue_path};
}

void WarFtTeamItemExtraParam::merge(const WarFtTeamItemExtraParam& p1) {
    // -1 means the update says nothing about dialogue, so flag and text stay. 0 and 1 both replace
    // them: an update with 0 makes the next refresh delete the row.
    if (p1.dialogue == -1) return;
    dialogue = p1.dialogue;
    dialogue_msg = p1.dialogue_msg;
}

void WarChessFtTeamTipExtraItemControl::Start() {
    if (itemParentTf == nullptr) itemParentTf = GetObjByName("itemParent");
}

void WarChessFtTeamTipExtraItemControl::SetItemExtra(const std::shared_ptr<WarFtTeamItemExtraParam>& param) {
    // Null drops the stored state, and the refresh then closes the rows. The first request is
    // copied, so the control does not share the caller's object; later ones are merged into that
    // copy.
    if (param == nullptr)
        pm.reset();
    else if (pm == nullptr)
        pm = std::make_shared<WarFtTeamItemExtraParam>(*param);
    else
        pm->merge(*param);
    RefreshUi();
}

void WarChessFtTeamTipExtraItemControl::IntUiFunc() {
    if (itemParentTf == nullptr) itemParentTf = GetObjByName("itemParent");
    dict = std::make_unique<std::map<std::string, ItemExtraValue>>();
}

void WarChessFtTeamTipExtraItemControl::DisUiFunc() {
    // DelItem erases from dict, which would invalidate the iterator of a running loop, so the keys
    // are copied first. Rows go before the table because DelItem finds them through it.
    if (dict != nullptr) {
        std::vector<std::string> keys;
        for (const auto& [k, v] : *dict) keys.push_back(k);
        for (const std::string& k : keys) DelItem(k);
    }
    dict.reset();
    pm.reset();
}

void WarChessFtTeamTipExtraItemControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    DisUi();
}

void WarChessFtTeamTipExtraItemControl::OnDisable() {
    DisUi();
}

void WarChessFtTeamTipExtraItemControl::OnDestroy() {
    DisUi();
    TezCtrlExtend::OnDestroy();
}

void WarChessFtTeamTipExtraItemControl::RefreshUi() {
    if (itemParentTf == nullptr) itemParentTf = GetObjByName("itemParent");
    if (pm == nullptr || itemParentTf == nullptr) {
        DisUi();
        return;
    }
    TezCtrlExtend::RefreshUi();
    if (pm->dialogue == 1)
        AddItem(WarFtTeamItemKey::dialogue, WarFtTeamItemKey::GetItemPath(WarFtTeamItemKey::dialogue));
    else
        DelItem(WarFtTeamItemKey::dialogue);
}

void WarChessFtTeamTipExtraItemControl::AddItem(const std::string& key, const std::string& path) {
    if (dict == nullptr) return;
    // An entry's state runs from 0, new, to 1, loading, to 2, loaded. State 1 starts no second
    // load: OnLoaded calls RefItem, which reads the newest text from pm. State becomes 1 before
    // the request so that an answer arriving at once can still set 2.
    ItemExtraValue& v = (*dict)[key];
    v.itemK = key;
    if (v.state == 2) {
        RefItem(key);
    } else if (v.state == 0) {
        v.state = 1;
        // The table may be dropped or replaced before the answer: the answer checks both.
        std::weak_ptr<int> life = life_;
        UIClass::GetUICompAsync_Buff(path, itemParentTf, [this, life, key](platform::SceneObject* obj) {
            if (life.expired()) {
                if (obj != nullptr) UIClass::DisUIComp_Buff(obj);
                return;
            }
            OnLoaded(key, obj);
        });
    }
}

void WarChessFtTeamTipExtraItemControl::OnLoaded(const std::string& key, platform::SceneObject* obj) {
    // A failed load removes the entry, so the next AddItem starts again from state 0 instead of
    // being held off by state 1.
    if (obj == nullptr) {
        if (dict != nullptr) dict->erase(key);
        return;
    }
    // Without a table, found is only a placeholder iterator; the null test on the next line comes
    // first, so it is never compared. A row whose entry was deleted during the load is handed
    // back, not shown.
    const auto found = dict != nullptr ? dict->find(key) : decltype(dict->end()){};
    if (dict == nullptr || found == dict->end()) {
        UIClass::DisUIComp_Buff(obj);
        return;
    }
    found->second.item = obj;
    found->second.state = 2;
    RefItem(key);
}

platform::Routine WarChessFtTeamTipExtraItemControl::AlphaAgainIE(platform::CanvasGroup* group) {
    co_await platform::WaitSeconds(1);
    group->SetAlpha(1);
}

// Runs for a freshly loaded row and again when a refresh with dialogue 1 meets a row already
// loaded, so sound, alpha and motion restart each time.
void WarChessFtTeamTipExtraItemControl::RefItem(const std::string& key) {
    if (dict == nullptr || pm == nullptr) return;
    const auto found = dict->find(key);
    if (found == dict->end() || found->second.item == nullptr) return;
    platform::SceneObject* row = found->second.item;
    Relayout(row);
    if (key == WarFtTeamItemKey::dialogue) {
        if (auto* text = row->GetComponentInChildren<TextControl>(true))
            text->SetText(pm->dialogue_msg, false);
        else
            TextDispatch::SetText(row, pm->dialogue_msg);
        RU3Sou::PlayUI("talk");
        if (platform::CanvasGroup* g = GroupOf(row)) {
            g->SetAlpha(1);
            platform::RoutineHost::OnObject(row).Start(AlphaAgainIE(g));
        }
        if (auto* motion = row->GetComponentInChildren<MotionBase>(true)) motion->ResetMotion();
    }
    SortItems();
}

void WarChessFtTeamTipExtraItemControl::SortItems() {
    if (dict == nullptr) return;
    // Each loaded row is moved to the end in turn, so the last one moved stays last. With group 0
    // holding a, b and group 1 holding c, the moves are b, a, c, and that is the final order.
    for (int group = 0; group <= 9; ++group) {
        const auto keys = WarFtTeamItemExtraParam::uiSortDict.find(group);
        if (keys == WarFtTeamItemExtraParam::uiSortDict.end()) continue;
        for (auto k = keys->second.rbegin(); k != keys->second.rend(); ++k) {
            const auto found = dict->find(*k);
            if (found != dict->end() && found->second.state == 2 && found->second.item != nullptr)
                found->second.item->SetAsLastSibling();
        }
    }
}

// Also covers a load in progress: item is still null then, so only the entry goes, and OnLoaded
// hands the row back when it finds no entry.
void WarChessFtTeamTipExtraItemControl::DelItem(const std::string& key) {
    if (dict == nullptr) return;
    const auto found = dict->find(key);
    if (found == dict->end()) return;
    if (platform::SceneObject* row = found->second.item; row != nullptr && !row->IsDestroyed()) {
        if (key == WarFtTeamItemKey::dialogue)
            if (auto* motion = row->GetComponentInChildren<MotionBase>(true)) motion->MotionStop();
        // AlphaAgainIE runs on the row and holds its CanvasGroup, so routines stop before the row
        // is destroyed.
        platform::RoutineHost::OnObject(row).StopAll();
        platform::SceneObject::Destroy(row);
    }
    dict->erase(found);
}

int WarChessFtTeamTipExtraItemControl::ItemState(const std::string& key) const {
    if (dict == nullptr) return 0;
    const auto found = dict->find(key);
    return found == dict->end() ? 0 : found->second.state;
}

platform::SceneObject* WarChessFtTeamTipExtraItemControl::Item(const std::string& key) const {
    if (dict == nullptr) return nullptr;
    const auto found = dict->find(key);
    return found == dict->end() ? nullptr : found->second.item;
}

}  // namespace war_ft_team_tip_display

// ---- the unit tip

using war_ft_team_tip_display::WarChessFtTeamTipExtraItemControl;
using war_ft_team_tip_display::WarFtTeamItemExtraParam;

void WarChessFtTeamTipControl::Awake() {
    genCircleIcon = GetObjByName("GenCircleIcon");
    TezCtrlExtend::Awake();
}

void WarChessFtTeamTipControl::SetFtTeamTip(const GenDataPtr& _genData, bool _afterAct) {
    genData = _genData;
    afterAct = _afterAct;
    RefreshUi();
}

void WarChessFtTeamTipControl::SetFtTeamTip(const GenData& _genData, bool _afterAct) {
    // The tip keeps a shared pointer, so a plain reference is matched by address against the war's
    // generals, then against the general already shown. A match shares the live object, and later
    // changes show at the next refresh; otherwise the tip keeps a copy that does not follow the
    // original.
    GenDataPtr held;
    if (MapLogic::warData != nullptr)
        for (const auto& team : MapLogic::warData->teamList)
            for (const GenDataPtr& g : team != nullptr ? team->genList : std::vector<GenDataPtr>{})
                if (g.get() == &_genData) held = g;
    if (held == nullptr && genData != nullptr && genData.get() == &_genData) held = genData;
    SetFtTeamTip(held != nullptr ? held : std::make_shared<GenData>(_genData), _afterAct);
}

void WarChessFtTeamTipControl::IntUiFunc() {
    if (genCircleIcon == nullptr) genCircleIcon = GetObjByName("GenCircleIcon");
    PreText_Name = GetObjByName("PreText_Name");
    Blood = GetComponentByObjName<VSBloodBarControl>("Blood");
    attTipImg = GetComponentByObjName<ImageGroupControl>("attTipImg");
    AdaptState = GetComponentByObjName<ImageGroupControl>("AdaptState");
}

void WarChessFtTeamTipControl::DisUiFunc() {
    PreText_Name = nullptr;
    Blood = nullptr;
    attTipImg = AdaptState = nullptr;
}

std::string WarChessFtTeamTipControl::OwnerKey() const {
    // The window that carries the tip (its canvas), else the event bus's own key.
    return WarChessMod::warChessMod != nullptr ? std::string(WarChessMod::kModName)
                                               : std::string(Notice::DefaultOwnerKey);
}

void WarChessFtTeamTipControl::IntEvtFunc() {
    // The key is worked out once for all three subscriptions. It depends on whether the battle
    // window exists at this moment; a window that appears later does not move them.
    ownerKey_ = OwnerKey();
    setColorSub_ = Notice::AddListener(ownerKey_, EVT_SET_COLOR,
                                       NoticeCallback::Of<&WarChessFtTeamTipControl::OnSetColor>(this), 0);
    dialogueSub_ = Notice::AddListener(ownerKey_, EVT_FT_TEAM_DIALOGUE,
                                       NoticeCallback::Of<&WarChessFtTeamTipControl::OnDialogue>(this), 0);
    mapClickSub_ = Notice::AddListener(ownerKey_, WarChessMod::WarChessMod_MAP_MOUSE_CLICK_EVENT,
                                       NoticeCallback::Of<&WarChessFtTeamTipControl::OnMapClick>(this), 0);
}

void WarChessFtTeamTipControl::DisEvtFunc() {
    setColorSub_.Reset();
    dialogueSub_.Reset();
    mapClickSub_.Reset();
    // Stopping the routine skips its own ending, so its flags are reset here. A tip that was not
    // showing speech leaves the shared warChessFtDialogue alone, since another display may have
    // raised it.
    dialogueCor_.Stop();
    if (dialogue_showing) WarChessMod::warChessFtDialogue = false;
    dialogue_showing = false;
}

void WarChessFtTeamTipControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    genData.reset();
}

void WarChessFtTeamTipControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (genData == nullptr) return;
    GenData& g = *genData;
    // 1. head, aptitude, name
    if (genCircleIcon != nullptr) {
        if (GridEquipBaseControl::setGenCircleIcon.Installed()) {
            GridEquipBaseControl::setGenCircleIcon(*genCircleIcon, g.id, true);
        } else if (auto* head = genCircleIcon->GetComponent<RawImageControl>()) {
            // until the world map's round head is there: the general's head icon
            const std::string icon = VSGenInfoParts::GenIconURL(g.id);
            if (!icon.empty()) head->SetImageName(icon);
        }
    }
    if (AdaptState != nullptr) AdaptState->SetImageIndex(g.adapt, false, true);
    if (PreText_Name != nullptr) TextDispatch::SetTextOnTarget(PreText_Name, g.GetName());
    // 2. blood bar
    if (Blood != nullptr) {
        int cur = 0, curBK = 0, maxNum = 0, change = 0;
        VSBloodBarControl::CalcBloodNum(genData, cur, curBK, maxNum, change, afterAct);
        const bool myTeam = MapLogic::warData != nullptr && g.flag == MapLogic::warData->userTeamIndex;
        Blood->SetBlood(myTeam, cur, curBK, maxNum, change, afterAct, g.aiType, g.tid);
    }
    // 3. colour
    RefreshColor(-1);
    // 4. advantage of the selected general's troop type
    if (attTipImg != nullptr) {
        // -1 stays when no general is selected, when both are on the same side, or when the tile
        // is outside the selection's area. Otherwise 0 means the selected general's type has a
        // ratio above 1 against this one: 1.5 gives 0, exactly 1 gives 1. An adapt outside 0 to 3
        // also gives 1, as the range check keeps it from indexing the table.
        int index = -1;
        const GenDataPtr& sel = MapLogic::nowSelGenData;
        if (sel != nullptr && sel->flag != g.flag && MapLogic::CaseInNowSelArea(g.XY)) {
            const auto inRange = [](int a) { return a >= 0 && a < 4; };
            const bool restrains = inRange(sel->adapt) && inRange(g.adapt) &&
                                   (*WarBasicCfg::adaptRestrainRatio[sel->adapt])[g.adapt] > 1;
            index = restrains ? 0 : 1;
        }
        attTipImg->SetImageIndex(index, false, true);
    }
}

float WarChessFtTeamTipControl::StepAlpha() const {
    if (genData == nullptr || MapLogic::warData == nullptr) return 1;
    // Half alpha marks a general with isRun set while its own side has the step: with nowRoundStep
    // 1, such a general of flag 1 fades and one of flag 0 does not.
    if (MapLogic::warData->nowRoundStep == genData->flag && genData->isRun) return 0.5f;
    return 1;
}

float WarChessFtTeamTipControl::TipAlpha() const {
    const platform::CanvasGroup* g = GroupOf(Object());
    return g != nullptr ? g->Alpha() : 1;
}

void WarChessFtTeamTipControl::RefreshColor(int genHash) {
    if (genData == nullptr) return;
    const float alpha = genHash == -1 ? StepAlpha() : 1;
    // hideUI works in steps: 0 shows head and blood bar, 1 hides only the head, 2 and above hides
    // both. SetActive is called only on a real change.
    if (genCircleIcon != nullptr && genCircleIcon->ActiveSelf() != (genData->hideUI == 0))
        genCircleIcon->SetActive(genData->hideUI == 0);
    if (Blood != nullptr && Blood->Object()->ActiveSelf() != (genData->hideUI < 2))
        Blood->Object()->SetActive(genData->hideUI < 2);
    SetGroupAlpha(Object(), dialogue_showing ? 1 : alpha);
}

void WarChessFtTeamTipControl::OnSetColor(const std::string&, const std::any& data) {
    const int* hash = std::any_cast<int>(&data);
    RefreshColor(hash != nullptr ? *hash : -1);
    RefreshUi();
}

void WarChessFtTeamTipControl::OnDialogue(const std::string&, const std::any& data) {
    const TezJson::JsonData* body = std::any_cast<TezJson::JsonData>(&data);
    if (body == nullptr || body->IsNull() || !body->IsObject() || genData == nullptr) return;
    const auto text = [body](const char* key) {
        const TezJson::JsonData v = body->ContainsKey(key) ? (*body)[key] : TezJson::JsonData(nullptr);
        return v.IsNull() ? std::string() : v.ToString();
    };
    // Each listening tip gets the event, so the id picks the one that speaks.
    if (text("genID") != genData->id) return;
    const std::string msg = text("msg");
    const TezJson::JsonData time =
        body->ContainsKey("showTime") ? (*body)["showTime"] : TezJson::JsonData(nullptr);
    // A missing or non-numeric showTime becomes 0, which leaves the speech up until a map click.
    const float showTime = time.IsNull() || !(time.IsDouble() || time.IsInt() || time.IsLong())
                               ? 0
                               : static_cast<float>(time.ToDouble());
    ShowDialoguage(msg, showTime, nullptr, true);
    // Sent as soon as the routine is started, not when the speech ends.
    Notice::DispatchEvent(EVT_FT_TEAM_DIALOGUE_CallBack);
}

void WarChessFtTeamTipControl::OnMapClick(const std::string&, const std::any&) {
    globalCllicked = true;
}

void WarChessFtTeamTipControl::ShowFtTeamDialogue(const std::string& genID, const std::string& msg, float) {
    // The event body is reused between calls, so all three keys are written each time. The time
    // comes from WarBasicCfg.
    DispatchDialogaugeObj.SetString("genID", genID);
    DispatchDialogaugeObj.SetString("msg", msg);
    DispatchDialogaugeObj.SetDouble("showTime", WarBasicCfg::fight_gen_dialogue_def_show_time);
    Notice::DispatchEvent(EVT_FT_TEAM_DIALOGUE, DispatchDialogaugeObj);
}

void WarChessFtTeamTipControl::ShowDialoguage(const std::string& msg, float showTime,
                                              std::function<void()> action, bool follow) {
    dialogueCor_ = platform::RoutineHost::OnObject(Object()).Start(
        IEShowDialoguage(msg, showTime, std::move(action), follow));
}

platform::Routine WarChessFtTeamTipControl::IEShowDialoguage(std::string msg, float showTime,
                                                             std::function<void()> action, bool follow) {
    // msg and action are taken by value because the routine outlives the call that started it.
    // genData may be cleared during this frame's wait, so it is checked afterwards; action still
    // runs then, so a caller that relies on it goes on.
    co_await platform::NextFrame();
    if (genData == nullptr) {
        if (action) action();
        co_return;
    }
    if (follow && WarChessMod::warChessMod != nullptr &&
        WarChessMod::warChessMod->mapMoveAndScale != nullptr) {
        // (the general's board object, which carries its model)
        if (const auto obj = genData->itemObj.lock(); obj != nullptr && !obj->IsDestroyed())
            MapLogic::SetPosToCenter(obj.get(), false, nullptr, 0.2f);
    }
    dialogue_showing = true;
    SetGroupAlpha(Object(), 1);
    MapLogic::HighlightGen(genData->hash, true);
    auto* extra = Object()->GetComponent<WarChessFtTeamTipExtraItemControl>();
    if (extra != nullptr) {
        auto req = std::make_shared<WarFtTeamItemExtraParam>();
        req->dialogue = 1;
        req->dialogue_msg = msg;
        extra->SetItemExtra(req);
    }
    Relayout(Object());
    if (platform::SceneObject* parent = Object()->Parent()) parent->SetAsLastSibling();
    co_await platform::WaitSeconds(SET_VAL_TIME);
    // Clicks made during the opening wait do not count, as the flag is cleared only now. The
    // timeout is measured from here too, so the speech stays up for SET_VAL_TIME plus showTime.
    globalCllicked = false;
    WarChessMod::warChessFtDialogue = true;
    co_await WaitTimeOrClick(globalCllicked, showTime);
    WarChessMod::warChessFtDialogue = false;
    MapLogic::CaseGenDarkenDelay();
    if (extra != nullptr) {
        auto req = std::make_shared<WarFtTeamItemExtraParam>();
        req->dialogue = 0;
        extra->SetItemExtra(req);
    }
    // The flag has to drop before RefreshColor, which would otherwise hold alpha at 1 and not
    // return a general to half.
    dialogue_showing = false;
    RefreshColor(-1);
    if (action) action();
}

// ---- king signs and doctors

void WarChessFtDialogueControlKingDoctor::ShowDialogue(platform::SceneObject* clickGo, int teamIndex,
                                                       int genType, const std::string& msg, float showTime) {
    // Each side and type has its own bubble: side 1 with type 2 uses dia_1_2. The cache keeps weak
    // handles, so a bubble that has expired or been destroyed is made anew; expired is tested
    // before lock is dereferenced. If creation fails, no message appears.
    const std::string key = "dia_" + std::to_string(teamIndex) + "_" + std::to_string(genType);
    auto found = cacheDictDialogue.find(key);
    if (found == cacheDictDialogue.end() || found->second.expired() || found->second.lock()->IsDestroyed()) {
        platform::SceneObject* obj =
            UIClass::GetUIComp_Buff(teamIndex != 0 ? ItemPath1 : ItemPath0, UIClass::topCanvas());
        if (obj == nullptr) return;
        cacheDictDialogue[key] = obj->Handle();
        found = cacheDictDialogue.find(key);
    }
    platform::SceneObject* obj = found->second.lock().get();
    auto* ctrl = obj->GetComponent<WarChessFtDialogueControlKingDoctor>();
    if (ctrl == nullptr) return;
    ctrl->SetDialogue(teamIndex, genType, msg, showTime);
    if (clickGo != nullptr) {
        if (auto* rect = clickGo->GetComponent<platform::RectTransform>()) {
            // The vertical value is shifted by the screen height: a point at 1500 on a screen of
            // 1920 gives -420. Without clickGo or its RectTransform the bubble keeps its present
            // position.
            const platform::Vector2 p = UIClass::GetGameObjectScreenPoint(*rect, 0.5f, 1);
            if (auto* ui = obj->GetComponent<TezUIBase>()) {
                ui->X.val = p.x;
                ui->X.unit = SetType::Pixel;
                ui->Y.val = p.y - static_cast<float>(TezSceneBase::screenHeight);
                ui->Y.unit = SetType::Pixel;
            }
        }
    }
    Relayout(obj);
}

void WarChessFtDialogueControlKingDoctor::SetDialogue(int _teamIndex, int _genType, const std::string& _msg,
                                                      float) {
    teamIndex = _teamIndex;
    genType = _genType;
    msg = _msg;
    showTime = kShowTime;
    RefreshUi();
    ShowDialoguage(msg, showTime, nullptr);
}

void WarChessFtDialogueControlKingDoctor::RefreshUi() {
    TezCtrlExtend::RefreshUi();
}

void WarChessFtDialogueControlKingDoctor::IntUiFunc() {
    DialoguageBubble = GetObjByName("DialoguageBubble");
    Text_Msg = GetComponentByObjName<TextControl>("Text_Msg");
}

void WarChessFtDialogueControlKingDoctor::DisUiFunc() {
    DialoguageBubble = nullptr;
    Text_Msg = nullptr;
}

void WarChessFtDialogueControlKingDoctor::IntEvtFunc() {
    mapClickSub_ =
        Notice::AddListener(Notice::DefaultOwnerKey, WarChessMod::WarChessMod_MAP_MOUSE_CLICK_EVENT,
                            NoticeCallback::Of<&WarChessFtDialogueControlKingDoctor::OnMapClick>(this), 0);
}

void WarChessFtDialogueControlKingDoctor::DisEvtFunc() {
    mapClickSub_.Reset();
}

void WarChessFtDialogueControlKingDoctor::OnMapClick(const std::string&, const std::any&) {
    globalCllicked = true;
}

void WarChessFtDialogueControlKingDoctor::ShowDialoguage(const std::string& _msg, float _showTime,
                                                         std::function<void()> action) {
    // A new message starts another display; whichever ends first hides the bubble.
    cor_ = platform::RoutineHost::OnObject(Object()).Start(ShowIE(_msg, _showTime, std::move(action)));
}

platform::Routine WarChessFtDialogueControlKingDoctor::ShowIE(std::string _msg, float _showTime,
                                                              std::function<void()> action) {
    co_await platform::NextFrame();
    platform::CanvasGroup* group = GroupOf(DialoguageBubble);
    // The text is set before Relayout so that the layout works on the new message. Parts that were
    // not found are skipped one by one.
    if (Text_Msg != nullptr) Text_Msg->SetText(_msg, false);
    RU3Sou::PlayUI("talk");
    Relayout(Object());
    if (group != nullptr) group->SetAlpha(1);
    if (DialoguageBubble != nullptr)
        if (platform::SceneObject* parent = DialoguageBubble->Parent()) parent->SetAsLastSibling();
    MotionBase* motion =
        DialoguageBubble != nullptr ? DialoguageBubble->GetComponentInChildren<MotionBase>(true) : nullptr;
    if (motion != nullptr) motion->ResetMotion();
    co_await platform::WaitSeconds(SET_VAL_TIME);
    globalCllicked = false;
    WarChessMod::warChessFtDialogue = true;
    co_await WaitTimeOrClick(globalCllicked, _showTime);
    WarChessMod::warChessFtDialogue = false;
    if (motion != nullptr) motion->MotionStop();
    // The bubble is hidden by alpha, not destroyed, so ShowDialogue can take it from the cache for
    // the next message.
    if (group != nullptr) group->SetAlpha(0);
    if (action) action();
}

}  // namespace tez
