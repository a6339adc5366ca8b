/*
 * Fills a message box from its ModPar_CommonWindow record one frame after Start and turns a press
 * into a callback followed by a release. SetPar stores the record, StartIE waits a frame and calls
 * FillBox, which sets the texts, builds the buttons, shows the checkbox and starts FitIE to fit
 * the container. The answering buttons set isReleasing before they run a callback, so that
 * CanOpenOther no longer holds back a window the callback asks for. DefaultAction can be reached
 * from a button, from BoxModChange and from Dispose, and RunOnce keeps that to a single run.
 */
#include "ui/framework/CommonWindowMod.h"

#include "config/LanguageCFG.h"
#include "config/PrefabSizeCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "platform/ui/text/TextGraphic.h"
#include "ui/framework/ExtendFUNC.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;

namespace {

// The text engine's alignment bits (horizontal 1, 2, 4; vertical 256, 512, 1024) as an anchor.
platform::TextAnchor AnchorOf(int alignType) {
    // The higher bit wins when several are set, and no bit at all means the first column or row.
    // For 514 (512 + 2) both column and row are 1, so the result is 1 * 3 + 1 = 4. The cast needs
    // an enum that numbers its anchors row by row, three to a row.
    const int column = (alignType & 4) != 0 ? 2 : (alignType & 2) != 0 ? 1 : 0;
    const int row = (alignType & 1024) != 0 ? 2 : (alignType & 512) != 0 ? 1 : 0;
    return static_cast<platform::TextAnchor>(row * 3 + column);
}

}  // namespace

void CommonWindowMod::BindClickFuns(ClickFunBinder<CommonWindowMod>& t) {
    t.Class("CommonWindowMod")
        .Inherit<TezModBase>()
        .Fun("Btn_Close_ClickFun", &CommonWindowMod::Btn_Close_ClickFun)
        .Fun("Back_ClickFun", &CommonWindowMod::Back_ClickFun)
        .Fun("Btn_Default_ClickFun", &CommonWindowMod::Btn_Default_ClickFun)
        .Fun("EnterBtn_ClickFun", &CommonWindowMod::EnterBtn_ClickFun)
        .Fun("CancelBtn_ClickFun", &CommonWindowMod::CancelBtn_ClickFun)
        .Fun("ActionBtn_ClickFun", &CommonWindowMod::ActionBtn_ClickFun)
        .Fun("Text_Desc_ClickFun", &CommonWindowMod::Text_Desc_ClickFun)
        .Fun("RichTextMSG_ClickFun", &CommonWindowMod::RichTextMSG_ClickFun)
        .Fun("CheckBox_ToggleMSG_CheckboxClickFun", &CommonWindowMod::CheckBox_ToggleMSG_CheckboxClickFun);
}

// On a 600 row with buttons of 150, three buttons leave (600 - 450) / 4 = 37.5 and one leaves 225.
// The gap turns negative, and the buttons overlap, once they are wider than the row together: five
// give (600 - 750) / 6 = -25.
float CommonWindowMod::ButtonGap(int n, float rowWidth, float width) {
    if (n == 1) return (rowWidth - width) / 2;
    return (rowWidth - width * static_cast<float>(n)) / static_cast<float>(n + 1);
}

// Counts i from 0, so i + 1 gaps and i buttons lie before button i. With n = 3 on the 600 row,
// button 1 stands at 37.5 * 2 + 150 = 225.
float CommonWindowMod::ButtonX(int i, int n, float rowWidth, float width) {
    return ButtonGap(n, rowWidth, width) * static_cast<float>(i + 1) + width * static_cast<float>(i);
}

std::vector<std::string> CommonWindowMod::GetResPathList(const std::string& /*name*/) {
    return {kLoadModPath, ModPar_CommonWindow::kBtnStyle1_2, ModPar_CommonWindow::kBtnStyle1_1};
}

// A record of another type, or none, still reaches the base but leaves windowData null. The click
// handlers and rules below test for that before they read the record.
void CommonWindowMod::SetPar(std::shared_ptr<ModPar> par) {
    TezModBase::SetPar(par);
    windowData = std::dynamic_pointer_cast<ModPar_CommonWindow>(par);
}

void CommonWindowMod::Start() {
    TezModBase::Start();
    startCor_ = StartRoutine(StartIE(boxLife_, this));
}

