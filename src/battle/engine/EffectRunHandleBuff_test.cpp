/*
 * Checks how buff slots are filled, refreshed, refused, used up, emptied and passed between two
 * generals. Every test starts from the same small skill table, with one general as the effect's
 * target and one as the attacker. The calls go through a single handle, and the results are read
 * both from the generals' slots and from the records. State builds up inside a test, so later
 * steps rely on the slots left by earlier ones, and the record list is cleared where only the next
 * step's records matter.
 */
#include <gtest/gtest.h>

#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/EffectRunHandle.h"
#include "battle/engine/SkillLogic.h"
#include "battle/testing/BattleRulesTestFixture.h"

namespace tez {
namespace {

using platform::LogType;
using TezJson::JsonData;
using WarChess::SkillLogic;
using H = EffectRunHandle;

class EffectRunHandleBuff : public test::BattleRulesTest {
  protected:
    void SetUp() override {
        BattleRulesTest::SetUp();
        // The table serves the code that looks a buff up by id, such as removing and moving.
        // AddBuff takes mode and asMode as arguments instead, so a test may pass values that
        // differ from the table.
        SetSkillObj(R"({
          "good1":{"type":2,"mode":5,"asMode":-1}, "good2":{"type":2,"mode":5,"asMode":-1},
          "bad1":{"type":2,"mode":6,"asMode":-1}, "bad2":{"type":2,"mode":6,"asMode":-1},
          "badFixed":{"type":2,"mode":6,"asMode":0}, "badPure":{"type":2,"mode":6,"asMode":-2},
          "buffA_DC":{"type":2,"mode":5,"asMode":0}, "buffB_EY":{"type":2,"mode":6,"asMode":0}})");
        eff = AddGen(0, "e", {1, 1});
        att = AddGen(1, "p", {2, 1});
        // The handle appends to the same array the fixture holds, so reading or clearing runList
        // in a test acts on the handle's records.
        handle.runList = runList;
    }
    // Level 3 and the values 1.5 and 2.5 are fixed so that later checks can recognise them. The
    // defaults of 0 uses and 0 rounds give a buff that does not run out.
    void Add(const GenDataPtr& g, const std::string& id, int mode, int asMode, int times = 0, int round = 0) {
        handle.AddBuff(g, id, mode, asMode, 1.5f, 2.5f, 3, times, round);
    }
    // Ids come in slot order with the gaps closed, so the result shows the order but not the slot
    // numbers.
    std::vector<std::string> Ids(const GenDataPtr& g) const {
        std::vector<std::string> ids;
        for (const auto& id : g->buffIDArr) {
            if (!id.empty()) ids.push_back(id);
        }
        return ids;
    }
    // Each key is followed by a space, so an expected string ends with one too.
    std::string Keys() const {
        std::string out;
        for (const JsonData& r : runList.Elements()) out += r["key"].ToText() + " ";
        return out;
    }

