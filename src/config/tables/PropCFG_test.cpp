/*
 * Checks the item readers against the entries of items.json. One table-driven test runs the text,
 * number and node readers over a full entry, a sparse entry, an unknown id and an empty id. A
 * second test pins the exact icon paths, including the one for an item that does not exist.
 */
#include "config/tables/PropCFG.h"

#include <gtest/gtest.h>

#include "config/tables/TableAccessorTestFixture.h"

namespace tez {
namespace {

class PropCFGTest : public test::TableAccessorTest {
  protected:
    PropCFGTest() { Load("items.json"); }
};

TEST_F(PropCFGTest, ReadersGiveTheMemberOrTheirDefault) {
    struct Case {
        const char* id;
        // The order here must match the order in which the loop joins the texts. An absent text
        // leaves nothing between its bars, so an unknown item gives six bars alone.
        std::string texts;      // name, intro, clientFun, synBag, iconId, decId, synGetBag
        // Compared position by position with the vector built in the loop, so a new number must be
        // added at the same place in both.
        std::vector<int> ints;  // mainType, extType, equType, quality, decNum, useType, stackType, pow,
                                // synBagRatio, synBagLv, synGet
        bool nodes;             // genId/packId/synArr present
    };
    const Case cases[] = {
        {"eq_w0", "铁剑|普通的剑|open||||bag_w", {1, 0, 3, 4, 1, 2, 1, 30, 5, 6, 7}, true},
        {"eq_w4", "青釭剑||||w4|d1|", {1, 4, 0, 4, 0, 0, 0, 0, 0, 0, 0}, false},
        {"nope", "||||||", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
        {"", "||||||", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        // Names the id in a failure message, since the rows share the same expectations.
        SCOPED_TRACE(c.id);
        const std::string texts = PropCFG::GetPropName(c.id) + "|" + PropCFG::GetPropIntro(c.id) + "|" +
                                  PropCFG::GetClientFun(c.id) + "|" + PropCFG::GetSynBag(c.id) + "|" +
                                  PropCFG::GetPropIconID(c.id) + "|" + PropCFG::GetPropDecId(c.id) + "|" +
                                  PropCFG::GetSynGetBag(c.id);
        EXPECT_EQ(texts, c.texts);
        const std::vector<int> ints = {
            PropCFG::GetPropMainType(c.id),  PropCFG::GetPropExtType(c.id), PropCFG::GetPropEquType(c.id),
            PropCFG::GetPropQuality(c.id),   PropCFG::GetPropDecNum(c.id),  PropCFG::GetPropUseType(c.id),
            PropCFG::GetPropStackType(c.id), PropCFG::GetPow(c.id),         PropCFG::GetSynBagRatio(c.id),
            PropCFG::GetSynBagLv(c.id),      PropCFG::GetSynGet(c.id)};
        EXPECT_EQ(ints, c.ints);
        EXPECT_EQ(!PropCFG::GetSynArr(c.id).IsNull() && !PropCFG::GetPropPackId(c.id).IsNull(), c.nodes);
        // Holds for each row, the full entry included: a missing member gives the null fallback
        // even when the item exists.
        EXPECT_TRUE(PropCFG::GetPropGenId(c.id).IsNull());
        EXPECT_EQ(PropCFG::IsEquip(c.id), c.ints[0] == 1);
    }
    EXPECT_EQ(PropCFG::GetKeyFromCFG("nope", "name", "def").ToText(), "def");
    EXPECT_TRUE(PropCFG::GetKeyFromCFG("eq_w0", "missing", TezJson::JsonData(nullptr)).IsNull());
    EXPECT_EQ(PropCFG::GetPropCFG("nope"), nullptr);
}

TEST_F(PropCFGTest, IconPaths) {
    EXPECT_EQ(PropCFG::GetPropIconUrl("eq_w4"), "Image/PropIcon/w4.png");
    EXPECT_EQ(PropCFG::GetEquipIconUrl("eq_w4"), "Image/PropIcon/w4.png");
    EXPECT_EQ(PropCFG::GetPropIconAtlasUrl("eq_w4"), "Image/UI/Public/Common0[w4]");
    // An unknown item has an empty icon id, which still goes into the path, so the result is not
    // an empty string.
    EXPECT_EQ(PropCFG::GetPropIconUrl("nope"), "Image/PropIcon/.png");
}

}  // namespace
}  // namespace tez
