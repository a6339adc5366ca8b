// Yes/no questions over a mission's term lists (show, start, finish, close, step finish), the
// result of one named term, the list evaluation with its negation cache, and the game-master's
// report of a mission's terms. A term whose evaluation throws counts as failing here (the engine
// has logged it and shown it once), so no query raises. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class MissDicCls;

// The list result codes.
class CheckTermListResult {
  public:
    static constexpr int LEGAL_TERM_LIST = 1;
    static constexpr int ERR_CFG_NULL = -100;
    static constexpr int ERR_CFG_RULE_OBJ_NULL = -101;
    static constexpr int TERM_LIST_EMPTY = -102;
    static constexpr int TERM_KEY_ILLEGAL = -103;
};

class MissionFun {
  public:
    // A term key split once: "!k" is k negated. (`not` is a C++ keyword, hence the underscore.)
    struct SortedTermKeyVal {
        int32_t not_ = 0;
        std::string realTermKey;
    };

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Every key ever seen; never emptied. Looked up by view: no text is built per term.
    static inline ProgramState<std::unordered_map<std::string, SortedTermKeyVal, KeyHash, std::equal_to<>>>
        cacheNotTerms{"MissionFun.cacheNotTerms"};

    // false before the record's "show_start_ts" (inCustTs, or now).
    static bool CanMissShow(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash);
    // The same with the legal record (or null) that AreaMissions::GetMissObj gives now, already
    // read by the caller.
    static bool CanMissShow(std::string_view Area, std::string_view MID, const MissDicCls* record,
                            int64_t inCustTs, bool clearCash);
    // The same for a record that names its own id, with the mission's entry
    // (MissionCFG::GetMissCFG(Area, MID)) already looked up.
    static bool CanMissShow(std::string_view Area, std::string_view MID, const MissDicCls* record,
                            const TezJson::JsonData& cfg, int64_t inCustTs, bool clearCash);
    static bool CanMissStart(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash);
    static bool CanMissFinish(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash);
    // true from the record's "auto_close_ts" (inCustTs, or now).
    static bool CanMissClose(std::string_view Area, std::string_view MID, int64_t inCustTs, bool clearCash);
    static bool CanMissClose(std::string_view Area, std::string_view MID, const MissDicCls* record,
                             int64_t inCustTs, bool clearCash);
    static bool CanMissCurrentStepFinish(std::string_view Area, std::string_view MID, int64_t inCustTs,
                                         bool clearCash);
    static bool CanMissStepFinish(std::string_view Area, std::string_view MID, int stpIndex, int64_t inCustTs,
                                  bool clearCash);
    // 1 or 0 (negation applied); -1 when the term's evaluation failed.
    static int GetTermResult(std::string_view Area, std::string_view MID, std::string_view termKey,
                             int64_t inCustTs);
    static bool GetMissTermKeyResult(std::string_view Area, std::string_view MID, std::string_view termKey,
                                     int64_t inCustTs);
    static std::string GetMissTermsResult(std::string_view Area, std::string_view MID,
                                          std::string_view cfgMissId, std::string_view city,
                                          int64_t inCustTs);

    static int CaseMatchTermList(std::string_view Area, std::string_view MID,
                                 const std::vector<std::string>& TermList, int64_t inCustTs, bool clearCash);
    // Null for an empty key.
    static const SortedTermKeyVal* GetSortedTermKeyVal(std::string_view termKey);

    // The configuration through the record's configured id, and its "ruleObj" (null when
    // missing or not an object).
    static TezJson::JsonData GetRecordCFG(std::string_view Area, std::string_view MID);
    static TezJson::JsonData GetRuleObj(const TezJson::JsonData& cfg);
};

}  // namespace tez
