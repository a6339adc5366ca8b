/*
 * Takes the player from a tap on the enter button to the world map in one coroutine. A tap passes
 * the agreement check and reaches ContinueLogin, which starts LoginIE; that routine starts one
 * piece of work at a time and polls a flag, while the notices arriving at OnEvent set the flags or
 * end the attempt. The run number ties the two together: stopping or starting a sequence raises
 * it, and a routine that resumes with an older number leaves at its next check. A failed wait ends
 * in DisposeEnterGameAndReLogin, a complete sequence in EnterGamePrepareComplete.
 */
#include "login/LoginEnterBtnControl.h"

#include <memory>
#include <string>
#include <utility>

#include "app/ApplicationEvent.h"
#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/GameTime.h"
#include "app/launch/ApplicationLogout.h"
#include "app/launch/OnlineUpdates.h"
#include "config/Configures.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/RU3ConfigPrepare.h"
#include "config/tables/IndexMapListCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/StringUtils.h"
#include "core/json/JsonData.h"
#include "core/json/JsonReads.h"
#include "login/GameLoadingMod.h"
#include "login/SceneJumpManager.h"
#include "login/UserPrivacyControl.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginManager.h"
#include "login/base/PublisherAnalytics.h"
#include "login/base/SDKLoginCheck.h"
#include "login/base/SDKManager.h"
#include "net/Launch.h"
#include "net/LongCmdDispatchValue.h"
#include "net/LongConnection.h"
#include "platform/frame/Engine.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RDataSystem.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModPar_GameLoadingMod.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/base/WorldMapPreload.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// A new event needs both an entry here and a branch in OnEvent; with only one of the two it has no
// effect.
constexpr const char* kEvents[] = {
    "NEW_RID_CREATE_COMPLETE",
    "NEW_RID_CREATE_ERROR",
    "RID_GET_TOKEN_COMPLETE",
    "RID_GET_TOKEN_ERROR",
    "LONG_NET_LINK_OK",
    "LONG_NET_LINK_ERROR",
    "LONG_NET_LINK_ERROR_EXCEPTIONONRECEIVE",
    "RID_LOGIN_ANSWER",
    "RID_LOGIN_ANSWER_ERROR",
    "s2c_role_id_login_extra",
    "GAME_CONFIGS_REFRESHED",
    "GAME_CONFIGS_REFRESHED_ERROR",
    "RID_INIT_MAIN_DATA_COMPLETE",
    "RID_INIT_MAIN_DATA_ERROR",
    "s2c_logout_force",
};

// Real time in seconds, the one clock for timeStamp and the limits compared with it.
float Now() {
    return static_cast<float>(platform::Engine::RealtimeSinceStartup());
}

// An event body as text: a string as it is, JSON as its text, nothing as "null".
std::string BodyText(const std::any& body) {
    // Tried first, so a record from the game link yields the JSON of its value. Other bodies go to
    // Encode, and one it cannot encode becomes "null" instead of throwing into the notice's
    // sender.
    if (const auto* record = std::any_cast<LongCmdDispatchValue>(&body)) return record->value.ToJson();
    try {
        return StringUtils::Encode(body);
    } catch (const std::exception&) {
        return "null";
    }
}

NoticeCallback Handler(LoginEnterBtnControl* self) {
    return NoticeCallback::Of<&LoginEnterBtnControl::OnEvent>(self);
}

}  // namespace

// The listeners are made from this object's pointer, so none may stay registered beyond it. After
// OnDestroy the call finds corEvtExist false and does nothing.
LoginEnterBtnControl::~LoginEnterBtnControl() {
    RemoveCorEvt();
}

void LoginEnterBtnControl::OnDestroy() {
    curModBase = nullptr;
    RemoveCorEvt();
    if (handedOver_) {
        // Step 29 still runs on the window manager's host, without the button.
        loginCor.Detach();
        return;
    }
    // A button gone mid-way (its window closed by a logout) takes its attempt with it; the
    // loading screen must not stay up for it.
    if (IsRunning() && GameLoadingMod::CaseLoading(kKey)) SetLoadingComplete(true);
    // Comes after the IsRunning test above, which reads the handle that this call empties.
    StopLoginCor();
}

