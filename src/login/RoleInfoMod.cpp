/*
 * Shows the current role's picture, nickname, id, server, client version and VIP level, and offers
 * buttons that leave the game or open other windows. Start looks the elements up once, applies the
 * channel's and the launch configuration's choices, and fills the window. From then on a listener
 * on the "basic" role data runs the same refresh again. Elements a template lacks stay null and
 * are skipped. The listener refers to the window, so Dispose must end it first.
 */
#include "login/RoleInfoMod.h"

#include <memory>
#include <string>

#include "app/ApplicationConfigure.h"
#include "app/LaunchManager.h"
#include "app/launch/ApplicationLogout.h"
#include "app/launch/OnlineUpdates.h"
#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/json/JsonData.h"
#include "login/ServerRoleValue.h"
#include "login/UserPrivacyControl.h"
#include "login/base/AccountCls.h"
#include "login/base/SDKManager.h"
#include "platform/native/Clipboard.h"
#include "platform/scene/SceneObject.h"
#include "roledata/readers/RBasic.h"
#include "social/NoticeMod.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/RawImageControlBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;

namespace {

// Falls back to default settings while no launch configuration is loaded, so callers need no null
// check. The defaults are static, which keeps the returned reference valid after the call.
const LaunchBaseConfig& Config() {
    static const LaunchBaseConfig defaults;
    return LaunchManager::config ? *LaunchManager::config : defaults;
}

void SetShown(SceneObject* o, bool shown) {
    if (o != nullptr) o->SetActive(shown);
}

// Whether the "public" array under `key` holds `text` as one of its strings.
bool PublicListHolds(const std::string& key, const std::string& text) {
    // A missing or non-array entry counts as an empty list, so an absent black list leaves the
    // phone button shown.
    const JsonData list = BasicCFG::GetCfgJson("public", key);
    if (list.IsNull() || !list.IsArray()) return false;
    for (int i = 0; i < list.Count(); ++i)
        if (list[i].IsString() && list[i].ToText() == text) return true;
    return false;
}

void Arrange(SceneObject* container) {
    if (container == nullptr) return;
    if (auto* arrange = container->GetComponent<ArrangeChildren>()) arrange->ArrangeAdjust(true);
}

}  // namespace

// Each string is an element's name plus "_ClickFun", as "Btn_Logout" gives "Btn_Logout_ClickFun".
// Renaming an element in the template without its entry here leaves its click without a handler.
void RoleInfoMod::BindClickFuns(ClickFunBinder<RoleInfoMod>& t) {
    t.Class("RoleInfoMod")
        .Inherit<TezModBase>()
        .Fun("Btn_Close_ClickFun", &RoleInfoMod::Btn_Close_ClickFun)
        .Fun("Btn_Switch_ClickFun", &RoleInfoMod::Btn_Switch_ClickFun)
        .Fun("Btn_Logout_ClickFun", &RoleInfoMod::Btn_Logout_ClickFun)
        .Fun("Btn_Quit_ClickFun", &RoleInfoMod::Btn_Quit_ClickFun)
        .Fun("Btn_GongGao_ClickFun", &RoleInfoMod::Btn_GongGao_ClickFun)
        .Fun("Btn_CopyID_ClickFun", &RoleInfoMod::Btn_CopyID_ClickFun)
        .Fun("Btn_CopyIDText_ClickFun", &RoleInfoMod::Btn_CopyIDText_ClickFun)
        .Fun("BtnModify_ClickFun", &RoleInfoMod::BtnModify_ClickFun)
        .Fun("BtnModifyT_ClickFun", &RoleInfoMod::BtnModifyT_ClickFun)
        .Fun("Btn_ChangeHead_ClickFun", &RoleInfoMod::Btn_ChangeHead_ClickFun)
        .Fun("Btn_Gift_ClickFun", &RoleInfoMod::Btn_Gift_ClickFun)
        .Fun("Btn_Setting_ClickFun", &RoleInfoMod::Btn_Setting_ClickFun)
        .Fun("Btn_PhoneBind_ClickFun", &RoleInfoMod::Btn_PhoneBind_ClickFun)
        .Fun("Text_User_ClickFun", &RoleInfoMod::Text_User_ClickFun)
        .Fun("Text_Privace_ClickFun", &RoleInfoMod::Text_Privace_ClickFun);
}

// The listener made in Start finds its method by this string, so the name must be the same in both
// places.
void RoleInfoMod::BindListenerFuns(ListenerFunTable<RoleInfoMod>& t) {
    t.Class("RoleInfoMod").Fun("dataListenerFun", &RoleInfoMod::dataListenerFun);
}

