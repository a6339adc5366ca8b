/*
 * Drives the side buttons of the world map and the cooldown badges on two of them. Clicks go
 * straight out to the module opener or the talent service, while a badge pulls its seconds from a
 * subclass and hands them to a countdown text. Data changes only raise a flag that Update turns
 * into one refresh, whereas enabling, starting and the countdown's own end refresh directly. The
 * badge base owns the listener and the display, and the subclasses supply what to watch and what
 * to count.
 */
#include "worldmap/WorldMapUI_MoreBtnListUIControl.h"

#include "app/launch/RU3CommonFunc.h"
#include "city/base/RAtvMiCai.h"
#include "config/tables/MissionCFGInfo.h"
#include "missions/AreaMissions.h"
#include "ui/controls/CountDownCompStyle0TextControl.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;

namespace {

void Relayout(SceneObject* obj) {
    if (obj == nullptr) return;
    if (auto* ui = obj->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
}

// Compares the object's own flag first, so repeated refreshes with the same result never call
// SetActive again.
void Show(SceneObject* obj, bool show) {
    if (obj != nullptr && obj->ActiveSelf() != show) obj->SetActive(show);
}

}  // namespace

// ---- the list

void WorldMapUI_MoreBtnListUIControl::Awake() {
    TezCtrlExtend::Awake();
    RefBtns();
}

void WorldMapUI_MoreBtnListUIControl::RefBtns() {
    for (const std::string& name : BtnNames)
        if (SceneObject* btn = GetObjByName(name)) Relayout(btn);
}

void WorldMapUI_MoreBtnListUIControl::RefBtns(SceneObject* list) {
    if (list == nullptr) return;
    if (auto* ctrl = list->GetComponent<WorldMapUI_MoreBtnListUIControl>()) ctrl->RefBtns();
}

void WorldMapUI_MoreBtnListUIControl::BtnEquipConflate_ClickFun(const std::any&, const std::string&) {
    TezModBase* host = ModBase();
    // The opener's module name goes along as the third argument, and is empty when the list sits
    // in no module.
    UIClass::OpenUIMod("EquipConflateMod", nullptr, host != nullptr ? host->MODNAME : std::string());
}

void WorldMapUI_MoreBtnListUIControl::BtnVisit_ClickFun(const std::any&, const std::string&) {
    RAtvMiCai::TryOpenMiCaiList();
}

void WorldMapUI_MoreBtnListUIControl::BtnSearch_ClickFun(const std::any&, const std::string&) {
    // The search itself starts from the story; a refusal has given its own notice.
    if (RAtvMiCai::CanSearch("", false, true)) RU3CommonFunc::ReportModNotOpenPleaseWaitStory(kSearchStory);
}

// Handlers are registered under text names, so renaming a method means keeping its string here in
// step with whatever asks for it.
void WorldMapUI_MoreBtnListUIControl::BindClickFuns(ClickFunBinder<WorldMapUI_MoreBtnListUIControl>& t) {
    t.Class(NAME)
        .Inherit<TezControlBase>()
        .Fun("BtnEquipConflate_ClickFun", &WorldMapUI_MoreBtnListUIControl::BtnEquipConflate_ClickFun)
        .Fun("BtnVisit_ClickFun", &WorldMapUI_MoreBtnListUIControl::BtnVisit_ClickFun)
        .Fun("BtnSearch_ClickFun", &WorldMapUI_MoreBtnListUIControl::BtnSearch_ClickFun);
}

// ---- the badges

void WorldMapUI_ButMiCaiBadgeControl::IntUiFunc() {
    CountDownContainer = GetObjByName("CountDownContainer");
    PreText_CountDown = GetComponentByObjName<CountDownCompStyle0TextControl>("PreText_CountDown");
}

// The text control is cleared while its pointer is still held. With both pointers null afterwards,
// a late RefreshCoundDownUI shows nothing and touches nothing.
void WorldMapUI_ButMiCaiBadgeControl::DisUiFunc() {
    if (PreText_CountDown != nullptr) PreText_CountDown->DoClearUICtrl();
    PreText_CountDown = nullptr;
    CountDownContainer = nullptr;
}

void WorldMapUI_ButMiCaiBadgeControl::IntEvtFunc() {
    listener_ = NewListener();
    // Polls on while a window covers the map.
    listener_->superListener = true;
}

void WorldMapUI_ButMiCaiBadgeControl::DisEvtFunc() {
    // The listener was built with this badge as its target, so it is disposed before being
    // released; the null check lets this run when no listener was made.
    if (listener_ != nullptr) listener_->Dispose();
    listener_.reset();
}

void WorldMapUI_ButMiCaiBadgeControl::Start() {
    TezCtrlExtend::Start();
    if (Object()->ActiveInHierarchy()) RefreshUi();
}

void WorldMapUI_ButMiCaiBadgeControl::OnEnable() {
    TezCtrlExtend::OnEnable();
    RefreshUi();
}

void WorldMapUI_ButMiCaiBadgeControl::OnDisable() {
    DisEvt();
    TezCtrlExtend::OnDisable();
}

void WorldMapUI_ButMiCaiBadgeControl::Update() {
    if (!rfNextFrame) return;
    // Lowered before the refresh, so a change flagged while RefreshUi runs still gets its own
    // refresh on the next frame. Several changes within one frame cost a single refresh.
    rfNextFrame = false;
    RefreshUi();
}

void WorldMapUI_ButMiCaiBadgeControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    RefreshCoundDownUI();
}

