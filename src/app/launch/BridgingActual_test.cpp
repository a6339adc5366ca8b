/*
 * Checks the game's bridge against the services behind it, using template and image files written
 * to a temporary folder that serves as the asset catalogue's root. Routines are started through
 * UIClass and stepped to their end by RunToEnd, after which the tests read the static tables and
 * flags the bridge fills. Because these are static, the fixture resets them around each test, and
 * tests with several phases or cases call Reset again in between. Errors that the bridge only logs
 * are counted with LogCapture.
 */
#include "app/launch/BridgingActual.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "app/ResManager.h"
#include "config/GameCFG.h"
#include "config/ModName.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/ImageCodec.h"
#include "tests/support/FileText.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"

namespace tez::test {
namespace {

using platform::LogType;
using platform::TemplateAsset;

// Gives a test its own engine and asset folder. Reset empties the tables but not the folder: files
// written earlier in a test stay, which the tutorial test relies on.
class Bridging : public ::testing::Test {
  protected:
    // The root is set after the reset, and the tests that call Reset midway set it again in the
    // same order.
    void SetUp() override {
        Reset();
        platform::AssetCatalogue::SetRoot(assets.Path());
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        UIClass::ResetForTests();
        ResManager::ResetForTests();
        GameCFG::ResetForTests();
        AccountCls::ResetForTests();
        ModName::ResetForTests();
        // Left null, so that a test can see the bridge's constructor create it.
        GameInfoBase::gameInfo.reset();
        BridgingActual::ResetForTests();
        TextStyleFormat::ResetForTests();
    }
    // Writes a template file whose content gives its name. The bridge matches batch results by
    // that name, so it has to equal the file name without ".prefab".
    void WriteTemplate(const std::string& key, const std::string& name) const {
        std::filesystem::create_directories(std::filesystem::path(assets.Path() + "/" + key).parent_path());
        WriteFileText(assets.Path() + "/" + key, R"({"name": ")" + name + R"("})");
    }
    // Builds a template in memory, for tests that need no file and no load.
    static std::shared_ptr<TemplateAsset> Named(const std::string& name) {
        return TemplateAsset::Parse(name + ".prefab", R"({"name": ")" + name + R"("})");
    }
    // Stops after 200 steps, so a routine that never ends fails the test instead of hanging it.
    static void RunToEnd(platform::Routine routine) {
        platform::RoutineHandle run = UIClass::StartRoutine(std::move(routine));
        for (int i = 0; i < 200 && run.IsRunning(); ++i) platform::Engine::Step();
        EXPECT_FALSE(run.IsRunning());
    }

