#include "battle/engine/SkillLogic.h"

#include "battle/engine/EffectRunHandle.h"
#include "battle/engine/ServerLogic.h"

namespace tez::WarChess {

using TezJson::JsonData;

namespace {

// A slot's counter goes down by one with its record; at its last the buff goes.
void CountDown(const GenDataPtr& gen, JsonData runList, std::array<int, GenData::buffLen>& counter,
               std::string_view key, int index) {
    const int left = counter[index];
    EffectRunHandle::AddSkillRunData(runList, gen, 2, key, static_cast<float>(left - 1),
                                     static_cast<float>(left), index, false);
    counter[index] = left - 1;
    if (left != 1) return;
    EffectRunHandle::AddSkillRunData(runList, gen, 6, "buffIDArr", "", gen->buffIDArr[index], index);
    gen->buffIDArr[index].clear();
}

}  // namespace

void SkillLogic::CaseGenBuffTimes(const GenDataPtr& genDataSelf, JsonData runList, int index) {
    if (!genDataSelf || index < 0 || index >= GenData::buffLen) return;
    if (genDataSelf->buffTimesArr[index] < 1) return;
    CountDown(genDataSelf, runList, genDataSelf->buffTimesArr, "buffTimesArr", index);
}

void SkillLogic::CaseBuffRound(int nowRoundStep, JsonData runList) {
    const WarDataPtr& war = ServerLogic::warData;
    if (!war || nowRoundStep < 0 || nowRoundStep >= static_cast<int>(war->teamList.size())) return;
    const TeamDataPtr& team = war->teamList[nowRoundStep];
    if (!team) return;
    for (const GenDataPtr& gen : team->genList) {
        if (!gen) continue;
        for (int i = 0; i < GenData::buffLen; ++i) {
            if (gen->buffIDArr[i].empty() || gen->buffRoundArr[i] <= 0) continue;
            CountDown(gen, runList, gen->buffRoundArr, "buffRoundArr", i);
        }
    }
}

}  // namespace tez::WarChess
