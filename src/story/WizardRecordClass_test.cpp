#include "story/WizardRecordClass.h"

#include <gtest/gtest.h>

#include "platform/ui/EventData.h"
#include "story/StoryRegistration.h"
#include "story/WizardPlayClass.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/ModTestFixture.h"

namespace tez {
namespace {

struct WizardRecordClassTest : test::ModTestFixture {
    void SetUp() override {
        test::ModTestFixture::SetUp();
        ResetStoryForTests();
        RegisterStory();
    }
    void TearDown() override {
        ResetStoryForTests();
        test::ModTestFixture::TearDown();
    }
};

TEST_F(WizardRecordClassTest, RecordsThePlayersEventsThroughTheRouter) {
    test::SampleMod* mod = NewMod("Bag");
    mod->Activation();
    platform::PointerEventData pointer;
    const std::any event(&pointer);
    WizardRecordClass::StartRecord();
    // The tutorial lets everything through while no step waits.
    WizardPlayClass::isWizarding = true;
    EXPECT_FALSE(ModManage::CheckBoxClick(mod->MODID, "Box|1", event, nullptr));
    EXPECT_FALSE(ModManage::TabClick(mod->MODID, WizardRecordClass::kMaskObjName, event, 2, nullptr));
    EXPECT_FALSE(ModManage::TabClick(mod->MODID, "Tab", std::any(), 2, nullptr));  // from code
    ASSERT_EQ(WizardRecordClass::records.size(), 1u);
    const TezJson::JsonData& step = WizardRecordClass::records[0];
    EXPECT_EQ(step["type"].ToInt(), static_cast<int>(WizardType::CheckBoxClick));
    EXPECT_EQ(step["clickModName"].ToString(), "Bag");
    EXPECT_EQ(step["objName"].ToString(), "Box|1");
    EXPECT_EQ(step["tabIndex"].ToInt(), -1);
    WizardRecordClass::StopRecord();
    EXPECT_FALSE(ModManage::CheckBoxClick(mod->MODID, "Box|1", event, nullptr));
    EXPECT_EQ(WizardRecordClass::records.size(), 1u);
}

}  // namespace
}  // namespace tez
