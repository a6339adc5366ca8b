#include "battle/engine/BasicDataLogic.h"

#include "battle/engine/GenData.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/engine/WarData.h"
#include "battle/engine/internal/PendingTableReads.h"
#include "config/GameCFG.h"
#include "core/CoreExceptions.h"
#include "roledata/RBasic.h"

namespace tez {

using TezJson::JsonData;

void BasicDataLogic::InitCFG(bool _force) {
    if (_force) warChessSkill = JsonData(nullptr);
    if (!warChessSkill.IsNull()) return;
    JsonData table = GameCFG::GetConfig("warChessSkill");
    if (table.IsNull()) return;
    skillCfg = table["skillObj"];
    warChessSkill = table;
}

JsonData BasicDataLogic::GetSkillObj(const std::string& skillId) {
    InitCFG(false);
    if (skillCfg.IsNull()) {
        throw KeyNotFoundException("The given key '" + skillId + "' was not present in the dictionary.");
    }
    return skillCfg[skillId];
}

int BasicDataLogic::CaseGenBuff_Index(const GenData& _genData, std::string_view _buffName) {
    for (int i = 0; i < GenData::buffLen; ++i) {
        const std::string& id = _genData.buffIDArr[i];
        if (!id.empty() && id == _buffName) return i;
    }
    return -1;
}

bool BasicDataLogic::CaseGenBuff(const GenData& _genData, std::string_view _buffName) {
    return CaseGenBuff_Index(_genData, _buffName) >= 0;
}

bool BasicDataLogic::CaseGenVertigo(const GenData& _genData) {
    return CaseGenBuff(_genData, "buffB_XY");
}

void BasicDataLogic::CaseAttDefVal(float _frc, float _iq, float _cmd, int _breakTimes, float _attributeBonus,
                                   float _defenseBonus, int _lv, float& _att0, float& _att1, float& _def0,
                                   float& _def1) {
    using C = WarBasicCfg;
    const float topLv = static_cast<float>(internal::PendingTableReads::GenTopLv());
    const float f =
        static_cast<float>(_breakTimes + C::basicBreakTimes) / static_cast<float>(C::topBreakTimes);
    auto scale = [&](float v) { return v * static_cast<float>(_lv) / topLv + (v * f) * C::breakRatio; };
    _att0 = scale(C::att0frcRatio * _frc + C::att0cmdRatio * _cmd) * _attributeBonus;
    _att1 = scale(C::att1iqRatio * _iq + C::att1cmdRatio * _cmd) * _attributeBonus;
    const float defBonus = _attributeBonus * _defenseBonus;
    _def0 = scale(C::def0cmdRatio * _cmd + C::def0frcRatio * _frc) * defBonus;
    _def1 = scale(C::def1cmdRatio * _cmd + C::def1iqRatio * _iq) * defBonus;
}

float BasicDataLogic::GetDoctorRatio(float _att0, float _att1, float _def0, float _def1) {
    return (_att0 + _att1 + _def0 + _def1) / WarBasicCfg::doctorAdditionRatio;
}

float BasicDataLogic::GetKingSignAdditionRatio(float _val) {
    return _val / WarBasicCfg::kingSignAdditionRatio;
}

int BasicDataLogic::GetVIPLv() {
    return RBasic::GetVip();
}

bool BasicDataLogic::GetIsSamrtAI() {
    return GetVIPLv() >= internal::PendingTableReads::BasicPublicInt("vip_SmartAI", 0);
}

int BasicDataLogic::GetInitToward(const WarData& _warData, GridCell _XY) {
    const int l = _XY.x - _warData.minX;
    const int r = _warData.maxX - _XY.x;
    const int b = _XY.y - _warData.minY;
    const int t = _warData.maxY - _XY.y;
    if (l <= r && l <= b && l <= t) return 0;
    if (r <= b && r <= t) return 2;
    if (b <= t) return 3;
    return 1;
}

void BasicDataLogic::ResetForTests() {
    warChessSkill = JsonData(nullptr);
    skillCfg = JsonData(nullptr);
}

}  // namespace tez