void LoginEnterBtnControl::OnPointerClick(platform::PointerEventData& /*eventData*/) {
    // A tap is the player's own new attempt: the tries count afresh.
    if (!IsRunning()) receiveFailures = 0;
    TryLogin(false);
}

platform::Routine LoginEnterBtnControl::RestartAfterWait(std::weak_ptr<const bool> life,
                                                         LoginEnterBtnControl* self) {
    co_await platform::WaitRealSeconds(LoginManager::kTryWaitSeconds);
    // Forced, because this routine is restartCor itself and still counts as running: an unforced
    // call would only log the repeat.
    if (!life.expired()) self->TryLogin(true);
}

void LoginEnterBtnControl::TryLogin(bool force) {
    if (!force && IsRunning()) {
        traceInfo(kRepeat);
        return;
    }
    // The agreement's callback may come after the button has gone, so it holds this weak pointer
    // and tests it before touching the button.
    std::weak_ptr<const bool> life = life_;
    // True continues at once; otherwise the callback is what continues the login.
    if (UserPrivacyControl::CheckXieyi([life, this] {
            if (!life.expired()) ContinueLogin();
        }))
        ContinueLogin();
}

void LoginEnterBtnControl::ContinueLogin() {
    // Raises run_ once and the start below raises it again: from 0 it goes to 1 and then 2, and
    // the new routine carries 2.
    StopLoginCor();
    OnlineUpdates::noShow = true;
    // Looked up for each run. Without a window it is null, and the lock and unlock steps are
    // skipped.
    curModBase = Object() != nullptr ? Object()->GetComponentInParent<TezModBase>(true) : nullptr;
    handedOver_ = false;
    ++run_;
    // The routine runs on a host that does not belong to the button, so it is given life_ and its
    // run number to find out when to stop.
    loginCor = UIClass::StartRoutine(LoginIE(life_, this, run_));
}

void LoginEnterBtnControl::StopLoginCor() {
    // A resume of the stopped run finds itself over.
    ++run_;
    loginCor.Stop();
    loginCor = platform::RoutineHandle();
}

bool LoginEnterBtnControl::CheckTimeOut(float lastTimeStamp, const std::string& cfgLimitName,
                                        double defaultTime) {
    // A limit of 0 becomes 30 s. The limit itself still passes: with 10, a wait of exactly 10 s
    // goes on and 10.1 s ends it. The name serves the log line only.
    const double limit = defaultTime == 0 ? kDefaultLimit : defaultTime;
    if (Now() - lastTimeStamp <= limit) return false;
    traceInfo("time-out of " + cfgLimitName + " after " + std::to_string(static_cast<int>(limit)) + " s");
    return true;
}

void LoginEnterBtnControl::SetProgress(float value) {
    GameLoadingMod::SetProgress(value, kKey);
}

// The argument has no effect; the loading screen opened under kKey is completed either way.
void LoginEnterBtnControl::SetLoadingComplete(bool /*bol*/) {
    GameLoadingMod::SetComplete(kKey);
}

// ---- the started works

bool LoginEnterBtnControl::CreateNewRIDIfNull() {
    // With a role at hand the flag is set right here, so the wait of step 3 passes at its first
    // check.
    if (AccountCls::current_role() != nullptr) {
        RIDCreateComplete = true;
        return false;
    }
    // Cleared before the request, as in the starters below. Cleared afterwards, it could wipe an
    // answer that came during the call, and the wait would run to its limit.
    RIDCreateComplete = false;
    LoginManager::Instance().CreateRole();
    return true;
}

void LoginEnterBtnControl::GetRIDToken() {
    GetTokenComplete = false;
    LoginManager::Instance().GetRoleToken(nullptr);
}

