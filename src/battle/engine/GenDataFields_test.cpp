/*
 * Checks the name table in two steps: names resolve to the right kind, then numbers are read and
 * stored through the entries found. The second test works on a plain GenData, so it needs no game
 * tables.
 */
#include "battle/engine/GenDataFields.h"

#include <gtest/gtest.h>

#include <limits>

#include "battle/engine/GenData.h"

namespace tez {
namespace {

using Kind = GenDataFields::Kind;

// The rows cover all eight kinds at least once; a new kind deserves a row here.
TEST(GenDataFields, FindsFieldsByKind) {
    struct Case {
        const char* name;
        Kind kind;
    };
    const Case cases[] = {
        {"life", Kind::Int},
        {"lifeBK", Kind::Int},
        {"aiType", Kind::Int},
        {"att0Ratio", Kind::Float},
        {"iq", Kind::Float},
        {"healRatioAddTmpPri", Kind::Float},
        {"isRun", Kind::Bool},
        {"isDie", Kind::Bool},
        {"id", Kind::String},
        {"buffIDArr", Kind::StringArray},
        {"shareLifeIDArr", Kind::IntArray},
        {"buffVal0", Kind::FloatArray},
        {"XY", Kind::Other},
        {"debuff", Kind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GenDataFields::Field* f = GenDataFields::Find(c.name);
        // Stops the test on a null, since the next lines follow the pointer.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->kind, c.kind);
        EXPECT_EQ(f->name, c.name);
    }
    // Lookup minds case, and names outside the table, the empty one included, give null.
    EXPECT_EQ(GenDataFields::Find("Life"), nullptr);
    EXPECT_EQ(GenDataFields::Find("buffLen"), nullptr);
    EXPECT_EQ(GenDataFields::Find(""), nullptr);
}

TEST(GenDataFields, ReadsAndStores) {
    GenData g;
    g.life = 12;
    g.isRun = true;
    g.id = "x";
    const GenDataFields::Field* life = GenDataFields::Find("life");
    const GenDataFields::Field* isRun = GenDataFields::Find("isRun");
    const GenDataFields::Field* id = GenDataFields::Find("id");
    const GenDataFields::Field* killNum = GenDataFields::Find("killNum");
    const GenDataFields::Field* def1Add = GenDataFields::Find("def1Add");
    ASSERT_TRUE(life && isRun && id && killNum && def1Add);
    EXPECT_EQ(GenDataFields::Get(g, *life), 12);
    EXPECT_EQ(GenDataFields::Get(g, *isRun), 1);
    EXPECT_EQ(GenDataFields::Get(g, *id), 0);

    // -7.9 becomes -7; rounding down would have given -8.
    EXPECT_TRUE(GenDataFields::Set(g, *life, -7.9f));
    EXPECT_EQ(g.life, -7);
    // NaN still counts as stored, and the field becomes 0.
    EXPECT_TRUE(GenDataFields::Set(g, *life, std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(g.life, 0);
    // Far above the int range, so the value stops at the largest int.
    EXPECT_TRUE(GenDataFields::Set(g, *killNum, 1e30f));
    EXPECT_EQ(g.killNum, std::numeric_limits<int>::max());
    EXPECT_TRUE(GenDataFields::Set(g, *def1Add, 2.5f));
    EXPECT_EQ(g.def1Add, 2.5f);
    // Refused although 0 would be a valid bool; the next check shows that isRun kept its value.
    EXPECT_FALSE(GenDataFields::Set(g, *isRun, 0));
    EXPECT_TRUE(g.isRun);
    EXPECT_FALSE(GenDataFields::Set(g, *id, 1));
}

}  // namespace
}  // namespace tez
