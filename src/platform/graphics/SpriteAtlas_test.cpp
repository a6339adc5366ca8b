/*
 * Takes atlas text through its whole path: Parse turns the text into a description, Create joins
 * that description to a texture, GetSprite looks sprites up by name, and SplitAddress takes an
 * address of the form atlas[sprite] apart. Textures are made in memory, so the file name in the
 * text is compared only as a string. Refused input is expected to give an empty or null result,
 * with a message in the error string where one is passed.
 */
#include "platform/graphics/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <string>

namespace tez::platform {
namespace {

// One text holds the variations Parse must accept: a UTF-8 byte order mark, CRLF line ends, a
// comment, a blank line, runs of spaces, tabs, and pivot and border in either order. The # can
// follow \xBF directly because it is no hex digit and so ends the escape.
constexpr const char* kCommon =
    "\xEF\xBB\xBF# the shared sprites of the public windows\r\n"
    "texture Common.png\r\n"
    "pixelsPerUnit 50\r\n"
    "\r\n"
    "sprite bar_bl_0   0  0 32 16\r\n"
    "sprite headback_green 32 0 32 32 pivot 0 1 border 4 4 4 4\r\n"
    "\tsprite\ticon 0 16 16 16 border 1 2 3 4 pivot 0.25 0.75\r\n";

TEST(SpriteAtlas, ASpriteIsFoundByName) {
    std::string error;
    const auto description = SpriteAtlas::Parse(kCommon, &error);
    ASSERT_TRUE(description.has_value()) << error;
    EXPECT_EQ(description->texture, "Common.png");
    ASSERT_EQ(description->sprites.size(), 3u);

    // headback_green covers x 32 to 64 and y 0 to 32, so it touches the right and top edges of
    // this 64 x 32 texture. Reaching an edge exactly must be accepted.
    auto texture = Texture2D::Create(64, 32);
    const auto atlas = SpriteAtlas::Create("Image/UI/Public/Common", *description, texture, &error);
    ASSERT_NE(atlas, nullptr) << error;
    EXPECT_EQ(atlas->sprites().size(), 3u);
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);

    const auto head = atlas->GetSprite("headback_green");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->name(), "headback_green");
    EXPECT_EQ(head->texture(), texture);
    EXPECT_EQ(head->rect(), (TextureRect{32, 0, 32, 32}));
    EXPECT_EQ(head->pivot(), (Vector2{0, 1}));
    // The pivot in pixels counts from the sprite's own corner: (0 * 32, 1 * 32) is (0, 32).
    // Counted from the texture's corner, x would be 32.
    EXPECT_EQ(head->pivotPixels(), (Vector2{0, 32}));
    EXPECT_EQ(head->border(), (Vector4{4, 4, 4, 4}));
    EXPECT_EQ(head->pixelsPerUnit(), 50.0f);

