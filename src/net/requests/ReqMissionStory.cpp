/*
 * Turns a caller's story record into the info object of a story action or an extra fight and sends
 * it. Both request methods go through SendAndDispose, which builds the info with GetInfoJsFromPm,
 * sends it and then empties the record. GetCmdAndInfoJsFromPm uses the same build step but only
 * wraps the result, so the record stays usable.
 */
#include "net/requests/ReqMissionStory.h"

#include <string_view>

#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "net/requests/ReqInfo.h"
#include "net/requests/ReqStoryActPm.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

namespace {

constexpr std::string_view kStoryCmd = "c2s_rid_mission_story";

void SendAndDispose(std::string_view cmd, ReqStoryActPm& storyActPm) {
    ReqInfo::Send(cmd, ReqMissionStory::GetInfoJsFromPm(storyActPm, ReqMissionStory::DO_STORY_ACTION));
    // Has to come last: the info is built from the JSON that Dispose drops, so sending the same
    // record again would go out without its action data.
    storyActPm.Dispose();
}

}  // namespace

void ReqMissionStory::ReqDoStoryAction(ReqStoryActPm& storyActPm) {
    SendAndDispose(kStoryCmd, storyActPm);
}

void ReqMissionStory::ReqStoryCopyFight(ReqStoryActPm& storyActPm) {
    SendAndDispose("c2s_rid_mission_extFight", storyActPm);
}

JsonData ReqMissionStory::GetInfoJsFromPm(const ReqStoryActPm& pm, int32_t actType) {
    JsonData info(JsonType::Object);
    // Absent or non-object action data adds no keys. The values are attached, not cloned, so a
    // change made inside one of them through info also reaches the caller's data.
    if (pm.extInfoJs && pm.extInfoJs.IsObject()) {
        for (const auto& m : pm.extInfoJs.Members()) info.SetJsonData(m.key.View(), m.value);
    }
    if (pm.repObj) info.SetJsonData("repObj", TezJson::JsonObjectUtils::Clone(pm.repObj));
    ReqInfo::Write(info, "actType", actType, "area", pm.area, "missId", pm.missId, "cfgMissId", pm.cfgMissId,
                   "storyId", pm.storyId, "parIndex", pm.parIndex, "city", pm.city, "copy_play", pm.copy_play,
                   "silent", ReqInfo::Bit(pm.silent), "removeCostScale",
                   static_cast<double>(pm.removeCostScale));
    Logger::Warning("info = " + info.ToJson());
    return info;
}

JsonData ReqMissionStory::GetCmdAndInfoJsFromPm(const ReqStoryActPm& storyActPm) {
    JsonData pair(JsonType::Object);
    pair.SetString("cmd", kStoryCmd);
    pair.SetJsonData("info", GetInfoJsFromPm(storyActPm, DO_STORY_ACTION));
    return pair;
}

}  // namespace tez
