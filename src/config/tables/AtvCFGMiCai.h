// The search-and-visit activity (table "micai", VIP arrays of "basic"): times, cool-downs,
// costs, gifts, and the choice of the dialogue story it plays. Story ids are formats with the
// placeholders [rep0], [rep1], [rep2] and [index] in the area "P_Nor_Miss"; a placeholder is
// filled with the most specific variant that has a story (the general's id, then its role type,
// then "def"), and [index] picks one of the numbered variants at random. The candidate arrays
// and index list are shared scratch state, overwritten by every story-id call. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class AtvCFGMiCai {
  public:
    using JsonData = TezJson::JsonData;
    using Candidates = std::vector<std::string>;

    static constexpr std::string_view REP_NULL_DEF = "def";
    static inline const std::array<std::string, 2> cacheRoleTypes = {"roleType0", "roleType1"};
    // Candidate arrays per placeholder: with a value (its leading slots filled per call) and
    // without one.
    static inline ProgramState<std::array<Candidates, 3>> cacheRpDict2{
        "AtvCFGMiCai.cacheRpDict2",
        {Candidates{"", "", "def"}, Candidates{"", "", "def"}, Candidates{"", "def"}}};
    static inline ProgramState<std::array<Candidates, 3>> cacheRpDict1{
        "AtvCFGMiCai.cacheRpDict1", {Candidates{"def"}, Candidates{"def"}, Candidates{"def"}}};
    // The arrays in use for rep0, rep1, rep2.
    static inline std::array<const Candidates*, 3> cacheUseRepList = {nullptr, nullptr, nullptr};
    static inline ProgramState<std::vector<int>> cacheInts{"AtvCFGMiCai.cacheInts"};
    // A list of texts made at start; no operation reads or fills it.
    static inline ProgramState<std::vector<std::string>> cacheList{"AtvCFGMiCai.cacheList"};

    static JsonData micai();
    static JsonData search();
    static JsonData visit();
    static int search_tl();
    static int visit_tl();
    // The ints of "genTypes" in rtnList (emptied first), or in the shared list for null.
    static std::vector<int32_t>* GetSearchRoleTypes(std::vector<int32_t>* rtnList);
    static std::vector<int32_t>* GetVisitRoleTypes(std::vector<int32_t>* rtnList);
    static bool CanVisitSkipHorseRun(int vipLv);
    static int GetSearchDayMaxTimes(int VipLv);
    static int GetSearchCDSec(int VipLv);
    static int GetSearchGenLowest(int VipLv);
    static int GetSearchCDSec_Show();
    static JsonData GetVisitCostArrClone(int type);
    static JsonData GetSearchMustFindCostClone();
    static std::string GetVisitGiftInfo(std::string_view gift_id);
    // roleType of the general (0 for an empty or unknown id); gender is always 0.
    static void CalcGenCfgValue(std::string_view genID, int& roleType, int& gender);

    static std::string GetStoryID_SearchTargetGenCityDia(std::string_view genID);
    static std::string GetStoryID_SearchAsk0(std::string_view genID, std::string_view tarGenID);
    static std::string GetStoryID_SearchAnswer0(std::string_view genID, std::string_view tarGenID);
    static std::string GetStoryID_VisitAsk0(std::string_view genID, std::string_view tarGenID, float hg,
                                            bool gift);
    static std::string GetStoryID_VisitAnswer0(std::string_view genID, std::string_view tarGenID, bool hgFull,
                                               float hg, bool gift);
    static std::string GetStoryID_ShowVisitResult(std::string_view tarGenID, bool hgFull, float hg);
    static std::string GetStoryID_SearchRwd(std::string_view genID);
    static std::string GetHgKey(float hg);

    // formatStr filled with the first candidate set whose index-0 story exists in Area, at a
    // random existing index; "def" everywhere and index 0 when none exists.
    static std::string GetFormatStoryIDRandom(std::string_view Area, std::string_view formatStr, int repNum,
                                              std::string_view gen0, std::string_view gen1,
                                              std::string_view rep2);
    // Candidate i of the arrays, the last placeholder varying fastest.
    static void CalcTempRp(int i, int repNum, const Candidates& arr0, const Candidates& arr1,
                           const Candidates& arr2, std::string& temRp0, std::string& temRp1,
                           std::string& temRp2);
    // format with [rep0], [rep1], [rep2] and, unless index is -1, [index] filled.
    static std::string GetReplacedStr(std::string_view format, std::string_view rep0, std::string_view rep1,
                                      std::string_view rep2, int index);
    static std::string GetRandomIndexStoryID(std::string_view Area, std::string_view IndexFormat);

  private:
    static const Candidates* CandidatesFor(int slot, std::string_view value, bool general);
};

}  // namespace tez
