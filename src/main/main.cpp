// tez-client: the headless client. Its main job starts the client as on a phone, against the
// local stand-in of its servers embedded here (or the init servers named with --init-url), logs
// in and enters the game up to the world map and plays the first mission (MainJob). The mode
// "battle" starts the core services, sets up the configuration store from the built-in pack (no
// configuration server: updates are off, so the first sync completes at once), reports what the
// tables hold, then plays a sample stage with the AI on both sides and prints it (BattleJob), or
// forecasts it.
#include <sys/stat.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ConfigPack.h"
#include "app/CookieUtils.h"
#include "app/CookieValueKey.h"
#include "app/FileOpUtils.h"
#include "app/LaunchManager.h"
#include "app/TimeTaskManager.h"
#include "app/launch/BridgingActual.h"
#include "app/launch/GameInfo.h"
#include "config/Configures.h"
#include "config/GameCFG.h"
#include "config/GameCFGSystem.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/LogMask.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "main/BattleJob.h"
#include "main/ClientCommandLine.h"
#include "main/ConfigStart.h"
#include "main/DataFolderLock.h"
#include "main/Interrupts.h"
#include "main/LoginJob.h"
#include "main/MainJob.h"
#include "main/MissionJob.h"
#include "main/PreviewJob.h"
#include "main/Startup.h"
#include "main/cli/CommandLine.h"
#include "main/standin/LocalServers.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/frame/FaultReport.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AtomicFile.h"
#include "platform/render/SceneRenderer.h"

namespace {

using namespace tez;
using TezJson::JsonData;

constexpr int kExitConfig = BattleJob::kExitConfig;
constexpr int kExitUsage = BattleJob::kExitUsage;
constexpr int kExitDataDir = BattleJob::kExitDataDir;
// The pack is read from disk at once; the frames only carry the deferred steps. Ten seconds of
// frames is far more than start-up needs and keeps a broken start from hanging.
constexpr int kMaxStartFrames = 300;

// The folders named on the command line (or by the environment) checked before anything reads
// them: a data folder that is a file, or an asset folder that is missing or holds neither the
// pack folder nor the launch configuration's, is a bad command line. A pack missing from a real
// asset folder is the configuration stage's failure, reported there.
std::optional<std::string> BadFolder(const std::string& dataDir, const std::string& assets) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(dataDir, ec) && !fs::is_directory(dataDir, ec))
        return "the data folder " + dataDir + " is not a folder";
    if (!fs::exists(assets, ec)) return "the asset folder " + assets + " does not exist";
    if (!fs::is_directory(assets, ec)) return "the asset folder " + assets + " is not a folder";
    if (!fs::is_directory(fs::path(assets) / "Cfgs", ec) && !fs::is_directory(fs::path(assets) / "aa", ec))
        return "the asset folder " + assets + " holds neither Cfgs/ nor aa/";
    return std::nullopt;
}

// The store writes its cache and the settings under the data folder: find out now, before the
// log file and the cache rebuild try, that it can be written.
bool DataDirWritable(const std::string& dir, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    const fs::path probe = fs::path(dir) / ".tez-client-write-check";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        out << "ok";
        if (!out) {
            why = "cannot create files in it";
            return false;
        }
    }
    fs::remove(probe, ec);
    return true;
}

// What writes killed before their rename left in the folders the program writes: the data folder,
// the settings store's folders and the table cache (not every folder below: the data folder may
// be one the user shares).
void RemoveLeftovers(const std::string& dataDir) {
    namespace fs = std::filesystem;
    platform::AtomicFile::RemoveLeftovers(dataDir);
    std::error_code ec;
    for (fs::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeEc;
        if (it->is_directory(typeEc) && (name == "Cfgs_v123" || name.starts_with("ShareObject")))
            platform::AtomicFile::RemoveLeftovers(it->path().string(), true);
    }
}