void LoginEnterBtnControl::InitLongNet() {
    InitLongNetComplete = false;
    Launch::Instance().NetStart();
}

void LoginEnterBtnControl::DoRIDLogin() {
    DoRIDLoginComplete = false;
    LoginManager::Instance().ReqRoleIDLoginLongNetSrv(0);
}

void LoginEnterBtnControl::UpdateCustomSrvCfgList() {
    srvCfgComplete = false;
    RU3ConfigPrepare::ReqGameCFGList();
}

void LoginEnterBtnControl::InitRIDMainChildData() {
    ridMainDataComplete = false;
    RDataSystem::PrepareRIDInitData();
}

// ---- the listeners

void LoginEnterBtnControl::AddCorEvt() {
    // A second registration would deliver each notice twice, and one lost link would then count as
    // two in receiveFailures.
    if (corEvtExist) return;
    corEvtExist = true;
    for (const char* event : kEvents)
        corEvtSubs_.push_back(Notice::AddListener(kKey, event, Handler(this), 0));
}

void LoginEnterBtnControl::RemoveCorEvt() {
    if (!corEvtExist) return;
    corEvtExist = false;
    // No other removal call is made: dropping the subscriptions is what ends the listening.
    corEvtSubs_.clear();
}

void LoginEnterBtnControl::OnEvent(const std::string& eventName, const std::any& body) {
    const std::string_view e = eventName;
    if (e == "NEW_RID_CREATE_COMPLETE") {
        // Stored before the flag is set, because the steps after the wait read the role id.
        SetCurrentRoleID(BodyText(body));
        RIDCreateComplete = true;
    } else if (e == "NEW_RID_CREATE_ERROR") {
        SetLastLoginRoleIDNull();
        DisposeEnterGameAndReLogin(BodyText(body), false, "");
    } else if (e == "RID_GET_TOKEN_COMPLETE") {
        GetTokenComplete = true;
    } else if (e == "RID_GET_TOKEN_ERROR") {
        // The only error here that passes true: the player is asked by a box and its confirmation
        // leads to the account login.
        DisposeEnterGameAndReLogin(BodyText(body), true, kTokenBackAsk);
        SDKLoginCheck::Instance().ReClientLoginAccGetToken(nullptr);
    } else if (e == "LONG_NET_LINK_OK") {
        InitLongNetComplete = true;
    } else if (e == "LONG_NET_LINK_ERROR") {
        DisposeEnterGameAndReLogin(LanguageCFG::GetText("net_long_link_error"), false, "");
    } else if (e == "LONG_NET_LINK_ERROR_EXCEPTIONONRECEIVE") {
        // A server that always cuts its answer would otherwise be asked again for ever.
        if (++receiveFailures >= LoginManager::kMaxTryLongNetTimes) {
            // The failure just received is counted too: with a limit of 3, the first two would
            // restart and the third would end here. A restart calls TryLogin directly and keeps
            // the count; a tap on the idle button clears it.
            traceInfo("the game link failed while receiving " + std::to_string(receiveFailures) +
                      " times: the attempt ends");
            DisposeEnterGameAndReLogin(LanguageCFG::GetText("net_long_link_error"), false, "");
            return;
        }
        traceInfo("the game link failed while receiving (try " + std::to_string(receiveFailures) + " of " +
                  std::to_string(LoginManager::kMaxTryLongNetTimes) + "): the sequence starts again in " +
                  std::to_string(static_cast<int>(LoginManager::kTryWaitSeconds)) + " s");
        // Takes the run down without a message and leaves the loading screen up, since the same
        // sequence is about to start again. Step 2 of the new run registers the listeners afresh.
        RemoveCorEvt();
        UnlockWindow();
        GameTime::Dispose();
        RDataSystem::Dispose();
        StopLoginCor();
        restartCor = UIClass::StartRoutine(RestartAfterWait(life_, this));
    } else if (e == "RID_LOGIN_ANSWER") {
        DoRIDLoginComplete = true;
    } else if (e == "RID_LOGIN_ANSWER_ERROR") {
        DisposeEnterGameAndReLogin(BodyText(body), false, "");
    } else if (e == "s2c_role_id_login_extra") {
        const JsonData* value = LongCmdDispatchValue::ValueOf(body);
        const int32_t flag =
            value != nullptr && value->IsObject() ? JsonReads::IntIfNumber(*value, "debug_srv", -1) : -1;
        // A body that is no object or has no numeric "debug_srv" gives -1, the same value step 15
        // sets beforehand. Only exactly 1 turns the debug configuration on.
        RU3ConfigPrepare::caseDebugSrv_from_loginExtra = flag;
        Configures::SetDebugCfgWorked(flag == 1);
    } else if (e == "GAME_CONFIGS_REFRESHED") {
        srvCfgComplete = true;
    } else if (e == "GAME_CONFIGS_REFRESHED_ERROR") {
        // A failed re-sync goes on with the tables at hand.
        traceInfo("the configuration re-sync failed; the tables at hand stay");
        srvCfgComplete = true;
    } else if (e == "RID_INIT_MAIN_DATA_COMPLETE") {
        ridMainDataComplete = true;
    } else if (e == "RID_INIT_MAIN_DATA_ERROR") {
        DisposeEnterGameAndReLogin(kMainDataError, false, "");
    } else if (e == "s2c_logout_force") {
        // The empty text makes the exit show the short relink notice instead of a box.
        DisposeEnterGameAndReLogin("", false, "");
    }
}

