// Set-up of the accessor suites of basic values, buildings, maps, missions, stories and
// activities: the TableAccessorTest set-up (empty store, fixture files of testdata/, texts on,
// scripted draws, captured log, current map reset) plus a fresh state for the caches of these
// families.
#pragma once

#include "roledata/RoleDataClass.h"

#include "config/tables/BarrierCFG.h"
#include "config/tables/BuildInfoCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGRep.h"
#include "config/tables/MissionCFGTerm.h"
#include "config/tables/StoryCFG.h"
#include "config/tables/TableAccessorTestFixture.h"
#include "tests/support/RoleMap.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez::test {

class MissionAndMapTablesTest : public TableAccessorTest {
  protected:
    MissionAndMapTablesTest() { Reset(); }
    ~MissionAndMapTablesTest() override { Reset(); }

    static void Reset() {
        MissionCFGInfo::ResetForTests();
        MissionCFGTerm::ResetForTests();
        MissionCFGRep::ResetForTests();
        StoryCFGRep::ResetForTests();
        BuildInfoCFG::ResetForTests();
        BarrierCFG::ResetForTests();
        RoleDataClass::ResetForTests();
    }
};

}  // namespace tez::test
