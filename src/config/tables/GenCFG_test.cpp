/*
 * Pins down how general records turn into names, fields, backgrounds, icons, colours and bonds,
 * using the rows of generals.json. Each test gets a fresh fixture that loads the table, then calls
 * the static accessors and compares results and logged errors. Those accessors share cached
 * records, so several tests depend on order: a value is read, the table or the random draw is
 * changed, and the value is read again before and after the cache is cleared.
 */
#include "config/tables/GenCFG.h"

#include <gtest/gtest.h>

#include "config/Configures.h"
#include "config/tables/TableAccessorTestFixture.h"
#include "core/Notice.h"

namespace tez {
namespace {

using platform::LogType;
using test::Js;

class GenCFGTest : public test::TableAccessorTest {
  protected:
    GenCFGTest() { Load("generals.json"); }
};

TEST_F(GenCFGTest, DisplayNames) {
    struct Case {
        const char* id;
        int type;
        int colorType;
        const char* expected;
    };
    // Type 9 is outside 0 to 5 and falls back to the full name. For g_hide, type 1 leaves the
    // brackets out and type 2 is empty. The two colour types wrap the same name in different
    // colours.
    const Case cases[] = {
        {"g_cao", 0, 0, "曹操"},
        {"g_cao", 1, 0, "曹操（孟德）"},
        {"g_cao", 2, 0, "孟德"},
        {"g_cao", 3, 0, "曹"},
        {"g_cao", 4, 0, "操"},
        {"g_cao", 5, 0, "曹操碎片"},
        {"g_cao", 9, 0, "曹操"},
        {"g_cao", 0, 1, "<color=#ff3d2e>曹操</color>"},
        {"g_cao", 0, 2, "<color=#c1331b>曹操</color>"},
        {"g_hide", 1, 0, "无名"},
        {"g_hide", 2, 0, ""},
        {"g_min", 1, 0, "甲"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.type) + " " + std::to_string(c.colorType));
        EXPECT_EQ(GenCFG::GetGenName(c.id, c.type, c.colorType), c.expected);
    }
    EXPECT_EQ(GenCFG::GetGenName1("g_hide"), "");
    EXPECT_EQ(GenCFG::GetGenName1("g_cao"), "孟德");
    // This check must stay ahead of the unknown id below, which logs an error of its own.
    EXPECT_EQ(log.Count(LogType::Error), 0);

