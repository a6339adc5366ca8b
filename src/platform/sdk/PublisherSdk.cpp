/*
 * Records requests by name and answers the asynchronous ones from values set beforehand in its
 * fields. Such answers wait in one queue that a frame hook empties, so a callback does not run
 * inside the call that asked for it. Most of the fields are read at delivery, so a change made
 * before that still counts. In the user store, a login sets the object id, UserStoreSet collects
 * fields, and a save copies them while an id is present.
 */
#include "platform/sdk/PublisherSdk.h"

#include <cstdio>

#include "core/state/ProgramState.h"
#include "platform/frame/Engine.h"

namespace tez::platform {

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        // Control characters are dropped, not escaped. Without the cast, bytes of 0x80 and up
        // would be negative where char is signed, and UTF-8 text would lose them.
        if (static_cast<unsigned char>(c) < 0x20) continue;
        out += c;
    }
    return out + "\"";
}

}  // namespace

std::string PublisherProfile::ToJson() const {
    return "{\"name\":" + Quoted(name) + ",\"unionid\":" + Quoted(unionId) + "}";
}

PublisherSdk& PublisherSdk::Instance() {
    static ProgramState<PublisherSdk> instance{"PublisherSdk.instance"};
    return instance;
}

void PublisherSdk::Later(std::function<void()> answer) {
    pending_.push_back(std::move(answer));
    // Requests share one hook, which is added only while none is active.
    if (!frameHook_.Active()) frameHook_ = Engine::AddFrameHook([] { Instance().DeliverAnswers(); });
}

void PublisherSdk::DeliverAnswers() {
    // An answer may start the next task: that one is answered on a later frame.
    std::vector<std::function<void()>> due;
    // Emptying the queue first lets an answer call Later without growing the vector being looped
    // over, and each answer runs once.
    due.swap(pending_);
    for (const auto& answer : due) answer();
}

void PublisherSdk::Init(const PublisherSdkSettings& s) {
    settings = s;
    calls.push_back("Init");
}

void PublisherSdk::LoginScreen(std::function<void(const PublisherLoginAnswer&)> done) {
    calls.push_back("LoginScreen");
    Later([this, done = std::move(done)] {
        // The copy keeps the callback's argument steady even if the callback sets loginAnswer for
        // the next attempt.
        const PublisherLoginAnswer answer = loginAnswer;
        // Stored before the callback runs, so a GetCurrentToken queued behind this login already
        // reports the new token. Other kinds of answer leave an earlier token in place.
        if (answer.kind == PublisherLoginAnswer::Kind::Token) storedToken = answer.token;
        if (done) done(answer);
    });
}

void PublisherSdk::GetCurrentToken(std::function<void(bool, const std::string&)> done) {
    calls.push_back("GetCurrentToken");
    Later([this, done = std::move(done)] {
        if (done) done(storedToken.has_value(), storedToken.value_or(""));
    });
}

void PublisherSdk::FetchProfile(
    std::function<void(bool, const PublisherProfile&, const PublisherError&)> done) {
    calls.push_back("FetchProfile");
    Later([this, done = std::move(done)] {
        if (!done) return;
        // A set profileError wins over the profile; the argument that does not apply is passed
        // default-made.
        if (profileError)
            done(false, PublisherProfile{}, *profileError);
        else
            done(true, profile, PublisherError{});
    });
}

void PublisherSdk::StartAgeCheck(const PublisherAgeCheckSettings& s, const std::string& userId,
                                 std::function<void(int32_t, const std::string&)> callback) {
    calls.push_back("StartAgeCheck");
    ageCheckSettings = s;
    ageCheckUser = userId;
    ageCheckRunning = true;
    ageCheckCallback_ = std::move(callback);
    Later([this] {
        if (ageCheckCallback_) ageCheckCallback_(ageCheckCode, ageCheckMessage);
    });
}

void PublisherSdk::EndAgeCheck() {
    calls.push_back("EndAgeCheck");
    // Lowers the flag only; user, settings and callback stay as StartAgeCheck left them.
    ageCheckRunning = false;
}

void PublisherSdk::AnalyticsSetUser(const std::string& id) {
    calls.push_back("AnalyticsSetUser");
    analyticsUser = id;
}

void PublisherSdk::AnalyticsSetName(const std::string& name) {
    calls.push_back("AnalyticsSetName");
    analyticsName = name;
}

void PublisherSdk::AnalyticsClearUser() {
    calls.push_back("AnalyticsClearUser");
    analyticsUser.clear();
}

void PublisherSdk::AnalyticsSetLevel(int32_t level) {
    calls.push_back("AnalyticsSetLevel");
    analyticsLevel = level;
}

void PublisherSdk::AnalyticsSetServer(const std::string& server) {
    calls.push_back("AnalyticsSetServer");
    analyticsServer = server;
}

