// The role-data protocol over the game link, against the loopback game-server peer: the real
// envelope out, pushes in through the handlers to the role-data system.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/FileDir.h"
#include "core/json/JsonMapper.h"
#include "net/LinkTestFixture.h"
#include "net/handlers/NetHandlersRegistration.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RoleDataKey.h"
#include "roledata/RoleDataRegistration.h"
#include "roledata/readers/RDataSystem.h"
#include "roledata/readers/RoleDataReadersRegistration.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FramePump.h"
#include "tests/support/LoopbackGamePeer.h"

namespace tez {
namespace {

using platform::Engine;
using platform::LogType;
using test::LoopbackGamePeer;
using test::PeerStep;
using test::PumpFramesUntil;
using TezJson::JsonData;

std::string Value(const std::string& key, const std::string& value) {
    return R"([{"roleId":1001,"area":1,"key":")" + key + R"(","value":)" + value + "}]";
}

class RoleDataOverPeer : public test::LinkTest {
  protected:
    RoleDataOverPeer() {
        ResetAll();
        RegisterNetHandlers();
        test::SetCurrentRole(3, "1001", "tok");
        for (std::string_view e :
             {RDataSystem::RID_INIT_MAIN_DATA_COMPLETE, RDataSystem::RID_INIT_MAIN_DATA_ERROR})
            Listen(std::string(e));
        // Every fetch is answered: each key it names at counter 5 ("props" at 9), then, for a
        // login fetch, the end push with the result the test chose.
        peer.OnText([this](const std::string& text) {
            std::vector<PeerStep> steps;
            const JsonData js = TezJson::JsonMapper::ToObject(text);
            if (js["cmd"].ToText() != "c2s_rid_main_dt_get") return steps;
            for (const auto& member : js["info"]["dataTimestamps"].Members()) {
                const std::string key(member.key.View());
                const std::string count = key == "props" ? "9" : "5";
                steps.push_back(PeerStep::Text(test::PushText(
                    "s2c_rid_main_dt_override", Value(key, R"({"data":{},"valCount":)" + count + "}"))));
            }
            if (js["info"]["loginGetData"].ToInt() != 1) return steps;
            steps.push_back(PeerStep::Text(test::PushText(
                "s2c_rid_main_dt_get_login", Value("", R"({"result":)" + std::to_string(result) + "}"))));
            return steps;
        });
        LongConnectionManager::ConnectServer(peer.Url());
        EXPECT_TRUE(PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); }));
    }
    ~RoleDataOverPeer() override { ResetAll(); }
    static void ResetAll() { std::filesystem::remove_all(FileDir::PERSISTENT_DATA_PATH_DIR() + "GameData"); }
    bool Saw(const std::string& event) const {
        for (const auto& e : events)
            if (e.name == event) return true;
        return false;
    }
    void BuildAndFetch() {
        RDataSystem::Init(false);
        ASSERT_TRUE(PumpFramesUntil([] { return RDataSystem::done.Get(); }));
        RDataSystem::PrepareRIDInitData();
    }

    LoopbackGamePeer peer;
    int result = 0;
};

