// The records of the battle's dialogs: the detail dialog's battle with its close and retreat
// actions, and the end-rule summary's battle.
#pragma once

#include <functional>

#include "battle/engine/WarData.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_WarChessDetailMod : public ModPar {
  public:
    WarDataPtr warData;
    // Run when the dialog is closed or left by the back key; none runs nothing.
    std::function<void()> cancelFunc;
    // The retreat; taken out when it runs, so it runs once.
    std::function<void()> retreatFunc;

    void Dispose() override {
        ModPar::Dispose();
        cancelFunc = nullptr;
        retreatFunc = nullptr;
    }
};

class ModPar_WarJudgeInfoSimpleMod : public ModPar {
  public:
    WarDataPtr warData;

    void Dispose() override {
        ModPar::Dispose();
        warData = nullptr;
    }
};

}  // namespace tez
