/*
 * Passes the game's community calls to the publisher SDK and turns one of its result codes into a
 * game notice. Init takes the client id from PublisherSdkInfo's state, so the settings must have
 * been read before it; the login routines there call it as their last step.
 */
#include "login/base/PublisherCommunity.h"

#include <map>

#include "core/Logger.h"
#include "core/Notice.h"
#include "login/base/PublisherSdkInfo.h"
#include "platform/sdk/PublisherSdk.h"

namespace tez {

namespace {

platform::PublisherSdk& Sdk() {
    return platform::PublisherSdk::Instance();
}

}  // namespace

void PublisherCommunity::Init(int32_t orientation) {
    Sdk().CommunityInit(PublisherSdkInfo::ClientID, platform::PublisherSdk::kRegionChina);
    Sdk().CommunitySetOrientation(orientation);
    // Each result is logged, but only code 20000 raises the notice.
    Sdk().CommunitySetCallback([](int32_t code, const std::string& message) {
        Logger::Warning(std::to_string(code) + "---" + message);
        if (code == kNoticeSuccessCode)
            Notice::DispatchEvent(PublisherCommunity_CALLBACK_CODE_GET_NOTICE_SUCCESS);
    });
}

void PublisherCommunity::DirectlyOpen() {
    // The page key is read from the launch settings at each call, not from kept state.
    const std::map<std::string, std::string> extras{
        {platform::PublisherSdk::kShortcutKey, PublisherSdkInfo::PageKey()}};
    Sdk().CommunityOpenPage(platform::PublisherSdk::kShortcutPage, extras, -1);
    Sdk().CommunityOpenPage(platform::PublisherSdk::kShortcutPage, extras, std::nullopt);
}

void PublisherCommunity::Open() {
    Sdk().CommunityOpen();
}

void PublisherCommunity::FetchNotification() {
    Sdk().CommunityFetchNotification();
}

void PublisherCommunity::Close(const std::string& tips, const std::string& title) {
    // Without a tips text the title is ignored.
    if (tips.empty())
        Sdk().CommunityClose();
    else
        Sdk().CommunityCloseWithTips(title, tips);
}

}  // namespace tez
