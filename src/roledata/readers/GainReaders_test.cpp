// The player's values (base of the player-init table plus the player's bonuses), materials with
// their caps and count texts, conscription, and the chat clear at logout.
#include <gtest/gtest.h>

#include <string>

#include "app/GameTime.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/CoreExceptions.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/base/RGenerals.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RMaterials.h"
#include "roledata/readers/ROthers.h"
#include "roledata/readers/RPlayerGain.h"
#include "roledata/readers/RRedifs.h"
#include "roledata/readers/ReadersTestFixture.h"
#include "roledata/readers/RoleDataReadersRegistration.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

using TezJson::JsonMapper;

// Each test sets the base table and applies server data on top, then reads the sums back through
// the static readers.
class GainReadersTest : public ReadersTest {
  protected:
    // Sets the "playerInit" table, the base part of each value; the bonuses come from Apply.
    static void Bases(const std::string& json) { Table("playerInit", json); }
};

TEST_F(GainReadersTest, BaseAndBonusesAddUpEachBonusTruncatedOnItsOwn) {
    Bases(R"({"armyTop":{"value":10},"share":{"value":20},"shown":{"value":12.345},
              "att":{"value":3}})");
    // A player value has two bonus parts, the plain key and its "build_" twin; the generals'
    // bonuses sit under "gen_gain" with a "gain_" prefix.
    Apply(R"({"player_gain":{"armyTop":{"value":1.9},"build_armyTop":{"value":0.9},
                             "negative":{"value":-1.5},"build_negative":{"value":-1.5}},
              "gen_gain":{"gain_att":{"value":2.7},"gain_attbwork":{"value":4.2}}})");
    EXPECT_EQ(RPlayerGain::GetOpenArmyTop(), 11);  // 10 + 1 + 0, not 10 + trunc(2.8) = 12
    // The float form keeps the fractions that the integer form drops: 10 + 1.9 + 0.9 = 12.8.
    EXPECT_FLOAT_EQ(RPlayerGain::GetAllValueFloatPercent("armyTop"), 12.8f);
    // Stored values are percentages here, so 20 reads as 0.2.
    EXPECT_FLOAT_EQ(RPlayerGain::GetAllValueFloat("share"), 0.2f);
    // The display form keeps two decimals: 12.345 / 100 = 0.12345 becomes 0.12.
    EXPECT_FLOAT_EQ(RPlayerGain::GetAllValueFloatShow("shown"), 0.12f);
    EXPECT_EQ(RPlayerGain::GetAllValueInt("negative"), -2);  // toward zero: -1 + -1
    EXPECT_EQ(RPlayerGain::GetAllValueInt("nothing"), 0);
    // Base 3 plus the truncated bonus 2.7 gives 3 + 2 = 5.
    EXPECT_EQ(RPlayerGain::GetGenAllValueInt("att"), 5);
    // The work value reads "gain_attbwork", not "gain_att", and truncates 4.2 to 4.
    EXPECT_EQ(RPlayerGain::GetGenWorkValueInt("att"), 4);
    // A key without any data returns the caller's default.
    EXPECT_FLOAT_EQ(RPlayerGain::GetValue("nothing", 7.5f), 7.5f);
    EXPECT_EQ(RPlayerGain::GetMaxArmy(), 5);

    // The roster's soldier cap takes the gain "genRedifPlus" once the readers are registered.
    Apply(R"({"player_gain":{"genRedifPlus":{"value":30}}})");
    // Before the registration the roster has no source for the gain, so the bonus of 30 applied
    // above does not count yet.
    EXPECT_EQ(RGenerals::GetGenLifeTopNumByLv(0), 0);
    RegisterRoleDataReaders();
    EXPECT_EQ(RGenerals::GetGenLifeTopNumByLv(0), 30);
}

TEST_F(GainReadersTest, TroopLevelCapsByPositionAndOutsideTheRange) {
    Apply(R"({"player_gain":{"zhenYueTopLv":{"value":3},"suiMangTopLv":{"value":8}}})");
    // Positions 0 and 5 are the two ends of the valid range; the loop below tries the neighbours
    // just outside it, which must throw instead of returning a level.
    EXPECT_EQ(RPlayerGain::GetTroopTopLv(0), 3);
    EXPECT_EQ(RPlayerGain::GetTroopTopLv(5), 8);
    for (int pos : {-1, 6}) {
        SCOPED_TRACE(pos);
        EXPECT_THROW(RPlayerGain::GetTroopTopLv(pos), ArgumentOutOfRangeException);
    }
}

