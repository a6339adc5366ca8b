/*
 * Tests the plain text control with small language and style tables: look-up, styling, sizing, the
 * timed reveal, graying, and the search for windows and text elements. Tests build elements with
 * the fixture's helpers, drive them through setters, AdjustInfo(true) or engine steps, and compare
 * what the text component then holds. Since gtest constructs the fixture anew for each test, both
 * tables are set again every time, and a test may replace one.
 */
#include "ui/controls/TextControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/TextStyleCFG.h"
#include "platform/frame/Engine.h"
#include "platform/ui/ContentSizeFitter.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/PreText.h"
#include "ui/controls/TextDispatch.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/TezModBase.h"

namespace tez {
namespace {

using platform::Color;
using platform::Engine;
using platform::Text;

// The value of "lit" differs from its key, so a test can tell a look-up from a literal. In the raw
// string the \n of the last key is a JSON escape, so the key holds a real line break.
constexpr const char* kLanguage = R"({
  "ver": 1,
  "hello": "你好 [p0]",
  "pair": "[p0]/[p1]",
  "lit": "the key's text",
  "broken\nkey": "found after the break"
})";

// The font sizes the tests expect are 1.25 times the ones here: 20 becomes 25, 48 becomes 60 and
// 96 becomes 120. The colour 16777215 is 0xFFFFFF, hence white. The line spacing of 10000 in
// "keep" leaves the component's spacing as it was.
constexpr const char* kStyles = R"({
  "Default": [{"fontSize": 20}],
  "big": [{"fontSize": 96, "color": 16777215, "verticalOverflow": 1}, {"fontSize": 48}],
  "spaced": [{"lineSpacing": 3, "fontStyle": 1, "supportRichText": 1, "alignByGeometry": 0}],
  "keep": [{"lineSpacing": 10000}]
})";

class TextControlTest : public test::ControlsTest {
  protected:
    TextControlTest() {
        SetTable("language", kLanguage);
        SetTable("textStyle", kStyles);
        TextStyleFormat::InitFont({Font(platform::AssetType::Font, "stliti")});
        root = Box("Root", nullptr, 1000, 1000);
    }
    // A null parent means the root, so a text outside the root needs a box of its own as parent.
    TextControl* MakeText(const char* name, float w = 300, float h = 40,
                          platform::SceneObject* parent = nullptr) {
        return ControlsTest::MakeText<TextControl, Text>(name, parent == nullptr ? root : parent, w, h);
    }
    // Dereferences without a check, so the control must have its text component.
    static Text& TextOf(TextControl* t) { return *t->GetText(); }

    platform::SceneObject* root = nullptr;
};

TEST_F(TextControlTest, TheLayoutPassShowsTheKeyOrTheLiteral) {
    TextControl* t = MakeText("T");
    struct Case {
        const char* textKey;
        bool literal;
        const char* shown;
    } cases[] = {
        {"lit", false, "the key's text"},
        {"no such key", false, "no such key"},
        {"", false, ""},
        // The two characters backslash and n are a line break, before the look-up too.
        {"line\\nbreak", false, "line\nbreak"},
        {"broken\\nkey", false, "found after the break"},
        {"lit", true, "lit"},
        {"a\\nb", true, "a\nb"},
    };
    // One element runs through all cases in order, so each case also has to replace what the
    // previous one left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textKey);
        if (c.literal) {
            t->SetText(c.textKey);
        } else {
            t->textKey = c.textKey;
            t->AdjustInfo(true);
        }
        // Escaped breaks are converted just for display: for "a\\nb" the component holds a real
        // line break, while GetTextKey still returns the backslash and the n.
        EXPECT_EQ(TextOf(t).text(), c.shown);
        EXPECT_EQ(t->GetTextKey(), c.textKey);
    }
    // A literal is shown as it is once; the next pass looks it up as a key.
    t->SetText("lit");
    EXPECT_EQ(TextOf(t).text(), "lit");
    t->AdjustInfo(true);
    EXPECT_EQ(TextOf(t).text(), "the key's text");
}