// Looks up the elements before anything uses them, since the refresh and the hiding work on these
// pointers. Choices that depend on the launch configuration are made here once; what depends on
// role data is left to RefreshUi.
void RoleInfoMod::Start() {
    TezModBase::Start();
    RawImage_User = GetObjByName("RawImage_User");
    PreText_Nick = GetObjByName("PreText_Nick");
    PreText_ID = GetObjByName("PreText_ID");
    PreTextMesh_Ver = GetObjByName("PreTextMesh_Ver");
    PreText_SrvIDName = GetObjByName("PreText_SrvIDName");
    Text_BeiAnHao = GetObjByName("Text_BeiAnHao");
    CanvasVip = GetObjByName("CanvasVip");
    ImG_Vip0 = GetObjByName("ImG_Vip0");
    ImG_Vip1 = GetObjByName("ImG_Vip1");
    Btn_PhoneBind = GetObjByName("Btn_PhoneBind");
    Btn_Logout = GetObjByName("Btn_Logout");
    Btn_GongGao = GetObjByName("Btn_GongGao");
    BtnListContainer = GetObjByName("BtnListContainer");
    Text_User = GetObjByName("Text_User");
    Text_Privace = GetObjByName("Text_Privace");
    dataListener = DataSyncListener::New("basic", "dataListenerFun", kSyncRate, this, false);

    const LaunchBaseConfig& config = Config();
    // Decided before HideForChannel, so that the channel's list can still hide the button where
    // the black list allows it.
    SetShown(Btn_PhoneBind, !PublicListHolds("phoneBindBlackList", config.source));
    // Only ever hides: with the flag unset the button keeps the state its template gave it.
    if (hideLogoutBut) SetShown(Btn_Logout, false);
    HideForChannel();
    RefreshUi();
    if (Text_BeiAnHao != nullptr) SetText(Text_BeiAnHao, LanguageCFG::GetText(BeiAnHaoKey()));
    SetShown(Text_User, config.showUserPrivace);
    SetShown(Text_Privace, config.showUserPrivace);
}

// Hides the elements named in the public array "settingHide_" plus the channel's source; for a
// source "abc" that is "settingHide_abc". Without such an array nothing changes, and entries that
// are not strings are passed over.
void RoleInfoMod::HideForChannel() {
    const JsonData names = BasicCFG::GetCfgJson("public", "settingHide_" + Config().source);
    if (names.IsNull() || !names.IsArray()) return;
    for (int i = 0; i < names.Count(); ++i) {
        if (!names[i].IsString()) continue;
        // A name that matches no element is skipped.
        if (SceneObject* o = GetObjByName(names[i].ToText())) o->SetActive(false);
    }
    // Arranged once after the loop, when the final set of visible buttons is known.
    Arrange(BtnListContainer);
}

// Picks the language key in two steps: the channel's own key if the language table has it, else
// the common one by logo type. For a source "abc" it tries "abc_banhaoShort" first; failing that,
// logo type 0 or less gives "banhaoShort" and logo type 2 gives "banhaoShort2".
std::string RoleInfoMod::BeiAnHaoKey() {
    const LaunchBaseConfig& config = Config();
    const std::string own = config.source + "_banhaoShort";
    if (LanguageCFG::CaseKeyExist(own)) return own;
    return config.logoType < 1 ? std::string("banhaoShort") : "banhaoShort" + std::to_string(config.logoType);
}

// Reads every value afresh from its source and keeps none, so it can run any number of times, both
// from Start and on each data change.
void RoleInfoMod::RefreshUi() {
    // Before the role data there is no head: the picture is released rather than asked for by an
    // empty id.
    if (RawImage_User != nullptr)
        if (auto* head = RawImage_User->GetComponent<RawImageControlBase>())
            head->SetImageName(RBasic::GetIcon().empty() ? std::string() : RBasic::GetIconURL());
    if (PreText_Nick != nullptr) SetText(PreText_Nick, RBasic::GetNick());
    if (PreText_ID != nullptr) SetText(PreText_ID, "ID:" + AccountCls::current_role_id);
    // The update number follows the client version in brackets: version "1.2" with update 34 reads
    // "1.2(34)".
    if (PreTextMesh_Ver != nullptr)
        SetText(PreTextMesh_Ver, ApplicationConfigure::CLIENT_VER_show() + "(" +
                                     std::to_string(OnlineUpdates::updateVer) + ")");
    if (PreText_SrvIDName != nullptr)
        SetText(PreText_SrvIDName, ServerRoleValue::GetServerShowIDText(AccountCls::current_srv_index) + " " +
                                       ServerRoleValue::GetServerShowNameText(AccountCls::current_srv_index));
    SetShown(Btn_GongGao, !LaunchManager::IsBanhao());
    RefreshVip();
}

