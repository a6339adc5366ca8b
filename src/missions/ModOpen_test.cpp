// The mission-completion check over the role's mission records, as the current map asks it for
// a city's attack mission, through the real registrations of the configuration, the world map
// and the missions.
#include "missions/ModOpen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameInfoBase.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/json/JsonMapper.h"
#include "missions/MissionsRegistration.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RoleMap.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

namespace tez::test {
namespace {

using TezJson::JsonMapper;

class ModOpenTest : public ::testing::Test {
  protected:
    ModOpenTest() {
        Reset();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        RegisterConfig();
        RegisterWorldMapBase();
        RegisterWorldMap();
        RegisterMissions();
        GameCFG::SetConfigForTests("missInfo", JsonMapper::ToObject(
            R"({"storyCfg_root0":{"K":"pve0","story":"storyList_root0","isDirectCFG":1,"rootKey":"pve_miss"}})"));
        GameCFG::SetConfigForTests("storyCfg_root0", JsonMapper::ToObject(
            R"({"canAtkCity_c_xuzhou":{"type":3,"name":"取徐州","ruleObj":{"finish_0":{}}},"m2":{"type":3}})"));
        OverrideRoleMap(0, "root0");
    }
    ~ModOpenTest() override { Reset(); }
    static void Reset() {
        ResetMissionsForTests();
        ResetWorldMapForTests();
        ResetWorldMapBaseForTests();
        ResetConfigForTests();
        GameCFG::ResetForTests();
        MissionCFGInfo::ResetForTests();
        RoleDataClass::ResetForTests();
        GameInfoBase::gameInfo.reset();
    }
    static void Records(const std::string& json) {
        RoleDataClass::Instance().DoRootChildOverride("pve_miss", JsonMapper::ToObject(json));
    }
    LogCapture log;
};

TEST_F(ModOpenTest, AConfiguredMissionIsCompleteWhenItsRecordIsFinishedOrClosed) {
    struct Case {
        const char* name;
        const char* records;
        bool complete;
    } cases[] = {
        {"no record", "{}", false},
        {"running", R"({"canAtkCity_c_xuzhou":{"state":1}})", false},
        {"finished", R"({"canAtkCity_c_xuzhou":{"state":2}})", true},
        {"closed", R"({"canAtkCity_c_xuzhou":{"state":3}})", true},
        {"aborted", R"({"canAtkCity_c_xuzhou":{"state":4}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Records(c.records);
        EXPECT_EQ(ModOpen::CanMissionCompleteRep("AREA_P_Pve", "canAtkCity_c_xuzhou", nullptr, false, true), c.complete);
        EXPECT_EQ(RCurMapInfo::CanAttackTargetCityChkMissTermList("c_xuzhou", false), c.complete);
    }
    EXPECT_EQ(log.Count(platform::LogType::Log, "is not complete"), 0);
    Records("{}");
    EXPECT_FALSE(RCurMapInfo::CanAttackTargetCityChkMissTermList("c_xuzhou", true));
    EXPECT_EQ(log.Count(platform::LogType::Log, "mission canAtkCity_c_xuzhou of AREA_P_Pve is not complete"), 1);
}

TEST_F(ModOpenTest, AMissionThatIsNotConfiguredGivesTheLastArgument) {
    EXPECT_TRUE(ModOpen::CanMissionCompleteRep("AREA_P_Pve", "nosuch", nullptr, true, true));
    EXPECT_FALSE(ModOpen::CanMissionCompleteRep("AREA_P_Pve", "nosuch", nullptr, true, false));
    EXPECT_FALSE(ModOpen::CanMissionCompleteRep("AREA_P_Pve", "", nullptr, true, false));
    EXPECT_TRUE(RCurMapInfo::CanAttackTargetCityChkMissTermList("c_julu", true)) << "no attack mission: true";
}

}  // namespace
}  // namespace tez::test