TEST_F(TextControlTest, TextKeysAreLookedUpOnceWithTheirPlaceholders) {
    TextControl* t = MakeText("T");
    // The setter resolves the key first and passes the finished text on as a literal, which is why
    // GetTextKey returns "你好 5" and not "hello".
    t->SetTextKey("hello", "p0", "5");
    EXPECT_EQ(TextOf(t).text(), "你好 5");
    EXPECT_EQ(t->GetTextKey(), "你好 5");
    t->SetTextKey("pair", "p0", "1", "p1", "2");
    EXPECT_EQ(TextOf(t).text(), "1/2");
    // Without replacements the result also goes through SetText as a literal, so "the key's text"
    // is not looked up a second time.
    t->SetTextKey("lit");
    EXPECT_EQ(TextOf(t).text(), "the key's text");
    t->SetTextKey("hello", Rep::GetRep("p0", "x"));
    EXPECT_EQ(TextOf(t).text(), "你好 x");
}

TEST_F(TextControlTest, TheStyleIsAppliedWhenItsIdOrTypeChanged) {
    TextControl* t = MakeText("T");
    t->textStyleID = "big";
    t->AdjustInfo(true);
    // Type 0 is the array's second entry; its size overrides, the colour comes from the first.
    EXPECT_EQ(TextOf(t).fontSize(), 60);
    EXPECT_EQ(TextOf(t).GetColor(), (Color{1, 1, 1, 1}));
    // The template's vertical overflow stays unless the element lets the style set it.
    EXPECT_EQ(TextOf(t).verticalOverflow(), Text::VerticalWrapMode::Truncate);
    EXPECT_EQ(TextOf(t).horizontalOverflow(), Text::HorizontalWrapMode::Overflow);

    // Not re-applied while nothing changed: a size set by hand stays.
    TextOf(t).SetFontSize(11);
    t->AdjustInfo(true);
    EXPECT_EQ(TextOf(t).fontSize(), 11);
    // SetTextTypeID just stores the type; the pass that follows notices the change. Type 1 uses
    // the first entry of "big", whose 96 becomes 120.
    t->SetTextTypeID(1);
    t->AdjustInfo(true);
    EXPECT_EQ(TextOf(t).fontSize(), 120);

    // SetTextStyleID applies at once and leaves the template values, so they come back on change.
    t->SetTextStyleID("Default", 0);
    EXPECT_EQ(TextOf(t).fontSize(), 25);
    // The template still says "big" with type 1, as at the last application, so this pass has
    // nothing to re-apply and the 25 set by hand remains.
    t->AdjustInfo(true);
    EXPECT_EQ(TextOf(t).fontSize(), 25);
    t->textStyleID = "spaced";
    t->AdjustInfo(true);
    EXPECT_EQ(TextOf(t).lineSpacing(), 3);
    EXPECT_EQ(TextOf(t).fontStyle(), platform::FontStyle::Bold);
    EXPECT_TRUE(TextOf(t).supportRichText());
    EXPECT_FALSE(TextOf(t).alignByGeometry());
    // "spaced" has just set the spacing to 3. Expecting 3 again shows that "keep" left it alone.
    t->textStyleID = "keep";
    t->AdjustInfo(true);
    EXPECT_EQ(TextOf(t).lineSpacing(), 3);

    // With the element's leave the style sets the vertical overflow; no wrapping overrides it.
    TextControl* u = MakeText("U");
    u->SetNoVerticalOverflow(true);
    u->textStyleID = "big";
    u->AdjustInfo(true);
    EXPECT_EQ(TextOf(u).verticalOverflow(), Text::VerticalWrapMode::Overflow);
    TextControl* w = MakeText("W");
    w->textStyleID = "spaced";
    // Wrap is set by hand first, so the Overflow expected below can come just from
    // SetDisWordWrapping.
    TextOf(w).SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
    w->SetDisWordWrapping(true);
    EXPECT_EQ(TextOf(w).horizontalOverflow(), Text::HorizontalWrapMode::Overflow);
    // Back to Wrap, so that the pass has to set Overflow itself: it applies "spaced" for the first
    // time, and SetTextStyle lets disWordWrapping decide.
    TextOf(w).SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
    w->AdjustInfo(true);
    EXPECT_EQ(TextOf(w).horizontalOverflow(), Text::HorizontalWrapMode::Overflow);
}

