// The player's generals as the rest of the client reads them: the role-data records of "gens"
// (activated only while exp > 0; a record with exp 0 holds copies alone), counts and lists,
// levels and experience, action power, soldier caps, offices, vice lists and the shared query
// record, with the existence and level checks. Every reader walks the role data at the call and
// keeps no copy, except the office map, which RefreshGenOfficialInfo rebuilds. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "roledata/DataDictionary.h"
#include "roledata/EquipDicCls.h"
#include "roledata/GenDicCls.h"
#include "roledata/GenSkillDicCls.h"

namespace tez {

// The attribute keys: fields of the general table and gain keys at once.
struct GeneralAtt {
    static constexpr std::string_view frcLmt = "frcLmt";  // force
    static constexpr std::string_view iqLmt = "iqLmt";    // intelligence
    static constexpr std::string_view cmdLmt = "cmdLmt";  // command
    static constexpr std::string_view chaLmt = "chaLmt";  // charm
    static constexpr std::string_view polLmt = "polLmt";  // politics
    static constexpr std::string_view agiLmt = "agiLmt";  // agility
};

class RGenerals {
  public:
    using JsonData = TezJson::JsonData;
    using GenList = std::vector<std::shared_ptr<GenDicCls>>;
    // (skill id, level, slot position); an empty slot has the id "".
    using SkillSlot = std::tuple<std::string, int, int>;
    // Attribute name -> bonus, in the order the bonuses were added.
    using ViceAddMap = std::vector<std::pair<std::string, double>>;

    static constexpr int MAX_SKILL_NUM = 4;

    // RPlayerGain.GetAllValueInt("genRedifPlus"): the player's bonus to every general's soldier
    // cap; the player gains read tables and the tree above this library, so their registration
    // installs it. Default 0 (no bonus).
    static inline ServiceHook<int32_t()> genLifePlus{"RGenerals.genLifePlus", [] { return 0; }};
    // RPlayerGain.GetGenAllValueInt(node): the player's gain to an attribute of every general;
    // installed by the role-data readers. Default 0.
    static inline ServiceHook<int32_t(std::string_view node)> genAttrPlus{"RGenerals.genAttrPlus",
                                                                          [](std::string_view) { return 0; }};
    // RPlayerGain.GetGenWorkValueInt(node): the further gain of a general working in a building;
    // installed by the role-data readers. Default 0.
    static inline ServiceHook<int32_t(std::string_view node)> genWorkValue{
        "RGenerals.genWorkValue", [](std::string_view) { return 0; }};
    // FlyUpText.AddFlyUpText(text) with the widget's default look; installed by the controls.
    // Default: the text is kept in flownUp.
    static inline ProgramState<std::vector<std::string>> flownUp{"RGenerals.flownUp"};
    static inline ServiceHook<void(const std::string& text)> addFlyUpText{
        "RGenerals.addFlyUpText", [](const std::string& text) { flownUp.push_back(text); }};

    // Office key -> the id of its holder; empty until the first RefreshGenOfficialInfo.
    static inline ProgramState<std::map<std::string, std::string, std::less<>>> genOfficialDic{
        "RGenerals.genOfficialDic"};
    // The shared vice addition map: every GetViceAdd call clears and refills it.
    static inline ProgramState<ViceAddMap> viceAddMap{"RGenerals.viceAddMap"};

    // ---- record access

    // The role's record of the general; null for an empty or unknown id, and with mustHasExp
    // also for a general without experience (not activated).
    static std::shared_ptr<GenDicCls> GetGenData(std::string_view genId, bool mustHasExp);
    // A record under the id, activated or not.
    static bool HasGen(std::string_view genId);
    // The record exists and has experience above 0.
    static bool CaseGenActive(std::string_view genKey);
    // False for no record, after the error line "武将数据不存在：" + id.
    static bool CheckGenData(std::string_view genId, const GenDicCls* genCls);
    // Level, action power, copies, awakenings, breakthroughs; 0 without a record.
    static int GetGenLv(std::string_view genId);
    static int GetGenPower(std::string_view genId);
    static int64_t GetGenNum(std::string_view genId);
    static int GetGenAwakeTimes(std::string_view genId);
    static int GetGenBreakTimes(std::string_view genId);
    // The key of the office held; "" without a record.
    static std::string GetGenOfficialId(std::string_view genId);
    // The level of the general's office; -1 without a record or an office.
    static int GetGenOfficialLv(std::string_view genId);
    // The level followed by the text "ji".
    static std::string GetGenLvStr(std::string_view genId);
    // Filled main and extra skill slots (stored id not empty) whose level is at least lvMin.
    static int GetGenSkillNum_LvUpper(std::string_view genId, int lvMin);