// ---- the exits

void LoginEnterBtnControl::DisposeEnterGameAndReLogin(const std::string& msg, bool backToAccLogin,
                                                      const std::string& backAskMsg) {
    traceInfo("the attempt ends: " + (msg.empty() ? std::string("(no text)") : msg));
    if (GameLoadingMod::CaseLoading(kKey)) SetLoadingComplete(true);
    // Removed before the clean-up below, so that a notice sent during it cannot enter OnEvent and
    // begin a second exit.
    RemoveCorEvt();
    UnlockWindow();
    // Pushes held for the role login would otherwise wait for the next attempt and reach it
    // from the old link.
    LongConnection::busy = false;
    GameTime::Dispose();
    RDataSystem::Dispose();
    // One fixed text is replaced by its shown form, an empty one becomes a fly-up line, and any
    // other text appears in a box as it is.
    if (msg == kLoginFailed) {
        MessageManager::ShowMsg(kKey, kLoginFailedShown);
    } else if (msg.empty()) {
        FlyUpText::AddFlyUpText(LanguageCFG::GetText("net_long_relink"));
    } else {
        MessageManager::ShowMsg(kKey, msg);
    }
    // On a time-out the caller is WaitFlag within this very run. It returns with passed still
    // false, and LoginIE then leaves as well.
    StopLoginCor();
    ConfirmBackToLoginStart(backToAccLogin, backAskMsg);
}

void LoginEnterBtnControl::ConfirmBackToLoginStart(bool backToAccLogin, const std::string& backAskMsg) {
    // With false the player simply stays on the login screen and can tap again.
    if (!backToAccLogin) return;
    if (backAskMsg.empty()) {
        ToLoginStartMod();
        return;
    }
    // The callback is a static method, so the box can be confirmed even after the button has gone.
    MessageManager::ShowMsg(kKey, backAskMsg, &LoginEnterBtnControl::ToLoginStartMod, "", "",
                            MessageManager::WindowType::Strong);
}

void LoginEnterBtnControl::ToLoginStartMod() {
    ApplicationLogout::LogoutToUIDLogin();
}

void LoginEnterBtnControl::DisposeEnterGamePreparing() {
    RemoveCorEvt();
    UnlockWindow();
}

