/*
 * Gives each optional std::function hook a wrapper that can be called at any time. A wrapper tests
 * its hook first, because calling an empty std::function throws, and otherwise does the default
 * itself. The hooks are static and shared by the whole program, so an installed answer holds until
 * it is replaced or ResetForTests empties it.
 */
#include "battle/engine/BattleSetupServices.h"

#include "battle/engine/GenData.h"
#include "core/Logger.h"

namespace tez {

using TezJson::JsonData;

void BattleSetupServices::SetGenPos(GenData& general, int x, int y) {
    if (setGenPos) setGenPos(general, x, y);
}

bool BattleSetupServices::IsBanhao() {
    return isBanhao ? isBanhao() : false;
}

void BattleSetupServices::AddFlyUpText(const std::string& text) {
    if (addFlyUpText) {
        addFlyUpText(text);
    } else {
        Logger::Warning("{0}", text);
    }
}

void BattleSetupServices::ShowMsg(const std::string& opener, const std::string& text) {
    if (showMsg) {
        showMsg(opener, text);
    } else {
        Logger::Error("{0}: {1}", opener, text);
    }
}

// Without an installed answer the result is a null JsonData, which callers must test before
// reading keys.
JsonData BattleSetupServices::GetCityTrickObj(const std::string& city) {
    return getCityTrickObj ? getCityTrickObj(city) : JsonData(nullptr);
}

float BattleSetupServices::GetWB_Add_diffRatio1(const std::string& area, const std::string& mission) {
    return wbAddDiffRatio1 ? wbAddDiffRatio1(area, mission) : 0.0f;
}

float BattleSetupServices::GetWB_Add_lifeRatio1(const std::string& area, const std::string& mission) {
    return wbAddLifeRatio1 ? wbAddLifeRatio1(area, mission) : 0.0f;
}

JsonData BattleSetupServices::GetGenEquipValList(const std::string& genId) {
    if (getGenEquipValList) return getGenEquipValList(genId);
    JsonData slots = JsonData::NewArray();
    // Each slot gets its own new object, so filling one slot leaves the others empty.
    for (int i = 0; i < GenData::equipLen; ++i) slots.AddJsonData(JsonData::NewObject());
    return slots;
}

// An emptied hook brings back its wrapper's default. A hook added to the class needs its line here
// too, or its answer carries over into the next test.
void BattleSetupServices::ResetForTests() {
    setGenPos = nullptr;
    isBanhao = nullptr;
    addFlyUpText = nullptr;
    showMsg = nullptr;
    getCityTrickObj = nullptr;
    wbAddDiffRatio1 = nullptr;
    wbAddLifeRatio1 = nullptr;
    getGenEquipValList = nullptr;
}

}  // namespace tez
