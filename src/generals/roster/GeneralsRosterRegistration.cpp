#include "generals/roster/GeneralsRosterRegistration.h"

#include "generals/roster/BtnFilterControl.h"
#include "generals/roster/GenFilterMod.h"
#include "generals/roster/ModPar_GenFilterMod.h"
#include "platform/assets/ComponentTypes.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/WindowClasses.h"

namespace tez {

namespace {

template <class Window, class Record>
void RegisterWindow(const char* name, const char* recordName) {
    if (WindowClasses::Find(name) == nullptr) WindowClasses::Register<Window>(name);
    platform::ComponentTypes::RegisterOnce<Window>(name);
    if (ModPar::FindClass(recordName) == nullptr) ModPar::Register<Record>(recordName);
}

}  // namespace

void RegisterGeneralsRoster() {
    // the general filter's pop-up and the listing windows' filter button
    RegisterWindow<GenFilterMod, ModPar_GenFilterMod>(GenFilterMod::kModName, "ModPar_GenFilterMod");
    platform::ComponentTypes::RegisterOnce<BtnFilterControl>(BtnFilterControl::NAME);
}

}  // namespace tez
