// One download of the application package, run on the update worker's thread: a probe decides
// whether the partial file can be resumed, the body is read in BufferSize reads into
// "<file>.temp", and progress goes to the worker's main-thread channel at most once a second.
// Only Cancel may be called from the main thread; nothing here logs (the logger is main-thread
// only): what happened reaches the main thread as DownloadInfo reports.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "app/launch/DownloadInfo.h"
#include "platform/frame/BackgroundWorker.h"
#include "platform/net/HttpDownload.h"

namespace tez {

class DownloadManager {
  public:
    static constexpr int32_t BufferSize = static_cast<int32_t>(platform::HttpDownload::kReadSize);

    explicit DownloadManager(platform::BackgroundWorker& bgWorker);

    // The size in bytes and SHA-256 (hex) that the version file publishes. A body that grows past
    // the size stops and is deleted; a finished file is kept only when both match.
    void SetExpected(int64_t size, std::string sha256Hex);

    // Runs the download; true unless an error escaped from it (then a "downloadErr" report).
    bool DownloadFile(const std::string& url, const std::string& fileName);
    bool WebClientDownloadInstallerFile(const std::string& url, const std::string& fileName);
    // Whether "<file>.temp" may be continued: the server allows ranges and its ETag equals the
    // one kept in "<file>.temp.info" (written here when a new partial file begins).
    bool IsResume(const std::string& url, const std::string& fileName);

    static bool GetAcceptRanges(const platform::HttpResponseHead& response);
    static std::optional<std::string> GetEtag(const platform::HttpResponseHead& response);
    static double GetContentLength(const platform::HttpResponseHead& response);

    void Cancel() { _cancelDownload.store(true, std::memory_order_release); }
    // Cancel, or the worker asked to stop (it may be asked before this download exists).
    bool Cancelled() const {
        return _cancelDownload.load(std::memory_order_acquire) || _bgWorker.CancellationPending();
    }
    void DownloadingStatusChanged(const DownloadInfo* info);

    // Lower-case hex SHA-256 of the file; "" when it cannot be read.
    static std::string Sha256OfFile(const std::string& path);
    static std::string Sha256Of(std::string_view bytes);

    int64_t fileFullSize = 0;  // from the probe; not positive when the server sent no length
    // A package longer than this is never taken, whatever size was published for it.
    static constexpr int64_t kMaxPackageBytes = int64_t{2} * 1024 * 1024 * 1024;

  private:
    platform::BackgroundWorker& _bgWorker;
    std::atomic<bool> _cancelDownload{false};
    std::chrono::steady_clock::time_point _downloadStopWatch;
    int64_t expectedSize_ = 0;
    std::string expectedSha256_;
};

}  // namespace tez
