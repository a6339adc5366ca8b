// Reads of files inside the application package (the shipped asset folder), as the engine's web
// request on a package path: the read runs on a background thread and the caller polls IsDone
// once per frame; the results are read on the main thread after IsDone turns true. A path that
// leads outside the package folder fails as a missing file does.
#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace tez::platform {

class PackageRead {
  public:
    // `path`: absolute, or relative to the package folder (AppPaths::StreamingAssetsPath).
    static std::shared_ptr<PackageRead> Start(std::string path);

    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // Blocks until done; for tools and tests without a frame loop.
    void Wait() const;
    // Missing, unreadable or outside the package.
    bool IsError() const { return responseCode_ != 200; }
    // 200 when read, 404 otherwise.
    long ResponseCode() const { return responseCode_; }
    const std::string& Error() const { return error_; }
    const std::string& Text() const { return text_; }
    const std::string& Path() const { return path_; }

  private:
    PackageRead() = default;
    void Run();

    std::string path_;
    // Written by the reading thread before done_ is set.
    long responseCode_ = 0;
    std::string error_;
    std::string text_;
    std::atomic<bool> done_{false};
};

class PackageFiles {
  public:
    // The folder of the asset catalogue's runtime data inside the package ("aa" in the shipped
    // asset folder), without a trailing "/".
    static std::string RuntimeFolder();
    // True when the path, once resolved, lies inside the package folder.
    static bool InPackage(const std::string& path);
};

}  // namespace tez::platform
