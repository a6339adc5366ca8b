#include "story/WizardPlayClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/board/MapLogic.h"
#include "platform/frame/Engine.h"
#include "story/StoryRegistration.h"
#include "tests/support/LogCapture.h"

namespace tez {
namespace {

class WizardPlayClassTest : public ::testing::Test {
  protected:
    void SetUp() override { WizardPlayClass::ResetForTests(); }
    void TearDown() override { WizardPlayClass::ResetForTests(); }
    test::LogCapture logs;
};

TEST_F(WizardPlayClassTest, ReadsTheScriptInTheBufferOnce) {
    WizardPlayClass::systemCopyBuffer =
        R"(tez@Wizard@Info@List@PlayAIWizard|{"objName":"a"}|@&|^|@&|^{"objName":"b","tipText":"x)"
        "\n"
        R"(y"}|@&|^)";
    WizardPlayClass::PlayWizard("", "", "", "", -1);
    EXPECT_TRUE(WizardPlayClass::systemCopyBuffer.empty());
    ASSERT_EQ(WizardPlayClass::wizardInfos.size(), 2u);
    EXPECT_EQ(WizardPlayClass::wizardInfos[0]["objName"].ToText(), "a");
    EXPECT_EQ(WizardPlayClass::wizardInfos[1]["tipText"].ToText(), "x\ny");
}

TEST_F(WizardPlayClassTest, UnplayableScriptsLeaveTheStepsAsTheyWere) {
    const struct {
        const char* script;
    } cases[] = {
        {"tez@Wizard@Info@List@Play"},
        {"tez@Wizard@Info@List@Record|{\"objName\":\"z\"}"},
        {"tez@Wizard@Info@List@PlayX|{\"objName\":"},
        {"tez@Wizard@Info@List@PlayX|[1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        WizardPlayClass::PlayWizard("", "tez@Wizard@Info@List@Play|{\"objName\":\"kept\"}", "", "", -1);
        WizardPlayClass::PlayWizard("", c.script, "", "", -1);
        ASSERT_EQ(WizardPlayClass::wizardInfos.size(), 1u);
        EXPECT_EQ(WizardPlayClass::wizardInfos[0]["objName"].ToText(), "kept");
    }
}

// The board's and the map's calls reach the guide: the pointer re-focus is counted, the mask
// animation starts 0.1 s later and is not restarted while it is set.
TEST_F(WizardPlayClassTest, TheBoardsPointerAndMaskCallsReachTheGuide) {
    RegisterStory();
    MapLogic::focusWizardPoint();
    MapLogic::focusWizardPoint();
    EXPECT_EQ(WizardPlayClass::focusWizardPointCount, 2);
    EXPECT_EQ(WizardPlayClass::maskAniState, 0);
    const double now = platform::Engine::RealtimeSinceStartup();
    MapLogic::startMaskAni();
    EXPECT_EQ(WizardPlayClass::maskAniState, 1);
    const double start = WizardPlayClass::maskAniStartTime;
    EXPECT_GE(start, now + 0.1);
    EXPECT_LT(start, now + 0.2);
    MapLogic::startMaskAni();
    EXPECT_EQ(WizardPlayClass::maskAniStartTime, start);
    EXPECT_EQ(WizardPlayClass::nowShowWizardInfo, nullptr);
    ResetStoryForTests();
    EXPECT_EQ(WizardPlayClass::maskAniState, 0);
    EXPECT_EQ(WizardPlayClass::focusWizardPointCount, 0);
}

}  // namespace
}  // namespace tez