TEST_F(TextControlTest, AStyleWithoutItsFontLogsThePath) {
    platform::SceneObject* panel = Box("Panel", root, 100, 100);
    TextControl* t = MakeText("Name", 300, 40, panel);
    // The fixture registers the font "stliti" alone, so "missing" yields no font. The error is
    // logged with the path from the root down, and the pass still goes on and puts the null font
    // on the component.
    SetTable("textStyle", R"({"Default": [{"fontName": "missing"}]})");
    t->textStyleID = "Default";
    t->AdjustInfo(true);
    EXPECT_TRUE(log.Contains("这个预制物的字体设置不对头，请检查一下: Root/Panel/Name"));
    EXPECT_EQ(TextOf(t).font(), nullptr);
}

TEST_F(TextControlTest, FontSizeByWidthIsCappedByTheHeightWhenTruncating) {
    // Ten percent of 300 is 30. Truncating at height 20 caps that at 0.72 * 20 = 14.4, cut to 14,
    // while Overflow ignores the cap. At height 100 the cap is 72 and has no effect. Ten percent
    // of 55 is 5.5, cut to 5.
    struct Case {
        float w, h;
        Text::VerticalWrapMode vertical;
        int size;
    } cases[] = {
        {300, 20, Text::VerticalWrapMode::Truncate, 14},
        {300, 20, Text::VerticalWrapMode::Overflow, 30},
        {300, 100, Text::VerticalWrapMode::Truncate, 30},
        {55, 100, Text::VerticalWrapMode::Truncate, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        TextControl* t = MakeText("T", c.w, c.h);
        t->fontSizeByWidth = 10;
        TextOf(t).SetVerticalOverflow(c.vertical);
        t->AdjustInfo(true);
        EXPECT_EQ(TextOf(t).fontSize(), c.size);
    }
}

TEST_F(TextControlTest, SizesFollowTheTextAndTheFitter) {
    TextControl* t = MakeText("T", 300, 40);
    auto* fitter = t->Object()->AddComponent<platform::ContentSizeFitter>();
    // The fitter drives the width alone, so the height stays at the 40 given to MakeText; the
    // best-fit check below relies on that.
    fitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    t->SetText("abcdef");
    EXPECT_FLOAT_EQ(t->mW, TextOf(t).PreferredWidth());
    EXPECT_FLOAT_EQ(t->GetRectTransform().GetRect().width, TextOf(t).PreferredWidth());
    EXPECT_EQ(t->GetBoundsSize(),
              (platform::Vector2{TextOf(t).PreferredWidth(), TextOf(t).PreferredHeight()}));
    EXPECT_FLOAT_EQ(t->GetPreferredHeight(), TextOf(t).PreferredHeight());
    TextOf(t).SetResizeTextForBestFit(true);
    EXPECT_FLOAT_EQ(t->GetPreferredHeight(), 40);

    // An overflowing text takes its preferred height after the pass.
    TextControl* tall = MakeText("Tall", 50, 10);
    // Both modes matter: Wrap breaks the text into lines at a width of 50, and Overflow is the
    // condition under which AdjustOtherInfoLast changes the height.
    TextOf(tall).SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
    TextOf(tall).SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
    tall->SetText("many words that wrap onto several lines");
    // Makes sure the text really outgrew its initial height of 10; otherwise the next check could
    // pass with a rect that was never resized.
    EXPECT_GT(TextOf(tall).PreferredHeight(), 10);
    EXPECT_FLOAT_EQ(tall->GetRectTransform().GetRect().height, TextOf(tall).PreferredHeight());
}

TEST_F(TextControlTest, TheRevealShowsOneUnitPerStepAndTagsWhole) {
    // Each number is the length of the shown prefix: "a" 1, "b" 2, "<b>" up to 5, "c" 6, "</b>" up
    // to 10, "d" 11. A whole tag takes one step, so no half tag is displayed.
    EXPECT_EQ(TextBase::RevealSteps("ab<b>c</b>d"), (std::vector<int>{1, 2, 5, 6, 10, 11}));
    // A "<" without a ">" after it is one character; a unit outside the basic plane counts 2.
    EXPECT_EQ(TextBase::RevealSteps("a<b"), (std::vector<int>{1, 2, 3}));
    // The four bytes are one character that UTF-16 stores as two units, so it takes steps 1 and 2,
    // and "x" ends at 3.
    EXPECT_EQ(TextBase::RevealSteps("\xF0\x9F\x98\x80x"), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(TextBase::RevealSteps("").empty());

    TextControl* t = MakeText("T");
    int done = 0;
    const std::string text = "ab<b>c</b>d";
    t->SetText(&text, 0.1f, [&done] { ++done; });
    // SetText shows the first unit itself, before any time has passed, so the record starts with
    // "a".
    std::vector<std::string> shown{TextOf(t).text()};
    // Twenty steps are more than the six units need. Recording just the changes keeps the expected
    // list independent of the exact frame in which a unit appears.
    for (int i = 0; i < 20; ++i) {
        Engine::StepSeconds(0.1);
        if (shown.back() != TextOf(t).text()) shown.push_back(TextOf(t).text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "ab", "ab<b>", "ab<b>c", "ab<b>c</b>", "ab<b>c</b>d"}));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t->StepRunning());

    // A new text stops the reveal; an empty one is done at once; a null one is logged.
    t->SetText(&text, 0.1f, [&done] { ++done; });
    // The reveal is interrupted long before its end, so its callback must not run: done is still 1
    // after a further second.
    t->SetText("stop");
    Engine::StepSeconds(1);
    EXPECT_EQ(TextOf(t).text(), "stop");
    EXPECT_EQ(done, 1);
    const std::string empty;
    // There is no unit to reveal, so the callback runs inside this call, without any engine step.
    t->SetText(&empty, 0.1f, [&done] { ++done; });
    EXPECT_EQ(done, 2);
    // A done that starts the next reveal keeps it running.
    t->SetText(&empty, 0.1f, [&] { t->SetText(&text, 0.1f, {}); });
    EXPECT_TRUE(t->StepRunning());
    t->SetText(nullptr, 0.1f, {});
    EXPECT_TRUE(log.Contains("谁送了个空到文本里面来啊！！！不要给我空，我不要空，我很忙的。"));

    // The reveal ends with its element.
    t->SetText(&text, 0.1f, [&done] { ++done; });
    platform::SceneObject::Destroy(t->Object());
    // Two seconds would be enough for all six units, so an unchanged count shows that the reveal
    // stopped with the destroyed object.
    Engine::StepSeconds(2);
    EXPECT_EQ(done, 2);
}

