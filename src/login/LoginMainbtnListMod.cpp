/*
 * Runs the login main screen: it settles which server and role the player will enter with, shows
 * them, and hosts the side buttons and the account deletion dialogue. A selection goes through
 * SetCurrentSrvAndRoleID, which fills currentSrvIndex and currentRoleID and copies them to
 * AccountCls, and then RefreshUi, which puts the result on screen. Deletion is a timed path: a
 * request time is stored with the account, ShowPendingBox compares it with the clock, and the
 * request goes to the login server once the hesitation time is over. Box and server list callbacks
 * that need the screen look it up again through OpenScreen, because it may have closed meanwhile.
 */
#include "login/LoginMainbtnListMod.h"

#include <charconv>
#include <memory>

#include "app/ApplicationConfigure.h"
#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/GameTime.h"
#include "app/LaunchManager.h"
#include "app/audio/RU3BG.h"
#include "app/launch/AppRepair.h"
#include "app/launch/ApplicationLogout.h"
#include "app/launch/OnlineUpdates.h"
#include "app/launch/RU3CommonFunc.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "login/AccountMod.h"
#include "login/ModPar_LoginServerListMod.h"
#include "login/ServerRoleValue.h"
#include "login/base/AccountCls.h"
#include "login/base/SDKBasic.h"
#include "login/base/SDKManager.h"
#include "net/HttpNetworkManager.h"
#include "platform/device/Device.h"
#include "platform/native/Application.h"
#include "platform/scene/SceneObject.h"
#include "social/NoticeMod.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/ImageControlBase.h"
#include "ui/framework/HelpMod.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"
#include "worldmap/base/WorldMapBasicRes.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonData;

namespace {

// A one-time flag: Start reads it, then sets it back to 0.
constexpr const char* kShortAutoClickLogin = "autoClickLogin";
// This and the next two are compared as a set in CaseLastAccountRoleIDLoginLegal; role and server
// are also the fallback selection when that check returns false.
constexpr const char* kShortLastAccount = "last_login_accountId";
constexpr const char* kShortLastRole = "last_login_role_id";
constexpr const char* kShortLastServer = "last_login_srv_id";
// Timestamp of the account's deletion request; 0 stands for no request.
constexpr const char* kAccountLogoutTime = "logoutTime";
constexpr const char* kDeviceLoginType = "loginType";
constexpr const char* kTimeFormat = "time_hhShimmFenssMiao";

// Falls back to a default-constructed configuration while LaunchManager holds none, so callers can
// read fields without a null check.
const LaunchBaseConfig& Config() {
    static const LaunchBaseConfig defaults;
    return LaunchManager::config ? *LaunchManager::config : defaults;
}

std::string Formatted(int64_t timestamp) {
    return TimeFormatUtils::GetTimestampFormat(timestamp, kTimeFormat);
}

// The open main screen, for answers that may come after it closed.
LoginMainbtnListMod* OpenScreen() {
    // Null when no such window is open, or when the one found is of another type; each caller has
    // to test it.
    return dynamic_cast<LoginMainbtnListMod*>(ModManage::GetModBaseByName(LoginMainbtnListMod::kModName));
}

// A whole decimal number, else none.
bool ParseInt(const std::string& text, int32_t& value) {
    // from_chars stops at the first character that does not fit, so the end position is compared
    // too: "4004" gives 4004, while "12a" returns false although value has already become 12. An
    // empty text, a leading space or a plus sign also returns false. Callers must therefore not
    // use value after a false result.
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && at == end;
}

}  // namespace

