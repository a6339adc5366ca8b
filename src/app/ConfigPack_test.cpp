#include "app/ConfigPack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/ConfigCacheFile.h"
#include "app/CookieUtils.h"
#include "app/CookieValueKey.h"
#include "app/FileDir.h"
#include "app/FileWriter.h"
#include "app/TimeTaskManager.h"
#include "core/GZlib.h"
#include "login/base/AccountCls.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "tests/support/FileText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace tez {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Z(const std::string& text) {
    return GZlib::CompressBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A data folder, a settings store and a built-in pack served from memory.
struct Cache {
    Cache() {
        platform::AppPaths::SetPersistentDataPath(dir.Path());
        Reset();
        ConfigPack::SetResourceLoader([this](const std::string& path, auto done) {
            ++loads;
            loadedPath = path;
            if (pack)
                done(*pack);
            else
                done(std::nullopt);
        });
    }
    ~Cache() { Reset(); }
    static void Reset() {
        ConfigPack::ResetForTests();
        CookieUtils::ResetForTests();
        TimeTaskManager::ResetForTests();
        FileDir::ResetForTests();
        CookieValueKey::ResetForTests();
        AccountCls::ResetForTests();
        platform::Engine::ResetForTests();
    }
    void SetPack(const BytesDic& dic) { pack = FileWriter::EncodeBytesDic(dic, ""); }
    // Runs the start-up step; -1 when done was not called, else 1 or 0.
    int Init() {
        int result = -1;
        ConfigPack::InitBuffer(lang, id, [&](bool ok) { result = ok ? 1 : 0; });
        return result;
    }
    bool Stale() const { return ConfigPack::CaseOverrideClientVersion(lang, id); }
    std::string Lang(const std::string& lang = "simplified") const {
        return dir.Path() + "/Cfgs_v123/" + lang + "/";
    }

    test::TempDir dir;
    test::LogCapture log;
    std::optional<std::vector<uint8_t>> pack;
    std::string lang = "simplified";
    ConfigPack::Identity id{"WebPhpConfigure", "1.0.0", "1.0.0"};
    int loads = 0;
    std::string loadedPath;
};

const char* kVers = R"({"ver":3,"barriers":2})";
const char* kBarriers = "{\"ver\":2, \"b1\" : {\"n\":\"第一关\"}}";

BytesDic FullPack() {
    return {
        {"___cfgVers", Z(kVers)}, {"barriers", Z(kBarriers)}, {"genCon", Z(R"({"a":1,"ver":7,"b":[2]})")}};
}

TEST(ConfigPack, UnpacksThePackOnceThenKeepsTheCache) {
    Cache c;
    c.SetPack(FullPack());
    EXPECT_TRUE(c.Stale());
    EXPECT_EQ(c.Init(), 1);
    EXPECT_EQ(c.loadedPath, "Cfgs/simplified/allcfg");
    EXPECT_EQ(test::ReadFileText(c.Lang() + "___cfgVers.bytes"), kVers);
    EXPECT_EQ(test::ReadFileText(c.Lang() + "barriers.bytes"), kBarriers);  // byte for byte, not re-written
    EXPECT_EQ(test::ReadFileText(c.Lang() + "genCon.bytes"), R"({"a":1,"b":[2]})");
    EXPECT_EQ(test::ReadFileText(c.Lang() + "configures.bytes"), "{}");
    EXPECT_TRUE(c.log.Contains("del Ver genCon ver = 7"));
    EXPECT_TRUE(c.log.Contains("开始写入配置文件到硬盘：3"));

    // The identity is on disk with the cache, before any tick: another start on the folder may
    // look at both as soon as this one lets go of the cache.
    std::string basic = test::ReadFileText(c.dir.Path() + "/ShareObject00/ShareObject_basic");
    EXPECT_NE(
        basic.find(
            R"("CLIENT_CFG_STYLE_1":"WebPhpConfigure","CLIENT_VER_1":"1.0.0","CLIENT_RES_VER_1":"1.0.0",)"
            R"("CLIENT_local_cfg_buffer_ver_1":"1.0.1")"),
        std::string::npos)
        << basic;

    EXPECT_FALSE(c.Stale());
    EXPECT_EQ(c.Init(), 1);
    // Read again only to be compared with the one the cache was built from.
    EXPECT_EQ(c.loads, 2);
    EXPECT_TRUE(c.log.Contains(" 不需要重写配置缓存目录================"));
    EXPECT_EQ(ConfigPack::LastRebuildReason(), "");
}

