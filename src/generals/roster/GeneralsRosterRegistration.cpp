#include "generals/roster/GeneralsRosterRegistration.h"

#include "generals/roster/BlinkControl.h"
#include "generals/roster/BtnFilterControl.h"
#include "generals/roster/EquipDetailUIAtt1UIControl.h"
#include "generals/roster/GenCardControls.h"
#include "generals/roster/GenCardSelectContainerControl.h"
#include "generals/roster/GenDetailUIControl.h"
#include "generals/roster/GenEquipPosControl.h"
#include "generals/roster/GenExpFilterMod.h"
#include "generals/roster/GenFilterMod.h"
#include "generals/roster/GenHeadControl.h"
#include "generals/roster/GenIconControl.h"
#include "generals/roster/ModPar_GenExpFilterMod.h"
#include "generals/roster/ModPar_GenFilterMod.h"
#include "generals/roster/PropEquipFilterMod.h"
#include "generals/roster/list/GenListMod.h"
#include "generals/roster/list/ModPar_GenListMod.h"
#include "generals/roster/rows/GenItem2Control.h"
#include "generals/roster/rows/GenItem3Control.h"
#include "generals/roster/rows/GenItemControl.h"
#include "generals/roster/rows/GenItemListBaseControl.h"
#include "generals/roster/select/GenListSelectMod.h"
#include "generals/roster/select/GenPieceSelectSimpleMod.h"
#include "generals/roster/select/ModPar_GenListSelectMod.h"
#include "platform/assets/ComponentTypes.h"
#include "ui/controls/RunObjDetail.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/WindowClasses.h"

namespace tez {

namespace {

template <class Window>
void RegisterWindow(const char* name) {
    if (WindowClasses::Find(name) == nullptr) WindowClasses::Register<Window>(name);
    platform::ComponentTypes::RegisterOnce<Window>(name);
}

template <class Record>
void RegisterRecord(const char* name) {
    if (ModPar::FindClass(name) == nullptr) ModPar::Register<Record>(name);
}

}  // namespace

void RegisterGeneralsRoster() {
    // the roster window and its record
    RegisterWindow<GenListMod>(GenListMod::kModName);
    RegisterRecord<ModPar_GenListMod>("ModPar_GenListMod");
    // the general selection window and its record
    RegisterWindow<GenListSelectMod>(GenListSelectMod::kModName);
    RegisterRecord<ModPar_GenListSelectMod>("ModPar_GenListSelectMod");
    // the general filter's pop-up and the listing windows' filter button
    RegisterWindow<GenFilterMod>(GenFilterMod::kModName);
    RegisterRecord<ModPar_GenFilterMod>("ModPar_GenFilterMod");
    platform::ComponentTypes::RegisterOnce<BtnFilterControl>(BtnFilterControl::NAME);
    // the equipment filter's and the experience-inheritance filter's windows, and the record
    RegisterWindow<PropEquipFilterMod>(PropEquipFilterMod::kModName);
    RegisterWindow<GenExpFilterMod>(GenExpFilterMod::kModName);
    RegisterRecord<ModPar_GenExpFilterMod>("ModPar_GenExpFilterMod");
    // the general icon with its Btn_Remove handler, the blink and the two heads
    platform::ComponentTypes::RegisterOnce<GenIconControl>(GenIconControl::NAME);
    platform::ComponentTypes::RegisterOnce<BlinkControl>(BlinkControl::NAME);
    platform::ComponentTypes::RegisterOnce<GenHeadControl>(GenHeadControl::NAME);
    platform::ComponentTypes::RegisterOnce<GenViceHeadControl>(GenViceHeadControl::NAME);
    // the tip of a general that the item cells' detail opens
    platform::ComponentTypes::RegisterOnce<GenDetailUIControl>(GenDetailUIControl::NAME);
    platform::ComponentTypes::RegisterOnce<GenDetailUIAtt1UIControl>(GenDetailUIAtt1UIControl::NAME);
    RunObjDetail::genDetailShowUI.Install(&GenDetailUIControl::ShowUI);
    // the general cards in their three styles and the selection slot that holds one
    platform::ComponentTypes::RegisterOnce<GenCardStyle0Control>(GenCardStyle0Control::NAME);
    platform::ComponentTypes::RegisterOnce<GenCardStyle1Control>(GenCardStyle1Control::NAME);
    platform::ComponentTypes::RegisterOnce<GenCardStyle2Control>(GenCardStyle2Control::NAME);
    platform::ComponentTypes::RegisterOnce<GenCardSelectContainerControl>(
        GenCardSelectContainerControl::NAME);
    // a general's equipment slot and the stat lines of an item
    platform::ComponentTypes::RegisterOnce<GenEquipPosControl>(GenEquipPosControl::NAME);
    platform::ComponentTypes::RegisterOnce<EquipDetailUIAtt1UIControl>(EquipDetailUIAtt1UIControl::NAME);
    // the roster's rows in their five layouts, with their Btn_Remove and GenViceHead handlers,
    // and the general icon grid
    platform::ComponentTypes::RegisterOnce<GenItemControl>(GenItemControl::NAME);
    platform::ComponentTypes::RegisterOnce<GenItem1Control>(GenItem1Control::NAME);
    platform::ComponentTypes::RegisterOnce<GenItem2Control>(GenItem2Control::NAME);
    platform::ComponentTypes::RegisterOnce<GenItem3Control>(GenItem3Control::NAME);
    platform::ComponentTypes::RegisterOnce<GenItem4Control>(GenItem4Control::NAME);
    platform::ComponentTypes::RegisterOnce<GenItemListBaseControl>(GenItemListBaseControl::NAME);
    // the piece selection window and its record
    RegisterWindow<GenPieceSelectSimpleMod>(GenPieceSelectSimpleMod::kModName);
    RegisterRecord<ModPar_GenPieceSelectSimpleMod>("ModPar_GenPieceSelectSimpleMod");
}

}  // namespace tez
