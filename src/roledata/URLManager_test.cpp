/*
 * Pins the exact key text for each builder, then the fallback and the warning for ids that must be
 * refused. Both tests are tables whose keys are computed while the array is initialised, so the
 * loops only compare finished strings.
 */
#include "roledata/URLManager.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

TEST(URLManager, KeysFromIds) {
    struct Case {
        const char* name;
        std::string key;
        const char* expected;
    } cases[] = {
        {"player icon", URLManager::GetPlayerIconURL("p7"), "Image/PlayerIcon/p7.png"},
        {"general icon", URLManager::GetGenIconURL("g1"), "Image/GenIcon/g1.png"},
        {"mini icon", URLManager::GetGenIconMiniURL("g1"), "Image/GenIconMini/g1.png"},
        {"general body", URLManager::GetGenBodySpineURL("g1"), "Spine/GenBody/g1"},
        {"player body", URLManager::GetPlayerBodySpineURL("p1"), "Spine/PlayerBody/p1"},
        {"atlas", URLManager::GetSpineAtlasURL("GenBody", "g1"), "Spine/GenBody/g1/g1.atlas.txt"},
        {"prop style 0", URLManager::GetPropIconURL("1001", 0), "Image/PropIcon/1001.png"},
        {"prop style 1", URLManager::GetPropIconURL("1001", 1), "Image/UI/Public/Common0[1001]"},
        {"prop style 2", URLManager::GetPropIconURL("1001", 2), "Image/PropIcon/1001.png"},
        {"money style 1", URLManager::GetMoneyFoodIconURL("gold", 1), "Image/UI/Public/Common0[gold]"},
        {"package", URLManager::GetPackageIconURL("pk"), "Image/PropIcon/pk.png"},
        {"general back", URLManager::GetGenBackIMGAtlasPath("b2"), "Image/UI/Other/GenBack[b2]"},
        {"buff state", URLManager::GetGenBuffStateImageAtlasKey("7"), "Image/UI/Other/WarChessBattle[bi_7]"},
        {"map template", URLManager::GetMapTemplateURL("root0"), "RootMap/root0Map.prefab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.key, c.expected);
    }
}

TEST(URLManager, IdsThatWouldLeaveTheirSegmentGiveTheEmptyAssetOfTheirKind) {
    // Must stand before the table, because the warnings are logged while its rows are being built.
    LogCapture log;
    struct Case {
        const char* name;
        std::string key;
        std::string_view expected;
    } cases[] = {
        {"parent folder", URLManager::GetPlayerIconURL("../../etc/passwd"), URLManager::SinglePngEmptyImage},
        {"dot dot alone", URLManager::GetGenIconURL(".."), URLManager::SinglePngEmptyImage},
        {"sub folder", URLManager::GetPropIconURL("a/b", 0), URLManager::SinglePngEmptyImage},
        {"backslash", URLManager::GetGenIconMiniURL("a\\b"), URLManager::SinglePngEmptyImage},
        {"sprite bracket", URLManager::GetPropIconURL("x]y", 1), URLManager::CommonEmptyImage},
        {"sprite folder", URLManager::GetGenBackIMGAtlasPath("../b"), URLManager::CommonEmptyImage},
        {"body", URLManager::GetGenBodySpineURL("../g"), ""},
        {"atlas folder", URLManager::GetSpineAtlasURL("/abs", "g1"), ""},
        {"drive colon", URLManager::GetMapTemplateURL("C:"), ""},
    };
    // The rows reach different parts of the check: ".." has no separator and is caught as a whole
    // name, "x]y" would close the sprite bracket early, and "/abs" arrives as the folder argument
    // beside a valid id, which proves that this argument is checked too.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.key, c.expected);
    }
    // Nine rows, one warning each: a refusal is logged once, even when an id breaks several rules,
    // as "../../etc/passwd" does.
    EXPECT_EQ(log.Count(platform::LogType::Warning, "URLManager: refused"), 9);
}

}  // namespace
}  // namespace tez::test