// The cache records the digest of the pack it was built from: another pack rebuilds it, the same
// one keeps it (tables a sync wrote among it); a cache that records none is rebuilt.
TEST(ConfigPack, AnotherPackRebuildsTheCache) {
    Cache c;
    c.SetPack(FullPack());
    ASSERT_EQ(c.Init(), 1);
    EXPECT_EQ(ConfigPack::LastRebuildReason(), "no complete cache");
    ConfigCacheFile::Write(c.Lang(), "synced", R"({"ver":4})");
    ASSERT_EQ(c.Init(), 1);
    EXPECT_EQ(ConfigPack::LastRebuildReason(), "");
    EXPECT_EQ(ConfigCacheFile::Read(c.Lang(), "synced"), R"({"ver":4})");

    c.SetPack({{"___cfgVers", Z(R"({"ver":4})")}, {"barriers", Z(kBarriers)}});
    c.log.Clear();
    ASSERT_EQ(c.Init(), 1);
    EXPECT_TRUE(ConfigPack::LastRebuildReason().starts_with("the built-in pack changed: "))
        << ConfigPack::LastRebuildReason();
    EXPECT_TRUE(c.log.Contains(" 开始拷贝工程目录配置================"));
    EXPECT_EQ(ConfigCacheFile::Read(c.Lang(), "___cfgVers"), R"({"ver":4})");
    EXPECT_FALSE(fs::exists(c.Lang() + "genCon.bytes"));
    EXPECT_FALSE(fs::exists(c.Lang() + "synced.bytes"));

    fs::remove(c.Lang() + "___packDigest.bytes");
    ASSERT_EQ(c.Init(), 1);
    EXPECT_EQ(ConfigPack::LastRebuildReason(), "the cache does not record the pack it was built from");
    ASSERT_EQ(c.Init(), 1);
    EXPECT_EQ(ConfigPack::LastRebuildReason(), "");
}

TEST(ConfigPack, EachRuleTriggersARebuild) {
    struct Case {
        const char* name;
        std::function<void(Cache&)> change;
    } cases[] = {
        {"marker deleted", [](Cache& c) { fs::remove(c.Lang() + "configures.bytes"); }},
        {"versions deleted", [](Cache& c) { fs::remove(c.Lang() + "___cfgVers.bytes"); }},
        {"versions cut", [](Cache& c) { fs::resize_file(c.Lang() + "___cfgVers.bytes", 4); }},
        {"marker overwritten", [](Cache& c) { test::WriteFileText(c.Lang() + "configures.bytes", "{1}"); }},
        {"check record deleted", [](Cache& c) { fs::remove(c.Lang() + "___cfgChecks.bytes"); }},
        {"check record damaged",
         [](Cache& c) { test::WriteFileText(c.Lang() + "___cfgChecks.bytes", "{\"a\":"); }},
        {"layout version", [](Cache&) { CookieUtils::SetBaseVal("CLIENT_local_cfg_buffer_ver_1", "1.0.0"); }},
        {"style missing (\"998\")", [](Cache&) { CookieUtils::SetBaseVal("CLIENT_CFG_STYLE_1", nullptr); }},
        {"app version", [](Cache& c) { c.id.appVer = "1.0.1"; }},
        {"extra version", [](Cache& c) { c.id.extraVer = "2.0.0"; }},
        {"other language", [](Cache& c) { c.lang = "english"; }},
    };
    for (const auto& rule : cases) {
        SCOPED_TRACE(rule.name);
        Cache c;
        c.SetPack(FullPack());
        ASSERT_EQ(c.Init(), 1);
        ASSERT_FALSE(c.Stale());
        rule.change(c);
        EXPECT_TRUE(c.Stale());
    }
}

