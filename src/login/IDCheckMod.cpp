/*
 * Checks a typed name and identity number locally, posts the pair to the login server and acts on
 * the reply. The confirm button runs the local checks in order, from empty fields through the
 * number's form to the age, and sends only when all pass. VerifyCallback then either stores the
 * returned record and closes the window, or shows a message and leaves it open. IntUiFunc and
 * DisUiFunc bracket the time in which the input fields and the life_ token are valid; a reply that
 * arrives after DisUiFunc is dropped.
 */
#include "login/IDCheckMod.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "app/DateTime.h"
#include "app/launch/ApplicationLogout.h"
#include "config/LanguageCFG.h"
#include "core/Logger.h"
#include "core/Utf16.h"
#include "core/json/JsonData.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginConfig.h"
#include "net/HttpNetworkManager.h"
#include "platform/frame/Engine.h"
#include "platform/ui/InputField.h"
#include "ui/framework/MessageManager.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

constexpr int kIdNumLength = 18;
// Zero-based: the birth date takes indexes 6 to 13, so 110101199003071234 gives 19900307.
constexpr int kBirthStart = 6;
constexpr int kAdultAge = 18;
constexpr const char* kMasked = "***";

// The device clock's date in its own time zone.
DateTime LocalToday() {
    // The zone's offset is added to the UTC seconds before they are split into a date, so the
    // year, month and day come out local. At 20:00 UTC on the 28th with an offset of eight hours,
    // the result is the 29th.
    const platform::IClock& clock = platform::Engine::Clock();
    const int64_t utc = clock.UtcMilliseconds() / 1000;
    return DateTime::FromUnixSeconds(utc + clock.LocalOffsetSeconds(utc), DateTimeKind::Local);
}

// Removes the ASCII space only; tabs and full-width spaces stay. Working on bytes cannot split a
// UTF-8 character, as the byte of a space never occurs inside a longer one.
std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// A copy of the object with those members' values masked, for the log.
std::string MaskedCopy(const JsonData& js, std::initializer_list<const char*> keys) {
    // Written out and parsed again to get an independent object, so masking never changes the body
    // about to be sent or the reply about to be read. Members that are absent are not added.
    JsonData copy = JsonObjectUtils::GetJsonData(js.ToJson());
    for (const char* key : keys)
        if (copy.ContainsKey(key)) copy.SetString(key, kMasked);
    return copy.ToJson();
}

}  // namespace

// A click on an element reaches the function named after it with "_ClickFun" added, so these
// strings must match the element names. The text listeners are not bound here but in IntUiFunc.
void IDCheckMod::BindClickFuns(ClickFunBinder<IDCheckMod>& t) {
    t.Class("IDCheckMod")
        .Inherit<TezModExtend>()
        .Fun("SureBtn_ClickFun", &IDCheckMod::SureBtn_ClickFun)
        .Fun("Btn_Close_ClickFun", &IDCheckMod::Btn_Close_ClickFun);
}

void IDCheckMod::Start() {
    TezModExtend::Start();
    RefreshUi();
}

void IDCheckMod::IntUiFunc() {
    // A fresh token for each set-up: a request sent before an earlier DisUiFunc holds the old one
    // and stays expired.
    life_ = std::make_shared<int>(0);
    Input_nickNameT = GetComponentByObjName<platform::InputField>("Input_NickName");
    Input_IDNumT = GetComponentByObjName<platform::InputField>("Input_IDNum");
    // The fields belong to the window's object: their listeners never outlive it.
    if (Input_nickNameT != nullptr)
        Input_nickNameT->onValueChanged = [this](const std::string& text) { InputChangeFun0(text); };
    if (Input_IDNumT != nullptr)
        Input_IDNumT->onValueChanged = [this](const std::string& text) { InputChangeFun1(text); };
}

void IDCheckMod::DisUiFunc() {
    // The listeners capture this, so they are taken off while the field pointers are still known.
    for (platform::InputField* input : {Input_nickNameT, Input_IDNumT})
        if (input != nullptr) input->onValueChanged = nullptr;
    Input_nickNameT = Input_IDNumT = nullptr;
    // This is the only strong reference, so dropping it expires the weak pointer held by a pending
    // request.
    life_.reset();
}

// SetText raises the change listener again. The search for a space ends that second round, because
// the cleaned text holds none; writing back without the check would recurse.
void IDCheckMod::InputChangeFun0(const std::string& text) {
    if (Input_nickNameT != nullptr && text.find(' ') != std::string::npos)
        Input_nickNameT->SetText(WithoutSpaces(text));
}

void IDCheckMod::InputChangeFun1(const std::string& text) {
    if (Input_IDNumT != nullptr && text.find(' ') != std::string::npos)
        Input_IDNumT->SetText(WithoutSpaces(text));
}

