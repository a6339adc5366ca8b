// The term engine: judges one mission term (a JSON rule: a window of the server-local day, a
// calendar date, a weekday, a periodic phase, a comparison of a player value) and keeps the
// version-number cache that update checks compare with.
//
// Split across two layers: the class and its state are declared here, so the shell's update
// check can read versions from the base layer; GetVersionValue and CompareVers are defined in
// tez_missions_base. The term members read tables, role data and the message box, so they are
// defined in tez_missions (MissionConditionTerms.cpp) and only code linking it may call them.
// Main thread only: the shared tuples, day windows and path arrays make it non-reentrant.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "missions/base/FreshJsonObject.h"

namespace tez {

class Tuple2IntInt;
class Tuple2StrStr;
class Tuple2StrInt;
class Tuple2StrFloat;
class Tuple3IntStrInt;
class Tuple3StrStrInt;
class Tuple4StrStrStrInt;
class Tuple3StrStrFloat;
class Tuple3StrStrStr;
class Tuple3StrIntInt;
class Tuple3IntIntInt;

class MissionCondition {
  public:
    using JsonData = TezJson::JsonData;

    static inline ProgramState<bool> running{"MissionCondition.running", false};
    // Per-role results, keyed by role id; nothing stores into it yet, DisposeRIDCache empties it.
    static inline ProgramState<FreshJsonObject> RST_CACHE{"MissionCondition.RST_CACHE"};
    // The day windows of "nowTimeComp": the first and the second window.
    static inline ProgramState<std::array<int32_t, 2>> LeftIntArr{"MissionCondition.LeftIntArr"};
    static inline ProgramState<std::array<int32_t, 2>> RightIntArr{"MissionCondition.RightIntArr"};
    // Lower and upper bound of the last day window tested.
    static inline ProgramState<int32_t> RT0{"MissionCondition.RT0", 0};
    static inline ProgramState<int32_t> RT1{"MissionCondition.RT1", 0};
    // One reusable path array per path length, for role-data paths.
    static inline ProgramState<std::map<int, std::vector<std::string>>> pathKeyArrDict{
        "MissionCondition.pathKeyArrDict"};
    // Version text -> its number; filled on first use, never cleared.
    static inline ProgramState<std::unordered_map<std::string, int64_t>> VerNumDict{
        "MissionCondition.VerNumDict"};
    // (area, mission, term key) whose evaluation error was shown in a box since login: a term
    // that throws on every pass of the mission timer must not stack a box every pass.
    static inline ProgramState<std::set<std::tuple<std::string, std::string, std::string>>> shownTermErrors{
        "MissionCondition.shownTermErrors"};

    static void Init();
    static void Dispose();
    static void DisposeRIDCache();

    // A term object's members, read in one pass; a list keeps them so a term is not re-read on
    // every pass of the timer.
    struct TermParts {
        JsonData mode{nullptr}, mid{nullptr}, mainPar{nullptr}, extPar{nullptr}, handleData{nullptr};
        bool isObject = false;  // false: the term counts as missing (0)
    };
    static TermParts SplitTerm(const JsonData& termObj);
    static int GetTermResult(std::string_view Area, const TermParts& term, std::string_view missId,
                             int64_t inCustTs, std::string_view termKey);

    // Equal terms evaluated once per pass of the mission tables. Many missions carry the same
    // calendar, day-window or role-value term, and within one pass of the timer neither the role
    // data nor the tables change. The id names the term's content; -1 for a term whose result
    // may depend on more than its content, the time and the role data.
    static int SharedTermId(const TermParts& term);
    // GetTermResult of a term with an id, at ts (the current second) in the pass of that epoch
    // (not 0): a repeat gives the first result and leaves the recorded values (the compared
    // values, the day windows) as the evaluation left them. A throw is not kept.
    static int GetSharedTermResult(int id, std::string_view Area, const TermParts& term,
                                   std::string_view missId, int64_t ts, std::string_view termKey,
                                   uint64_t epoch);
    // Counts of the writes to the day windows and their bounds, so a repeat writes what the
    // evaluation wrote.
    static inline ProgramState<uint64_t> leftWrites{"MissionCondition.leftWrites", 0};
    static inline ProgramState<uint64_t> rightWrites{"MissionCondition.rightWrites", 0};
    static inline ProgramState<uint64_t> boundWrites{"MissionCondition.boundWrites", 0};

    // What one or more evaluations wrote to the recorded values (the compared values of the term
    // report, the day windows and their bounds), for a repeat to write it again.
    struct Recorded {
        struct Marks {
            uint64_t left = 0, right = 0, bound = 0, comp = 0, pm = 0;
        };
        bool comp = false, left = false, right = false, bound = false;
        std::any cur, tar;
        std::string relation;
        std::array<int32_t, 2> leftArr{}, rightArr{};
        int32_t rt0 = 0, rt1 = 0;

