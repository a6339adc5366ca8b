/*
 * Sends a typed gift code to the server and shows the answer. Spaces are taken out while the
 * player types and again on sending. The reply does not come back to the click but as an event,
 * which the window listens to from Start until Dispose or OnDestroy; the handler shows the message
 * it carries, if there is one, and closes the window for an error code of 0.
 */
#include "login/GiftCodeMod.h"

#include <algorithm>
#include <utility>

#include "core/Notice.h"
#include "core/json/JsonData.h"
#include "core/json/JsonReads.h"
#include "net/requests/ReqBasic.h"
#include "platform/ui/InputField.h"
#include "ui/controls/FlyUpText.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

void GiftCodeMod::BindClickFuns(ClickFunBinder<GiftCodeMod>& t) {
    t.Class(kModName)
        .Inherit<TezModBase>()
        .Fun("EnterBtn_ClickFun", &GiftCodeMod::EnterBtn_ClickFun)
        .Fun("CancelBtn_ClickFun", &GiftCodeMod::CancelBtn_ClickFun)
        .Fun("Btn_Close_ClickFun", &GiftCodeMod::Btn_Close_ClickFun);
}

void GiftCodeMod::Start() {
    TezModBase::Start();
    Input_nickNameT = GetComponentByObjName<platform::InputField>("Input_NickName");
    // The field belongs to the window's object: its listener never outlives it.
    if (Input_nickNameT != nullptr)
        Input_nickNameT->onValueChanged = [this](const std::string& text) { InputChangeFun(text); };
    if (!listening_) {
        giftCodeSub_ =
            Notice::AddListener(kGiftCodeEvent, NoticeCallback::Of<&GiftCodeMod::giftCodeHandler>(this), 0);
        listening_ = true;
    }
}

void GiftCodeMod::InputChangeFun(const std::string& text) {
    // The text is written back only when it holds a space, so a change event raised by SetText
    // finds nothing more to do.
    if (Input_nickNameT != nullptr && text.find(' ') != std::string::npos)
        Input_nickNameT->SetText(WithoutSpaces(text));
}

void GiftCodeMod::EnterBtn_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    // No check here: the server judges every code, an empty one too.
    ReqBasic::GiftCode(WithoutSpaces(Input_nickNameT != nullptr ? Input_nickNameT->Text() : std::string()));
}

void GiftCodeMod::giftCodeHandler(const std::string& cmdType, const std::any& o) {
    if (cmdType != kGiftCodeEvent) return;
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* value = std::any_cast<JsonData>(&o);
    if (value == nullptr || value->IsNull() || !value->IsObject()) return;
    // The server's own words, not a text key.
    const std::string msg = JsonReads::TextIfText(*value, "err_msg");
    if (!msg.empty()) FlyUpText::AddFlyUpText(msg);
    // A code without a readable outcome is no success.
    if (JsonReads::IntIfNumber(*value, "err_code", -1) == 0) ReleaseMe();
}

void GiftCodeMod::CancelBtn_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ReleaseMe();
}
void GiftCodeMod::Btn_Close_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ReleaseMe();
}

void GiftCodeMod::RemoveListener() {
    // Dispose and OnDestroy both come here; the flag, cleared as it is read, lets the second call
    // do nothing.
    if (!std::exchange(listening_, false)) return;
    giftCodeSub_.Reset();
}

void GiftCodeMod::Dispose() {
    RemoveListener();
    // The callback captures this window, so it is cleared while the field's pointer is still
    // known.
    if (Input_nickNameT != nullptr) Input_nickNameT->onValueChanged = nullptr;
    Input_nickNameT = nullptr;
    TezModBase::Dispose();
}

void GiftCodeMod::OnDestroy() {
    RemoveListener();
    TezModBase::OnDestroy();
}

}  // namespace tez
