// Story paragraphs with a server action and the extra fights of story copies, each sent with a
// new info object built from the caller's record, which is disposed right after sending.
#pragma once

#include <cstdint>

#include "core/json/JsonData.h"

namespace tez {

class ReqStoryActPm;

class ReqMissionStory {
  public:
    static constexpr int32_t DO_STORY_ACTION = 0;
    static constexpr int32_t DO_STORY_WATCH_COMMON_LONG_BATTLE = 1;

    static void ReqDoStoryAction(ReqStoryActPm& storyActPm);
    static void ReqStoryCopyFight(ReqStoryActPm& storyActPm);

    // A new object: extInfoJs's keys with their own values, "repObj" deep-copied when there is
    // one, then the record's fields; a key of extInfoJs named like one of those is overwritten
    // in place. Logged as a warning.
    static TezJson::JsonData GetInfoJsFromPm(const ReqStoryActPm& storyActPm, int32_t actType);
    // {"cmd": "c2s_rid_mission_story", "info": GetInfoJsFromPm(storyActPm, 0)}, not sent.
    static TezJson::JsonData GetCmdAndInfoJsFromPm(const ReqStoryActPm& storyActPm);
};

}  // namespace tez
