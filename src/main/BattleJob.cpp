#include "main/BattleJob.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

#include "battle/engine/ServerLogic.h"
#include "battle/engine/WarData.h"
#include "battle/engine/WarDataUtils.h"
#include "battle/engine/ai/WarChessCombatEvaluation.h"
#include "config/Configures.h"
#include "config/GameCFG.h"
#include "config/GameCFGCalcMerged.h"
#include "config/LanguageCFG.h"
#include "core/MathUtils.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonWriter.h"
#include "main/BattleProgress.h"
#include "main/BattleReport.h"
#include "main/BoardSnapshot.h"
#include "main/Interrupts.h"
#include "main/WindowBattle.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/frame/FaultReport.h"
#include "platform/io/AtomicFile.h"
#include "platform/render/PictureFile.h"

namespace tez {

using TezJson::JsonData;

namespace {

constexpr const char* kPrefix = "tez-client: ";
// A stage without a round limit whose sides never close in would otherwise run for ever. One
// frame plays one team step: the frame cap holds the rounds' steps with room to spare.
constexpr int kMaxRounds = 300;
constexpr int kMaxFrames = 20000;

std::string SideText(const TeamData& side) {
    std::vector<std::string> names;
    for (const GenDataPtr& g : side.genList) {
        if (g) names.push_back(BattleReport::GenName(g->id));
    }
    return (side.teamName.empty() ? std::string("?") : side.teamName) + " (" + BattleReport::Join(names) +
           ")";
}

// The stage tables (the parts of "barriers") that do not read, each with why; `holder` is set to
// the one whose text names the stage.
std::vector<std::string> UnreadableStageTables(const std::string& stageID, std::string& holder) {
    std::vector<std::string> parts;
    const JsonData rules = GameCFGCalcMerged::mergeRuleObj();
    const JsonData names =
        rules.IsObject() && rules.ContainsKey("barriers") ? rules["barriers"] : JsonData(nullptr);
    if (!names.IsNull() && names.IsArray()) {
        for (const JsonData& n : names.Elements())
            if (!n.IsNull() && n.IsString()) parts.emplace_back(n.GetString().View());
    }
    if (parts.empty()) parts.emplace_back("barriers");
    std::vector<std::string> unreadable;
    for (const std::string& part : parts) {
        if (!GameCFG::GetConfig(part).IsNull()) continue;
        const std::optional<std::string> text = Configures::GetCfgJsonStringFromLocal(part, true);
        std::string why = "its cache file is missing or damaged";
        if (text) {
            try {
                TezJson::JsonMapper::ToObject(*text);
                why = "it holds no table";
            } catch (const std::exception& e) {
                why = e.what();
            }
            if (holder.empty() && text->find("\"" + stageID + "\"") != std::string::npos) holder = part;
        }
        unreadable.push_back(part + " (" + why + ")");
    }
    return unreadable;
}

std::string PrettyJson(const JsonData& value) {
    TezJson::JsonWriter writer;
    writer.PrettyPrint(true);
    value.ToJson(writer);
    return writer.ToString() + "\n";
}

// How the frames of an evaluation ended.
struct RunEnd {
    bool done = false;
    // Not done: the fault that stopped the battle routine, else empty (the round cap was hit).
    std::string fault;
    int rounds = 0;
};

// Runs frames until the evaluation started on them has reported (`done`), its routine has
// stopped on a fault, or the battle has run past the round cap (the evaluation is then stopped).
// `afterFrame` hears the round in play after each frame.
RunEnd RunUntil(const bool& done, uint64_t faultsBefore, const std::string& what, std::ostream& err,
                const std::function<void(int round)>& afterFrame = nullptr) {
    BattleProgress progress(err);
    RunEnd end;
    for (int frame = 0; !done && frame < kMaxFrames; ++frame) {
        // A fault ends the routine, which then never reports.
        if (!WarChessCombatEvaluation::combatEvaluationCor.IsRunning()) break;
        // The job runs with signals held (a frame may write the settings): they take effect
        // here, between frames.
        Interrupts::SafePoint();
        platform::Engine::RunFrame();
        const WarDataPtr running = ServerLogic::warData;
        end.rounds = running ? running->nowRound + 1 : 0;
        if (afterFrame) afterFrame(end.rounds);
        if (end.rounds > kMaxRounds) break;
        progress.Update(kPrefix + what + ", round " + std::to_string(end.rounds) + " ...");
    }
    end.done = done;
    if (done) return end;
    WarChessCombatEvaluation::CombatEvaluation_Stop();
    if (platform::FaultReport::Count() != faultsBefore) end.fault = platform::FaultReport::LastText();
    return end;
}

// The message of a battle that did not report: the fault as it happened, or the round cap.
void TellUnended(const RunEnd& end, const std::string& what, std::ostream& err) {
    err << kPrefix << what;
    if (!end.fault.empty()) {
        err << " failed in round " << std::max(end.rounds, 1) << ": " << end.fault << "\n";
    } else {
        err << " did not end within " << kMaxRounds
            << " rounds (no side could win: a stage without a round limit whose sides cannot reach each "
               "other)\n";
    }
}

int Forecast(const WarDataPtr& battle, const std::string& stageID, std::ostream& out, std::ostream& err) {
    WarChessCombatEvaluation::creatReviewData = false;
    bool done = false;
    WarDataUtils::WarDataResultEvalutionValue report;
    const uint64_t faults = platform::FaultReport::Count();
    WarDataUtils::WarResultEvaluationStart(battle, [&](WarDataUtils::WarDataResultEvalutionValue& r) {
        report = r;
        done = true;
    });
    const RunEnd end = RunUntil(done, faults, "forecasting " + stageID, err);
    if (!end.done) {
        TellUnended(end, "the forecast of stage " + stageID, err);
        return BattleJob::kExitConfig;
    }
    out << "Forecast: " << report.reportMsg << " (grade " << report.result << ", from "
        << WarChessCombatEvaluation::resultArr.size() << " simulated battles)\n";
    return BattleJob::kExitDone;
}

// The board's picture: after the round asked for, else at the end; false when it cannot be written.
class BoardPicture {
  public:
    BoardPicture(const BattleJobOptions& options, const std::string& stageID)
        : options_(options), stageID_(stageID) {}