// Handlers are bound under text names, separate from the method names, so renaming a method in C++
// leaves the bound name as it is. Whatever asks for a handler by name needs exactly these strings.
void LoginMainbtnListMod::BindClickFuns(ClickFunBinder<LoginMainbtnListMod>& t) {
    t.Class("LoginMainbtnListMod")
        .Inherit<TezModExtend>()
        .Fun("Btn_SelectServer_ClickFun", &LoginMainbtnListMod::Btn_SelectServer_ClickFun)
        .Fun("BtnLogout_ClickFun", &LoginMainbtnListMod::BtnLogout_ClickFun)
        .Fun("Btn_Notice_ClickFun", &LoginMainbtnListMod::Btn_Notice_ClickFun)
        .Fun("BtnRepair_ClickFun", &LoginMainbtnListMod::BtnRepair_ClickFun)
        .Fun("Btn_AgeWarning_ClickFun", &LoginMainbtnListMod::Btn_AgeWarning_ClickFun)
        .Fun("BtnSetting_ClickFun", &LoginMainbtnListMod::BtnSetting_ClickFun)
        .Fun("BtnJoinQ_ClickFun", &LoginMainbtnListMod::BtnJoinQ_ClickFun)
        .Fun("BtnPhoneBind_ClickFun", &LoginMainbtnListMod::BtnPhoneBind_ClickFun)
        .Fun("Text_Agree_ClickFun", &LoginMainbtnListMod::Text_Agree_ClickFun)
        .Fun("BtnDelAccount_ClickFun", &LoginMainbtnListMod::BtnDelAccount_ClickFun);
}

// While this is true the selection is pinned to kBanHaoServer and the server list stays shut.
bool LoginMainbtnListMod::CaseClientBanHao() {
    return LaunchManager::IsBanhao();
}

// ---- opening

void LoginMainbtnListMod::Start() {
    TezModExtend::Start();
    RU3BG::PlayBGAuto(MODNAME);
    Logger::Warning(std::string(kLogPrefix) +
                    "graphics device: " + std::string(platform::Device::GraphicsDeviceType()));
    // The text objects are looked up once and kept until Dispose; each may be null if the window
    // lacks it, hence the checks wherever they are used.
    PreText_SrvIDName = GetObjByName("PreText_SrvIDName");
    PreText_SrvName = GetObjByName("PreText_SrvName");
    PreText_RoleName = GetObjByName("PreText_RoleName");
    Text_Recommend = GetObjByName("Text_Recommend");
    if (PreText_RoleName != nullptr) SetText(PreText_RoleName, "");
    ShowIfPresent("entergameBtn", true);

    // The selection has to be settled before RefreshUi, which copies the two fields to AccountCls
    // and draws from there.
    SetCurrentSrvAndRoleID(kRestoreMode);
    RefreshUi();

    SDKManager::ResetDeviceCutout(true);
    ShowIfPresent("Btn_Bind", false);

    // The key is tested before indexing; a missing key or a store that is not an object gives a
    // null value, which counts as no automatic login.
    const JsonData autoClick =
        CookieUtils::shortObj().IsObject() && CookieUtils::shortObj().ContainsKey(kShortAutoClickLogin)
            ? CookieUtils::shortObj()[kShortAutoClickLogin]
            : JsonData(nullptr);
    if (!autoClick.IsNull() && TezJson::JsonReads::IsNumber(autoClick) &&
        TezJson::JsonReads::ToNumber(autoClick) == 1) {
        // An automatic login goes straight to the enter button, without opening the server list or
        // fetching the notice message.
        TryLogin();
    } else {
        if (CookieUtils::GetShortInt(ApplicationLogout::kAutoOpenServerList, 0) == 1) OpenServerList();
        RU3CommonFunc::GetNoticeMsg();
    }
    // Both flags are cleared after they were read, whichever branch ran, so that each acts on one
    // opening of the screen and does not repeat on the next.
    CookieUtils::SetShortVal(ApplicationLogout::kAutoOpenServerList, JsonData(0));
    CookieUtils::SetShortVal(kShortAutoClickLogin, JsonData(0));

    NoticeMod::AutoRun();
    OnlineUpdates::StartCaseUpdate();
    CheckLogout();

    const LaunchBaseConfig& config = Config();
    // Needs both the configuration's permission and a device login type other than 1; a type never
    // stored reads as 0 and leaves the button visible.
    ShowIfPresent("BtnPhoneBind", config.hasBind && CookieUtils::GetBaseInt(kDeviceLoginType, 0) != 1);
    if (SceneObject* container = GetObjByName("BtnContainer")) {
        if (auto* arrange = container->GetComponent<ArrangeChildren>()) arrange->ArrangeAdjust(true);
    }
    StartRoutine(LoadBasicRes());

    if (SceneObject* age = GetObjByName("Btn_AgeWarning")) {
        if (auto* image = age->GetComponent<ImageControlBase>())
            image->SetImageName(config.ageType != 0 ? "Image/UI/Other/Login[16+]"
                                                    : "Image/UI/Other/Login[18+]");
    }
    ShowIfPresent("CanvasXieyi", config.hasXieyi);
    ShowIfPresent("BtnDelAccount", config.hasDelAccount);
    ShowIfPresent("BtnJoinQ", config.joinQQ);
}

