/*
 * Tests the version comparison, cache clearing, list parsing and address rule by direct calls, and
 * the whole update routine against a test catalogue server with a screen built from scene objects.
 * The code under test keeps its state in statics, so the fixture resets it around each test, and
 * loops reset it again where one case would affect the next. Full runs follow one path: publish
 * content, build the screen, run the routine until its closing log line, then check the log, the
 * bar's values, the server's requests and the files.
 */
#include "app/launch/UpdateManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ApplicationConfigure.h"
#include "app/FileDir.h"
#include "app/LaunchTestFixture.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/CatalogueServerTestFixture.h"
#include "platform/assets/CatalogueUpdates.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/RichText.h"

namespace tez {
namespace {

namespace fs = std::filesystem;
using platform::CatalogueUpdates;
using platform::ResourceLocation;
using test::ReadFileText;
using test::WriteFileText;

// Gives each test a running version of 1.2.4, a package folder for carried content, no redirect
// and resource updates switched on. Tests that need something else change it after construction.
class UpdateManagerTest : public test::LaunchTest {
  protected:
    UpdateManagerTest() {
        UpdateManager::ResetForTests();
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        LaunchManager::config->appVersion = "1.2.4";
        LaunchManager::localLoadPath = package.Path() + "/aa/Android";
        ApplicationConfigure::redirect_srv_host.clear();
        ApplicationConfigure::UPDATE_RESOURCE = true;
    }
    // Switches resource updates off again and drops the config, so that statics set here do not
    // reach tests of other fixtures.
    ~UpdateManagerTest() override {
        UpdateManager::ResetForTests();
        LaunchManager::config.reset();
        LaunchManager::localLoadPath.clear();
        ApplicationConfigure::UPDATE_RESOURCE = false;
    }
    std::string Record() const { return FileDir::PERSISTENT_DATA_PATH_DIR() + "version.bytes"; }
    std::string Cache() const { return FileDir::PERSISTENT_DATA_PATH_DIR() + UpdateManager::catalogFolder; }

    // The update screen: a bar of 0 to 100 and a text, recording what they are given.
    struct Screen {
        // Holds the object tree. The raw pointers below point to components inside it, so they
        // must not be used once the tree is gone.
        std::shared_ptr<platform::SceneObject> root;
        UpdateLoadingMod* mod = nullptr;
        platform::Slider* slider = nullptr;
        RichTextControl* text = nullptr;
        // Filled by the slider's change callback, so setting the value it already has adds no
        // entry.
        std::vector<float> progress;
    };
    static Screen MakeScreen() {
        Screen s;
        platform::SceneObject* root = platform::SceneObject::Create("UpdateLoading");
        s.root = root->shared_from_this();
        s.slider = platform::SceneObject::Create("Slider", root)->AddComponent<platform::Slider>();
        // Matches the 0 to 100 range that SetProgress passes on.
        s.slider->SetMaxValue(100);
        // Rectangles as on the template: the rich text shows its text by the layout pass.
        platform::RectTransform::Of(*root).SetSizeDelta({800, 600});
        platform::SceneObject* text = platform::SceneObject::Create("Text", root);
        text->AddComponent<platform::RichText>();
        s.text = text->AddComponent<RichTextControl>();
        s.mod = root->AddComponent<UpdateLoadingMod>();
        // Stands in for the template, which would otherwise set both references; with them null,
        // the component ignores progress and text.
        s.mod->slider = s.slider;
        s.mod->text = s.text;
        return s;
    }
    // Starts the routine and pumps frames until its last log line appears. That line must not be
    // in the log beforehand, or the wait would end at once, so a test that calls this in a loop
    // clears the log first.
    void Run(Screen& screen) {
        // Attached here and not in MakeScreen because the callback keeps a reference to the
        // caller's Screen, which must stay in place for the whole run.
        screen.slider->onValueChanged = [&screen](float v) { screen.progress.push_back(v); };
        // The component's Start hides the bar, so it has to run before the update; running later,
        // it could hide a bar that already shows progress.
        platform::Engine::Step();  // the screen starts: the bar hides
        auto routine = platform::RoutineHost::Persistent().Start(UpdateManager::CheckForUpdate(screen.mod));
        ASSERT_TRUE(test::PumpFramesUntil([&] { return log.Contains("[Update] check Complete:"); }));
    }

