/*
 * Checks the records that ObjGridParam builds, mostly through tables of object JSON and expected
 * getter results. A test parses the JSON, builds the record, sets fields on it where a case needs
 * them, and then reads counts, badges, icons, captions or templates. Badges are an exception to
 * plain reading: they are taken from the object by Sort, so it has to run first. The ids in the
 * JSON, such as p_med and g_guan, must be known to the fixture's configuration, since names, icons
 * and frames are expected for them.
 */
#include "ui/controls/ObjGridParam.h"

#include <gtest/gtest.h>

#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "ui/controls/EquipGridParam.h"
#include "ui/controls/GenGridParam.h"
#include "ui/controls/GridTestFixture.h"
#include "ui/controls/MoneyFoodEtcGridParam.h"
#include "ui/controls/PropGridParam.h"

namespace tez {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

// Adds nothing to the fixture; it gives the suite its name.
class ObjGridParamTest : public test::GridTest {};

TEST_F(ObjGridParamTest, CountsAndCountTextsByKind) {
    struct Case {
        const char* obj;
        int type;
        int num;
        const char* numStr;
    };
    // A count of 1 shows no text, and large counts are shortened in units of 万 (10,000): 250000
    // becomes 25万. A general with count 0 shows "0", unlike one with count 1. Equipment shows no
    // text even when the object says 4.
    const Case cases[] = {
        {R"({"type": 3, "id": "p_med"})", 3, 1, ""},
        {R"({"type": 3, "id": "p_med", "num": 25})", 3, 25, "25"},
        {R"({"type": 3, "id": "p_med", "num": 250000})", 3, 250000, "25万"},
        // The general record reads "num" again and takes 0 when it is absent.
        {R"({"type": 6, "id": "g_guan"})", 6, 0, "0"},
        {R"({"type": 6, "id": "g_guan", "num": 1})", 6, 1, ""},
        {R"({"type": 6, "id": "g_guan", "num": 7})", 6, 7, "7"},
        {R"({"type": 9, "id": "food"})", 9, 1, ""},
        {R"({"type": 9, "id": "food", "num": 300})", 9, 300, "300"},
        {R"({"type": 11, "id": "eq_sword", "num": 4})", 11, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obj);
        const auto pm = ObjGridParam::GetObjParam(JsonMapper::ToObject(c.obj), 1);
        ASSERT_NE(pm, nullptr);
        EXPECT_EQ(pm->type, c.type);
        EXPECT_EQ(pm->cardStyle, 1);
        EXPECT_EQ(pm->GetNumStr(), c.numStr);
        // The count is read through the concrete classes, so the record is cast to each kind that
        // has one. There is no branch for EquipGridParam; its row relies on the type, card style
        // and count text above.
        if (auto prop = std::dynamic_pointer_cast<PropGridParam>(pm)) {
            EXPECT_EQ(prop->num, c.num);
        } else if (auto gen = std::dynamic_pointer_cast<GenGridParam>(pm)) {
            EXPECT_EQ(gen->num, c.num);
        } else if (auto res = std::dynamic_pointer_cast<MoneyFoodEtcGridParam>(pm)) {
            EXPECT_EQ(res->num, c.num);
        }
    }
}

// The key is optional and must come out as empty text both when the object lacks it and when there
// is no object.
TEST_F(ObjGridParamTest, EquipmentKeepsItsKeyAndTheObject) {
    const JsonData obj = Js(R"({"type": 11, "id": "eq_sword", "equipKey": "k7"})");
    const auto pm = std::dynamic_pointer_cast<EquipGridParam>(ObjGridParam::GetObjParam(obj, 1));
    ASSERT_NE(pm, nullptr);
    EXPECT_EQ(pm->equipKey, "k7");
    EXPECT_EQ(pm->objJs, obj);
    EXPECT_EQ(pm->GetItemPath(-1), "Prefab/Control/CommonComp/Grid/GridBase1.prefab");

    // The object exists but has no "equipKey", so the lookup is skipped and empty text is passed.
    const auto keyless = std::dynamic_pointer_cast<EquipGridParam>(
        ObjGridParam::GetObjParam(Js(R"({"type": 11, "id": "eq_sword"})"), 0));
    ASSERT_NE(keyless, nullptr);
    EXPECT_EQ(keyless->equipKey, "");
    // No object at all (the composite cell builds records that way).
    const auto bare = std::dynamic_pointer_cast<EquipGridParam>(
        ObjGridParam::GetObjTypeIDNumParam(11, "eq_sword", 1, JsonData(nullptr), 0));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->equipKey, "");
}

// The id is irrelevant here: type 5 reaches the default branch, which logs the number and returns
// before any record is touched.
TEST_F(ObjGridParamTest, AnUnsupportedKindIsLoggedAndGivesNoRecord) {
    EXPECT_EQ(ObjGridParam::GetObjParam(Js(R"({"type": 5, "id": "x"})"), 0), nullptr);
    EXPECT_TRUE(log.Contains("未支持的type 5"));
}