    FreshEngine engine;
    TempDir assets;
};

TEST_F(Bridging, CreatingTheBridgeCreatesTheSettingsObject) {
    BridgingActual bridge;
    EXPECT_NE(GameInfoBase::gameInfo, nullptr);
}

// With no bridge installed, Current() still gives an object whose answers are neutral: an empty
// account, -1 for server index and time, 0 for the keyboard height. The load's callback is never
// called, so code that waits for it would wait for ever.
TEST_F(Bridging, TheBareBridgeIsHarmless) {
    BridgingClass& bare = BridgingClass::Current();
    EXPECT_FALSE(BridgingClass::Installed());
    bool called = false;
    bare.LoadAssetAsync("Prefab/UI/BagMod.prefab", platform::AssetType::Template,
                        [&called](const BridgingClass::Asset&) { called = true; });
    platform::Engine::Step(3);
    EXPECT_FALSE(called);
    // The exception among the neutral answers: the bare bridge says yes to a key it cannot know.
    EXPECT_TRUE(bare.ContainsKey("any", platform::AssetType::Sprite));
    EXPECT_EQ(bare.TryGetUICompAsset("Prefab/UI/BagMod.prefab"), nullptr);
    EXPECT_EQ(bare.GetAccountClsUid(), "");
    EXPECT_EQ(bare.GetAccountClsSrvIndex(), -1);
    EXPECT_EQ(bare.GetTimestamp(), -1);
    EXPECT_EQ(bare.GetNativeKeyboardHeight(), 0);
    EXPECT_FALSE(bare.CaseEditorAudioManager());
    RunToEnd(bare.PreloadRes());
    EXPECT_FALSE(UIClass::preloadResDone) << "the bare bridge preloads nothing";
    // Window paths still resolve through the window table.
    GameCFG::SetConfigForTests(
        "prefabInfo", TezJson::JsonMapper::ToObject(R"({"ver": 1, "BagMod": {"dir": "Prefab/Main/Bag/"}})"));
    // The path is the table's folder, the window's name and ".prefab" joined: "Prefab/Main/Bag/"
    // and "BagMod". A window missing from the table gives an empty path.
    EXPECT_EQ(bare.GetModPrefabPath("BagMod"), "Prefab/Main/Bag/BagMod.prefab");
    EXPECT_EQ(bare.GetModPrefabPath("Absent"), "");
}

TEST_F(Bridging, TypesAreFoundByTheirFullNameWithOrWithoutTheirModule) {
    struct Sample {};
    // The type registry is not part of the fixture's Reset, so this test clears it itself, before
    // and after. The ASSERT in the loop would leave the test before the second clearing.
    ExtendTypes::ResetForTests();
    ExtendTypes::Register<Sample>("Assembly-CSharp", "Tez.Sample");
    BridgingActual bridge;
    // Creating a BridgingActual does not install it, so Current() is still the bare one although
    // `bridge` exists.
    EXPECT_EQ(BridgingClass::Current().GetType("Tez.Sample"), nullptr) << "the bare bridge knows no types";
    // The third name has spaces round the type and further parts after the module, which must both
    // be ignored. "Sample" fails because the namespace belongs to the full name, and "Other"
    // because a given module has to match.
    struct Case {
        const char* name;
        bool found;
    } cases[] = {
        {"Tez.Sample", true},
        {"Tez.Sample, Assembly-CSharp", true},
        {" Tez.Sample ,Assembly-CSharp, Version=0.0.0.0, Culture=neutral", true},
        {"Tez.Sample, Other", false},
        {"Sample", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExtendTypes::Type* type = bridge.GetType(c.name);
        ASSERT_EQ(type != nullptr, c.found);
        if (type != nullptr) EXPECT_EQ(type->fullName, "Tez.Sample");
    }
    ExtendTypes::ResetForTests();
}

// Walks through the lookup's states in turn: in neither table, only among the loaded templates,
// and in the component table with a null entry.
TEST_F(Bridging, ComponentTemplatesComeFromTheComponentTableThenTheLoadedOnes) {
    BridgingActual bridge;
    const std::string path = "Prefab/Control/Item.prefab";
    EXPECT_EQ(bridge.TryGetUICompAsset(path), nullptr);
    const auto loaded = Named("Item");
    UIClass::uiPrefabList[path] = loaded;
    EXPECT_EQ(bridge.TryGetUICompAsset(path), loaded);
    // The lookup itself has made this entry, so later requests are answered from the component
    // table.
    EXPECT_EQ(UIClass::comList.at(path), loaded);
    // An entry whose template went is assigned again, with its error line.
    UIClass::comList[path] = nullptr;
    LogCapture log;
    EXPECT_EQ(bridge.TryGetUICompAsset(path), loaded);
    EXPECT_EQ(log.Count(LogType::Error, "comList为空，说明之前已经释放了，需要再次赋值 " + path), 1);
}

// Three results for four keys, in another order: WizardPoint comes last and WizardBlackout is
// missing. A match by position would store them under the wrong keys; the missing key must be
// logged once and leave no entry.
TEST_F(Bridging, BatchResultsAreStoredUnderTheKeyTheyAreNamedFor) {
    const std::vector<std::string>& keys = BridgingActual::kWizardPaths;
    const std::vector<BridgingClass::Asset> results = {Named("WizardTips"), Named("WizardTipsStyle11"),
                                                       Named("WizardPoint")};
    LogCapture log;
    BridgingActual::StoreBatchByName(keys, results, [](const std::string& key) { return key; });
    EXPECT_EQ(UIClass::uiPrefabList.at(keys[0])->Name(), "WizardPoint");
    EXPECT_EQ(UIClass::uiPrefabList.at(keys[2])->Name(), "WizardTips");
    EXPECT_EQ(UIClass::uiPrefabList.at(keys[3])->Name(), "WizardTipsStyle11");
    EXPECT_FALSE(UIClass::uiPrefabList.contains(keys[1]));
    EXPECT_EQ(log.Count(LogType::Error, "批量加载时，有资源没有加载到：" + keys[1]), 1);
}

TEST_F(Bridging, TheTutorialTemplatesLoadTogetherUnderTheirPaths) {
    const std::vector<std::string>& keys = BridgingActual::kWizardPaths;
    // Every file but the last: the others still arrive, the missing one is named.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        // The template's name is cut from the key: "Prefab/Control/CommonComp/WizardPoint.prefab"
        // gives "WizardPoint". The loop's bound leaves out the last key, WizardTipsStyle11.
        const std::string& key = keys[i];
        const std::string file = key.substr(key.rfind('/') + 1);
        WriteTemplate(key, file.substr(0, file.find('.')));
    }
    LogCapture log;
    BridgingActual bridge;
    RunToEnd(bridge.LoadWizard());
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        ASSERT_TRUE(UIClass::uiPrefabList.contains(keys[i]));
    }
    EXPECT_FALSE(UIClass::uiPrefabList.contains(keys.back()));

