/*
 * Fills the box from its record and turns clicks into the record's actions. SetPar has to supply
 * the record before Start, which measures the button row and then fills in title, text and
 * buttons. The button handlers run their action first and release the box after it, while Dispose
 * calls the default action once more for the ways out that did not run it. RunOnce keeps that
 * second call from repeating the action. With no record the box stays unfilled and the actions do
 * nothing.
 */
#include "ui/framework/AgreementMsgBoxMod.h"

#include "config/LanguageCFG.h"
#include "core/Notice.h"
#include "ui/framework/CommonWindowMod.h"
#include "ui/framework/ExtendFUNC.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;
using WindowType = ModPar_CommonWindow::WindowType;

void AgreementMsgBoxMod::BindClickFuns(ClickFunBinder<AgreementMsgBoxMod>& t) {
    t.Class("AgreementMsgBoxMod")
        .Inherit<TezModBase>()
        .Fun("Btn_Close_ClickFun", &AgreementMsgBoxMod::Btn_Close_ClickFun)
        .Fun("Back_ClickFun", &AgreementMsgBoxMod::Back_ClickFun)
        .Fun("Btn_Default_ClickFun", &AgreementMsgBoxMod::Btn_Default_ClickFun)
        .Fun("EnterBtn_ClickFun", &AgreementMsgBoxMod::EnterBtn_ClickFun)
        .Fun("CancelBtn_ClickFun", &AgreementMsgBoxMod::CancelBtn_ClickFun)
        .Fun("ActionBtn_ClickFun", &AgreementMsgBoxMod::ActionBtn_ClickFun)
        .Fun("Text_Desc_ClickFun", &AgreementMsgBoxMod::Text_Desc_ClickFun)
        .Fun("RichTextMSG_ClickFun", &AgreementMsgBoxMod::RichTextMSG_ClickFun);
}

std::vector<std::string> AgreementMsgBoxMod::GetResPathList(const std::string& name) {
    return CommonWindowMod::GetResPathList(name);
}

void AgreementMsgBoxMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModBase::SetPar(par);
    // A record of another class leaves windowData null, although the base has still received it;
    // the other methods therefore test for null.
    windowData = std::dynamic_pointer_cast<ModPar_AgreementMsgBoxMod>(par);
}

void AgreementMsgBoxMod::Start() {
    TezModBase::Start();
    btnRoot = GetObjByName("Btn_Root");
    // Measured before FillBox, because BuildButtonRow lays out the new buttons with these three
    // sizes.
    CommonWindowMod::MeasureRow(btnRoot, btnRootWidth, btnWidth, btnHeight);
    FillBox();
}

void AgreementMsgBoxMod::FillBox() {
    if (windowData == nullptr) return;
    if (SceneObject* title = GetObjByName("MsgBoxTitle"))
        CommonWindowMod::setBoxTitle(*title, windowData->Title());
    SetText("Text_Desc", windowData->TextInfo());
    SetText("Btn_Default", windowData->DefaultBtnName().empty() ? LanguageCFG::GetText("button_enter")
                                                                : windowData->DefaultBtnName());
    BuildButtons();
}

// Three cases: a record without buttons hides the default button, a missing or empty list shows it
// alone, and a filled list replaces it with a row of its own. FillBox has already checked that
// windowData is set.
void AgreementMsgBoxMod::BuildButtons() {
    SceneObject* defaultBtn = GetObjByName("Btn_Default");
    if (windowData->IsNoButton()) {
        if (defaultBtn != nullptr) defaultBtn->SetActive(false);
        return;
    }
    const auto& list = windowData->BtnList();
    const bool none = !list.has_value() || list->empty();
    if (defaultBtn != nullptr) defaultBtn->SetActive(none);
    if (none) {
        // Only a box with just the default button listens, so only that kind gives way when
        // another window comes on top.
        modChangeSub_ =
            Notice::AddListener("MOD_CHANGE", NoticeCallback::Of<&AgreementMsgBoxMod::BoxModChange>(this), 0);
        listening_ = true;
        return;
    }
    btnGap = CommonWindowMod::BuildButtonRow(
        btnRoot, *list, windowData->GetWinMod() == ModPar_CommonWindow::WindowMod::Common, btnRootWidth,
        btnWidth, btnHeight, buttons);
}

// Does nothing while this box is on top. Otherwise the default action runs and the box goes; the
// IsRelease test keeps a further notice from releasing it again.
void AgreementMsgBoxMod::BoxModChange(const std::string& /*eventType*/, const std::any& /*data*/) {
    if (UIClass::GetTopUIModBase() == this || IsRelease()) return;
    DoDefaultFunc();
    ReleaseMe(true, false);
}

// ---- answers

void AgreementMsgBoxMod::DoEnterFunc() {
    if (windowData != nullptr) RunOnce(windowData->EnterAction());
}