void LoginEnterBtnControl::EnterGamePrepareComplete() {
    SetProgress(75);
    SetLoadingComplete(true);
    LongConnection::busy = false;
    CookieUtils::SetLastLoginRoleID(currentRoleID);
    // These two are set before LOGIN is sent, so that its listeners already find the game entered.
    Launch::isInGame = true;
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    Notice::DispatchEvent(ApplicationEvent::LOGIN);
    RemoveCorEvt();
    // Must come before the window is released: if that destroys the button, OnDestroy reads this
    // flag and detaches the routine instead of stopping it.
    handedOver_ = true;
    if (TezModBase* mod = curModBase.Get()) {
        mod->UnLockLoading();
        mod->ReleaseMe(true, false);
    }
    // A static call that uses no member, because the button may already be gone with its window.
    SceneJumpManager::TryEnterGame();
}

// ---- the account's values

void LoginEnterBtnControl::SetCurrentRoleID(const std::string& roleId) {
    // Kept twice: the steps read the account's copy, and the hand-over remembers this one as the
    // last role.
    currentRoleID = roleId;
    AccountCls::current_role_id = roleId;
}

void LoginEnterBtnControl::SetLastLoginRoleIDNull() {
    // Stores the text "null", not an empty value, over the role remembered for the next login.
    CookieUtils::SetLastLoginRoleID(std::string("null"));
}

void LoginEnterBtnControl::SetLoginLocalData(int64_t uid, int32_t srvId, const std::string& roleId) {
    // Called in step 1, before step 2 can create a role, so a role created in this run is not the
    // id stored here.
    CookieUtils::SetShortVal("last_login_accountId", JsonData(std::to_string(uid)));
    CookieUtils::SetShortVal("last_login_role_id", JsonData(roleId));
    CookieUtils::SetShortVal("last_login_srv_id", JsonData(std::to_string(srvId)));
}

void LoginEnterBtnControl::traceInfo(const std::string& msg) {
    Logger::Info("[" + std::string(kKey) + "]" + msg + " ");
}

void LoginEnterBtnControl::traceErr(const std::string& msg) {
    Logger::Error("[" + std::string(kKey) + "]" + msg + " ");
}

// ---- step 0

bool LoginEnterBtnControl::CheckServer() {
    const int32_t srvId = AccountCls::current_srv_index;
    // -1 means no server is chosen and is not looked up.
    const SrvCls* srv = srvId == -1 ? nullptr : AccountCls::GetSrvCls(srvId);
    // An id the server map lacks is as unusable as none.
    if (srv == nullptr) {
        traceInfo("no usable server: " + std::to_string(srvId));
        MessageManager::ShowMsg(kKey, LanguageCFG::GetText("srvList_get_srvList_info_error"),
                                &ApplicationLogout::LogoutToUIDLogin);
        return false;
    }
    // Refuses players with and without a role; the server's own tip takes precedence over the
    // general text.
    if (srv->status == 4) {
        MessageManager::ShowMsg(kKey,
                                srv->tip.empty() ? LanguageCFG::GetText("srv_login_maintainace") : srv->tip);
        return false;
    }
    // A closed server still admits a player who has a role id; only one without is turned away.
    if (!srv->new_user_can_enter && AccountCls::current_role_id.empty()) {
        MessageManager::ShowMsg(kKey, LanguageCFG::GetText("srv_login_permit_not"));
        return false;
    }
    return true;
}

std::string LoginEnterBtnControl::PreloadMapID() {
    const RoleCls* role = AccountCls::current_role();
    // The map index is the level value without its last six digits: 3000012 gives 3. Without a
    // role it is 0.
    const int mapIndex = role != nullptr ? static_cast<int>(role->level / 1000000) : 0;
    const JsonData entry = IndexMapListCFG::GetIndexMapCFG(mapIndex);
    if (entry.IsNull() || !entry.IsObject() || !entry.ContainsKey("mapId") || !entry["mapId"].IsString()) {
        traceInfo("no campaign map " + std::to_string(mapIndex) + " to preload");
        // An empty id only skips the preload; the login itself goes on.
        return {};
    }
    return entry["mapId"].ToText();
}