// The weak pointer is taken by value and so lives in the coroutine itself. It must be checked
// after the wait and before self is used, because the box may be disposed or destroyed in between,
// and self would then dangle.
platform::Routine CommonWindowMod::StartIE(std::weak_ptr<int> life, CommonWindowMod* self) {
    co_await platform::NextFrame();
    if (life.expired()) co_return;
    self->FillBox();
}

// MeasureRow has to come before BuildButtons, which places the buttons with the sizes it stores.
// The checkbox panel is hidden ahead of the record check, so it stays hidden for a box without a
// record, and ShowCheckbox turns it on again only when the record has an option.
void CommonWindowMod::FillBox() {
    btnRoot = GetObjByName("Btn_Root");
    MeasureRow(btnRoot, btnRootWidth, btnWidth, btnHeight);
    RichTextMSG = GetObjByName("RichTextMSG");
    Canvas_ChkBox = GetObjByName("Canvas_ChkBox");
    if (Canvas_ChkBox != nullptr) Canvas_ChkBox->SetActive(false);
    CheckBox_ToggleMSG = GetObjByName("CheckBox_ToggleMSG");
    if (windowData == nullptr) return;

    if (SceneObject* title = GetObjByName("MsgBoxTitle")) setBoxTitle(*title, windowData->Title);
    SetText("Text_Desc", windowData->TextInfo);
    SetText("Btn_Default", windowData->DefaultBtnName.empty() ? LanguageCFG::GetText("button_enter")
                                                              : windowData->DefaultBtnName);
    if (RichTextMSG != nullptr) {
        if (auto* text = RichTextMSG->GetComponent<platform::TextGraphic>())
            text->SetAlignment(AnchorOf(windowData->alignType));
    }
    BuildButtons();
    ShowCheckbox();
    fitCor_ = StartRoutine(FitIE(boxLife_, this));
}

// Waits two frames before arranging the children and one more before AdjustInfo, so the container
// is adjusted from children that are already in place.
platform::Routine CommonWindowMod::FitIE(std::weak_ptr<int> life, CommonWindowMod* self) {
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    if (life.expired()) co_return;
    SceneObject* container = self->GetObjByName("WindowContainer");
    if (container == nullptr) co_return;
    arrangeChildren(*container);
    co_await platform::NextFrame();
    if (life.expired()) co_return;
    // Looked up again instead of reusing the earlier pointer, since the object may have gone
    // during the wait.
    container = self->GetObjByName("WindowContainer");
    if (container == nullptr) co_return;
    if (auto* ui = container->GetComponent<TezUIBase>()) ui->AdjustInfo(true, false);
}

// IsNoButton wins over any list and leaves the box without a listener. A missing or empty list
// means a one-button box, which listens for MOD_CHANGE and gives way to another top window. A
// filled list hides the default and close buttons and does not listen, so such a box waits for an
// answer. FillBox has already checked windowData, which is read here without a test.
void CommonWindowMod::BuildButtons() {
    SceneObject* defaultBtn = GetObjByName("Btn_Default");
    if (windowData->IsNoButton) {
        if (defaultBtn != nullptr) defaultBtn->SetActive(false);
        return;
    }
    if (!windowData->BtnList.has_value()) {
        if (defaultBtn != nullptr) defaultBtn->SetActive(true);
        ListenModChange();
        return;
    }
    const auto& list = *windowData->BtnList;
    const int n = static_cast<int>(list.size());
    if (defaultBtn != nullptr) defaultBtn->SetActive(n == 0);
    if (SceneObject* close = GetObjByName("Btn_Close")) close->SetActive(n == 0);
    if (n == 0) {
        ListenModChange();
        return;
    }
    btnGap = BuildButtonRow(btnRoot, list, windowData->GetWinMod == ModPar_CommonWindow::WindowMod::Common,
                            btnRootWidth, btnWidth, btnHeight, buttons);
}

// Leaves its outputs as they were when there is no row or no RectTransform. Without a size entry
// only rowWidth is set, so the box's button size stays 0.
void CommonWindowMod::MeasureRow(SceneObject* row, float& rowWidth, float& width, float& height) {
    auto* rect = row != nullptr ? dynamic_cast<platform::RectTransform*>(&row->GetTransform()) : nullptr;
    if (rect == nullptr) return;
    rowWidth = rect->GetRect().width;
    if (SizeValue* size = PrefabSizeCFG::GetPrefabSizeValue("CommonBtn", rowWidth, rect->GetRect().height)) {
        width = size->widthValue.val;
        height = size->heightValue.val;
    }
}

