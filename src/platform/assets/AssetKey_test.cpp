/*
 * Pins down the key rules with two tables of cases, one for refusals and one for splitting keys
 * into atlas, sprite, stem and extension. Each loop traces the key it is on, so a failure names
 * its case.
 */
#include "platform/assets/AssetKey.h"

#include <gtest/gtest.h>

#include <string>

namespace tez::platform {
namespace {

TEST(AssetKey, RefusesKeysThatCouldLeaveTheFolder) {
    struct Case {
        const char* key;
        const char* reason;  // part of the refusal; "" for a sound key
    };
    // Dots matter only when they make up a whole segment, which is why "a..b/c.d" is sound while
    // ".." alone is refused.
    const Case cases[] = {
        {"../x", "\"..\" segment"},
        {"/etc/passwd", "absolute path"},
        {"a/../../b", "\"..\" segment"},
        {"a\\b", "backslash"},
        {"", "empty"},
        {"a//b", "empty segment"},
        {"a/", "empty segment"},
        {"./a", "\".\" segment"},
        {"C:/Windows/win.ini", "colon"},
        {"a\nb", "control character"},
        {"..", "\"..\" segment"},
        // sound keys, as the data writes them
        {"Prefab/UI/LoginMod.prefab", ""},
        {"Image/UI/Public/Common[bar_bl_0]", ""},
        {"Image/GenIcon/1001.png", ""},
        {"a..b/c.d", ""},
        {"video", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string refusal = AssetKey::Refusal(c.key);
        // A sound key must give exactly the empty string; searching for an empty reason would
        // succeed in any refusal and prove nothing.
        if (*c.reason == '\0') {
            EXPECT_EQ(refusal, "");
        } else {
            EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
        }
    }
}

TEST(AssetKey, SplitsSpritesOfAnAtlasAndNamesFiles) {
    struct Case {
        const char* key;
        bool sprite;
        const char* atlas;
        const char* name;
        const char* stem;
        const char* extension;
    };
    // Empty brackets or an empty atlas name do not make a sprite address. Stem and Extension know
    // nothing of brackets, so "Common[bar_bl_0]" remains whole as a stem, and the upper-case
    // ".PNG" comes back in lower case.
    const Case cases[] = {
        {"Image/UI/Public/Common[bar_bl_0]", true, "Image/UI/Public/Common", "bar_bl_0", "Common[bar_bl_0]",
         ""},
        {"Image/SinglePic/bg_zhaomu1.PNG", false, "", "", "bg_zhaomu1", ".png"},
        {"Atlas[]", false, "", "", "Atlas[]", ""},
        {"[name]", false, "", "", "[name]", ""},
        {"Prefab/UI/LoginMod.prefab", false, "", "", "LoginMod", ".prefab"},
        {"Scenes/.hidden", false, "", "", ".hidden", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        std::string_view atlas, name;
        EXPECT_EQ(AssetKey::SplitSprite(c.key, atlas, name), c.sprite);
        // The two parts are compared only for sprite addresses; for other keys the test promises
        // nothing about them.
        if (c.sprite) {
            EXPECT_EQ(atlas, c.atlas);
            EXPECT_EQ(name, c.name);
        }
        EXPECT_EQ(AssetKey::Stem(c.key), c.stem);
        EXPECT_EQ(AssetKey::Extension(c.key), c.extension);
    }
}

}  // namespace
}  // namespace tez::platform
