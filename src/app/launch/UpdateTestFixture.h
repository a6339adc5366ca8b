// For the self-update tests: a loopback server that publishes a package with the range and tag
// behaviour a test chooses, and a version file. Test code only.
#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "app/launch/DownloadManager.h"
#include "tests/support/LoopbackHttpServer.h"

namespace tez::test {

struct PackageServing {
    std::string body;
    std::optional<std::string> etag = "\"v1\"";
    std::optional<std::string> acceptRanges = "bytes";
    enum class Range { Honour, Ignore, WrongStart } range = Range::Honour;
    int status = 200;  // 400 or more: every answer fails with it
    // Held back this long before answering each package GET after the first (the probe's).
    std::chrono::milliseconds delayAfterProbe{0};
};

class UpdateTestServer {
  public:
    UpdateTestServer() : server_([this](const HttpExchange& ex) { return Answer(ex); }) {}

    void Serve(PackageServing serving) {
        std::lock_guard lock(mutex_);
        serving_ = std::move(serving);
    }
    void SetVersionFile(std::string text) {
        std::lock_guard lock(mutex_);
        versionFile_ = std::move(text);
    }
    std::string PackageUrl() const { return server_.Url("/pkg/game.apk"); }
    std::string VersionUrl() const { return server_.Url("/ver.txt"); }
    LoopbackHttpServer& Http() { return server_; }

    // What each GET of the package asked for: "" without a range, else the Range header.
    std::vector<std::string> PackageRanges() const {
        std::vector<std::string> out;
        for (const HttpExchange& ex : server_.Received())
            if (ex.target == "/pkg/game.apk")
                out.push_back(ex.headers.count("range") ? ex.headers.at("range") : "");
        return out;
    }

    static std::string Sha256Hex(const std::string& bytes) { return DownloadManager::Sha256Of(bytes); }

  private:
    HttpAnswer Answer(const HttpExchange& ex) {
        std::lock_guard lock(mutex_);
        if (ex.target.starts_with("/ver.txt")) return HttpAnswer{200, versionFile_, "text/plain"};
        if (!ex.target.starts_with("/pkg/game.apk")) return HttpAnswer{404, "", "text/plain"};
        const PackageServing& s = serving_;
        const bool afterProbe = packageGets_++ > 0;
        if (s.status >= 400) return HttpAnswer{s.status, "gone", "text/plain"};
        HttpAnswer answer{200, s.body, "application/octet-stream"};
        if (afterProbe) answer.delay = s.delayAfterProbe;
        if (s.etag) answer.headers.emplace_back("ETag", *s.etag);
        if (s.acceptRanges) answer.headers.emplace_back("Accept-Ranges", *s.acceptRanges);
        auto range = ex.headers.find("range");
        if (range == ex.headers.end() || s.range == PackageServing::Range::Ignore) return answer;
        size_t from = std::stoul(range->second.substr(6));  // "bytes=N-"
        if (s.range == PackageServing::Range::WrongStart) from = from > 0 ? from - 1 : 1;
        if (from > s.body.size()) from = s.body.size();
        answer.status = 206;
        answer.body = s.body.substr(from);
        answer.headers.emplace_back("Content-Range", "bytes " + std::to_string(from) + "-" +
                                                         std::to_string(s.body.size() - 1) + "/" +
                                                         std::to_string(s.body.size()));
        return answer;
    }

    std::mutex mutex_;
    PackageServing serving_;
    std::string versionFile_;
    int packageGets_ = 0;
    LoopbackHttpServer server_;  // last: its thread calls Answer
};

}  // namespace tez::test
