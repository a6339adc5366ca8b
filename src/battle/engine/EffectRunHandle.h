// One effect of one skill use on one pair of generals, and the records of what it changed.
// Every change to a general goes, in the order it is made, into runList as a small JSON record
// that the board replays on its own copy (CreatSkillRunData / AddSkillRunData). This file holds
// the records, the damage, healing and field-change arithmetic and the buff slots;
// EffectRunHandleDispatch.cpp the effect dispatch (Init, EffectRun, the effect types and the
// special operations). Main thread only; generals are looked up in ServerLogic::warData.
//
// Numeric record keys, in this order: "mode", "key", "i" (modes 1, 2: the check value
// val - valRaw, in single precision), "x", "y" (a doctor or king sign: 99000 + hash % 1000 and
// its team), "hash", "attX"/"attY" (modes 0, 3), "val"/"valRaw" (modes 1, 2), "index" (mode 2),
// "jumpX"/"jumpY" (mode 11).
#pragma once

#include <string>
#include <string_view>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/GenData.h"
#include "battle/engine/SkillRunMode.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class EffectRunHandle {
  public:
    using JsonData = TezJson::JsonData;

    // A reusable cell list of the effects; the jump builds its area into a fresh list of its
    // own, since a hit may run effects inside another effect's area walk.
    static inline ProgramState<BasicDataLogic::CellList> tmpAreaList{"EffectRunHandle.tmpAreaList"};

    // ---- the effect being run (set by the effect dispatch)
    // The skill's own general (none for the system skill) and the general on the cell (none on
    // an empty cell).
    GenDataPtr genDataA;
    GenDataPtr genDataB;
    JsonData skillCfg{nullptr};
    JsonData skillAddCfg{nullptr};
    int skillLv = 0;
    int skillAddLv = 0;
    // The effect entry of "effArr", its "effectObj" entry and its "effectiveObj" rule (or none).
    JsonData effData{nullptr};
    JsonData effectObj{nullptr};
    JsonData effectiveObj{nullptr};
    bool preHitSuccess = true;
    // The summed value of the previous effect of the same use, and this effect's own value.
    float preEffectVal = 0;
    float effectVal = 0;
    // The slot values of a buff running at an effective point.
    float buffVal0 = 0;
    float buffVal1 = 0;
    int uniqueID = 0;
    int attX = 0;
    int attY = 0;
    // Where the records go (a JSON array).
    JsonData runList{nullptr};
    // The effect's "preEffValRel": where a heal takes its base from.
    int preEffValRel = 0;
    // The occupancy grid of the running skill order (a jump lands only on a free cell).
    const BasicDataLogic::WorkGrid* tmpGrid = nullptr;

    // ---- effect dispatch
    // Sets the effect to run; effectObj and effectiveObj are looked up by the effect entry.
    void Init(const GenDataPtr& genDataA, const GenDataPtr& genDataB, const JsonData& skillCfg, int skillLv,
              const JsonData& skillAddCfg, int skillAddLv, const JsonData& effData, float preEffectVal,
              float buffVal0, float buffVal1, bool preHitSuccess, JsonData runList, int attX, int attY,
              const BasicDataLogic::WorkGrid* tmpGrid);
    // The hit gates, then the effect's type; true when it landed (effectVal holds its value).
    bool EffectRun();
    // Value changes, attacks and heals.
    void EffectRunType0();
    // Buffs.
    void EffectRunType1();
    // Special operations.
    void EffectRunType2();

    // ---- records
    // A numeric record, or none: none for no general, for a dead general unless force, and for
    // modes 0 and 3 of a doctor or king sign (they are not on the board).
    static JsonData CreatSkillRunData(const GenDataPtr& effGenData, SkillRunMode mode, std::string_view key,
                                      float val, float valRaw, int index, bool force);
    // A text record, also for a dead general; none for no general. Modes 5 and 6 carry the
    // values; any other mode is logged and keeps only mode, key and hash.
    static JsonData CreatSkillRunData(const GenDataPtr& effGenData, SkillRunMode mode, std::string_view key,
                                      std::string_view val, std::string_view valRaw, int index);
    // Appends the numeric record unless it only serves the presentation while the AI runs,
    // there is no general, or a value of mode 1 or 2 did not change.
    static void AddSkillRunData(JsonData runList, const GenDataPtr& effGenData, SkillRunMode mode,
                                std::string_view key, float val, float valRaw, int index, bool force);
    static void AddSkillRunData(JsonData runList, const GenDataPtr& effGenData, SkillRunMode mode,
                                std::string_view key, std::string_view val, std::string_view valRaw,
                                int index);
    // {"x": x, "y": y, "runList": []}.
    static JsonData CreatSkillGridData(int x, int y);
    // A general at 0 life or below that is not yet dead dies: records "genDie" of modes 0 and 4,
    // isDie, and it moves to its team's dieGenList.
    static void CaseGenDie(const GenDataPtr& genData, JsonData runList);

    // ---- damage, healing and field changes (P = attGenData attacks E = effGenData)
    // All in single precision in the rules' order; 0 when either general is missing. A target
    // whose defence is 0 or below takes the largest attack factor (maxDamageAdjust).
    static float GetDamage(const GenDataPtr& effGenData, const GenDataPtr& attGenData, int attType);
    // An attack: the damage x skillLvVal, then the kill and the attacker's wounded returning.
    void AttRun(const GenDataPtr& effGenData, const GenDataPtr& attGenData, int attType, float skillLvVal);
    // Applies a damage (absorbing buffs, sharing unless isSkipShareLife, dead and wounded);
    // returns the loss before sharing.
    float AttRun(const GenDataPtr& effGenData, const GenDataPtr& attGenData, int attType, float damage,
                 bool isSkipShareLife);
    // iq x healIQRatio; 0 for no general.
    static float GetHealVal(const GenDataPtr& effGenData);
    void HealRun(const GenDataPtr& effGenData, const GenDataPtr& attGenData, float lvVal);
    // Returns wounded to the ranks; a heal that would heal nobody (or take soldiers) does nothing.
    void HealRun(const GenDataPtr& effGenData, float healVal);
    // Applies buff value 0 (mode 0) or 1 (mode 1) to the field key, or as damage or heal to life.
    void BuffValCaseRun(const GenDataPtr& effGenData, const GenDataPtr& attGenData, float lvVal,
                        std::string_view key, int mode);
    // Changes the numeric field named key (GenDataFields); an unknown name is logged and refused.
    void ReVal(const GenDataPtr& genData, int mode, float lvVal, std::string_view key, float basicVal);
    // The arithmetic of ReVal; sets effectVal.
    float ReValFloat(float value, int mode, float lvVal, float basicVal);

    // ---- buff slots
    void AddBuff(const GenDataPtr& effGenData, std::string_view buffID, int buffMode, int asMode, float val0,
                 float val1, int skillLv, int buffTimes, int buffRound);
    // "delBuff": removes the ordinary buffs of mode "lvArr"[0] + 5.
    void DelBuff(const GenDataPtr& effGenData);
    // Empties one slot.
    void DelBuff(const GenDataPtr& effGenData, int index);
    // Moves A's ordinary buffs of moveBuffMode to B (only the first when "lvArr"[0] is 0).
    void MoveBuffAtoB(const GenDataPtr& aGenData, const GenDataPtr& bGenData, int moveBuffMode);
    // Favourable buffs from E to P.
    void MoveBuff(const GenDataPtr& effGenData, const GenDataPtr& attGenData);
    // Unfavourable buffs from P to E.
    void MoveDebuff(const GenDataPtr& effGenData, const GenDataPtr& attGenData);
};

}  // namespace tez
