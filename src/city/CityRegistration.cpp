/*
 * Points the four hooks of RAtvMiCai at the static methods of RAtvMiCaiRules, so callers of the
 * lower library reach these rules.
 */
#include "city/CityRegistration.h"

#include "city/RAtvMiCaiRules.h"
#include "city/base/RAtvMiCai.h"

namespace tez {

void RegisterCity() {
    RAtvMiCai::canSearch.Install(&RAtvMiCaiRules::CanSearch);
    RAtvMiCai::getSearchCD.Install(&RAtvMiCaiRules::GetSearchCD);
    RAtvMiCai::getVisitShowingCD.Install(&RAtvMiCaiRules::GetVisitShowingCD);
    RAtvMiCai::tryOpenMiCaiList.Install(&RAtvMiCaiRules::TryOpenMiCaiList);
}

}  // namespace tez
