// The component types the framework's and the controls' registrations enter, and the typed
// records writing into the real controls through them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/TemplateComponentsTestFixture.h"
#include "platform/ui/text/Text.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/SimpleButton.h"
#include "ui/controls/TabListBase.h"
#include "ui/controls/TextControl.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/TezUIParBase.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace tez {
namespace {

using platform::ComponentTypes;

// Registers all component types before each test, so a test can look types up or make controls
// without any setup of its own.
class ControlComponentTypesTest : public test::ControlsTest {
  protected:
    ControlComponentTypesTest() { RegisterAll(); }
    ~ControlComponentTypesTest() override {}
    // Also called again by the reset test, which is why it stands apart from the constructor. The
    // order runs from the platform's types through the framework's to the controls'.
    static void RegisterAll() {
        platform::RegisterPlatformAssets();
        RegisterUiFramework();
        RegisterUiControls();
    }
    template <class Control>
    static Control* Make(const char* name) {
        // The object has no parent and only the requested control, which is enough for tests that
        // set and read fields without a window around them.
        return Box(name, nullptr, 100, 40)->AddComponent<Control>();
    }
};

TEST_F(ControlComponentTypesTest, EveryRegisteredTypeBuildsAndItsFieldsReadWhatTheyWrite) {
    // A lower bound, not the full set: a registered type that is absent here does no harm, but
    // removing or renaming a listed one fails the test. The names must match exactly, since lookup
    // goes by string.
    const char* const expected[] = {
        "Image",
        "RawImage",
        "CanvasGroup",
        "Canvas",
        "Mask",
        "Animator",
        "Text",
        "RichText",
        "TezUIBase",
        "CanvasControl",
        "EasyMotion",
        "NormalMotion",
        "TezModBase",
        "ImageControlBase",
        "ImageControl",
        "ImageGroupControl",
        "RawImageControl",
        "TextControl",
        "SimpleButton",
        "TextButton",
        "RichTextButton",
        "CheckboxBase",
        "TabListBase",
        "ScrollViewControl",
        "MarqueeController",
        "CountDownCompStyle0TextControl",
        "ClockTimeTextControl",
        "TitleArrowControl",
        "FilterButStateComponent",
    };
    // EXPECT lets the loop go on, so one run reports every missing name.
    for (const char* name : expected) EXPECT_NE(ComponentTypes::Find(name), nullptr) << name;
    // Runs over the registry and not over the list above, so a newly registered type has its
    // fields checked without a change here.
    for (const platform::ComponentType* type : ComponentTypes::All())
        test::ExpectFieldsReadWhatTheyWrite(*type);
}

// A type of its own, so that its type index differs from SimpleButton's and shows which of the two
// holds the name. It has no fields to bind.
class StandInButton final : public TezUIBase {
  public:
    template <class Table>
    static void BindJsonFields(Table&) {}
};

TEST_F(ControlComponentTypesTest, RegistrationRunsOncePerResetAndKeepsAStandIn) {
    // The fixture's constructor has already registered everything, so this is the full count that
    // both later registrations must reach again.
    const size_t count = ComponentTypes::All().size();
    const auto resetAll = [] { ProgramStateBase::ResetAllForTests(); };
    resetAll();
    // The reset must clear the entries and whatever makes registration run only once. If it
    // cleared the entries alone, this call would add nothing and the count would fall short.
    EXPECT_NO_THROW(RegisterAll());
    EXPECT_EQ(ComponentTypes::All().size(), count);

    resetAll();
    // Entered ahead of the real types, so the later registration finds the name "SimpleButton"
    // taken and has to leave it as it is without throwing.
    ComponentTypes::Register<StandInButton>("SimpleButton");
    EXPECT_NO_THROW(RegisterAll());
    EXPECT_EQ(ComponentTypes::Find("SimpleButton")->type, std::type_index(typeid(StandInButton)));
    EXPECT_EQ(ComponentTypes::All().size(), count);
}

// Each record's values arrive in its control, also in a control of a derived class (the image
// record in an ImageControl); the tab list gets its keys joined and its tab sizes.
TEST_F(ControlComponentTypesTest, TypedRecordsWriteIntoTheirControls) {
    // Each block below follows one pattern: make the control, fill a record, let SetUIPar write
    // it, then read the control's own fields. The strings and numbers differ within a record, so
    // two swapped fields would fail the checks.
    auto* button = Make<SimpleButton>("button");
    TezUIPar_SimpleButton buttonRecord;
    buttonRecord.DefImageName = "btn_def";
    buttonRecord.DownImageNmae = "btn_down";
    buttonRecord.ClickInterval = 800;
    buttonRecord.OverIntervalNetEvent = 3;
    buttonRecord.DisableMouseEvent = true;
    buttonRecord.DisableClose = true;
    buttonRecord.SetUIPar(*button);
    EXPECT_EQ(button->DefImageName, "btn_def");
    EXPECT_EQ(button->DownImageNmae, "btn_down");
    EXPECT_EQ(button->ClickInterval, 800u);
    EXPECT_EQ(button->OverIntervalNetEvent, 3);
    EXPECT_TRUE(button->DisableMouseEvent);
    EXPECT_TRUE(button->DisableClose);

    auto* box = Make<CheckboxBase>("box");
    TezUIPar_Checkbox boxRecord;
    boxRecord.ImageName = "cb";
    boxRecord.TextKey = "k_box";
    boxRecord.Value = true;
    boxRecord.GroupID = "g1";
    boxRecord.GroupMaxSelections = 2;
    boxRecord.GroupDontCancel = true;
    // The fields are read straight after this call with no frame step between, so the record has
    // to write them at once.
    boxRecord.SetUIPar(*box);
    EXPECT_EQ(box->ImageName, "cb");
    EXPECT_EQ(box->TextKey, "k_box");
    EXPECT_TRUE(box->Value);
    EXPECT_EQ(box->GroupID, "g1");
    EXPECT_EQ(box->GroupMaxSelections, 2);
    EXPECT_TRUE(box->GroupDontCancel);

    auto* tabs = Make<TabListBase>("tabs");
    TezUIPar_TabList tabRecord;
    tabRecord.PrefabName = "TabTextGroup1";
    tabRecord.TabLableList = {"k_a", "k_b", "k_c"};
    tabRecord.TabImageDir = "Image/Tabs/";
    // Two images against three labels: the lists are joined separately, and neither is padded or
    // cut to the other's length or to TabLength.
    tabRecord.TabImageList = {"t0", "t1"};
    tabRecord.HVType = 1;
    tabRecord.AlwaysScroll = false;
    tabRecord.TabLength = 3;
    tabRecord.SpacePercent = 0.1f;
    tabRecord.SelTabIndex = 2;
    // The width is in pixels and the height in percent, so a record that lost a unit or gave both
    // sizes the same one would be noticed.
    tabRecord.TabWidth = ValType(100, SetType::Pixel);
    tabRecord.TabHeight = ValType(30, SetType::Percent);
    tabRecord.SetUIPar(*tabs);
    EXPECT_EQ(tabs->PrefabName, "TabTextGroup1");
    EXPECT_EQ(tabs->TabLableList, "k_a,k_b,k_c");
    EXPECT_EQ(tabs->TabImageDir, "Image/Tabs/");
    EXPECT_EQ(tabs->TabImageList, "t0,t1");
    EXPECT_EQ(tabs->HVType, 1);
    EXPECT_FALSE(tabs->AlwaysScroll);
    EXPECT_EQ(tabs->TabLength, 3);
    EXPECT_FLOAT_EQ(tabs->SpacePercent, 0.1f);
    EXPECT_EQ(tabs->SelTabIndex, 2);
    EXPECT_EQ(tabs->TabWidth.val, 100);
    EXPECT_EQ(tabs->TabWidth.unit, SetType::Pixel);
    EXPECT_EQ(tabs->TabHeight.val, 30);
    EXPECT_EQ(tabs->TabHeight.unit, SetType::Percent);

    // Made through MakeText and not Make, so that the control is created together with the
    // platform text component it works on.
    auto* text = MakeText<TextControl, platform::Text>("text", nullptr, 100, 30);
    TezUIPar_Text textRecord;
    textRecord.textStyleID = "title";
    textRecord.textTypeID = 2;
    textRecord.textKey = "k_title";
    textRecord.SetUIPar(*text);
    EXPECT_EQ(text->textStyleID, "title");
    EXPECT_EQ(text->textTypeID, 2);
    EXPECT_EQ(text->textKey, "k_title");

    auto* image = Make<ImageControl>("image");
    TezUIPar_Image imageRecord;
    imageRecord.ImageName = "icon_gold";
    // ImageName and sizeLockType are checked together, so both a string and an enum value are seen
    // to arrive unchanged.
    imageRecord.sizeLockType = TezUIBase::LockType::byMin;
    imageRecord.SetUIPar(*image);
    EXPECT_EQ(image->ImageName, "icon_gold");
    EXPECT_EQ(image->sizeLockType, TezUIBase::LockType::byMin);
}

}  // namespace
}  // namespace tez
