/*
 * Checks how skill, buff and general data turn into the rich text shown to players: numbers in
 * placeholders, kind and limit labels, full descriptions, briefs and help links. The fixture
 * installs a skill table from test data and the small language table below, and the expected
 * strings are built from both. Messages sent through BattleServices::addFlyUpText land in flyUps,
 * where the test on broken references reads them. LanguageCFG, Rep and GenCFG hold static state,
 * cleared before and after a test; tests that set LaunchManager::config reset it themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/GameInfoBase.h"
#include "app/LaunchManager.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/BattleEngineRegistration.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/BuffID.h"
#include "battle/testing/BattleTestFixture.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "core/CoreExceptions.h"

namespace tez::test {
namespace {

using TezJson::JsonData;

// A skill id plus "_intro" keys its description. In an lv placeholder the last digit picks the
// value list and "P" asks for the value times 100; "[@fire.lvPArr0]" reads it from the skill fire.
// The soldier label ends in a full-width space that the expected limit texts lack, so it has to be
// trimmed.
constexpr std::string_view kTexts = R"({
  "fire_intro":"伤害[lvPArr0]，命中[lvHitRatePArr0]，灼烧[lvArr1]，低于[rule0PArr1]",
  "fire_PS_intro":"被动[lvPArr0]",
  "ref_intro":"引用[@fire.lvPArr0]和[@fire.lvArr1]",
  "badref_intro":"[@fire.lvArr9]与[lvArr0]",
  "missingref_intro":"[@nobody.lvArr0]",
  "markupref_intro":"[@<b>x.lvArr0]",
  "ActiveSkill_Txt":"主动技","ActiveSkill_Txt_min":"主动",
  "PassiveSkill_Txt":"被动技","PassiveSkill_Txt_min":"被动",
  "AdditionalSkill_Txt":"附加技","AdditionalSkill_Txt_min":"附加",
  "KingSignSkill_Txt":"将旗技","KingSignSkill_Txt_min":"将旗",
  "exCamp2mini":"蜀","exSoldierType1mini":"步兵　","exRole3mini":"谋士",
  "SkillLv_Txt":"Lv[lv]",
  "JiShaLv":"击杀率"
})";

constexpr std::string_view kNum = "F0C033";   // skillNumDefColor
constexpr std::string_view kNext = "33E033";  // skillNumNextColor

// Calls are nested in expected texts because a number is coloured first and then again together
// with its "%": 10 becomes C(kNum, C(kNum, "10") + "%").
std::string C(std::string_view color, std::string_view text) {
    return "<color=#" + std::string(color) + ">" + std::string(text) + "</color>";
}

class BasicDataLogicTextTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        Reset();
        GameCFG::SetConfigForTests("warChessSkill", Parse(TestData("skill_texts.json")));
        GameCFG::SetConfigForTests("language", Parse(kTexts));
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        BattleServices::addFlyUpText.Install([this](const std::string& text) { flyUps.push_back(text); });
    }
    void TearDown() override {
        Reset();
        BattleTest::TearDown();
    }
    static void Reset() {
        LanguageCFG::ResetForTests();
        Rep::ResetForTests();
        GenCFG::ResetForTests();
    }
    std::vector<std::string> flyUps;
};

TEST_F(BasicDataLogicTextTest, Numbers) {
    const JsonData none(nullptr);
    // Both placeholders read the same list entry, the second times 100, with two decimals unless
    // the number is whole. Level 5 of a three-entry list falls back to 0.3, giving "0.30" and
    // "30". Kind 5 skips the scaling, so 12.5 shows twice. 0.125 rounds to 0.12 and 0.135 to 0.14,
    // the even neighbour in both cases.
    const struct {
        const char* name;
        const char* values;
        int lv;
        int kind;
        const char* shown;  // [lvArr0] [lvPArr0]
    } cases[] = {
        {"level past the end takes the last", "[0.1,0.2,0.3]", 5, 0, "0.30 30"},
        {"whole numbers lose their decimals", "[2]", 0, 0, "2 200"},
        {"affairs values are not scaled", "[12.5]", 0, 5, "12.50 12.50"},
        {"halves go to even", "[0.125]", 0, 0, "0.12 12.50"},
        {"values are shown without sign", "[\"-0.135\"]", 0, 0, "0.14 13.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string s = BasicDataLogic::RepSkillIntro("[lvArr0] [lvPArr0]", c.lv, Parse(c.values), none,
                                                            0, "lv", kNum, c.kind, 0);
        const std::string shown(c.shown);
        const std::size_t space = shown.find(' ');
        EXPECT_EQ(s, C(kNum, shown.substr(0, space)) + " " + C(kNum, shown.substr(space + 1)));
    }
    // Hit rates keep their sign; a value that does not parse leaves its placeholders.
    EXPECT_EQ(BasicDataLogic::RepSkillIntro("[lvHitRatePArr2]", 1, Parse("[1]"), Parse(R"([0.5,"-0.6"])"), 2,
                                            "lv", kNum, 0, 0),
              C(kNum, "-60"));
    EXPECT_EQ(BasicDataLogic::RepSkillIntro("[lvArr0]", 0, Parse(R"(["x"])"), none, 0, "lv", kNum, 0, 0),
              "[lvArr0]");
    // An empty list has no last entry to fall back on, so the placeholder stays here too.
    EXPECT_EQ(BasicDataLogic::RepSkillIntro("[lvArr0]", 0, Parse("[]"), none, 0, "lv", kNum, 0, 0),
              "[lvArr0]");
}

TEST_F(BasicDataLogicTextTest, KindAndLimits) {
    // needLimit appends the limits in brackets, role before camp before soldier type, and fullName
    // picks the long label over the "_min" one.
    const struct {
        const char* id;
        bool needLimit, fullName;
        const char* text;
    } cases[] = {
        {"plain", true, true, "将旗技"},  // no limits
        {"shu", true, false, "被动(蜀、步兵)"}, {"strat", true, true, "附加技(谋士、蜀、步兵)"},
        {"shu", false, true, "被动技"},         {"odd", true, true, ""},  // a kind outside 0 to 5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(BasicDataLogic::GetSkillTypeStr(c.id, c.needLimit, c.fullName), c.text);
    }
    EXPECT_THROW(BasicDataLogic::GetSkillTypeStr("nobody", true, true), KeyNotFoundException);
}

TEST_F(BasicDataLogicTextTest, FullDescription) {
    const std::string passive = C("B1976B", "被动技被动" + C(kNum, C(kNum, "12.50") + "%"));
    // At level 0 the damage and hit rate values gain a "%", while "[lvArr1]" and "[rule0PArr1]"
    // are shown bare as 3 and 25. The passive part follows on its own line and keeps its own
    // colour tag inside the outer one.
    EXPECT_EQ(
        BasicDataLogic::GetSkillIntro("fire", 0, 0, false, "", "", false, "", ""),
        C("B1976B", "主动技伤害" + C(kNum, C(kNum, "10") + "%") + "，命中" + C(kNum, C(kNum, "50") + "%") +
                        "，灼烧" + C(kNum, "3") + "，低于" + C(kNum, "25") + "\n" + passive));

    // With the next level: the value, "%", an arrow and the next value in the next-level colour.
    const std::string arrows = BasicDataLogic::GetSkillIntro("fire", 0, 1, true, "", "", false, "", "");
    EXPECT_NE(arrows.find("火攻Lv1主动技伤害" + C(kNum, "10") + C(kNum, "%") +
                          C(kNext, "→" + C(kNext, "20") + "%")),
              std::string::npos);
    EXPECT_NE(arrows.find(C(kNext, "→" + C(kNext, "-60") + "%")), std::string::npos);  // the next hit rate
    // The third argument is 1 here as well, but level 11 already shows 30 and has no further value
    // to point to, so no arrow appears.
    const std::string top = BasicDataLogic::GetSkillIntro("fire", 11, 1, false, "", "", false, "", "");
    EXPECT_EQ(top.find("→"), std::string::npos);
    EXPECT_NE(top.find("伤害" + C(kNum, C(kNum, "30") + "%")), std::string::npos);

    EXPECT_EQ(BasicDataLogic::GetSkillIntro("plain", 0, 0, false, "", "", false, "", ""), "");  // no "_intro"
}

TEST_F(BasicDataLogicTextTest, ReferencesToOtherSkills) {
    EXPECT_EQ(BasicDataLogic::GetSkillIntro("ref", 0, 0, false, "", "", false, "", ""),
              C("B1976B", "被动技引用" + C(kNum, C(kNum, "10") + "%") + "和" + C(kNum, "3")));
    // A reference the skill cannot fill ends the scan instead of looping.
    EXPECT_EQ(BasicDataLogic::GetSkillIntro("badref", 0, 0, false, "", "", false, "", ""),
              C("B1976B", "被动技[@fire.lvArr9]与" + C(kNum, "0.10")));
    EXPECT_TRUE(flyUps.empty());
    EXPECT_EQ(BasicDataLogic::GetSkillIntro("missingref", 0, 0, false, "", "", false, "", ""),
              C("B1976B", "被动技[@nobody.lvArr0]"));
    EXPECT_EQ(flyUps, (std::vector<std::string>{"无法找到ID为[nobody]的技能，请检查配置！"}));
    BasicDataLogic::GetSkillIntro("markupref", 0, 0, false, "", "", false, "", "");
    ASSERT_EQ(flyUps.size(), 2u);
    // The id is escaped before it is shown, since a raw tag inside it would be taken as rich text
    // formatting.
    EXPECT_EQ(flyUps.back(), "无法找到ID为[" + LanguageCFG::EscapeMarkup("<b>x") + "]的技能，请检查配置！");
}

TEST_F(BasicDataLogicTextTest, TheReviewBuildIsTheLaunchConfigurations) {
    // Registered once before the loop, the service still follows each new config, so it has to
    // read LaunchManager::config at every call instead of keeping a copy.
    RegisterBattleEngine();
    const struct {
        const char* source;
        bool banhao;
    } cases[] = {{"and_banhao", true}, {"and", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        LaunchManager::config->source = c.source;
        EXPECT_EQ(BattleServices::isBanhao(), c.banhao);
    }
    LaunchManager::ResetForTests();
}

TEST_F(BasicDataLogicTextTest, BriefsAndBuffLinks) {
    // A buff name links to its skill id, while a plain term links to its language key with
    // "_spKey" added.
    const std::string dizzy = "<link=ShowHelp&buffB_XY><color=#F0C033><u>【眩晕】</u></color></link>";
    const std::string kill = "<link=ShowHelp&JiShaLv_spKey><color=#F0C033><u>击杀率</u></color></link>";
    EXPECT_EQ(BasicDataLogic::GetSkillBrief("fire", false, false, "", true, true),
              "主动技造成" + dizzy + "。\n附带<u>" + kill + "</u>");
    // The review build (its launch configuration's source) ends every line with one full stop.
    RegisterBattleEngine();
    LaunchManager::config = std::make_shared<LaunchBaseConfig>();
    LaunchManager::config->source = "and_banhao";
    // With these flags the text opens with the skill's name and the short kind label and holds no
    // links. The last line gains a full stop it lacked above; the first keeps its single one.
    EXPECT_EQ(BasicDataLogic::GetSkillBrief("fire", true, false, "", false, false),
              "火攻主动造成【眩晕】。\n附带击杀率。");
    const std::string invincible = "<link=ShowHelp&buffA_WD><color=#123456><u>【无敌】</u></color></link>";
    // The link contains the buff name again, so replaced text must not be scanned a second time:
    // two names in a row give two links, not nested ones.
    EXPECT_EQ(BasicDataLogic::RepBuffStr("【无敌】【无敌】", "123456"), invincible + invincible);
    LaunchManager::ResetForTests();
}

TEST_F(BasicDataLogicTextTest, GeneralIdAndName) {
    // The argument is input and output: it takes a name or an id and comes back as the name, while
    // the result is the id. An unknown text clears it, so a caller that still needs the input must
    // keep a copy.
    std::string name = "关羽";
    EXPECT_EQ(BasicDataLogic::GetGenIDAndName(name), "g1");
    EXPECT_EQ(name, "关羽");
    name = "g2";
    EXPECT_EQ(BasicDataLogic::GetGenIDAndName(name), "g2");
    EXPECT_EQ(name, "张飞");
    name = "nobody";
    EXPECT_EQ(BasicDataLogic::GetGenIDAndName(name), "");
    EXPECT_EQ(name, "");
    name.clear();
    EXPECT_EQ(BasicDataLogic::GetGenIDAndName(name), "");
}

}  // namespace
}  // namespace tez::test

namespace tez::test {
namespace {

TEST_F(BasicDataLogicTextTest, AllBuffBriefsOneLineEach) {
    // Buff entries of the shipped table carry a skill's limit fields; the fixture's lack them.
    JsonData table = Parse(TestData("skill_texts.json"));
    JsonData skills = table.ContainsKey("skillObj") ? table["skillObj"] : table;
    for (std::string_view id : BuffID::kAll) {
        if (!skills.ContainsKey(id)) continue;
        JsonData buff = skills[id];
        // buff shares its node with table, so these writes reach the table installed below.
        buff.SetInt("soldierType", 15);
        buff.SetInt("camp", 15);
        buff.SetInt("role", -1);
    }
    GameCFG::SetConfigForTests("warChessSkill", table);
    // Forced, because an unforced call keeps skill tables that are already cached.
    BasicDataLogic::InitCFG(true);
    const std::string text = BuffID::GetAllBuffBrief();
    // One line break per brief, the last included, gives 23; adding or dropping a brief changes
    // this count.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 23);
    EXPECT_TRUE(text.ends_with("\n"));
    // The first line is the first named buff's brief as the skill windows show it.
    EXPECT_EQ(text.substr(0, text.find('\n')),
              BasicDataLogic::GetSkillBrief(std::string(BuffID::DongChaBuffID), true, true, "", true, true));
}

}  // namespace
}  // namespace tez::test