// A folder where the settings file belongs goes now, so that the store can write it again;
// false (why says so) when it cannot.
bool ClearSettingsFile(std::string& why) {
    const std::string path = CookieValueKey::basicFileFullPath();
    try {
        FileOpUtils::RemoveFolderInPlaceOf(path);
        return true;
    } catch (const std::exception& e) {
        why =
            "a folder stands where the settings file " + path + " belongs and cannot be removed: " + e.what();
        return false;
    }
}

// The program goes on without a log file or kept settings, and says so, once each.
void SayUnwritableFolders() {
    std::string why;
    if (Logger::Writer() && !Logger::Writer()->IsOpen()) {
        const std::string folder = Logger::Writer()->LogPath();
        DataDirWritable(folder, why);
        std::cerr << "tez-client: the log folder " << folder << " cannot be written"
                  << (why.empty() ? std::string() : ": " + why) << "; going on without a log file\n";
    }
    why.clear();
    const std::string settings = CookieValueKey::GetCookieFileDir();
    if (!DataDirWritable(settings, why))
        std::cerr << "tez-client: the settings folder " << settings << " cannot be written: " << why
                  << "; settings are not kept\n";
}

std::string Join(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Prints the summary; false (with a message) when a table the program needs is missing.
bool PrintSummary(bool listStages) {
    const JsonData skillTable = GameCFG::GetConfig("warChessSkill");
    const JsonData barriers = GameCFG::GetConfig("barriers");
    const JsonData language = GameCFG::GetConfig(std::string(LanguageCFG::LANGUAGE_CFG));
    const GenCfgDic& generals = GenCFG::totalGenCFG();
    std::vector<std::string> missing;
    if (generals.Count() == 0) missing.emplace_back("genCon");
    if (skillTable.IsNull() || !skillTable.IsObject() || !skillTable.ContainsKey("skillObj") ||
        !skillTable["skillObj"].IsObject())
        missing.emplace_back("warChessSkill");
    if (barriers.IsNull() || !barriers.IsObject() || BattleJob::StageIds().empty())
        missing.emplace_back("barriers");
    if (language.IsNull() || !language.IsObject()) missing.emplace_back("language");
    if (!missing.empty()) {
        std::cerr << "tez-client: the configuration lacks the tables: " << Join(missing) << "\n";
        return false;
    }

    std::vector<std::string> genNames;
    for (const auto& [id, record] : generals) genNames.push_back(GenCFG::GetGenName(id, 0, 0));
    std::vector<std::string> skillNames;
    for (const auto& member : skillTable["skillObj"].Members()) {
        // The rules' own step-change entry is no general's skill, nor are the states (mode 5
        // favourable, 6 unfavourable) that skills put on generals.
        if (member.key.View() == "BeforeRoundDefOperation") continue;
        const int mode = TezJson::JsonReads::IntIfNumber(member.value, "mode", 0);
        if (mode == 5 || mode == 6) continue;
        const JsonData name = member.value.IsObject() && member.value.ContainsKey("name")
                                  ? member.value["name"]
                                  : JsonData(nullptr);
        skillNames.emplace_back(name.IsString() ? std::string(name.GetString().View())
                                                : std::string(member.key.View()));
    }
    const std::vector<std::string> stageIds = BattleJob::StageIds();
    std::vector<std::string> stageNames;
    for (const std::string& id : stageIds) stageNames.push_back(BattleJob::StageName(id));

    std::cout << "tez-client: configuration ready (language " << Configures::language << ")\n";
    std::cout << "generals: " << genNames.size() << " (" << Join(genNames) << ")\n";
    std::cout << "skills: " << skillNames.size() << " (" << Join(skillNames) << ")\n";
    std::cout << "stages: " << stageIds.size() << " (" << Join(stageNames) << ")\n";
    if (listStages) {
        for (size_t i = 0; i < stageIds.size(); ++i)
            std::cout << stageIds[i] << "\t" << stageNames[i] << "\n";
    }
    return true;
}

int Run(const ClientOptions& options) {
    platform::Hook tick = platform::Engine::AddFixedStepHook([] { TimeTaskManager::Tick(); });
    DataFolderLock cacheLock(platform::AppPaths::PersistentDataPath(), DataFolderLock::kCache);
    if (!MainJob::LockCache(cacheLock, std::cerr)) return kExitDataDir;
    ConfigStart start;
    // (signals are held through the job: the cache is written whole or not at all)
    start.Begin();
    for (int i = 0; i < kMaxStartFrames && start.state() == ConfigStart::State::Waiting; ++i)
        platform::Engine::Step();
    start.End();
    cacheLock.Unlock();

    int code = 0;
    const ConfigPack::Failure& failure = ConfigPack::LastFailure();
    if (start.state() == ConfigStart::State::Failed &&
        failure.kind == ConfigPack::Failure::Kind::CacheNotWritable) {
        std::cerr << "tez-client: the configuration cache " << failure.folder
                  << " cannot be written: " << failure.error << "\n";
        code = kExitDataDir;
    } else if (start.state() == ConfigStart::State::Failed) {
        std::cerr << "tez-client: the built-in configuration pack "
                  << platform::AppPaths::StreamingAssetsPath() << "/Cfgs/" << Configures::language
                  << "/allcfg is missing or damaged (details in the log under the data folder)\n";
        code = kExitConfig;
    } else if (start.state() == ConfigStart::State::Waiting) {
        std::cerr << "tez-client: the configuration store did not become ready\n";
        code = kExitConfig;
    } else {
        // Whether the tables come from the pack given or from what an earlier start left.
        const std::string& why = ConfigPack::LastRebuildReason();
        std::cout << "tez-client: configuration cache "
                  << (why.empty() ? "reused from the last start"
                                  : "rebuilt from the built-in pack (" + why + ")")
                  << "\n";
        if (!PrintSummary(options.listStages)) {
            code = kExitConfig;
        } else if (!options.listStages) {
            // The launch configuration gives the client version a battle records, as on a phone.
            LaunchManager::IsBanhao();
            code = options.preview ? PreviewJob::Run(options.previewJob, std::cout, std::cerr)
                                   : BattleJob::Run(options.job, std::cout, std::cerr);
        }
    }
    // Quitting writes the settings store (the cache identity of a rebuild among them).
    platform::Engine::Quit();
    return code;
}

// The main job: the stand-in (unless init servers are named), then start-up in real time to the
// "Login" scene and the way into the world map.
int RunStartUp(const ClientOptions& options) {
    std::unique_ptr<standin::LocalServers> servers;
    std::vector<std::string> initUrls = options.initUrls;
    if (initUrls.empty()) {
        servers = std::make_unique<standin::LocalServers>(TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR);
        initUrls.push_back(servers->InitUrl());
        LaunchManager::publisherServerOverride = servers->Host();
        std::cout << "tez-client: local stand-in servers at " << servers->Host() << ", game server "
                  << servers->GameUrl() << "\n";
    }
    // The player's one wrong tap during the guide, on a test's cue.
    const char* wrongTap = std::getenv(MissionJob::kWrongTapVariable);
    const int code = MainJob::Run(
        initUrls, LoginJob::ReadCredentials(std::string(TEZ_STANDIN_ANSWER_DIR) + "/player.json"), std::cout,
        std::cerr, [] { platform::Engine::Step(); }, wrongTap != nullptr && std::string(wrongTap) == "1");
    // Quitting writes the settings store.
    platform::Engine::Quit();
    return code;
}

// Every ending but a clean one says how it ended.
int Exit(int code) {
    if (code != 0) std::cerr << "tez-client: stopped with exit code " << code << "\n";
    return code;
}

}  // namespace

