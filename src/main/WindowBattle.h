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
    struct Timing {
        double seconds = 0;
        int64_t frames = 0;
    };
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