TEST_F(GainReadersTest, CapsAndHourlyOutputsOfMaterials) {
    Bases(R"({"resourceTop":{"value":1000},"bookTopNum":{"value":40},"jadeTop":{"value":7},
              "redifTop":{"value":100},"redifTop0":{"value":10},"redifTop3":{"value":1},
              "copperOutput":{"value":100},"copperOutputP":{"value":50},
              "foodOutput":{"value":60},"resourceOutput":{"value":40},"foodOutputP":{"value":10},
              "resourceOutputP":{"value":15}})");
    // The copper cap does not come from the base table but from this hook, hence 5000 in the
    // copper row.
    RPlayerGain::getCopperNumLimit.Install([] { return 5000; });
    // "food" and "stone" share the cap "resourceTop". "redifAll" sums the soldier caps, 100 + 10 +
    // 1 = 111, with the absent types counted as 0. Copper yields 100 x (1 + 0.5) = 150, and the
    // base output leaves the percentage bonuses out.
    struct Case {
        const char* id;
        int32_t top;
        int32_t out;
        int32_t outBase;
    } cases[] = {
        {"food", 1000, 125, 100},  // (60 + 40) x (1 + 0.1 + 0.15)
        {"stone", 1000, 46, 40},   // (0 + 40) x (1 + 0 + 0.15)
        {"copper", 5000, 150, 100}, {"book", 40, 0, 0}, {"redifAll", 111, 0, 0},
        {"jade", 7, 0, 0},          {"gold", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(RPlayerGain::GetMaterialsTopNum(c.id), c.top);
        // The materials reader must agree with the gain reader on every cap.
        EXPECT_EQ(RMaterials::GetMatTopLmt(c.id), c.top);
        EXPECT_EQ(RPlayerGain::GetMaterialsOut(c.id), c.out);
        EXPECT_EQ(RPlayerGain::GetMaterialsOutBase(c.id), c.outBase);
    }
}

TEST_F(GainReadersTest, ConscriptionRateSpeedUpAndABrokenShare) {
    Bases(R"({"redifOutPut":{"value":60},"redifCostREDP":{"value":50},
              "redifOutPut2":{"value":60},"redifCostREDP2":{"value":100}})");
    // Type -1 reads the keys without a suffix. A time reduction of 50 percent doubles the rate: 60
    // / (1 - 0.5) = 120.
    EXPECT_FLOAT_EQ(RPlayerGain::GetReidfOutSecond(-1), 120.0f);
    {
        LogCapture logs;
        // A reduction of 100 percent would divide by 1 - 1 = 0, so it is logged and left out, and
        // the plain rate of 60 remains.
        EXPECT_FLOAT_EQ(RPlayerGain::GetReidfOutSecond(2), 60.0f);
        EXPECT_TRUE(logs.Contains("异常的征兵时间减少数据：1"));
    }
    const int64_t now = GameTime::GetTimestamp();
    Apply(R"({"timestamps":{"zhengbinglingTime":{"value":)" + std::to_string(now + 90) + "}}}");
    EXPECT_FLOAT_EQ(RPlayerGain::GetRedifSpeedUp(), 2.0f);  // no "recruitSpeedUp" constant
    // The speed-up multiplies the rate found above: 120 x 2 = 240.
    EXPECT_FLOAT_EQ(RPlayerGain::GetReidfOutSecond(-1), 240.0f);
    EXPECT_EQ(RRedifs::GetRedifSpeedupTime(), 90);
    // Once the table has the constant, it replaces the default factor of 2.
    Table("basic", R"({"public":{"recruitSpeedUp":1.5}})");
    EXPECT_FLOAT_EQ(RPlayerGain::GetRedifSpeedUp(), 1.5f);
    // An end time equal to the present counts as over: the factor falls back to 1 and no time is
    // left.
    Apply(R"({"timestamps":{"zhengbinglingTime":{"value":)" + std::to_string(now) + "}}}");
    EXPECT_FLOAT_EQ(RPlayerGain::GetRedifSpeedUp(), 1.0f);
    EXPECT_EQ(RRedifs::GetRedifSpeedupTime(), 0);
}

