#include "main/LoginJob.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/launch/RU3CommonFunc.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "login/LoginEvent.h"
#include "login/LoginMainbtnListMod.h"
#include "login/LoginMobileMod.h"
#include "login/LoginStartMod.h"
#include "login/QDSDKClientEditorLoginMod.h"
#include "login/UserPrivacyControl.h"
#include "login/base/AccountCls.h"
#include "main/PlayerTouch.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenPoints.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/readers/RDataSystem.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

namespace {

constexpr const char* kWorldMapScene = "WorldMapPVE";

using player::Below;
using player::CentreOf;
using player::TextOf;

// The object of the open window by name, looked up when the action runs (a tap may have closed
// the window since the action was queued).
platform::SceneObject* InWindow(const std::string& mod, const std::string& name) {
    TezModBase* window = ModManage::GetModBaseByName(mod);
    return window != nullptr ? Below(window->Object(), name) : nullptr;
}

// The confirm button of the message box up now (a plain box's single button otherwise), as a
// path; empty when none.
std::string BoxButton() {
    TezModBase* box = ModManage::GetModBaseByName(MessageManager::kModName);
    const platform::SceneObject* button = box != nullptr ? player::BoxButton(box->Object()) : nullptr;
    return button != nullptr ? std::string(MessageManager::kModName) + "/" + button->Name() : std::string();
}

bool BoxUp() {
    return ModManage::GetModBaseByName(MessageManager::kModName) != nullptr;
}

// The day's notice is up (the last box shown was the notice's).
bool NoticeUp() {
    return BoxUp() && !MessageManager::shown.empty() &&
           MessageManager::shown.back().opener == RU3CommonFunc::NAME;
}

// The notice comes a moment after the main screen; the player waits this long for it.
constexpr double kNoticeWaitSeconds = 3;
// How long the player reads a box before answering it.
constexpr double kReadSeconds = 0.3;

}  // namespace

LoginCredentials LoginJob::ReadCredentials(const std::string& path) {
    LoginCredentials credentials;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    TezJson::JsonData json{nullptr};
    try {
        if (file) json = TezJson::JsonMapper::ToObject(text.str());
    } catch (const std::exception&) {
        json = TezJson::JsonData{nullptr};
    }
    {
        const auto field = [&](const char* key) {
            return !json.IsNull() && json.IsObject() && json.ContainsKey(key) && json[key].IsString()
                       ? json[key].ToText()
                       : std::string();
        };
        credentials.phone = field("phone");
        credentials.password = field("password");
        credentials.testUid = field("testUid");
    }
    if (const char* env = std::getenv("TEZ_ACCOUNT_PASSWORD"); env != nullptr && *env != '\0')
        credentials.password = env;
    return credentials;
}

LoginJob::LoginJob(std::ostream& out, LoginCredentials credentials)
    : out_(out), credentials_(std::move(credentials)) {
    MessageManager::recordShown = true;
    verifiedSub_ = Notice::AddListener(LoginEvent::ACCOUNT_LOGIN_SUCCESS,
                                       NoticeCallback::Of<&LoginJob::OnVerified>(this), 0);
    mapReadySub_ = Notice::AddListener(std::string(WorldMapPVEMod::WorldMapPVEMod_START_DONE),
                                       NoticeCallback::Of<&LoginJob::OnMapReady>(this), 0);
    Mark();
}

LoginJob::~LoginJob() = default;

void LoginJob::OnVerified(const std::string&, const std::any&) {
    verified_ = true;
}
void LoginJob::OnMapReady(const std::string&, const std::any&) {
    mapReady_ = true;
}

void LoginJob::Print(const std::string& line) {
    lines_.push_back(line);
    out_ << line << "\n" << std::flush;
}

void LoginJob::Fail(const std::string& line) {
    Print(line);
    stage_ = Stage::Failed;
    actions_.clear();
}

bool LoginJob::Idle() const {
    return !UIClass::ModOpening() && UIClass::GetPendingModCount() == 0;
}

void LoginJob::Mark() {
    boxesMark_ = MessageManager::shown.size();
    confirmsMark_ = MessageManager::shownConfirm.size();
    flyUpsMark_ = FlyUpText::flyUpInfoList.size();
}

