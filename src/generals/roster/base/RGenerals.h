// The player's generals as the rest of the client reads them: the role-data record of a
// general, its skill slots, its vice list, its soldier cap and the level tables. So far the
// readers that the battle set-up calls; the roster's derived values, sorting, filters and
// widgets come with the roster itself. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "roledata/GenDicCls.h"

namespace tez {

class RGenerals {
  public:
    using JsonData = TezJson::JsonData;
    // (skill id, level, slot position); an empty slot has the id "".
    using SkillSlot = std::tuple<std::string, int, int>;
    // Attribute name -> bonus, in the order the bonuses were added.
    using ViceAddMap = std::vector<std::pair<std::string, double>>;

    // RPlayerGain.GetAllValueInt("genRedifPlus"): the player's bonus to every general's soldier
    // cap; the player gains read tables and the tree above this library, so their registration
    // installs it. Default 0 (no bonus).
    static inline ServiceHook<int32_t()> genLifePlus{"RGenerals.genLifePlus", [] { return 0; }};
    // The player-wide gain to a general attribute ("iqLmt", ...). Which gain that is is not known
    // yet; default 0.
    static inline ServiceHook<int32_t(std::string_view node)> genAttrPlus{"RGenerals.genAttrPlus",
                                                                          [](std::string_view) { return 0; }};

    // The shared vice addition map: every GetViceAdd call clears and refills it.
    static inline ProgramState<ViceAddMap> viceAddMap{"RGenerals.viceAddMap"};

    // The general's present action power; 0 without a record.
    static int GetGenPower(std::string_view genId);
    // The attribute of the node ("iqLmt"): the configured value plus the player-wide gain.
    static int GetGenAttr(std::string_view genId, std::string_view node);

    // The copies of the general the role owns ("num" of its record); 0 without a record.
    static int64_t GetGenNum(std::string_view genId);
    // The number of activated generals (experience above 0).
    static int GetGenNum();
    // The record exists and has experience above 0.
    static bool CaseGenActive(std::string_view genKey);
    // Level, awakenings, breakthroughs; 0 without a record.
    static int GetGenLv(std::string_view genId);
    static int GetGenAwakeTimes(std::string_view genId);
    static int GetGenBreakTimes(std::string_view genId);
    // The level of the general's office; -1 without a record or an office.
    static int GetGenOfficialLv(std::string_view genId);
    // Filled main and extra skill slots (stored id not empty) whose level is at least lvMin.
    static int GetGenSkillNum_LvUpper(std::string_view genId, int lvMin);

    // The count query's criteria; -1 accepts any value. The shortcuts below share `instance`
    // and clear it first.
    class GenMatchTerm {
      public:
        int minAwakeTimes = -1, minBreakTimes = -1, minLv = -1, officialLv = -1, minQlt = -1;
        void Clear() { minAwakeTimes = minBreakTimes = minLv = officialLv = minQlt = -1; }
        static GenMatchTerm& instance() {
            static ProgramState<GenMatchTerm> one{"RGenerals.GenMatchTerm.instance"};
            return one;
        }
    };
    // Every record, activated or not, that meets all the criteria set.
    static int GetGenNum_MatchTerm(const GenMatchTerm& term);
    static int GetGenNum_LvUpper(int minLv);
    static int GetGenNum_QltUpper(int minQlt);
    static int GetGenNum_BreakTimesUpper(int minBreakTimes);
    static int GetGenNum_AwakeTimesUpper(int minAwakeTimes);
    static int GetGenNum_OfficialLvUpper(int officialLv);
    // The level cap: the number of entries of "gen"."gen_up_exp" of the basic table.
    static int GetGenTopLv();
    // The role's record of the general; null for an empty or unknown id, and with mustHasExp
    // also for a general without experience (not activated).
    static std::shared_ptr<GenDicCls> GetGenData(std::string_view genId, bool mustHasExp);
    // The battle cost in action power at a level: the cost of the last [minLv, cost] row of
    // "public"."action_power_cost" whose minLv is not above lv (the first row below all); 0
    // without rows.
    static int GetCostPowerByLv(int lv);
    // "gen"."genRedifNumLmtCoef" x lv + the player's "genRedifPlus" gain.
    static int GetGenLifeTopNumByLv(int lv);
    // The soldier cap at the general's level; 0 for a general without a record.
    static int GetGenLifeTopNum(std::string_view genId);
    // The vice list (positions 0-3 vices, 4-5 wives); an empty array when the text is empty,
    // does not parse or the general has no record.
    static JsonData GetViceList(std::string_view genId);
    // The general's vice and wife bonuses ("addGenAtt0", "addGenAtt1", "addGenDef0",
    // "addGenDef1"), in viceAddMap. Empty so far: the bonuses are the vices' combat values, which
    // come with the roster's derived values.
    static const ViceAddMap& GetViceAdd(std::string_view genId);
    // Four slots, positions 0 to 3: a stored slot gives (id, lv, stored pos), slot "s1" always
    // the general's own skill; a position without a record gives ("", 0, position).
    static std::vector<SkillSlot> GetSkillListFull(std::string_view genId);
    // The same over the extra slots, each with its stored id.
    static std::vector<SkillSlot> GetSkillExtListFull(std::string_view genId);
};

}  // namespace tez
