// tez-client: the headless client. Its main job starts the client as on a phone, against the
// local stand-in of its servers embedded here (or the init servers named with --init-url), logs
// in and enters the game up to the world map and plays the first mission (MainJob). The mode
// "battle" starts the core services, sets up the configuration store from the built-in pack (no
// configuration server: updates are off, so the first sync completes at once), reports what the
// tables hold, then plays a sample stage with the AI on both sides and prints it (BattleJob), or
// forecasts it.
#include <sys/stat.h>

#include <charconv>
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
#include "platform/net/UrlPolicy.h"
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

void PrintStartUsage(std::ostream& out) {
    out << "usage: tez-client [--init-url URL]... [--data-dir DIR] [--assets DIR] [--verbose]\n"
           "       tez-client battle [options]   (tez-client battle --help lists them)\n"
           "       tez-client preview [options]  (tez-client preview --help lists them)\n"
           "Starts the client as on a phone against a local stand-in of its servers started in this\n"
           "process; a scripted player logs in, enters the game and plays the first mission's story\n"
           "to its end, through taps.\n"
           "  --init-url URL     an init server in place of the stand-in (up to three, tried in a\n"
           "                     shuffled order; https, or http to a loopback host)\n"
           "  --data-dir DIR     persistent data folder (default: $TEZ_DATA_DIR or "
           "~/.local/share/tez-client)\n"
           "  --assets DIR       shipped asset folder (the launch configuration aa/Android/configok.json\n"
           "                     and the pack Cfgs/simplified/allcfg)\n"
           "  --verbose          also echo the engine log (written to the log file always) to stderr\n"
           "Exit codes: 0 with the first mission complete, 1 start-up, login or the mission failed,\n"
           "2 bad command line,\n"
           "3 data folder not writable, 4 stdout not writable.\n";
}

void PrintUsage(std::ostream& out) {
    out << "usage: tez-client battle [--stage ID] [--seed N] [--replay-out FILE] [--forecast]\n"
           "                  [--list-stages]\n"
           "                  [--snapshot FILE [--snapshot-round N] [--snapshot-text cells|glyphs]]\n"
           "                  [--player taps|auto] [--retreat-after N] [--replay FILE] [--short]\n"
           "                  [--data-dir DIR] [--assets DIR] [--verbose]\n"
           "Plays a battle stage through the battle window against the local stand-in and prints it\n"
           "as the board plays it, then the game server's answer to its result.\n"
           "  --stage ID         the stage to play (default: the first of the stage table)\n"
           "  --seed N           the random seed (default 1): the same seed plays the same battle\n"
           "  --replay-out FILE  also write the board's replay, the result record and the server's\n"
           "                     answer to FILE as JSON\n"
           "  --forecast         print the forecast grade of the stage instead of playing it\n"
           "  --list-stages      print the id and name of every battle stage, play nothing\n"
           "  --player P         the player's side: taps (default: a scripted player taps the board\n"
           "                     and the buttons as the battle AI decides) or auto (the window's\n"
           "                     automatic play); --verbose also prints each tap\n"
           "  --retreat-after N  the scripted player retreats after round N by taps: the information\n"
           "                     button, the detail dialog's retreat, the question's confirm\n"
           "  --replay FILE      play a replay written by --replay-out through the window's replay mode\n"
           "  --short            settle the stage as a short fight through the automatic battle window\n"
           "  --snapshot FILE    also draw the battle window over the board plan to FILE as PNG: after\n"
           "                     round N with --snapshot-round N (0: the deployed start), else the\n"
           "                     result window at the end\n"
           "  --snapshot-text M  glyphs (default: the CJK font) or cells (one block per character)\n"
           "  --data-dir DIR     persistent data folder (default: $TEZ_DATA_DIR or "
           "~/.local/share/tez-client)\n"
           "  --assets DIR       shipped asset folder holding Cfgs/simplified/allcfg\n"
           "                     (default: $TEZ_ASSET_DIR, else the build's packed sample assets)\n"
           "  --verbose          also echo the engine log (written to the log file always) to stderr\n"
           "Exit codes: 0 done, 1 configuration or battle failure, 2 bad command line or unknown stage,\n"
           "3 data folder or configuration cache not writable, 4 output file or stdout not writable.\n";
}

// The preview mode's usage.
void PrintPreviewUsage(std::ostream& out) {
    out << "usage: tez-client preview [--stage ID] [--fight-type T] [--stratagem] [--attack]\n"
           "                  [--data-dir DIR] [--assets DIR] [--verbose]\n"
           "Opens the fight preview on a sample stage for the sample role's team against a local\n"
           "stand-in of the game server, as an opener does, and prints its title and estimate.\n"
           "  --stage ID         the stage (default root0_s1)\n"
           "  --fight-type T     the fight type, a key of the postwar table (default i1, a city attack)\n"
           "  --stratagem        first work one stratagem on the enemy city (city attacks): the\n"
           "                     stratagem button, the draw, the first proposal's \"tab_0\", back to\n"
           "                     the preview; print each step and the new estimate\n"
           "  --attack           also press attack: print each check box met (each confirmed), then\n"
           "                     play the battle the confirmation starts, as tez-client battle does\n"
           "  --data-dir DIR, --assets DIR, --verbose   as for tez-client battle\n"
           "Exit codes: 0 done, 1 configuration, preview or battle failure, 2 bad command line or\n"
           "unknown stage, 3 data folder or configuration cache not writable.\n";
}