        static Marks Now();
        // What was written since the marks; false when the parameter values were written too
        // (not kept).
        bool Since(const Marks& before);
        void Replay() const;
    };

    // 1 holds, 0 does not. inCustTs 0 means now. Throws what the evaluation throws (after the
    // error guard has logged it).
    static int GetTermResult(std::string_view Area, const JsonData& termObj, std::string_view missId,
                             int64_t inCustTs, std::string_view termKey);
    static int TryGetConditionResult(std::string_view Area, std::string_view HandleMode,
                                     const JsonData& MainPar, const JsonData& ExtPar,
                                     const JsonData& HandleData, std::string_view MID, int64_t inCustTs,
                                     std::string_view termKey, bool clearTermsCache);
    static bool GetConditionResult(std::string_view Area, std::string_view HandleMode,
                                   const JsonData& MainPar, const JsonData& ExtPar,
                                   const JsonData& HandleData, std::string_view MID, int64_t Ts,
                                   bool ClearTermsCache);

    static bool CompNowTime(const JsonData& ValArr, int ExtPar, int64_t Ts);
    static bool InDayTime(const std::array<int32_t, 2>& ValArr, int64_t Ts);
    static bool InDateTime(const JsonData& ValIndexArr, int _Type, int64_t Ts);
    static bool IsCustomWeekDayIndex(const JsonData& ValArr, int64_t Ts);
    static bool IsMonthAndDateJudge(const JsonData& ValArr, int ExtPar, int64_t Ts);
    static bool RndPeriodJudge(const JsonData& ValArr, int ExtPar, int64_t Ts);
    static bool DataNumberComp(std::string_view Area, const JsonData& HandleData, const JsonData& MainPar,
                               const JsonData& ExtPar, std::string_view MID, int64_t Ts,
                               bool ClearTermsCache);
    // The data functions; until they are built every name is an unknown one (false, logged).
    static bool FunDataComp(std::string_view Area, const JsonData& HandleData, const JsonData& MainPar,
                            const JsonData& ExtPar, std::string_view MID, int64_t Ts, bool ClearTermsCache);

    // A boxed int32_t, int64_t, float, double or JsonData; a path that leads nowhere gives 0.
    static std::any GetValFromKeyPath(std::string_view rootKey, const JsonData& HandleData);
    // Invalid-cast error for a box of another kind.
    static double GetDouble(const std::any& val);
    static int64_t GetLong(const std::any& val);

    static bool DataCompNumVal(const std::any& CurValue, std::string_view Relation, const std::any& TarValue);
    // Defined in tez_missions_base: callers below the missions library may use it.
    static bool DataCompNumValCase(double curV, std::string_view Relation, double tarV);
    static bool DataCompEqualBool(bool v0, bool v1);
    static bool DataCompStrVal(std::string_view CurValue, std::string_view Relation,
                               std::string_view TarValue);

    // "a.b.c" (or more parts) -> a x 10000000 + b x 10000 + c, "a.b" -> a x 10000 + b, "a" -> a.
    // Three parts are summed in 32-bit signed arithmetic and wrap as the game server's does.
    // Throws FormatException for a part that is not a decimal integer (an empty one too).
    // The value is cached per text.
    static int64_t GetVersionValue(std::string_view ver);
    // -1, 0 or 1.
    static int CompareVers(std::string_view v0, std::string_view v1);

    // "K|missId" (an area's short key and an id) or an id alone (DefArea). An unknown short key
    // gives an empty area.
    static void GetRealAreaAndMIDFromKAndMID(std::string_view AreaKAndMID, std::string_view DefArea,
                                             std::string& rtnArea, std::string& rtnMID);

    // The shared tuple of each class, or null unless js is an array with enough elements; valid
    // until the next call of the same reader.
    static Tuple2IntInt* GetTuple2IntIntFromJsArr(const JsonData& js);
    static Tuple2StrStr* GetTuple2StrStrFromJsArr(const JsonData& js);
    static Tuple2StrInt* GetTuple2StrIntFromJsArr(const JsonData& js);
    static Tuple2StrFloat* GetTuple2StrFloatFromJsArr(const JsonData& js);
    static Tuple3IntStrInt* GetTuple3IntStrIntFromJsArr(const JsonData& js);
    static Tuple3StrStrInt* GetTuple3StrStrIntFromJsArr(const JsonData& js);
    static Tuple4StrStrStrInt* GetTuple4StrStrStrIntFromJsArr(const JsonData& js);
    static Tuple3StrStrFloat* GetTuple3StrStrFloatFromJsArr(const JsonData& js);
    static Tuple3StrStrStr* GetTuple3StrStrStrFromJsArr(const JsonData& js);
    static Tuple3StrIntInt* GetTuple3StrIntIntFromJsArr(const JsonData& js);
    static Tuple3IntIntInt* GetTuple3IntIntIntFromJsArr(const JsonData& js);
};

}  // namespace tez
