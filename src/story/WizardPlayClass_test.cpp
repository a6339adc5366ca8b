#include "story/WizardPlayClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
}  // namespace tez