struct Options {
    bool listStages = false;
    bool verbose = false;
    BattleJobOptions job;
    // the main job
    bool battle = false;
    // the fight preview (a battle-like mode: the configuration first)
    bool preview = false;
    PreviewJobOptions previewJob;
    std::vector<std::string> initUrls;
};

// A seed is a decimal number that fits 64 bits; nothing else may follow it.
bool ParseSeed(const std::string& text, uint64_t& seed) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, seed);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// The options both modes take: the folders and --verbose; false for another.
bool TakeSharedOption(const cli::CommandLine::Arg& arg, Options& options, bool& assetsGiven) {
    if (arg.name == "--verbose") {
        options.verbose = true;
    } else if (arg.name == "--data-dir") {
        platform::AppPaths::SetPersistentDataPath(arg.value);
    } else if (arg.name == "--assets") {
        platform::AppPaths::SetStreamingAssetsPath(arg.value);
        assetsGiven = true;
    } else {
        return false;
    }
    return true;
}

cli::CommandLine& SharedOptions(cli::CommandLine& line) {
    return line.Flag("--verbose").Valued("--data-dir").Valued("--assets");
}

// The battle mode's command line (after the mode's name); nullopt to go on, else the exit code.
std::optional<int> ParseArgs(int argc, char** argv, Options& options) {
    cli::CommandLine line("tez-client battle", PrintUsage);
    SharedOptions(line)
        .Valued("--stage")
        .Valued("--seed")
        .Valued("--replay-out")
        .Valued("--snapshot")
        .Valued("--snapshot-round")
        .Valued("--snapshot-text")
        .Valued("--player")
        .Valued("--replay")
        .Valued("--retreat-after")
        .Flag("--short")
        .Flag("--forecast")
        .Flag("--list-stages");
    if (const std::optional<int> done = line.Parse(argc, argv, 1, std::cout, std::cerr)) return done;
    bool assetsGiven = std::getenv("TEZ_ASSET_DIR") != nullptr;
    bool roundGiven = false;
    bool windowAsked = false;
    for (const cli::CommandLine::Arg& arg : line.Args()) {
        const std::string& value = arg.value;
        uint64_t number = 0;
        if (TakeSharedOption(arg, options, assetsGiven)) {
        } else if (arg.name == "--snapshot") {
            options.job.snapshot = value;
        } else if (arg.name == "--snapshot-text") {
            if (value != "cells" && value != "glyphs")
                return line.Fail(std::cerr, "--snapshot-text is cells or glyphs, not '" + value + "'");
            options.job.snapshotCells = value == "cells";
        } else if (arg.name == "--snapshot-round") {
            if (!ParseSeed(value, number) || number > 100000)
                return line.Fail(
                    std::cerr, "--snapshot-round needs a round from 0 (the deployed start) to 100000, not '" +
                                   value + "'");
            options.job.snapshotRound = static_cast<int>(number);
            roundGiven = true;
        } else if (arg.name == "--retreat-after") {
            if (!ParseSeed(value, number) || number < 1 || number > 100000)
                return line.Fail(std::cerr,
                                 "--retreat-after needs a round from 1 to 100000, not '" + value + "'");
            options.job.retreatAfter = static_cast<int>(number);
            windowAsked = true;
        } else if (arg.name == "--stage") {
            options.job.stageID = value;
        } else if (arg.name == "--player") {
            if (value != "taps" && value != "auto")
                return line.Fail(std::cerr, "--player is taps or auto, not '" + value + "'");
            options.job.playerAuto = value == "auto";
            windowAsked = true;
        } else if (arg.name == "--replay") {
            options.job.replay = value;
            windowAsked = true;
        } else if (arg.name == "--short") {
            options.job.shortFight = true;
            windowAsked = true;
        } else if (arg.name == "--replay-out") {
            options.job.replayOut = value;
        } else if (arg.name == "--seed") {
            if (!ParseSeed(value, options.job.seed))
                return line.Fail(
                    std::cerr,
                    "--seed needs a whole number from 0 to 18446744073709551615, not '" + value + "'");
        } else if (arg.name == "--forecast") {
            options.job.forecast = true;
        } else if (arg.name == "--list-stages") {
            options.listStages = true;
        }
    }
    if (windowAsked && options.job.forecast)
        return line.Fail(std::cerr,
                         "--player, --replay and --short play through the battle window; they cannot go with "
                         "--forecast");
    if ((!options.job.replay.empty() || options.job.shortFight) && !options.job.snapshot.empty())
        return line.Fail(
            std::cerr,
            "--snapshot draws the battle window of a played battle; it cannot go with --replay or --short");
    if (options.job.retreatAfter > 0 &&
        (options.job.playerAuto || options.job.shortFight || !options.job.replay.empty()))
        return line.Fail(std::cerr,
                         "--retreat-after is the scripted player's retreat; it cannot go with --player auto, "
                         "--short or --replay");
    if (!options.job.replay.empty() && (options.job.shortFight || !options.job.replayOut.empty()))
        return line.Fail(std::cerr,
                         "--replay plays a written replay; it cannot go with --short or --replay-out");
    if (options.job.forecast && !options.job.replayOut.empty())
        return line.Fail(std::cerr, "--replay-out needs a played battle; it cannot go with --forecast");
    if (options.job.forecast && !options.job.snapshot.empty())
        return line.Fail(std::cerr, "--snapshot needs a played battle; it cannot go with --forecast");
    if (options.job.snapshot.empty() && (roundGiven || options.job.snapshotCells))
        return line.Fail(std::cerr, "--snapshot-round and --snapshot-text go with --snapshot FILE");
    options.job.verbose = options.verbose;
    options.job.tableDir = TEZ_STANDIN_TABLE_DIR;
    options.job.answerDir = TEZ_STANDIN_ANSWER_DIR;
#ifdef TEZ_BUILT_ASSET_DIR
    if (!assetsGiven) platform::AppPaths::SetStreamingAssetsPath(TEZ_BUILT_ASSET_DIR);
#endif
    return std::nullopt;
}

