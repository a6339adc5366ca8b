#include "generals/growth/GeneralsGrowthRegistration.h"

#include "generals/growth/GenEquipInfoMod.h"
#include "generals/growth/base/ModPar_GenEquipInfoMod.h"
#include "platform/assets/ComponentTypes.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/WindowClasses.h"

namespace tez {

void RegisterGeneralsGrowth() {
    // the equipment window of a general's slot, and of any item view-only
    if (WindowClasses::Find(GenEquipInfoMod::kModName) == nullptr)
        WindowClasses::Register<GenEquipInfoMod>(GenEquipInfoMod::kModName);
    platform::ComponentTypes::RegisterOnce<GenEquipInfoMod>(GenEquipInfoMod::kModName);
    if (ModPar::FindClass("ModPar_GenEquipInfoMod") == nullptr)
        ModPar::Register<ModPar_GenEquipInfoMod>("ModPar_GenEquipInfoMod");
}

}  // namespace tez
