#include "main/MainJob.h"

#include "main/DataFolderLock.h"
#include "main/Interrupts.h"
#include "main/MapTapJob.h"
#include "main/MissionJob.h"
#include "main/StartUpJob.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"

namespace tez {

bool MainJob::LockCache(DataFolderLock& lock, std::ostream& err) {
    std::string why;
    const std::string dataDir = platform::AppPaths::PersistentDataPath();
    if (lock.Exclusive(
            kMaxCacheWaitSeconds,
            [&] {
                err << "tez-client: waiting for another start on " << dataDir
                    << " to finish with the configuration cache ...\n";
            },
            why))
        return true;
    err << "tez-client: the data folder " << dataDir << " is busy: " << why << "\n";
    return false;
}

int MainJob::Run(const std::vector<std::string>& initUrls, const LoginCredentials& credentials,
                 std::ostream& out, std::ostream& err, const std::function<void()>& step, bool wrongTap) {
    DataFolderLock cacheLock(platform::AppPaths::PersistentDataPath(), DataFolderLock::kCache);
    if (!LockCache(cacheLock, err)) return kExitDataDir;
    // The job runs with signals held (a step, or the scripted player's tap or typing, may write
    // the cache, the settings or the protected store): they take effect here, between frames.
    const auto frame = [&step] {
        Interrupts::SafePoint();
        step();
    };
    int code = 0;
    StartUpJob job(out);
    job.Begin(initUrls);
    const double startedAt = platform::Engine::RealtimeSinceStartup();
    double toldAt = startedAt;
    while (!job.Done() && !job.Failed() &&
           platform::Engine::RealtimeSinceStartup() - startedAt < kMaxStartUpSeconds) {
        frame();
        if (job.CacheChecked()) cacheLock.Unlock();
        // A start that makes no progress says what it waits on, every ten seconds.
        const double now = platform::Engine::RealtimeSinceStartup();
        if (job.SecondsSinceProgress() >= kQuietSeconds && now - toldAt >= kQuietSeconds) {
            toldAt = now;
            err << "tez-client: " << job.Waiting() << "\n";
        }
    }
    if (job.Done()) {
        // The player logs in and enters the game, through taps and typed text.
        LoginJob login(out, credentials);
        const double loginAt = platform::Engine::RealtimeSinceStartup();
        while (!login.Done() && !login.Failed() &&
               platform::Engine::RealtimeSinceStartup() - loginAt < kMaxLoginSeconds) {
            frame();
            login.Tick();
        }
        if (login.Failed()) {
            code = kExitFailed;
        } else if (!login.Done()) {
            err << "tez-client: the world map was not reached within " << kMaxLoginSeconds << " s ("
                << login.Waiting() << "; details in the log under the data folder)\n";
            code = kExitFailed;
        } else {
            // The first mission arrives and its story is played to the end, through taps.
            MissionJob mission(out, wrongTap);
            const double missionAt = platform::Engine::RealtimeSinceStartup();
            while (!mission.Done() &&
                   platform::Engine::RealtimeSinceStartup() - missionAt < kMaxMissionSeconds) {
                frame();
                mission.Tick();
            }
            if (!mission.Done()) {
                err << "tez-client: the first mission did not complete within " << kMaxMissionSeconds
                    << " s (" << mission.Waiting() << "; details in the log under the data folder)\n";
                code = kExitFailed;
            } else {
                // Back on the map, the player sends the team to a neighbouring city by taps.
                MapTapJob map(out);
                const double mapAt = platform::Engine::RealtimeSinceStartup();
                while (!map.Done() && platform::Engine::RealtimeSinceStartup() - mapAt < kMaxMapSeconds) {
                    frame();
                    map.Tick();
                }
                if (!map.Done()) {
                    err << "tez-client: the map's taps did not end within " << kMaxMapSeconds << " s ("
                        << map.Waiting() << "; details in the log under the data folder)\n";
                    code = kExitFailed;
                }
            }
        }
    }
    if (job.Failed()) {
        err << "tez-client: start-up cannot go on (" << job.Lines().back()
            << "; details in the log under the data folder)\n";
        code = job.DataFolderNotWritable() ? kExitDataDir : kExitFailed;
    } else if (!job.Done()) {
        err << "tez-client: start-up did not reach the Login scene within " << kMaxStartUpSeconds << " s ("
            << job.Waiting()
            << "; the last stage done: " << (job.Lines().empty() ? "none" : job.Lines().back())
            << "; details in the log under the data folder)\n";
        code = kExitFailed;
    }
    return code;
}

}  // namespace tez