    test::LogCapture log;
};

TEST_F(UpdateManagerTest, CheckIsNewVersion) {
    struct Case {
        const char* source;
        const char* target;
        bool newer;
        bool parseError;
    };
    // The rows cover a step in each of the first three parts, a step back, equality and input that
    // cannot be compared. "1.2" is too short and fails quietly, while "1.x.3" and "1..4" have
    // three parts of which one is no number, so they also log an error.
    const Case cases[] = {
        {"1.2.3", "1.2.4", true, false},  {"1.2.4", "1.2.3", false, false},
        {"1.2", "1.3.0", false, false},   {"1.2.3", "1.2.3", false, false},
        {"1.9.9", "2.0.0", true, false},  {"1.2.3.9", "1.2.3.1", false, false},
        {"1.2.3", "1.2.10", true, false}, {"1.x.3", "1.2.4", false, true},
        {"1.2.3", "1..4", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
        // Without this, an error line from an earlier row would still be there for the next check.
        log.Clear();
        EXPECT_EQ(UpdateManager::CheckIsNewVersion(c.source, c.target), c.newer);
        EXPECT_EQ(log.Contains("parse version error. sourceVersion: " + std::string(c.source) +
                               " targetVersion: " + c.target),
                  c.parseError);
    }
}

TEST_F(UpdateManagerTest, CheckClearCacheWhenTheVersionMovesForward) {
    struct Case {
        const char* record;  // nullptr: no record yet
        bool cleared;
    };
    // The running version is 1.2.4. No record or 1.2.3 clears the cache; an equal or higher record
    // does not, and neither does "1.2", which has too few parts to compare.
    const Case cases[] = {
        {nullptr, true}, {"1.2.3", true}, {"1.2.4", false}, {"1.2.5", false}, {"1.2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record ? c.record : "none");
        fs::remove(Record());
        if (c.record) WriteFileText(Record(), c.record);
        // Written again for each row, since a row that clears removes the whole folder.
        WriteFileText(Cache() + "/catalogues/remote.json", "{}");
        UpdateManager::CheckClearCache();
        EXPECT_EQ(fs::exists(Cache()), !c.cleared);
        // A null record occurs only in a row that clears, so the null pointer is never compared
        // with the file's text.
        EXPECT_EQ(ReadFileText(Record()), c.cleared ? "1.2.4" : c.record);
    }
    // Launch version 1.2.3 against a record of 1.2.4: nothing changes.
    LaunchManager::config->appVersion = "1.2.3";
    WriteFileText(Record(), "1.2.4");
    WriteFileText(Cache() + "/x", "x");
    UpdateManager::CheckClearCache();
    EXPECT_EQ(ReadFileText(Record()), "1.2.4");
    EXPECT_TRUE(fs::exists(Cache() + "/x"));
}

TEST_F(UpdateManagerTest, TheAddressRule) {
    // Sets the list directly, without a file. The escaped backslash is a single one in the text,
    // so the stored key is "maps/a.bundle", which one of the rows looks up.
    UpdateManager::streamingAssetsFileRecord = UpdateManager::ReadFilesRecord("ui_all.bundle,maps\\a.bundle");
    const std::string local = LaunchManager::localLoadPath + "/";
    struct Case {
        const char* name;
        bool redirect;
        ResourceLocation location;
        std::string address;
    };
    const Case cases[] = {
        {"local stays", true, {"/pkg/x.bundle", "x.bundle"}, "/pkg/x.bundle"},
        {"carried key from the package",
         true,
         {"https://cdn/ui_all.bundle", "ui_all.bundle"},
         local + "ui_all.bundle"},
        {"carried key, backslash read as slash",
         false,
         {"https://cdn/maps/a.bundle", "maps/a.bundle"},
         local + "maps/a.bundle"},
        {"no redirect", false, {"https://cdn/b.bundle", "b.bundle"}, "https://cdn/b.bundle"},
        {"redirected", true, {"https://cdn/b.bundle", "b.bundle"}, "https://mirror/res/b.bundle"},
        {"hash under its fixed name",
         true,
         {"https://cdn/deep/path/catalog_1.0.000.hash", "remote_hash"},
         "https://mirror/res/catalog_1.0.000.hash"},
        {"JSON under its fixed name",
         true,
         {"https://cdn/x/catalog_1.0.000.json", "k"},
         "https://mirror/res/catalog_1.0.000.json"},
        {"a key leaving the folder is not redirected",
         true,
         {"https://cdn/b.bundle", "../b.bundle"},
         "https://cdn/b.bundle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateManager::isRedirectServerPath = c.redirect;
        // Has no trailing slash, so the expected addresses also show that exactly one is put in.
        UpdateManager::redirectServerPath = "https://mirror/res";
        EXPECT_EQ(UpdateManager::InternalIdTransformFunc(c.location), c.address);
    }
}

TEST_F(UpdateManagerTest, CarriedContentListIsReadOnceAndKeepsToPlainKeys) {
    int dropped = 0;
    auto record = UpdateManager::ReadFilesRecord("a.bundle,b\\c.bundle,,../x,/abs, sp.bundle", &dropped);
    // The space before "sp.bundle" survives, as entries are not trimmed. The three dropped ones
    // are the empty entry, "../x" and "/abs".
    EXPECT_EQ(record, (std::set<std::string>{"a.bundle", "b/c.bundle", " sp.bundle"}));
    EXPECT_EQ(dropped, 3);

    struct Case {
        const char* name;
        const char* file;  // nullptr: no list in the package
        std::set<std::string> record;
        const char* line;
    };
    const Case cases[] = {
        {"read", "a.bundle,b.bundle", {"a.bundle", "b.bundle"}, "[Update]File Record Success"},
        {"missing", nullptr, {}, "[Update]File Record Failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed for each row: with the list from the row before still set, the routine would
        // return without looking at the file.
        UpdateManager::ResetForTests();
        log.Clear();
        fs::remove(LaunchManager::localLoadPath + "/file_record.byte");
        if (c.file) WriteFileText(LaunchManager::localLoadPath + "/file_record.byte", c.file);
        auto routine = platform::RoutineHost::Persistent().Start(UpdateManager::PreInitForNoNet());
        // No frame is pumped first: reading the list has no wait for a frame, so the routine has
        // finished by the time Start returns.
        ASSERT_TRUE(UpdateManager::streamingAssetsFileRecord.has_value());
        EXPECT_EQ(*UpdateManager::streamingAssetsFileRecord, c.record);
        EXPECT_TRUE(log.Contains(c.line));
        // The rule is installed.
        EXPECT_EQ(CatalogueUpdates::TransformInternalId({"https://cdn/a.bundle", "a.bundle"}),
                  c.file ? LaunchManager::localLoadPath + "/a.bundle" : "https://cdn/a.bundle");
    }
    // Once read, the list is not read again.
    WriteFileText(LaunchManager::localLoadPath + "/file_record.byte", "z.bundle");
    // The last row found no file and left an empty set. That counts as read, so the new file with
    // "z.bundle" is not picked up.
    auto again = platform::RoutineHost::Persistent().Start(UpdateManager::InitStreamingAssetsFilesRecord());
    EXPECT_TRUE(UpdateManager::streamingAssetsFileRecord->empty());
}

// With two catalogues each share is 100 / 2 = 50. The first has one file and goes to 0 + 100 / 2 =
// 50. The second starts at 0, reaches 50 + 50 / 2 = 75 when one of its two equal files is in, and
// ends at 50 + 100 / 2 = 100. The very first 0 and the closing 100 leave no entry, as the bar
// already stands there.
TEST_F(UpdateManagerTest, TwoCataloguesDriveTheBarInHalves) {
    test::CatalogueServer server;
    server.Publish("first", {{"a.bundle", std::string(4000, 'a')}}, "h1");
    server.Publish("second", {{"b.bundle", std::string(2000, 'b')}, {"c.bundle", std::string(2000, 'c')}},
                   "h1");
    Screen screen = MakeScreen();
    Run(screen);
    EXPECT_TRUE(fs::exists(CatalogueUpdates::ContentPath("a.bundle")));
    EXPECT_TRUE(fs::exists(CatalogueUpdates::ContentPath("c.bundle")));
    // First catalogue: 0 to 50; second: 0, then 50 + its half, to 100; then done. The bar is read
    // once a frame, so both files of the second may land within one frame and skip the 75.
    EXPECT_THAT(screen.progress,
                ::testing::AnyOf(::testing::ElementsAre(50, 0, 75, 100), ::testing::ElementsAre(50, 0, 100)));
    EXPECT_EQ(screen.text->originText()->text(), "更新完成");
    EXPECT_TRUE(screen.slider->Object()->ActiveSelf());
    // Both catalogues hold 4000 bytes, and the log divides by 1000.
    EXPECT_TRUE(log.Contains("[Update]下载大小为:4 KB"));
    EXPECT_TRUE(log.Contains("[Update]下载单个文件完成：b.bundle,c.bundle"));
    EXPECT_TRUE(log.Contains("[Update]UpdateCatalogs Succeeded:"));
    EXPECT_EQ(UpdateManager::result, UpdateResule::None);
}

// The size line is logged before the skip and so appears, while the line for a finished download
// does not, because a size of 0 moves on to the next catalogue first.
TEST_F(UpdateManagerTest, AZeroByteCatalogueLeavesTheScreen) {
    test::CatalogueServer server;
    server.Publish("first", {{"empty.bundle", ""}}, "h1");
    Screen screen = MakeScreen();
    Run(screen);
    EXPECT_TRUE(log.Contains("[Update]下载大小为:0 KB"));
    EXPECT_FALSE(log.Contains("[Update]下载单个文件完成："));
    EXPECT_EQ(screen.text->originText()->text().find("开始更新"), std::string::npos);
    EXPECT_TRUE(std::find(screen.progress.begin(), screen.progress.end(), 0.0f) == screen.progress.end());
}

TEST_F(UpdateManagerTest, ChecksFourTimesThenGoesOn) {
    test::CatalogueServer server;
    server.Publish("first", {{"a.bundle", "aaaa"}}, "h1");
    // Replaces the published hash with an error answer, so each check for updates fails while the
    // rest of the server still works.
    server.Put("/cdn/first.hash", "", 503);
    Screen screen = MakeScreen();
    Run(screen);
    for (const char* line :
         {"[Update]CheckForCatalogUpdates1:", "[Update]CheckForCatalogUpdates2:",
          "[Update]CheckForCatalogUpdates3:", "[Update]Check catalog update failed:Failed"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // One first check and three retries make four requests. The exact count would also reveal a
    // missing retry or one too many.
    int hashGets = 0;
    for (const std::string& t : server.Targets()) hashGets += t == "/cdn/first.hash";
    EXPECT_EQ(hashGets, 4);
    EXPECT_TRUE(screen.progress.empty());
    EXPECT_FALSE(screen.slider->Object()->ActiveSelf());  // hidden until a value comes
}

// Covers two ways to end without a download, neither of which sets a value on the bar: no
// catalogue is reported as new, or a new one is reported but cannot be loaded. Only the second
// changes the result.
TEST_F(UpdateManagerTest, NothingNewOrLoadFailed) {
    struct Case {
        const char* name;
        bool cachedHashMatches;
        bool badCatalogue;
        const char* line;
        UpdateResule result;
    };
    const Case cases[] = {
        {"nothing new", true, false, "[Update]不需要更新", UpdateResule::None},
        {"load failed", false, true, "[Update]更新catalog失败", UpdateResule::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateManager::ResetForTests();
        // The catalogue classes keep state of their own, so they are reset along with
        // UpdateManager before the next case.
        platform::AssetCatalogue::ResetForTests();
        platform::CatalogueUpdates::ResetForTests();
        // Also needed by Run, which would otherwise find the closing line of the previous case and
        // stop waiting at once.
        log.Clear();
        test::CatalogueServer server;
        server.Publish("first", {{"a.bundle", "aaaa"}}, "h1");
        // The record matches the launch version, so the cache stays as written here.
        WriteFileText(Record(), "1.2.4");
        fs::remove_all(Cache());
        // The same hash as the published one, so the check succeeds with an empty list of
        // catalogues.
        if (c.cachedHashMatches) WriteFileText(Cache() + "/catalogues/first.hash", "h1");
        // The hash stays valid and none is cached, so the check reports a new catalogue and the
        // failure comes only when its JSON is loaded.
        if (c.badCatalogue) server.Put("/cdn/first.json", "{broken");
        Screen screen = MakeScreen();
        Run(screen);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(UpdateManager::result, c.result);
        EXPECT_TRUE(screen.progress.empty());
    }
}

// With resource updates off, the routine still sets the redirect, installs the rule, reads the
// list and initialises, but sends the server no request. The published catalogue is there to show
// that it is left alone.
TEST_F(UpdateManagerTest, WithoutResourceUpdatesOnlyTheRuleAndTheList) {
    ApplicationConfigure::UPDATE_RESOURCE = false;
    ApplicationConfigure::redirect_srv_host = "https://mirror/res";
    test::CatalogueServer server;
    server.Publish("first", {{"a.bundle", "aaaa"}}, "h1");
    Screen screen = MakeScreen();
    Run(screen);
    EXPECT_TRUE(server.Targets().empty());
    EXPECT_TRUE(UpdateManager::isRedirectServerPath);
    EXPECT_EQ(CatalogueUpdates::TransformInternalId({"https://cdn/a.bundle", "a.bundle"}),
              "https://mirror/res/a.bundle");
    for (const char* line : {"[Update]CheckClearCache:", "[Update]FilesRecord:", "[Update]Init:"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // The fixture's destructor does not reset this setting, so the test clears it itself.
    ApplicationConfigure::redirect_srv_host.clear();
}

}  // namespace
}  // namespace tez
