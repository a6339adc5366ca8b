// Rule functions shared by the rules, the board and the windows, and the cached parts of the
// battle skill table. This file holds what the battle records call: the skill table cache,
// buff lookups, the attack and defence formula, the support-unit ratios, the smart-AI setting
// and the initial facing. The grid, area, step and placement rules come with the round rules.
// Main thread only; the cached table parts are static.
#pragma once

#include <string>
#include <string_view>

#include "battle/engine/GridCell.h"
#include "core/json/JsonData.h"

namespace tez {

class GenData;
class WarData;

class BasicDataLogic {
  public:
    // The whole "warChessSkill" table and its "skillObj" part (skills, buffs and enchantments
    // by id); null until InitCFG loads them.
    static inline TezJson::JsonData warChessSkill{nullptr};
    static inline TezJson::JsonData skillCfg{nullptr};

    // The stage id that means: resume the battle from the stored copy.
    static constexpr std::string_view ResumeWarData = "ResumeWarData";
    // Skills whose "uniqueID" lies in 1 to this are basic attacks.
    static constexpr int uniqueIDPuGong_Max = 10;

    // With _force the cache is dropped first; a missing table leaves the cache as it is.
    static void InitCFG(bool _force);
    // The skill-table entry of the id (loading the table first when needed); an id without an
    // entry raises KeyNotFoundException.
    static TezJson::JsonData GetSkillObj(const std::string& skillId);

    // The first buff slot holding this id, else -1.
    static int CaseGenBuff_Index(const GenData& _genData, std::string_view _buffName);
    static bool CaseGenBuff(const GenData& _genData, std::string_view _buffName);
    // The general is stunned.
    static bool CaseGenVertigo(const GenData& _genData);

    // Attack and defence of a general from its attributes, in single precision.
    static void CaseAttDefVal(float _frc, float _iq, float _cmd, int _breakTimes, float _attributeBonus,
                              float _defenseBonus, int _lv, float& _att0, float& _att1, float& _def0,
                              float& _def1);
    static float GetDoctorRatio(float _att0, float _att1, float _def0, float _def1);
    static float GetKingSignAdditionRatio(float _val);

    static int GetVIPLv();
    // The player's VIP level reaches "public"."vip_SmartAI".
    static bool GetIsSamrtAI();

    // Faces away from the nearest edge of the grid; ties go left, right, bottom, top.
    static int GetInitToward(const WarData& _warData, GridCell _XY);

    static void ResetForTests();
};

}  // namespace tez