    GenDataPtr eff;
    GenDataPtr att;
    H handle;
};

TEST_F(EffectRunHandleBuff, AddAndRefresh) {
    handle.AddBuff(eff, "bad1", 6, -1, 10, 0, 2, 3, 4);
    EXPECT_EQ(eff->buffIDArr[0], "bad1");
    EXPECT_EQ(eff->buffLvArr[0], 2);
    EXPECT_EQ(eff->buffRunRound[0], -100);
    EXPECT_EQ(eff->buffTimesArr[0], 3);
    EXPECT_EQ(eff->buffRoundArr[0], 4);
    EXPECT_EQ(eff->buffVal0[0], 10);
    // buffVal1 did not change: no record for it.
    EXPECT_EQ(Keys(), "buffIDArr buffLvArr buffRunRound buffTimesArr buffRoundArr buffVal0 ");
    EXPECT_EQ(runList[0].ToJson(),
              R"({"mode":6,"key":"buffIDArr","hash":0,"val":"bad1","valRaw":"","index":0})");

    // With slot 1 taken as well, the refresh below must find slot 0 by its id and not just take
    // the last or next slot.
    handle.AddBuff(eff, "good1", 5, -1, 0, 0, 1, 0, 0);
    // Any value other than -100 would do; it shows that a refresh resets the field.
    eff->buffRunRound[0] = 7;
    runList.Clear();
    // The level drops from 2 to 1 and the uses from 3 to 1: a refresh replaces, it does not keep
    // the stronger buff.
    handle.AddBuff(eff, "bad1", 6, -1, 20, 5, 1, 1, 6);
    EXPECT_EQ(Ids(eff), (std::vector<std::string>{"bad1", "good1"}));
    EXPECT_EQ(eff->buffLvArr[0], 1);
    EXPECT_EQ(eff->buffRunRound[0], -100);
    EXPECT_EQ(eff->buffTimesArr[0], 1);
    EXPECT_EQ(eff->buffRoundArr[0], 6);
    EXPECT_EQ(eff->buffVal0[0], 20);
    EXPECT_EQ(eff->buffVal1[0], 5);
    // The id is recorded even though it did not change, unlike the numeric records.
    EXPECT_EQ(runList[0]["valRaw"].ToText(), "bad1");
}

TEST_F(EffectRunHandleBuff, TenSlotsAtMost) {
    // These ids are not in the table, and asMode -2 skips immunity and blockers, so only the
    // number of slots can refuse one.
    for (int i = 0; i < GenData::buffLen; ++i) Add(eff, "b" + std::to_string(i), 5, -2);
    Add(eff, "b10", 5, -2);
    EXPECT_EQ(Ids(eff).size(), 10u);
    EXPECT_EQ(logs.Count(LogType::Error, "e 人物身上buff叠加过多，该buff无法叠加：b10"), 1);
    // A freed slot is taken again.
    handle.DelBuff(eff, 4);
    Add(eff, "b10", 5, -2);
    EXPECT_EQ(eff->buffIDArr[4], "b10");
}

TEST_F(EffectRunHandleBuff, ImmunityAndBlocking) {
    // An empty blocker or immuneTo means the case has none. blockerUsesAfter is compared only when
    // there is a blocker, which starts with 2 uses: 1 means it was spent once, 2 that it was not
    // asked.
    struct Case {
        const char* name;
        const char* blocker;
        const char* immuneTo;
        const char* buff;
        int mode;
        int asMode;
        bool added;
        int blockerUsesAfter;
    };
    const Case cases[] = {
        {"insight blocks an unfavourable buff", "buffA_DC", "", "bad1", 6, -1, false, 1},
        {"insight blocks a block-only buff", "buffA_DC", "", "badFixed", 6, 0, false, 1},
        {"insight lets an unblockable buff in", "buffA_DC", "", "badPure", 6, -2, true, 2},
        {"insight lets a favourable buff in", "buffA_DC", "", "good1", 5, -1, true, 2},
        {"dizziness blocks a favourable buff", "buffB_EY", "", "good1", 5, -1, false, 1},
        {"immune to an ordinary buff", "", "bad1", "bad1", 6, -1, false, 0},
        {"immunity does not stop an unblockable buff", "", "badPure", "badPure", 6, -2, true, 0},
        {"immunity does not stop a block-only buff", "", "badFixed", "badFixed", 6, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The general is shared by the cases, so ids and immunities are wiped to keep one case
        // from deciding the next.
        eff->buffIDArr = {};
        eff->debuff = {};
        // Added as unblockable so that it enters whatever its mode; it lands in slot 0, where its
        // uses are read below.
        if (*c.blocker) Add(eff, c.blocker, 5, -2, 2);
        // A late entry is used so that a search looking only at the front of the list would fail.
        if (*c.immuneTo) eff->debuff[9] = c.immuneTo;
        Add(eff, c.buff, c.mode, c.asMode);
        EXPECT_EQ(BasicDataLogic::CaseGenBuff(*eff, c.buff), c.added);
        if (*c.blocker) {
            EXPECT_EQ(eff->buffTimesArr[0], c.blockerUsesAfter);
        }
    }
}

TEST_F(EffectRunHandleBuff, UsesAndSteps) {
    // Uses: the last one takes the buff away, its other values stay in the slot.
    Add(eff, "good1", 5, -1, 2, 0);
    SkillLogic::CaseGenBuffTimes(eff, runList, 0);
    EXPECT_EQ(eff->buffTimesArr[0], 1);
    SkillLogic::CaseGenBuffTimes(eff, runList, 0);
    EXPECT_EQ(Ids(eff), std::vector<std::string>{});
    // Level 3 comes from Add and outlives the buff, since only the id is cleared.
    EXPECT_EQ(eff->buffLvArr[0], 3);
    // There is no slot 99; the call passes by simply returning.
    SkillLogic::CaseGenBuffTimes(eff, runList, 99);

    // Neither uses nor steps: the buff stays.
    runList.Clear();
    Add(eff, "good2", 5, -1, 0, 0);
    // If 0 were counted down like a real limit, the buff would be gone after the first pass.
    for (int i = 0; i < 6; ++i) {
        SkillLogic::CaseGenBuffTimes(eff, runList, 0);
        SkillLogic::CaseBuffRound(0, runList);
    }
    EXPECT_EQ(Ids(eff), std::vector<std::string>{"good2"});

    // Two rounds are four steps: gone at the fourth step end of its team, not before.
    Add(att, "bad1", 6, -1, 0, 4);
    for (int step = 1; step <= 3; ++step) {
        SkillLogic::CaseBuffRound(1, runList);
        EXPECT_EQ(att->buffIDArr[0], "bad1") << step;
    }
    // Ending the other team's step must not count: the value stays at the 1 left by 4, 3, 2, 1.
    SkillLogic::CaseBuffRound(0, runList);
    EXPECT_EQ(att->buffRoundArr[0], 1);
    runList.Clear();
    SkillLogic::CaseBuffRound(1, runList);
    EXPECT_EQ(att->buffIDArr[0], "");
    // The last step records the counter going to 0 first, then the emptied id.
    EXPECT_EQ(Keys(), "buffRoundArr buffIDArr ");
    SkillLogic::CaseBuffRound(5, runList);
}

TEST_F(EffectRunHandleBuff, RemoveAndMove) {
    // The four buffs fill slots 0 to 3 in this order, which decides which unfavourable one counts
    // as first.
    Add(att, "bad1", 6, -1, 2, 6);
    Add(att, "badFixed", 6, 0);
    Add(att, "bad2", 6, -1);
    Add(att, "good1", 5, -1);

    // moveDebuff with "lvArr"[0] 0: only the first unfavourable ordinary buff, P to E, with its
    // uses and steps.
    handle.effectObj = Parse(R"({"lvArr":[0]})");
    handle.MoveDebuff(eff, att);
    EXPECT_EQ(Ids(att), (std::vector<std::string>{"badFixed", "bad2", "good1"}));
    EXPECT_EQ(Ids(eff), std::vector<std::string>{"bad1"});
    EXPECT_EQ(eff->buffTimesArr[0], 2);
    EXPECT_EQ(eff->buffRoundArr[0], 6);
    EXPECT_EQ(eff->buffVal1[0], 2.5f);

    // moveBuff with 1: every favourable ordinary buff, E to P; the receiver's blockers apply.
    Add(eff, "good1", 5, -1);
    Add(eff, "good2", 5, -1);
    // Takes slot 0, freed by the move above, and has a single use.
    Add(att, "buffB_EY", 6, -2, 1);
    handle.effectObj = Parse(R"({"lvArr":[1]})");
    // good1 goes first: it is refused, spends the blocker's only use and is lost to the giver.
    // That empties slot 0, so good2 gets in there. The good1 still listed for the receiver is its
    // own from the start.
    handle.MoveBuff(eff, att);
    EXPECT_EQ(Ids(eff), std::vector<std::string>{"bad1"});
    EXPECT_EQ(Ids(att), (std::vector<std::string>{"good2", "badFixed", "bad2", "good1"}));

    // delBuff with 1: the unfavourable ordinary buffs go; block-only ones stay.
    handle.DelBuff(att);
    EXPECT_EQ(Ids(att), (std::vector<std::string>{"good2", "badFixed", "good1"}));
    handle.effectObj = Parse(R"({"lvArr":[0]})");
    // The value 0 now selects mode 5, so both favourable buffs go and badFixed stays because its
    // asMode is 0.
    handle.DelBuff(att);
    EXPECT_EQ(Ids(att), std::vector<std::string>{"badFixed"});

    // An effect without its level values does nothing.
    handle.effectObj = Parse("{}");
    handle.DelBuff(eff);
    EXPECT_EQ(Ids(eff), std::vector<std::string>{"bad1"});
    // Exactly one error: the earlier removals and moves all had a number in the list.
    EXPECT_EQ(logs.Count(LogType::Error, "lvArr"), 1);
}

}  // namespace
}  // namespace tez
