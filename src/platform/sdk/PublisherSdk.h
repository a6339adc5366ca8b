// The publisher's SDK as a stand-in: its login screen and the token it keeps on the device, the
// player's profile, the age check, analytics, the user store and the community, all as state.
// Every call is recorded in `calls` and answered on a later frame, as the SDK's tasks are; a
// test scripts each answer through the fields under "scripted answers" before the call. The
// defaults answer success, an adult, and a user-store object id that is the same for the same
// platform and id. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/frame/HookList.h"

namespace tez::platform {

struct PublisherSdkSettings {
    std::string clientId;
    std::string clientToken;
    std::string serverUrl;
    std::string region;
    bool analyticsEnabled = false;
    std::string analyticsChannel;
    std::string analyticsGameVersion;
    bool advertiserIdEnabled = false;
    std::string analyticsProperties;
};

struct PublisherAgeCheckSettings {
    std::string gameId;
    bool useAgeRange = false;
    bool showSwitchAccount = false;
};

// What the login screen answers.
struct PublisherLoginAnswer {
    enum class Kind { Token, Failure, Cancel };
    Kind kind = Kind::Token;
    std::string token = "sample-access-token";
    // Failure: the exception text.
    std::string message;
};

// An error of an SDK task: its code and message.
struct PublisherError {
    int32_t code = 0;
    std::string message;
};

struct PublisherProfile {
    std::string unionId;
    std::string name;
    // The profile as the SDK's JSON text.
    std::string ToJson() const;
};

// A community page opened, with its extras and the orientation it was opened with (none: the
// call without one).
struct PublisherCommunityPage {
    std::string page;
    std::map<std::string, std::string> extras;
    std::optional<int32_t> orientation;
};

class PublisherSdk {
  public:
    // The login screen's code for a player who cancelled.
    static constexpr int32_t kCancelCode = 80002;
    static constexpr const char* kRegionChina = "China";
    static constexpr const char* kShortcutPage = "tap://moment/shortcut";
    static constexpr const char* kShortcutKey = "scene_id";

    static PublisherSdk& Instance();

    // --- init
    void Init(const PublisherSdkSettings& settings);

    // --- login
    // The login screen; a token it answers is kept on the device.
    void LoginScreen(std::function<void(const PublisherLoginAnswer&)> done);
    // The token kept on the device; (false, "") when there is none.
    void GetCurrentToken(std::function<void(bool held, const std::string& token)> done);
    // The signed-in player's profile, or an error.
    void FetchProfile(std::function<void(bool ok, const PublisherProfile&, const PublisherError&)> done);

    // --- the age check
    void StartAgeCheck(const PublisherAgeCheckSettings& settings, const std::string& userId,
                       std::function<void(int32_t code, const std::string& message)> callback);
    // The age range as the SDK reports it (text: it may be anything).
    std::string AgeRange() const { return ageRange; }
    int32_t RemainingTime() const { return remainingTime; }
    void EndAgeCheck();

    // --- analytics
    void AnalyticsSetUser(const std::string& id);
    void AnalyticsSetName(const std::string& name);
    void AnalyticsClearUser();
    void AnalyticsSetLevel(int32_t level);
    void AnalyticsSetServer(const std::string& server);
    void AnalyticsTrack(const std::string& eventName, const std::string& propertiesJson);

    // --- the user store
    // Logs in with the authentication data under the platform name, creating a missing user;
    // answers the user's object id.
    void UserStoreLogin(
        const std::map<std::string, std::string>& authData, const std::string& platformName,
        std::function<void(bool ok, const std::string& objectId, const PublisherError&)> done);
    void UserStoreSet(const std::string& key, const std::string& value);
    void UserStoreSave(std::function<void(bool ok)> done);
    void UserStoreLogout(std::function<void()> done);
    // The store's object id for a platform and id: the same for the same pair.
    static std::string ObjectIdFor(const std::string& platformName, const std::string& id);

    // --- the community
    void CommunityInit(const std::string& clientId, const std::string& region);
    void CommunitySetOrientation(int32_t orientation);
    void CommunitySetCallback(std::function<void(int32_t code, const std::string& message)> callback);
    void CommunityOpenPage(const std::string& page, const std::map<std::string, std::string>& extras,
                           std::optional<int32_t> orientation);
    void CommunityOpen();
    void CommunityFetchNotification();
    void CommunityClose();
    void CommunityCloseWithTips(const std::string& title, const std::string& tips);
    // Raises the community's result handler (a test, or the program); false without one.
    bool RaiseCommunityCallback(int32_t code, const std::string& message);

    // Answers due: run on the next frame. Tests without a frame loop may deliver them.
    void DeliverAnswers();
    size_t PendingAnswers() const { return pending_.size(); }

    // ---- scripted answers
    PublisherLoginAnswer loginAnswer;
    // The token kept on the device.
    std::optional<std::string> storedToken;
    PublisherProfile profile{"sample-union-id", "sample player"};
    // Set: the profile fetch fails with it.
    std::optional<PublisherError> profileError;
    int32_t ageCheckCode = 500;
    std::string ageCheckMessage;
    std::string ageRange = "18";
    int32_t remainingTime = 7200;
    // Set: the user store's login fails with it.
    std::optional<PublisherError> userStoreError;
    bool userStoreSaveFails = false;

    // ---- what the SDK was asked
    // Every call by its name ("Init", "LoginScreen", "UserStoreLogin mobileSMS", ...), in order.
    std::vector<std::string> calls;
    std::optional<PublisherSdkSettings> settings;
    std::optional<PublisherAgeCheckSettings> ageCheckSettings;
    std::string ageCheckUser;
    bool ageCheckRunning = false;
    // Analytics as the SDK holds it.
    std::string analyticsUser;
    std::string analyticsName;
    int32_t analyticsLevel = 0;
    std::string analyticsServer;
    std::vector<std::pair<std::string, std::string>> analyticsEvents;
    // The user store's signed-in user and its fields, as saved.
    std::string userStoreObjectId;
    std::map<std::string, std::string> userStoreFields;
    std::map<std::string, std::string> userStoreSaved;
    // The community.
    bool communityInit = false;
    std::string communityClientId;
    int32_t communityOrientation = 0;
    std::vector<PublisherCommunityPage> communityPages;
    int32_t communityOpens = 0;
    int32_t communityFetches = 0;
    bool communityClosed = false;
    std::pair<std::string, std::string> communityCloseTips;

    // A fresh start in the middle of a test; after each test the states reset themselves.
    static void ResetForTests();

  private:
    void Later(std::function<void()> answer);

    std::vector<std::function<void()>> pending_;
    std::function<void(int32_t, const std::string&)> ageCheckCallback_;
    std::function<void(int32_t, const std::string&)> communityCallback_;
    Hook frameHook_;
};

}  // namespace tez::platform
