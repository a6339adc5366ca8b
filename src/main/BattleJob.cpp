#include "main/BattleJob.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <ostream>

#include "main/BattleProgress.h"
#include "main/BattleReport.h"
#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarData.h"
#include "battle/engine/WarDataUtils.h"
#include "battle/engine/ai/WarChessCombatEvaluation.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/MathUtils.h"
#include "core/json/JsonWriter.h"
#include "platform/io/AtomicFile.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"

namespace tez {

using TezJson::JsonData;

namespace {

constexpr const char* kPrefix = "tez-client: ";
// One frame plays one team step; a stage without a round limit whose sides never close in
// would otherwise run forever.
constexpr int kMaxFrames = 20000;

std::string SideText(const TeamData& side) {
    std::vector<std::string> names;
    for (const GenDataPtr& g : side.genList) {
        if (g) names.push_back(BattleReport::GenName(g->id));
    }
    return (side.teamName.empty() ? std::string("?") : side.teamName) + " (" + BattleReport::Join(names) +
           ")";
}

// The output file goes through a temporary file in its folder: find out before the battle
// whether that folder is there, so a long battle is not played for nothing.
bool OutputUsable(const std::string& path, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        why = "it is a folder";
        return false;
    }
    fs::path dir = fs::path(path).parent_path();
    if (dir.empty()) dir = ".";
    if (!fs::is_directory(dir, ec)) {
        why = "its folder " + dir.string() + " does not exist";
        return false;
    }
    return true;
}

std::string PrettyJson(const JsonData& value) {
    TezJson::JsonWriter writer;
    writer.PrettyPrint(true);
    value.ToJson(writer);
    return writer.ToString() + "\n";
}

// Runs frames until the evaluation started on them has reported (`done`); false when it has not
// within the frame cap (the evaluation is then stopped).
bool RunUntil(const bool& done, const std::string& what, std::ostream& err) {
    BattleProgress progress(err);
    for (int frame = 0; !done && frame < kMaxFrames; ++frame) {
        platform::Engine::RunFrame();
        const WarDataPtr running = ServerLogic::warData;
        progress.Update(kPrefix + what + ", round " + std::to_string(running ? running->nowRound + 1 : 0) +
                        " ...");
    }
    if (!done) WarChessCombatEvaluation::CombatEvaluation_Stop();
    return done;
}

int Forecast(const WarDataPtr& battle, const std::string& stageID, std::ostream& out, std::ostream& err) {
    WarChessCombatEvaluation::creatReviewData = false;
    bool done = false;
    WarDataUtils::WarDataResultEvalutionValue report;
    WarDataUtils::WarResultEvaluationStart(battle, [&](WarDataUtils::WarDataResultEvalutionValue& r) {
        report = r;
        done = true;
    });
    if (!RunUntil(done, "forecasting " + stageID, err)) {
        err << kPrefix << "the forecast of stage " << stageID << " did not end\n";
        return BattleJob::kExitConfig;
    }
    out << "Forecast: " << report.reportMsg << " (grade " << report.result << ", from "
        << WarChessCombatEvaluation::resultArr.size() << " simulated battles)\n";
    return BattleJob::kExitDone;
}

int Play(const WarDataPtr& battle, const BattleJobOptions& options, const std::string& stageID,
         std::ostream& out, std::ostream& err) {
    WarChessCombatEvaluation::creatReviewData = true;
    bool done = false;
    WarChessCombatEvaluation::CombatEvaluation_Start(battle, [&done](int) { done = true; });
    const bool ended = RunUntil(done, "playing " + stageID, err);
    WarChessCombatEvaluation::creatReviewData = false;
    const JsonData replay = WarChessCombatEvaluation::reviewJsonData;
    if (!ended || replay.IsNull() || !ServerLogic::warData) {
        err << kPrefix << "the battle of stage " << stageID << " did not end within " << kMaxFrames
            << " steps\n";
        return BattleJob::kExitConfig;
    }
    for (const std::string& line : BattleReport::Lines(replay)) out << line << "\n";
    out << std::flush;
    if (options.replayOut.empty()) return BattleJob::kExitDone;

    JsonData file = JsonData::NewObject();
    file.SetJsonData("replay", replay);
    file.SetJsonData("result", ServerLogic::warData->GetWarResult(WarChessCombatEvaluation::endIndex,
                                                                  WarChessCombatEvaluation::endType, false));
    try {
        platform::AtomicFile::Write(options.replayOut, PrettyJson(file));
    } catch (const std::exception& e) {
        err << kPrefix << "the output file " << options.replayOut << " cannot be written: " << e.what()
            << "\n";
        return BattleJob::kExitOutput;
    }
    out << "Replay and result written to " << options.replayOut << "\n";
    return BattleJob::kExitDone;
}

}  // namespace