    // ---- the query record

    // A query: every int criterion takes -1 for any value. The count query reads the five
    // minimums; the list query the flags, the role types, the check and the sort type. The
    // shortcuts below share `instance` and clear it first.
    class GenMatchTerm {
      public:
        using ChkFunc = std::function<bool(const std::string& genID, const GenDicCls& genCls)>;

        int minAwakeTimes = -1, minBreakTimes = -1, minLv = -1, officialLv = -1, minQlt = -1;
        // 1: must be one (a doctor, a king-sign general, a vice now, an affair general); any
        // other value but -1: must not be.
        int doctor = -1, star = -1, vice = -1, gov = -1;
        // -1 keeps the map order; any other value sorts by level, then quality, higher first.
        int sortType = -1;
        ChkFunc chkFunc;
        // The accepted role types are the first roleTypeLen entries (0: any role type).
        std::vector<int> roleTypes;
        int roleTypeLen = 0;

        // The criteria to -1, no check, no role type in use; the entries of roleTypes stay for
        // AddRoleType to overwrite.
        void Clear();
        // Replaces an earlier check.
        void AddChkFunc(ChkFunc f) { chkFunc = std::move(f); }
        void AddRoleType(int rType);
        void AddRoleTypes(const std::vector<int>& rTypes);
        // The list query's tests in order, failing at the first.
        bool CaseMatch(const std::string& genID, const GenDicCls& genCls) const;
        // Unchanged for sortType -1; else level, then quality, both higher first (not stable).
        GenList& Sort(GenList& rtnList) const;

        // The one shared term, made on first use.
        static GenMatchTerm& instance() {
            static ProgramState<GenMatchTerm> one{"RGenerals.GenMatchTerm.instance"};
            return one;
        }
    };

    // ---- counts and lists

    // The number of activated generals (experience above 0).
    static int GetGenNum();
    // Every record, activated or not, in map order: rtnList cleared and filled, or a new list.
    static GenList& GetGenList(GenList& rtnList);
    static GenList GetGenList();
    // Every record with copies (num >= 1), activated or not.
    static GenList GetGenPieceList();
    // Every activated record without a work record.
    static GenList GetFreeGens();
    // Every record, activated or not, that meets all the five minimums set.
    static int GetGenNum_MatchTerm(const GenMatchTerm& term);
    static int GetGenNum_LvUpper(int minLv);
    static int GetGenNum_QltUpper(int minQlt);
    static int GetGenNum_BreakTimesUpper(int minBreakTimes);
    static int GetGenNum_AwakeTimesUpper(int minAwakeTimes);
    static int GetGenNum_OfficialLvUpper(int officialLv);
    // The records the term's CaseMatch accepts, in map order, then the term's Sort.
    static GenList& GetGenList_MatchTerm(const GenMatchTerm& term, GenList& rtnList);
    static GenList GetGenList_MatchTerm(const GenMatchTerm& term);

    // ---- vices

    // The vice list (positions 0-3 vices, 4-5 wives), parsed anew; an empty array when the text
    // is empty, is no JSON array or the general has no record.
    static JsonData GetViceList(std::string_view genId);
    static JsonData GetViceList(const GenDicCls* genDic);
    // The id at the position; "" past the end of the list.
    static std::string GetViceByPos(std::string_view genId, int vicePos);
    // Any position, wives included, holds an id.
    static bool HasVice(std::string_view genId);
    // The general's vice and wife additions ("addGenAtt0", "addGenAtt1", "addGenDef0",
    // "addGenDef1", each only when something added to it), in the shared viceAddMap, cleared and
    // refilled by every call: the vices of the opened positions of its office, then its wives.
    static const ViceAddMap& GetViceAdd(const GenDicCls* genDic);
    static const ViceAddMap& GetViceAdd(std::string_view genId);
    // A candidate vice at a position of the main general's office: a new map of the candidate's
    // values ("atk0" .. "def1", from its refreshed derived record) and the four additions it
    // would pass; without an office the additions are 0.
    static std::map<std::string, double, std::less<>> GetViceAdd(std::string_view genId,
                                                                 std::string_view viceGenId, int vicePos,
                                                                 bool isTopLv);
    // The doctor ratio of the general's refreshed values, each truncated toward zero.
    static float GetDoctorRatio(const GenDicCls* genDic);
    // Filled positions of the vice list, wives included; the sum of their qualities; of their
    // levels (a listed general without a record adds 0).
    static int GetViceNum(std::string_view genId);
    static int GetViceNum(const GenDicCls* genDic);
    static int GetViceAllQuality(std::string_view genId);
    static int GetViceAllQuality(const GenDicCls* genDic);
    static int GetViceAllLv(const GenDicCls* genDic);
    // Which defence a wife at vice position pos feeds with the main general's wife switch: true
    // for the second (def1). Position 4 feeds def0 and 5 def1 with the switch at 0, the other way
    // round otherwise; the wife windows ask the same.
    static bool addType(int pos, int wife);