namespace {

int Main(int argc, char** argv) {
    using namespace tez;
    // What the program writes (the role's data cache, the configuration cache, the settings,
    // the logs) is the player's own: files 0600, folders 0700.
    ::umask(077);
    platform::AtomicFile::SetModeMask(077);
    // Every line of the program (its stage lines, which show addresses as the servers give
    // them; exception texts) and the engine log leave the process with their secrets masked.
    MaskedLineBuf maskedOut(std::cout);
    MaskedLineBuf maskedErr(std::cerr);
    platform::EngineLog::SetMessageFilter([](std::string_view text) { return LogMask::Mask(text); });
    RegisterSubsystems();
    Interrupts::Install();
    ClientOptions options;
    ClientDirs dirs{TEZ_STANDIN_TABLE_DIR, TEZ_STANDIN_ANSWER_DIR, ""};
#ifdef TEZ_BUILT_ASSET_DIR
    dirs.builtAssets = TEZ_BUILT_ASSET_DIR;
#endif
    const std::optional<int> parsed = ParseClientCommandLine(argc, argv, options, dirs, std::cout, std::cerr);
    // A bad command line is the one line that says so; help and version are clean ends.
    if (parsed) return *parsed;
    // The engine log (start-up progress, the settings store, the AI's refused tries) goes to the
    // log file; the console shows the program's own lines unless asked for more.
    platform::EngineLog::SetConsoleEnabled(options.verbose);
    // End-of-frame screen captures show the scene as drawn; without the CJK font its texts are cells.
    platform::render::SceneRenderer::ServeScreenCapture(platform::render::TextPainter::FindCjkFont().empty()
                                                            ? platform::render::TextMode::Cells
                                                            : platform::render::TextMode::Glyphs);
    std::string why;
    const std::string dataDir = platform::AppPaths::PersistentDataPath();
    if (const std::optional<std::string> bad =
            BadFolder(dataDir, platform::AppPaths::StreamingAssetsPath())) {
        const std::string mode = options.preview  ? "tez-client preview"
                                 : options.battle ? "tez-client battle"
                                                  : "tez-client";
        std::cerr << mode << ": " << *bad << " (see " << mode << " --help)\n";
        return kExitUsage;
    }
    if (!DataDirWritable(dataDir, why)) {
        std::cerr << "tez-client: the data folder " << dataDir << " cannot be written: " << why << "\n";
        return Exit(kExitDataDir);
    }
    // Other starts may share the folder: what killed writes left is removed only by a start that is
    // alone on it, as another's temporary files may be writes in progress.
    DataFolderLock presence(dataDir, DataFolderLock::kPresence);
    if (presence.TryExclusive()) RemoveLeftovers(dataDir);
    presence.Shared();

    Logger::Init();
    // Exceptions caught by the engine layer are logged like the game's own lines, secrets masked.
    platform::FaultReport::SetSink(
        [](const std::string& text) { platform::EngineLog::LogException(LogMask::Mask(text)); });
    Logger::Info("tez-client started, data folder {0}", dataDir);
    SayUnwritableFolders();
    if (!ClearSettingsFile(why)) {
        std::cerr << "tez-client: " << why << "\n";
        Logger::Release();
        return Exit(kExitDataDir);
    }
    int code = kExitConfig;
    try {
        // A job acts on Ctrl-C or TERM only between its frames, where no file is half written.
        const SignalsDeferred betweenFrames;
        code = options.battle ? Run(options) : RunStartUp(options);
    } catch (const std::exception& e) {
        Logger::Error("tez-client stopped: {0}", std::string(e.what()));
        std::cerr << "tez-client: " << e.what() << "\n";
    }
    Logger::Release();
    return Exit(code);
}

}  // namespace

int main(int argc, char** argv) {
    // After Main: the masked streams have handed on their last lines.
    return tez::cli::RunWithOutput("tez-client", [&] { return Main(argc, argv); });
}
