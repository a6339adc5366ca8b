/*
 * Checks how style entries become resolved values: which entry a key is read from, the defaults,
 * the scaling of sizes, and the font caches with their log messages. Each test sets or removes the
 * table first and then goes through Resolve. Its result is the one shared instance, so the checks
 * on a style come before the next call. Sizes are expected at 120 pixels per centimetre except
 * where a test sets another value.
 */
#include "ui/controls/TextStyleFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "config/TextStyleCFG.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {
namespace {

using platform::AssetType;
using platform::Color;

class TextStyleFormatTest : public test::ControlsTest {
  protected:
    // The reference is to the shared instance, so two results held at once are the same object.
    static const TextStyleFormat& Resolve(const std::string& id, int type, bool fontAsset = false) {
        return TextStyleFormat::GetStyleFormat(TextStyleCFG::GetStyleCFGTuple(id, type), fontAsset);
    }
};

// Element 0 of an id is its base entry and type n overrides it with element n + 1, so type 0 of
// "title" reads the second element and type 1 the third.
constexpr const char* kStyles = R"({
  "Default": [{"fontSize": 40, "color": 16711680}],
  "title": [{"fontSize": 54, "color": 65280, "alpha": 128, "lineSpacing": 10000, "fontStyle": 7},
            {"fontStyle": 2, "colorB": 255},
            {"fontSize": 96.9, "horizontalOverflow": 0, "verticalOverflow": 1, "resizeTextForBestFit": 1}],
  "bare": [{}],
  "wrongKinds": [{"fontSize": "big", "fontName": 12}]
})";

TEST_F(TextStyleFormatTest, KeysFromOverrideThenDefaultEntryThenTheTable) {
    SetTable("textStyle", kStyles);
    // Expected sizes are cut after scaling: 40 / 96 x 120 = 50, and 54 / 96 x 120 = 67.5 gives 67.
    // The fontStyle 7 of "title" is out of range and reads as Normal until type 0 overrides it
    // with 2, Italic.
    struct Case {
        const char* id;
        int type;
        int fontSize;
        Color color;
        platform::FontStyle style;
        int lineSpacing;
        bool useColorB;
    } cases[] = {
        // Empty, unknown: "Default". Type 5 past the array: element 0 again, nothing added.
        {"", 0, 50, {1, 0, 0, 1}, platform::FontStyle::Normal, 0, false},
        {"nothere", 0, 50, {1, 0, 0, 1}, platform::FontStyle::Normal, 0, false},
        {"title", 5, 67, {0, 1, 0, 128 / 255.0f}, platform::FontStyle::Normal, 10000, false},
        // The override of type 0 changes the style and adds a second colour; the rest from entry 0.
        {"title", 0, 67, {0, 1, 0, 128 / 255.0f}, platform::FontStyle::Italic, 10000, true},
        // No "color": 255 fills the blue bits only. A fraction of a size is cut: 96 / 96 x 120.
        {"bare", 0, 67, {0, 0, 1, 1}, platform::FontStyle::Normal, 0, false},
        {"title", 1, 120, {0, 1, 0, 128 / 255.0f}, platform::FontStyle::Normal, 10000, false},
        // Values of the wrong kind read as the table's defaults.
        {"wrongKinds", 0, 67, {0, 0, 1, 1}, platform::FontStyle::Normal, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " type " + std::to_string(c.type));
        const TextStyleFormat& f = Resolve(c.id, c.type);
        EXPECT_EQ(f.fontSize, c.fontSize);
        EXPECT_FLOAT_EQ(f.color.r, c.color.r);
        EXPECT_FLOAT_EQ(f.color.g, c.color.g);
        EXPECT_FLOAT_EQ(f.color.b, c.color.b);
        EXPECT_FLOAT_EQ(f.color.a, c.color.a);
        EXPECT_EQ(f.fontStyle, c.style);
        EXPECT_EQ(f.lineSpacing, c.lineSpacing);
        EXPECT_EQ(f.useColorB, c.useColorB);
    }
    // 128 / 255 is about 0.50196, hence the tolerance around 0.502.
    EXPECT_NEAR(Resolve("title", 5).color.a, 0.502f, 0.0005f);
    const TextStyleFormat& gradient = Resolve("title", 0);
    // colorB 255 is pure blue and takes its alpha of 128 from entry 0, as the main colour does.
    EXPECT_EQ(gradient.colorB, (Color{0, 0, 1, 128 / 255.0f}));
    EXPECT_EQ(gradient.fontName, "STLITI");

    // This call refills the object that gradient refers to, so gradient must not be read from here
    // on.
    const TextStyleFormat& flags = Resolve("title", 1);
    EXPECT_EQ(flags.horizontalOverflow, platform::Text::HorizontalWrapMode::Wrap);
    EXPECT_EQ(flags.verticalOverflow, platform::Text::VerticalWrapMode::Overflow);
    EXPECT_TRUE(flags.resizeTextForBestFit);
    const TextStyleFormat& plain = Resolve("bare", 0);
    // An empty entry tells the two defaults apart: a missing horizontalOverflow overflows, a
    // missing verticalOverflow truncates.
    EXPECT_EQ(plain.horizontalOverflow, platform::Text::HorizontalWrapMode::Overflow);
    EXPECT_EQ(plain.verticalOverflow, platform::Text::VerticalWrapMode::Truncate);
    EXPECT_TRUE(plain.alignByGeometry);
    EXPECT_FALSE(plain.supportRichText);
    EXPECT_TRUE(plain.material.empty());
}