float CommonWindowMod::BuildButtonRow(SceneObject* row, const std::vector<JsonData>& list, bool commonMode,
                                      float rowWidth, float width, float height,
                                      std::vector<SceneObject*>& out) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n; ++i) {
        const JsonData& desc = list[static_cast<size_t>(i)];
        SceneObject* button = getUIComp_Buff(ModPar_CommonWindow::BtnPrefabPath(desc), row);
        // A button that can't be had is skipped but keeps its slot, because positions come from i
        // and the full n. The out list can therefore be shorter than the description list, and its
        // indexes need not match.
        if (button == nullptr) continue;
        const std::string objName = TezJson::JsonReads::TextForm(desc, "objName");
        // In Simple mode the plain name, such as EnterBtn, leads to that button's own handler. The
        // prefix sends all Common buttons to ActionBtn_ClickFun, with objName as the key of the
        // JSON action.
        button->SetName(commonMode ? kActionBtnPrefix + objName : objName);
        if (auto* ui = button->GetComponent<TezUIBase>()) {
            // The element's name, which a press routes by and which makes it take presses.
            ui->SetObjName(button->Name(), false);
            // Pixels first: a unit changed together with its value would read the value in the
            // template's unit (centimetres on the sample buttons) and push the button off the row.
            ui->X.unit = ui->Y.unit = ui->Width.unit = ui->Height.unit = SetType::Pixel;
            ui->AdjustInfo(true);
            ui->X = ValType(ButtonX(i, n, rowWidth, width), SetType::Pixel);
            ui->Y = ValType(0, SetType::Pixel);
            ui->Width = ValType(width, SetType::Pixel);
            ui->Height = ValType(height, SetType::Pixel);
            ui->AdjustInfo(true);
        }
        SetText(button, TezJson::JsonReads::TextForm(desc, "btnName"));
        out.push_back(button);
    }
    return ButtonGap(n, rowWidth, width);
}

void CommonWindowMod::ShowCheckbox() {
    auto& chk = windowData->msgChkBoxParam;
    if (chk == nullptr) return;
    if (Canvas_ChkBox != nullptr) Canvas_ChkBox->SetActive(true);
    // Sort fills in a default label key, so it has to run before chk_msg_key is read.
    chk->Sort();
    if (CheckBox_ToggleMSG != nullptr)
        setCheckbox(*CheckBox_ToggleMSG, chk->chk_msg_key, chk->GetChkInitVal() != 0);
}

void CommonWindowMod::ListenModChange() {
    if (modChangeSub_) return;
    modChangeSub_ =
        Notice::AddListener("MOD_CHANGE", NoticeCallback::Of<&CommonWindowMod::BoxModChange>(this), 0);
}

void CommonWindowMod::BoxModChange(const std::string& /*eventType*/, const std::any& /*data*/) {
    // A box already on its way out must not answer a second time, and the box on top has nothing
    // to give way to.
    if (UIClass::GetTopUIModBase() == this || IsRelease()) return;
    isReleasing = true;
    DoDefault();
    ReleaseMe(true, false);
}

void CommonWindowMod::FixedUpdate() {
    TezModBase::FixedUpdate();
    // Polled at every fixed step, so UpdateText replaces the initial TextInfo and may also be set
    // after the box has opened.
    if (windowData != nullptr && windowData->UpdateText) SetText("Text_Desc", windowData->UpdateText());
}

// ---- answers

void CommonWindowMod::DoDefault() {
    if (windowData != nullptr) ModPar_CommonWindow::RunOnce(windowData->DefaultAction);
}

void CommonWindowMod::Answer(std::function<void()>& action, bool confirm) {
    isReleasing = true;
    // Read before the action runs, as the action may change the scene. A hidden checkbox counts as
    // unchecked whatever its value.
    const bool state = CheckBox_ToggleMSG != nullptr && CheckBox_ToggleMSG->ActiveInHierarchy() &&
                       checkboxValue(*CheckBox_ToggleMSG);
    ModPar_CommonWindow::RunOnce(action);
    if (windowData != nullptr && windowData->msgChkBoxParam != nullptr) {
        auto chk = windowData->msgChkBoxParam;
        auto& slot = confirm ? chk->chk_func : chk->chk_func_cancel;
        if (slot) {
            // The callback is moved out and its slot cleared before the call, so a press from
            // inside it finds nothing left to run. The value is saved first, which lets the
            // callback read the stored choice.
            auto run = std::move(slot);
            slot = nullptr;
            chk->SaveChkValue(state);
            run(state);
        }
    }
    ReleaseMe(true, false);
}