// Waits one frame so that preloading the world map prefabs does not run inside Start itself.
platform::Routine LoginMainbtnListMod::LoadBasicRes() {
    co_await platform::NextFrame();
    const std::vector<std::string> paths = WorldMapBasicRes::resPathListBasic();
    if (!paths.empty()) UIClass::PreloadPrefab(paths);
}

// Window templates may lack some of these objects; a missing one is skipped.
void LoginMainbtnListMod::ShowIfPresent(const char* name, bool show) {
    if (SceneObject* o = GetObjByName(name)) o->SetActive(show);
}

// Clears the cached object pointers first, since the objects they point to may be destroyed with
// the window.
void LoginMainbtnListMod::Dispose() {
    PreText_SrvIDName = PreText_SrvName = PreText_RoleName = Text_Recommend = nullptr;
    // Copied to a local because the member cannot be read once the base's disposal has destroyed
    // this component.
    const std::string name = MODNAME;
    // Last: the base's disposal may destroy the window's object and with it this component.
    TezModExtend::Dispose();
    // The next opening loads the template again.
    UIClass::ReleaseUIMod(name);
}

// ---- clicks

void LoginMainbtnListMod::Btn_SelectServer_ClickFun(const std::any&, const std::string&) {
    // Tells the player why nothing opens; OpenServerList makes the same check but returns
    // silently.
    if (CaseClientBanHao()) {
        FlyUpText::AddFlyUpText(LanguageCFG::GetText("BanHao_onlyOnServer"));
        return;
    }
    OpenServerList();
}

void LoginMainbtnListMod::BtnLogout_ClickFun(const std::any&, const std::string&) {
    ApplicationLogout::LogoutToUIDLogin();
}

void LoginMainbtnListMod::Btn_Notice_ClickFun(const std::any&, const std::string&) {
    UIClass::OpenUIMod(NoticeMod::kModName, nullptr, MODNAME);
}

void LoginMainbtnListMod::BtnRepair_ClickFun(const std::any&, const std::string&) {
    AppRepair::DoRepair();
}

void LoginMainbtnListMod::Btn_AgeWarning_ClickFun(const std::any&, const std::string&) {
    HelpMod::ShowHelpNormal(
        LanguageCFG::GetText("Login_ageWarningTitle"),
        LanguageCFG::GetText(Config().ageType != 0 ? "Login_ageWarningMsg1" : "Login_ageWarningMsg"));
}

void LoginMainbtnListMod::BtnSetting_ClickFun(const std::any&, const std::string&) {
    UIClass::OpenUIMod("RoleSettingMod", nullptr, MODNAME);
}

void LoginMainbtnListMod::BtnJoinQ_ClickFun(const std::any&, const std::string&) {
    const std::string key = "kefu_" + ApplicationConfigure::SOURCE();
    const std::string text = LanguageCFG::GetText(key);
    // Getting the key itself back is taken as having no text for this source. With source "abc"
    // the key is "kefu_abc": if that same string returns, the group is opened, otherwise the text
    // found is shown in a box.
    if (text == key) {
        RU3CommonFunc::OpenQqGroup();
        return;
    }
    MessageManager::ShowMsg(MODNAME, text);
}

void LoginMainbtnListMod::BtnPhoneBind_ClickFun(const std::any&, const std::string&) {
    UIClass::OpenUIMod("PhoneBindMod", nullptr, MODNAME);
}

void LoginMainbtnListMod::Text_Agree_ClickFun(const std::any&, const std::string& par) {
    // The platform opens https addresses only (http on this machine), with a warning otherwise.
    if (!par.empty()) platform::Application::OpenURL(par);
}

// ---- server and role

void LoginMainbtnListMod::TryLogin() {
    // The enter button among the window's children does the actual login; a false result is logged
    // and the screen stays as it is.
    if (!enterBtnTryLogin(*this))
        Logger::Error(std::string(kLogPrefix) + "no LoginEnterBtnControl among the window's children");
}

