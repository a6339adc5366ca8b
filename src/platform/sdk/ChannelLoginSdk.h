// The channel-login SDK's wrapper as the client reaches it: a singleton whose calls (init, login,
// logout, exit, user centre, tool bar, privacy, role reports) go to the channel, and a listener
// that the channel's answers come back to. Headless there is no channel: every call is recorded,
// and a test (or the program) raises any listener callback with its values through listener().
// Main thread only.
#pragma once

#include <string>
#include <vector>

namespace tez::platform {

// The signed-in channel user.
struct ChannelUserInfo {
    std::string uid;
    std::string userName;
    std::string token;
};

// The role as the channel's reports take it; every field is text.
struct ChannelRoleInfo {
    std::string gameRoleBalance;
    std::string gameRoleID;
    std::string gameRoleLevel;
    std::string gameRoleName;
    std::string partyName;
    std::string serverID;
    std::string serverName;
    std::string vipLevel;
    std::string roleCreateTime;
    // Not filled by this client.
    std::string gameRolePower;
    std::string gameRoleGender;
    std::string partyId;
};

// The channel's answers, in the wrapper's order.
class ChannelLoginListener {
  public:
    virtual ~ChannelLoginListener() = default;
    virtual void onInitSuccess() = 0;
    virtual void onInitFailed(const std::string& message) = 0;
    virtual void onLoginSuccess(const ChannelUserInfo& userInfo) = 0;
    virtual void onSwitchAccountSuccess(const ChannelUserInfo& userInfo) = 0;
    virtual void onLoginFailed(const std::string& errMsg) = 0;
    virtual void onLogoutSuccess() = 0;
    virtual void onSucceed(const std::string& infos) = 0;
    virtual void onFailed(const std::string& message) = 0;
    virtual void onExitSuccess() = 0;
    virtual void onPrivaceAgree() = 0;
    virtual void onPrivaceRefuse() = 0;
    virtual void onCallbackSuccess(const std::string& msg) = 0;
    virtual void onCallbackFaild(const std::string& msg) = 0;
};

class ChannelLoginSdk {
  public:
    // The tool bar's places.
    static constexpr int kToolBarTopLeft = 1;
    static constexpr int kToolBarBotLeft = 5;

    // The wrapper's implementation object: where the listener is set and the init runs.
    class Implementation {
      public:
        void setListener(ChannelLoginListener* listener);
        void init();
        ChannelLoginListener* listener() const { return listener_; }

      private:
        ChannelLoginListener* listener_ = nullptr;
    };

    static ChannelLoginSdk& Instance();
    Implementation& implementation() { return implementation_; }
    // The listener set through the implementation; null before.
    ChannelLoginListener* listener() const { return implementation_.listener(); }

    void login();
    void logout();
    void exit();
    bool isChannelHasExitDialog();
    void enterUserCenter();
    void showToolBar(int place);
    void hideToolBar();
    void showPrivace();
    void createRole(const ChannelRoleInfo& info);
    void enterGame(const ChannelRoleInfo& info);
    void updateRole(const ChannelRoleInfo& info);

    // ---- what the channel was asked, for tests and the program
    // Every call by its name ("init", "login", "showToolBar 5", ...), in order.
    std::vector<std::string> calls;
    // The role information of every role report, in order.
    std::vector<ChannelRoleInfo> reportedRoles;
    // The channel brings its own exit dialog; set by a test or the program.
    bool hasExitDialog = false;
    // -1 while hidden.
    int toolBarPlace = -1;

  private:
    Implementation implementation_;
};

}  // namespace tez::platform