std::string LoginJob::RoleDataLine() {
    std::string line = "enter the game: role data, " +
                       std::to_string(RDataSystem::loginKeysRead.Get().size()) + " keys read";
    const std::vector<std::string>& refused = RDataSystem::loginKeysRefused.Get();
    for (std::size_t i = 0; i < refused.size(); ++i) line += (i == 0 ? ", refused: " : ", ") + refused[i];
    return line;
}

std::string LoginJob::Shown() const {
    if (MessageManager::shown.size() > boxesMark_) return MessageManager::shown.back().msg;
    if (FlyUpText::flyUpInfoList.size() > flyUpsMark_) return FlyUpText::flyUpInfoList.back().flyUpStr;
    return {};
}

// A tap is a press in one frame and the release in the next, as the event system sees a finger.
void LoginJob::TapPath(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string mod = path.substr(0, slash);
    const std::string name = path.substr(slash + 1);
    actions_.push_back([mod, name] {
        platform::SceneObject* object = InWindow(mod, name);
        platform::Vector2 at{};
        if (object == nullptr || !CentreOf(*object, at)) return;
        platform::Input::SetMousePosition(at);
        platform::Input::SetMouseButton(0, true);
    });
    actions_.push_back([] { platform::Input::SetMouseButton(0, false); });
}

// The field tapped (which focuses it), then the text typed in the next frame, as the keyboard does.
void LoginJob::TypeAt(const std::string& path, const std::string& text) {
    TapPath(path);
    actions_.push_back([text] { platform::Input::TypeText(text); });
}

// A box read and put away: its confirm button, or the phone's back key for a box without one.
// The player reads it a moment first: its buttons are laid out a few frames after it opens, and
// the back key on a confirm box would answer no.
void LoginJob::CloseBox() {
    TezModBase* box = ModManage::GetModBaseByName(MessageManager::kModName);
    const double now = platform::Engine::RealtimeSinceStartup();
    if (box != boxSeen_) {
        boxSeen_ = box;
        boxSeenAt_ = now;
    }
    if (box == nullptr || now - boxSeenAt_ < kReadSeconds) return;
    boxSeen_ = nullptr;
    if (const std::string button = BoxButton(); !button.empty()) {
        // The enter button's own gate asks for the agreement when it was not given yet.
        if (button.ends_with("/EnterBtn") && !UserPrivacyControl::GetXieyi())
            Print("privacy agreement: confirmed");
        TapPath(button);
        return;
    }
    actions_.push_back([] { platform::Input::SetKey(platform::KeyCode::Escape, true); });
    actions_.push_back([] { platform::Input::SetKey(platform::KeyCode::Escape, false); });
}

void LoginJob::Tick() {
    if (!actions_.empty()) {
        const std::function<void()> action = std::move(actions_.front());
        actions_.erase(actions_.begin());
        action();
        return;
    }
    switch (stage_) {
        case Stage::AccountWindow:
            AccountWindow();
            break;
        case Stage::Typing:
            Typing();
            break;
        case Stage::Verifying:
            Verifying();
            break;
        case Stage::MainScreen:
            MainScreen();
            break;
        case Stage::Entering:
            Entering();
            break;
        case Stage::Loading:
            Loading();
            break;
        case Stage::Shown:
        case Stage::Failed:
            break;
    }
}

void LoginJob::AccountWindow() {
    if (!Idle()) return;
    if (auto* phone = dynamic_cast<LoginMobileMod*>(ModManage::GetModBaseByName(LoginMobileMod::kModName));
        phone != nullptr && phone->BtnAccount != nullptr) {
        phoneWindow_ = true;
        Print(std::string("account window: ") + LoginMobileMod::kModName + " (phone account)");
        stage_ = Stage::Typing;
        Mark();
        return;
    }
    if (auto* editor = dynamic_cast<QDSDKClientEditorLoginMod*>(
            ModManage::GetModBaseByName(QDSDKClientEditorLoginMod::kModName));
        editor != nullptr && editor->uid_input != nullptr) {
        Print(std::string("account window: ") + QDSDKClientEditorLoginMod::kModName + " (test login)");
        stage_ = Stage::Typing;
        Mark();
    }
}

