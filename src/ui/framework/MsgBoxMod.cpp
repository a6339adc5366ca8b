/*
 * Builds message box records and runs the box that shows them: SetPar takes the record, Start
 * fills the elements from it, and the click functions turn pages or close the box and call back.
 * SetPar has to come before Start, which leaves the elements unfilled without a record. OK and Yes
 * share one path through YesBut_ClickFun.
 */
#include "ui/framework/MsgBoxMod.h"

#include "config/LanguageCFG.h"
#include "core/Notice.h"

namespace tez {

using platform::SceneObject;

std::shared_ptr<ModPar_MsgBox> MessageMgr::ShowMsg(const std::string& /*opener*/, const std::string& msg,
                                                   const std::string& title,
                                                   std::function<void()> confirmFun) {
    auto par = std::make_shared<ModPar_MsgBox>();
    par->info = msg;
    par->title = title;
    par->type = 0;
    par->okFun = std::move(confirmFun);
    return par;
}

std::shared_ptr<ModPar_MsgBox> MessageMgr::ShowConfirmMsg(const std::string& opener, const std::string& msg,
                                                          const std::string& title,
                                                          std::function<void()> confirmFun,
                                                          std::function<void()> cancelFun) {
    auto par = ShowMsg(opener, msg, title, std::move(confirmFun));
    // ShowMsg has set type 0, so this has to follow it.
    par->type = 1;
    par->cancelFun = std::move(cancelFun);
    return par;
}

void MsgBoxMod::BindClickFuns(ClickFunBinder<MsgBoxMod>& t) {
    t.Class("MsgBoxMod")
        .Inherit<TezModBase>()
        .Fun("OKBut_ClickFun", &MsgBoxMod::OKBut_ClickFun)
        .Fun("YesBut_ClickFun", &MsgBoxMod::YesBut_ClickFun)
        .Fun("NoBut_ClickFun", &MsgBoxMod::NoBut_ClickFun);
}

void MsgBoxMod::SetPar(std::shared_ptr<ModPar> p) {
    TezModBase::SetPar(p);
    // A record of another class gives null here, which Start and the click functions check for
    // before they use it.
    par = std::dynamic_pointer_cast<ModPar_MsgBox>(p);
}

void MsgBoxMod::Start() {
    TezModBase::Start();
    if (par == nullptr) return;
    const bool one = par->type == 0;
    const auto show = [this](const char* name, bool active) {
        if (SceneObject* object = GetObjByName(name)) object->SetActive(active);
    };
    // Type 0 shows OK alone, type 1 Yes and No; with another value all three are hidden.
    show("OKBut", one);
    show("YesBut", par->type == 1);
    show("NoBut", par->type == 1);
    if (one) {
        // The handler has an empty body, but the callback is bound to this box, so Dispose must
        // end the subscription.
        keepOpenSub_ =
            Notice::AddListener("MOD_CHANGE", NoticeCallback::Of<&MsgBoxMod::KeepOpenOnChange>(this), 0);
        listening_ = true;
    }
    SetText("TitleTxtPre", par->title);
    if (!par->info.empty()) {
        SetText("InfoTxt", LanguageCFG::GetText(par->info));
    } else {
        // An empty text hides the tip elements and leaves InfoTxt as the template has it.
        show("TipImg", false);
        show("TipTxt", false);
    }
}

void MsgBoxMod::YesBut_ClickFun(const std::any&, const std::string&) {
    if (par == nullptr) return;
    // With two entries in nextInfo, nextPage goes 0, 1, 2: the first two clicks show them and the
    // third closes the box.
    if (nextPage < par->nextInfo.size()) {
        SetText("InfoTxt", LanguageCFG::GetText(par->nextInfo[nextPage++]));
        return;
    }
    // Copied before the release, so the call below does not depend on the record still being
    // there.
    auto ok = par->okFun;
    ReleaseMe(true, false);
    if (ok) ok();
}

void MsgBoxMod::OKBut_ClickFun(const std::any& eventData, const std::string& p) {
    YesBut_ClickFun(eventData, p);
}

// Closes at once, whatever pages are left.
void MsgBoxMod::NoBut_ClickFun(const std::any&, const std::string&) {
    auto cancel = par != nullptr ? par->cancelFun : nullptr;
    ReleaseMe(true, false);
    if (cancel) cancel();
}

void MsgBoxMod::SetTranAniInfo() {
    tranImgName = kTranImg;
    tranSpeed = 0.5F;
    tranType = 0;
    tranColor = {0, 0, 0, 1};
}

void MsgBoxMod::SetTranAniInfoCloseMod() {
    tranImgName = kTranImg;
    tranSpeed = 0.5F;
    tranType = 2;
    tranColor = {1, 0, 0, 1};
}

void MsgBoxMod::Dispose() {
    // The flag makes a repeated Dispose skip the subscription.
    if (listening_) {
        keepOpenSub_.Reset();
        listening_ = false;
    }
    TezModBase::Dispose();
}

}  // namespace tez