void CommonWindowMod::EnterBtn_ClickFun(const std::any&, const std::string&) {
    if (windowData != nullptr) Answer(windowData->EnterAction, true);
}

void CommonWindowMod::CancelBtn_ClickFun(const std::any&, const std::string&) {
    if (windowData != nullptr) Answer(windowData->CancelAction, false);
}

void CommonWindowMod::Btn_Default_ClickFun(const std::any&, const std::string&) {
    isReleasing = true;
    DoDefault();
    ReleaseMe(true, false);
}

void CommonWindowMod::Btn_Close_ClickFun(const std::any& eventData, const std::string& par) {
    Btn_Default_ClickFun(eventData, par);
}

void CommonWindowMod::Back_ClickFun(const std::any& eventData, const std::string& par) {
    if (windowData != nullptr && windowData->GetWindowType == ModPar_CommonWindow::WindowType::Strong) return;
    Btn_Default_ClickFun(eventData, par);
}

// The result tells whether an action of that name was found and called, not whether it had any
// effect.
bool CommonWindowMod::RunJsonAction(const std::string& name) {
    if (windowData == nullptr || windowData->GetWinMod != ModPar_CommonWindow::WindowMod::Common)
        return false;
    const JsonData& actions = windowData->JsonData;
    if (actions.IsNull() || !actions.IsObject() || !actions.ContainsKey(name)) return false;
    ExtendFUNC::ExtendCall(actions[name], this);
    return true;
}

void CommonWindowMod::ActionBtn_ClickFun(const std::any&, const std::string& par) {
    isReleasing = true;
    // The result is ignored, so a button without an action still closes the box. A text link
    // differs: it closes the box only when its action exists.
    RunJsonAction(par);
    ReleaseMe(true, false);
}

void CommonWindowMod::Text_Desc_ClickFun(const std::any&, const std::string& par) {
    if (par.empty()) {
        const std::string text = windowData != nullptr ? windowData->TextInfo : "";
        const std::string title = windowData != nullptr ? windowData->Title : "";
        const std::string json = windowData != nullptr && !windowData->JsonData.IsNull()
                                     ? TezJson::JsonMapper::ToJson(windowData->JsonData)
                                     : "null";
        Logger::Error("Text_Desc_ClickFun 为何是空  textInfo = " + text + " title = " + title +
                      " windowData.JsonData = " + json);
        return;
    }
    if (RunJsonAction(par)) {
        isReleasing = true;
        ReleaseMe(true, false);
    }
}

void CommonWindowMod::RichTextMSG_ClickFun(const std::any&, const std::string& par) {
    richTextLink(par, *this);
}

bool CommonWindowMod::CheckBox_ToggleMSG_CheckboxClickFun(const std::any&, const std::string&, int) {
    return true;
}

// ---- rules

int CommonWindowMod::CanOpenOther(const std::string& name, const std::string& opener) {
    if (isReleasing) return TezModBase::CanOpenOther(name, opener);
    const bool strong =
        windowData != nullptr && windowData->GetWindowType == ModPar_CommonWindow::WindowType::Strong;
    return strong ? 0 : 2;
}

bool CommonWindowMod::CanClose(int level) {
    if (windowData == nullptr || windowData->IsCanClose) return TezModBase::CanClose(level);
    // When the record forbids closing, only level -1 gets through.
    return level == -1;
}

bool CommonWindowMod::CanCLICK() {
    // Any message box on top will do, not just this one; otherwise isTopMod decides.
    if (dynamic_cast<CommonWindowMod*>(UIClass::GetTopUIModBase()) != nullptr) return true;
    return isTopMod;
}

void CommonWindowMod::Dispose() {
    // The base's disposal may destroy the window's object and with it this component.
    const std::shared_ptr<platform::SceneObject> keep = Handle().lock();
    // Runs first, while the box and its record are still whole. The listener and boxLife_ go next,
    // so neither a window change nor a waiting routine can call into the box during the base's
    // disposal.
    DoDefault();
    modChangeSub_.Reset();
    boxLife_.reset();
    TezModBase::Dispose();
    isReleasing = false;
}

}  // namespace tez
