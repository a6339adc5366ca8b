// tez-client's main job: the client starts as on a phone, scene 0 ("Launch") and scene 1
// ("GameStart") in frames, against the init servers it is given, and ends when the "Login"
// scene has loaded, where login takes over. It prints one readable line per stage of start-up.
// Main thread only; the subsystems are registered and the data and package folders set before
// Begin. The SDK answers every call at once with success (the program has no device SDK).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/Notice.h"
#include "platform/frame/EngineLog.h"
#include "platform/frame/HookList.h"

namespace tez {

class StartUpJob {
  public:
    explicit StartUpJob(std::ostream& out);
    ~StartUpJob();
    StartUpJob(const StartUpJob&) = delete;
    StartUpJob& operator=(const StartUpJob&) = delete;

    // Puts `initUrls` (one to three) in place of the launch configuration's init addresses,
    // answers the SDK, registers the start-up scenes and loads scene 0.
    void Begin(const std::vector<std::string>& initUrls);
    // True once the "Login" scene is the active one and the fonts have loaded or failed (the
    // login line is printed then, last).
    bool Done();
    // True when a stage failed that start-up has no fallback for (the configuration cache):
    // the last line printed names it.
    bool Failed() const { return failed_; }
    // With Failed: the failure was the data folder's (the cache cannot be written), not the pack's.
    bool DataFolderNotWritable() const { return cacheNotWritable_; }
    // The configuration cache has been checked (and rebuilt, or found failed).
    bool CacheChecked() const { return cacheReported_; }
    // What start-up waits on now, e.g. "waiting for the init server: 3 tries failed, last:
    // connection refused", for a start that makes no progress.
    std::string Waiting() const;
    // Real seconds since the last stage line (or Begin).
    double SecondsSinceProgress() const;
    // The stage lines printed so far, in order.
    const std::vector<std::string>& Lines() const { return lines_; }
    // The stage lines' texts, for the tests and the report of a start that does not arrive.
    static constexpr const char* kLoginLine = "Login scene loaded: login comes next";

  private:
    void OnLog(const std::string& message);
    void OnRefreshed(const std::string&, const std::any&);
    void OnRefreshError(const std::string&, const std::any&);
    void Print(const std::string& line);
    void ReportSlideshow();
    std::string CacheFailure();

    std::ostream& out_;
    std::vector<std::string> lines_;
    bool rebuilt_ = false;
    bool syncFailed_ = false;
    bool cacheReported_ = false;
    bool slideshow_ = false;
    bool logoReported_ = false;
    bool fontsReported_ = false;
    bool failed_ = false;
    bool cacheNotWritable_ = false;
    bool done_ = false;
    double progressAt_ = 0;
    int initFailures_ = 0;
    std::string initError_;
    // Last, so they go first.
    platform::Hook logHook_;
    NoticeSubscription refreshedSub_;
    NoticeSubscription refreshErrorSub_;
};

}  // namespace tez