TEST_F(RoleDataOverPeer, AFreshInstallFetchesEveryLoginKeyThenFollowsTheUpdates) {
    BuildAndFetch();
    ASSERT_TRUE(PumpFramesUntil([&] { return Saw("RID_INIT_MAIN_DATA_COMPLETE"); }));
    ASSERT_GE(peer.Received().size(), 1u);
    const JsonData first = TezJson::JsonMapper::ToObject(peer.Received()[0]);
    EXPECT_EQ(first["cmd"].ToText(), "c2s_rid_main_dt_get");
    EXPECT_EQ(first["role_id"].ToLong(), 1001);
    EXPECT_EQ(first["info"]["actType"].ToInt(), 0);
    EXPECT_EQ(first["info"]["loginGetData"].ToInt(), 1);
    const JsonData stamps = first["info"]["dataTimestamps"];
    EXPECT_EQ(stamps.Count(), static_cast<int>(RDataSystem::GetDataKeys(0, false).size()));
    for (const auto& member : stamps.Members()) EXPECT_EQ(member.value.ToLong(), -1) << member.key.View();
    // From the last key of the set to the first.
    EXPECT_EQ(stamps.Keys()[0], RDataSystem::GetDataKeys(0, false).back());
    EXPECT_EQ(RDataSystem::GetMainDtTimeChangeVal("basic"), 5);

    // Live: at the matching counter the update is merged.
    peer.Play({PeerStep::Text(
        test::PushText("s2c_rid_main_dt_update",
                       Value("gens", R"({"valCountStart":5,"valCount":6,"updateObj":{"g1":{"id":"1"}}})")))});
    ASSERT_TRUE(PumpFramesUntil([] { return RDataSystem::GetMainDtTimeChangeVal("gens") == 6; }));
    EXPECT_EQ(RoleDataClass::Instance().gens->Count(), 1);
    // "updateObj" null clears the key.
    peer.Play({PeerStep::Text(test::PushText(
        "s2c_rid_main_dt_update", Value("gens", R"({"valCountStart":6,"valCount":7,"updateObj":null})")))});
    ASSERT_TRUE(PumpFramesUntil([] { return RDataSystem::GetMainDtTimeChangeVal("gens") == 7; }));
    EXPECT_EQ(RoleDataClass::Instance().gens->Count(), 0);

    // Behind: the line, and the whole key asked for within two frames.
    RDataSystem::OverrideAreaMainDt("", "props",
                                    TezJson::JsonMapper::ToObject(R"({"data":{},"valCount":6})"));
    const size_t sentBefore = peer.Received().size();
    peer.Play({PeerStep::Text(test::PushText(
        "s2c_rid_main_dt_update", Value("props", R"({"valCountStart":7,"valCount":8,"updateObj":{}})")))});
    const char* line =
        "       更新出错了 UpdateAreaMainDt Error Reload ChildKey = props localCount = 6 srvCount = 7";
    ASSERT_TRUE(PumpFramesUntil([&] { return log.Count(LogType::Log, line) == 1; }));
    Engine::Step(2);
    ASSERT_TRUE(LoopbackGamePeer::WaitUntil([&] { return peer.Received().size() == sentBefore + 1; }));
    EXPECT_EQ(
        peer.Received().back(),
        R"({"cmd":"c2s_rid_main_dt_get","role_id":1001,"info":{"actType":0,"dataTimestamps":{"props":6},"loginGetData":0}})");
    RDataSystem::Dispose();
}

TEST_F(RoleDataOverPeer, AFailedFetchEndsWithTheErrorEvent) {
    result = 1;
    BuildAndFetch();
    ASSERT_TRUE(PumpFramesUntil([&] { return Saw("RID_INIT_MAIN_DATA_ERROR"); }));
    EXPECT_FALSE(Saw("RID_INIT_MAIN_DATA_COMPLETE"));
    RDataSystem::Dispose();
}

TEST_F(RoleDataOverPeer, AKeyAnnouncedNewerDuringTheFetchIsFetchedAgain) {
    BuildAndFetch();
    // The server moves props on while its answer is under way.
    RDataSystem::UpdateAreaMainDt("", "props", TezJson::JsonMapper::ToObject(R"({"valCount":9})"));
    ASSERT_TRUE(PumpFramesUntil([&] { return Saw("RID_INIT_MAIN_DATA_COMPLETE"); }));
    ASSERT_TRUE(PumpFramesUntil([] { return RDataSystem::GetMainDtTimeChangeVal("props") == 9; }));
    // The props request went out with "loginGetData" 0 from the frame routine, or 1 when the
    // answer came while it still waited; either way once, and the key reaches the newer counter.
    int propsRequests = 0;
    for (const std::string& text : peer.Received())
        if (text.find(R"("dataTimestamps":{"props")") != std::string::npos) ++propsRequests;
    EXPECT_EQ(propsRequests, 1);
    RDataSystem::Dispose();
}

}  // namespace
}  // namespace tez