    // ---- combat values, in single precision as the battle computes them

    // The record's values at its level and breakthroughs, or at the level cap and its quality's
    // breakthrough cap with isTopLv; four zeros for null.
    static void GetGenAtt(const GenDicCls* genDic, float& atk0, float& atk1, float& def0, float& def1,
                          bool containEquip, bool isTopLv, bool containTroopMap);
    // The general's values at the breakthroughs and level given: the battle formula over its
    // attributes, then its equipment, then its troop maps' defences.
    static void GetGenAtt(std::string_view genId, int breakTimes, int lv, float& atk0, float& atk1,
                          float& def0, float& def1, bool containEquip, bool containTroopMap);
    // The summed stats of the items the general wears ("att0", "att1", "def0", "def1" among them),
    // an item exclusive to its wearer with its bonus.
    static std::map<std::string, double, std::less<>> GetEquipAdd(std::string_view genId);
    // The item is exclusive to this general.
    static bool IsZhuanshu(std::string_view genId, const EquipDicCls* equipDic);

    // BasicDataLogic.CaseAttDefVal and GetDoctorRatio of the battle rules, which link this
    // library; installed by the battle engine's registration. Defaults: zeros, each call counted
    // in unwiredCombatCalls.
    static inline ProgramState<int> unwiredCombatCalls{"RGenerals.unwiredCombatCalls", 0};
    static inline ServiceHook<void(float frc, float iq, float cmd, int breakTimes, float attributeBonus,
                                   float defenseBonus, int lv, float& att0, float& att1, float& def0,
                                   float& def1)>
        caseAttDefVal{"RGenerals.caseAttDefVal", [](float, float, float, int, float, float, int, float& a0,
                                                    float& a1, float& d0, float& d1) {
                          a0 = a1 = d0 = d1 = 0;
                          ++unwiredCombatCalls;
                      }};
    static inline ServiceHook<float(float att0, float att1, float def0, float def1)> doctorRatio{
        "RGenerals.doctorRatio", [](float, float, float, float) {
            ++unwiredCombatCalls;
            return 0.0f;
        }};

    // ---- offices

    // Rebuilds genOfficialDic: the first holder of an office in map order wins.
    static void RefreshGenOfficialInfo();
    // The holder of the office key (the parameter's name is the table's); "" for a free office
    // or before the first refresh.
    static std::string GetGenIdByOfficial(std::string_view genId);

    // ---- levels, action power, soldiers, attributes

    // The level cap: the number of entries of "gen"."gen_up_exp" of the basic table.
    static int GetGenTopLv();
    // The experience that reaches level lv: the sum of the first lv steps, the last step
    // repeating past the end; 0 for lv <= 0.
    static int GetGenLvExp(int lv);
    // The first level whose running sum exceeds exp; the cap when none does.
    static int GetGenlvByExp(int exp);
    // The battle cost in action power at a level: the cost of the last [minLv, cost] row of
    // "public"."action_power_cost" whose minLv is not above lv (the first row below all); 0
    // without rows.
    static int GetCostPowerByLv(int lv);
    // The cost of one battle for the general; 0 without a record (logged).
    static int GetGenActionPower(std::string_view genId);
    // Action power at least that cost; false without a record (logged).
    static bool IsPowerEnough(std::string_view genId);
    // "gen"."genRedifNumLmtCoef" x lv + the player's "genRedifPlus" gain.
    static int GetGenLifeTopNumByLv(int lv);
    // The soldier cap at the general's level; 0 without a record (logged).
    static int GetGenLifeTopNum(std::string_view genId);
    // The attribute of the node ("iqLmt"): the configured value plus the player-wide gain.
    static int GetGenAttr(std::string_view genId, std::string_view gainNode);
    // The same with the gain of a general working in a building.
    static int GetGenAttrBWork(std::string_view genId, std::string_view gainNode);

    // ---- skill slots: main slots "s0".."s3" ("s1" the general's own skill), and the extra
    // skill paired with each. A slot whose stored id is "" is empty.