void LoginMainbtnListMod::OpenServerList() {
    // Also reached from Start, so a refusal here is silent.
    if (CaseClientBanHao() || !LaunchManager::CanSelectServer()) return;
    // Hands the present selection to the list window, so AccountCls must already be up to date.
    auto par = std::make_shared<ModPar_LoginServerListMod>();
    par->role_id = AccountCls::current_role_id;
    par->server_id = AccountCls::current_srv_index;
    // Captures nothing: the screen is looked up when the choice is made, and a choice that arrives
    // after it closed is dropped.
    par->selectCallFunc = [](int server_id, const std::string& role_id) {
        if (LoginMainbtnListMod* screen = OpenScreen()) screen->selectCallFunc(server_id, role_id);
    };
    UIClass::OpenUIMod("LoginServerListMod", par, MODNAME);
}

// The role passed by the list is not used; SetCurrentSrvAndRoleID derives the role from the chosen
// server.
void LoginMainbtnListMod::selectCallFunc(int server_id, const std::string& /*role_id*/) {
    SrvSelectCompleteEvent(server_id);
}

void LoginMainbtnListMod::SrvSelectCompleteEvent(int srvIndex) {
    SetCurrentSrvAndRoleID(srvIndex);
    RefreshUi();
}

// Decides which memory a restore uses: true means the account's stored last role, false means the
// short-scope values. An incomplete short set gives true. With short values "7", "4004" and "4",
// true needs uid 7, a stored last role "4004", a known server 4 and a known role 4004; if the
// stored last role is "5005", the result is false and the restore starts from 4004 on server 4.
bool LoginMainbtnListMod::CaseLastAccountRoleIDLoginLegal() {
    const std::string account = CookieUtils::GetShortString(kShortLastAccount, std::string()).value_or("");
    const std::string role = CookieUtils::GetShortString(kShortLastRole, std::string()).value_or("");
    const std::string server = CookieUtils::GetShortString(kShortLastServer, std::string()).value_or("");
    if (account.empty() || role.empty() || server.empty()) return true;
    if (account != std::to_string(AccountCls::uid)) return false;
    if (CookieUtils::GetLastLoginRoleID() != role) return false;
    int32_t serverId = 0;
    if (!ParseInt(server, serverId) || AccountCls::GetSrvCls(serverId) == nullptr) return false;
    return AccountCls::GetRoleCls(role) != nullptr;
}

// Settles server and role together. A restore first proposes a role from memory, a plain id
// proposes only a server; then a role the account really has decides the server, and otherwise the
// server decides the role. The result goes to both the fields and AccountCls.
void LoginMainbtnListMod::SetCurrentSrvAndRoleID(int srvId) {
    // Comes before the branch on kRestoreMode, so it overrides whatever the caller asked for, a
    // restore included.
    if (CaseClientBanHao()) srvId = kBanHaoServer;
    // The old role is dropped first; otherwise picking server 1 after a role on server 4 would
    // find that role known and jump back to server 4.
    currentRoleID.reset();
    currentSrvIndex = -1;
    const std::string log(kLogPrefix);
    if (srvId == kRestoreMode) {
        if (CaseLastAccountRoleIDLoginLegal()) {
            currentRoleID = CookieUtils::GetLastLoginRoleID();
            RoleCls* role = AccountCls::GetRoleCls(*currentRoleID);
            // A last role that is no longer in the role list gives way to the recommended one. If
            // there is none either, the server stays -1 and the lookup further down chooses one.
            if (role == nullptr) role = AccountCls::GetRecommendRoleCls();
            if (role != nullptr) {
                currentRoleID = role->role_id;
                currentSrvIndex = role->server_id;
            }
            Logger::Info(log + "restored the account's last role: " + currentRoleID.value_or("none") +
                         ", server " + std::to_string(currentSrvIndex));
        } else {
            // Set back to -1 after a failed parse because ParseInt may have written the leading
            // digits: "12a" must not become server 12.
            int32_t parsed = -1;
            if (!ParseInt(CookieUtils::GetShortString(kShortLastServer, std::string("-1")).value_or("-1"),
                          parsed))
                parsed = -1;
            currentSrvIndex = parsed;
            currentRoleID = CookieUtils::GetShortString(kShortLastRole);
            Logger::Info(log + "restored this run's last role: " + currentRoleID.value_or("none") +
                         ", server " + std::to_string(currentSrvIndex));
        }
    } else {
        currentSrvIndex = srvId;
    }

    // An absent or empty id counts as no known role and is not looked up.
    const RoleCls* known =
        currentRoleID && !currentRoleID->empty() ? AccountCls::GetRoleCls(*currentRoleID) : nullptr;
    // Without a known role, an unknown server id such as -1 is replaced by the recommended server,
    // and the role is then the one AccountCls gives for that server. When a player picks a server
    // where they have no role, currentRoleID stays unset.
    if (known == nullptr) {
        SrvCls* server = AccountCls::GetSrvCls(currentSrvIndex);
        if (server == nullptr) server = AccountCls::GetRecommendSrvCls(false);
        if (server != nullptr) {
            currentSrvIndex = server->id;
            if (const RoleCls* role = AccountCls::GetRoleClsFromSrvID(currentSrvIndex))
                currentRoleID = role->role_id;
        } else {
            currentRoleID.reset();
        }
        Logger::Info(log + "the role is taken from server " + std::to_string(currentSrvIndex) + ": " +
                     currentRoleID.value_or("none"));
    } else {
        // The role's own server wins over the remembered one: with role 4004 on server 4, a stored
        // server 2 is corrected to 4.
        currentSrvIndex = known->server_id;
        Logger::Info(log + "the role " + known->role_id + " is on server " + std::to_string(currentSrvIndex));
    }
    // AccountCls has no unset state for the role here: an empty string stands for none.
    AccountCls::current_srv_index = currentSrvIndex;
    AccountCls::current_role_id = currentRoleID.value_or("");
}

