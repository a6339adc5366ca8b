/*
 * Checks the story requests in two ways: what goes out over the link for an action and a copy
 * fight, and how the info object relates to the record it was built from. The first test sends
 * three records and then looks at what disposal left of them. The second only builds, so it can
 * compare the identity of nested values while the record still holds them.
 */
#include "net/requests/ReqMissionStory.h"

#include <gtest/gtest.h>

#include "core/json/JsonMapper.h"
#include "net/requests/ReqStoryActPm.h"
#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;
using TezJson::JsonData;
using TezJson::JsonMapper;

ReqStoryActPm Action() {
    ReqStoryActPm pm;
    pm.area = "storyCfg_root1";
    pm.missId = "m1";
    pm.cfgMissId = "cfg_m1";
    pm.city = "c_wan";
    pm.storyId = "s7";
    pm.parIndex = 3;
    return pm;
}

// The tail shared by the expected texts of records made by Action() and otherwise left at their
// defaults. It fits only where the action data names none of these keys, since such a key would
// keep its earlier place.
constexpr const char* kFields =
    R"("area":"storyCfg_root1","missId":"m1","cfgMissId":"cfg_m1","storyId":"s7",)"
    R"("parIndex":3,"city":"c_wan","copy_play":0,"silent":0,"removeCostScale":1.0)";

TEST_F(RequestLink, ReqMissionStoryActionsAndCopyFights) {
    ReqStoryActPm plain = Action();
    // The action data's own "actType" keeps its first place and takes 0.
    ReqStoryActPm withData = Action();
    // "actType" and "city" collide with fields of the record: 5 becomes 0 and "x" becomes "c_wan",
    // both in their original positions, while "give" passes through.
    withData.extInfoJs = JsonMapper::ToObject(R"({"actType":5,"give":{"p1":2},"city":"x"})");
    withData.repObj = JsonMapper::ToObject(R"({"name":"曹操"})");
    withData.copy_play = 1;
    withData.silent = true;
    // 0.5 is exact in binary, so widening the float to double gives 0.5 again; 0.1f would not
    // widen to the double 0.1.
    withData.removeCostScale = 0.5f;
    int ruleCalls = 0;
    withData.gotoRule = [&] { ++ruleCalls; };
    withData.loadingMod = 1;
    // A second handle on the nested value, taken before sending because the record's own handle is
    // gone afterwards. It shows that disposal lets go of the data without clearing it.
    const JsonData give = withData.extInfoJs["give"];
    ReqStoryActPm fight = Action();
    fight.extInfoJs = JsonMapper::ToObject(R"({"fightId":"f2"})");
    const Sent rows[] = {
        {"ReqDoStoryAction",
         [&] { ReqMissionStory::ReqDoStoryAction(plain); },
         {Env("c2s_rid_mission_story", std::string(R"({"actType":0,)") + kFields + "}")}},
        {"ReqDoStoryAction with action data",
         [&] { ReqMissionStory::ReqDoStoryAction(withData); },
         {Env(
             "c2s_rid_mission_story",
             R"({"actType":0,"give":{"p1":2},"city":"c_wan","repObj":{"name":"曹操"},"area":"storyCfg_root1",)"
             R"("missId":"m1","cfgMissId":"cfg_m1","storyId":"s7","parIndex":3,"copy_play":1,"silent":1,)"
             R"("removeCostScale":0.5})")}},
        {"ReqStoryCopyFight",
         [&] { ReqMissionStory::ReqStoryCopyFight(fight); },
         {Env("c2s_rid_mission_extFight", std::string(R"({"fightId":"f2","actType":0,)") + kFields + "}")}},
    };
    ExpectSent(rows);

    // Each record is disposed after sending: callbacks and JSON gone, the rest kept.
    EXPECT_FALSE(withData.extInfoJs);
    EXPECT_FALSE(withData.repObj);
    EXPECT_FALSE(withData.gotoRule);
    EXPECT_FALSE(withData.loadingMod.has_value());
    // Disposal puts the scale back from 0.5 to 1, while plain fields such as the area, copy_play
    // and silent keep their values.
    EXPECT_EQ(withData.removeCostScale, 1.0f);
    EXPECT_EQ(withData.area, "storyCfg_root1");
    EXPECT_EQ(withData.copy_play, 1);
    EXPECT_TRUE(withData.silent);
    // The rule callback is dropped by disposal without having been run.
    EXPECT_EQ(ruleCalls, 0);
    EXPECT_FALSE(fight.extInfoJs);
    // The caller's action data is left as it was.
    EXPECT_EQ(give.ToJson(), R"({"p1":2})");
    // Only the second record's info starts like this: the plain one continues with "area" after
    // "actType", and the fight starts with "fightId".
    EXPECT_EQ(log.Count(platform::LogType::Warning, R"(info = {"actType":0,"give":{"p1":2})"), 1);
}

TEST(ReqMissionStory, TheInfoSharesTheActionDataAndCopiesTheReplacements) {
    ReqStoryActPm pm = Action();
    // The number under "repObj" is there to be replaced: the record's own repObj takes over its
    // first place in the info.
    pm.extInfoJs = JsonMapper::ToObject(R"({"repObj":1,"give":{"p1":2}})");
    pm.repObj = JsonMapper::ToObject(R"({"name":{"zh":"曹操"}})");
    const JsonData info =
        ReqMissionStory::GetInfoJsFromPm(pm, ReqMissionStory::DO_STORY_WATCH_COMMON_LONG_BATTLE);
    EXPECT_EQ(info.ToJson(), std::string(R"({"repObj":{"name":{"zh":"曹操"}},"give":{"p1":2},"actType":1,)") +
                                 kFields + "}");
    // Same identity means that "give" is shared with the record. The next check looks one level
    // down in "repObj", because a shallow copy would still share "name".
    EXPECT_EQ(info["give"].Identity(), pm.extInfoJs["give"].Identity());
    EXPECT_NE(info["repObj"]["name"].Identity(), pm.repObj["name"].Identity());

    // Built from the same record as above, yet "actType" is now 0, since the pair is fixed to
    // DO_STORY_ACTION.
    const JsonData pair = ReqMissionStory::GetCmdAndInfoJsFromPm(pm);
    EXPECT_EQ(pair.ToJson(),
              std::string(R"({"cmd":"c2s_rid_mission_story","info":{"repObj":{"name":{"zh":"曹操"}},)") +
                  R"("give":{"p1":2},"actType":0,)" + kFields + "}}");
    // Building is not sending: the record keeps everything.
    EXPECT_TRUE(pm.extInfoJs);
    EXPECT_TRUE(pm.repObj);
}

}  // namespace
}  // namespace tez