void LoginJob::Typing() {
    if (!phoneWindow_) {
        auto* editor = dynamic_cast<QDSDKClientEditorLoginMod*>(
            ModManage::GetModBaseByName(QDSDKClientEditorLoginMod::kModName));
        if (editor == nullptr || editor->uid_input == nullptr) return;
        TypeAt(std::string(QDSDKClientEditorLoginMod::kModName) + "/" + editor->uid_input->Object()->Name(),
               credentials_.testUid + "\n");
        stage_ = Stage::Verifying;
        return;
    }
    auto* window = dynamic_cast<LoginMobileMod*>(ModManage::GetModBaseByName(LoginMobileMod::kModName));
    if (window == nullptr) return;
    const std::string mod = LoginMobileMod::kModName;
    if (window->nowState == 0) {
        // A later start: the saved account, its password from the protected store.
        Print("account: the saved account, its password from the protected store");
        savedAccount_ = true;
        TapPath(mod + "/BtnAccount0");
    } else {
        if (credentials_.phone.empty() || credentials_.password.empty()) {
            Fail("account: failed (no sample phone account to type)");
            return;
        }
        TypeAt(mod + "/MobileInput_Phone", credentials_.phone);
        TypeAt(mod + "/MobileInput_Pwd", credentials_.password);
        TapPath(mod + "/BtnAccount");
    }
    stage_ = Stage::Verifying;
}

// The window asks for the password when the protected store has none for the saved account (a
// damaged store is set aside): the player types the sample password, the phone filled in.
bool LoginJob::TypeForgottenPassword() {
    if (!savedAccount_ || typedAgain_) return false;
    auto* window = dynamic_cast<LoginMobileMod*>(ModManage::GetModBaseByName(LoginMobileMod::kModName));
    if (window == nullptr || window->nowState != 1) return false;
    typedAgain_ = true;
    if (credentials_.password.empty()) {
        Fail(
            "account: failed (the protected store holds no password for the saved account, and there is no "
            "sample password to type)");
        return true;
    }
    Print("account: the protected store holds no password for the saved account, typing the sample password");
    const std::string mod = LoginMobileMod::kModName;
    TypeAt(mod + "/MobileInput_Pwd", credentials_.password);
    TapPath(mod + "/BtnAccount");
    Mark();
    return true;
}

void LoginJob::Verifying() {
    if (verified_) {
        Print("account verified: uid " + std::to_string(AccountCls::uid) + ", " +
              std::to_string(AccountCls::servers.size()) + " servers, " +
              std::to_string(AccountCls::roles.size()) + " roles");
        stage_ = Stage::MainScreen;
        Mark();
        return;
    }
    if (!Idle()) return;
    // The agreement's confirm box: the player agrees.
    if (const std::string agree = BoxButton();
        agree.ends_with("EnterBtn") && ModManage::GetModBaseByName(LoginMobileMod::kModName) != nullptr) {
        Print("privacy agreement: confirmed");
        TapPath(agree);
        Mark();
        return;
    }
    // A failed verification leaves the start window's box, whatever the account window was.
    for (size_t i = confirmsMark_; i < MessageManager::shownConfirm.size(); ++i) {
        if (MessageManager::shownConfirm[i].opener != LoginStartMod::kModName) continue;
        Fail("account verification: failed (" + MessageManager::shownConfirm[i].msg + ")");
        return;
    }
    if (TypeForgottenPassword()) return;
    if (phoneWindow_ && ModManage::GetModBaseByName(LoginMobileMod::kModName) != nullptr) {
        if (const std::string shown = Shown(); !shown.empty()) Fail("phone account: failed (" + shown + ")");
        return;
    }
    if (phoneWindow_ && lines_.back().rfind("phone account", 0) != 0)
        Print("phone account: accepted by the login server");
}