// The preview mode's command line (after the mode's name); nullopt to go on, else the exit code.
std::optional<int> ParsePreviewArgs(int argc, char** argv, Options& options) {
    cli::CommandLine line("tez-client preview", PrintPreviewUsage);
    SharedOptions(line).Valued("--stage").Valued("--fight-type").Flag("--stratagem").Flag("--attack");
    if (const std::optional<int> done = line.Parse(argc, argv, 1, std::cout, std::cerr)) return done;
    bool assetsGiven = std::getenv("TEZ_ASSET_DIR") != nullptr;
    for (const cli::CommandLine::Arg& arg : line.Args()) {
        if (TakeSharedOption(arg, options, assetsGiven)) continue;
        if (arg.name == "--stage") options.previewJob.stageID = arg.value;
        if (arg.name == "--fight-type") options.previewJob.fightType = arg.value;
        if (arg.name == "--attack") options.previewJob.attack = true;
        if (arg.name == "--stratagem") options.previewJob.stratagem = true;
    }
    if (options.previewJob.stageID.empty() || options.previewJob.fightType.empty())
        return line.Fail(std::cerr, "--stage and --fight-type need a value");
    options.previewJob.tableDir = TEZ_STANDIN_TABLE_DIR;
    options.previewJob.answerDir = TEZ_STANDIN_ANSWER_DIR;
#ifdef TEZ_BUILT_ASSET_DIR
    if (!assetsGiven) platform::AppPaths::SetStreamingAssetsPath(TEZ_BUILT_ASSET_DIR);
#endif
    return std::nullopt;
}

// The main job's command line: the folders, the init servers and --verbose.
std::optional<int> ParseStartArgs(int argc, char** argv, Options& options) {
    cli::CommandLine line("tez-client", PrintStartUsage);
    SharedOptions(line).Valued("--init-url");
    if (const std::optional<int> done = line.Parse(argc, argv, 1, std::cout, std::cerr)) return done;
    bool assetsGiven = std::getenv("TEZ_ASSET_DIR") != nullptr;
    for (const cli::CommandLine::Arg& arg : line.Args()) {
        if (TakeSharedOption(arg, options, assetsGiven)) continue;
        if (!platform::UrlPolicy::IsSecureOrLoopback(arg.value))
            return line.Fail(
                std::cerr,
                "--init-url needs an https address (http only to a loopback host), not '" + arg.value + "'");
        if (options.initUrls.size() == 3)
            return line.Fail(std::cerr, "--init-url names at most three init servers");
        options.initUrls.push_back(arg.value);
    }
#ifdef TEZ_BUILT_ASSET_DIR
    if (!assetsGiven) platform::AppPaths::SetStreamingAssetsPath(TEZ_BUILT_ASSET_DIR);
#endif
    return std::nullopt;
}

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

int Run(const Options& options) {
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
int RunStartUp(const Options& options) {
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
    Options options;
    options.preview = argc > 1 && std::string(argv[1]) == "preview";
    // The preview runs as the battle mode does, on the configuration alone.
    options.battle = options.preview || (argc > 1 && std::string(argv[1]) == "battle");
    // The battle and preview modes read their options after the mode's name.
    const std::optional<int> parsed = options.preview  ? ParsePreviewArgs(argc - 1, argv + 1, options)
                                      : options.battle ? ParseArgs(argc - 1, argv + 1, options)
                                                       : ParseStartArgs(argc, argv, options);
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