void WorldMapUI_ButMiCaiBadgeControl::RefreshCoundDownUI() {
    const int64_t s = SecondsLeft();
    // With 0 or a negative value the container is hidden, and 1 is the smallest value shown. A
    // missing text control hides it too, so no empty frame is left visible.
    if (s < 1 || PreText_CountDown == nullptr) {
        Show(CountDownContainer, false);
        return;
    }
    Show(CountDownContainer, true);
    // The end callback holds a weak handle instead of this, because the countdown may finish after
    // the badge's object has gone.
    std::weak_ptr<SceneObject> self = Object()->Handle();
    PreText_CountDown->SetSecondLeft(
        s,
        [self] {
            const auto obj = self.lock();
            if (obj == nullptr || obj->IsDestroyed()) return;
            // The badges are looked up afresh through their shared base class, so every badge on
            // the object reacts. OnCountDownEnd runs first, then the seconds are read again: 0
            // hides the container, while a new cooldown starts the next countdown.
            for (auto* badge : obj->GetComponents<WorldMapUI_ButMiCaiBadgeControl>()) {
                badge->OnCountDownEnd();
                badge->RefreshCoundDownUI();
            }
        },
        nullptr);
    Relayout(CountDownContainer);
}

int64_t WorldMapUI_ButMiCaiSearchControl::SecondsLeft() const {
    return RAtvMiCai::GetSearchCD();
}

std::unique_ptr<DataSyncListener> WorldMapUI_ButMiCaiSearchControl::NewListener() {
    // The handler name must equal the one registered in BindListenerFuns, since the listener is
    // given text and not a method pointer.
    return std::make_unique<DataSyncListener>("ints", "LastSearchTsChanged", 0.5f, nullptr, false, this);
}

void WorldMapUI_ButMiCaiSearchControl::LastSearchTsChanged(const DataValue&) {
    // The pushed value is ignored, because the refresh asks SecondsLeft for the current figure.
    rfNextFrame = true;
}

void WorldMapUI_ButMiCaiSearchControl::BindListenerFuns(
    ListenerFunTable<WorldMapUI_ButMiCaiSearchControl>& t) {
    t.Class(NAME).Fun("LastSearchTsChanged", &WorldMapUI_ButMiCaiSearchControl::LastSearchTsChanged);
}

int64_t WorldMapUI_ButMiCaiVisitControl::SecondsLeft() const {
    return RAtvMiCai::GetVisitShowingCD();
}

void WorldMapUI_ButMiCaiVisitControl::OnCountDownEnd() {
    AreaMissions::SetRefreshGroupMissStateNextFrame();
}

std::unique_ptr<DataSyncListener> WorldMapUI_ButMiCaiVisitControl::NewListener() {
    // The campaign missions' root ("pve_miss").
    const std::string root = MissionCFGInfo::GetAreaRIDRootKey("AREA_P_Pve").value_or("pve_miss");
    return std::make_unique<DataSyncListener>(root, "PveVisitMissChgEvt", 0.3f, nullptr, false, this);
}

void WorldMapUI_ButMiCaiVisitControl::PveVisitMissChgEvt(const DataValue&) {
    rfNextFrame = true;
}

void WorldMapUI_ButMiCaiVisitControl::BindListenerFuns(ListenerFunTable<WorldMapUI_ButMiCaiVisitControl>& t) {
    t.Class(NAME).Fun("PveVisitMissChgEvt", &WorldMapUI_ButMiCaiVisitControl::PveVisitMissChgEvt);
}

}  // namespace tez
