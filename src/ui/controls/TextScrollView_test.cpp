/*
 * Checks that the plain and the rich scroll view pass their values to the text inside them and
 * that text and content end up equally high. MakeView builds the object tree by hand, and the
 * tests compare the measured heights with the text component's own preferred height, so no
 * font-dependent number is written down.
 */
#include "ui/controls/TextScrollView.h"

#include <gtest/gtest.h>

#include "platform/ui/ScrollRect.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/RichTextControl.h"
#include "ui/controls/RichTextScrollView.h"
#include "ui/controls/TextControl.h"

namespace tez {
namespace {

constexpr const char* kLanguage = R"({"ver": 1, "rules": "line one\nline two\nline three"})";
constexpr const char* kStyles =
    R"({"Default": [{"fontSize": 8}], "body": [{"fontSize": 16, "lineSpacing": 1}]})";

class TextScrollViewTest : public test::ControlsTest {
  protected:
    // The tables and the font have to be in place before a test resolves a style or a key.
    TextScrollViewTest() {
        SetTable("language", kLanguage);
        SetTable("textStyle", kStyles);
        TextStyleFormat::InitFont({Font(platform::AssetType::Font, "stliti")});
        root = Box("Root", nullptr, 1000, 1000);
    }

    // A view 200 x 100 whose scroll area's content holds the text.
    template <class View, class Element, class Comp>
    View* MakeView() {
        platform::SceneObject* o = Box("View", root, 200, 100);
        platform::SceneObject* content = Box("Content", o, 200, 100);
        auto* scroll = o->AddComponent<platform::ScrollRect>();
        scroll->SetContent(&platform::RectTransform::Of(*content));
        // The text starts only 10 high, so a preferred height above 10 shows that the layout
        // really changed it.
        text = MakeText<Element, Comp>("Text", content, 200, 10);
        auto* view = o->AddComponent<View>();
        view->Width = {200, SetType::Pixel};
        view->Height = {100, SetType::Pixel};
        view->_widthUnit = SetType::Pixel;
        view->_heightUnit = SetType::Pixel;
        return view;
    }
    float ContentHeight() const {
        return platform::RectTransform::Of(*root->FindChild("View/Content")).GetRect().height;
    }

    platform::SceneObject* root = nullptr;
    // Set by MakeView; each test casts it back to the element type it passed there.
    TextBase* text = nullptr;
};

TEST_F(TextScrollViewTest, ThePlainViewHandsItsValuesOnAndTakesTheTextsHeight) {
    auto* view = MakeView<TextScrollView, TextControl, platform::Text>();
    auto* plain = static_cast<TextControl*>(text);
    view->textStyleID = "body";
    // AdjustInfo resolves this as a key of the language table, which gives the three lines
    // expected below.
    view->textKey = "rules";
    view->AdjustInfo(true);
    EXPECT_EQ(plain->textStyleID, "body");
    EXPECT_EQ(view->text(), "line one\nline two\nline three");
    const float h = plain->GetText()->PreferredHeight();
    EXPECT_GT(h, 10);
    EXPECT_FLOAT_EQ(plain->GetRectTransform().GetRect().height, h);
    EXPECT_FLOAT_EQ(ContentHeight(), h);

    // SetText on the plain view shows the value literally, and one line must make the content
    // lower than the three lines before.
    view->SetText("one line");
    EXPECT_EQ(view->text(), "one line");
    EXPECT_EQ(view->textKey, "one line");
    EXPECT_FLOAT_EQ(ContentHeight(), plain->GetText()->PreferredHeight());
    EXPECT_LT(ContentHeight(), h);
}

TEST_F(TextScrollViewTest, TheRichViewShowsItsTextThroughTheLanguageTable) {
    auto* view = MakeView<RichTextScrollView, RichTextControl, platform::RichText>();
    auto* rich = static_cast<RichTextControl*>(text);
    rich->originText()->SetOverflowMode(platform::RichText::TextOverflowModes::Truncate);
    view->fontSizeByWidth = 10;
    // Unlike the plain view, the rich one looks the value up, so "rules" becomes the three lines.
    view->SetText("rules");
    EXPECT_EQ(view->text(), "line one\nline two\nline three");
    EXPECT_EQ(rich->fontSizeByWidth, 10);
    // The expected 20 matches the text's width of 200 divided by the fontSizeByWidth of 10.
    EXPECT_FLOAT_EQ(rich->originText()->fontSize(), 20);
    const float h = rich->originText()->PreferredHeight();
    EXPECT_FLOAT_EQ(rich->GetRectTransform().GetRect().height, h);
    EXPECT_FLOAT_EQ(ContentHeight(), h);
}

}  // namespace
}  // namespace tez
