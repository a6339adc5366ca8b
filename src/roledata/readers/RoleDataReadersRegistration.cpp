/*
 * Connects the role readers to code that cannot call them directly. It first installs hooks,
 * through which the request classes, generals and buildings ask for values, then fills
 * RDataSystem's slots with the Init, Start and Dispose functions of the data services. Nothing is
 * loaded here: the installed functions do their work when a hook or step is called.
 */
#include "roledata/readers/RoleDataReadersRegistration.h"

#include "city/base/RAtvMiCai.h"
#include "city/base/RBuilds.h"
#include "city/base/RGenAffairs.h"
#include "generals/roster/base/RGenComboList.h"
#include "generals/roster/base/RGenerals.h"
#include "net/requests/ReqRIDMainDt.h"
#include "roledata/readers/GameLocalData.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RDataSystem.h"
#include "roledata/readers/RIms.h"
#include "roledata/readers/RMaterials.h"
#include "roledata/readers/ROthers.h"
#include "roledata/readers/RPlayerGain.h"
#include "roledata/readers/RProps.h"
#include "roledata/readers/RWealthChkOverFlow.h"
#include "roledata/readers/RWealthGetLack.h"
#include "teams/base/RSkills.h"
#include "teams/base/RTeamDataSimple.h"
#include "worldmap/base/RCityResPoints.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/RResPoints.h"

namespace tez {

// Which steps a service takes part in is decided by the slots filled here: RGenAffairs gets only
// Start and RSkills only Dispose. A service that gains another step needs its own FillSlot line.
void RegisterRoleDataReaders() {
    // The request classes sit below the synchronisation: each answers the other's hook.
    ReqRIDMainDt::getMainDtTimeChangeVal.Install(
        [](const std::string& key) { return RDataSystem::GetMainDtTimeChangeVal(key); });
    RDataSystem::reqRIDMainDtList.Install(&ReqRIDMainDt::ReqRIDMainDtList);
    // The hook takes no argument, so the lambda fixes which gain is read; the two hooks after it
    // match their functions and take the address directly.
    RGenerals::genLifePlus.Install([] { return RPlayerGain::GetAllValueInt(RPlayerGain::GEN_LIFE_MAX); });
    RGenerals::genAttrPlus.Install(&RPlayerGain::GetGenAllValueInt);
    RGenerals::genWorkValue.Install(&RPlayerGain::GetGenWorkValueInt);
    RGenerals::propNum.Install([](const std::string& propId) { return RProps::GetPropNum(propId); });
    RGenerals::vip.Install(&RBasic::GetVip);
    // Gives the filled share of the reserve: 300 of a cap of 1200 is 0.25. It is not clamped, so a
    // count above the cap gives more than 1.
    RBuilds::scaleRedifDivBarrackTop.Install([] {
        const int32_t top = RPlayerGain::GetRedifTop(-1);
        // No cap yet (no barracks) is an empty reserve, not a division by zero.
        if (top <= 0) return 0.0f;
        // Both operands are cast before dividing; an integer division would give 0 for any partly
        // filled reserve. The count and the cap are both asked for with -1, so change the two
        // arguments together.
        return static_cast<float>(RMaterials::GetRedif(-1)) / static_cast<float>(top);
    });

    // The data services of this library and of the ones below it, which cannot reach the slots.
    using Step = RDataSystem::Step;
    // Services with static functions are given by address. The singletons below are wrapped in
    // lambdas, so instance() is called when the step runs and not during registration.
    RDataSystem::FillSlot("RProps", Step::Init, &RProps::Init);
    RDataSystem::FillSlot("RProps", Step::Dispose, &RProps::Dispose);
    // The name and the step together choose the slot. Where a class has a NAME constant it is used
    // in place of a literal, so renaming cannot leave the two apart.
    RDataSystem::FillSlot(ROthers::NAME, Step::Init, [] { ROthers::instance().Init(); });
    RDataSystem::FillSlot(ROthers::NAME, Step::Dispose, [] { ROthers::instance().Dispose(); });
    RDataSystem::FillSlot("RCurMapInfo", Step::Init, &RCurMapInfo::Init);
    RDataSystem::FillSlot("RCurMapInfo", Step::Start, &RCurMapInfo::Start);
    RDataSystem::FillSlot("RCurMapInfo", Step::Dispose, &RCurMapInfo::Dispose);
    RDataSystem::FillSlot(RResPoints::NAME, Step::Start, [] { RResPoints::instance().Start(); });
    RDataSystem::FillSlot(RResPoints::NAME, Step::Dispose, [] { RResPoints::instance().Dispose(); });
    RDataSystem::FillSlot(RCityResPoints::NAME, Step::Start, [] { RCityResPoints::instance().Start(); });
    RDataSystem::FillSlot(RCityResPoints::NAME, Step::Dispose, [] { RCityResPoints::instance().Dispose(); });
    RDataSystem::FillSlot(RAtvMiCai::NAME, Step::Init, [] { RAtvMiCai::instance().Init(); });
    RDataSystem::FillSlot(RAtvMiCai::NAME, Step::Start, [] { RAtvMiCai::instance().Start(); });
    RDataSystem::FillSlot(RAtvMiCai::NAME, Step::Dispose, [] { RAtvMiCai::instance().Dispose(); });
    RDataSystem::FillSlot(RGenAffairs::NAME, Step::Start, [] { RGenAffairs::instance().Start(); });
    RDataSystem::FillSlot(RGenComboList::NAME, Step::Init, [] { RGenComboList::instance().Init(); });
    RDataSystem::FillSlot(RGenComboList::NAME, Step::Start, [] { RGenComboList::instance().Start(); });
    RDataSystem::FillSlot(RGenComboList::NAME, Step::Dispose, [] { RGenComboList::instance().Dispose(); });
    RDataSystem::FillSlot(RTeamDataSimple::NAME, Step::Start, [] { RTeamDataSimple::instance().Start(); });
    RDataSystem::FillSlot(RTeamDataSimple::NAME, Step::Dispose,
                          [] { RTeamDataSimple::instance().Dispose(); });
    RDataSystem::FillSlot("RSkills", Step::Dispose, &RSkills::Dispose);
}

}  // namespace tez
