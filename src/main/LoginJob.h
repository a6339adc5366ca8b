// tez-client's main job after start-up: a scripted player takes the client from the "Login"
// scene into the game as a person would, only through injected taps and typed text: the account
// window (the phone account, or the test login's uid), the agreement's confirm box, the login
// main screen's "entergameBtn", the enter-game sequence, the world map. One readable line per
// stage; a failed stage prints the reason the client showed. Main thread only; Tick once per frame
// after start-up is done.
#pragma once

#include <any>
#include <ostream>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "login/LoginEnterBtnControl.h"
#include "platform/scene/LiveComponent.h"

namespace tez {

struct LoginCredentials {
    std::string phone;
    std::string password;
    // The test login's uid (launch configuration loginMode 3).
    std::string testUid;
};

class LoginJob {
  public:
    LoginJob(std::ostream& out, LoginCredentials credentials);
    ~LoginJob();
    LoginJob(const LoginJob&) = delete;
    LoginJob& operator=(const LoginJob&) = delete;

    // One frame's look at the client, and at most one input action.
    void Tick();
    bool Done() const { return stage_ == Stage::Shown; }
    bool Failed() const { return stage_ == Stage::Failed; }
    const std::vector<std::string>& Lines() const { return lines_; }
    // What the player waits on now, for a run that does not arrive.
    std::string Waiting() const;

    // The sample credentials file of the main job ({"phone", "password", "testUid"}); the
    // password from TEZ_ACCOUNT_PASSWORD when that is set. Empty fields when unreadable.
    static LoginCredentials ReadCredentials(const std::string& path);

    static constexpr const char* kShownPrefix = "World map shown: ";

  private:
    enum class Stage { AccountWindow, Typing, Verifying, MainScreen, Entering, Loading, Shown, Failed };

    void Print(const std::string& line);
    void Fail(const std::string& line);
    bool Idle() const;
    // A box or fly-up text the client showed since the mark, empty when none.
    std::string Shown() const;
    // The role-data stage's line: the keys the login fetch read, and those it refused.
    static std::string RoleDataLine();
    void Mark();
    void TapPath(const std::string& path);
    void CloseBox();
    void TypeAt(const std::string& path, const std::string& text);
    void AccountWindow();
    void Typing();
    void Verifying();
    bool TypeForgottenPassword();
    void MainScreen();
    void Entering();
    void Loading();
    void OnVerified(const std::string&, const std::any&);
    void OnMapReady(const std::string&, const std::any&);

    std::ostream& out_;
    LoginCredentials credentials_;
    std::vector<std::string> lines_;
    Stage stage_ = Stage::AccountWindow;
    // Queued input actions, one a frame.
    std::vector<std::function<void()>> actions_;
    bool phoneWindow_ = false;
    // The saved account was tapped; the password typed again when the store had none.
    bool savedAccount_ = false;
    bool typedAgain_ = false;
    bool verified_ = false;
    bool mapReady_ = false;
    bool tappedEnter_ = false;
    bool sceneLoaded_ = false;
    int lastStep_ = -1;
    bool roleCreated_ = false;
    int enterTaps_ = 0;
    double screenAt_ = -1;
    // The box being read, since when.
    const void* boxSeen_ = nullptr;
    double boxSeenAt_ = 0;
    static constexpr int kMaxEnterTaps = 5;
    size_t boxesMark_ = 0;
    size_t confirmsMark_ = 0;
    size_t flyUpsMark_ = 0;
    LiveComponent<LoginEnterBtnControl> button_;
    // Last, so they go first.
    NoticeSubscription verifiedSub_;
    NoticeSubscription mapReadySub_;
};

}  // namespace tez