    // All present: each stored under its own path.
    Reset();
    // The reset has emptied the template table, so the entries checked below come from the second
    // load. The three files written before are still in the folder, and only the last has to be
    // added.
    platform::AssetCatalogue::SetRoot(assets.Path());
    const std::string& last = keys.back();
    const std::string file = last.substr(last.rfind('/') + 1);
    WriteTemplate(last, file.substr(0, file.find('.')));
    RunToEnd(bridge.LoadWizard());
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(UIClass::uiPrefabList.contains(key));
        // The ".prefab" in the comparison matters: "WizardTips" alone is also part of the
        // WizardTipsStyle11 path, so a mix-up of the two could pass without it.
        EXPECT_NE(key.find(UIClass::uiPrefabList.at(key)->Name() + ".prefab"), std::string::npos);
    }
}

// In each case exactly one of `done` and `failed` is expected. A missing table, version or list
// counts as done, because waiting for a preload with nothing in it must still end.
TEST_F(Bridging, ThePreloadMarksItselfDoneOrGivesUpAfterItsRetries) {
    struct Case {
        const char* name;
        const char* table;
        bool writeFiles;
        bool done;
        bool failed;
        int failLines;
    };
    const Case cases[] = {
        // Nothing to preload is not a failure, and nothing is raised.
        {"no table", nullptr, false, true, false, 0},
        {"no version0", R"({"ver": 1})", false, true, false, 0},
        {"no Start key", R"({"version0": {}})", false, true, false, 0},
        {"empty list", R"({"version0": {"Start": []}})", false, true, false, 0},
        {"loaded", R"({"version0": {"Start": ["Prefab/UI/AMod.prefab", "Prefab/Control/B.prefab"]}})", true,
         true, false, 0},
        {"missing", R"({"version0": {"Start": ["Prefab/UI/Gone.prefab"]}})", false, false, true,
         1 + BridgingActual::kPreloadRetries},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The done and failed flags are static, so without this a case could pass on the result of
        // the one before.
        Reset();
        platform::AssetCatalogue::SetRoot(assets.Path());
        if (c.writeFiles) {
            WriteTemplate("Prefab/UI/AMod.prefab", "AMod");
            WriteTemplate("Prefab/Control/B.prefab", "B");
        }
        // A null table installs no configuration at all, which differs from the next case, where
        // the table exists but lacks the version.
        if (c.table != nullptr)
            GameCFG::SetConfigForTests("preloadRes", TezJson::JsonMapper::ToObject(c.table));
        LogCapture log;
        BridgingActual bridge;
        RunToEnd(bridge.PreloadRes());
        EXPECT_EQ(log.Count(LogType::Exception), 0) << "the preload raised";
        EXPECT_EQ(UIClass::preloadResDone, c.done);
        EXPECT_EQ(UIClass::preloadResFailed, c.failed);
        // A failure says which file.
        EXPECT_EQ(UIClass::preloadResError.find("Prefab/UI/Gone.prefab") != std::string::npos, c.failed)
            << UIClass::preloadResError;
        // Each failed attempt logs one line, so the missing file gives 1 + 3 = 4.
        EXPECT_EQ(log.Count(LogType::Error, "the start-up templates did not load"), c.failLines);
        if (c.writeFiles) {
            // The templates are looked up under the paths exactly as the table wrote them.
            EXPECT_EQ(UIClass::uiPrefabList.at("Prefab/UI/AMod.prefab")->Name(), "AMod");
            EXPECT_EQ(UIClass::uiPrefabList.at("Prefab/Control/B.prefab")->Name(), "B");
        }
    }
}