void LoginMainbtnListMod::RefreshUi() {
    TezModExtend::RefreshUi();
    ApplicationState::state = ApplicationState::READY_TO_LOGIN;
    // Must come before RefreshCurrentSrvInfo, which reads the selection from AccountCls and not
    // from the fields.
    AccountCls::current_srv_index = currentSrvIndex;
    AccountCls::current_role_id = currentRoleID.value_or("");
    RefreshCurrentSrvInfo();
}

void LoginMainbtnListMod::RefreshCurrentSrvInfo() {
    const SrvCls* server = AccountCls::current_srv();
    const auto show = [](SceneObject* o, bool active) {
        if (o != nullptr) o->SetActive(active);
    };
    // Without a server there is no id, name or recommendation to show, and server must not be read
    // below this point.
    if (server == nullptr) {
        show(PreText_SrvIDName, false);
        show(PreText_SrvName, false);
        show(Text_Recommend, false);
        return;
    }
    show(PreText_SrvIDName, true);
    show(PreText_SrvName, true);
    if (PreText_SrvIDName != nullptr)
        SetText(PreText_SrvIDName, ServerRoleValue::GetServerShowIDText(server->id));
    if (PreText_SrvName != nullptr)
        SetText(PreText_SrvName, ServerRoleValue::GetServerShowNameText(server->id));
    show(Text_Recommend, server->CaseReCmd());
    // The row is arranged after Text_Recommend was shown or hidden, so that its layout follows the
    // present visibility.
    if (Text_Recommend != nullptr && Text_Recommend->Parent() != nullptr) {
        if (auto* arrange = Text_Recommend->Parent()->GetComponent<ArrangeChildren>())
            arrange->ArrangeAdjust(true);
    }
    const RoleCls* role = AccountCls::current_role();
    // An empty text replaces the name when the server has no role, so that the previous server's
    // role name does not remain.
    if (PreText_RoleName != nullptr)
        SetText(PreText_RoleName, role != nullptr ? role->role_name : std::string());
}

// ---- account deletion

int64_t LoginMainbtnListMod::RequestTime() {
    // An account without a stored request reads as 0, which the callers treat as a request made at
    // timestamp 0.
    return CookieUtils::GetAccountInt(kAccountLogoutTime, 0);
}

// Gives the end of the deletion window as a clock time, preceded by the "ciri" text when it falls
// on another day than the end of the hesitation time. For instance, 20:00 and 23:00 on one day
// give the bare time, while 23:00 and 01:00 the next day give it with the prefix.
std::string LoginMainbtnListMod::EndText(int64_t requestTime) const {
    const int64_t hesitationEnd = requestTime + logoutStartTime;
    const int64_t windowEnd = requestTime + logoutEndTime;
    std::string text =
        GameTime::IsTmsSameDay(hesitationEnd, windowEnd) ? std::string() : LanguageCFG::GetText("ciri");
    return text + Formatted(windowEnd);
}

