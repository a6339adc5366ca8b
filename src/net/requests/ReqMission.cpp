/*
 * Builds and sends the mission commands, which "actType" tells apart. The operations keep their
 * info objects between calls and overwrite the fixed keys, so an optional key must be removed or
 * the object emptied, or an old value would go out again. Small helpers write the common keys
 * first, the operation adds its own, and the send comes last.
 */
#include "net/requests/ReqMission.h"

#include "net/requests/RefMissPm.h"
#include "net/requests/ReqInfo.h"
#include "worldmap/base/WorldMapPVESceneBase.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

namespace {

constexpr std::string_view kCmd = "c2s_rid_mission";

// Makes the object on first use and sets its action; other keys from the previous call stay in
// place.
JsonData& ActInfo(JsonData& info, int32_t actType) {
    ReqInfo::Made(info).SetInt("actType", actType);
    return info;
}

JsonData& MissInfo(JsonData& info, int32_t actType, std::string_view area, std::string_view missId) {
    ReqInfo::Write(ActInfo(info, actType), "area", area, "missId", missId);
    return info;
}

// An optional array: the old one emptied and its key removed, then a new one at the end when
// there is something to send.
void ReplaceArray(JsonData& info, std::string_view key, const std::vector<std::string>& list) {
    // Without the removal, a call with an empty list would resend the list of the call before. An
    // empty list therefore means no key at all, not an empty array.
    if (info.ContainsKey(key)) {
        JsonData old = info[key];
        if (old) old.Clear();
        info.Remove(key);
    }
    if (!list.empty()) info.SetJsonData(key, ReqInfo::TextArray(list));
}

// An empty text means that the key is absent, also when the previous call had set it.
void SetOrRemove(JsonData& info, std::string_view key, std::string_view value) {
    if (!value.empty()) {
        info.SetString(key, value);
    } else if (info.ContainsKey(key)) {
        // Remove throws for a key the object never had (a first refresh without a group).
        info.Remove(key);
    }
}

}  // namespace

// Without areas nothing is sent and the info object is not even made. Otherwise areaList is
// refilled in place, while cityList and missArr are replaced and may move: a cityList first sent
// before justTimeRelated comes after it in the next refresh.
void ReqMission::RefreshAreaMission(const RefMissPm& refMissPm) {
    if (refMissPm.areas.empty()) return;
    if (!rfPmJs) {
        rfPmJs = JsonData(JsonType::Object);
        rfPmJs.SetJsonData("areaList", JsonData(JsonType::Array));
    }
    rfPmJs.SetInt("actType", DO_MISSION_REFRESH);
    SetOrRemove(rfPmJs, "group", refMissPm.group);
    // This handle shares the array held in rfPmJs, so clearing and filling it changes what is
    // sent. The lookup relies on areaList having been added when the object was made.
    JsonData areaList = rfPmJs["areaList"];
    areaList.Clear();
    for (const std::string& a : refMissPm.areas) areaList.AddString(a);
    ReplaceArray(rfPmJs, "cityList", refMissPm.citys);
    ReplaceArray(rfPmJs, "missArr", refMissPm.missIds);
    rfPmJs.SetInt("justTimeRelated", ReqInfo::Bit(refMissPm.timeRelatedJudge));
    ReqInfo::Send(kCmd, rfPmJs);
}

// In the test demo the call returns before ComJs is touched, and nothing is sent.
void ReqMission::ReqCompleteMission(std::string_view area, std::string_view missId,
                                    const std::vector<std::string>& extOpenMissArr) {
    if (CaseTestDemo()) return;
    auto& info = MissInfo(ComJs, DO_COMPLETE, area, missId);
    ReplaceArray(info, "extOpenArr", extOpenMissArr);
    ReqInfo::Send(kCmd, info);
}

void ReqMission::ReqStpCompMission(std::string_view area, std::string_view missId, bool autoCheckNext) {
    auto& info = MissInfo(StpComJs, DO_COMP_MISSION_STP, area, missId);
    info.SetInt("autoCheckNext", ReqInfo::Bit(autoCheckNext));
    ReqInfo::Send(kCmd, info);
}

void ReqMission::ReqBatchCompMissList(std::string_view area, const std::vector<std::string>& missList,
                                      bool autoCheckNext) {
    // An empty batch is dropped, so missArr has at least one entry whenever this command goes out.
    if (missList.empty()) return;
    auto& info = ActInfo(compMissListJs, DO_BATCH_COMP_MISSLIST);
    ReqInfo::Write(info, "area", area, "missArr", ReqInfo::TextArray(missList), "autoCheckNext",
                   ReqInfo::Bit(autoCheckNext));
    ReqInfo::Send(kCmd, info);
}

void ReqMission::ReqAbortMission(std::string_view area, std::string_view missId) {
    ReqInfo::Send(kCmd, MissInfo(AbortJs, DO_ABORT, area, missId));
}

void ReqMission::ReqCheckMissionTerms(std::string_view area, std::string_view missId,
                                      std::string_view cfgMissId, std::string_view city) {
    // Emptied first because cfgMissId and city are written only when given; a city from the last
    // check would otherwise be sent with this one.
    ReqInfo::Emptied(CheckTermJs);
    auto& info = MissInfo(CheckTermJs, DO_CHECK_MISS_TERM, area, missId);
    if (!cfgMissId.empty()) info.SetString("cfgMissId", cfgMissId);
    if (!city.empty()) info.SetString("city", city);
    ReqInfo::Send(kCmd, info);
}

void ReqMission::TryDeleteErrMission(std::string_view area, std::string_view missId) {
    ReqInfo::Send(kCmd, MissInfo(DelErrMissJs, TRY_CHECK_AREA_AND_DELETE_ERROR_MISSION, area, missId));
}

void ReqMission::ReqDeleteHideNoCompMissRecord() {
    ReqInfo::Send(kCmd, ActInfo(deleteNoCompJs, MISSION_ACT_DELETE_HIDE_NO_COMP_MISS_RECORD));
}

// Differs from the other operations in its command name and in the key "miss_id", where they use
// "missId"; "actType" is sent all the same.
void ReqMission::ReqGetMissExtraRwd(std::string_view Area, std::string_view MID) {
    auto& info = ActInfo(getExtraRwdJs, GET_MISS_EXTRA_RWD);
    ReqInfo::Write(info, "area", Area, "miss_id", MID);
    ReqInfo::Send("c2s_rid_mission_get_ext_rwd", info);
}

void ReqMission::ReqMissionDebug() {
    ReqInfo::Send(kCmd, ActInfo(DebugJs, DEBUG));
}

// Reads the flag at each call, so a change takes effect with the next completion.
bool ReqMission::CaseTestDemo() {
    return WorldMapPVESceneBase::isTestDemo;
}

}  // namespace tez