TEST_F(TextStyleFormatTest, SizesScaleWithThePixelsPerCentimetre) {
    SetTable("textStyle", R"({"Default": [{"fontSize": 54}]})");
    struct Case {
        float dpc;
        // Two rows end in a half and show the cut: 54 / 96 x 120 = 67.5 gives 67, and 54 / 96 x
        // 200 = 112.5 gives 112. The row with 96 leaves the size as written.
        int size;
    } cases[] = {{120, 67}, {96, 54}, {48, 27}, {200, 112}};
    TezSceneBase::screenWidth = 1280;
    TezSceneBase::screenHeight = 720;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpc);
        UiConfig::measuredDpc = c.dpc;
        EXPECT_EQ(Resolve("", 0).fontSize, c.size);
    }
}

TEST_F(TextStyleFormatTest, WithoutTheTableEveryKeyHasItsDefault) {
    RemoveTable("textStyle");
    const TextStyleFormat& f = Resolve("title", 0);
    // The built-in size of 54 still goes through the scaling, and the built-in colour 255 is
    // opaque blue.
    EXPECT_EQ(f.fontSize, 67);
    EXPECT_EQ(f.color, (Color{0, 0, 1, 1}));
    EXPECT_FALSE(f.useColorB);
    EXPECT_EQ(f.fontName, "STLITI");
}

TEST_F(TextStyleFormatTest, FontsComeFromTheCachesByLowerCaseName) {
    SetTable("textStyle", R"({"Default": [{"fontName": "Kai"}]})");
    auto kai = Font(AssetType::Font, "KAI");
    auto kaiSdf = Font(AssetType::FontAsset, "Kai SDF");
    auto again = Font(AssetType::Font, "kai");
    auto texture = std::make_shared<platform::TextAsset>("t", "t", "");
    // Besides two usable fonts the list holds a null, a second font whose name differs only in
    // case, and an asset that is no font; InitFont has to pass over all three.
    TextStyleFormat::InitFont({kai, nullptr, kaiSdf, again, texture});
    EXPECT_EQ(TextStyleFormat::fontCache.size(), 1u);
    // The first of the two fonts stays; the later one only causes the warning.
    EXPECT_EQ(TextStyleFormat::fontCache.at("kai"), kai);
    EXPECT_EQ(TextStyleFormat::fontAssetCache.at("kai sdf"), kaiSdf);
    EXPECT_TRUE(log.Contains("加载字体重复返回，请检查资源：kai"));
    EXPECT_TRUE(log.Contains("加载字体完成：kai"));
    EXPECT_TRUE(log.Contains("加载SDF字体完成：kai sdf"));

    // Plain texts get the font; rich texts look the asset up themselves.
    EXPECT_EQ(Resolve("", 0).font, kai);
    EXPECT_EQ(Resolve("", 0, true).font, nullptr);
    EXPECT_EQ(TextStyleFormat::GetFontAsset("KAI"), kaiSdf);
    EXPECT_EQ(TextStyleFormat::GetFont("Song"), nullptr);
    EXPECT_TRUE(log.Contains("Font not exist:song"));
    EXPECT_EQ(TextStyleFormat::GetFontAsset("Song"), nullptr);
    // The logged key carries the suffix, which tells a missing font asset from a missing plain
    // font.
    EXPECT_TRUE(log.Contains("Font not exist:song sdf"));

    // The unchecked form replaces what is there.
    auto other = Font(AssetType::FontAsset, "Kai SDF");
    TextStyleFormat::InitFontAsset({other});
    // Found under "kai sdf", because the asset's own name already ends in the suffix.
    EXPECT_EQ(TextStyleFormat::GetFontAsset("kai"), other);
}

}  // namespace
}  // namespace tez