// A kept cache whose table files are missing or damaged: those the pack holds are written
// again (byte for byte) and listed with -1 for the next sync; one it lacks loses its check
// value, so it reads as missing and later starts do not look for it again.
TEST(ConfigPack, DamagedTablesOfAKeptCacheAreTakenAgainFromThePack) {
    Cache c;
    c.SetPack(FullPack());
    ASSERT_EQ(c.Init(), 1);
    ConfigCacheFile::Write(c.Lang(), "synced", R"({"ver":4})");
    fs::resize_file(c.Lang() + "barriers.bytes", 5);
    fs::remove(c.Lang() + "genCon.bytes");
    test::WriteFileText(c.Lang() + "synced.bytes", R"({"ver":5})");
    EXPECT_FALSE(c.Stale());
    EXPECT_EQ(ConfigCacheFile::Damaged(c.Lang()), (std::vector<std::string>{"barriers", "genCon", "synced"}));

    c.log.Clear();
    EXPECT_EQ(c.Init(), 1);
    EXPECT_EQ(c.loads, 2);
    EXPECT_FALSE(c.log.Contains(" 开始拷贝工程目录配置================")) << "the same pack: no rebuild";
    EXPECT_EQ(ConfigCacheFile::Read(c.Lang(), "barriers"), kBarriers);
    EXPECT_EQ(ConfigCacheFile::Read(c.Lang(), "genCon"), R"({"a":1,"b":[2]})");
    EXPECT_EQ(ConfigCacheFile::Read(c.Lang(), "___cfgVers"), R"({"ver":3,"barriers":-1,"genCon":-1})");
    EXPECT_FALSE(ConfigCacheFile::Read(c.Lang(), "synced"));
    EXPECT_TRUE(ConfigCacheFile::Damaged(c.Lang()).empty());
    EXPECT_EQ(c.Init(), 1);
    EXPECT_EQ(c.loads, 3);

    // A repair that cannot load the pack fails the start and says so.
    fs::remove(c.Lang() + "genCon.bytes");
    c.pack.reset();
    EXPECT_EQ(c.Init(), 0);
    EXPECT_EQ(ConfigPack::LastFailure().kind, ConfigPack::Failure::Kind::PackMissing);
    // A folder where a table file belongs goes, and the file is written again.
    c.SetPack(FullPack());
    fs::create_directories(c.Lang() + "genCon.bytes/inner");
    EXPECT_EQ(c.Init(), 1);
    EXPECT_EQ(ConfigPack::LastFailure().kind, ConfigPack::Failure::Kind::None);
    EXPECT_EQ(ConfigCacheFile::Read(c.Lang(), "genCon"), R"({"a":1,"b":[2]})");
    EXPECT_TRUE(
        c.log.Contains("a folder stood where the file " + c.Lang() + "genCon.bytes belongs: removed"));
    EXPECT_TRUE(ConfigCacheFile::Damaged(c.Lang()).empty());
}

// A cache that cannot be written is the cache folder's failure, not the pack's.
TEST(ConfigPack, AnUnwritableCacheIsToldApartFromADamagedPack) {
    Cache c;
    c.SetPack(FullPack());
    fs::create_directories(c.dir.Path());
    test::WriteFileText(c.dir.Path() + "/Cfgs_v123", "a file");
    EXPECT_EQ(c.Init(), 0);
    EXPECT_EQ(ConfigPack::LastFailure().kind, ConfigPack::Failure::Kind::CacheNotWritable);
    EXPECT_EQ(ConfigPack::LastFailure().folder, c.Lang());
    EXPECT_FALSE(ConfigPack::LastFailure().error.empty());
    fs::remove(c.dir.Path() + "/Cfgs_v123");
    EXPECT_EQ(c.Init(), 1);
    EXPECT_EQ(ConfigPack::LastFailure().kind, ConfigPack::Failure::Kind::None);
}

TEST(ConfigPack, SwitchingLanguageDeletesEveryLanguageCache) {
    Cache c;
    c.SetPack(FullPack());
    ASSERT_EQ(c.Init(), 1);
    c.lang = "english";
    ASSERT_EQ(c.Init(), 1);
    EXPECT_EQ(c.loadedPath, "Cfgs/english/allcfg");
    EXPECT_FALSE(fs::exists(c.Lang("simplified")));
    EXPECT_TRUE(fs::exists(c.Lang("english") + "configures.bytes"));
}

TEST(ConfigPack, EmptyPackWritesOnlyTheMarker) {
    Cache c;
    c.SetPack({});
    EXPECT_EQ(c.Init(), 1);
    EXPECT_EQ(test::ReadFileText(c.Lang() + "configures.bytes"), "{}");
    // The marker, the pack's digest and the check record that vouches for them.
    EXPECT_EQ(std::distance(fs::directory_iterator(c.Lang()), {}), 3);
    EXPECT_TRUE(fs::exists(c.Lang() + "___cfgChecks.bytes"));
    EXPECT_TRUE(c.Stale());  // no versions file: rebuild next time
}

TEST(ConfigPack, HostileTableNamesAreNotWritten) {
    Cache c;
    test::LogCapture log;
    c.SetPack({{"../escape", Z("{}")}, {"a/b", Z("{}")}, {"good_1", Z(R"({"ver":1})")}});
    EXPECT_EQ(c.Init(), 1);
    EXPECT_EQ(test::ReadFileText(c.Lang() + "good_1.bytes"), R"({"ver":1})");
    EXPECT_FALSE(fs::exists(c.Lang() + "../escape.bytes"));
    EXPECT_FALSE(fs::exists(c.Lang() + "a"));
    EXPECT_EQ(log.Count(platform::LogType::Error, "table name refused"), 2);
}

