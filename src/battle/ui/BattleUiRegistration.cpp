#include "battle/ui/BattleUiRegistration.h"

#include "app/audio/ZRGameSetting.h"
#include "battle/board/MapLogic.h"
#include "battle/ui/WarChessMod.h"
#include "platform/assets/ComponentTypes.h"
#include "ui/controls/RunRwdListWindow.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"

namespace tez {

void RegisterBattleUi() {
    // (the framework's reset forgets the window classes, not ours)
    if (WindowClasses::Find(WarChessMod::kModName) == nullptr)
        WindowClasses::Register<WarChessMod>(WarChessMod::kModName);
    platform::ComponentTypes::RegisterOnce<WarChessMod>(WarChessMod::kModName);
    ZRGameSetting::battleWindowOpen.Install(&WarChessMod::IsInWarChess);
    RunRwdListWindow::battleRunning.Install(&WarChessMod::IsInWarChess);
    MapLogic::tipCanvasTr.Install([]() -> platform::SceneObject* {
        return WarChessMod::warChessMod != nullptr ? WarChessMod::warChessMod->tipCanvasTr : nullptr;
    });
    // the board's reload reopens the window on the engine's own copy
    MapLogic::openWarChessMod.Install([](const std::string& stageID) {
        auto par = std::make_shared<ModPar_WarChessMod>();
        par->stageID = stageID;
        UIClass::OpenUIMod(WarChessMod::kModName, par, "MapLogic");
    });
    MapLogic::setDisableMouseEventVal.Install([](int delta) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->SetDisableMouseEventVal(delta);
    });
}

void ResetBattleUiForTests() {
    ZRGameSetting::battleWindowOpen.ResetForTests();
    RunRwdListWindow::battleRunning.ResetForTests();
    MapLogic::tipCanvasTr.ResetForTests();
    MapLogic::setDisableMouseEventVal.ResetForTests();
    MapLogic::openWarChessMod.ResetForTests();
    WarChessMod::ResetForTests();
}

}  // namespace tez