void LoginJob::MainScreen() {
    auto* screen =
        dynamic_cast<LoginMainbtnListMod*>(ModManage::GetModBaseByName(LoginMainbtnListMod::kModName));
    if (screen == nullptr || !screen->Started() || !Idle()) return;
    // A box over the screen (the day's notice) is read and closed first.
    if (BoxUp()) {
        CloseBox();
        return;
    }
    const double now = platform::Engine::RealtimeSinceStartup();
    if (screenAt_ < 0) screenAt_ = now;
    if (RU3CommonFunc::noticeCount == 0 && now - screenAt_ < kNoticeWaitSeconds) return;
    if (!tappedEnter_) {
        const std::string role = TextOf(screen->PreText_RoleName);
        Print("main screen: server " + TextOf(screen->PreText_SrvIDName) + " " +
              TextOf(screen->PreText_SrvName) + ", role " +
              (role.empty() ? std::string("(none yet)") : role));
        button_ = screen->Object()->GetComponentInChildren<LoginEnterBtnControl>(true);
        tappedEnter_ = true;
        Mark();
        TapPath(std::string(LoginMainbtnListMod::kModName) + "/entergameBtn");
        stage_ = Stage::Entering;
    }
}

void LoginJob::Entering() {
    // The day's notice, come late, is put away as the player would.
    if (NoticeUp() && Idle()) {
        CloseBox();
        return;
    }
    LoginEnterBtnControl* button = button_.Get();
    if (button != nullptr) {
        roleCreated_ = roleCreated_ || button->caseNewRoleID;
        const int step = button->nowStep;
        // Each stage's line once the sequence has gone past its wait.
        const auto passed = [&](int at) { return lastStep_ < at && step >= at; };
        if (passed(4) && roleCreated_) Print("enter the game: role created, " + AccountCls::current_role_id);
        if (passed(7)) Print("enter the game: role token");
        if (passed(10)) Print("enter the game: game link");
        if (passed(18)) Print("enter the game: role login");
        if (passed(20)) Print("enter the game: configuration re-sync");
        if (passed(25)) Print(RoleDataLine());
        if (passed(27) && RDataSystem::running) Print("enter the game: data services started");
        lastStep_ = std::max(lastStep_, step);
        if (button->IsRunning()) return;
        if (step < 0) {
            // The tap did not start the sequence: a box came up over the screen (the day's notice)
            // and took it. The player closes it and taps again.
            if (!Idle()) return;
            if (BoxUp()) {
                CloseBox();
            } else if (++enterTaps_ <= kMaxEnterTaps) {
                TapPath(std::string(LoginMainbtnListMod::kModName) + "/entergameBtn");
            } else {
                Fail("enter the game: failed (the enter button did not start the way in)");
            }
            return;
        }
    }
    if (lastStep_ >= 27) {
        stage_ = Stage::Loading;
        return;
    }
    if (button == nullptr && lastStep_ < 0) return;
    const std::string shown = Shown();
    Fail("enter the game: failed after step " + std::to_string(lastStep_) + " (" +
         (shown.empty() ? std::string("no message shown") : shown) + ")");
}

void LoginJob::Loading() {
    if (NoticeUp() && Idle()) {
        CloseBox();
        return;
    }
    if (!sceneLoaded_ && platform::Scenes::ActiveSceneName() == kWorldMapScene) {
        sceneLoaded_ = true;
        Print("world-map scene loaded");
    }
    if (!sceneLoaded_ || !mapReady_ || WorldMapPVEMod::instance == nullptr) return;
    int mine = 0;
    for (const auto& [city, info] : WorldMapSupport::cityObjDic)
        mine += RCurMapInfo::CaseMyCity(city) ? 1 : 0;
    int teams = 0;
    WorldMapSupport::forEachTeamObj([&](ItemObjDicInfo&) { ++teams; });
    Print(kShownPrefix + RCurMapInfo::GetMapID() + " (" + RCurMapInfo::GetChapterName() + "), " +
          std::to_string(WorldMapSupport::cityObjDic.size()) + " cities (" + std::to_string(mine) +
          " the player's), " + std::to_string(teams) + " teams");
    stage_ = Stage::Shown;
}

std::string LoginJob::Waiting() const {
    switch (stage_) {
        case Stage::AccountWindow:
            return "waiting for the account window";
        case Stage::Typing:
        case Stage::Verifying:
            return "waiting for the account's verification";
        case Stage::MainScreen:
            return "waiting for the login main screen";
        case Stage::Entering:
            return "waiting for the enter-game sequence (at step " + std::to_string(lastStep_) + ")";
        case Stage::Loading:
            return "waiting for the world map";
        case Stage::Shown:
        case Stage::Failed:
            break;
    }
    return "done";
}

}  // namespace tez
