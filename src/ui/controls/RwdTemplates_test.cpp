// The sample templates of the reward windows and the name-value row (assets/ui) load with the
// types they name and give the windows the parts they look up; the reward window built from
// its template fits a three-row list to two and a half cells. The platform's and the controls'
// types are stand-ins registered here.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/assets/ComponentTypes.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/text/RichText.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/CityGetRwdListWindowMod.h"
#include "ui/controls/ImageControl.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/NameValueControl.h"
#include "ui/controls/PreRichText.h"
#include "ui/controls/RwdListTestFixture.h"
#include "ui/controls/RwdListWindowMod.h"
#include "ui/controls/VideoControl.h"

namespace tez {
namespace {

using platform::SceneObject;

// A type the template names, with no fields of its own.
template <class Base>
struct Named : Base {
    // Binds just what the base binds, so a template can still set the base's fields through the
    // named type.
    template <class Table>
    static void BindJsonFields(Table& t) {
        Base::BindJsonFields(t);
    }
};

// The fixture's constructor runs again for each test while the registered types stay, so a name
// already present is skipped and keeps its first type.
template <class T>
void RegisterOnce(const char* name) {
    if (platform::ComponentTypes::Find(name) == nullptr) platform::ComponentTypes::Register<T>(name);
}

class RwdTemplatesTest : public test::RwdListTest {
  protected:
    RwdTemplatesTest() {
        RegisterOnce<Named<platform::Image>>("Image");
        RegisterOnce<Named<platform::RawImage>>("RawImage");
        RegisterOnce<ImageControl>("ImageControl");
        RegisterOnce<ImageGroupControl>("ImageGroupControl");
        RegisterOnce<Named<platform::RichText>>("RichText");
        RegisterOnce<Named<PreRichText>>("PreTextMeshPro");
        RegisterOnce<TezScrollRect>("TezScrollRect");
        RegisterOnce<Named<ScrollViewControl>>("ScrollViewControl");
        RegisterOnce<Named<VideoControl>>("VideoControl");
        RegisterOnce<Named<CheckboxBase>>("CheckboxBase");
        RegisterOnce<RwdCompIconListControl>("RwdCompIconListControl");
        RegisterOnce<RwdListWindowMod>("RwdListWindowMod");
        RegisterOnce<CityGetRwdListWindowMod>("CityGetRwdListWindowMod");
        RegisterOnce<NameValueControl>("NameValueControl");
    }
    // Reads the template from the ui folder beside the golden folder and copies it under the test
    // window. A file that does not open leaves the text empty, and a failed parse comes back as
    // null, so callers assert on the result before using it.
    SceneObject* Make(const std::string& key) {
        std::ifstream file(std::string(TEZ_GOLDEN_DIR) + "/../ui/" + key);
        std::stringstream text;
        text << file.rdbuf();
        const auto tpl = platform::TemplateAsset::Parse(key, text.str());
        return tpl != nullptr ? tpl->Instantiate(window) : nullptr;
    }
};

// Runs the window's whole path from template to fitted list, with no object built or named by
// hand.
TEST_F(RwdTemplatesTest, TheRewardWindowFromItsTemplateFitsThreeRows) {
    SceneObject* root = Make("Prefab/Main/Rwd/RwdListWindowMod.prefab");
    ASSERT_NE(root, nullptr);
    auto* mod = root->GetComponent<RwdListWindowMod>();
    ASSERT_NE(mod, nullptr);
    auto par = std::make_shared<ModPar_RwdListWindowMod>();
    // Nine entries in four columns make three rows, more than two, so FitList takes the capped
    // height.
    par->rwdDataArr = Props(9);
    mod->SetPar(par);
    // The first wait leads to Fill and the next to FitList; the other steps leave room for the two
    // boxes' layout.
    for (int i = 0; i < 4; ++i) platform::Engine::Step();
    // Set only if Fill ran and found a RwdScrollList object carrying the list control.
    ASSERT_NE(mod->RwdScrollList, nullptr);
    // The test sets no column limits itself, so this also checks the settings the template brings.
    EXPECT_EQ(mod->RwdScrollList->GetColFinal(), 4);
    EXPECT_EQ(mod->RwdScrollList->rwdArr.Count(), 9);
    // For a cell 100 high the view has to be 250 high, not the 300 of three full rows.
    EXPECT_FLOAT_EQ(mod->RwdScrollList->scrollList->GetRectTransform().GetRect().Size().y,
                    mod->RwdScrollList->GetItemHFinal() * 2.5f);
}

// Covers the lookups by name: a renamed or missing object in either template would leave a part
// null.
TEST_F(RwdTemplatesTest, TheCityWindowAndTheRowFindTheirParts) {
    SceneObject* city = Make("Prefab/Main/Rwd/CityGetRwdListWindowMod.prefab");
    ASSERT_NE(city, nullptr);
    auto* mod = city->GetComponent<CityGetRwdListWindowMod>();
    ASSERT_NE(mod, nullptr);
    // Called directly, so the parts are looked up without a record or a frame step.
    mod->IntUiFunc();
    EXPECT_NE(mod->PreText_Title, nullptr);
    EXPECT_NE(mod->RwdUI1, nullptr);
    EXPECT_NE(mod->GenGetRwdScroll, nullptr);
    EXPECT_NE(mod->vVideoPlayer, nullptr);
    EXPECT_EQ(mod->GenGetRwdScroll->cardStyle, 1);

    // The path comes from the control itself, so the test reads the template that constant names.
    SceneObject* row = Make(NameValueControl::canvasPath);
    ASSERT_NE(row, nullptr);
    auto* control = row->GetComponent<NameValueControl>();
    ASSERT_NE(control, nullptr);
    // Selection has to reach two separate parts, the highlight object and the checkbox's value.
    control->SetSelected(true);
    EXPECT_TRUE(control->GetObjByName("Img_Selected")->ActiveSelf());
    EXPECT_TRUE(control->GetComponentByObjName<CheckboxBase>("Checkbox_Selected")->Value);
    control->ShowInfo("粮草", "120");
    // Looked up as the container type, so a plain rich text under this name would fail here.
    auto* value = control->GetComponentByObjName<PreRichText>("PreText_Value");
    ASSERT_NE(value, nullptr) << "the value is the one-line container";
    // The container shows its value only through the rich text the sample gives it.
    ASSERT_NE(value->Object()->GetComponentInChildren<platform::RichText>(true), nullptr);
    // The shown text is read only after a frame has passed since ShowInfo.
    platform::Engine::Step();
    EXPECT_EQ(ShownBelow(value), "120");
}

}  // namespace
}  // namespace tez
