/*
 * Tests how window and template names become paths in the asset catalogue, with two small table
 * readers (the preload list and the editor dpi) covered at the end. The window tests install a
 * table with SetTable, look names up and compare optional strings, where std::nullopt means no
 * usable path. Their fixture points the global asset root at a temporary directory and fixes the
 * screen size, so that a test decides which variant files exist and how wide the screen is.
 */
#include "config/ModName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "config/EditClientDpiCFG.h"
#include "config/PreResLoadCFG.h"
#include "config/PrefabInfoCFG.h"
#include "config/TextsTestFixture.h"
#include "config/internal/AssetCatalogue.h"
#include "platform/assets/AssetCatalogue.h"

namespace tez {
namespace {

using Path = std::optional<std::string>;

// The first three entries carry hb 1, no hb and hb 0, which the wide-screen test tells apart.
// Escape, Absolute and Drive have a text "dir" that makes a refused path, while NoDir and
// NumberDir have no text "dir".
constexpr const char* kPrefabInfo = R"({
  "ver": 1,
  "TeamMod": {"dir": "Prefab/Main/Team/", "hb": 1},
  "GenListMod": {"dir": "Prefab/Main/Gen/"},
  "ChatMod": {"dir": "Prefab/Main/Chat/", "hb": 0},
  "GenItem": {"dir": "Prefab/Item/"},
  "Escape": {"dir": "Prefab/../../../etc/"},
  "Absolute": {"dir": "/etc/"},
  "Drive": {"dir": "C:/Windows/"},
  "NoDir": {"hb": 1},
  "NumberDir": {"dir": 5}
})";

class ModNameTest : public test::TextsTest {
  protected:
    // The old path is saved in the initialiser list, before the body replaces it; reading it later
    // would save the temporary path instead.
    ModNameTest() : oldAssets(platform::AppPaths::StreamingAssetsPath()) {
        platform::AppPaths::SetStreamingAssetsPath(assets.Path());
        platform::AssetCatalogue::SetRoot(assets.Path());
        Screen(1920, 1080);
    }
    // A destructor body runs before the members are destroyed, so the global path is restored
    // while the assets member still exists.
    ~ModNameTest() override {
        platform::AppPaths::SetStreamingAssetsPath(oldAssets);
        platform::AssetCatalogue::ResetForTests();
    }

    static void Screen(int w, int h) {
        TezSceneBase::screenWidth = w;
        TezSceneBase::screenHeight = h;
    }
    // The parent folders come first because std::ofstream does not create them. The stream is a
    // temporary, closed at the end of its statement, so the file is complete when this returns.
    void AddAsset(const std::string& key) {
        const std::filesystem::path p = std::filesystem::path(assets.Path()) / key;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << "{}";
    }

    std::string oldAssets;
    test::TempDir assets;
};

TEST_F(ModNameTest, WindowPathsFromTheTable) {
    SetTable("prefabInfo", kPrefabInfo);
    struct Case {
        std::string mod;
        Path expected;
    } cases[] = {
        {"TeamMod", "Prefab/Main/Team/TeamMod.prefab"},
        {"GenListMod", "Prefab/Main/Gen/GenListMod.prefab"},
        {"Absent", std::nullopt},
        {"CommonWindow", "Prefab/Main/MsgBox/CommonWindow.prefab"},
        {"QDSDKClientEditorLoginMod", "Prefab/Main/Login/QDSDKClientEditorLoginMod.prefab"},
        {"NoDir", std::nullopt},
        {"NumberDir", std::nullopt},
    };
    // CommonWindow and QDSDKClientEditorLoginMod resolve although the table has no entry for them.
    // TeamMod has hb 1 but keeps its plain path, because no _h file was added.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mod);
        EXPECT_EQ(ModName::GetModPrefabPath(c.mod), c.expected);
    }
    EXPECT_EQ(PrefabInfoCFG::GetPrefabPath("GenItem"), "Prefab/Item/GenItem.prefab");
    EXPECT_EQ(PrefabInfoCFG::GetPrefabPath("Absent"), std::nullopt);
    EXPECT_EQ(ModName::TeamMod, "TeamMod");
    EXPECT_EQ(ModName::CommonWindowMod, "CommonWindow");
}

TEST_F(ModNameTest, PathsLeavingTheCatalogueAreRefusedAndLogged) {
    SetTable("prefabInfo", kPrefabInfo);
    for (const char* mod : {"Escape", "Absolute", "Drive"}) {
        SCOPED_TRACE(mod);
        // Clearing per name keeps the count below to this name's two lookups, which log one
        // refusal each.
        log.Clear();
        EXPECT_EQ(ModName::GetModPrefabPath(mod), std::nullopt);
        EXPECT_EQ(PrefabInfoCFG::GetPrefabPath(mod), std::nullopt);
        EXPECT_EQ(log.Count(platform::LogType::Error, "template path refused"), 2);
    }
}

