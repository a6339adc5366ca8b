#include "generals/growth/GeneralsGrowthRegistration.h"

#include "generals/growth/GenEquipInfoMod.h"
#include "generals/growth/base/ModPar_GenEquipInfoMod.h"
#include "generals/growth/base/ModPar_GeneralInfoMod.h"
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
    // the information window's record, which every window that shows a general opens it with
    if (ModPar::FindClass("ModPar_GeneralInfoMod") == nullptr)
        ModPar::Register<ModPar_GeneralInfoMod>("ModPar_GeneralInfoMod");
}

}  // namespace tez