TEST_F(ObjGridParamTest, BadgesComeFromTheObjectAndPresetOnesStay) {
    struct Case {
        const char* name;
        const char* obj;
        int preset1;
        int tip0;
        int tip1;
    };
    // In these rows -1 means no badge. A probability of 30 in ext, or 12.5 at the root, gives tip1
    // 0, while 100 alone in ext gives none. A badge set beforehand, 2 here, survives a probability
    // that would have given 0. Badge types written in ext are taken as they are.
    const Case cases[] = {
        {"ext probability 30", R"({"type": 3, "id": "p_med", "ext": {"probability": 30}})", -1, -1, 0},
        {"ext probability 100", R"({"type": 3, "id": "p_med", "ext": {"probability": 100}})", -1, -1, -1},
        {"no probability", R"({"type": 3, "id": "p_med"})", -1, -1, -1},
        {"root probability 12.5", R"({"type": 3, "id": "p_med", "probability": 12.5})", -1, -1, 0},
        {"ext 100 wins over root 5",
         R"({"type": 3, "id": "p_med", "probability": 5, "ext": {"probability": 100}})", -1, -1, 0},
        {"preset random badge", R"({"type": 3, "id": "p_med", "ext": {"probability": 30}})", 2, -1, 2},
        {"badges in ext",
         R"({"type": 6, "id": "g_guan", "ext": {"tip_style0_type": 1, "tip_style1_type": 3}})", -1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pm = ObjGridParam::GetObjParam(Js(c.obj), 0);
        ASSERT_NE(pm, nullptr);
        // Set between building and sorting, as a caller would preset a badge; with -1 Sort is free
        // to fill it from the object.
        pm->tip_style1_type = c.preset1;
        pm->Sort();
        // The second call checks that sorting again leaves the badges as the first call set them.
        pm->Sort();
        EXPECT_EQ(pm->tip_style0_type, c.tip0);
        EXPECT_EQ(pm->tip_style1_type, c.tip1);
    }
}

// The badge travels through the JSON: AddTipStyle0 writes it into ext and Sort reads it back into
// the record.
TEST_F(ObjGridParamTest, AddTipStyle0GivesTheKindBadge) {
    // The ext here is a number, not an object, and the badge must still arrive.
    JsonData obj = Js(R"({"type": 3, "id": "p_med", "ext": 4})");
    GridBaseParam::AddTipStyle0(obj, 2);
    const auto pm = ObjGridParam::GetObjParam(obj, 0);
    pm->Sort();
    EXPECT_EQ(pm->tip_style0_type, 2);
    JsonData bare = Js(R"({"type": 3, "id": "p_med"})");
    // Without an ext one is created, and badge 0 is written out like the others, since 0 is a real
    // badge and not the absence of one.
    GridBaseParam::AddTipStyle0(bare, 0);
    EXPECT_EQ(JsonMapper::ToJson(bare), R"({"type":3,"id":"p_med","ext":{"tip_style0_type":0}})");
}

TEST_F(ObjGridParamTest, IconsFramesAndCaptionsByKind) {
    struct Case {
        const char* obj;
        int cardStyle;
        const char* icon;
        int frame;
        const char* caption;
        bool captionVisible;
    };
    // Card style 0 hides the caption and leaves it empty; style 1 shows the name, coloured for
    // props, generals and equipment but plain for resources. A general with an empty id falls back
    // to the empty picture and frame 0, with no caption even in style 1.
    const Case cases[] = {
        {R"({"type": 3, "id": "p_med"})", 0, "Image/PropIcon/yao.png", 3, "", false},
        {R"({"type": 3, "id": "p_med"})", 1, "Image/PropIcon/yao.png", 3, "<color=#4989ff>金创药</color>",
         true},
        {R"({"type": 3, "id": "p_box"})", 1, "Image/PropIcon/box.png", 1, "<color=#ffffff>宝箱</color>",
         true},
        {R"({"type": 6, "id": "g_guan"})", 1, "Image/GenIcon/gy.png", 3, "<color=#ffd02e>关羽</color>", true},
        {R"({"type": 6, "id": "g_guan"})", 0, "Image/GenIcon/gy.png", 3, "", false},
        {R"({"type": 6, "id": ""})", 1, "Image/SinglePic/empty.png", 0, "", false},
        {R"({"type": 9, "id": "food"})", 1, "Image/PropIcon/food.png", 5, "粮草", true},
        {R"({"type": 9, "id": "food"})", 0, "Image/PropIcon/food.png", 5, "", false},
        {R"({"type": 11, "id": "eq_sword"})", 1, "Image/PropIcon/jian.png", 4,
         "<color=#e63dff>青釭剑</color>", true},
    };
    for (const Case& c : cases) {
        // Some objects appear under both card styles, so the JSON alone would not tell which row
        // failed.
        SCOPED_TRACE(std::string(c.obj) + " card " + std::to_string(c.cardStyle));
        const auto pm = ObjGridParam::GetObjParam(Js(c.obj), c.cardStyle);
        ASSERT_NE(pm, nullptr);
        EXPECT_EQ(pm->GetIconURL(), c.icon);
        EXPECT_EQ(pm->GetBackImageIndex(), c.frame);
        EXPECT_EQ(pm->GetDownNameStr(), c.caption);
        EXPECT_EQ(pm->GetDownTextVisible(), c.captionVisible);
    }
}

TEST_F(ObjGridParamTest, PropForcedValuesWin) {
    // Calls the prop factory directly, which bypasses the step that stores the card style. It is
    // set by hand on the next line because style 0 would give no caption.
    auto pm = PropGridParam::GetPropPm("p_med", 3, JsonData(nullptr));
    pm->cardStyle = 1;
    // Forced frame 0 differs from the 3 that p_med has by itself, so the check below can tell them
    // apart; it also shows that 0 counts as forced.
    pm->backIndex_force = 0;
    pm->iconUrl_force = "Image/Custom/x.png";
    pm->numStrForce = "x3";
    // The caption looks the frame up but never replaces a forced one.
    EXPECT_EQ(pm->GetDownNameStr(), "<color=#4989ff>金创药</color>");
    // Read after the caption on purpose: the caption's own frame lookup has run by now and could
    // have overwritten the forced value.
    EXPECT_EQ(pm->GetBackImageIndex(), 0);
    EXPECT_EQ(pm->GetIconURL(), "Image/Custom/x.png");
    EXPECT_EQ(pm->GetNumStr(), "x3");
    // With the forced text gone the count of 3 would show again, so the empty result comes from
    // numVisible.
    pm->numStrForce.clear();
    pm->numVisible = false;
    EXPECT_EQ(pm->GetNumStr(), "");
}

TEST_F(ObjGridParamTest, GeneralTemplatesAndFlagsFromTheObject) {
    const auto pm = std::dynamic_pointer_cast<GenGridParam>(
        ObjGridParam::GetObjParam(Js(R"({"type": 6, "id": "g_guan", "num": 2, "new": 1, "hideNum": 1})"), 0));
    ASSERT_NE(pm, nullptr);
    EXPECT_TRUE(pm->caseNew);
    EXPECT_TRUE(pm->hideNum);
    // With -1 the card style chooses the template: 0 gives GridGenStyle0 and, further down, 1
    // gives GridGenStyle1. An argument of 2 gives GridGenStyle1 although the card style is still
    // 0.
    EXPECT_EQ(pm->GetItemPath(-1), "Prefab/Control/CommonComp/Grid/GridGenStyle0.prefab");
    EXPECT_EQ(pm->GetItemPath(2), "Prefab/Control/CommonComp/Grid/GridGenStyle1.prefab");
    pm->cardStyle = 1;
    EXPECT_EQ(pm->GetItemPath(-1), "Prefab/Control/CommonComp/Grid/GridGenStyle1.prefab");
    // Replaces the coloured name that card style 1 would otherwise show for g_guan.
    pm->downName = "义";
    EXPECT_EQ(pm->GetDownNameStr(), "义");
    // hideNum is still true from the object, so this also shows that forced text beats the hidden
    // count.
    pm->numStr_force = "满";
    EXPECT_EQ(pm->GetNumStr(), "满");
}

TEST_F(ObjGridParamTest, ExclusiveSignOfAProp) {
    struct Case {
        const char* obj;
        int zhuan;
        bool sign;
    };
    // With zhuan at -1 the object decides: the sign needs a genId, and neither g_nobody nor empty
    // text will do. A zhuan of 1 or 0 overrides the object in either direction.
    const Case cases[] = {
        {R"({"type": 3, "id": "p_med", "ext": {"genId": "g_guan"}})", -1, true},
        {R"({"type": 3, "id": "p_med", "ext": {"genId": "g_nobody"}})", -1, false},
        {R"({"type": 3, "id": "p_med", "ext": {"genId": ""}})", -1, false},
        {R"({"type": 3, "id": "p_med"})", -1, false},
        {R"({"type": 3, "id": "p_med"})", 1, true},
        {R"({"type": 3, "id": "p_med", "ext": {"genId": "g_guan"}})", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.obj) + " zhuan " + std::to_string(c.zhuan));
        auto pm = std::dynamic_pointer_cast<PropGridParam>(ObjGridParam::GetObjParam(Js(c.obj), 0));
        pm->zhuan = c.zhuan;
        EXPECT_EQ(pm->CaseZhanShu(), c.sign);
    }
}

TEST_F(ObjGridParamTest, DisposeEmptiesTheOwnedObjectAndLeavesACloneAlone) {
    const JsonData original = Js(R"({"type": 3, "id": "p_med", "num": 2, "ext": {"probability": 30}})");
    // The record works on the clone. JsonData is a handle, so emptying it through the record shows
    // in handed although that variable is const, while original keeps its content.
    const JsonData handed = TezJson::JsonObjectUtils::Clone(original);
    const auto pm = ObjGridParam::GetObjParam(handed, 0);
    pm->Dispose();
    EXPECT_EQ(pm->objJs, nullptr);
    EXPECT_EQ(handed.Count(), 0);
    EXPECT_EQ(JsonMapper::ToJson(original), R"({"type":3,"id":"p_med","num":2,"ext":{"probability":30}})");
    // Disposing twice is harmless.
    pm->Dispose();
}

}  // namespace
}  // namespace tez
