// The buff slots of a general: adding (immunity, blocking, refresh), removing and moving.
#include <array>
#include <optional>
#include <string>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BuffID.h"
#include "battle/engine/EffectRunHandle.h"
#include "battle/engine/SkillLogic.h"
#include "config/tables/WarChessSkillCFG.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// The kind that both the immunity list and the blocker buffs stop, and the kind that DelBuff by
// mode and MoveBuffAtoB can take away.
constexpr int kOrdinary = -1;
// AddBuff skips the immunity list and the blockers for this value. Another value, such as 0, is
// still stopped by a blocker but not by immunity.
constexpr int kUnblockable = -2;

// A buff's "mode" (5 favourable, 6 unfavourable) and "asMode" from the skill table; a buff the
// table does not know is neither removable nor movable.
struct BuffKind {
    int mode = 0;
    int asMode = 0;
};

// An unknown buff yields asMode 0, which is not kOrdinary, so the callers pass over it without a
// check of their own.
BuffKind KindOf(const std::string& buffID) {
    BasicDataLogic::InitCFG(false);
    const JsonData& table = BasicDataLogic::skillCfg;
    if (table.IsNull() || !table.IsObject() || !table.ContainsKey(buffID)) return {};
    const JsonData entry = table[buffID];
    return {WarChessSkillCFG::SkillMode(entry, 0), JsonReads::IntIfNumber(entry, "asMode", 0)};
}

// Entries of the list may be unset, hence the test before the id is compared.
bool IsImmune(const GenData& g, std::string_view buffID) {
    for (const auto& id : g.debuff) {
        if (id && *id == buffID) return true;
    }
    return false;
}

// "lvArr"[0] of the effect as an int, or none (logged) when the effect does not give it.
std::optional<int> FirstLevelValue(const JsonData& effectObj) {
    if (!effectObj.IsNull() && effectObj.IsObject() && effectObj.ContainsKey("lvArr")) {
        const JsonData arr = effectObj["lvArr"];
        // A none result has to stay apart from 0, because 0 is a real choice here: favourable
        // buffs in DelBuff, the first buff only in MoveBuffAtoB.
        if (!arr.IsNull() && arr.IsArray() && arr.Count() > 0 && JsonReads::IsNumber(arr[0]))
            return arr[0].ToInt();
    }
    Logger::Error("effect without a number in lvArr[0]: {0}",
                  effectObj.IsNull() ? "null" : effectObj.ToJson());
    return std::nullopt;
}

}  // namespace

// Immunity is asked before the blockers, so a buff refused by immunity costs the blocker no use.
// The slot search comes last, so a refused buff touches no slot.
void EffectRunHandle::AddBuff(const GenDataPtr& effGenData, std::string_view buffID, int buffMode, int asMode,
                              float val0, float val1, int skillLv, int buffTimes, int buffRound) {
    if (!effGenData || buffID.empty()) return;
    GenData& E = *effGenData;
    if (asMode != kUnblockable) {
        if (asMode == kOrdinary && IsImmune(E, buffID)) return;
        // Each mode has one blocker of its own; a buffMode other than 5 or 6 leaves -1 and cannot
        // be blocked.
        int blocker = -1;
        if (buffMode == 6) blocker = BasicDataLogic::CaseGenBuff_Index(E, BuffID::DongChaBuffID);
        if (buffMode == 5) blocker = BasicDataLogic::CaseGenBuff_Index(E, BuffID::EYunBuffID);
        if (blocker >= 0) {
            WarChess::SkillLogic::CaseGenBuffTimes(effGenData, runList, blocker);
            return;
        }
    }
    // A buff already present takes its own slot again, so an id added through here holds one slot
    // per general. The new values replace the old ones even when the level is lower. Otherwise the
    // first empty slot is used.
    int slot = BasicDataLogic::CaseGenBuff_Index(E, buffID);
    for (int i = 0; slot < 0 && i < GenData::buffLen; ++i) {
        if (E.buffIDArr[i].empty()) slot = i;
    }
    if (slot < 0) {
        Logger::Error("{0} 人物身上buff叠加过多，该buff无法叠加：{1}", E.id, buffID);
        return;
    }
    // The record needs the old id, so it must be made before the slot is overwritten. The same
    // order holds in the two lambdas below.
    AddSkillRunData(runList, effGenData, SkillRunMode::TextArrayChange, "buffIDArr", buffID,
                    E.buffIDArr[slot], slot);
    E.buffIDArr[slot] = std::string(buffID);
    auto setInt = [&](std::string_view key, std::array<int, GenData::buffLen>& arr, int v) {
        AddSkillRunData(runList, effGenData, SkillRunMode::ArrayChange, key, static_cast<float>(v),
                        static_cast<float>(arr[slot]), slot, false);
        arr[slot] = v;
    };
    auto setFloat = [&](std::string_view key, std::array<float, GenData::buffLen>& arr, float v) {
        AddSkillRunData(runList, effGenData, SkillRunMode::ArrayChange, key, v, arr[slot], slot, false);
        arr[slot] = v;
    };
    // The numbers are all rewritten because DelBuff clears only the id, and a reused slot still
    // holds those of its last buff.
    setInt("buffLvArr", E.buffLvArr, skillLv);
    setInt("buffRunRound", E.buffRunRound, -100);
    setInt("buffTimesArr", E.buffTimesArr, buffTimes);
    setInt("buffRoundArr", E.buffRoundArr, buffRound);
    setFloat("buffVal0", E.buffVal0, val0);
    setFloat("buffVal1", E.buffVal1, val1);
}

