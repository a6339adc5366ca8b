/*
 * Runs the check, load, size and download operations against a test server, pumping frames until
 * an operation that waits on the server is done, then compares its results with what was
 * published. The tests follow the order a caller needs: the check gives ids, the load turns ids
 * into catalogues, and their keys drive the size question and the download. The operations share
 * static state and one cache folder on disk, so each test starts by removing that folder. The last
 * test calls the catalogue reader directly and needs no frames.
 */
#include "platform/assets/CatalogueUpdates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/assets/CatalogueServerTestFixture.h"
#include "tests/support/FileText.h"
#include "tests/support/FramePump.h"
#include "tests/support/TempDir.h"

namespace tez::platform {
namespace {

namespace fs = std::filesystem;

class CatalogueUpdatesTest : public ::testing::Test {
  protected:
    CatalogueUpdatesTest() {
        std::error_code ec;
        // A folder left by an earlier test would make its hash look cached and hide an update. The
        // error code overload keeps a failed removal from throwing.
        fs::remove_all(CatalogueUpdates::CacheFolder(), ec);
    }

    static bool Wait(const CatalogueOp& op) {
        // Done covers failure as well as success, so callers check StatusName separately.
        return test::PumpFramesUntil([&] { return op->IsDone(); });
    }
    test::CatalogueServer server;
};

TEST_F(CatalogueUpdatesTest, CheckLoadSizeAndDownload) {
    server.Publish("remote",
                   {{"ui_all.bundle", std::string(3000, 'u')}, {"maps/a.bundle", std::string(500, 'm')}},
                   "h1");
    // No frame is pumped here: with an empty cache the operation must be complete when the call
    // returns.
    ASSERT_TRUE(CatalogueUpdates::Initialize()->IsDone());

    CatalogueOp check = CatalogueUpdates::CheckForCatalogUpdates();
    ASSERT_TRUE(Wait(check));
    EXPECT_EQ(check->StatusName(), "Succeeded");
    // Nothing is cached yet, so the published hash alone makes the catalogue count as updated.
    EXPECT_EQ(check->catalogueIds, std::vector<std::string>{"remote"});

    CatalogueOp load = CatalogueUpdates::UpdateCatalogs(check->catalogueIds);
    ASSERT_TRUE(Wait(load));
    ASSERT_EQ(load->StatusName(), "Succeeded") << load->error;
    ASSERT_EQ(load->catalogues.size(), 1u);
    const std::vector<std::string> keys = load->catalogues[0]->Keys();
    EXPECT_EQ(keys, (std::vector<std::string>{"ui_all.bundle", "maps/a.bundle"}));

    // The union of the keys counts each once; unknown keys count nothing.
    CatalogueOp size =
        CatalogueUpdates::GetDownloadSize({"ui_all.bundle", "maps/a.bundle", "ui_all.bundle", "x"});
    // 3000 + 500 = 3500: the repeated ui_all.bundle adds nothing, nor does the unknown "x".
    EXPECT_EQ(size->downloadSize, 3500);

    CatalogueOp download = CatalogueUpdates::DownloadDependencies(keys);
    ASSERT_TRUE(Wait(download));
    EXPECT_EQ(download->StatusName(), "Succeeded") << download->error;
    EXPECT_EQ(download->PercentComplete, 1.0f);
    EXPECT_EQ(test::ReadFileText(CatalogueUpdates::ContentPath("maps/a.bundle")), std::string(500, 'm'));
    EXPECT_EQ(CatalogueUpdates::GetDownloadSize(keys)->downloadSize, 0);

    // Cached now: a second check finds nothing new, also after a fresh start.
    CatalogueUpdates::ResetForTests();
    // The list is shorter now but the hash is still h1. The check compares hashes, not lists, so
    // it must report no update.
    server.Publish("remote", {{"ui_all.bundle", std::string(3000, 'u')}}, "h1");
    // The reset emptied the loaded catalogues but left the cache folder, so the cached copy has to
    // be loaded again before its keys are known.
    CatalogueUpdates::Initialize();
    CatalogueOp again = CatalogueUpdates::CheckForCatalogUpdates();
    ASSERT_TRUE(Wait(again));
    EXPECT_TRUE(again->catalogueIds.empty());
    EXPECT_EQ(CatalogueUpdates::GetDownloadSize({"maps/a.bundle"})->downloadSize, 0);  // from the cached list
}

TEST_F(CatalogueUpdatesTest, TheAddressRuleDecidesWhatIsFetched) {
    server.Publish("remote", {{"a.bundle", "AAAA"}, {"carried.bundle", "CCCC"}}, "h1");
    test::TempDir package;
    test::WriteFileText(package / "carried.bundle", "local");
    // The rule sees the hash file under the key "remote.hash" and content under its own key. It
    // captures the local package folder by reference, so no operation may call it after this test
    // ends.
    CatalogueUpdates::SetInternalIdTransform([&](const ResourceLocation& l) {
        if (l.PrimaryKey == "carried.bundle") return package / "carried.bundle";
        if (l.PrimaryKey == "remote.hash") return server.Url("/mirror/remote.hash");
        return l.InternalId;
    });
    server.Put("/mirror/remote.hash", "h2");
    CatalogueOp check = CatalogueUpdates::CheckForCatalogUpdates();
    ASSERT_TRUE(Wait(check));
    // The last request went to the mirror, so the check asked the rule before fetching the hash.
    EXPECT_EQ(server.Targets().back(), "/mirror/remote.hash");
    CatalogueOp load = CatalogueUpdates::UpdateCatalogs({"remote"});
    ASSERT_TRUE(Wait(load));
    // Carried content is local: nothing to fetch for it.
    EXPECT_EQ(CatalogueUpdates::GetDownloadSize({"a.bundle", "carried.bundle"})->downloadSize, 4);
    CatalogueOp download = CatalogueUpdates::DownloadDependencies({"a.bundle", "carried.bundle"});
    ASSERT_TRUE(Wait(download));
    EXPECT_TRUE(fs::exists(CatalogueUpdates::ContentPath("a.bundle")));
    // Local content is used where it lies and is not copied into the cache folder.
    EXPECT_FALSE(fs::exists(CatalogueUpdates::ContentPath("carried.bundle")));
}

TEST_F(CatalogueUpdatesTest, FailuresAreReportedNotThrown) {
    server.Publish("remote", {{"a.bundle", "AAAA"}}, "h1");
    server.Put("/cdn/remote.hash", "", 500);
    CatalogueOp check = CatalogueUpdates::CheckForCatalogUpdates();
    ASSERT_TRUE(Wait(check));
    EXPECT_EQ(check->StatusName(), "Failed");
    EXPECT_FALSE(check->error.empty());

    // The hash works again, so the bad key in the list is the only reason left for the load to
    // fail.
    server.Put("/cdn/remote.hash", "h1");
    server.Put("/cdn/remote.json", R"({"entries":[{"key":"../../outside","size":1,"address":"x"}]})");
    CatalogueOp load = CatalogueUpdates::UpdateCatalogs({"remote"});
    ASSERT_TRUE(Wait(load));
    EXPECT_EQ(load->StatusName(), "Failed");
    // A refused catalogue must not reach the cache, or the next start would load it.
    EXPECT_FALSE(fs::exists(CatalogueUpdates::CacheFolder() + "/catalogues/remote.json"));

    // An id that was never added fails within the call, without a frame.
    EXPECT_EQ(CatalogueUpdates::UpdateCatalogs({"unknown"})->StatusName(), "Failed");

    // A released operation stops and fails. The answer is held back, so that the release comes
    // before it, however fast the loopback is.
    server.Put("/cdn/remote.json", R"({"entries":[]})", 200, std::chrono::milliseconds(300));
    CatalogueOp released = CatalogueUpdates::UpdateCatalogs({"remote"});
    CatalogueUpdates::Release(released);
    // Release itself sets the failure; no frame runs between the two lines.
    EXPECT_EQ(released->StatusName(), "Failed");
    test::PumpFramesFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(released->catalogues.empty());
}

TEST_F(CatalogueUpdatesTest, ReadCatalogueRefusesWhatCouldLeaveTheCache) {
    struct Case {
        const char* name;
        const char* id;
        const char* json;
        bool ok;
    };
    // The first two rows are accepted, and each later one breaks a single rule. An empty entries
    // list is valid while a missing one is not. In the backslash row the JSON escapes decode to
    // a\..\b.
    const Case cases[] = {
        {"plain", "remote", R"({"entries":[{"key":"a/b.bundle","size":3,"address":"https://h/a"}]})", true},
        {"empty", "remote", R"({"entries":[]})", true},
        {"dot-dot key", "remote", R"({"entries":[{"key":"a/../../b","size":3,"address":"x"}]})", false},
        {"absolute key", "remote", R"({"entries":[{"key":"/etc/x","size":3,"address":"x"}]})", false},
        {"backslash key", "remote", R"({"entries":[{"key":"a\\..\\b","size":3,"address":"x"}]})", false},
        {"dot-dot id", "../x", R"({"entries":[]})", false},
        {"negative size", "remote", R"({"entries":[{"key":"a","size":-1,"address":"x"}]})", false},
        {"size as text", "remote", R"({"entries":[{"key":"a","size":"3","address":"x"}]})", false},
        {"missing address", "remote", R"({"entries":[{"key":"a","size":3}]})", false},
        {"no entries", "remote", R"({})", false},
        {"not JSON", "remote", "{", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that one row's message can't carry over into the next.
        std::string error;
        auto catalogue = CatalogueUpdates::ReadCatalogue(c.id, c.json, error);
        EXPECT_EQ(catalogue != nullptr, c.ok) << error;
        EXPECT_EQ(error.empty(), c.ok);
    }
}

}  // namespace
}  // namespace tez::platform
