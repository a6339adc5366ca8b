// The publisher SDK's community entry: its init with the result handler, the shortcut page with
// the game's page key, open, notification fetch and close. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tez {

class PublisherCommunity {
  public:
    // Raised when the community reports that the notices were fetched (code 20000).
    static constexpr std::string_view PublisherCommunity_CALLBACK_CODE_GET_NOTICE_SUCCESS =
        "TapTapMoment_CALLBACK_CODE_GET_NOTICE_SUCCESS";
    static constexpr int32_t kNoticeSuccessCode = 20000;

    static void Init(int32_t orientation);
    // The shortcut page with the game's page key: once with orientation -1, once without.
    static void DirectlyOpen();
    static void Open();
    static void FetchNotification();
    // With a non-empty tips text: closed with the title and that text.
    static void Close(const std::string& tips, const std::string& title);
};

}  // namespace tez