void PublisherSdk::AnalyticsTrack(const std::string& eventName, const std::string& propertiesJson) {
    calls.push_back("AnalyticsTrack");
    analyticsEvents.emplace_back(eventName, propertiesJson);
}

std::string PublisherSdk::ObjectIdFor(const std::string& platformName, const std::string& id) {
    // FNV-1a: stable across runs, so a stand-in user keeps its id.
    uint64_t hash = 14695981039346656037ull;
    // The separator keeps pairs apart that would otherwise join to the same text, such as "ab"
    // with "c" and "a" with "bc".
    for (const char c : platformName + "|" + id) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    // Sixteen hex digits, padded with zeros, and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

void PublisherSdk::UserStoreLogin(const std::map<std::string, std::string>& authData,
                                  const std::string& platformName,
                                  std::function<void(bool, const std::string&, const PublisherError&)> done) {
    calls.push_back("UserStoreLogin " + platformName);
    const auto uid = authData.find("uid");
    // Taken now because authData is only a reference and may be gone by the time the answer runs.
    // A missing uid and an empty one fail alike.
    const std::string id = uid == authData.end() ? "" : uid->second;
    Later([this, id, platformName, done = std::move(done)] {
        if (userStoreError || id.empty()) {
            // A failed login also ends the earlier one, so a later save fails until a login
            // succeeds.
            userStoreObjectId.clear();
            if (done) done(false, "", userStoreError.value_or(PublisherError{400, "authData without uid"}));
            return;
        }
        userStoreObjectId = ObjectIdFor(platformName, id);
        // Fields set before this answer arrives are dropped, so a caller should wait for done
        // before calling UserStoreSet.
        userStoreFields.clear();
        if (done) done(true, userStoreObjectId, PublisherError{});
    });
}

void PublisherSdk::UserStoreSet(const std::string& key, const std::string& value) {
    calls.push_back("UserStoreSet " + key);
    userStoreFields[key] = value;
}

void PublisherSdk::UserStoreSave(std::function<void(bool)> done) {
    calls.push_back("UserStoreSave");
    Later([this, done = std::move(done)] {
        // Judged at delivery: fields set after the save was requested but before its frame are
        // included. On failure the previously saved fields stay.
        const bool ok = !userStoreSaveFails && !userStoreObjectId.empty();
        if (ok) userStoreSaved = userStoreFields;
        if (done) done(ok);
    });
}

void PublisherSdk::UserStoreLogout(std::function<void()> done) {
    calls.push_back("UserStoreLogout");
    Later([this, done = std::move(done)] {
        // Cleared only when the answer is delivered, so a save queued before the logout still
        // finds the id. The collected fields stay until the next successful login.
        userStoreObjectId.clear();
        if (done) done();
    });
}

void PublisherSdk::CommunityInit(const std::string& clientId, const std::string& region) {
    // The region is kept only in the recorded text, while the client id gets its own field.
    calls.push_back("CommunityInit " + region);
    communityInit = true;
    communityClientId = clientId;
}

void PublisherSdk::CommunitySetOrientation(int32_t orientation) {
    calls.push_back("CommunitySetOrientation");
    communityOrientation = orientation;
}

void PublisherSdk::CommunitySetCallback(std::function<void(int32_t, const std::string&)> callback) {
    calls.push_back("CommunitySetCallback");
    communityCallback_ = std::move(callback);
}

void PublisherSdk::CommunityOpenPage(const std::string& page,
                                     const std::map<std::string, std::string>& extras,
                                     std::optional<int32_t> orientation) {
    calls.push_back("CommunityOpenPage");
    communityPages.push_back(PublisherCommunityPage{page, extras, orientation});
}

void PublisherSdk::CommunityOpen() {
    calls.push_back("CommunityOpen");
    ++communityOpens;
}

void PublisherSdk::CommunityFetchNotification() {
    calls.push_back("CommunityFetchNotification");
    ++communityFetches;
}

void PublisherSdk::CommunityClose() {
    calls.push_back("CommunityClose");
    communityClosed = true;
}

void PublisherSdk::CommunityCloseWithTips(const std::string& title, const std::string& tips) {
    calls.push_back("CommunityCloseWithTips");
    communityClosed = true;
    communityCloseTips = {title, tips};
}

// Calls straight through instead of queueing, so the callback has finished when this returns true;
// false means none is set.
bool PublisherSdk::RaiseCommunityCallback(int32_t code, const std::string& message) {
    if (!communityCallback_) return false;
    communityCallback_(code, message);
    return true;
}

void PublisherSdk::ResetForTests() {
    // Assigns over the one instance, so references to it stay valid while recorded calls, preset
    // answers and undelivered answers go.
    Instance() = PublisherSdk{};
}

}  // namespace tez::platform
