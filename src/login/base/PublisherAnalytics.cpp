/*
 * Guards the publisher SDK's analytics calls: each setter checks the init flag that
 * PublisherSdkInfo owns, and text values also pass a check for emptiness. Story events are built
 * here and take the same path as other events.
 */
#include "login/base/PublisherAnalytics.h"

#include "core/Logger.h"
#include "login/base/PublisherSdkInfo.h"
#include "platform/sdk/PublisherSdk.h"

namespace tez {

namespace {

platform::PublisherSdk& Sdk() {
    return platform::PublisherSdk::Instance();
}

// Nothing is sent before the SDK's init, nor an empty value (logged with its line).
bool Dropped(const std::string& value, const char* refusal) {
    // Init is tested first, so an empty value before the init is dropped without an error line.
    if (!PublisherSdkInfo::isInit) return true;
    if (!value.empty()) return false;
    Logger::Error(refusal);
    return true;
}

}  // namespace

void PublisherAnalytics::SetUser(const std::string& userId) {
    if (!Dropped(userId, "TapTapDB.SetUser 送入不能为空")) Sdk().AnalyticsSetUser(userId);
}

void PublisherAnalytics::SetNickName(const std::string& nick) {
    if (!Dropped(nick, "TapTapDB.SetNickName 送入不能为空")) Sdk().AnalyticsSetName(nick);
}

void PublisherAnalytics::ClearUser() {
    if (!PublisherSdkInfo::isInit) return;
    Sdk().AnalyticsClearUser();
}

void PublisherAnalytics::SetLevel(int32_t level) {
    // A number has no empty form, so zero and negative levels are passed on.
    if (!PublisherSdkInfo::isInit) return;
    Sdk().AnalyticsSetLevel(level);
}

void PublisherAnalytics::SetServer(const std::string& server) {
    if (!Dropped(server, "TapTapDB.SetServer 送入不能为空")) Sdk().AnalyticsSetServer(server);
}

void PublisherAnalytics::TrackEvent(const std::string& eventName, const TezJson::JsonData& propertiesData) {
    if (Dropped(eventName, "TapTapDB.TrackEvent 送入_eventName不能为空")) return;
    // Only a null record is refused; an empty object is still sent.
    if (propertiesData.IsNull()) {
        Logger::Error("TapTapDB.TrackEvent 送入_propertiesData不能为空");
        return;
    }
    Sdk().AnalyticsTrack(eventName, propertiesData.ToJson());
}

void PublisherAnalytics::StoryFinishEvent(const std::string& rootID, const std::string& storyID) {
    TezJson::JsonData properties = TezJson::JsonData::NewObject();
    properties.SetString("#rootID", rootID);
    properties.SetString("#storyID", storyID);
    // Goes through TrackEvent for its init check. Empty ids are not refused: they are sent as
    // empty strings.
    TrackEvent("#storyFinish", properties);
}

}  // namespace tez
