#include "generals/roster/GeneralsRosterRegistration.h"

#include "generals/roster/GenExpFilterMod.h"
#include "generals/roster/ModPar_GenExpFilterMod.h"
#include "generals/roster/PropEquipFilterMod.h"
#include "platform/assets/ComponentTypes.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/WindowClasses.h"

namespace tez {

namespace {

template <class Window>
void RegisterWindow(const char* name) {
    if (WindowClasses::Find(name) == nullptr) WindowClasses::Register<Window>(name);
    platform::ComponentTypes::RegisterOnce<Window>(name);
}

}  // namespace

void RegisterGeneralsRoster() {
    // the equipment filter's and the experience-inheritance filter's windows, and the record
    RegisterWindow<PropEquipFilterMod>(PropEquipFilterMod::kModName);
    RegisterWindow<GenExpFilterMod>(GenExpFilterMod::kModName);
    if (ModPar::FindClass("ModPar_GenExpFilterMod") == nullptr)
        ModPar::Register<ModPar_GenExpFilterMod>("ModPar_GenExpFilterMod");
}

}  // namespace tez