    void AfterFrame(int round) {
        if (options_.snapshot.empty() || plan_ || options_.snapshotRound <= 0 ||
            round <= options_.snapshotRound)
            return;
        if (const WarDataPtr running = ServerLogic::warData)
            plan_ = BoardSnapshot::FromBattle(*running, Caption(options_.snapshotRound));
    }

    // The picture (of the end when no round was taken) written; the exit code.
    // `replay`: the battle's, for the start and the round the console's end line names.
    int Write(const JsonData& replay, std::ostream& out, std::ostream& err) {
        if (options_.snapshot.empty()) return BattleJob::kExitDone;
        const WarDataPtr running = ServerLogic::warData;
        if (!plan_ && running && options_.snapshotRound == 0) {
            // The board as it stands (its cells do not change), the generals where they began.
            when_ = "at the start, deployed";
            plan_ = BoardSnapshot::FromBattle(*running, stageID_ + " " + when_);
            plan_->generals.clear();
            for (const BattleReport::Placed& p : BattleReport::StartPlaces(replay))
                plan_->generals.push_back({p.x, p.y, p.side, p.name});
        }
        const std::string endRound = BattleReport::EndRound(replay);
        if (!plan_ && running) {
            when_ = "at the end, " +
                    (endRound.empty() ? "round " + std::to_string(running->nowRound + 1) : endRound);
            plan_ = BoardSnapshot::FromBattle(*running, stageID_ + " " + when_);
        }
        if (!plan_) return BattleJob::kExitDone;
        platform::render::TextMode mode =
            options_.snapshotCells ? platform::render::TextMode::Cells : platform::render::TextMode::Glyphs;
        std::string why;
        if (mode == platform::render::TextMode::Glyphs &&
            platform::render::TextPainter::FindCjkFont(&why).empty()) {
            err << kPrefix << why << "; the board's texts are drawn as cells\n";
            mode = platform::render::TextMode::Cells;
        }
        try {
            const platform::render::TextPainter text(mode);
            platform::render::PictureFile::WritePng(options_.snapshot,
                                                    platform::render::BoardPainter::Draw(*plan_, text));
        } catch (const std::exception& e) {
            err << kPrefix << "the picture " << options_.snapshot << " cannot be written: " << e.what()
                << "\n";
            return BattleJob::kExitOutput;
        }
        out << "Board " << when_ << " drawn to " << options_.snapshot << "\n";
        return BattleJob::kExitDone;
    }

