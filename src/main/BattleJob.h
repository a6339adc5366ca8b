// The program's battle mode once the configuration is ready: a sample stage played to its end
// through the battle window against the embedded stand-in (WindowBattle), printed as readable
// lines, with its replay, result record and the server's answer written on request; or the
// evaluation's forecast of the stage. The fight preview's confirmation plays its battle as the
// engine's review battle with the AI on both sides (PlayBattle). The same seed gives the same
// battle. Main thread only: it drives the frame loop until the battle has ended.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace tez::standin {
class LocalServers;
}

namespace tez {

class WarData;

struct BattleJobOptions {
    // Empty: the first stage of the stage table.
    std::string stageID;
    uint64_t seed = 1;
    // Empty: no file. Else the replay and the result record as one JSON file.
    std::string replayOut;
    bool forecast = false;
    // Empty: no picture. Else a plan of the board as a PNG file: after round `snapshotRound`
    // (from 1), the deployed start for 0, or at the battle's end for -1 or a round the battle
    // does not reach.
    std::string snapshot;
    int snapshotRound = -1;
    // Texts as cells of the metrics instead of the CJK font's glyphs.
    bool snapshotCells = false;
    // The player's side: the scripted player's taps, or the window's automatic play.
    bool playerAuto = false;
    // Each tap of the scripted player printed too.
    bool verbose = false;
    // The embedded stand-in's sample tables and answers.
    std::string tableDir;
    std::string answerDir;
    // The stage settled as a short fight through the fully automatic window.
    bool shortFight = false;
    // Non-empty: a replay file of --replay-out, played through the window's replay mode.
    std::string replay;
    // From 1: the scripted player retreats by taps (the information button, the detail dialog's
    // retreat, the question's confirm) at its step after that many rounds; 0: it plays on.
    int retreatAfter = 0;
    // The stand-in reads the battle's result but does not answer it.
    bool holdResult = false;
    // Tests: cues the embedded stand-in before the way into the game.
    std::function<void(standin::LocalServers&)> cueStandIn;
};

class BattleJob {
  public:
    // Exit codes of the program.
    static constexpr int kExitDone = 0;
    static constexpr int kExitConfig = 1;
    static constexpr int kExitUsage = 2;
    static constexpr int kExitDataDir = 3;
    static constexpr int kExitOutput = 4;

    // The stage ids of the "barriers" table, in table order.
    static std::vector<std::string> StageIds();
    // The stage's localised name, else its id.
    static std::string StageName(const std::string& stageID);
    // The battle of the stage, before deployment; null with a message on err when the stage is
    // unknown (the known ids listed) or builds no two-sided battle; code says which.
    static std::shared_ptr<WarData> CreateBattle(const std::string& stageID, std::ostream& err, int& code);
    // Plays a battle built elsewhere (the fight preview's confirmation) as Run plays a stage: its
    // opening line, then the battle to its end; returns the exit code.
    static int PlayBattle(const std::shared_ptr<WarData>& battle, const BattleJobOptions& options,
                          const std::string& stageID, std::ostream& out, std::ostream& err);
    // Runs the job; lines on out, messages and the progress line on err; returns the exit code.
    static int Run(const BattleJobOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace tez
