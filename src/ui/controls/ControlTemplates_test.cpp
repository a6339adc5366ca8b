// The sample templates of the input fields, the drop-down, the count-down and the clock load and
// work: their fields arrive, and the widgets find the children the templates give them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameTime.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/controls/ClockTimeTextControl.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/CountDownCompStyle0TextControl.h"
#include "ui/controls/InputFieldControl.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/RichDropdownControl.h"
#include "ui/controls/RichInputFieldControl.h"
#include "ui/controls/RichTextControl.h"

namespace tez {
namespace {

using platform::AssetCatalogue;
using platform::Engine;

// Template stand-ins for the text and the colon group, which have no template type of their own.
class SampleRichText : public platform::RichText {
  public:
    // Adds no field to the table, so this type reads nothing from a template's JSON.
    template <class Table>
    static void BindJsonFields(Table&) {}
};
class SampleColon : public platform::CanvasGroup {
  public:
    template <class Table>
    static void BindJsonFields(Table&) {}
};

// Registers the component types and the texts once per test, then makes objects from the sample
// templates through the asset catalogue. The tests read the widgets' fields, or run frames and
// read what is shown.
class ControlTemplatesTest : public test::ControlsTest {
  protected:
    // The registrations come before a test loads anything, because a template names its components
    // by these strings. The string, not the C++ name, is the key: PreRichText is registered as
    // "PreTextMeshPro".
    ControlTemplatesTest() {
        platform::ComponentTypes::Register<InputFieldControl>("InputFieldControl");
        platform::ComponentTypes::Register<RichInputFieldControl>("RichInputFieldControl");
        platform::ComponentTypes::Register<RichDropdownControl>("RichDropdownControl");
        platform::ComponentTypes::Register<CountDownCompStyle0TextControl>("CountDownCompStyle0TextControl");
        platform::ComponentTypes::Register<ClockTimeTextControl>("ClockTimeTextControl");
        platform::ComponentTypes::Register<SampleRichText>("SampleRichText");
        platform::ComponentTypes::Register<PreRichText>("PreTextMeshPro");
        platform::ComponentTypes::Register<RichTextControl>("RichTextControl");
        platform::ComponentTypes::Register<SampleColon>("SampleColon");
        AssetCatalogue::SetRoot(TEZ_CONTROLS_FIXTURES);
        SetTable("language", R"({"cd_rep": "[time]后结束", "cd_end": "已结束"})");
    }
    ~ControlTemplatesTest() override {}

    // Returns the root object of a new instance without a parent, or null when the load gave no
    // template. The status is tested with EXPECT because gtest's ASSERT macros return void and
    // can't stand in a function with a result, so callers assert on the pointer before using it.
    static platform::SceneObject* Make(const std::string& name) {
        platform::AssetLoadHandle load = AssetCatalogue::LoadAsync(
            "Prefab/Control/CommonComp/" + name + ".prefab", platform::AssetType::Template);
        // The load is asynchronous: it needs this one frame before its status and result are read
        // below.
        Engine::Step();
        EXPECT_EQ(load->Status(), platform::AssetLoadStatus::Succeeded) << load->Error();
        auto asset = load->ResultAs<platform::TemplateAsset>();
        return asset == nullptr ? nullptr : asset->Instantiate(nullptr);
    }
};

TEST_F(ControlTemplatesTest, TheFieldsAndTheDropDownCarryTheirTemplateValues) {
    platform::SceneObject* plain = Make("InputField");
    ASSERT_NE(plain, nullptr);
    const auto* f = plain->GetComponent<InputFieldControl>();
    EXPECT_TRUE(f->softKeyboardUpMod);
    EXPECT_TRUE(f->adjustHeight);
    EXPECT_EQ(f->RowLimit, 3);
    EXPECT_EQ(f->viewHeight, 80);
    // Checks the child object as well as the fields: the template brings its hierarchy with it.
    EXPECT_NE(plain->FindChild("Text"), nullptr);

    platform::SceneObject* rich = Make("RichInputField");
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->GetComponent<RichInputFieldControl>()->RowLimit, 1);

    platform::SceneObject* drop = Make("Dropdown");
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->GetComponent<RichDropdownControl>()->lastIndex, -1);
}

TEST_F(ControlTemplatesTest, TheCountDownAndTheClockShowTheirTexts) {
    // The value is 01:05:30 UTC in milliseconds, so the expected 09:05 also rests on a server
    // offset of eight hours.
    GameTime::ReTimeSyns(0, 1'700'010'330'000);  // 09:05:30 server local time
    platform::SceneObject* cd = Make("CountDown");
    ASSERT_NE(cd, nullptr);
    // Starts the count from the InputSecondLeft that the template carries. The text is written by
    // the first tick, hence the frame after it.
    cd->GetComponent<CountDownCompStyle0TextControl>()->SetInputSecondLeft();
    Engine::Step();
    // The 65 seconds read 01:05, where style 0 would give 00:01:05, so this also shows that the
    // template's style arrived. The duration replaces "[time]" in cd_rep.
    EXPECT_EQ(ShownBelow(cd->FindChild("PreText_CountDown")->GetComponent<PreRichText>()), "01:05后结束");

    platform::SceneObject* clock = Make("ClockTime");
    ASSERT_NE(clock, nullptr);
    Engine::Step();
    // Hours and minutes are joined by a space, and the 30 seconds don't appear.
    EXPECT_EQ(ShownBelow(clock->FindChild("ClockHHmm")->GetComponent<PreRichText>()), "09 05");
}

}  // namespace
}  // namespace tez
