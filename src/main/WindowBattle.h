// The battle mode's road through the battle window: the embedded stand-in, the way into the game
// as a player comes in (the test login's account verified, the enter-game sequence to the world
// map, no login window shown), the fight the stand-in starts from the stage's battle, the window the
// fight watcher opens from it, the player's side played by the scripted player's taps (or the
// window's automatic play), every result printed as the board plays it, then the result window
// with the game server's answer, confirmed back to the map. Runs on a manual clock that moves
// one frame interval per frame, so the same seed plays the same battle at any machine speed.
// Main thread only.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace tez {

class WarData;
struct BattleJobOptions;

class WindowBattle {
  public:
    // The wall time and frames from the fight's start to the job's end: the windows' set-up and
    // the way into the game before it left out.
    // From the battle's start (windows set up, game entered) to the road's end: wall time, the
    // process's processor time (the stand-in's threads included) and the frames run.
    struct Timing {
        double seconds = 0;
        double processorSeconds = 0;
        int64_t frames = 0;
    };
    // The window layer as the game scene sets it up, on the current clock: a 1080 x 1920 screen,
    // the game canvas and the scene roots, the UI camera, the game's fonts and the templates the
    // launch preloads; false with the reason on err.
    static bool SetUpWindows(std::ostream& err);
    // Plays the stage's battle (built, before deployment) through the window; lines on out,
    // messages on err; returns the exit code. `timing`, when given, is filled.
    static int Play(const std::shared_ptr<WarData>& battle, const BattleJobOptions& options,
                    const std::string& stageID, std::ostream& out, std::ostream& err,
                    Timing* timing = nullptr);
    // Plays the replay file `options.replay` (written by --replay-out) through the window's
    // replay mode and prints its lines; exit code 2 for a file that is not such a replay.
    static int PlayReplay(const BattleJobOptions& options, std::ostream& out, std::ostream& err);
};

}  // namespace tez