void LoginEnterBtnControl::ShowLoadingAndLock() {
    // Copied again on each run, so a restart picks up a role that the run before it created.
    currentRoleID = AccountCls::current_role_id;
    // A restart after a link lost while receiving finds the screen still up: it starts over.
    if (!GameLoadingMod::CaseLoading(kKey)) {
        auto par = std::make_shared<ModPar_GameLoadingMod>();
        par->globalKey = kKey;
        GameLoadingMod::ShowLoadingMod(par, kKey);
    }
    SetProgress(0);
    traceInfo("enter the game: uid " + std::to_string(AccountCls::uid) + ", server " +
              std::to_string(currentSrvIndex));
    if (TezModBase* mod = curModBase.Get()) mod->LockLoading(1, kLockText);
    const std::string mapID = PreloadMapID();
    if (!mapID.empty()) WorldMapPreload::pretreatmentWorldMap(mapID);
}

void LoginEnterBtnControl::UnlockWindow() {
    if (TezModBase* mod = curModBase.Get()) mod->UnLockLoading();
}

// ---- the sequence

platform::Routine LoginEnterBtnControl::WaitFlag(std::weak_ptr<const bool> life, LoginEnterBtnControl* self,
                                                 int run, const bool* flag, const char* limitName,
                                                 double limit, bool* passed) {
    *passed = false;
    for (;;) {
        // Comes before the flag is read, because most flags are members of the button. The order
        // inside matters too: self may be used only once life is known to hold.
        if (life.expired() || self->run_ != run) co_return;
        // Tested before the clock, so a flag set in the very frame the limit runs out still counts
        // as success.
        if (*flag) break;
        // Measured from the button's timeStamp, which the sequence sets when it starts the work,
        // not from the entry into this wait.
        if (CheckTimeOut(self->timeStamp, limitName, limit)) {
            self->DisposeEnterGameAndReLogin(LanguageCFG::GetText("net_ErrorToReconnect"), false, "");
            co_return;
        }
        co_await platform::NextFrame();
    }
    *passed = true;
}

