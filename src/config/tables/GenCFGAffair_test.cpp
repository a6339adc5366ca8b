/*
 * Checks the affair lookups, the VIP additions, and the combination and card tables against the
 * fixture's data. gtest builds the fixture anew for each test, so its constructor loads
 * affairs.json before the test body runs. The first test depends on its order of calls, because
 * its references all name one object.
 */
#include "config/tables/GenCFGAffair.h"

#include <gtest/gtest.h>

#include "config/tables/GenCFGCombo.h"
#include "config/tables/GenCardsCFG.h"
#include "config/tables/TableAccessorTestFixture.h"

namespace tez {
namespace {

using Affair = GenCFGAffair::GenAffairCFGValue;

class GenCFGAffairTest : public test::TableAccessorTest {
  protected:
    GenCFGAffairTest() { Load("affairs.json"); }
};

TEST_F(GenCFGAffairTest, OneSharedValueObjectRefilledPerCall) {
    Affair& first = GenCFGAffair::GetAffairCFGValue(0);
    EXPECT_EQ(&first, &Affair::instance);
    // The six texts are joined so that one comparison covers them; a text read from the wrong key
    // changes the result.
    EXPECT_EQ(first.name + first.name_s + first.intro_s + first.gen_style_lmt_str + first.cond + first.build,
              "农事农耕种g0c0b0");
    EXPECT_EQ((std::vector<int>{first.type, first.tl, first.add_exp}), (std::vector<int>{0, 1, 10}));

    Affair& second = GenCFGAffair::GetAffairCFGValue(1);
    EXPECT_EQ(&second, &first);
    // The earlier reference now shows row 1: add_exp falls from 10 to 0 and build becomes empty,
    // so nothing of row 0 lingers.
    EXPECT_EQ(first.name, "商事");
    EXPECT_EQ(first.add_exp, 0);
    EXPECT_EQ(first.build, "");
    EXPECT_EQ(first.GetVideoUrl(), "AffairType1.mp4");
    EXPECT_EQ(first.GetNameImageAtlasPath(), "Image/UI/Other/Team[text_pq1]");

    GenCFGAffair::GetAffairCFGValue(5);
    EXPECT_EQ(first.name, "");
    EXPECT_EQ(first.tl, 0);
    EXPECT_EQ(GenCFGAffair::others().ToJson(), R"({"refresh":3})");
}

TEST_F(GenCFGAffairTest, VipAdditionsPerAffairType) {
    struct Case {
        int type;
        int vip;
        int expected;
    };
    // Type 0 gives 1, 2, 3 for VIP 0 to 2; VIP 8 stays at the last entry and VIP -1 gives the
    // first. Type 1 gives 0 at both levels tried.
    const Case cases[] = {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}, {0, 8, 3}, {0, -1, 1}, {1, 0, 0}, {1, 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.vip));
        EXPECT_EQ(GenCFGAffair::GetAffairGenNumAdd(c.type, c.vip), c.expected);
    }
}

TEST_F(GenCFGAffairTest, CombosGroupsAndCardSections) {
    EXPECT_EQ(GenCFGCombo::GetComboCFG("c1").ToJson(), R"({"gens":["g_cao"]})");
    EXPECT_TRUE(GenCFGCombo::GetComboCFG("c9").IsNull());
    EXPECT_EQ(GenCFGCombo::GetIDGroupCFG("gp1")["n"].ToInt(), 1);
    EXPECT_TRUE(GenCFGCombo::GetIDGroupCFG("gp9").IsNull());

    EXPECT_EQ(GenCardsCFG::GetCfgJson("sec", "s").ToText(), "t");
    EXPECT_TRUE(GenCardsCFG::GetCfgJson("sec", "x").IsNull());
    EXPECT_EQ(GenCardsCFG::GetCfgJsonInt("sec", "k", -1), 5);
    EXPECT_EQ(GenCardsCFG::GetCfgJsonInt("sec", "x", -1), -1);
    EXPECT_EQ(GenCardsCFG::GetCfgJsonInt("none", "k", 7), 7);
}

}  // namespace
}  // namespace tez