TEST_F(ModNameTest, CatalogueKeys) {
    // Two dots are refused only as a whole path segment: "a..b/c.prefab" and "..prefab" pass,
    // "a/.." does not. Backslashes separate segments too. The explicit length 3 keeps the null
    // character in the last key; without it the string would end after "a".
    struct Case {
        std::string key;
        bool ok;
    } cases[] = {
        {"Prefab/Main/A.prefab", true},
        {"a..b/c.prefab", true},
        {"..prefab", true},
        {"../a.prefab", false},
        {"a/../b.prefab", false},
        {"a/..", false},
        {"a\\..\\b", false},
        {"/abs.prefab", false},
        {"\\abs", false},
        {"C:/a.prefab", false},
        {"file:a", false},
        {"", false},
        {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(config::internal::IsCatalogueKey(c.key), c.ok);
    }
}

TEST_F(ModNameTest, AnAbsentWindowStaysAbsentOnceTheTableIsLoaded) {
    SetTable("prefabInfo", R"({"ver": 1})");
    // This miss happens with a table loaded, so it is remembered: the fuller table set next has
    // GenListMod, yet the answer stays none.
    EXPECT_EQ(ModName::GetModPrefabPath("GenListMod"), std::nullopt);
    SetTable("prefabInfo", kPrefabInfo);
    EXPECT_EQ(ModName::GetModPrefabPath("GenListMod"), std::nullopt);
}

TEST_F(ModNameTest, ALookupBeforeTheTableIsLoadedIsNotRemembered) {
    // With no table the miss is logged but not stored, so the same name resolves once the table
    // arrives.
    EXPECT_EQ(ModName::GetModPrefabPath("GenListMod"), std::nullopt);
    EXPECT_EQ(log.Count(platform::LogType::Error, "总表数据为空 ==== "), 1);
    EXPECT_EQ(ModName::GetModPrefabPath("CommonWindow"), "Prefab/Main/MsgBox/CommonWindow.prefab");

    SetTable("prefabInfo", kPrefabInfo);
    EXPECT_EQ(ModName::GetModPrefabPath("GenListMod"), "Prefab/Main/Gen/GenListMod.prefab");
}

TEST_F(ModNameTest, WideScreenVariantWhenAskedForAndPresent) {
    SetTable("prefabInfo", kPrefabInfo);
    // ChatMod gets a variant file for the whole test, so its plain path in the hb 0 case is due to
    // the flag and not to a missing file.
    AddAsset("Prefab/Main/Chat/ChatMod_h.prefab");
    struct Case {
        const char* name;
        int w, h;
        bool variantExists;
        std::string mod;
        std::string expected;
    } cases[] = {
        {"wide, variant there", 2400, 1080, true, "TeamMod", "Prefab/Main/Team/TeamMod_h.prefab"},
        {"wide, no variant asset", 2400, 1080, false, "TeamMod", "Prefab/Main/Team/TeamMod.prefab"},
        {"not wide: 1800 x 1.2 is not below 1920", 1920, 1800, true, "TeamMod",
         "Prefab/Main/Team/TeamMod.prefab"},
        {"wide, hb 0", 2400, 1080, true, "ChatMod", "Prefab/Main/Chat/ChatMod.prefab"},
        {"wide, no hb", 2400, 1080, true, "GenListMod", "Prefab/Main/Gen/GenListMod.prefab"},
        {"screen not measured", 0, 0, true, "TeamMod", "Prefab/Main/Team/TeamMod.prefab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the folder stops a variant file made for one case from leaking into the next.
        // TeamMod is asked for again with other files and sizes, so the variant must be chosen
        // anew on each lookup.
        std::filesystem::remove_all(std::filesystem::path(assets.Path()) / "Prefab/Main/Team");
        if (c.variantExists) AddAsset("Prefab/Main/Team/TeamMod_h.prefab");
        Screen(c.w, c.h);
        EXPECT_EQ(ModName::GetModPrefabPath(c.mod), c.expected);
    }
}

using PreResLoadCFGTest = test::TextsTest;
using EditClientDpiCFGTest = test::TextsTest;

TEST_F(PreResLoadCFGTest, VersionZeroMemberOrNone) {
    EXPECT_TRUE(PreResLoadCFG::GetPreResInfoCFG().IsNull());
    // A table holding just "version1" still gives none, as no other version is used in place of
    // "version0".
    SetTable("preloadRes", R"({"ver": 2, "version1": ["b"]})");
    EXPECT_TRUE(PreResLoadCFG::GetPreResInfoCFG().IsNull());
    SetTable("preloadRes", R"({"ver": 2, "version0": ["a", "b"]})");
    EXPECT_EQ(PreResLoadCFG::GetPreResInfoCFG().ToJson(), R"(["a","b"])");
}

TEST_F(EditClientDpiCFGTest, EitherOrderOfTheScreenSize) {
    EXPECT_EQ(EditClientDpiCFG::GetEditDpi(1920, 1080), 0);
    SetTable("editClientDpi", R"({"s_1920_1080": {"editDpi": 401.5}, "s_2400_1080": {"editDpi": 420},
                                    "s_800_600": {}})");
    // 1080x1920 has no member of its own and finds s_1920_1080 with the sides swapped. 1280x720
    // matches in neither order, and 800x600 matches a row without "editDpi"; both give 0.
    struct Case {
        int w, h;
        double dpi;
    } cases[] = {{1920, 1080, 401.5}, {1080, 1920, 401.5}, {1080, 2400, 420}, {1280, 720, 0}, {800, 600, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(EditClientDpiCFG::GetEditDpi(c.w, c.h), c.dpi);
    }
}

}  // namespace
}  // namespace tez
