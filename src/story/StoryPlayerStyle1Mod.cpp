/*
 * Shows a story record as a dialogue panel with a speaker and optional reward, button and tab
 * lists, and reports clicks to the record's callbacks. RefreshUI fills the texts, the speaker and
 * the lists, and only then starts the layout routine, because AdjustUI places the lists that are
 * active by then. The layout is a chain in which each element names the one it follows, from
 * CanvasText down to Bottom. roleSet carries the speaker result from RefreshGenSkeleton to
 * AdjustUI. Clicks on buttons, mask and panel, and the back key, meet in DoClickObject, which
 * decides whether to close.
 */
#include "story/StoryPlayerStyle1Mod.h"

#include <utility>

#include "app/audio/AudioManager.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "platform/ui/CanvasGroup.h"
#include "story/RoleAniAnd3DUIControl.h"
#include "story/StoryBtnListUIControl.h"
#include "story/StoryMaskBackUIControl.h"
#include "story/StoryTabListUIControl.h"
#include "story/display/GenHeadUIControl.h"
#include "story/display/SkeletonResCheck.h"
#include "ui/controls/RwdCompIconListControl.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/UIClass.h"

namespace tez {

using TezJson::JsonData;
using Par = ModPar_StoryPlayerStyle1Mod;

// The same paths that the three list methods below pass to GetUIComp_Buff when a list is first
// needed.
const std::vector<std::string> StoryPlayerStyle1Mod::StoryPlayer_ResList = {
    StoryPlayerStyle1Mod::StoryRwdListUIPath, StoryPlayerStyle1Mod::StoryBtnListUIPath,
    StoryPlayerStyle1Mod::StoryTabListUIPath};

namespace {

void SetAlpha(platform::CanvasGroup* group, float alpha) {
    if (group != nullptr) group->SetAlpha(alpha);
}

bool Active(const platform::SceneObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

TezUIBase* UiOf(platform::SceneObject* object) {
    return object != nullptr ? object->GetComponent<TezUIBase>() : nullptr;
}

// The element joins the chain after prev under that id, and is laid out.
TezUIBase* Link(TezUIBase* ui, const std::string& id, TezUIBase* prev) {
    // An element that is not there drops out of the chain: the caller gets prev back, and the next
    // element follows that one instead.
    if (ui == nullptr) return prev;
    // The chain hangs from the panel's top, each element below the one before.
    ui->GetRectTransform().SetAnchors({0.5f, 1});
    ui->GetRectTransform().SetPivot({0.5f, 1});
    ui->UIID = id;
    // The link goes by id, so prev must already have its UIID. With no prev the followID is empty
    // and this element heads the chain.
    ui->followID = prev != nullptr ? prev->UIID : std::string();
    ui->followAddH = true;
    ui->AdjustInfo(true);
    return ui;
}

}  // namespace

void StoryPlayerStyle1Mod::SetPar(std::shared_ptr<ModPar> par) {
    TezModBase::SetPar(par);
    // Null for a record of another type; RefreshUI then refuses it.
    storyPar = std::dynamic_pointer_cast<ModPar_StoryPlayerStyle1Mod>(par);
}

void StoryPlayerStyle1Mod::ResetModPar(std::shared_ptr<ModPar> par) {
    if (par != modPar) TezModBase::ResetModPar(std::move(par));
    // Before Start the texts and DialogueBackRtf are not looked up yet; Start itself does the
    // first refresh.
    if (started_) RefreshUI();
}

void StoryPlayerStyle1Mod::Start() {
    StoryPlayerBaseMod::Start();
    started_ = true;
    SetModStart();
    PreText_Name = GetObjByName("PreText_Name");
    Text_Msg = GetObjByName("Text_Msg");
    CanvasText = UiOf(GetObjByName("CanvasText"));
    MsgEmptyCanvas = GetObjByName("MsgEmptyCanvas");
    // Parent of the three lists, and the place where the Space, ArrowSpace and Bottom children are
    // searched. While it is null no list is created and AdjustUI returns at once.
    DialogueBackRtf = GetObjByName("DialogueBack");
    RefreshUI();
}

void StoryPlayerStyle1Mod::OnBlurBefore(const std::string&, const std::any&) {
    if (CGLeft == nullptr) return;
    // The current alpha is saved instead of assuming 1, because RefreshGenSkeleton leaves it at 0
    // when there is no speaker or only a player's head. This relies on the two blur events coming
    // in pairs: a second "before" would save the 0 set here.
    alpha_CGLeft = CGLeft->Alpha();
    CGLeft->SetAlpha(0);
}

void StoryPlayerStyle1Mod::OnBlurAfter(const std::string&, const std::any&) {
    SetAlpha(CGLeft, alpha_CGLeft);
}

void StoryPlayerStyle1Mod::RefreshUI() {
    // RefreshUI runs once per record, but the listeners are added only the first time; Dispose
    // resets the flag. They are in place before SetMaskBackJson below, so blur events the mask
    // raises from then on reach this window.
    if (!evtExist) {
        evtExist = true;
        blurBeforeSub_ =
            Notice::AddListener(MODNAME, StoryMaskBackUIControl::EVT_BAUSSIANBLUR_BEFORE,
                                NoticeCallback::Of<&StoryPlayerStyle1Mod::OnBlurBefore>(this), 0);
        blurAfterSub_ = Notice::AddListener(MODNAME, StoryMaskBackUIControl::EVT_BAUSSIANBLUR_AFTER,
                                            NoticeCallback::Of<&StoryPlayerStyle1Mod::OnBlurAfter>(this), 0);
    }
    if (storyPar == nullptr) {
        // A repeated refresh with no usable record neither logs nor asks for the release again.
        if (!refused_) {
            refused_ = true;
            Logger::Error(kNoRecordError);
            ReleaseMeDelay(true);
        }
        return;
    }
    const std::string name = storyPar->GetName();
    if (platform::SceneObject* title = GetObjByName("Title")) {
        // An empty name hides the title through its alpha and leaves the object active.
        // PreText_Name then keeps its old text, unseen until a record with a name replaces it.
        SetAlpha(title->GetComponent<platform::CanvasGroup>(), name.empty() ? 0.0f : 1.0f);
        if (!name.empty()) SetText(PreText_Name, name);
    }
    SetText(Text_Msg, storyPar->GetMsg());
    if (CanvasText != nullptr) CanvasText->AdjustInfo(true);
    RefreshGenSkeleton();
    RefreshRwdList();
    RefreshBtnList();
    RefreshTabList();
    if (auto* mask = GetComponentByObjName<StoryMaskBackUIControl>(std::string(Par::KEY_MASK_BACK))) {
        mask->SetMaskBackJson(storyPar->GetMaskBackJsonClone(),
                              [this](const std::string& objName) { DoClickObject(objName, ""); });
    }
    // A second refresh replaces the layout routine of the first, so that at most one is held at a
    // time.
    adjustCor_.Stop();
    adjustCor_ = StartRoutine(IEAdjustUI(this));
}

// Chooses how the speaker appears: a skeleton if one is found, otherwise a 3D figure for an id
// that is not a player's, otherwise the player's head on the left or right. All three groups start
// at alpha 0, so nothing of the previous speaker stays visible, and the matching branch raises
// just the group it needs.
void StoryPlayerStyle1Mod::RefreshGenSkeleton() {
    platform::SceneObject* display = GetObjByName("roleAniDisplayContainer");
    roleAniDisplayContainer = display != nullptr ? display->GetComponent<RoleAniAnd3DUIControl>() : nullptr;
    CGLeft = display != nullptr ? display->GetComponent<platform::CanvasGroup>() : nullptr;
    platform::SceneObject* headRight = GetObjByName("HeadRight");
    platform::SceneObject* headLeft = GetObjByName("HeadLeft");
    CGHeadRight = headRight != nullptr ? headRight->GetComponent<platform::CanvasGroup>() : nullptr;
    CGHeadLeft = headLeft != nullptr ? headLeft->GetComponent<platform::CanvasGroup>() : nullptr;
    const bool right = storyPar->GetHR();
    const bool mirror = storyPar->GetHF();
    if (roleAniDisplayContainer != nullptr) {
        roleAniDisplayContainer->hr = right;
        roleAniDisplayContainer->hf = mirror;
    }
    SetAlpha(CGLeft, 0);
    SetAlpha(CGHeadRight, 0);
    SetAlpha(CGHeadLeft, 0);
    roleSet = false;
    auto* role = roleAniDisplayContainer;
    JsonData video = storyPar->GetGenRepVideoClone();
    // A video does not end the method. It fills roleAniDisplayContainer in place of a skeleton or
    // 3D figure, and with roleSet already true the branches below only raise CGLeft without
    // loading their own figure over it.
    if (!video.IsNull() && role != nullptr) {
        role->SetVideoJson(std::move(video));
        roleSet = true;
    }
    const std::string id = storyPar->GetGenID(true);
    // A skeletonUrl in the record shuts out the lookup by id. If its style comes back as -1, the
    // method goes on to the 3D figure or the head, not to the id's own skeleton.
    if (storyPar->skeletonUrl.empty()) {
        if (!id.empty() && SkeletonResCheck::CaseIDSkeletonExist(id) != -1) {
            SetAlpha(CGLeft, 1);
            if (!roleSet && role != nullptr) role->SetGenSkeleton(id);
            roleSet = true;
            return;
        }
    } else {
        const int resStyle = SkeletonResCheck::GetSkeletonResStyle(storyPar->skeletonUrl);
        if (resStyle != -1) {
            SetAlpha(CGLeft, 1);
            if (!roleSet && role != nullptr) role->SetSkeletonNormal(storyPar->GetSkeletonUrl(), resStyle);
            roleSet = true;
            return;
        }
    }
    // With no id there is nothing further to show, and roleSet is true only if a video was set.
    if (id.empty()) return;
    if (!SkeletonResCheck::CasePlayerID(id)) {
        SetAlpha(CGLeft, 1);
        if (!roleSet && role != nullptr) role->SetGen3D(id, storyPar->gen3D_adapt);
        roleSet = true;
        return;
    }
    // GetHR picks the side, GetHF is passed on as the mirror flag. The other head stays at alpha 0
    // from the reset above.
    platform::SceneObject* head = right ? headRight : headLeft;
    SetAlpha(right ? CGHeadRight : CGHeadLeft, 1);
    if (auto* headCtrl = head != nullptr ? head->GetComponent<GenHeadUIControl>() : nullptr)
        headCtrl->SetPlayer(id, 0, mirror);
    roleSet = true;
}

void StoryPlayerStyle1Mod::RefreshRwdList() {
    if (storyPar->GetRwdStyle() == -1) {
        // The list is hidden, not destroyed, so a later record with rewards uses the same object
        // again.
        if (rwdListUI != nullptr) rwdListUI->SetActive(false);
        return;
    }
    // Fetched on first need. If the fetch yields null, the next refresh tries again.
    if (rwdListUI == nullptr && DialogueBackRtf != nullptr)
        rwdListUI = UIClass::GetUIComp_Buff(StoryRwdListUIPath, DialogueBackRtf);
    if (rwdListUI == nullptr) return;
    rwdListUI->SetActive(true);
    const int card = storyPar->GetRwdCardStyle();
    if (TezUIBase* ui = UiOf(rwdListUI)) {
        // Card style 0 has its own ratio; any other value, 1 or 5 alike, takes the one of style 1.
        // KeepValue is set ahead of AdjustInfo so that this layout pass already sees it.
        ui->KeepValue = card == 0 ? RwdListUI_H_Div_W_CardStyle0 : RwdListUI_H_Div_W_CardStyle1;
        ui->AdjustInfo(true);
    }
    if (auto* icons = rwdListUI->GetComponentInChildren<RwdCompIconListControl>(true)) {
        icons->cardStyle = card;
        icons->ResetObjListRwd(storyPar->GetRwdDataArrClone(), 1, false, false);
    }
}

void StoryPlayerStyle1Mod::RefreshBtnList() {
    platform::SceneObject* arrow = GetObjByName("CanvasGp_Arrow");
    platform::CanvasGroup* arrowGroup =
        arrow != nullptr ? arrow->GetComponent<platform::CanvasGroup>() : nullptr;
    // Arrow and buttons exclude each other: style 0 shows the arrow, and DoClickObject then lets a
    // mask tap close the window; any other style hides the arrow.
    if (storyPar->GetBtnStyle() == 0) {
        if (btnListUI != nullptr) btnListUI->SetActive(false);
        SetAlpha(arrowGroup, 1);
        return;
    }
    SetAlpha(arrowGroup, 0);
    if (btnListUI == nullptr && DialogueBackRtf != nullptr)
        btnListUI = UIClass::GetUIComp_Buff(StoryBtnListUIPath, DialogueBackRtf);
    if (btnListUI == nullptr) return;
    btnListUI->SetActive(true);
    // The key the list reports becomes objName in DoClickObject, where the confirm and cancel keys
    // have rules of their own.
    if (auto* list = btnListUI->GetComponent<StoryBtnListUIControl>())
        list->SetBtnListJson(storyPar->GetBtnListJsClone(),
                             [this](const std::string& key) { DoClickObject(key, ""); });
    if (TezUIBase* ui = UiOf(btnListUI)) {
        // A reused list may still carry an offset from its last layout; it is cleared here, and
        // AdjustUI links the list into the chain afterwards.
        ui->Y.val = 0;
        ui->AdjustInfo(true);
    }
}

void StoryPlayerStyle1Mod::RefreshTabList() {
    const int maxSelect = storyPar->GetTabMaxSelectNum();
    // A limit of -1 means the record has no tabs.
    if (maxSelect == -1) {
        if (tabListUI != nullptr) tabListUI->SetActive(false);
        return;
    }
    if (tabListUI == nullptr && DialogueBackRtf != nullptr)
        tabListUI = UIClass::GetUIComp_Buff(StoryTabListUIPath, DialogueBackRtf);
    if (tabListUI == nullptr) return;
    tabListUI->SetActive(true);
    if (auto* list = tabListUI->GetComponent<StoryTabListUIControl>()) {
        list->SetTabListJson(
            maxSelect, storyPar->GetTabAutoSizeStyle(), storyPar->GetTabTextListJsonClone(),
            storyPar->GetTabResultClone(),
            [this](StoryTabListUIControl& l, const std::vector<int>& s) { return modClickTabListFunc(l, s); },
            [this](const std::string& key) { DoClickObject(key, ""); });
    }
    if (TezUIBase* ui = UiOf(tabListUI)) {
        ui->Y.val = 0;
        ui->AdjustInfo(true);
    }
}

platform::Routine StoryPlayerStyle1Mod::IEAdjustUI(StoryPlayerStyle1Mod* self) {
    self->AdjustUI();
    co_await platform::NextFrame();
}

// Returns the new end of the chain: the spacer, or prev unchanged when DialogueBackRtf has no such
// child. The spacer is switched on here because AdjustUI turned them all off beforehand.
TezUIBase* StoryPlayerStyle1Mod::AdjustAddIndexSpace(int k, TezUIBase* prev) {
    if (DialogueBackRtf == nullptr) return prev;
    platform::SceneObject* space = DialogueBackRtf->FindChild("Space" + std::to_string(k));
    TezUIBase* ui = UiOf(space);
    if (ui == nullptr) return prev;
    space->SetActive(true);
    return Link(ui, "Space" + std::to_string(k), prev);
}

// Rebuilds the chain from the text downwards. With tabs, rewards and buttons it reads CanvasText,
// Space1, tabList, Space2, rwdUi, Space3, btnList, Bottom. With rewards alone it is CanvasText,
// Space1, rwdUi, Space2, ArrowSpace, Bottom, since k counts only the blocks present.
void StoryPlayerStyle1Mod::AdjustUI() {
    if (storyPar == nullptr || DialogueBackRtf == nullptr) return;
    // Shown only when none of the three lists is visible.
    if (MsgEmptyCanvas != nullptr)
        MsgEmptyCanvas->SetActive(!Active(rwdListUI) && !Active(tabListUI) && !Active(btnListUI));
    if (CanvasText != nullptr) {
        CanvasText->UIID = "CanvasText";
        CanvasText->AdjustInfo(true);
    }
    // Spacers linked for an earlier record may not be needed now. They lose their ids and links
    // and are switched off, and the steps below bring back just the ones in use.
    for (int k = 1; k <= 3; ++k) {
        platform::SceneObject* space = DialogueBackRtf->FindChild("Space" + std::to_string(k));
        if (TezUIBase* ui = UiOf(space)) {
            ui->UIID.clear();
            ui->followID.clear();
            space->SetActive(false);
        }
    }
    TezUIBase* prev = CanvasText;
    int k = 1;
    // The record wanting a list is not enough: the list may have failed to load, and then neither
    // it nor a spacer for it joins the chain.
    if (storyPar->GetTabMaxSelectNum() >= 1 && Active(tabListUI)) {
        prev = AdjustAddIndexSpace(k, prev);
        prev = Link(UiOf(tabListUI), "tabList", prev);
        k = 2;
    }
    if (storyPar->GetRwdStyle() != -1 && Active(rwdListUI)) {
        prev = AdjustAddIndexSpace(k, prev);
        prev = Link(UiOf(rwdListUI), "rwdUi", prev);
        ++k;
    }
    // One spacer stands before the closing element, whether that is the buttons or the arrow's
    // space. k is at most 3 here, matching the three spacers reset above.
    prev = AdjustAddIndexSpace(k, prev);
    if (storyPar->GetBtnStyle() != 0 && Active(btnListUI)) {
        prev = Link(UiOf(btnListUI), "btnList", prev);
    } else {
        prev = Link(UiOf(DialogueBackRtf->FindChild("ArrowSpace")), "ArrowSpace", prev);
    }
    Link(UiOf(DialogueBackRtf->FindChild("Bottom")), "Bottom", prev);
    if (auto* canvas = DialogueBackRtf->GetComponent<CanvasControl>()) {
        // The size lock depends on whether RefreshGenSkeleton put up a speaker, so that method has
        // to run before this one.
        canvas->sizeLockType = roleSet ? TezUIBase::LockType::byMin : TezUIBase::LockType::byWidth;
        for (int i = 0; i < 3; ++i) canvas->AdjustInfo(true);
    }
    if (roleAniDisplayContainer != nullptr) {
        if (TezUIBase* ui = UiOf(roleAniDisplayContainer->Object())) {
            // The offset is proportional to the display's own height: twice the mH gives twice the
            // Y. It is worked out after the canvas passes above, so it uses the height they leave
            // behind.
            ui->Y = ValType(ui->mH * SKELETON_OFFSET_VAL_SCALE_Y, SetType::Pixel);
            ui->AdjustInfo(true);
        }
    }
}

void StoryPlayerStyle1Mod::MaskBack_ClickFun(const std::any&, const std::string& par) {
    DoClickObject(std::string(Par::KEY_MASK_BACK), par);
}

void StoryPlayerStyle1Mod::DialogueBack_ClickFun(const std::any&, const std::string& par) {
    DoClickObject(std::string(Par::KEY_DIALOGUAGE_BACK), par);
}

int StoryPlayerStyle1Mod::TryEscapeAndStop(bool doCustAction) {
    // The back key follows the mask's rules, so with buttons on show and no deciding callback it
    // leaves the window open. The result is 1 either way.
    if (doCustAction) DoClickObject(std::string(Par::KEY_MASK_BACK), "");
    return 1;
}

// Tab selections go straight to the record and not through DoClickObject, so the close rules below
// do not apply to them. Without a callback the answer is true.
bool StoryPlayerStyle1Mod::modClickTabListFunc(StoryTabListUIControl&, const std::vector<int>& selection) {
    if (storyPar != nullptr && storyPar->clickTabListFunc) return storyPar->clickTabListFunc(this, selection);
    return true;
}

void StoryPlayerStyle1Mod::PlayClick() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayUI("click", 1);
}

void StoryPlayerStyle1Mod::Close() {
    PlayClick();
    ReleaseMe(true, false);
}

// Closing by a callback's answer plays the click sound through Close; an answer that keeps the
// window open is silent.
void StoryPlayerStyle1Mod::Closed(bool close) {
    if (close) Close();
}

// Applies the first rule that fits. superClickModJsonUniqueLicense decides alone, then
// clickCustomBtnFuncUniqueLicense decides alone. Without them the confirm or cancel callback runs,
// followed by clickCustomBtnFunc, whose answer counts if it exists. With no callback answering,
// confirm and cancel close, and the mask closes only when there are no buttons.
void StoryPlayerStyle1Mod::DoClickObject(const std::string& objName, const std::string& par) {
    if (isDispose || IsRelease()) return;
    // Copies: a callback may hand the window its next record.
    const std::shared_ptr<ModPar_StoryPlayerStyle1Mod> record = storyPar;
    if (record == nullptr) return;
    if (record->superClickModJsonUniqueLicense) {
        const auto decide = record->superClickModJsonUniqueLicense;
        const JsonData paragraph = record->extParJs;
        Closed(decide(this, paragraph, objName, par, JsonData(nullptr)));
        return;
    }
    if (record->clickCustomBtnFuncUniqueLicense) {
        const auto decide = record->clickCustomBtnFuncUniqueLicense;
        Closed(decide(this, objName, par));
        return;
    }
    // Three states are needed: empty means no confirm or cancel callback ran, which leaves the
    // defaults below in force, while false means one ran and wants the window kept.
    std::optional<bool> answer;
    if (objName == Par::KEY_BTN_CONFIRM && record->clickConfirmFunc) answer = record->clickConfirmFunc(this);
    if (objName == Par::KEY_BTN_CANCEL && record->clickCancelFunc) answer = record->clickCancelFunc(this);
    // The confirm or cancel callback may itself have closed the window; no further callback is
    // asked then.
    if (isDispose || IsRelease()) return;
    // Overrides the answer above: if clickConfirmFunc returns true and this returns false, the
    // window stays.
    if (record->clickCustomBtnFunc) {
        const auto decide = record->clickCustomBtnFunc;
        Closed(decide(this, objName, par));
        return;
    }
    if (answer.has_value()) {
        Closed(*answer);
        return;
    }
    if (objName == Par::KEY_BTN_CONFIRM || objName == Par::KEY_BTN_CANCEL) {
        Close();
        return;
    }
    // With buttons on show a tap beside them must not dismiss the choice, so the mask closes only
    // in style 0.
    if (objName == Par::KEY_MASK_BACK && record->GetBtnStyle() == 0) Close();
}

void StoryPlayerStyle1Mod::Dispose() {
    // The base's disposal lets the last handle of the window's object go: held to the end here.
    const auto keep = Handle().lock();
    // IEAdjustUI works on a plain pointer to this window, so it is stopped before the base
    // disposes.
    adjustCor_.Stop();
    // The listeners are bound to this window and must be dropped with it. The flag makes a second
    // Dispose skip this step.
    if (evtExist) {
        evtExist = false;
        blurBeforeSub_.Reset();
        blurAfterSub_.Reset();
    }
    StoryPlayerBaseMod::Dispose();
    // Cleared after the base's disposal so that later checks find null. These writes still touch
    // the window's members, which is why keep must last to the end of the method.
    btnListUI = nullptr;
    rwdListUI = nullptr;
    tabListUI = nullptr;
    roleAniDisplayContainer = nullptr;
    CGLeft = nullptr;
}

}  // namespace tez