  private:
    std::string Caption(int round) {
        when_ = "after round " + std::to_string(round);
        return stageID_ + " " + when_;
    }

    const BattleJobOptions& options_;
    std::string stageID_;
    std::string when_;
    std::optional<platform::render::BoardPlan> plan_;
};

int Play(const WarDataPtr& battle, const BattleJobOptions& options, const std::string& stageID,
         std::ostream& out, std::ostream& err) {
    WarChessCombatEvaluation::creatReviewData = true;
    bool done = false;
    const uint64_t faults = platform::FaultReport::Count();
    BoardPicture picture(options, stageID);
    WarChessCombatEvaluation::CombatEvaluation_Start(battle, [&done](int) { done = true; });
    const RunEnd end = RunUntil(done, faults, "playing " + stageID, err,
                                [&picture](int round) { picture.AfterFrame(round); });
    WarChessCombatEvaluation::creatReviewData = false;
    const JsonData replay = WarChessCombatEvaluation::reviewJsonData;
    if (!end.done) {
        TellUnended(end, "the battle of stage " + stageID, err);
        return BattleJob::kExitConfig;
    }
    if (replay.IsNull() || !ServerLogic::warData) {
        err << kPrefix << "the battle of stage " << stageID << " ended without a replay\n";
        return BattleJob::kExitConfig;
    }
    for (const std::string& line : BattleReport::Lines(replay)) out << line << "\n";
    out << std::flush;
    if (const int code = picture.Write(replay, out, err); code != BattleJob::kExitDone) return code;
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
        // Unknown, or in a stage table that does not read: that is the configuration's failure.
        std::string holder;
        const std::vector<std::string> unreadable = UnreadableStageTables(stageID, holder);
        if (!holder.empty()) {
            err << kPrefix << "stage " << stageID << " is in the stage table " << holder
                << ", which does not read: " << BattleReport::Join(unreadable) << "\n";
            code = kExitConfig;
            return nullptr;
        }
        err << kPrefix << "unknown stage '" << stageID << "' (known stages: " << BattleReport::Join(ids)
            << ")";
        if (!unreadable.empty())
            err << "; the stage tables that do not read: " << BattleReport::Join(unreadable);
        err << "\n";
        code = unreadable.empty() ? kExitUsage : kExitConfig;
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

int BattleJob::PlayBattle(const WarDataPtr& battle, const BattleJobOptions& options,
                          const std::string& stageID, std::ostream& out, std::ostream& err) {
    if (!battle || battle->teamList.size() < 2 || !battle->teamList[0] || !battle->teamList[1]) {
        err << kPrefix << "the battle of stage " << stageID << " does not hold two sides\n";
        return kExitConfig;
    }
    MathUtils::random.Seed(options.seed);
    out << "Stage " << stageID << " " << StageName(stageID) << ", seed " << options.seed << ": "
        << SideText(*battle->teamList[0]) << " against " << SideText(*battle->teamList[1]) << "\n";
    return Play(battle, options, stageID, out, err);
}

int BattleJob::Run(const BattleJobOptions& options, std::ostream& out, std::ostream& err) {
    const std::vector<std::string> ids = StageIds();
    if (ids.empty()) {
        err << kPrefix << "the configuration lacks the tables: barriers\n";
        return kExitConfig;
    }
    if (!options.replay.empty()) return WindowBattle::PlayReplay(options, out, err);
    const std::string stageID = options.stageID.empty() ? ids.front() : options.stageID;
    std::string why;
    for (const std::string& file : {options.replayOut, options.snapshot}) {
        if (file.empty()) continue;
        if (!platform::AtomicFile::CanWrite(file, why)) {
            err << kPrefix << "the output file " << file << " cannot be written: " << why << "\n";
            return kExitOutput;
        }
        // What a killed write of this file left behind.
        const std::filesystem::path out(file);
        platform::AtomicFile::RemoveLeftovers(out.has_parent_path() ? out.parent_path().string() : ".", false,
                                              out.filename().string());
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
    // Every battle plays through the battle window; the forecast is the evaluation's alone.
    if (options.forecast) return Forecast(battle, stageID, out, err);
    return WindowBattle::Play(battle, options, stageID, out, err);
}

}  // namespace tez
