/*
 * Checks that the message box code and the controls it works on fit together. The first fixture
 * builds a title and a checkbox by hand and drives them through CommonWindowMod's static
 * functions. The second loads box and part templates from the sample directory, with the component
 * names registered beforehand, and looks for the objects and components a box needs by name.
 * Nothing is clicked or opened; the template test only inspects what was instantiated.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/ui/text/RichText.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/MsgBoxTitleStyle1Control.h"
#include "ui/controls/NamedBelow.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/RichTextControl.h"
#include "ui/controls/SimpleButton.h"
#include "ui/controls/TextButton.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/AgreementMsgBoxMod.h"
#include "ui/framework/CommonWindowMod.h"

namespace tez::test {
namespace {

class MessageBoxControlsTest : public ControlsTest {
  protected:
    MessageBoxControlsTest() { RegisterUiControls(); }
};

// Sets values through CommonWindowMod and reads them back from the controls, so both sides must
// agree on which component carries the title and the option.
TEST_F(MessageBoxControlsTest, TitleWidgetAndCheckboxAnswerTheBox) {
    platform::SceneObject* title = Box("MsgBoxTitle", nullptr, 300, 40);
    auto* control = title->AddComponent<MsgBoxTitleStyle1Control>();
    // The name matters: the title control finds its text by looking for an object called
    // "TitleText".
    PreRichText* text = MakePreRichText("TitleText", title, 300, 40);
    CommonWindowMod::setBoxTitle(*title, "Notice");
    EXPECT_EQ(control->Title(), "Notice");
    // The control's own title can be read at once, while the shown text is checked only after a
    // frame has run.
    platform::Engine::Step();
    EXPECT_EQ(ShownBelow(text), "Notice");

    platform::SceneObject* chk = platform::SceneObject::Create("CheckBox_ToggleMSG", nullptr);
    auto* box = chk->AddComponent<CheckboxBase>();
    CommonWindowMod::setCheckbox(*chk, "msg_key", true);
    EXPECT_EQ(box->TextKey, "msg_key");
    EXPECT_TRUE(CommonWindowMod::checkboxValue(*chk));
    // Setting the opposite value as well shows that the answer follows the call and is not simply
    // always true.
    CommonWindowMod::setCheckbox(*chk, "msg_key", false);
    EXPECT_FALSE(CommonWindowMod::checkboxValue(*chk));
}

// Template stand-ins for the element kinds the box templates name, with their fields.
template <class T>
class Sample : public T {
  public:
    // Passes the binding on to T, so a registered Sample<T> reads the same fields from a template
    // as the control itself.
    template <class Table>
    static void BindJsonFields(Table& t) {
        T::BindJsonFields(t);
    }
};

class MessageBoxTemplatesTest : public ControlsTest {
  protected:
    // The registered strings are the names used inside the templates, and they need not match the
    // C++ class: "PreTextMeshPro" creates a PreRichText. Types and the asset root must be in place
    // before Make loads anything.
    MessageBoxTemplatesTest() {
        using platform::ComponentTypes;
        ComponentTypes::Register<CommonWindowMod>("CommonWindowMod");
        ComponentTypes::Register<AgreementMsgBoxMod>("AgreementMsgBoxMod");
        ComponentTypes::Register<MsgBoxTitleStyle1Control>("MsgBoxTitleStyle1Control");
        ComponentTypes::Register<Sample<TezUIBase>>("TezUIBase");
        ComponentTypes::Register<Sample<PreRichText>>("PreTextMeshPro");
        ComponentTypes::Register<Sample<SimpleButton>>("SimpleButton");
        ComponentTypes::Register<Sample<RichTextButton>>("RichTextButton");
        ComponentTypes::Register<Sample<CheckboxBase>>("CheckboxBase");
        ComponentTypes::Register<Sample<ImageControl>>("ImageControl");
        ComponentTypes::Register<Sample<ImageGroupControl>>("ImageGroupControl");
        ComponentTypes::Register<platform::RichText>("RichText");
        ComponentTypes::Register<Sample<RichTextControl>>("RichTextControl");
        platform::RegisterPlatformAssets();
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI_DIR);
    }
    ~MessageBoxTemplatesTest() override {}

    // Loads a template and creates it without a parent. The one step gives the asynchronous load
    // its chance to finish. A failed load is reported with its error text and, if there is no
    // asset, null is returned, so callers assert on the result. EXPECT is used because
    // GoogleTest's ASSERT macros only work in functions returning void.
    static platform::SceneObject* Make(const std::string& key) {
        platform::AssetLoadHandle load =
            platform::AssetCatalogue::LoadAsync(key, platform::AssetType::Template);
        platform::Engine::Step();
        EXPECT_EQ(load->Status(), platform::AssetLoadStatus::Succeeded) << load->Error();
        auto asset = load->ResultAs<platform::TemplateAsset>();
        return asset == nullptr ? nullptr : asset->Instantiate(nullptr);
    }
};

// Both boxes go through the same list of names, so an object renamed or removed in either template
// shows up here with the template's key and the object's name.
TEST_F(MessageBoxTemplatesTest, BoxesHoldTheElementsTheyLookFor) {
    for (const char* key :
         {"Prefab/Main/MsgBox/CommonWindow.prefab", "Prefab/UI/AgreementMsgBoxMod.prefab"}) {
        SCOPED_TRACE(key);
        platform::SceneObject* box = Make(key);
        ASSERT_NE(box, nullptr);
        // Asked for through the base class, so one check serves both kinds of window.
        EXPECT_NE(box->GetComponent<TezModBase>(), nullptr);
        for (const char* name :
             {"MsgBoxTitle", "TitleText", "Text_Desc", "RichTextMSG", "Btn_Root", "Btn_Default", "Btn_Close",
              "Canvas_ChkBox", "CheckBox_ToggleMSG", "WindowContainer", "Back"}) {
            SCOPED_TRACE(name);
            // A missing name does not stop the loop, so one run lists all of them.
            EXPECT_NE(NamedBelow(box, name), nullptr);
        }
        EXPECT_NE(NamedBelow(box, "MsgBoxTitle")->GetComponent<MsgBoxTitleStyle1Control>(), nullptr);
        // The one-line containers show their text only through a rich text below them.
        EXPECT_NE(NamedBelow(box, "TitleText")->GetComponentInChildren<RichTextControl>(true), nullptr);
        EXPECT_NE(NamedBelow(box, "RichTextMSG")->GetComponent<platform::TextGraphic>(), nullptr)
            << "the box sets the message's alignment on the text itself";
        EXPECT_FALSE(NamedBelow(box, "Canvas_ChkBox")->ActiveSelf()) << "hidden until a box has an option";
    }
    // The parts put into a box, two button styles and a checkbox, share one shape: a control on
    // the root and a "Text" object with a rich text at or below it.
    for (const char* key : {ModPar_CommonWindow::kBtnStyle1_1, ModPar_CommonWindow::kBtnStyle1_2,
                            "Prefab/Control/CommonUIComp/CheckBox/CheckBox_Style1.prefab"}) {
        SCOPED_TRACE(key);
        platform::SceneObject* part = Make(key);
        ASSERT_NE(part, nullptr);
        EXPECT_NE(part->GetComponent<TezUIBase>(), nullptr);
        EXPECT_NE(NamedBelow(part, "Text"), nullptr);
        EXPECT_NE(NamedBelow(part, "Text")->GetComponentInChildren<RichTextControl>(true), nullptr);
    }
}

}  // namespace
}  // namespace tez::test