    EXPECT_EQ(GenCFG::GetGenName("nope", 1, 0), "");
    EXPECT_TRUE(log.Contains("获取武将配置出错：nope"));
    EXPECT_EQ(GenCFG::GetGenCFG(""), nullptr);
    EXPECT_TRUE(log.Contains("genId is Null"));
}

TEST_F(GenCFGTest, FieldsAndDefaults) {
    struct Case {
        const char* id;
        const char* attr;
        int expected;
    };
    // g_min reads -1 for the head colour but 0 for the quality: 0 is itself a valid head colour,
    // so a negative number marks that none is set. An unknown general gives 0 without an error.
    const Case cases[] = {
        {"g_cao", "agiLmt", 70}, {"g_cao", "adaptIndex", 2}, {"g_cao", "hColor", 4}, {"g_cao", "camp", 1},
        {"g_min", "hColor", -1}, {"g_min", "quality", 0},    {"nope", "quality", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + "." + c.attr);
        EXPECT_EQ(GenCFG::GetGenAttr(c.id, c.attr), c.expected);
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
    // iconId is a text field, so it is not among the int names that GetGenAttr accepts.
    EXPECT_EQ(GenCFG::GetGenAttr("g_cao", "iconId"), 0);
    EXPECT_TRUE(log.Contains("GenCFG.GetGenAttr 方法出错，未标识的属性名：iconId"));

    EXPECT_EQ(GenCFG::GetGenCmd("g_cao") + GenCFG::GetGenFrc("g_cao") + GenCFG::GetGenIq("g_cao"),
              95 + 72 + 91);
    EXPECT_EQ(GenCFG::GetGenPol("g_cao") + GenCFG::GetGenCha("g_cao"), 94 + 96);
    EXPECT_EQ(GenCFG::GetGenSkillId("g_cao"), "sk_cao");
    EXPECT_EQ(GenCFG::GetGenSkillId("nope"), "");
    EXPECT_EQ(GenCFG::GetTypeList("g_cao"), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(GenCFG::GetTypeList("nope").empty());
    EXPECT_EQ(GenCFG::GetGenIDByName("张三"), "g_same1");
    EXPECT_EQ(GenCFG::GetGenIDByName("张"), "");
}

TEST_F(GenCFGTest, HeadBackgroundsAndIcons) {
    struct Case {
        const char* id;
        const char* backKey;
        const char* frame;
        bool mini;
    };
    // Background and frame are chosen separately: g_diao and g_doc3 share the gold frame but have
    // different keys, while g_doc3 and g_doc4 differ in both. The last three rows have no mini
    // icon.
    const Case cases[] = {
        {"g_cao", "kingSign_quality34", "headback_red", true},
        {"g_hide", "camp0_roleType1", "headback_blue", true},
        {"g_diao", "gender1_ageType3", "headback_gold", true},
        {"g_doc3", "doctor_qualityN", "headback_gold", true},
        {"g_doc4", "doctor_quality4", "headback_red", true},
        {"g_qiao", "gender1_ageType0", "headback_purple", true},
        {"g_aff", "affair_gender0_roleType1", "headback_purple", true},
        {"g_lv", "camp2_roleType0", "headback_green", false},
        {"g_same1", "camp3_ageType3", "headback_green", false},
        {"g_min", "gender0_ageType0", "headback_green", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GenCFG::GetGenBackAtlasKeyIDFromGenCFG(GenCFG::GetGenCFG(c.id).get()), c.backKey);
        EXPECT_EQ(GenCFG::GetGenBackKeyIDAtlasPath(c.id, 1),
                  std::string("Image/UI/Public/Common[") + c.frame + "]");
        EXPECT_EQ(GenCFG::IsMiniIcon(c.id), c.mini);
    }
    EXPECT_EQ(GenCFG::GetGenBackKeyIDAtlasPath("g_diao", 0), "Image/UI/Other/GenBack[gender1_ageType3]");
    // The key derived for g_lv in the table above is camp2_roleType0, yet style 0 gives back_lv,
    // so a general's own background key wins over the derived one.
    EXPECT_EQ(GenCFG::GetGenBackKeyIDAtlasPath("g_lv", 0), "Image/UI/Other/GenBack[back_lv]");
    EXPECT_EQ(GenCFG::GetGenBackAtlasKeyID("nope"), "");
    EXPECT_EQ(GenCFG::GetGenBackAtlasKeyIDFromGenCFG(nullptr), "");

    EXPECT_EQ(GenCFG::GetGenIconURL("g_cao"), "Image/GenIcon/cc.png");
    EXPECT_EQ(GenCFG::GetGenSpineURL("g_cao"), "Spine/GenBody/cc");
    EXPECT_EQ(GenCFG::GetMiniIconURLIfHave("g_diao"), "Image/GenIconMini/dc.png");
    // Without a mini icon the ordinary icon path is used; g_lv's icon id is empty, which leaves
    // just the extension.
    EXPECT_EQ(GenCFG::GetMiniIconURLIfHave("g_lv"), "Image/GenIcon/.png");
}

TEST_F(GenCFGTest, KingSignFlags) {
    EXPECT_EQ(GenCFG::GetKingSignFlagImageAtlasPath("g_cao"), "Image/UI/Public/Common[flag_cao]");
    EXPECT_EQ(GenCFG::GetKingSignFlagImageAtlasPath("g_lv"), "");
    EXPECT_EQ(GenCFG::GetKingSignFlagImageAtlasPath("nope"), "");

    const GenCFG::Color cao = GenCFG::GetKingSignFlagColor("g_cao");
    // Colour parts are scaled to the range 0 to 1, so 51 becomes 51 / 255 = 0.2; alpha is 1.
    EXPECT_EQ(cao, (GenCFG::Color{1.0f, 0.0f, 51.0f / 255.0f, 1.0f}));
    EXPECT_EQ(GenCFG::GetKingSignFlagColor("nope"), (GenCFG::Color{0, 0, 0, 1}));
    // The colour is read once per general for the whole run.
    Install("genExtConf", Js(R"({"kingColor":{"g_cao":{"R":0,"G":0,"B":0}}})"));
    // Clearing the records leaves the colour map alone, so g_cao keeps its first colour although
    // the installed table now says black.
    GenCFG::ClearCache();
    EXPECT_EQ(GenCFG::GetKingSignFlagColor("g_cao"), cao);
}

TEST_F(GenCFGTest, HeadColourIsPickedOnceUntilTheCacheGoes) {
    EXPECT_EQ(GenCFG::GetGenhColor("g_cao", 7), 4);
    Draws({0.5});
    EXPECT_EQ(GenCFG::GetGenhColor("g_cao", -1), 4);

    // A draw picks among the nine colours 0 to 8: 0.5 * 9 = 4.5 gives 4.
    Draws({0.5});
    EXPECT_EQ(GenCFG::GetGenhColor("g_min", -1), 4);
    // A second pick would give 8 (0.95 * 9 = 8.55). The 4 shows that the record kept the first
    // pick, which also beats the default 2 below.
    Draws({0.95});
    EXPECT_EQ(GenCFG::GetGenhColor("g_min", -1), 4);
    EXPECT_EQ(GenCFG::GetGenhColor("g_min", 2), 4);
    GenCFG::ClearCache();
    // With the kept pick gone, the new draw counts: 0.1 * 9 = 0.9 gives 0.
    Draws({0.1});
    EXPECT_EQ(GenCFG::GetGenhColor("g_min", -1), 0);

    // An unknown general has no record to keep a pick in, so the default or the fresh draw is
    // returned directly.
    EXPECT_EQ(GenCFG::GetGenhColor("nope", 3), 3);
    Draws({0.95});
    EXPECT_EQ(GenCFG::GetGenhColor("nope", -1), 8);
}

TEST_F(GenCFGTest, NameListsAndBonds) {
    std::string names;
    GenCFG::AddGenNamesText(names, "g_cao", 0);
    GenCFG::AddGenNamesText(names, "g_diao", 1);
    // The repeat is asked for in colour but is still recognised: the list is searched for the
    // plain name, not for the tagged text.
    GenCFG::AddGenNamesText(names, "g_cao", 1);
    EXPECT_EQ(names, "曹操、<color=#ffd02e>貂蝉</color>");

    EXPECT_EQ(GenCFG::GetBondGenNames("g_lv", 0), "貂蝉、曹操");
    EXPECT_EQ(GenCFG::GetBondGenNames("g_hide", 0), "曹操");
    EXPECT_EQ(GenCFG::GetBondGenNames("g_cao", 0), "");
    // Bonds run one way: g_diao is in the list of g_lv, but g_lv is not in that of g_diao.
    EXPECT_TRUE(GenCFG::CaseBonds("g_diao", "g_lv"));
    EXPECT_FALSE(GenCFG::CaseBonds("g_lv", "g_diao"));
    EXPECT_FALSE(GenCFG::CaseInStrListJs("a", Js("[]")));
    EXPECT_FALSE(GenCFG::CaseInStrListJs("a", TezJson::JsonData(nullptr)));

    EXPECT_EQ(GenCFG::GetQltName(1), "绿");
    EXPECT_EQ(GenCFG::GetQltName(3), "");
    EXPECT_EQ(GenCFG::GetQltName(-1), "");
    EXPECT_EQ(GenCFG::GetPosTypeName(2), "后卫");
    EXPECT_EQ(GenCFG::GetPosTypeName(7), "其他");
}

TEST_F(GenCFGTest, RecordsAndBondsStayUntilTheCacheIsCleared) {
    EXPECT_EQ(GenCFG::GetQlt("g_cao"), 4);
    EXPECT_TRUE(GenCFG::CaseBonds("g_cao", "g_lv"));
    const GenCfgDic& kept = GenCFG::totalGenCFG();
    // The new tables lower g_cao's quality to 2 and empty the bonds, yet both answers below stay
    // as first read.
    Install("genCon", Js(R"({"g_cao":{"xing":"曹","ming":"操","quality":2}})"));
    Install("gen_bond", Js(R"({"bonds":{}})"));
    EXPECT_EQ(GenCFG::GetQlt("g_cao"), 4);
    EXPECT_TRUE(GenCFG::CaseBonds("g_cao", "g_lv"));

    // The facade drops the records at every login.
    Notice::DispatchEvent("ApplicationEvent_LOGIN", std::any());
    EXPECT_EQ(GenCFG::GetQlt("g_cao"), 2);
    // The installed table has no g_lv, so the old record must not survive the refill.
    EXPECT_EQ(GenCFG::GetGenCFG("g_lv"), nullptr);
    EXPECT_FALSE(GenCFG::CaseBonds("g_cao", "g_lv"));
    EXPECT_EQ(GenCFG::totalGenCFG().Count(), 1);
    EXPECT_EQ(&kept, &GenCFG::totalGenCFG());
}

TEST_F(GenCFGTest, AGeneralTableThatDoesNotReadIsLoggedAndEmpty) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // The rows break the table in turn by cut-off text, a string for an int, a null inside a list
    // and an array in place of a record.
    const Case cases[] = {
        {"{\"g_cao\":", "GenCFGDic"},
        {R"({"g_cao":{"quality":"high"}})", "GenCfgClass.quality"},
        {R"({"g_cao":{"adapt":[1,null]}})", "GenCfgClass.adapt"},
        {R"({"g_cao":[1]})", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both clears belong to each case: kept records could hide the new text, and old log lines
        // could satisfy the checks below.
        GenCFG::ClearCache();
        log.Clear();
        Configures::SetCfgJsonStringToTotal("genCon", c.text);
        EXPECT_EQ(GenCFG::GetGenCFG("g_cao"), nullptr);
        EXPECT_EQ(GenCFG::GetQlt("g_cao"), 0);
        // The two lookups above together leave exactly two such errors, so adding or removing a
        // lookup may change this number.
        EXPECT_EQ(log.Count(LogType::Error, "GenCFGDic"), 2);
        EXPECT_TRUE(log.Contains(c.logged));
    }
}

}  // namespace
}  // namespace tez
