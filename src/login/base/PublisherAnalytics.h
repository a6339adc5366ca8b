// Analytics through the publisher SDK: the player's id, name, level and server, and events. Every
// call does nothing before the SDK's init; an empty value is refused with its error line and
// nothing is sent. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/json/JsonData.h"

namespace tez {

class PublisherAnalytics {
  public:
    static void SetUser(const std::string& userId);
    static void SetNickName(const std::string& nick);
    static void ClearUser();
    static void SetLevel(int32_t level);
    static void SetServer(const std::string& server);
    // An absent (null) record is refused.
    static void TrackEvent(const std::string& eventName, const TezJson::JsonData& propertiesData);
    // "#storyFinish" with {"#rootID","#storyID"}, compact.
    static void StoryFinishEvent(const std::string& rootID, const std::string& storyID);
};

}  // namespace tez
