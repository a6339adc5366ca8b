/*
 * Decides what floats over one city, tip or talk bubble, from the held talk request and the tip
 * style last asked for. The event handlers and ShowCityUI store state and set rfNextFrame; the
 * next FixedUpdate then calls RefreshUi, which takes the bubble path while the request's level is
 * 0 or more and the tip path at -1. Both widgets are borrowed from the UIClass pool and given back
 * when replaced or unbound. Binding must have made curDiaValue before a talk can be held.
 */
#include "worldmap/CityItemUIControl.h"

#include <utility>

#include "core/Notice.h"
#include "platform/scene/SceneObject.h"
#include "roledata/FightTeamDicCls.h"
#include "roledata/listen/DataSyncListener.h"
#include "teams/base/RFightTeams.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/CityTipChildControlStyle0.h"
#include "worldmap/CityTipChildControlStylePVP.h"
#include "worldmap/WorldMapPVPMod.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez {

using Bubble = CityDialogueBubbleControl;
using DiaValue = CityDialogueBubbleControl::BubbleCityDiaValue;

namespace {

// The request travels as a pointer inside std::any, and the cast matches the exact type const
// DiaValue*. Any other content, even a non-const pointer, gives null, and the handlers then ignore
// the event.
const DiaValue* RequestOf(const std::any& data) {
    const auto* value = std::any_cast<const DiaValue*>(&data);
    return value != nullptr ? *value : nullptr;
}

}  // namespace

CityItemUIControl::CityItemUIControl() = default;
CityItemUIControl::~CityItemUIControl() = default;

// Stores only. The tip template is exchanged at the next refresh, when ShowTip finds playType
// different from playTypeNear.
void CityItemUIControl::SetPlayType(int type, const TezJson::JsonData& data, bool self) {
    playType = type;
    cityData = data;
    isSelfCity = self;
}

void CityItemUIControl::SetCityItemUI(const std::string& city) {
    cityID = city;
    RefreshUi();
    // An item counts once however often its city is set, because ClearUICtrl takes off just one.
    // Without the flag the count would stay above zero and the timer would outlive the items.
    if (!usesService_) {
        usesService_ = true;
        ++serviceUsers;
    }
    Bubble::StartDialoguage();
}

void CityItemUIControl::EditorSetCity() {
    SetCityItemUI(cityID);
}

void CityItemUIControl::ShowCityUI(int style, int extStyle, bool moveBtn, bool attBtn, bool isMapMove) {
    // The pending change stops first: the new one may finish within its start.
    showCityUICor = {};
    showCityUICor = UIClass::StartRoutine(
        ShowCityUIIE(Object()->Handle(), style, extStyle, moveBtn ? 1 : 0, attBtn ? 1 : 0, isMapMove));
}

void CityItemUIControl::ShowCityUI(platform::Component* ctrl, int style, int extStyle, bool moveBtn,
                                   bool attBtn, bool isMapMove) {
    if (auto* item = platform::ComponentCast<CityItemUIControl>(ctrl))
        item->ShowCityUI(style, extStyle, moveBtn, attBtn, isMapMove);
}

// Static and started with a weak handle, since the item can be destroyed during the five frames of
// waiting; the widget is looked up again afterwards. Without isMapMove there is no wait, so the
// fields are set before ShowCityUI returns. Dropping a talk only sets its level to -1; the bubble
// itself goes back in the following refresh.
platform::Routine CityItemUIControl::ShowCityUIIE(std::weak_ptr<platform::SceneObject> item, int style,
                                                  int extStyle, int moveBtn, int attBtn, bool isMapMove) {
    if (isMapMove)
        for (int i = 0; i < 5; ++i) co_await platform::NextFrame();
    const auto object = item.lock();
    if (object == nullptr || object->IsDestroyed()) co_return;
    auto* self = object->GetComponent<CityItemUIControl>();
    if (self == nullptr) co_return;
    // An opened tip wins over a talk bubble.
    if (style == 1 && extStyle == 1 && self->dialoguage != nullptr && self->curDiaValue != nullptr)
        self->curDiaValue->level = -1;
    self->uiStyle = style;
    self->uiExtStyle = extStyle;
    self->showMoveBtn = moveBtn;
    self->showAttBtn = attBtn;
    self->rfNextFrame = true;
}

std::string CityItemUIControl::GetCurTeamCity() {
    const auto team = RFightTeams::GetCurFightTeamDicCls();
    return team != nullptr ? team->city : std::string();
}

// ---- the talk events