// Only the length and the birth date are judged here; the other characters are left to the server.
// A return of 0 is ambiguous, since a birth date less than a year ago also gives 0, so callers
// must test errorMsg before using the age.
int IDCheckMod::GetAgeFromIdCard(const std::string& idCardNumber, std::string& errorMsg) {
    errorMsg.clear();
    // Characters as the text counts them, so a typed or pasted text of any kind is measured
    // before anything of it is read.
    if (Utf16::Length(idCardNumber) != kIdNumLength) {
        errorMsg = LanguageCFG::GetText("id_num_invalid");
        return 0;
    }
    // The length check above guarantees that these eight characters exist.
    const std::string birth = Utf16::Substring(idCardNumber, kBirthStart, 8);
    const std::string dateText = Utf16::Substring(birth, 0, 4) + "-" + Utf16::Substring(birth, 4, 2) + "-" +
                                 Utf16::Substring(birth, 6, 2);
    // Parsing also rejects dates that no calendar has: 20070229 becomes 2007-02-29 and yields no
    // value, as do letters among the digits.
    const std::optional<DateTime> date = DateTime::TryParse(dateText);
    if (!date.has_value()) {
        errorMsg = LanguageCFG::GetText("id_num_birthday_invalid");
        return 0;
    }
    const DateTime today = LocalToday();
    // The difference of the years is one too high until this year's birthday is reached. On
    // 2026-12-29, a birth date of 2008-12-29 gives 18, while 2008-12-30 gives 18 less 1, so 17. A
    // birth date in a future year gives a negative age, which the caller refuses as under age.
    int age = today.Year() - date->Year();
    if (today.Month() < date->Month() || (today.Month() == date->Month() && today.Day() < date->Day())) --age;
    return age;
}

void IDCheckMod::SureBtn_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    const std::string name = Input_nickNameT != nullptr ? Input_nickNameT->Text() : std::string();
    const std::string number = Input_IDNumT != nullptr ? Input_IDNumT->Text() : std::string();
    if (name.empty() || number.empty()) {
        MessageManager::ShowMsg(kModName, LanguageCFG::GetText("id_can_not_null"));
        return;
    }
    std::string errorMsg;
    const int age = GetAgeFromIdCard(number, errorMsg);
    // Tested before the age, because a malformed number returns 0 and would otherwise be reported
    // as a player who is too young.
    if (!errorMsg.empty()) {
        MessageManager::ShowMsg(kModName, errorMsg);
        return;
    }
    if (age < kAdultAge) {
        MessageManager::ShowMsg(kModName, LanguageCFG::GetText("id_check_age_lack"));
        return;
    }
    JsonData body = JsonData::NewObject();
    body.SetString("openid", AccountCls::openid);
    body.SetString("id_name", name);
    body.SetString("id_num", number);
    // The name and number are masked in the copy only; the request below sends the real body.
    Logger::Info("IDCheckMod request " + MaskedCopy(body, {"id_name", "id_num"}));
    // The callback holds this as a plain pointer, which says nothing about whether the window
    // still exists. The weak token is checked first, and it expires in DisUiFunc.
    std::weak_ptr<int> alive = life_;
    HttpNetworkManager::Instance()->PostJson(LoginConfig::loginIDCheck(), body.ToJson(),
                                             [this, alive](bool isNetErr, const std::string& text) {
                                                 if (!alive.expired()) VerifyCallback(isNetErr, text);
                                             });
}

void IDCheckMod::VerifyCallback(bool isNetErr, const std::string& oauthStr) {
    if (isNetErr) {
        Logger::Warning("IDCheckMod VerifyCallback 网络通讯失败 oauthStr = " + oauthStr);
        MessageManager::ShowMsg(kModName, LanguageCFG::GetText("net_error"));
        return;
    }
    // A reply that does not decode and one that is valid JSON but not an object are handled alike:
    // the members read below need an object.
    const JsonData js = JsonObjectUtils::GetJsonData(oauthStr);
    const bool readable = !js.IsNull() && js.IsObject();
    // An unreadable reply still goes through the logger's masking.
    Logger::Info(std::string("IDCheckMod VerifyCallback 实名验证返回:") +
                 (readable ? MaskedCopy(js, {"id_pi"}) : oauthStr));
    if (!readable) {
        Logger::Error("IDCheckMod VerifyCallback: the reply does not decode: " + oauthStr);
        MessageManager::ShowMsg(kModName, kDecodeErrorMsg);
        return;
    }
    // A success without an identity record would leave the account unverified: a refusal.
    const std::string idPi = JsonReads::TextForm(js, "id_pi");
    // The default of -1 keeps a reply without a numeric err_code from counting as a success.
    // TextForm accepts a record sent as a number, so 12345 is kept as "12345".
    if (JsonReads::IntIfNumber(js, "err_code", -1) == 0 && !idPi.empty()) {
        AccountCls::id_pi = idPi;
        ReleaseMe();
        MessageManager::ShowMsg(kModName, LanguageCFG::GetText("id_check_success"));
        return;
    }
    // Reached by refusals and by a success without id_pi. The window stays open, so the player can
    // correct the fields and send again.
    MessageManager::ShowMsg(kModName, JsonReads::TextForm(js, "errmsg"));
}

void IDCheckMod::Btn_Close_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ReleaseMe();
    ApplicationLogout::LogoutToUIDLogin();
}

}  // namespace tez
