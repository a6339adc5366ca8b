#include "battle/ui/BattleUiRegistration.h"

#include "app/audio/ZRGameSetting.h"
#include "battle/board/MapLogic.h"
#include "battle/ui/WarChessMod.h"
#include "platform/assets/ComponentTypes.h"
#include "ui/framework/WindowClasses.h"

namespace tez {

void RegisterBattleUi() {
    // (the framework's reset forgets the window classes, not ours)
    if (WindowClasses::Find(WarChessMod::kModName) == nullptr)
        WindowClasses::Register<WarChessMod>(WarChessMod::kModName);
    platform::ComponentTypes::RegisterOnce<WarChessMod>(WarChessMod::kModName);
    ZRGameSetting::battleWindowOpen.Install([] { return WarChessMod::warChessMod != nullptr; });
    MapLogic::tipCanvasTr.Install([]() -> platform::SceneObject* {
        return WarChessMod::warChessMod != nullptr ? WarChessMod::warChessMod->tipCanvasTr : nullptr;
    });
    MapLogic::setDisableMouseEventVal.Install([](int delta) {
        if (WarChessMod::warChessMod != nullptr) WarChessMod::warChessMod->SetDisableMouseEventVal(delta);
    });
}

void ResetBattleUiForTests() {
    ZRGameSetting::battleWindowOpen.ResetForTests();
    MapLogic::tipCanvasTr.ResetForTests();
    MapLogic::setDisableMouseEventVal.ResetForTests();
    WarChessMod::ResetForTests();
}

}  // namespace tez