    // "s" + pos.
    static std::string GetSkillKey(int pos);
    // Four slots, positions 0 to 3: a stored slot gives (id, lv, stored pos), slot "s1" always
    // the general's own skill; a position without a record gives ("", 0, position).
    static std::vector<SkillSlot> GetSkillListFull(std::string_view genId);
    // The same over the extra slots, each with its stored id.
    static std::vector<SkillSlot> GetSkillExtListFull(std::string_view genId);
    // The filled slots in map order, "s1" reported as the own skill; the extra ones as stored.
    static std::vector<SkillSlot> GetSkillList(std::string_view genId);
    static std::vector<SkillSlot> GetSkillExtList(std::string_view genId);
    // The general's record of the skill: the slot at pos when it holds it, else the first main
    // slot, then the first extra slot, that does; null when none does. The three look-ups below
    // set the record of "s1" to the own skill as they pass it: the one change this facade makes
    // to role data, until the server's next update of the general.
    static std::shared_ptr<GenSkillDicCls> GetGenSkill(std::string_view genId, std::string_view skillId,
                                                       int pos);
    // The stored position of the skill's record; -1 when the general lacks it.
    static int GetGenSkillPos(std::string_view genId, std::string_view skillId);
    // The main slot's record at pos; null when absent.
    static std::shared_ptr<GenSkillDicCls> GetGenSkillByPos(const GenDicCls* genCls, int pos);
    // The extra slot's record at pos; null when absent.
    static std::shared_ptr<GenSkillDicCls> GetGenSkillExtByPos(std::string_view genId, int pos);
    // The main slot map; null without a record.
    static std::shared_ptr<DataDictionary> GetGenSkillList(std::string_view genId);
    // Level and skill quality of main slot pos, by its stored id; -1 for an absent or empty slot
    // or no record.
    static int GetSkillLv(std::string_view genId, int pos);
    static int GetSkillLv(const GenDicCls* genCls, int pos);
    static int GetSkillQuality(std::string_view genId, int pos);
    static int GetSkillQuality(const GenDicCls* genCls, int pos);
    // The skill experience the filled main, extra and all slots' levels cost (skillAllLv).
    static int GetSkillReturn(std::string_view genId);
    static int GetSkillReturnExt(std::string_view genId);
    static int GetSkillReturnAll(std::string_view genId);

    // ---- growth: breakthroughs in stages of ten per awakening, awakenings, office promotion,
    // the vice upgrade, and the red points they light

    // The breakthrough cap: the length of "gen"."breakNeedArr" + quality.
    static int GetGenTopBreakLv(std::string_view genId);
    // The length of "gen"."awakeNeedArr" + quality; awakening is possible below it minus one.
    static int GetGenTopAwakeLv(std::string_view genId);
    // A breakthrough (enough convert props, below the stage's ten) or an awakening (copies,
    // level, the stage's ten done) is possible now; false for null.
    static bool HasBreakRed(const GenDicCls* _genCls);
    static bool HasAwakeRed(const GenDicCls* _genCls);
    // A free office of a higher level than the one held is within the general's merit (by the
    // office map as last refreshed).
    static bool HasOfficialUpRed(const GenDicCls* _genCls);
    // (working and HasBreakRed) or HasAwakeRed.
    static bool HasAwakeBreak(const GenDicCls* _genCls);
    // HasAwakeBreak or HasOfficialUpRed: the red point of a roster item.
    static bool HasUpRed(const GenDicCls* _genCls);
    // Some record has HasUpRed: the red point of the main screen's general button.
    static bool HasGenRed();
    // What the breakthroughs and awakenings done cost: convert props, then copies (reward
    // entries); empty without a record or a breakthrough.
    static JsonData GetBreakAwakeCost(std::string_view genId);
    // That cost times "gen"."genResetPropReturn" % (single precision, halves away from zero),
    // entries of 0 left out.
    static JsonData GetResetBreakReturn(std::string_view genId);
    // The vice upgrade's prop ("gen"."vicePropId" + quality), 1, when bought; else empty.
    static JsonData GetViceUpCost(std::string_view genId);
    // "public"."vip_expInheritUpLv" at the player's VIP level (clamped), and its last entry.
    static int GetInheritUserTopLv();
    static int GetInheritTopLv();

    // RSkills.GetSkillAllLv(skillId, lv): the experience levels 0 to lv-1 of the skill cost;
    // installed by the teams' low library. Default 0.
    static inline ServiceHook<int32_t(const std::string& skillId, int lv)> skillAllLv{
        "RGenerals.skillAllLv", [](const std::string&, int) { return 0; }};
    // RProps.GetPropNum(propId) and RBasic.GetVip(); installed by the role-data readers.
    // Defaults 0.
    static inline ServiceHook<int64_t(const std::string& propId)> propNum{
        "RGenerals.propNum", [](const std::string&) { return 0; }};
    static inline ServiceHook<int32_t()> vip{"RGenerals.vip", [] { return 0; }};
};

}  // namespace tez
