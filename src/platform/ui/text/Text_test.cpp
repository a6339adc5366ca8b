#include "platform/ui/text/Text.h"

#include <gtest/gtest.h>

#include "platform/ui/LayoutUtility.h"
#include "platform/ui/UiTesting.h"

namespace tez::platform {
namespace {

class TextTest : public testing::UiGraphicsTest {
  protected:
    // A plain text of size 10 (10 per character, 12 per line) in a rectangle of that size.
    static Text& MakeText(const std::string& content, Vector2 size) {
        auto* text = SceneObject::Create("text")->AddComponent<Text>();
        text->GetRectTransform().SetSizeDelta(size);
        text->SetFontSize(10);
        text->SetText(content);
        return *text;
    }
};

TEST_F(TextTest, PreferredSizesWrapAtTheWidthAndLeaveMarkupOut) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        float lineSpacing;
        float preferredWidth;
        float preferredHeight;
    };
    const Case cases[] = {
        {"one line", "hello", 100, 1, 50, 12},
        {"wrapped to two lines; the width stays unwrapped", "hello world", 60, 1, 110, 24},
        {"markup takes no width", "<b>he</b><color=#ff0000>llo</color>", 100, 1, 50, 12},
        {"a larger size in the line makes it higher", "a<size=20>b</size>", 100, 1, 30, 24},
        {"CJK", "刘备关羽张飞", 35, 1, 60, 24},
        {"double spacing", "a\nb", 100, 2, 10, 48},
        {"empty", "", 100, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text& text = MakeText(c.text, {c.width, 10});
        text.SetLineSpacing(c.lineSpacing);
        EXPECT_EQ(text.PreferredWidth(), c.preferredWidth);
        EXPECT_EQ(text.PreferredHeight(), c.preferredHeight);
        // The layout reads them through the preferred-size interface.
        EXPECT_EQ(LayoutUtility::GetPreferredSize(text.GetRectTransform(), RectTransform::Axis::Horizontal),
                  c.preferredWidth);
    }
}

TEST_F(TextTest, SettingsChangeTheLayout) {
    Text& text = MakeText("aaa bbb ccc", {30, 30});
    // A new plain text wraps and truncates: two whole lines of three fit.
    EXPECT_EQ(text.Layout().LineCount(), 2);
    text.SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
    EXPECT_EQ(text.Layout().LineCount(), 3);
    text.SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text.Layout().LineCount(), 1);
    // The markup switch: off, the tags are text.
    text.SetText("<b>ab</b>");
    EXPECT_EQ(text.Layout().CharacterCount(), 2);
    text.SetSupportRichText(false);
    EXPECT_EQ(text.Layout().CharacterCount(), 9);
    // The colour reaches the characters; a larger rectangle is read without a setter.
    text.SetColor({0, 1, 0, 1});
    EXPECT_EQ(text.Layout().characterInfo[0].color, (Color{0, 1, 0, 1}));
    text.SetFontStyle(FontStyle::Bold);
    EXPECT_EQ(text.Layout().characterInfo[0].style, FontStyle::Bold);
    text.SetAlignment(TextAnchor::UpperRight);
    text.GetRectTransform().SetSizeDelta({200, 30});
    EXPECT_EQ(text.Layout().characterInfo[0].BottomLeftX(), 100 - 90);
    // Sizes are held within the limit.
    text.SetFontSize(1 << 30);
    EXPECT_EQ(text.fontSize(), static_cast<int>(TextMetrics::kMaxFontSize));
    text.SetFontSize(-4);
    EXPECT_EQ(text.fontSize(), 0);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    struct Case {
        const char* name;
        std::string text;
        Vector2 rect;
        bool wrap;
        int min, max;
        float used;
    };
    const Case cases[] = {
        // Five characters across 100 with one line of 1.2 x size in 30: size 20 is 100 wide, 24 high.
        {"the width decides without wrapping", "abcde", {100, 30}, false, 10, 40, 20},
        {"the height decides", "abcde", {1000, 30}, false, 10, 40, 25},
        {"the upper limit", "abcde", {1000, 1000}, false, 10, 40, 40},
        {"nothing fits: the lower limit", "abcde", {10, 5}, false, 10, 40, 10},
        {"wrapping: two lines of 15 in 36 (16 is too high)", "aaaa aaaa", {70, 36}, true, 1, 40, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text& text = MakeText(c.text, c.rect);
        text.SetHorizontalOverflow(c.wrap ? Text::HorizontalWrapMode::Wrap
                                          : Text::HorizontalWrapMode::Overflow);
        text.SetResizeTextForBestFit(true);
        text.SetResizeTextMinSize(c.min);
        text.SetResizeTextMaxSize(c.max);
        EXPECT_EQ(text.FontSizeUsed(), c.used);
        // The size asked stays, and the preferred size is still worked out at it.
        EXPECT_EQ(text.fontSize(), 10);
        text.SetResizeTextForBestFit(false);
        EXPECT_EQ(text.FontSizeUsed(), 10);
    }
}

}  // namespace
}  // namespace tez::platform
