// An HTTP request run by the platform's background worker (libcurl). The caller builds it on
// the main thread, calls Send, and polls IsDone once per frame; the results are read on the
// main thread after IsDone turns true. Certificate and host checks stay on; the address must
// pass UrlPolicy (else the request fails at Send), redirects are refused, not followed.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez::platform {

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
  public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    // A URL-encoded form POST of the fields, in their order.
    static std::shared_ptr<HttpRequest> PostForm(std::string url, const Fields& fields);
    // A POST of the raw body with the given content type.
    static std::shared_ptr<HttpRequest> PostRaw(std::string url, std::string body, std::string contentType);
    static std::shared_ptr<HttpRequest> Get(std::string url);

    // Defaults for new requests; a server that never answers fails after the total time-out.
    static inline ProgramState<int64_t> defaultConnectTimeoutMs{"HttpRequest.defaultConnectTimeoutMs", 10000};
    static inline ProgramState<int64_t> defaultTotalTimeoutMs{"HttpRequest.defaultTotalTimeoutMs", 30000};
    void SetTimeouts(int64_t connectMs, int64_t totalMs) {
        connectTimeoutMs_ = connectMs;
        totalTimeoutMs_ = totalMs;
    }
    // Every answer is bounded: a body longer than this ends the transfer as a network error
    // ("response body larger than N bytes"). A request that expects more sets its own bound;
    // 0 takes any length.
    static constexpr int64_t kDefaultMaxBodyBytes = 4 * 1024 * 1024;
    void SetMaxBodyBytes(int64_t bytes) { maxBodyBytes_ = bytes; }
    int64_t MaxBodyBytes() const { return maxBodyBytes_; }
    void SetHeader(std::string name, std::string value) {
        headers_.emplace_back(std::move(name), std::move(value));
    }

    // Hands the request to the worker; a second call does nothing.
    void Send();
    // Blocks until done; for tools and tests that run without a frame loop.
    void Wait();

    bool IsDone() const { return done_.load(std::memory_order_acquire); }
    // Could not connect, or the transfer failed.
    bool IsNetworkError() const { return networkError_; }
    // The server answered with a status of 400 or more.
    bool IsHttpError() const { return responseCode_ >= 400; }
    long ResponseCode() const { return responseCode_; }
    const std::string& Error() const { return error_; }
    const std::string& Text() const { return body_; }
    const std::string& Url() const { return url_; }
    const std::string& Method() const { return method_; }
    // "POST http://host/path" for log lines.
    std::string Description() const { return method_ + " " + url_; }

    static std::string UrlEncode(std::string_view text);

    // Ends the worker thread; pending requests finish as network errors. Called at exit.
    static void Shutdown();

  private:
    friend class HttpWorker;
    HttpRequest() = default;

    std::string method_;
    std::string url_;
    std::string requestBody_;
    std::vector<std::pair<std::string, std::string>> headers_;
    int64_t connectTimeoutMs_ = defaultConnectTimeoutMs;
    int64_t totalTimeoutMs_ = defaultTotalTimeoutMs;
    int64_t maxBodyBytes_ = kDefaultMaxBodyBytes;
    bool bodyTooLong_ = false;

    // Written by the worker before done_ is set, read by the main thread after.
    bool networkError_ = false;
    long responseCode_ = 0;
    std::string error_;
    std::string body_;
    bool sent_ = false;
    std::atomic<bool> done_{false};
};

}  // namespace tez::platform