// Builds the confirmation text with the time left. If the window runs from 100 to 500 seconds
// after the request, then 200 seconds after it the text shows a duration of 300 seconds; before
// 100 or from 500 on it shows "--".
std::string LoginMainbtnListMod::UpdateText() const {
    const int64_t t = RequestTime();
    const int64_t now = GameTime::GetTimestamp();
    const int64_t e = now - t;
    const std::string left =
        e >= logoutStartTime && e < logoutEndTime
            ? TimeFormatUtils::GetDurFormat(t + logoutEndTime - now, "time_dur_cchar_full")
            : std::string("--");
    return LanguageCFG::GetText("del_account_confirm", Rep::GetRep("p0", left));
}

// Shows the box that fits the age e of the request and returns whether one was shown. With bounds
// of 100 and 500 seconds, an age of 50 gives the hesitation box, 200 the final confirmation, and
// 500 or more none. No request reads as time 0, so its age is the whole present timestamp, far
// past such bounds.
bool LoginMainbtnListMod::ShowPendingBox() {
    const int64_t t = RequestTime();
    const int64_t e = GameTime::GetTimestamp() - t;
    using Type = MessageManager::WindowType;
    if (e < logoutStartTime) {
        const std::string text = LanguageCFG::GetText(
            "del_account_hesitate", Rep::GetRep("t0", Formatted(t + logoutStartTime), "t1", EndText(t)));
        // The first button withdraws the request; the second leaves for the account login and
        // keeps it, so the waiting time goes on.
        MessageManager::ShowConfirmMsg(
            MODNAME, text, &LoginMainbtnListMod::CancelLogout, &LoginMainbtnListMod::LogoutContinue, {},
            LanguageCFG::GetText("jinruyouxi"), LanguageCFG::GetText("jixuzhuxiao"), {}, Type::Strong);
        return true;
    }
    if (e < logoutEndTime) {
        // The order of the callbacks is the reverse of the hesitation box: here the first button
        // carries out the deletion and the second withdraws the request.
        MessageManager::ShowConfirmMsg(
            MODNAME, UpdateText(),
            [] {
                if (LoginMainbtnListMod* s = OpenScreen()) s->BtnDelAccountRun();
            },
            &LoginMainbtnListMod::CancelLogout, {}, LanguageCFG::GetText("querenzhuxiao"),
            LanguageCFG::GetText("quxiaozhuxiao"), {}, Type::Strong,
            [] {
                // Supplies the text anew from the current clock, so the remaining time can change
                // while the box is up; "--" stands in when the screen has closed.
                LoginMainbtnListMod* s = OpenScreen();
                return s != nullptr ? s->UpdateText() : std::string("--");
            });
        return true;
    }
    return false;
}

void LoginMainbtnListMod::BtnDelAccount_ClickFun(const std::any&, const std::string&) {
    // A request still within its time is dealt with first, so a second one cannot restart its
    // waiting time.
    if (ShowPendingBox()) return;
    MessageManager::ShowConfirmMsg(MODNAME, LanguageCFG::GetText("del_account_info"), [] {
        if (LoginMainbtnListMod* s = OpenScreen()) s->BtnDelAccountRun0();
    });
}

void LoginMainbtnListMod::BtnDelAccountRun0() {
    // Taken when the box opens and kept for BtnDelAccountRun1, so that the stored request matches
    // the times shown. A box opened at 1000 and confirmed at 1040 stores 1000.
    clickLgoutTime = GameTime::GetTimestamp();
    const std::string text = LanguageCFG::GetText(
        "del_account_ensure",
        Rep::GetRep("t0", Formatted(clickLgoutTime + logoutStartTime), "t1", EndText(clickLgoutTime)));
    MessageManager::ShowConfirmMsg(
        MODNAME, text,
        [] {
            if (LoginMainbtnListMod* s = OpenScreen()) s->BtnDelAccountRun1();
        },
        &LoginMainbtnListMod::CancelLogout, {}, LanguageCFG::GetText("jinruyouyuqi"),
        LanguageCFG::GetText("quxiaozhuxiao"));
}