// The weak pointer is taken by value so that the coroutine keeps its own copy across frames. After
// each co_await, gone() or passed must be checked before self is used again; a new step has to
// keep to that.
platform::Routine LoginEnterBtnControl::LoginIE(std::weak_ptr<const bool> life, LoginEnterBtnControl* self,
                                                int run) {
    const auto gone = [&] { return life.expired() || self->run_ != run; };
    const auto step = [&](int n) {
        self->nowStep = n;
        traceLog("step " + std::to_string(n));
    };
    bool passed = false;

    step(0);
    self->currentSrvIndex = AccountCls::current_srv_index;
    if (!CheckServer()) {
        // Nothing is locked or registered yet, so no failure exit is needed. Emptying the handle
        // makes the button idle for the next tap.
        self->loginCor = platform::RoutineHandle();
        co_return;
    }
    self->ShowLoadingAndLock();
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(1);
    PublisherAnalytics::SetServer(std::to_string(self->currentSrvIndex));
    SetLoginLocalData(AccountCls::uid, self->currentSrvIndex, self->currentRoleID);
    SetProgress(5);
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(2);
    // The listeners must be in place before the first request, or its answer could be missed.
    self->AddCorEvt();
    self->caseNewRoleID = self->CreateNewRIDIfNull();
    // Each limit counts from its own stamp; without a new one the next wait would inherit the time
    // already spent.
    self->timeStamp = Now();
    step(3);
    co_await WaitFlag(life, self, run, &self->RIDCreateComplete, "CreateNewRIDIfNull", 10, &passed);
    if (!passed) co_return;
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(4);
    SetProgress(10);
    Logger::SetBuglyInfo(AccountCls::current_role_id);
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(5);
    self->GetRIDToken();
    self->timeStamp = Now();
    step(6);
    co_await WaitFlag(life, self, run, &self->GetTokenComplete, "GetTokenComplete", 10, &passed);
    if (!passed) co_return;
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(7);
    SetProgress(12);
    traceInfo("role " + AccountCls::current_role_id);
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(8);
    self->InitLongNet();
    self->timeStamp = Now();
    step(9);
    // The longest limit of the sequence: opening the link gets 60 s, the other waits 10 or 20.
    co_await WaitFlag(life, self, run, &self->InitLongNetComplete, "InitLongNet", 60, &passed);
    if (!passed) co_return;
    SetProgress(15);
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(10);
    SetProgress(17);
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(11);
    // The clock and the role data of the next step are set up only once the link is open. The
    // failure exit and the restart dispose of both.
    GameTime::Init();
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(12);
    RDataSystem::Init(false);
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(13);
    SetProgress(19);
    CookieUtils::Clean();
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(14);
    SetProgress(20);
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(15);
    // Reset before the role login, so that a value from an earlier attempt cannot pass for this
    // one's answer.
    RU3ConfigPrepare::caseDebugSrv_from_loginExtra = -1;
    // Stays set until step 22; an attempt that fails in between clears it in the failure exit.
    LongConnection::busy = true;
    self->DoRIDLogin();
    self->timeStamp = Now();
    co_await platform::NextFrame();
    if (gone()) co_return;
    step(16);
    co_await WaitFlag(life, self, run, &self->DoRIDLoginComplete, "DoRoleLogin", 10, &passed);
    if (!passed) co_return;
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(18);
    SetProgress(25);
    self->UpdateCustomSrvCfgList();
    self->timeStamp = Now();
    step(19);
    // A failed re-sync sets this flag as well, so it passes the wait; no answer within 10 s ends
    // the attempt.
    co_await WaitFlag(life, self, run, &self->srvCfgComplete, "loginGetSrvCFG", 10, &passed);
    if (!passed) co_return;
    GameCFG::FreeMemory();
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(20);
    SetProgress(30);
    // Counted from the start of step 18.
    step(21);
    // This flag belongs to RDataSystem and is not set by OnEvent. If the re-sync took 8 s, about
    // 12 of the 20 are left here.
    co_await WaitFlag(life, self, run, &RDataSystem::done.Get(), "WaitingRDataSystemDone", 20, &passed);
    if (!passed) co_return;
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(22);
    SetProgress(40);
    SetProgress(50);
    // Released only after RDataSystem has reported done.
    LongConnection::busy = false;
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(23);
    self->InitRIDMainChildData();
    self->timeStamp = Now();
    step(24);
    co_await WaitFlag(life, self, run, &self->ridMainDataComplete, "dataOutTimeLimit", 20, &passed);
    if (!passed) co_return;
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(25);
    // True only if step 2 sent a creation, so entering with an existing role is not logged as a
    // new one.
    if (self->caseNewRoleID) SDKManager::OnCreateRoleLog();
    SetProgress(55);
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(26);
    SetProgress(60);
    RU3ConfigPrepare::EnterCFGPrepare();
    SetProgress(65);
    RDataSystem::Start();
    // The nickname comes from the role data, so this line has to stay behind the waits that load
    // it.
    PublisherAnalytics::SetNickName(RBasic::GetNick());
    LoginManager::StatSetLevel();
    SetProgress(70);
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(27);
    SDKManager::OnRoleLogEnter();
    co_await platform::NextFrame();
    if (gone()) co_return;

    step(28);
    // Releases the window, so from here on self may be gone at the next resume.
    self->EnterGamePrepareComplete();
    co_await platform::NextFrame();

    // Step 29 may find the button gone with its window.
    LoginManager::StartReConnectWait();
    // With the button gone there is no handle to clear, as OnDestroy has already detached it; the
    // routine just ends.
    if (!gone()) {
        self->nowStep = 29;
        self->loginCor = platform::RoutineHandle();
    }
}

}  // namespace tez
