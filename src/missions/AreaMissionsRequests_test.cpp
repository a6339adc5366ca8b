// What the registry sends to the game server, as the loopback peer receives it.
#include "missions/AreaMissions.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/GameInfoBase.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/json/JsonMapper.h"
#include "missions/MissionsRegistration.h"
#include "net/requests/RequestTestFixture.h"
#include "platform/io/AppPaths.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

using test::Env;
using test::Sent;

// Runs the mission registry over three records of one area, where "done" and "open" have a
// configuration entry and "lost" has none. That gap is what the reporting rows rely on.
class AreaMissionsRequests : public test::RequestLink {
  protected:
    void SetUp() override {
        RequestLink::SetUp();
        platform::AppPaths::SetPersistentDataPath(dir.Path());
        // Configuration and role data are reached through statics, so leftovers of an earlier test
        // are cleared before anything is registered.
        ResetAll();
        RegisterConfig();
        RegisterMissions();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        GameCFG::SetConfigForTests("missInfo", TezJson::JsonMapper::ToObject(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        // No entry is given for "lost", on purpose: adding one would leave nothing to report.
        GameCFG::SetConfigForTests("P_Nor_Miss", TezJson::JsonMapper::ToObject(R"({"ver": 1,
            "done": {"type": 0, "name": "d", "actionType": 0},
            "open": {"type": 0, "name": "o", "actionType": 0}})"));
        RoleDataClass::Instance().Init();
        // The update goes to "nor_miss", the rootKey that missInfo names for P_Nor_Miss. State 2
        // stands for the complete mission of the rows below, state 1 for an open one.
        RoleDataClass::Instance().DoRootChildUpdate("nor_miss", TezJson::JsonMapper::ToObject(R"({
            "done": {"cfgMissId": "done", "state": 2, "finish_timestamp": 9},
            "open": {"cfgMissId": "open", "state": 1},
            "lost": {"cfgMissId": "lost", "state": 1}})"));
        // Comes last, once the configuration and the records are in place.
        AreaMissions::Init();
    }
    void TearDown() override {
        ResetAll();
        RequestLink::TearDown();
    }
    static void ResetAll() {
        GameCFG::ResetForTests();
        MissionCFGInfo::ResetForTests();
        RoleDataClass::ResetForTests();
    }

    test::TempDir dir;
};

TEST_F(AreaMissionsRequests, ARecordWithoutConfigurationIsReportedOncePerLogin) {
    // The rows build on one another: the second expects nothing sent because the first has already
    // reported "lost", so their order matters.
    const Sent rows[] = {
        {"first look-up",
         [] { (void)AreaMissions::GetMissObj("P_Nor_Miss", "lost"); },
         {Env("c2s_rid_mission", R"({"actType":11,"area":"P_Nor_Miss","missId":"lost"})")}},
        {"again, and under another area key",
         [] {
             (void)AreaMissions::GetMissObj("P_Nor_Miss", "lost");
             (void)AreaMissions::IsMissObjLegal("storyCfg_other", "lost", nullptr);
         },
         {}},
        {"after a logout it is reported again",
         [] {
             // Dispose followed by Init plays the logout and login, after which the same look-up
             // has to send its report again.
             AreaMissions::Dispose();
             AreaMissions::Init();
             (void)AreaMissions::GetMissObj("P_Nor_Miss", "lost");
         },
         {Env("c2s_rid_mission", R"({"actType":11,"area":"P_Nor_Miss","missId":"lost"})")}},
        {"completion of a complete mission",
         [] { AreaMissions::TryReqCompleteIfNotComplete("P_Nor_Miss", "done"); },
         {}},
        {"completion of an open mission",
         [] { AreaMissions::TryReqCompleteIfNotComplete("P_Nor_Miss", "open"); },
         {Env("c2s_rid_mission", R"({"actType":1,"area":"P_Nor_Miss","missId":"open"})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