void LoginMainbtnListMod::BtnDelAccountRun1() {
    // Stores the request before the logout; nothing is sent to the server at this stage, and the
    // next opening of this screen finds it through CheckLogout.
    CookieUtils::SetAccountVal(kAccountLogoutTime, JsonData(static_cast<int32_t>(clickLgoutTime)));
    AccountMod::autoClickLogin = false;
    ApplicationLogout::LogoutToUIDLogin();
}

void LoginMainbtnListMod::CancelLogout() {
    CookieUtils::SetAccountVal(kAccountLogoutTime, JsonData(0));
}

void LoginMainbtnListMod::LogoutContinue() {
    // The request time is left alone, unlike in CancelLogout, so the deletion stays pending.
    AccountMod::autoClickLogin = false;
    ApplicationLogout::LogoutToUIDLogin();
}

void LoginMainbtnListMod::CheckLogout() {
    // The result is not needed: without a pending request the opening simply carries on.
    ShowPendingBox();
}

void LoginMainbtnListMod::BtnDelAccountRun() {
    // The age is computed again at the click, because the box can stay open while the clock runs
    // past the window.
    const int64_t e = GameTime::GetTimestamp() - RequestTime();
    if (e < logoutStartTime || e > logoutEndTime) return;
    if (SDKBasic::useSdk && SDKBasic::nowSdk != nullptr) {
        Logger::Info("---有sdk，需要解除绑定----");
        // With an SDK the player is unbound first, and DelAccount runs from the answer with its
        // outcome. The callback needs no screen, so it also works after the window has closed.
        SDKBasic::nowSdk->UnbindPlayer(AccountCls::openid, AccountCls::user_name,
                                       [](bool ok) { DelAccount(ok); });
        return;
    }
    Logger::Info("---无sdk，直接注销----");
    DelAccount(true);
}

void LoginMainbtnListMod::DelAccount(bool isSuccess) {
    // A failed unbinding ends here without asking the login server; the request time stays stored,
    // so the player can try again within the window.
    if (!isSuccess) {
        MessageManager::ShowMsg(kModName, LanguageCFG::GetText("unbind_failed"));
        return;
    }
    // Read once, because the body and the signature have to carry the same value; two readings
    // could fall on different seconds.
    const int64_t time = GameTime::GetTimestamp();
    JsonData body = JsonData::NewObject();
    body.SetInt64("time", time);
    body.SetString("openid", AccountCls::openid);
    // The signed text is the openid followed directly by the decimal time: openid "abc" at time
    // 1000 signs "abc1000".
    body.SetString("sign", StringUtils::Md5Str(AccountCls::openid + std::to_string(time)));
    const std::string url = ApplicationConfigure::LOGIN_SRV_HOST() + "/user?del_openid";
    Logger::Warning(std::string(kLogPrefix) + "account deletion: " + url);
    HttpNetworkManager::Instance()->PostJson(url, body.ToJson(), &LoginMainbtnListMod::DelAccountHandler);
}

void LoginMainbtnListMod::DelAccountHandler(bool isNetError, const std::string& result) {
    Logger::Warning(std::string(kLogPrefix) + "account deletion answered: " + result);
    // Starts as null so that a transport error and an unreadable answer end in the same check
    // below; the parser's exception must not escape into the network callback.
    JsonData reply(nullptr);
    if (!isNetError) {
        try {
            reply = TezJson::JsonMapper::ToObject(result);
        } catch (const std::exception&) {
            reply = JsonData(nullptr);
        }
    }
    // A failed transport or an answer that does not read changes nothing.
    if (reply.IsNull() || !reply.IsObject()) {
        MessageManager::ShowMsg(kModName, LanguageCFG::GetText("net_error"));
        return;
    }
    // A missing or non-numeric err_code reads as -1 and so counts as a failure; success needs an
    // explicit 0.
    if (TezJson::JsonReads::IntIfNumber(reply, "err_code", -1) == 0) {
        FlyUpText::AddFlyUpText(LanguageCFG::GetText("del_account_success"));
        // Puts the request back to 0, so that ShowPendingBox does not offer a deletion that has
        // already been carried out.
        CookieUtils::SetAccountVal(kAccountLogoutTime, JsonData(0));
        AccountMod::autoClickLogin = false;
        ApplicationLogout::LogoutToUIDLogin();
    }
    MessageManager::ShowMsg(kModName, TezJson::JsonReads::TextIfText(reply, "err_text"));
}

}  // namespace tez
