/*
 * Drives RichText through its public calls: tagged content goes in, and lines, characters, links,
 * sprites, colours and sizes are read back. The expected numbers are exact because the metrics are
 * plain multiples of the size: at size 10 a character advances 10, a sprite 12, and a line is 12
 * high. With the left edge at -100 and the top at 30, character n of a line without sprites starts
 * at -100 + 10n. textInfo() shows the last mesh update, so a changed setting needs
 * ForceMeshUpdate() before characters or lines are read, while preferred sizes and FontSizeUsed()
 * follow at once.
 */
#include "platform/ui/text/RichText.h"

#include <gtest/gtest.h>

#include "platform/ui/ScreenPoints.h"
#include "platform/ui/UiTesting.h"

namespace tez::platform {
namespace {

class RichTextTest : public testing::UiGraphicsTest {
  protected:
    // A rich text of size 10 (10 per character, 12 per line) in a 200 x 60 rectangle centred on
    // the world's origin, from (-100, -30) to (100, 30).
    static RichText& MakeText(const std::string& content) {
        auto* text = SceneObject::Create("rich")->AddComponent<RichText>();
        text->GetRectTransform().SetSizeDelta({200, 60});
        text->SetFontSize(10);
        text->SetText(content);
        // Callers read textInfo() straight after this helper, so the new content has to be laid
        // out here.
        text->ForceMeshUpdate();
        return *text;
    }