std::vector<std::string> BattleJob::StageIds() {
    std::vector<std::string> ids;
    const JsonData barriers = GameCFG::GetConfig("barriers");
    if (barriers.IsNull() || !barriers.IsObject()) return ids;
    for (const auto& member : barriers.Members()) {
        if (member.key.View() == "ver" || !member.value.IsObject()) continue;
        ids.emplace_back(member.key.View());
    }
    return ids;
}

std::string BattleJob::StageName(const std::string& stageID) {
    const std::string key = stageID + "_name";
    return LanguageCFG::CaseKeyExist(key) ? LanguageCFG::GetText(key) : stageID;
}

WarDataPtr BattleJob::CreateBattle(const std::string& stageID, std::ostream& err, int& code) {
    const std::vector<std::string> ids = StageIds();
    if (std::find(ids.begin(), ids.end(), stageID) == ids.end()) {
        err << kPrefix << "unknown stage '" << stageID << "' (known stages: " << BattleReport::Join(ids)
            << ")\n";
        code = kExitUsage;
        return nullptr;
    }
    code = kExitConfig;
    const JsonData stage = WarDataUtils::CreateWarData("", stageID, "", JsonData(nullptr));
    WarDataPtr battle;
    try {
        if (!stage.IsNull()) battle = WarData::GetWarData(stage, false);
    } catch (const std::exception& e) {
        err << kPrefix << "stage " << stageID << " cannot be built: " << e.what() << "\n";
        return nullptr;
    }
    if (!battle || battle->teamList.size() < 2 || !battle->teamList[0] || !battle->teamList[1]) {
        err << kPrefix << "stage " << stageID << " does not hold two sides\n";
        return nullptr;
    }
    code = kExitDone;
    return battle;
}

int BattleJob::Run(const BattleJobOptions& options, std::ostream& out, std::ostream& err) {
    const std::vector<std::string> ids = StageIds();
    if (ids.empty()) {
        err << kPrefix << "the configuration lacks the tables: barriers\n";
        return kExitConfig;
    }
    const std::string stageID = options.stageID.empty() ? ids.front() : options.stageID;
    std::string why;
    if (!options.replayOut.empty() && !OutputUsable(options.replayOut, why)) {
        err << kPrefix << "the output file " << options.replayOut << " cannot be written: " << why << "\n";
        return kExitOutput;
    }
    // Every draw of the battle (placement, hit rolls, the AI's tie-breaks) comes from here.
    MathUtils::random.Seed(options.seed);
    int code = kExitDone;
    const WarDataPtr battle = CreateBattle(stageID, err, code);
    if (!battle) return code;

    out << "Stage " << stageID << " " << StageName(stageID) << ", seed " << options.seed << ": "
        << SideText(*battle->teamList[0]) << " against " << SideText(*battle->teamList[1]) << "\n";
    // The AI tries orders on copies that the rules refuse, each one logged: the program keeps
    // the engine log off the console unless asked, so the console shows the battle.
    return options.forecast ? Forecast(battle, stageID, out, err) : Play(battle, options, stageID, out, err);
}

}  // namespace tez