void EffectRunHandle::DelBuff(const GenDataPtr& effGenData) {
    if (!effGenData) return;
    const std::optional<int> k = FirstLevelValue(effectObj);
    if (!k) return;
    for (int i = 0; i < GenData::buffLen; ++i) {
        const std::string& id = effGenData->buffIDArr[i];
        if (id.empty()) continue;
        const BuffKind kind = KindOf(id);
        // A first level value of 0 removes mode 5 and 1 removes mode 6. The id is a reference into
        // the slot and is empty after the call, so the kind is worked out first.
        if (kind.asMode == kOrdinary && kind.mode == *k + 5) DelBuff(effGenData, i);
    }
}

void EffectRunHandle::DelBuff(const GenDataPtr& effGenData, int index) {
    if (!effGenData || index < 0 || index >= GenData::buffLen) return;
    AddSkillRunData(runList, effGenData, SkillRunMode::TextArrayChange, "buffIDArr", "",
                    effGenData->buffIDArr[index], index);
    // An empty id is what marks a slot as free; the slot's other values stay until AddBuff writes
    // them again.
    effGenData->buffIDArr[index].clear();
}

void EffectRunHandle::MoveBuffAtoB(const GenDataPtr& aGenData, const GenDataPtr& bGenData, int moveBuffMode) {
    if (!aGenData || !bGenData) return;
    const std::optional<int> n = FirstLevelValue(effectObj);
    if (!n) return;
    GenData& A = *aGenData;
    for (int i = 0; i < GenData::buffLen; ++i) {
        // Copied: moving to oneself refreshes the same slot before it is emptied.
        const std::string id = A.buffIDArr[i];
        if (id.empty()) continue;
        const BuffKind kind = KindOf(id);
        if (kind.asMode != kOrdinary || kind.mode != moveBuffMode) continue;
        // The buff travels with the uses and rounds it has left. The receiver's immunity and
        // blockers apply, and the giver loses the buff in the next step even when the receiver
        // refuses it.
        AddBuff(bGenData, id, moveBuffMode, kOrdinary, A.buffVal0[i], A.buffVal1[i], A.buffLvArr[i],
                A.buffTimesArr[i], A.buffRoundArr[i]);
        DelBuff(aGenData, i);
        // Slots skipped above do not count, so a value of 0 stops after the first buff that
        // matched, wherever it sits.
        if (*n == 0) break;
    }
}

void EffectRunHandle::MoveBuff(const GenDataPtr& effGenData, const GenDataPtr& attGenData) {
    MoveBuffAtoB(effGenData, attGenData, 5);
}

void EffectRunHandle::MoveDebuff(const GenDataPtr& effGenData, const GenDataPtr& attGenData) {
    MoveBuffAtoB(attGenData, effGenData, 6);
}

}  // namespace tez
