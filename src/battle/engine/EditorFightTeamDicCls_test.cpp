/*
 * Checks that merged general records return to their pool, either directly through DisObject or
 * through a team's DelGen and ClearGenDict, and that CloneFrom copies just the fields meant for
 * it. The running flag tells a record in use from a pooled one, and objCacheLen counts the pooled
 * ones. The team needs Init before its generals map can be used.
 */
#include "battle/engine/EditorFightTeamDicCls.h"

#include <gtest/gtest.h>

#include "battle/engine/EditorFightTeamGenDicCls.h"

namespace tez::test {
namespace {

class EditorFightTeamDicClsTest : public ::testing::Test {
  protected:
    void SetUp() override { team.Init(); }
    void TearDown() override { team.Dispose(); }
    EditorFightTeamDicCls team;
};

// The records go back in the order a, b, c, so the next two requests get c and then b. Returning
// null leaves the count at 3.
TEST_F(EditorFightTeamDicClsTest, PoolHandsBackTheLastRecordFirst) {
    auto a = EditorFightTeamGenDicCls::GetObject();
    auto b = EditorFightTeamGenDicCls::GetObject();
    auto c = EditorFightTeamGenDicCls::GetObject();
    EXPECT_TRUE(a->running);
    EXPECT_EQ(EditorFightTeamGenDicCls::rtnObj, c);
    EditorFightTeamGenDicCls::DisObject(a);
    EditorFightTeamGenDicCls::DisObject(b);
    EditorFightTeamGenDicCls::DisObject(c);
    EditorFightTeamGenDicCls::DisObject(nullptr);
    EXPECT_EQ(EditorFightTeamGenDicCls::objCacheLen, 3);
    EXPECT_FALSE(c->running);
    EXPECT_EQ(EditorFightTeamGenDicCls::GetObject(), c);
    EXPECT_EQ(EditorFightTeamGenDicCls::GetObject(), b);
    EXPECT_TRUE(b->running);
}

// time is 77 in the source but 0 in the copy, because it is not among the copied fields.
TEST_F(EditorFightTeamDicClsTest, CloneFromCopiesTheSlotAndSetsTheSubTeam) {
    FightTeamGenDicCls source;
    source.id = "g1";
    source.life = 900;
    source.lifeBK = 30;
    source.pos = 2;
    source.time = 77;
    auto copy = EditorFightTeamGenDicCls::CloneFrom(source, 1);
    EXPECT_EQ(copy->id, "g1");
    EXPECT_EQ(copy->life, 900);
    EXPECT_EQ(copy->lifeBK, 30);
    EXPECT_EQ(copy->pos, 2);
    EXPECT_EQ(copy->tid, 1);
    EXPECT_EQ(copy->time, 0);
}

TEST_F(EditorFightTeamDicClsTest, ClearAndDeleteGiveMergedRecordsBack) {
    ASSERT_NE(team.teamGens, nullptr);
    auto merged = EditorFightTeamGenDicCls::GetObject();
    auto other = std::make_shared<FightTeamGenDicCls>();
    team.teamGens->Set("teamGen0", merged);
    team.teamGens->Set("teamGen1", other);
    team.teamGens->Set("teamGen2", EditorFightTeamGenDicCls::GetObject());

    // An unknown key changes neither the map nor the pool.
    team.DelGen("teamGen9");
    EXPECT_EQ(team.teamGens->Count(), 3);
    EXPECT_EQ(EditorFightTeamGenDicCls::objCacheLen, 0);

    team.DelGen("teamGen0");
    EXPECT_EQ(team.teamGens->Count(), 2);
    EXPECT_EQ(EditorFightTeamGenDicCls::objCacheLen, 1);
    EXPECT_FALSE(merged->running);

    team.ClearGenDict();
    EXPECT_EQ(team.teamGens->Count(), 0);
    EXPECT_EQ(EditorFightTeamGenDicCls::objCacheLen, 2);  // the plain record is dropped, not pooled
    // On an empty map both calls return at once, so the pool count stays at 2.
    team.ClearGenDict();
    team.DelGen("teamGen1");
    EXPECT_EQ(EditorFightTeamGenDicCls::objCacheLen, 2);
}

}  // namespace
}  // namespace tez::test