// Splits the level over two digit pictures. Level 12 shows picture 2 in "ImG_Vip0" and, after the
// division, picture 1 in "ImG_Vip1"; level 7 hides "ImG_Vip0" and shows picture 7 in "ImG_Vip1".
void RoleInfoMod::RefreshVip() {
    int v = RBasic::GetVip();
    // The units digit of a two-digit level goes to "ImG_Vip0", the leading one to "ImG_Vip1".
    if (v >= 10) {
        SetShown(ImG_Vip0, true);
        if (ImG_Vip0 != nullptr)
            if (auto* units = ImG_Vip0->GetComponent<ImageGroupControl>())
                units->SetImageIndex(v % 10, false, false);
        v /= 10;
    } else {
        // Needed because the window is refreshed in place: a units digit from an earlier refresh
        // would otherwise stay visible.
        SetShown(ImG_Vip0, false);
    }
    if (ImG_Vip1 != nullptr)
        if (auto* lead = ImG_Vip1->GetComponent<ImageGroupControl>()) lead->SetImageIndex(v, false, false);
    // Runs after the digits are set, so the layout sees which of them are shown. A container
    // without ArrangeChildren is adjusted as a plain element instead.
    if (CanvasVip != nullptr) {
        if (auto* arrange = CanvasVip->GetComponent<ArrangeChildren>())
            arrange->ArrangeAdjust(true);
        else if (auto* element = CanvasVip->GetComponent<TezUIBase>())
            element->AdjustInfo(true);
    }
}

// The passed value is ignored, as the refresh reads the role data itself.
void RoleInfoMod::dataListenerFun(const DataValue& /*value*/) {
    RefreshUi();
}

// The listener was given this window and calls back into it, so it ends before the base disposal.
// It is null if Start never ran, and the reset makes a second call harmless to it.
void RoleInfoMod::Dispose() {
    if (dataListener) dataListener->Dispose();
    dataListener.reset();
    TezModBase::Dispose();
}

// Shared by the copy button and the id text. The bare id is copied, without the "ID:" shown in
// front of it.
void RoleInfoMod::CopyRoleID() {
    platform::Clipboard::SetText(AccountCls::current_role_id);
    FlyUpText::AddFlyUpText(LanguageCFG::GetText("role_detail_id_copy"));
}

// For windows that take no record: null is passed in its place, with this window's name as the
// opener.
void RoleInfoMod::OpenRoleMod(const std::string& modName) const {
    UIClass::OpenUIMod(modName, nullptr, MODNAME, true);
}

void RoleInfoMod::Btn_Close_ClickFun(const std::any&, const std::string&) {
    ReleaseMe();
}

void RoleInfoMod::Btn_Switch_ClickFun(const std::any&, const std::string&) {
    ApplicationLogout::LogoutToSelectServer(true);
}

void RoleInfoMod::Btn_Logout_ClickFun(const std::any&, const std::string&) {
    // The logout may outlive the window: it runs on the manager's host.
    UIClass::StartRoutine(SDKManager::OnLogout()).Detach();
}

void RoleInfoMod::Btn_Quit_ClickFun(const std::any&, const std::string&) {
    SDKManager::OnExit(true);
}

void RoleInfoMod::Btn_GongGao_ClickFun(const std::any&, const std::string&) {
    // Does not go through OpenRoleMod, because this window is given a record, here a default one.
    UIClass::OpenUIMod(NoticeMod::kModName, std::make_shared<ModPar_NoticeMod>(), MODNAME, true);
}

void RoleInfoMod::Btn_CopyID_ClickFun(const std::any&, const std::string&) {
    CopyRoleID();
}
void RoleInfoMod::Btn_CopyIDText_ClickFun(const std::any&, const std::string&) {
    CopyRoleID();
}
void RoleInfoMod::BtnModify_ClickFun(const std::any&, const std::string&) {
    OpenRoleMod("ModifyNickNameMod");
}
void RoleInfoMod::BtnModifyT_ClickFun(const std::any&, const std::string&) {
    OpenRoleMod("ModifyNickNameMod");
}
void RoleInfoMod::Btn_ChangeHead_ClickFun(const std::any&, const std::string&) {
    OpenRoleMod("ModifyHeadMod");
}
void RoleInfoMod::Btn_Gift_ClickFun(const std::any&, const std::string&) {
    OpenRoleMod("GiftCodeMod");
}
void RoleInfoMod::Btn_Setting_ClickFun(const std::any&, const std::string&) {
    OpenRoleMod("RoleSettingMod");
}
// Serves accounts with and without a phone alike, since the opened window picks its own first
// state.
void RoleInfoMod::Btn_PhoneBind_ClickFun(const std::any&, const std::string&) {
    OpenRoleMod("PhoneBindMod");
}
void RoleInfoMod::Text_User_ClickFun(const std::any&, const std::string&) {
    UserPrivacyControl::ShowUser();
}
void RoleInfoMod::Text_Privace_ClickFun(const std::any&, const std::string&) {
    UserPrivacyControl::ShowPrivace();
}

}  // namespace tez