TEST_F(GainReadersTest, MaterialsSoldiersAndCountTexts) {
    Bases(R"({"redifTop":{"value":5},"redifTop0":{"value":5},"resourceTop":{"value":9}})");
    Apply(R"({"materials":{"gold":12,"food":9,"redif":4,"redif0":3,"redif3":1}})");
    EXPECT_EQ(RMaterials::GetGold(), 12);
    EXPECT_EQ(RMaterials::GetMaterial("nothing"), 0);
    struct Redif {
        // Type -1 reads "redif" and type 3 reads "redif3"; types 4 and -2 have no soldiers and
        // give 0 rather than an error.
        int type;
        int64_t num;
    } redifs[] = {{-1, 4}, {0, 3}, {3, 1}, {4, 0}, {-2, 0}};
    for (const Redif& r : redifs) {
        SCOPED_TRACE(r.type);
        EXPECT_EQ(RMaterials::GetRedif(r.type), r.num);
    }
    EXPECT_EQ(RMaterials::GetRedifAll(), 8);

    // The text of a count that has reached its cap; food holds 9 of 9, so equality is enough.
    const std::string capped = LanguageCFG::AddIndexColor("9", 0);
    // Style 0 and 7 give the bare number, style 1 colours it at the cap, and style 11 also appends
    // the cap.
    struct Text {
        const char* id;
        int style;
        std::string text;
    } texts[] = {
        {"food", 0, "9"},     {"food", 1, capped}, {"food", 11, capped + "/9"},
        {"food", 7, "9"},     {"gold", 1, "12"},  // no cap: never coloured
        {"redifAll", 1, "8"},                     // 8 soldiers against caps 5 + 5
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(std::string(t.id) + " " + std::to_string(t.style));
        EXPECT_EQ(RMaterials::GetIDNumStr(t.id, t.style), t.text);
    }
    // Only "redif0" is sent, and the other counts stay: 4 + 7 + 1 = 12, now above the summed cap
    // of 10 and therefore coloured.
    Apply(R"({"materials":{"redif0":7}})");
    EXPECT_EQ(RMaterials::GetIDNumStr("redifAll", 1), LanguageCFG::AddIndexColor("12", 0));
    // GetIDNumStr above colours the 9 for the same numbers and style; this lower-level call does
    // not, so the two cannot replace each other.
    EXPECT_EQ(RMaterials::GetNumStrStyle(9, 9, 11), "9/9");  // the count part is never coloured
    EXPECT_EQ(RMaterials::GetNumStrStyle(9, 9, 1), capped);
}

TEST_F(GainReadersTest, ConscriptionState) {
    // Type -1 means the key without a suffix; other types append their number.
    EXPECT_EQ(RRedifs::GetTypeKey("redifTop", -1), "redifTop");
    EXPECT_EQ(RRedifs::GetTypeKey("redifTop", 2), "redifTop2");
    EXPECT_EQ(RRedifs::GetRedifKey(3), "r3");
    Apply(R"({"redifsFactory":{"redifs0":{"all_amount":2.5,"last_time":9,
                "redif_list":{"b1":{"now_redif":1.7,"init_redif":1.6},"b2":{"now_redif":2.9,"init_redif":1.6}}},
                "redifs1":{"all_amount":3.5}},
              "any":{"recruit_auto0":{"value":1},"recruit_auto":{"value":2}}})");
    // Type 0 has entries in its "redif_list"; type 1 has a total but no list, so nothing is being
    // conscripted there.
    EXPECT_TRUE(RRedifs::IsRedifing(0));
    EXPECT_FALSE(RRedifs::IsRedifing(1));
    EXPECT_EQ(RRedifs::GetNowAllRedif(0), 2);  // halves to even
    EXPECT_EQ(RRedifs::GetNowAllRedif(1), 4);
    EXPECT_EQ(RRedifs::GetRecruitLastTime(0), 9);
    // Each entry is truncated before adding, 1.7 to 1 and 2.9 to 2; truncating the sum 4.6 would
    // give 4.
    EXPECT_EQ(RRedifs::GetNowRedif(0), 3);      // 1 + 2
    // Here the sum is truncated instead: 1.6 + 1.6 = 3.2 gives 3, while truncating each entry
    // would give 2.
    EXPECT_EQ(RRedifs::GetNowInitRedif(0), 3);  // trunc(3.2)
    EXPECT_TRUE(RRedifs::IsAuto(0));
    // Only the value 1 switches the automatic mode on; type -1 holds 2.
    EXPECT_FALSE(RRedifs::IsAuto(-1));
    // Neither type has data in the tree, and the readers must answer 0 instead of following the
    // null node.
    for (int type : {2, 7}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(RRedifs::GetRedifDtCls(type), nullptr);
        EXPECT_EQ(RRedifs::GetNowRedif(type), 0);
        EXPECT_EQ(RRedifs::GetRecruitLastTime(type), 0);
    }
}

TEST_F(GainReadersTest, DisposingTheServicesClearsTheChatCache) {
    ROthers::instance().Start();
    EXPECT_EQ(ROthers::clearCacheMSGCalls, 0);
    ROthers::instance().Dispose();
    // The second call finds the service already stopped, so the count below stays at 1.
    ROthers::instance().Dispose();  // once per life
    EXPECT_EQ(ROthers::clearCacheMSGCalls, 1);
}

}  // namespace
}  // namespace tez::test
