// The resource-point services as start-up wires them, against the stand-in's game server: the
// city's points cached from its answer, a release of one of the sample role's points taken out
// of the cache and the role data by the refresh push and the role-data update, a garrison that
// puts the team in its state at the point and its cancellation.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "main/Startup.h"
#include "main/standin/LocalServers.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "platform/frame/Engine.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RDataSystem.h"
#include "teams/base/RFightTeams.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FramePump.h"
#include "tests/support/FreshEngine.h"
#include "worldmap/base/RCityResPoints.h"
#include "worldmap/base/RResPoints.h"

namespace tez {
namespace {

constexpr const char* kWood = "rp_root0_c_zhuojun_wood_lv0_i0";

class ResPointsStandIn : public ::testing::Test {
  protected:
    ResPointsStandIn() : engine(30) {
        ResetSubsystemsForTests();
        RegisterSubsystems();
        test::SetCurrentRole(3, "1001", "tok");
        // A role without a cache folder, so no earlier test's data seeds the tree.
        RDataSystem::Init(true);
        for (int i = 0; i < 60 && !RDataSystem::done; ++i) platform::Engine::Step();
        RDataSystem::Start();
        LongConnectionManager::ConnectServer(servers.GameUrl());
    }
    ~ResPointsStandIn() override {
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        RDataSystem::Dispose();
        ResetSubsystemsForTests();
    }
    void Connect() {
        ASSERT_TRUE(RunUntil([] { return LongConnectionManager::isConnecting.Get(); }));
        RDataSystem::PrepareRIDInitData();
        ASSERT_TRUE(RunUntil([] { return RDataSystem::initDataPrepareComplete.Get(); }));
    }
    static bool RunUntil(const std::function<bool()>& done) {
        return test::PumpFramesUntil(done, std::chrono::milliseconds(10000));
    }
    static RCityResPoints& City() { return RCityResPoints::instance(); }
    static RResPoints& Own() { return RResPoints::instance(); }

    test::FreshEngine engine;
    standin::LocalServers servers{TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR};
};

TEST_F(ResPointsStandIn, AReleasedPointLeavesTheCacheAndTheRoleData) {
    Connect();
    ASSERT_TRUE(City().IsStart()) << "started with the role data";
    // fetched with the keys that follow the login
    RDataSystem::PrepareRIDInitDataAfterLogin();
    ASSERT_TRUE(RunUntil([] { return RResPoints::instance().CaseMyResPoint(kWood); }));
    City().GetInfo("c_zhuojun");
    ASSERT_TRUE(RunUntil([] { return RCityResPoints::cacheCityRpDict.size() == 2; }));
    EXPECT_TRUE(City().CaseRpMy(kWood));
    EXPECT_TRUE(City().CaseRpHasOwner("rp_root0_c_zhuojun_iron_lv0_i0"));
    EXPECT_FALSE(City().CaseRpMy("rp_root0_c_zhuojun_iron_lv0_i0")) << "another lord's point";

    City().Del("c_zhuojun", "wood", 0, 0, false);
    ASSERT_TRUE(RunUntil([] { return !RCityResPoints::cacheCityRpDict.contains(kWood); }));
    ASSERT_TRUE(RunUntil([] { return !RResPoints::instance().CaseMyResPoint(kWood); }));
    EXPECT_EQ(Own().GetResPointNum(), 1);
    EXPECT_TRUE(Own().CaseMyResPoint("rp_root0_c_pingyuan_iron_lv0_i0")) << "the other point stays";

    // Taken again, the point comes back to both.
    City().Atk("c_zhuojun", "wood", 0, 0, 0, true, false);
    ASSERT_TRUE(RunUntil([] { return RCityResPoints::instance().CaseRpMy(kWood); }));
    ASSERT_TRUE(RunUntil([] { return RResPoints::instance().CaseMyResPoint(kWood); }));
}

TEST_F(ResPointsStandIn, AGarrisonKeepsTheTeamAtThePointUntilCancelled) {
    Connect();
    Own().TryTt("c_zhuojun", "wood", 0, 0, true);
    ASSERT_TRUE(RunUntil([] { return RResPoints::instance().CaseTting("c_zhuojun", "wood", 0, 0); }));
    const FtTeamStateVal* team = RFightTeams::GetTeamStateVal(kWood, FightTeamState::state_resPointTt);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->tIndex, 0);
    EXPECT_GT(team->stateEndTime, 0);
    Own().TryTtCancel("c_zhuojun", "wood", 0, 0, false);
    ASSERT_TRUE(RunUntil([] { return !RResPoints::instance().CaseTting("c_zhuojun", "wood", 0, 0); }));
    EXPECT_EQ(RFightTeams::GetFtTeamState(RFightTeams::GetFightTeamGenData(0).get()), 0);
}

}  // namespace
}  // namespace tez