    static std::shared_ptr<SpriteSheetAsset> Sheet(const std::string& name) {
        auto sheet = std::make_shared<SpriteSheetAsset>("Font/" + name + ".asset", name);
        // The two lists go by the same index: sprite 0 has the code point U+1F600, and "icon_gold"
        // has no entry in the shorter list, so the tests ask for it by name.
        sheet->sprites = {"1f600", "icon_gold"};
        sheet->unicodes = {0x1F600};
        return sheet;
    }
};

TEST_F(RichTextTest, LinesAndCharactersAfterAMeshUpdate) {
    RichText& text = MakeText("<link=a>ab</link> cd\n<link=b>ef</link>");
    const TextInfo& info = text.textInfo();
    ASSERT_EQ(info.LineCount(), 2);
    EXPECT_EQ(info.lineInfo[0].firstCharacterIndex, 0);
    // The tags take no index: a, b, space, c, d and the line break are 0 to 5. The break belongs
    // to the line it ends but has no advance, which leaves a width of 5 x 10.
    EXPECT_EQ(info.lineInfo[0].lastCharacterIndex, 5);
    EXPECT_EQ(info.lineInfo[0].width, 50);
    EXPECT_EQ(info.lineInfo[1].firstCharacterIndex, 6);
    EXPECT_EQ(info.lineInfo[1].lastCharacterIndex, 7);
    EXPECT_EQ(info.lineInfo[1].width, 20);
    ASSERT_EQ(info.CharacterCount(), 8);
    // Index 2 is the space. It is laid out and moves "c" to -100 + 3 x 10 = -70, but it counts as
    // invisible.
    EXPECT_FALSE(info.characterInfo[2].isVisible);
    EXPECT_EQ(info.characterInfo[3].BottomLeftX(), -70);
    EXPECT_EQ(info.characterInfo[3].BottomRightX(), -60);
    EXPECT_EQ(info.characterInfo[7].BottomLeftX(), -90);
    ASSERT_EQ(info.linkInfo.size(), 2u);
    EXPECT_EQ(info.linkInfo[1].linkId, "b");
    EXPECT_EQ(info.linkInfo[1].linkTextfirstCharacterIndex, 6);
    EXPECT_EQ(info.linkInfo[1].linkTextLength, 2);

    EXPECT_EQ(text.PreferredWidth(), 50);
    EXPECT_EQ(text.PreferredHeight(), 24);
    const Rect bounds = text.bounds();
    // The box hugs the text, not the rectangle: 50 wide from the left edge, and two lines of 12
    // down from the top at 30 to 6.
    EXPECT_EQ(bounds, (Rect{-100, 6, 50, 24}));

    // The kept layout changes only with the next mesh update; the preferred size at once.
    text.SetText("x");
    EXPECT_EQ(text.textInfo().CharacterCount(), 8);
    EXPECT_EQ(text.PreferredWidth(), 10);
    text.ForceMeshUpdate();
    EXPECT_EQ(text.textInfo().CharacterCount(), 1);
}

TEST_F(RichTextTest, LinksAndCharactersAtScreenPointsThroughTheCamera) {
    const Camera& camera = testing::MakeUiCamera();
    RichText& text = MakeText("<link=a>ab</link> cd\n<link=b>ef</link>");
    // Line spacing 100 puts a gap of one size (10) between the lines: line 0 from 18 to 30, line
    // 1 from -4 to 8.
    text.SetLineSpacing(100);
    text.ForceMeshUpdate();
    // An expected value of -1 means that nothing is hit. The points are in world units and are
    // turned into screen points inside the loop.
    struct Case {
        const char* name;
        Vector2 world;
        int link;
        int character;     // visible characters only
        int anyCharacter;  // spaces and breaks too
    };
    const Case cases[] = {
        {"inside the first link", {-95, 24}, 0, 0, 0},
        {"the first link's last character", {-81, 19}, 0, 1, 1},
        {"on the space after it", {-75, 24}, -1, -1, 2},
        {"text outside the links", {-65, 24}, -1, 3, 3},
        {"between the lines", {-95, 13}, -1, -1, -1},
        {"the second link, on the second line", {-85, 2}, 1, 7, 7},
        {"beside the second line", {-60, 2}, -1, -1, -1},
        {"outside the rectangle", {150, 0}, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector2 screen = ScreenPoints::WorldToScreenPoint(&camera, {c.world.x, c.world.y, 0});
        EXPECT_EQ(text.FindIntersectingLink(screen, &camera), c.link);
        EXPECT_EQ(text.FindIntersectingCharacter(screen, &camera, true), c.character);
        EXPECT_EQ(text.FindIntersectingCharacter(screen, &camera, false), c.anyCharacter);
        // A screen-overlay canvas: world units are screen pixels.
        EXPECT_EQ(text.FindIntersectingLink(c.world, nullptr), c.link);
    }

    // Truncated to its first line, the second link is gone.
    text.SetOverflowMode(RichText::TextOverflowModes::Truncate);
    // The rectangle is now 20 high. The first line needs 12, and the second would bring the total
    // to 12 + 10 + 12 = 34, so it is dropped. Characters 0 to 5 stay, and link b, which starts at
    // 6, goes with its line.
    text.GetRectTransform().SetSizeDelta({200, 20});
    text.ForceMeshUpdate();
    EXPECT_EQ(text.textInfo().LineCount(), 1);
    EXPECT_EQ(text.textInfo().linkInfo.size(), 1u);
}

TEST_F(RichTextTest, SpritesByNameAndTheGraphicThatDrawsThem) {
    // This text is laid out before a default sheet is set below, so its tag finds no sprite and
    // stays as text: 11 characters of "no sprites " and 25 of the tag.
    RichText& plain = MakeText("no sprites <sprite name=\"icon_gold\">");
    EXPECT_EQ(plain.SubMesh(), nullptr);
    EXPECT_EQ(plain.textInfo().CharacterCount(), 36);

    RichTextSettings::SetDefaultSpriteAsset(Sheet("default"));
    RichText& text = MakeText("a<sprite name=\"icon_gold\">b<sprite=0>");
    const TextInfo& info = text.textInfo();
    ASSERT_EQ(info.CharacterCount(), 4);
    EXPECT_EQ(info.characterInfo[1].spriteName, "icon_gold");
    EXPECT_TRUE(info.characterInfo[1].isVisible);
    // A sprite advances 1.2 times the size.
    EXPECT_EQ(info.characterInfo[2].BottomLeftX(), -100 + 10 + 12);
    EXPECT_EQ(info.characterInfo[3].spriteName, "1f600");
    // A sprite whose sheet entry has a code point reports that as its character.
    EXPECT_EQ(info.characterInfo[3].character, U'\U0001F600');
    TextSubMesh* subMesh = text.SubMesh();
    ASSERT_NE(subMesh, nullptr);
    EXPECT_EQ(subMesh->Object()->Name(), RichText::kSubMeshName);
    EXPECT_EQ(subMesh->SpriteCount(), 2);
    EXPECT_EQ(subMesh->spriteAsset()->Name(), "default");
    EXPECT_TRUE(subMesh->RaycastTarget());

    // The text's own asset is used before the default, and the child graphic is kept.
    auto own = Sheet("own");
    own->sprites = {"other"};
    own->unicodes.clear();
    text.SetSpriteAsset(own);
    // The sheet changes what the tags resolve to, so the number of characters changes too, and the
    // content has to be parsed again.
    text.ForceMeshUpdate();
    // "icon_gold" is not in it and shows as text; index 0 is its "other".
    EXPECT_EQ(text.textInfo().CharacterCount(), 1 + 25 + 1 + 1);
    // "a" is 0, the unresolved tag 1 to 25, "b" 26, and the sprite 27.
    EXPECT_EQ(text.textInfo().characterInfo[27].spriteName, "other");
    EXPECT_EQ(text.SubMesh(), subMesh);
    EXPECT_EQ(subMesh->SpriteCount(), 1);
    EXPECT_EQ(subMesh->spriteAsset(), own);
}

TEST_F(RichTextTest, GradientCornersAndAutomaticSize) {
    RichText& text = MakeText("a<color=#ff0000>b</color>");
    const Color yellow{1, 1, 0, 1}, cyan{0, 1, 1, 1};
    text.SetEnableVertexGradient(true);
    text.SetColorGradient({yellow, yellow, cyan, cyan});
    text.ForceMeshUpdate();
    const TextCharacterInfo& a = text.textInfo().characterInfo[0];
    EXPECT_EQ(a.topLeftColor, yellow);
    EXPECT_EQ(a.topRightColor, yellow);
    EXPECT_EQ(a.bottomLeftColor, cyan);
    EXPECT_EQ(a.bottomRightColor, cyan);
    const TextCharacterInfo& b = text.textInfo().characterInfo[1];
    // The gradient multiplies the character's own colour: red times yellow stays red at the top,
    // and red times cyan gives black at the bottom. "a" is white, so it shows the gradient's
    // colours unchanged.
    EXPECT_EQ(b.topLeftColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(b.bottomLeftColor, (Color{0, 0, 0, 1}));
    text.SetEnableVertexGradient(false);
    text.ForceMeshUpdate();
    EXPECT_EQ(text.textInfo().characterInfo[0].bottomLeftColor, Color::White());

    // Five characters in 200 x 60 without wrapping: 40 wide decides (50 would still be high enough).
    text.SetText("abcde");
    text.SetEnableWordWrapping(false);
    text.SetEnableAutoSizing(true);
    // 5 x 40 is exactly the 200 available, so a line that just fills the rectangle must count as
    // fitting. No mesh update is needed, since the size is worked out when asked for.
    EXPECT_EQ(text.FontSizeUsed(), 40);
    text.SetFontSizeMax(30);
    EXPECT_EQ(text.FontSizeUsed(), 30);
    text.ForceMeshUpdate();
    EXPECT_EQ(text.textInfo().lineInfo[0].width, 150);
    // The automatic size is kept apart from the size asked, which still reads 10 although the
    // characters were laid out at 30.
    EXPECT_EQ(text.fontSize(), 10);
}

TEST_F(RichTextTest, TheFontAssetGivesItsMaterial) {
    RichText& text = MakeText("a");
    EXPECT_EQ(text.fontSharedMaterial(), nullptr);
    auto font = std::make_shared<FontData>(AssetType::FontAsset, "Font/kai SDF.asset", "kai SDF");
    font->material = "kai SDF Material";
    text.SetFont(font);
    const std::shared_ptr<Material> material = text.fontSharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name(), "kai SDF Material");
    EXPECT_EQ(text.GetMaterial(), material);
    // Shared pointers compare by identity, so this checks that a second call gives the same
    // material object and not an equal copy.
    EXPECT_EQ(text.fontSharedMaterial(), material);
}

}  // namespace
}  // namespace tez::platform