TEST(ConfigPack, AFailedUnpackReportsFailureAndLeavesNoMarker) {
    auto full = FileWriter::EncodeBytesDic(FullPack(), "");
    BytesDic badZlib = FullPack();
    badZlib[1].second.resize(badZlib[1].second.size() / 2);
    // Tables are inflated a few ahead of their writes: a damaged one well inside a longer pack.
    BytesDic badLate = FullPack();
    for (int i = 0; i < 12; ++i)
        badLate.emplace_back("t" + std::to_string(i), Z("[" + std::to_string(i) + "]"));
    badLate[badLate.size() - 4].second.resize(3);
    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> pack;
    } cases[] = {
        {"truncated pack", std::vector<uint8_t>(full.begin(), full.end() - 5)},
        {"damaged zlib stream", FileWriter::EncodeBytesDic(badZlib, "")},
        {"damaged stream late in a long pack", FileWriter::EncodeBytesDic(badLate, "")},
        {"duplicate name", FileWriter::EncodeBytesDic({{"a", Z("{}")}, {"a", Z("{}")}}, "")},
        {"genCon without ver", FileWriter::EncodeBytesDic({{"genCon", Z(R"({"a":1})")}}, "")},
        {"missing resource", std::nullopt},
    };
    for (const auto& f : cases) {
        SCOPED_TRACE(f.name);
        Cache c;
        c.pack = f.pack;
        EXPECT_EQ(c.Init(), 0);
        EXPECT_FALSE(fs::exists(c.Lang() + "configures.bytes"));
        EXPECT_EQ(CookieUtils::GetBaseString("CLIENT_VER_1", "none"), "none");
        EXPECT_GE(c.log.Count(platform::LogType::Error), 1);
        EXPECT_TRUE(c.Stale());
        EXPECT_EQ(ConfigPack::LastFailure().kind,
                  f.pack ? ConfigPack::Failure::Kind::PackDamaged : ConfigPack::Failure::Kind::PackMissing);
        // A later start with a sound pack rebuilds in full.
        c.SetPack(FullPack());
        EXPECT_EQ(c.Init(), 1);
        EXPECT_EQ(test::ReadFileText(c.Lang() + "barriers.bytes"), kBarriers);
    }
}

}  // namespace
}  // namespace tez

namespace tez {
namespace {

// The per-table source spreads its writes over frames: a catalogue of more tables than one frame
// takes ends in a later frame than the load, and every table then reads from the cache.
TEST(ConfigPackAssets, ManyTableAssetsAreWrittenAcrossFrames) {
    Cache c;
    test::TempDir root;
    platform::AssetCatalogue::SetRoot(root.Path());
    const size_t count = ConfigPack::kAssetTablesPerFrame * 2 + 1;
    std::string vers = "{";
    std::string keys;
    for (size_t i = 0; i < count; ++i) {
        const std::string name = "t" + std::to_string(i);
        FileWriter::WriteBytes(root.Path() + "/Cfgs/", name + ".bytes",
                               Z("{\"ver\":1,\"i\":" + std::to_string(i) + "}"), FileMode::Create);
        vers += "\"" + name + "\":1,";
        keys += "\"Cfgs/" + name + ".bytes\",";
    }
    vers.back() = '}';
    FileWriter::WriteBytes(root.Path() + "/Cfgs/", ConfigPack::CFG_VERS + ".bytes", Z(vers),
                           FileMode::Create);
    keys += "\"Cfgs/" + ConfigPack::CFG_VERS + ".bytes\"";
    test::WriteFileText(root / "labels.json", "{\"Cfgs\": [" + keys + "]}");

    int result = -1;
    ConfigPack::InitFromAssets(c.lang, {"AddressableConfig", "1.0.0", "1.0.0"},
                               [&](bool ok) { result = ok; });
    int frames = 0;
    while (result == -1 && frames < 20) {
        platform::Engine::Step();
        ++frames;
    }
    ASSERT_EQ(result, 1);
    // One frame for the load, then one per batch of tables.
    EXPECT_GE(frames, 3);
    EXPECT_EQ(ConfigCacheFile::Read(c.Lang(), "t" + std::to_string(count - 1)),
              "{\"ver\":1,\"i\":" + std::to_string(count - 1) + "}");
    EXPECT_TRUE(c.Stale()) << "a start of the file-cache style rebuilds";
    EXPECT_FALSE(ConfigPack::CaseOverrideClientVersion(c.lang, {"AddressableConfig", "1.0.0", "1.0.0"}));
    platform::AssetCatalogue::ResetForTests();
}

}  // namespace
}  // namespace tez