TEST_F(TextControlTest, GrayMixesTheColourAndCountsContainers) {
    const Color c{0.5f, 0.25f, 1, 0.5f};
    // Gray keeps 30% of each channel and adds 70% of a weighted brightness; alpha is unchanged.
    // Here the brightness is 0.11 + 0.17675 + 0.071 = 0.35775, so a is about 0.2504 and red
    // becomes about 0.4004.
    const float a = (0.22f * 0.5f + 0.707f * 0.25f + 0.071f * 1) * 0.7f;
    EXPECT_EQ(TextBase::GrayColor(c), (Color{0.3f * 0.5f + a, 0.3f * 0.25f + a, 0.3f * 1 + a, 0.5f}));

    TextControl* t = MakeText("T");
    t->SetColor(c);
    EXPECT_EQ(TextOf(t).GetColor(), c);
    // SetGrayIndex adds its argument to a count. After two additions and one removal the count is
    // 1 and the text is still gray; the colour returns at 0.
    t->SetGrayIndex(1);
    t->SetGrayIndex(1);
    EXPECT_EQ(t->grayIndex, 2);
    t->SetGrayIndex(-1);
    EXPECT_EQ(TextOf(t).GetColor(), TextBase::GrayColor(c));
    t->SetGrayIndex(-1);
    EXPECT_EQ(TextOf(t).GetColor(), c);
    // The count stops at 0, so surplus removals cannot cancel a later gray request.
    t->SetGrayIndex(-5);
    EXPECT_EQ(t->grayIndex, 0);
    // The gray flag grays the text even with a count of 0, and takes effect here at the next
    // SetColor.
    t->gray = true;
    t->SetColor(c);
    EXPECT_EQ(TextOf(t).GetColor(), TextBase::GrayColor(c));
}