    const auto icon = atlas->GetSprite("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pivot(), (Vector2{0.25f, 0.75f}));
    EXPECT_EQ(icon->border(), (Vector4{1, 2, 3, 4}));
    // The line of bar_bl_0 gives no pivot, so this expects the centre as the default.
    EXPECT_EQ(atlas->GetSprite("bar_bl_0")->pivot(), (Vector2{0.5f, 0.5f}));

    std::string_view key, name;
    // The address joins both halves of a lookup: the part before the bracket equals the name given
    // to Create, and the part inside it finds the same sprite object as above.
    ASSERT_TRUE(SpriteAtlas::SplitAddress("Image/UI/Public/Common[headback_green]", &key, &name));
    EXPECT_EQ(key, atlas->name());
    EXPECT_EQ(atlas->GetSprite(name), head);
}

TEST(SpriteAtlas, AddressesSplitIntoAtlasAndSprite) {
    struct Case {
        const char* address;
        bool split;
        const char* atlas;
        const char* sprite;
    } cases[] = {
        {"Image/UI/Public/Common[bar_bl_0]", true, "Image/UI/Public/Common", "bar_bl_0"},
        {"A[b]", true, "A", "b"},
        {"Image/SinglePic/bg_zhaomu1.png", false, "", ""},
        {"[b]", false, "", ""},
        {"A[]", false, "", ""},
        {"A[b]c", false, "", ""},
        {"A[b[c]]", false, "", ""},
        {"A[b", false, "", ""},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Both views start empty for each case, so a refused address passes whether its outputs
        // are left alone or cleared.
        std::string_view atlas, sprite;
        EXPECT_EQ(SpriteAtlas::SplitAddress(c.address, &atlas, &sprite), c.split);
        EXPECT_EQ(atlas, c.atlas);
        EXPECT_EQ(sprite, c.sprite);
    }
}

TEST(SpriteAtlas, MalformedDescriptionsNameTheirLine) {
    struct Case {
        const char* text;
        // Lines count from 1; an empty text has no line to point at and reports 0. The whole
        // message is compared, so a change of wording in the parser has to be made here too.
        const char* error;
    } cases[] = {
        {"", "line 0: no texture is named"},
        {"sprite a 0 0 1 1\n", "line 1: no texture is named"},
        {"texture a.png\ntexture b.png\n", "line 2: the texture is named twice"},
        {"texture my file.png\n", "line 1: texture needs one file name"},
        {"texture a.png\nsprite a 0 0 1\n", "line 2: a sprite needs a name, x, y, width and height"},
        {"texture a.png\nsprite a 0 0 1 x\n", "line 2: the rectangle of \"a\" is not four numbers"},
        {"texture a.png\nsprite a 0 0 1 nan\n", "line 2: the rectangle of \"a\" is not four numbers"},
        {"texture a.png\nsprite a 0 0 0 1\n", "line 2: the rectangle of \"a\" is empty or starts below 0"},
        {"texture a.png\nsprite a -1 0 1 1\n", "line 2: the rectangle of \"a\" is empty or starts below 0"},
        {"texture a.png\nsprite a[1] 0 0 1 1\n", "line 2: the sprite name \"a[1]\" holds a bracket"},
        {"texture a.png\nsprite a 0 0 1 1\nsprite a 1 1 1 1\n", "line 3: the sprite \"a\" is listed twice"},
        {"texture a.png\nsprite a 0 0 1 1 pivot 0.5\n", "line 2: pivot needs two numbers"},
        {"texture a.png\nsprite a 0 0 1 1 border 1 1 1\n", "line 2: border needs four numbers"},
        {"texture a.png\nsprite a 0 0 1 1 scale 2\n", "line 2: unknown word \"scale\" after the rectangle"},
        {"texture a.png\npixelsPerUnit 0\n", "line 2: pixelsPerUnit needs one number above 0"},
        {"texture a.png\npixelsPerUnit 1\npixelsPerUnit 2\n", "line 3: pixelsPerUnit is given twice"},
        {"texture a.png\nframe a 0 0 1 1\n", "line 2: unknown statement \"frame\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(SpriteAtlas::Parse(c.text, &error).has_value());
        EXPECT_EQ(error, c.error);
    }
}

TEST(SpriteAtlas, SpritesMustLieOnTheTexture) {
    // "out" reaches 4 + 8 = 12 on both axes, so it passes the edge of an 8 x 8 texture and just
    // fits one of 12 x 12. Parse accepts it either way, as the texture's size is known only to
    // Create.
    const auto description = SpriteAtlas::Parse("texture a.png\nsprite in 0 0 8 8\nsprite out 4 4 8 8\n");
    ASSERT_TRUE(description.has_value());
    std::string error;
    EXPECT_EQ(SpriteAtlas::Create("A", *description, Texture2D::Create(8, 8), &error), nullptr);
    EXPECT_NE(error.find("the sprite \"out\" of \"A\""), std::string::npos) << error;
    EXPECT_EQ(SpriteAtlas::Create("A", *description, nullptr, &error), nullptr);
    EXPECT_NE(SpriteAtlas::Create("A", *description, Texture2D::Create(12, 12)), nullptr);
}

}  // namespace
}  // namespace tez::platform