void AgreementMsgBoxMod::DoCancelFunc() {
    if (windowData != nullptr) RunOnce(windowData->CancelAction());
}

void AgreementMsgBoxMod::DoDefaultFunc() {
    if (windowData != nullptr) RunOnce(windowData->DefaultAction());
}

void AgreementMsgBoxMod::Btn_Default_ClickFun(const std::any&, const std::string&) {
    // Run here so that the action comes before the release; the call in Dispose then finds it
    // already used.
    DoDefaultFunc();
    ReleaseMe(true, false);
}

void AgreementMsgBoxMod::Back_ClickFun(const std::any& eventData, const std::string& par) {
    // A Strong box ignores the back click and waits for one of its buttons. Without a record the
    // click still closes the box.
    if (windowData != nullptr && windowData->GetWindowType() == WindowType::Strong) return;
    Btn_Default_ClickFun(eventData, par);
}

// The default action runs in the disposal that the release brings.
void AgreementMsgBoxMod::Btn_Close_ClickFun(const std::any&, const std::string&) {
    ReleaseMe(true, false);
}

void AgreementMsgBoxMod::EnterBtn_ClickFun(const std::any&, const std::string&) {
    DoEnterFunc();
    ReleaseMe(true, false);
}

void AgreementMsgBoxMod::CancelBtn_ClickFun(const std::any&, const std::string&) {
    DoCancelFunc();
    ReleaseMe(true, false);
}

// Looks up the clicked name as a key in the record's JSON object and passes the value on to
// ExtendCall. Returns true only when such an action was found and called; a record whose mode is
// not Common never runs one.
bool AgreementMsgBoxMod::RunJsonAction(const std::string& name) {
    if (windowData == nullptr || windowData->GetWinMod() != ModPar_CommonWindow::WindowMod::Common)
        return false;
    const JsonData& actions = windowData->JsonData();
    if (actions.IsNull() || !actions.IsObject() || !actions.ContainsKey(name)) return false;
    ExtendFUNC::ExtendCall(actions[name], this);
    return true;
}

void AgreementMsgBoxMod::ActionBtn_ClickFun(const std::any&, const std::string& par) {
    // The result is ignored: a button closes the box even when its name has no action.
    RunJsonAction(par);
    ReleaseMe(true, false);
}

void AgreementMsgBoxMod::Text_Desc_ClickFun(const std::any&, const std::string& par) {
    // Unlike a button, a text link closes the box only if it ran an action, so a click on an
    // unknown name leaves the text open.
    if (RunJsonAction(par)) ReleaseMe(true, false);
}

void AgreementMsgBoxMod::RichTextMSG_ClickFun(const std::any&, const std::string& par) {
    const std::string_view prefix = kOpenUrlPrefix;
    // The size test also rejects a bare prefix with nothing behind it. "OpenUrl&abc" passes and
    // hands "abc" to OpenUrl; the box stays open either way.
    if (par.size() <= prefix.size() || par.compare(0, prefix.size(), prefix) != 0) return;
    JsonData json(TezJson::JsonType::Object);
    json.SetString("func", "OpenUrl");
    json.SetString("url", par.substr(prefix.size()));
    ExtendFUNC::OpenUrl(json);
}

// ---- rules

bool AgreementMsgBoxMod::CanClose(int level) {
    if (windowData == nullptr || windowData->IsCanClose()) return TezModBase::CanClose(level);
    // A record that forbids closing lets only level -1 through.
    return level == -1;
}

bool AgreementMsgBoxMod::CanCLICK() {
    // A common box lying above does not block this one's clicks. For any other top window isTopMod
    // decides.
    if (dynamic_cast<CommonWindowMod*>(UIClass::GetTopUIModBase()) != nullptr) return true;
    return isTopMod;
}

// Answers 0 for a common box request that repeats this box's own, which drops it, and the record's
// ModQueueIndex otherwise, or 1 without a record. A request with JSON actions or a button list
// never counts as a repeat, and neither does a null record, since the cast then gives null.
int AgreementMsgBoxMod::CanOpenOther(const std::string& name, const std::string& /*opener*/,
                                     const std::shared_ptr<ModPar>& par) {
    const int answer = windowData != nullptr ? windowData->ModQueueIndex : 1;
    if (name != CommonWindowMod::kModName || windowData == nullptr) return answer;
    const auto* other = dynamic_cast<const ModPar_AgreementMsgBoxMod*>(par.get());
    if (other == nullptr || !other->JsonData().IsNull() || other->BtnList().has_value()) return answer;
    return other->SameRequest(*windowData) ? 0 : answer;
}

void AgreementMsgBoxMod::Dispose() {
    // Called whichever button closed the box, and before the base disposal, while the record is
    // still at hand.
    DoDefaultFunc();
    if (listening_) {
        modChangeSub_.Reset();
        listening_ = false;
    }
    TezModBase::Dispose();
}

}  // namespace tez