TEST_F(TextControlTest, CheckGrayCountsTheGrayElementsAbove) {
    platform::SceneObject* outer = Box("Outer", root, 100, 100);
    auto* outerElement = outer->AddComponent<PreText>();
    platform::SceneObject* inner = Box("Inner", outer, 100, 100);
    auto* innerElement = inner->AddComponent<PreText>();
    outerElement->SetGray(true);
    innerElement->SetGray(true);
    // Made under containers already gray, so no request reached it.
    TextControl* t = MakeText("T", 300, 40, inner);
    const platform::Color c = TextOf(t).GetColor();
    EXPECT_EQ(t->grayIndex, 0);
    // CheckGray recounts from the ancestors: both boxes are gray, so the count goes from 0 to 2
    // and the colour is mixed at once.
    t->CheckGray();
    EXPECT_EQ(t->grayIndex, 2);
    EXPECT_TRUE(log.Contains("灰度从0较正为2"));
    EXPECT_EQ(TextOf(t).GetColor(), TextBase::GrayColor(t->ColorVal()));
    t->CheckGray();
    EXPECT_TRUE(log.Contains("灰度一致，无需校正"));
    // The text now lies below both boxes when they change, so each call takes one off its count,
    // from 2 to 0. Without the earlier correction the count would not have matched these removals.
    outerElement->SetGray(false);
    innerElement->SetGray(false);
    EXPECT_EQ(t->grayIndex, 0);
    EXPECT_EQ(TextOf(t).GetColor(), c);
}

