// The record of the invisible action window: which one timed action it performs (a city's
// speech bubble, a camera move to a city, a king's or doctor's speech in battle), its values,
// and the success and failure callbacks, each of which the window runs at most once.
#pragma once

#include <functional>
#include <string>

#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_WorldCityDialogueMod : public ModPar {
  public:
    static constexpr int ACTION_WORLD_CITY_GEN_DIALOGUE = 0;
    static constexpr int ACTION_WORLD_CAMERA_MOVE_TO_CITY = 1;
    static constexpr int ACTION_WAR_DIALOGUE_KING_OR_DOCTOR = 2;

    std::function<void()> callBackFunc;
    std::function<void()> callBackFailFunc;
    int actionType = -1;
    std::string city;
    std::string genID;
    std::string genName;
    std::string msg;
    float dialogue_waitingSec = 0;
    int toNextRightNow = 0;
    int fast = 0;
    int battle_dialogue_kingOrDoctor_tIndex = 0;
    int battle_dialogue_kingOrDoctor_genType = 0;
    std::string battle_dialogue_kingOrDoctor_msg;
    float battle_dialogue_kingOrDoctor_showTime = 0;
    int battle_dialogue_kingOrDoctor_toNextRightNow = 0;

    void Dispose() override {
        ModPar::Dispose();
        callBackFunc = nullptr;
    }

    void SetBattleDialogueKingOrDoctor(int tIndex, int genType, const std::string& _msg, float showTime,
                                       int _toNextRightNow) {
        battle_dialogue_kingOrDoctor_tIndex = tIndex;
        battle_dialogue_kingOrDoctor_genType = genType;
        battle_dialogue_kingOrDoctor_msg = _msg;
        battle_dialogue_kingOrDoctor_showTime = showTime;
        battle_dialogue_kingOrDoctor_toNextRightNow = _toNextRightNow;
        actionType = ACTION_WAR_DIALOGUE_KING_OR_DOCTOR;
    }

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("actionType", &ModPar_WorldCityDialogueMod::actionType)
            .Field("city", &ModPar_WorldCityDialogueMod::city)
            .Field("genID", &ModPar_WorldCityDialogueMod::genID)
            .Field("genName", &ModPar_WorldCityDialogueMod::genName)
            .Field("msg", &ModPar_WorldCityDialogueMod::msg)
            .Field("dialogue_waitingSec", &ModPar_WorldCityDialogueMod::dialogue_waitingSec)
            .Field("toNextRightNow", &ModPar_WorldCityDialogueMod::toNextRightNow)
            .Field("fast", &ModPar_WorldCityDialogueMod::fast);
    }
};

}  // namespace tez
