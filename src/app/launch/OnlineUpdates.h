// The application's self-update: the version file published for this channel is read, compared
// with the installed version and, when a newer package is out, that package is downloaded on the
// update worker (DownloadManager) and handed to the system installer after the player confirms.
// Everything here runs on the main thread; the worker shares only the running download (an
// atomic reference) and its cancel flag. Only what the version file's line 5 publishes ("<sha256
// hex> <bytes>") reaches the installer; addresses must be https (loopback for tests).
#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/launch/DownloadManager.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/BackgroundWorker.h"
#include "platform/frame/Routine.h"

namespace tez {

class OnlineUpdates {
  public:
    static inline ProgramState<std::string> userAppDataPath{"OnlineUpdates.userAppDataPath"};
    static inline ProgramState<std::string> gameVer{"OnlineUpdates.gameVer"};
    static inline ProgramState<std::string> gameDownUrl{"OnlineUpdates.gameDownUrl"};
    static inline ProgramState<std::string> gameDownSavePath{"OnlineUpdates.gameDownSavePath"};
    static inline ProgramState<std::string> netGameVer{"OnlineUpdates.netGameVer"};
    static inline ProgramState<TezJson::JsonData> netVerJson{"OnlineUpdates.netVerJson", nullptr};
    static inline ProgramState<bool> isForceUpdate{"OnlineUpdates.isForceUpdate", false};
    static inline ProgramState<bool> isInit{"OnlineUpdates.isInit", false};
    static inline ProgramState<bool> noShow{"OnlineUpdates.noShow", false};
    static inline ProgramState<int32_t> updateVer{"OnlineUpdates.updateVer", 0};
    static inline ProgramState<int32_t> netUpdateVer{"OnlineUpdates.netUpdateVer", 0};
    // Line 5 of the version file: the package's SHA-256 (lower-case hex) and size; empty and 0
    // when the file publishes none, and then nothing is downloaded or installed.
    static inline ProgramState<std::string> netPackageSha256{"OnlineUpdates.netPackageSha256"};
    static inline ProgramState<int64_t> netPackageSize{"OnlineUpdates.netPackageSize", 0};

    static void StartCaseUpdate();
    // At quit: stops a download under way and forgets it.
    static void Cancel();
    static void CaseIOSUpdate();
    static void Init();
    static std::string GetUpdateURL(std::string_view _defID);
    static void GetWebRequest(const std::string& _verUrl, std::function<void()> _caseUpdateRun);

    static void CaseAndroidUpdate();
    static void CaseAndroidUpdateRun();
    static void UpdateRun();
    static void ClearUserAppDataPath();
    static void DownloadGame();
    static void InstallApps();
    static void OpenUpdateUrl();
    static void CaseIOSUpdateRun();

    // What a download needs, copied on the main thread when it starts.
    struct DownloadJob {
        std::string url;
        std::string savePath;
        int64_t size = 0;
        std::string sha256;
    };
    static void _BGWorker_DoWork(platform::BackgroundWorker& worker, const DownloadJob& job);
    static void _BGWorker_ProgressChanged(const std::any& report);
    static void _BGWorker_RunWorkerCompleted();

    // Reads a version file's text into the state above; false (the check ends silently) when it
    // lacks the three required lines.
    static bool ReadVersionFile(std::string_view text);
    // One to three dot-separated decimal numbers: the only versions that enter a file name.
    static bool IsPlainVersion(std::string_view ver);
    // "<64 hex digits> <decimal bytes>"; false for anything else.
    static bool ReadPackageDigest(std::string_view line, std::string& sha256, int64_t& size);

    static bool Downloading() { return _manager.load() != nullptr; }
    // True while the version file is being fetched or a download's worker has not yet reported
    // its end on the main thread.
    static bool Busy();
    // Waits for a download under way to end (tests, quit), then puts every field back.
    static void ResetForTests();

  private:
    static platform::BackgroundWorker& _BGWorker();
    static bool PackageMatches(const std::string& path);
    static void ShowUpdatePrompt(std::function<void()> confirm);

    static inline std::atomic<std::shared_ptr<DownloadManager>> _manager;  // kept: reset below
    static inline StateReset managerReset{"OnlineUpdates._manager", [] { _manager.store(nullptr); }};
    static inline ProgramState<platform::RoutineHandle> request_{"OnlineUpdates.request_"};
};

}  // namespace tez