TEST_F(TextControlTest, ATextFindsItsWindowUpThePathAndIsCountedThere) {
    auto* window = root->AddComponent<TezModBase>("SampleMod");
    platform::SceneObject* panel = Box("Panel", root, 500, 500);
    platform::SceneObject* inner = Box("Inner", panel, 500, 500);
    auto* innerWindow = inner->AddComponent<TezModBase>("InnerMod");
    platform::SceneObject* away = Box("Away", nullptr, 500, 500);
    struct Case {
        const char* name;
        platform::SceneObject* parent;
        TezModBase* window;
    };
    const Case cases[] = {
        {"on the window's object", root, window},
        {"two levels down", panel, window},
        {"under a nearer window", inner, innerWindow},
        {"in no window", away, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two cases share the outer window, so the count is compared with its value just before
        // the text is made. The total of 2 after the loop shows that the text under the inner
        // window was not counted on the outer one.
        const int before = c.window == nullptr ? 0 : c.window->textNum;
        TextControl* t = MakeText("T", 300, 40, c.parent);
        EXPECT_EQ(TextControl::GetTezModBase(t->Object()), c.window);
        if (c.window != nullptr) EXPECT_EQ(c.window->textNum, before + 1);
    }
    EXPECT_EQ(window->textNum, 2);
    EXPECT_EQ(TextControl::GetTezModBase(nullptr), nullptr);
}

TEST_F(TextControlTest, PreTextTakesTheWidthOfItsScaledText) {
    platform::SceneObject* box = Box("Pre", root, 10, 30);
    TextControl* t = MakeText("T", 200, 60, box);
    TextOf(t).SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
    // Added after the text, because PreText turns off word wrapping on the text it finds, which
    // the next two checks expect without a layout pass.
    auto* pre = box->AddComponent<PreText>();
    EXPECT_TRUE(t->disWordWrapping);
    EXPECT_EQ(TextOf(t).horizontalOverflow(), Text::HorizontalWrapMode::Overflow);
    pre->Width = {10, SetType::Pixel};
    pre->Height = {30, SetType::Pixel};
    pre->_widthUnit = SetType::Pixel;
    pre->_heightUnit = SetType::Pixel;
    pre->AdjustInfo(true);
    pre->SetText("abc");
    pre->AdjustInfo(true);
    EXPECT_EQ(TextOf(t).text(), "abc");
    // The numbers agree with a scale of one half: the box is 30 high and the text 60, and half the
    // text's width of 200 is 100.
    EXPECT_FLOAT_EQ(pre->Width.val, 100);
    EXPECT_EQ(pre->Width.unit, SetType::Pixel);
    EXPECT_FLOAT_EQ(pre->GetRectTransform().GetRect().width, 100);
    EXPECT_FLOAT_EQ(t->Object()->GetTransform().LocalScale().x, 0.5f);
}

TEST_F(TextControlTest, TheWindowSetterPicksTheTextKindOnTheTargetOrBelow) {
    TextControl* direct = MakeText("Direct");
    EXPECT_TRUE(TextDispatch::SetText(direct->Object(), "one"));
    EXPECT_EQ(TextOf(direct).text(), "one");

    platform::SceneObject* holder = Box("Holder", root, 10, 10);
    platform::SceneObject* deep = Box("Deep", holder, 10, 10);
    TextControl* below = MakeText("Below", 300, 40, deep);
    // Made inactive to show that the search below the target includes inactive objects.
    deep->SetActive(false);
    // The holder carries no text kind itself, so the target-only setter refuses and the full one
    // has to search below.
    EXPECT_FALSE(TextDispatch::SetTextOnTarget(holder, "two"));
    EXPECT_TRUE(TextDispatch::SetText(holder, "two"));
    EXPECT_EQ(below->GetTextKey(), "two");

    EXPECT_FALSE(TextDispatch::SetText(Box("Empty", root, 1, 1), "three"));
    EXPECT_TRUE(log.Contains("设置失败，没有找到文本类型设置。"));
    EXPECT_FALSE(TextDispatch::SetText(nullptr, "four"));
}

TEST_F(TextControlTest, TheWindowBaseSetsTextsThroughTheControlsOnceRegistered) {
    TextControl* direct = MakeText("Direct");
    platform::SceneObject* holder = Box("Holder", root, 10, 10);
    TextControl* below = MakeText("Below", 300, 40, Box("Deep", holder, 10, 10));
    // The window base's static setter reaches the controls through this registration, so it must
    // come before the calls below.
    RegisterUiControls();
    TezModBase::SetText(direct->Object(), "one");
    TezModBase::SetText(holder, "two");
    EXPECT_EQ(TextOf(direct).text(), "one");
    EXPECT_EQ(below->GetTextKey(), "two");
    EXPECT_FALSE(log.Contains("设置失败，没有找到文本类型设置。"));
}

}  // namespace
}  // namespace tez