// Follows the catalogue's use counts over four requests: a new path, the same path, another path,
// and one that does not exist. At most one texture is in use after each of them.
TEST_F(Bridging, TheTransitionTextureIsLoadedOncePerPathAndTheOldOneGivenBack) {
    // Both files hold the same small image; only their paths have to differ.
    const std::vector<uint8_t> png =
        platform::ImageCodec::EncodePng(platform::PixelBuffer(4, 4, platform::TextureFormat::RGBA32));
    std::filesystem::create_directories(assets.Path() + "/Image/Tran");
    for (const char* name : {"a.png", "b.png"}) {
        std::ofstream(assets.Path() + "/Image/Tran/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    const auto uses = [](const char* key) {
        return platform::AssetCatalogue::UseCount(key, platform::AssetType::Texture);
    };
    BridgingActual bridge;
    RunToEnd(bridge.PreLoadTranTexture("Image/Tran/a.png"));
    // Kept to compare identity: after the second request the pointer must be the same one, not an
    // equal texture loaded again.
    const auto first = TezModBase::DefaultTranTexture.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(BridgingClass::LastTranTexturePath, "Image/Tran/a.png");
    EXPECT_EQ(uses("Image/Tran/a.png"), 1);
    RunToEnd(bridge.PreLoadTranTexture("Image/Tran/a.png"));
    EXPECT_EQ(TezModBase::DefaultTranTexture, first) << "the same path does nothing";
    RunToEnd(bridge.PreLoadTranTexture("Image/Tran/b.png"));
    EXPECT_NE(TezModBase::DefaultTranTexture, nullptr);
    // `first` still holds the texture here, so the 0 is the catalogue's own count and not that of
    // the shared pointer.
    EXPECT_EQ(uses("Image/Tran/a.png"), 0) << "the previous texture is given back";
    RunToEnd(bridge.PreLoadTranTexture("Image/Tran/missing.png"));
    EXPECT_EQ(TezModBase::DefaultTranTexture, nullptr);
    // The failed path is remembered like a loaded one, so the next request for it does nothing.
    EXPECT_EQ(BridgingClass::LastTranTexturePath, "Image/Tran/missing.png");
    EXPECT_EQ(uses("Image/Tran/b.png"), 0) << "given back also when the new one fails";
}

// The values differ from the bare bridge's defaults, so a getter that is not forwarded would be
// noticed. The time is only checked to be above 0, because it is not fixed here.
TEST_F(Bridging, AccountAndClockAnswersComeFromTheirServices) {
    AccountCls::openid = "u-7";
    AccountCls::current_role_id = "1001";
    AccountCls::current_srv_index = 3;
    BridgingActual bridge;
    EXPECT_EQ(bridge.GetAccountClsUid(), "u-7");
    EXPECT_EQ(bridge.GetAccountClsRoleid(), "1001");
    EXPECT_EQ(bridge.GetAccountClsSrvIndex(), 3);
    EXPECT_GT(bridge.GetTimestamp(), 0);
    EXPECT_EQ(bridge.GetMaterial("No/Such/Shader"), nullptr);
}

// The two caches are separate, sorted by asset type: GetFontAsset("Main") finds the font asset
// "Main SDF", while GetFont does not find that one even by its name. "main" finding "Main" shows
// that GetFont ignores case.
TEST_F(Bridging, FontsComeFromTheTextStylesCaches) {
    auto plain = std::make_shared<platform::FontData>(platform::AssetType::Font, "Font/Main.ttf", "Main");
    auto sdf = std::make_shared<platform::FontData>(platform::AssetType::FontAsset, "Font/Main SDF.asset",
                                                    "Main SDF");
    TextStyleFormat::InitFont({plain, sdf});
    BridgingActual bridge;
    LogCapture log;
    EXPECT_EQ(bridge.GetFont("main"), plain);
    EXPECT_EQ(bridge.GetFontAsset("Main"), sdf);
    EXPECT_EQ(bridge.GetFont("main sdf"), nullptr);
    EXPECT_TRUE(log.Contains("Font not exist:"));
}

}  // namespace
}  // namespace tez::test
