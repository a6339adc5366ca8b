// The mission commands: one command, "c2s_rid_mission", told apart by "actType" (the extra
// reward has its own). Each operation keeps its own info object and overwrites its keys; an
// optional key is removed when absent, and a re-added one goes to the end, so key order varies
// between commands. Completions are not sent in the world map's test-demo mode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class RefMissPm;

class ReqMission {
  public:
    using JsonData = TezJson::JsonData;

    static constexpr int32_t DO_MISSION_REFRESH = 0;
    static constexpr int32_t DO_COMPLETE = 1;
    static constexpr int32_t DO_ABORT = 2;
    static constexpr int32_t DO_COMP_MISSION_STP = 3;
    static constexpr int32_t DO_BATCH_COMP_MISSLIST = 4;
    static constexpr int32_t DO_CHECK_MISS_TERM = 10;
    static constexpr int32_t TRY_CHECK_AREA_AND_DELETE_ERROR_MISSION = 11;
    static constexpr int32_t MISSION_ACT_DELETE_HIDE_NO_COMP_MISS_RECORD = 12;
    static constexpr int32_t GET_MISS_EXTRA_RWD = 13;
    static constexpr int32_t DEBUG = -100;

    static inline ProgramState<JsonData> DebugJs{"ReqMission.DebugJs", nullptr};
    // Made holding "areaList": [].
    static inline ProgramState<JsonData> rfPmJs{"ReqMission.rfPmJs", nullptr};
    static inline ProgramState<JsonData> ComJs{"ReqMission.ComJs", nullptr};
    static inline ProgramState<JsonData> StpComJs{"ReqMission.StpComJs", nullptr};
    static inline ProgramState<JsonData> compMissListJs{"ReqMission.compMissListJs", nullptr};
    static inline ProgramState<JsonData> AbortJs{"ReqMission.AbortJs", nullptr};
    // Emptied before each use.
    static inline ProgramState<JsonData> CheckTermJs{"ReqMission.CheckTermJs", nullptr};
    static inline ProgramState<JsonData> DelErrMissJs{"ReqMission.DelErrMissJs", nullptr};
    static inline ProgramState<JsonData> deleteNoCompJs{"ReqMission.deleteNoCompJs", nullptr};
    static inline ProgramState<JsonData> getExtraRwdJs{"ReqMission.getExtraRwdJs", nullptr};

    // Nothing without an area.
    static void RefreshAreaMission(const RefMissPm& refMissPm);
    // Nothing in test-demo mode; "extOpenArr" only with ids.
    static void ReqCompleteMission(std::string_view area, std::string_view missId,
                                   const std::vector<std::string>& extOpenMissArr = {});
    static void ReqStpCompMission(std::string_view area, std::string_view missId, bool autoCheckNext);
    // Nothing for an empty list.
    static void ReqBatchCompMissList(std::string_view area, const std::vector<std::string>& missList,
                                     bool autoCheckNext);
    static void ReqAbortMission(std::string_view area, std::string_view missId);
    // "cfgMissId" and "city" only when not empty.
    static void ReqCheckMissionTerms(std::string_view area, std::string_view missId,
                                     std::string_view cfgMissId, std::string_view city);
    static void TryDeleteErrMission(std::string_view area, std::string_view missId);
    static void ReqDeleteHideNoCompMissRecord();
    static void ReqGetMissExtraRwd(std::string_view Area, std::string_view MID);
    static void ReqMissionDebug();

    // The world map's test-demo flag.
    static bool CaseTestDemo();
};

}  // namespace tez
