// For the gate's and the task list's tests: the configuration, the world map and the missions
// registered over an empty store, the role data started on map "root0" with the given counters
// ("any"), and everything these touch reset afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ApplicationState.h"
#include "app/GameInfoBase.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGRep.h"
#include "config/tables/MissionCFGTerm.h"
#include "core/json/JsonMapper.h"
#include "missions/MissionsRegistration.h"
#include "missions/RTaskList.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RoleMap.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {

class MissionsOverMapTest : public ::testing::Test {
  protected:
    MissionsOverMapTest() {
        Reset();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        RegisterConfig();
        RegisterWorldMapBase();
        RegisterWorldMap();
        RegisterMissions();
    }
    ~MissionsOverMapTest() override { Reset(); }
    // After the tables: the map node and the counters (a JSON object of name -> value).
    static void StartRole(const std::string& counters) {
        OverrideRoleMap(0, "root0");
        RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(R"({"any": )" + counters + "}"), "");
    }
    static void Reset() {
        GameCFG::ResetForTests();
        MissionCFGInfo::ResetForTests();
        MissionCFGTerm::ResetForTests();
        MissionCFGRep::ResetForTests();
        RoleDataClass::ResetForTests();
        ApplicationState::ResetForTests();
        FlyUpText::ResetForTests();
        MessageManager::ResetForTests();
        GameInfoBase::gameInfo.reset();
    }
    LogCapture log;
};

}  // namespace tez::test