void CityItemUIControl::ShowDialoguageEvt(const std::string&, const std::any& data) {
    const DiaValue* value = RequestOf(data);
    if (value == nullptr || curDiaValue == nullptr) return;
    // An equal or higher level replaces the held request: -1 gives way to 0 and 1, while a held 1
    // refuses a 0.
    if (value->level < curDiaValue->level || value->city != cityID) return;
    curDiaValue->CopyFrom(*value);
    rfNextFrame = true;
}

void CityItemUIControl::HideDialoguageEvt(const std::string&, const std::any& data) {
    const DiaValue* value = RequestOf(data);
    if (value == nullptr || curDiaValue == nullptr || curDiaValue->level != value->level) return;
    // The talk that the request itself describes stays; a different one of the same level ends.
    if (curDiaValue->city == value->city && curDiaValue->genID == value->genID &&
        curDiaValue->msg == value->msg)
        return;
    curDiaValue->level = -1;
    rfNextFrame = true;
}

void CityItemUIControl::HideLevelDialoguageEvt(const std::string&, const std::any& data) {
    const int* level = std::any_cast<int>(&data);
    if (level == nullptr || curDiaValue == nullptr || curDiaValue->level != *level) return;
    curDiaValue->level = -1;
    rfNextFrame = true;
}

// The value passed is not used. Several changes before a fixed step lead to a single refresh.
void CityItemUIControl::ArmysDataChangeEvt(const DataValue&) {
    rfNextFrame = true;
}

void CityItemUIControl::CurTeamIndexChangeEvt(const std::string&, const std::any&) {
    rfNextFrame = true;
}

// ---- binding and listeners

void CityItemUIControl::IntUiFunc() {
    curDiaValue = std::make_unique<DiaValue>();
    curDiaValue->level = -1;
}

// Setting playTypeNear to -1 makes the next ShowTip fetch a template again, as the old one is back
// in the pool. With curDiaValue gone, the talk handlers return early until the next binding.
void CityItemUIControl::DisUiFunc() {
    if (ItemTipStyle0 != nullptr) UIClass::DisUIComp_Buff(ItemTipStyle0);
    ItemTipStyle0 = nullptr;
    playTypeNear = -1;
    GiveBackBubble();
    curDiaValue.reset();
}

void CityItemUIControl::IntEvtFunc() {
    const TezModBase* mod = ModBase();
    ownerKey_ = mod != nullptr ? mod->MODNAME : std::string(Notice::DefaultOwnerKey);
    evtSubs_.push_back(Notice::AddListener(
        ownerKey_, Bubble::SHOW, NoticeCallback::Of<&CityItemUIControl::ShowDialoguageEvt>(this), 0));
    evtSubs_.push_back(Notice::AddListener(
        ownerKey_, Bubble::HIDE_IF_NOT, NoticeCallback::Of<&CityItemUIControl::HideDialoguageEvt>(this), 0));
    evtSubs_.push_back(
        Notice::AddListener(ownerKey_, Bubble::HIDE_LEVEL,
                            NoticeCallback::Of<&CityItemUIControl::HideLevelDialoguageEvt>(this), 0));
    evtSubs_.push_back(
        Notice::AddListener(ownerKey_, RFightTeams::EVT_CUR_TEAM_CHANGE,
                            NoticeCallback::Of<&CityItemUIControl::CurTeamIndexChangeEvt>(this), 0));
    // The listener gets its callback by name, so this string must agree with the one registered in
    // BindListenerFuns.
    ls_armys = std::make_unique<DataSyncListener>("armys", "ArmysDataChangeEvt", 1.0f, nullptr, false, this);
    // It polls while another window is on top too.
    ls_armys->superListener = true;
}

// The subscriptions, the listener and the hide timer were all given a raw pointer to this item, so
// they end here, before the item can be bound again.
void CityItemUIControl::DisEvtFunc() {
    evtSubs_.clear();
    if (ls_armys) ls_armys->Dispose();
    ls_armys.reset();
    HideCor.Stop();
}

void CityItemUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // The service's timer stops with the last city item that runs it.
    if (usesService_) {
        usesService_ = false;
        // With two items the first clear goes from 2 to 1 and the timer runs on; the second
        // reaches 0 and stops it.
        if (--serviceUsers <= 0) {
            serviceUsers = 0;
            Bubble::DisDialoguage();
        }
    }
}

void CityItemUIControl::BindListenerFuns(ListenerFunTable<CityItemUIControl>& t) {
    t.Class(NAME).Fun("ArmysDataChangeEvt", &CityItemUIControl::ArmysDataChangeEvt);
}

ListenerFun CityItemUIControl::FindListenerFun(std::string_view name) {
    return BindListenerFun(*this, name);
}

// ---- the refresh

