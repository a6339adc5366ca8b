// A progress report of the package download, posted by the worker to the main thread.
#pragma once

#include <cstdint>
#include <string>

namespace tez {

struct DownloadInfo {
    int32_t Persent = 0;  // 0 to 100
    // While running: the bytes read, "/", the full size; else one of the markers below.
    std::string Message;

    static constexpr const char* kCancelled = "cancelDownload";
    static constexpr const char* kFailed = "downloadErr";
    static constexpr const char* kFinished = "xxx";
    // The finished file's size or SHA-256 differs from what the version file publishes.
    static constexpr const char* kMismatch = "packageMismatch";
};

}  // namespace tez
