/*
 * Pins down the exact JSON of the records and the rules that decide whether a record is written at
 * all. The tests take generals from the fixture, call the static functions of EffectRunHandle and
 * compare whole JSON texts, so a changed member order or number format fails as well. The Add
 * functions write to the fixture's runList or to a list made in the test. Some tests also switch
 * flags in ServerLogic, which the filters read on the next call.
 */
#include <gtest/gtest.h>

#include "battle/engine/EffectRunHandle.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/SkillRunHandle.h"
#include "battle/engine/ai/WarChessCombatEvaluation.h"
#include "battle/testing/BattleRulesTestFixture.h"

namespace tez {
namespace {

using platform::LogType;
using TezJson::JsonData;
using H = EffectRunHandle;

class EffectRunHandleRecords : public test::BattleRulesTest {};

TEST_F(EffectRunHandleRecords, NumericRecordKeysByMode) {
    // The first general of side 0 has hash 0 in the expected texts; those of side 1 start at 1000.
    const GenDataPtr g = AddGen(0, "g1", {2, 3});
    struct Case {
        SkillRunMode mode;
        const char* key;
        float val;
        float valRaw;
        int index;
        // The whole expected text, which fixes the order in which CreatSkillRunData adds its
        // members.
        const char* json;
    };
    // The first row traces a value change: 499 - 500 gives "i" -1.0. The Presentation row has
    // fractions to show the cut toward zero, 5.9 to 5 and -1.5 to -1, and no "i", since its
    // numbers are a cell.
    const Case cases[] = {
        {SkillRunMode::FieldChange, "life", 499, 500, -1,
         R"({"mode":1,"key":"life","i":-1.0,"x":2,"y":3,"hash":0,"val":499.0,"valRaw":500.0})"},
        {SkillRunMode::ArrayChange, "buffLvArr", 3, 1, 4,
         R"({"mode":2,"key":"buffLvArr","i":2.0,"x":2,"y":3,"hash":0,"val":3.0,"valRaw":1.0,"index":4})"},
        {SkillRunMode::Presentation, "s1", 5.9f, -1.5f, -1,
         R"({"mode":0,"key":"s1","x":2,"y":3,"hash":0,"attX":5,"attY":-1})"},
        {SkillRunMode::TurnToward, "s1", 4, 1, -1,
         R"({"mode":3,"key":"s1","x":2,"y":3,"hash":0,"attX":4,"attY":1})"},
        {SkillRunMode::Jump, "jump", 6, 2, -1,
         R"({"mode":11,"key":"jump","x":2,"y":3,"hash":0,"jumpX":6,"jumpY":2})"},
        {SkillRunMode::Die, "genDie", 0, 0, -1, R"({"mode":4,"key":"genDie","x":2,"y":3,"hash":0})"},
        {SkillRunMode::ClearValTmp, "", 0, 0, -1, R"({"mode":8,"key":"","x":2,"y":3,"hash":0})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The index goes in for every row but may show only in the ArrayChange text.
        EXPECT_EQ(H::CreatSkillRunData(g, c.mode, c.key, c.val, c.valRaw, c.index, false).ToJson(), c.json);
    }
    // A value that cannot be a cell still gives a defined one.
    EXPECT_EQ(H::CreatSkillRunData(g, SkillRunMode::Jump, "jump", std::numeric_limits<float>::quiet_NaN(),
                                   1e20f, -1, false)
                  .ToJson(),
              R"({"mode":11,"key":"jump","x":2,"y":3,"hash":0,"jumpX":0,"jumpY":2147483647})");
}

TEST_F(EffectRunHandleRecords, FilterOfUnchangedValues) {
    const GenDataPtr g = AddGen(0, "g1");
    // Equal values in both value modes, so neither call may leave a record.
    H::AddSkillRunData(runList, g, SkillRunMode::FieldChange, "life", 500, 500, -1, false);
    H::AddSkillRunData(runList, g, SkillRunMode::ArrayChange, "buffLvArr", 1, 1, 0, false);
    EXPECT_EQ(runList.Count(), 0);
    H::AddSkillRunData(runList, g, SkillRunMode::FieldChange, "life", 499, 500, -1, false);
    // The numbers are equal here too, but they name a cell, so the record must pass the filter.
    H::AddSkillRunData(runList, g, SkillRunMode::TurnToward, "s1", 0, 0, -1, false);
    // No general, no record: the count of 2 below comes from the two calls before this one.
    H::AddSkillRunData(runList, nullptr, SkillRunMode::FieldChange, "life", 1, 2, -1, false);
    ASSERT_EQ(runList.Count(), 2);
    EXPECT_EQ(runList[0]["val"].ToFloat(), 499);
    EXPECT_EQ(runList[0]["valRaw"].ToFloat(), 500);
}

TEST_F(EffectRunHandleRecords, SupportUnitsAreAddressedByCode) {
    // Made by hand and put on no team: building a record reads nothing but the general itself.
    const GenDataPtr king = std::make_shared<GenData>();
    king->hash = 12345;
    king->flag = 1;
    king->isKingSign = true;
    EXPECT_EQ(H::CreatSkillRunData(king, SkillRunMode::FieldChange, "life", 2, 1, -1, false).ToJson(),
              R"({"mode":1,"key":"life","i":1.0,"x":99345,"y":1,"hash":12345,"val":2.0,"valRaw":1.0})");
    // Both modes describe a direction from a cell, which a unit beside the board does not have.
    EXPECT_TRUE(H::CreatSkillRunData(king, SkillRunMode::Presentation, "s1", 1, 1, -1, false).IsNull());
    EXPECT_TRUE(H::CreatSkillRunData(king, SkillRunMode::TurnToward, "s1", 1, 1, -1, false).IsNull());
    // Swaps the two flags to show that either one alone leads to the coded address, and that Die,
    // unlike Presentation, is recorded for such units.
    king->isKingSign = false;
    king->isDoctor = true;
    EXPECT_EQ(H::CreatSkillRunData(king, SkillRunMode::Die, "genDie", 0, 0, -1, false)["x"].ToInt(), 99345);
}

TEST_F(EffectRunHandleRecords, DeadGeneralsGetTextAndForcedRecordsOnly) {
    const GenDataPtr g = AddGen(0, "g1");
    // Set directly instead of through CaseGenDie, so runList starts out empty.
    g->isDie = true;
    H::AddSkillRunData(runList, g, SkillRunMode::FieldChange, "life", 0, 5, -1, false);
    EXPECT_EQ(runList.Count(), 0);
    // force is true here, and that alone gets a numeric record past the check for the dead.
    H::AddSkillRunData(runList, g, SkillRunMode::ActiveSkillEnd, "s1", 0, 0, -1, true);
    // The text overload has no force argument and needs none, as it never asks whether the general
    // is dead.
    H::AddSkillRunData(runList, g, SkillRunMode::TextArrayChange, "buffIDArr", "", "b1", 2);
    ASSERT_EQ(runList.Count(), 2);
    EXPECT_EQ(runList[0]["mode"].ToInt(), 16);
    EXPECT_EQ(runList[1].ToJson(),
              R"({"mode":6,"key":"buffIDArr","hash":0,"val":"","valRaw":"b1","index":2})");
}

TEST_F(EffectRunHandleRecords, TextRecordModes) {
    const GenDataPtr g = AddGen(1, "e1");
    EXPECT_EQ(H::CreatSkillRunData(g, SkillRunMode::TextChange, "showName", "b", "a", -1).ToJson(),
              R"({"mode":5,"key":"showName","hash":1000,"val":"b","valRaw":"a"})");
    // A numeric mode given to the text overload: the texts are left out, the rest is still
    // returned, and one error is logged.
    EXPECT_EQ(H::CreatSkillRunData(g, SkillRunMode::FieldChange, "life", "b", "a", -1).ToJson(),
              R"({"mode":1,"key":"life","hash":1000})");
    EXPECT_EQ(logs.Count(LogType::Error, "CreatSkillRunData() 字符串变化不应该有5、6以外模式！"), 1);
    EXPECT_TRUE(
        H::CreatSkillRunData(nullptr, SkillRunMode::TextArrayChange, "buffIDArr", "b", "a", 0).IsNull());
}

TEST_F(EffectRunHandleRecords, PresentationRecordsLeftOutWhileTheAiRuns) {
    const GenDataPtr g = AddGen(0, "g1");
    // Sends each mode number from 0 to 16 through the numeric overload into a fresh list and
    // returns the modes that got through. The values 2 and 1 differ, so the filter for unchanged
    // values cannot hide a mode.
    auto modesWritten = [&] {
        JsonData list = JsonData::NewArray();
        for (int mode = 0; mode <= 16; ++mode)
            H::AddSkillRunData(list, g, static_cast<SkillRunMode>(mode), "k", 2, 1, 0, false);
        std::vector<int> modes;
        for (const JsonData& r : list.Elements()) modes.push_back(r["mode"].ToInt());
        return modes;
    };
    const std::vector<int> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    EXPECT_EQ(modesWritten(), all);
    ServerLogic::isAITest = true;
    // Missing are 0, 4 and 13 to 16, the six modes IsPresentationMode accepts. Mode 3, TurnToward,
    // stays.
    EXPECT_EQ(modesWritten(), (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Set through WarChessCombatEvaluation but read by AddSkillRunData as
    // ServerLogic::creatReviewData, so the next check also needs both names to reach the same
    // flag. isAITest is still on, which shows that review data outweighs it.
    WarChessCombatEvaluation::creatReviewData = true;
    EXPECT_EQ(modesWritten(), all);
}

TEST_F(EffectRunHandleRecords, Containers) {
    // The negative y comes back unchanged, as no bounds are applied to a cell entry.
    EXPECT_EQ(H::CreatSkillGridData(3, -2).ToJson(), R"({"x":3,"y":-2,"runList":[]})");
    EXPECT_EQ(SkillRunHandle::GetSkillData(7).ToJson(), R"({"t":"skill","nowRound":7,"skillGridList":[]})");
}

TEST_F(EffectRunHandleRecords, DeathMovesTheGeneral) {
    // The last argument is the life: 3 keeps this general alive, while 0 below makes the other
    // ready to die.
    const GenDataPtr alive = AddGen(1, "e1", {4, 4}, 3);
    const GenDataPtr dying = AddGen(1, "e2", {5, 4}, 0);
    H::CaseGenDie(alive, runList);
    H::CaseGenDie(nullptr, runList);
    // Neither a living general nor a null one may leave a trace.
    EXPECT_EQ(runList.Count(), 0);

    H::CaseGenDie(dying, runList);
    EXPECT_TRUE(dying->isDie);
    // Only the dying general changes lists; the other keeps its place in the same team.
    EXPECT_EQ(war->teamList[1]->genList, std::vector<GenDataPtr>{alive});
    EXPECT_EQ(war->teamList[1]->dieGenList, std::vector<GenDataPtr>{dying});
    ASSERT_EQ(runList.Count(), 2);
    // The presentation record comes first, then the Die record. Its attX and attY are the zeros
    // passed as val and valRaw, not a real target.
    EXPECT_EQ(runList[0].ToJson(), R"({"mode":0,"key":"genDie","x":5,"y":4,"hash":1001,"attX":0,"attY":0})");
    EXPECT_EQ(runList[1].ToJson(), R"({"mode":4,"key":"genDie","x":5,"y":4,"hash":1001})");

    // Once only.
    H::CaseGenDie(dying, runList);
    // The second call stops at isDie, so neither the records nor the list of the dead grow.
    EXPECT_EQ(runList.Count(), 2);
    EXPECT_EQ(war->teamList[1]->dieGenList.size(), 1u);
}

}  // namespace
}  // namespace tez