void CityItemUIControl::FixedUpdate() {
    if (!rfNextFrame || cityID.empty()) return;
    // Cleared before the refresh, so that a change asked for while it runs is kept for the next
    // fixed step.
    rfNextFrame = false;
    RefreshUi();
}

void CityItemUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    if (curDiaValue == nullptr || curDiaValue->level < 0) {
        ShowTip();
        return;
    }
    // After a talk the tip comes back simple.
    if (!curDiaValue->msg.empty()) uiStyle = 0;
    ShowBubble();
}

void CityItemUIControl::ShowTip() {
    if (playType != playTypeNear) {
        if (ItemTipStyle0 != nullptr) UIClass::DisUIComp_Buff(ItemTipStyle0);
        ItemTipStyle0 =
            UIClass::GetUIComp_Buff(std::string(playType == 0 ? WorldMapPVEModBase::cityTipChildStyle0Path
                                                              : WorldMapPVPMod::cityTipChildStylePVPPath),
                                    Object());
        playTypeNear = playType;
    }
    if (ItemTipStyle0 == nullptr) return;
    if (!ItemTipStyle0->ActiveSelf()) ItemTipStyle0->SetActive(true);
    // Any other style leaves the tip's content as it was and only makes it visible.
    if (uiStyle == 0 || uiStyle == 1) {
        if (playType == 0) {
            if (auto* tip = ItemTipStyle0->GetComponent<CityTipChildControlStyle0>())
                tip->SetCity(cityID, uiStyle, uiExtStyle, showMoveBtn, showAttBtn);
        } else if (auto* tip = ItemTipStyle0->GetComponent<CityTipChildControlStylePVP>()) {
            tip->SetCity(cityID, uiStyle, uiExtStyle, showMoveBtn, showAttBtn, cityData, isSelfCity);
        }
    }
    GiveBackBubble();
}

void CityItemUIControl::ShowBubble() {
    // The tip is hidden, not given back, so the same instance returns after the talk.
    if (ItemTipStyle0 != nullptr && ItemTipStyle0->ActiveSelf()) ItemTipStyle0->SetActive(false);
    // A shown bubble keeps its line until its time ends; what came meanwhile goes with it. (A
    // timer that ended with the item's object, hidden meanwhile, ended that bubble's time too.)
    if (dialoguage != nullptr && HideCor.IsRunning()) return;
    GiveBackBubble();
    dialoguage = UIClass::GetUIComp_Buff(std::string(WorldMapPVEModBase::cityTipDialoguePath), Object());
    if (dialoguage == nullptr) return;
    if (!dialoguage->ActiveSelf()) dialoguage->SetActive(true);
    DiaValue& held = *curDiaValue;
    // The king is settled before the line, because the line is looked up by his id. Both are
    // written into the held request, so a later refresh finds them filled in.
    if (held.genID.empty()) held.genID = RCurMapInfo::GetCityKingID(cityID).value_or("");
    if (held.msg.empty()) held.msg = Bubble::GetRandomKingMsg(held.genID, cityID);
    if (auto* bubble = dialoguage->GetComponent<CityDialogueBubbleControl>())
        bubble->SetDialoguage(held.genID, held.msg, cityID, held.genName);
    const platform::RoutineHost host = platform::RoutineHost::OnObject(Object());
    // If the host keeps no routine, HideCor stays idle, and the next refresh with this talk still
    // held takes a new bubble.
    if (host.Keeps()) HideCor = host.Start(HideIE(this, dialoguage->Handle(), held.waitSec));
}

platform::Routine CityItemUIControl::HideIE(CityItemUIControl* self,
                                            std::weak_ptr<platform::SceneObject> bubble, float waitSec) {
    co_await platform::WaitSeconds(waitSec);
    // (The routine ends with the item's object; the bubble must still be the one it showed.)
    const auto shown = bubble.lock();
    if (shown == nullptr || shown.get() != self->dialoguage) co_return;
    // GiveBackBubble stops HideCor, which is this very routine. Its handle is moved out and
    // detached first, so that the routine lives on to reset the level and ask for the refresh that
    // brings the tip back.
    platform::RoutineHandle own = std::move(self->HideCor);
    own.Detach();
    self->GiveBackBubble();
    if (self->curDiaValue != nullptr) self->curDiaValue->level = -1;
    self->rfNextFrame = true;
}

void CityItemUIControl::GiveBackBubble() {
    // Its hide timer goes with it, so that it never touches a bubble back in the pool.
    HideCor.Stop();
    if (dialoguage != nullptr) UIClass::DisUIComp_Buff(dialoguage);
    dialoguage = nullptr;
}

}  // namespace tez
