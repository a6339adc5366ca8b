/*
 * Gives battle tests a known starting point: small config tables, resets of global state, and
 * builders for battle records as JSON text. SetUp clears the singletons and then installs the
 * tables, while TearDown clears them again so that nothing set here reaches the next test. The
 * text builders nest, with GenText output going into SideText and SideText output into StageText,
 * and Parse turns the result into JsonData. The two free functions reset registered program states
 * and do not touch the tables directly.
 */
#include "battle/testing/BattleTestFixture.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "app/CookieUtils.h"
#include "app/LaunchManager.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/GZlib.h"
#include "core/MathUtils.h"
#include "core/ServiceHook.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "platform/scene/SceneObject.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/IsolatedFolders.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez::test {

using TezJson::JsonData;

namespace {

// The generals below all name own1 as their skillId, so that entry has to stay when this table is
// edited.
constexpr std::string_view kSkills = R"({"skillObj":{
  "own1":{"type":0,"MP":2,"mode":0},
  "s2":{"type":0,"MP":3,"mode":0},
  "s3":{"type":1,"mode":0},
  "pgAddNewFumo":{"type":8,"soldierType":15,"camp":15,"role":3,"effArr":[{"runListEffect":"pgAddNew"}]},
  "pgMouFumo":{"type":8,"soldierType":15,"camp":15,"role":3,"effArr":[{"runListEffect":"pgChangeToMou"}]},
  "lvFumo":{"type":6,"soldierType":15,"camp":15,"role":3},
  "infantryFumo":{"type":6,"soldierType":1,"camp":15,"role":3},
  "immuneFumo":{"type":7,"soldierType":15,"camp":15,"role":3,"effArr":[{"runListEffect":"buffB_XY"}]},
  "buffB_XY":{"type":2,"mode":5},
  "buffA_DC":{"type":2,"mode":6},
  "buffB_CF":{"type":2,"mode":0}
},"areaObj":{},"effectObj":{},"effectiveObj":{},"effectivePointObj":{},"aniObj":{},"summonObj":{}})";

constexpr std::string_view kGenerals = R"({
  "g1":{"xing":"关","ming":"羽","roleType":0,"skillId":"own1"},
  "g2":{"xing":"张","ming":"飞","roleType":0,"skillId":"own1"},
  "c1":{"xing":"诸葛","ming":"亮","roleType":1,"skillId":"own1"},
  "c2":{"xing":"庞","ming":"统","roleType":1,"skillId":"own1"},
  "c3":{"xing":"徐","ming":"庶","roleType":1,"skillId":"own1"}
})";

constexpr std::string_view kBasic = R"({
  "gen":{"gen_up_exp":[1,2,3,4,5,6,7,8,9,10]},
  "skill":{"skillTopLv":11},
  "public":{"vip_SmartAI":99,"vip_addMaxRoundNum":[5,9],"vip_ywtManualNum":[2]}
})";

void ResetAll() {
    CookieUtils::ResetForTests();
    LaunchManager::ResetForTests();
    RoleDataClass::ResetForTests();
    GameCFG::ResetForTests();
    GenCFG::ResetForTests();
    platform::SceneObject::ResetForTests();
}

}  // namespace

void ResetStatesForTests(std::initializer_list<std::string_view> classNames) {
    const auto ofClass = [&](std::string_view name) {
        // The name must be longer than the class name before the character after it is read. The
        // dot keeps a class from matching a longer one: "Foo" takes "Foo.x" but not "FooBar.x".
        for (std::string_view c : classNames)
            if (name.size() > c.size() && name.starts_with(c) && name[c.size()] == '.') return true;
        return false;
    };
    // The last made first, as after each test.
    const std::vector<ProgramStateBase*>& all = ProgramStateBase::All();
    // The index is unsigned, so it is tested before it is decremented; an empty list ends at once
    // and index 0 is still visited.
    for (size_t i = all.size(); i-- > 0;) {
        const std::string_view name = all[i]->Name();
        // A state that shares its name with a registered service hook is left as it is.
        if (ofClass(name) && ServiceHookBase::Find(name) == nullptr) all[i]->ResetForTests();
    }
}

void StartOverForTests() {
    ProgramStateBase::ResetAllForTests();
    // Applied after the reset, so that the reset cannot undo what it sets up.
    IsolatedFolders::Apply();
}

void BattleTest::SetUp() {
    // Has to precede the tables, because it also resets GameCFG.
    ResetAll();
    GameCFG::SetConfigForTests("warChessSkill", Parse(kSkills));
    GameCFG::SetConfigForTests("genCon", Parse(kGenerals));
    GameCFG::SetConfigForTests("basic", Parse(kBasic));
    GameCFG::SetConfigForTests("equipBag",
                               Parse(R"({"public":{"equipExclusiveVal":[0.5,0.5,0.5,0.5,0.5,0.5]}})"));
    GameCFG::SetConfigForTests("propCon", Parse(R"({"armor99":{"equType":99},"blade":{"equType":1}})"));
}

void BattleTest::TearDown() {
    ResetAll();
}

JsonData BattleTest::Parse(std::string_view text) {
    return TezJson::JsonMapper::ToObject(text);
}

// Extra holds bare members such as "star":3, without braces or a leading comma, since the comma is
// added here only when there is something to append. The id goes in unescaped, so it must not
// contain quotes or backslashes.
std::string BattleTest::GenText(const std::string& id, const std::string& extra) {
    std::string text = R"({"id":")" + id +
                       R"(","lv":10,"cmd":100,"frc":100,"iq":100,"pol":50,"cha":50,"camp":1,"life":1000,)"
                       R"("breakTimes":0,"awakeTimes":0,"adapt":2)";
    if (!extra.empty()) text += "," + extra;
    return text + "}";
}

// Several generals are passed as one comma-separated string; an empty string gives an empty
// genList.
std::string BattleTest::SideText(const std::string& name, const std::string& gens, const std::string& extra) {
    std::string text = R"({"teamName":")" + name + R"(","injuryRate":[0.5,0.5],"genList":[)" + gens + "]";
    if (!extra.empty()) text += "," + extra;
    return text + "}";
}

std::string BattleTest::StageText(const std::string& sides, const std::string& extra) {
    std::string text =
        R"({"spaceID":"sp1","storyListID":"root0_s1","gridXNum":8,"gridYNum":6,"gridSize":1.5,"camAngle":45,)"
        R"("rotAngle":0,"minScale":0.5,"maxScale":2,"minCamDis":10,"maxCamDis":30,"maxDisT":1,"maxDisB":2,)"
        R"("maxDisL":3,"maxDisR":4,"heightObj":{"basicH":0.25,"2":{"-3":1.5}},"endJudgmentInfo":{},)"
        R"("isEntrance":0,"userTeamIndex":0,"blockGrid":[{"x":1,"y":1}],"entranceGrid":[{"x":-1,"y":0}],)"
        R"("teamList":[)" +
        sides + "]";
    if (!extra.empty()) text += "," + extra;
    return text + "}";
}

// A file that cannot be opened gives an empty string and reports nothing here. Binary mode keeps
// the inner bytes as stored, and only line breaks at the end are dropped: "a\r\nb\r\n" becomes
// "a\r\nb".
std::string BattleTest::TestData(const std::string& name) {
    std::ifstream in(std::string(TEZ_BATTLE_TESTDATA) + "/" + name, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace tez::test
