// tez-client's main job after its folders are checked: start-up to the "Login" scene
// (StartUpJob), then the scripted player's way into the world map (LoginJob) and its play of the
// first mission (MissionJob), each within its bound of engine time; the program's exit code. The frames come
// from `step`: the engine's own frames in the program, a test's stepped clock in process. Main thread only.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "main/LoginJob.h"

namespace tez {

class DataFolderLock;

class MainJob {
  public:
    // Stage lines go to `out`, what a start waits on and why it stopped to `err`. With
    // `wrongTap` the player makes one wrong tap during the mission's guide (MissionJob).
    static int Run(const std::vector<std::string>& initUrls, const LoginCredentials& credentials,
                   std::ostream& out, std::ostream& err, const std::function<void()>& step,
                   bool wrongTap = false);
    // The cache lock of the data folder, taken with a bound and a line on `err` while another
    // start holds it; false with the message written.
    static bool LockCache(DataFolderLock& lock, std::ostream& err);

    static constexpr int kExitFailed = 1;
    static constexpr int kExitDataDir = 3;
    // A start waits this long for another one on the same data folder to finish with the cache.
    static constexpr double kMaxCacheWaitSeconds = 60;
    // Start-up against loopback servers needs far less; the bound keeps a start that cannot
    // arrive from hanging.
    static constexpr double kMaxStartUpSeconds = 60;
    // The way from the login scene into the world map, after start-up, within the same bound.
    static constexpr double kMaxLoginSeconds = 60;
    // The first mission, from the world map to its completion, within the same bound.
    static constexpr double kMaxMissionSeconds = 60;
    // Then the map's taps and the team's walk to the tapped city.
    static constexpr double kMaxMapSeconds = 30;
    // Start-up that prints no stage line for this long says what it waits on.
    static constexpr double kQuietSeconds = 10;
};

}  // namespace tez
