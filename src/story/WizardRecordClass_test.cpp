/*
 * Drives the recorder through the click router ModManage and reads the outcome from the step list,
 * the log and the clipboard. Both tests put one window on the module list, switch recording on and
 * send presses as a std::any that holds a pointer to event data. The recording flag, the guide
 * flag and the step list are static, so the order of the calls within a test matters.
 */
#include "story/WizardRecordClass.h"

#include <gtest/gtest.h>

#include "core/json/JsonMapper.h"
#include "platform/native/Clipboard.h"
#include "platform/ui/EventData.h"
#include "story/StoryRegistration.h"
#include "story/WizardPlayClass.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/ModTestFixture.h"

namespace tez {
namespace {

struct WizardRecordClassTest : test::ModTestFixture {
    test::LogCapture log;
    void SetUp() override {
        test::ModTestFixture::SetUp();
        RegisterStory();
    }
    void TearDown() override { test::ModTestFixture::TearDown(); }
};

// One press of three is recorded: the mask's is dropped by name, and the one with an empty any
// does not count as the player's. The rest checks what must leave the recording untouched: a
// second start, a refused playback and a press after the stop.
TEST_F(WizardRecordClassTest, RecordsThePlayersEventsThroughTheRouter) {
    test::SampleMod* mod = NewMod("Bag");
    mod->Activation();
    UIClass::uiModList.push_back(mod->Object()->Handle());
    platform::PointerEventData pointer;
    const std::any event(&pointer);
    WizardRecordClass::StartRecord();
    // The tutorial lets everything through while no step waits.
    WizardPlayClass::isWizarding = true;
    EXPECT_FALSE(ModManage::CheckBoxClick(mod->MODID, "Box|1", event, nullptr));
    EXPECT_FALSE(ModManage::TabClick(mod->MODID, WizardRecordClass::kMaskObjName, event, 2, nullptr));
    EXPECT_FALSE(ModManage::TabClick(mod->MODID, "Tab", std::any(), 2, nullptr));  // from code
    // An ASSERT, because the next line refers to element 0.
    ASSERT_EQ(WizardInfo::wizardInfos.size(), 1u);
    const WizardInfo& step = WizardInfo::wizardInfos[0];
    EXPECT_EQ(step.wizardType, WizardType::CheckBoxClick);
    EXPECT_EQ(step.clickModName, "Bag");
    EXPECT_EQ(step.topModName, "Bag");
    EXPECT_EQ(step.objName, "Box|1");
    // A checkbox press has no tab, which the step shows as -1.
    EXPECT_EQ(step.tabIndex, -1);
    EXPECT_FLOAT_EQ(step.waitTime, 2);
    // A second start keeps the recording.
    WizardRecordClass::StartRecord();
    EXPECT_TRUE(log.Contains("已经在引导中啦，不要反复开启引导。"));
    EXPECT_EQ(WizardInfo::wizardInfos.size(), 1u);
    // No guide starts while recording.
    WizardPlayClass::isWizarding = false;
    // The guide flag was set to false just before, so the next check can show that PlayWizard did
    // not turn it on.
    WizardPlayClass::PlayWizard("", R"(tez@Wizard@Info@List@Play|{"objName":"x"})", "", "", -1);
    EXPECT_FALSE(WizardPlayClass::isWizarding);
    EXPECT_EQ(WizardInfo::wizardInfos[0].objName, "Box|1");
    WizardPlayClass::isWizarding = true;
    // After the stop the same press must leave the list at one step; the stop itself does not
    // empty it.
    WizardRecordClass::StopRecord();
    EXPECT_FALSE(ModManage::CheckBoxClick(mod->MODID, "Box|1", event, nullptr));
    EXPECT_EQ(WizardInfo::wizardInfos.size(), 1u);
    // The recording reaches the clipboard under the record key, which no player accepts.
    const std::string& text = platform::Clipboard::GetText();
    EXPECT_TRUE(text.starts_with("tez@Wizard@Info@List@Record[{")) << text;
    EXPECT_NE(text.find(R"("objName":"Box|1")"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("}]"));
    EXPECT_FALSE(WizardPlayClass::ReadScript(text, WizardInfo::wizardInfos));
    WizardPlayClass::isWizarding = false;
}

// Two different presses show the order, the separator and that the text after the key parses as a
// JSON array.
TEST_F(WizardRecordClassTest, TwoPressesReachTheClipboardAsTwoSteps) {
    test::SampleMod* mod = NewMod("Bag");
    mod->Activation();
    UIClass::uiModList.push_back(mod->Object()->Handle());
    platform::PointerEventData pointer;
    const std::any event(&pointer);
    WizardRecordClass::StartRecord();
    EXPECT_TRUE(log.Contains("引导记录开始"));
    (void)ModManage::CheckBoxClick(mod->MODID, "Box|1", event, nullptr);
    (void)ModManage::TabClick(mod->MODID, "Tabs", event, 1, nullptr);
    EXPECT_TRUE(log.Contains("记录引导信息 [ CheckBoxClick ]\n  --  顶部模块: Bag\n  --  活动模块: Bag"));
    WizardRecordClass::StopRecord();
    EXPECT_TRUE(log.Contains("引导记录停止"));
    EXPECT_FALSE(WizardRecordClass::isRecord);
    const std::string text = platform::Clipboard::GetText();
    const std::string key = "tez@Wizard@Info@List@Record";
    ASSERT_TRUE(text.starts_with(key + "[")) << text;
    EXPECT_NE(text.find("},\n{"), std::string::npos) << "the steps are joined by \",\\n\"";
    // Cutting the key off by its length leaves plain JSON, from "[" to "]".
    const TezJson::JsonData steps = TezJson::JsonMapper::ToObject(text.substr(key.size()));
    ASSERT_TRUE(steps.IsArray());
    ASSERT_EQ(steps.Count(), 2);
    EXPECT_EQ(steps[0]["objName"].ToText(), "Box|1");
    EXPECT_EQ(steps[1]["objName"].ToText(), "Tabs");
    EXPECT_EQ(steps[1]["tabIndex"].GetInt(), 1);
}

}  // namespace
}  // namespace tez
