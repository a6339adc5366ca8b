// An HTTP server on a loopback port chosen at run time, answering each request through a
// handler its owner sets. It records every request it receives. Runs on its own thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tez::standin {

struct HttpExchange {
    std::string method;
    std::string target;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    // URL-decoded form fields of an application/x-www-form-urlencoded body, in order.
    std::vector<std::pair<std::string, std::string>> FormFields() const;
};

struct HttpAnswer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Wait this long before answering (time-outs); the server stays responsive to stop.
    std::chrono::milliseconds delay{0};
    // Further response headers, in order (ETag, Accept-Ranges, Content-Range...).
    std::vector<std::pair<std::string, std::string>> headers = {};
    // The connection closes with no answer at all (a server gone mid-request).
    bool cut = false;
};

class LoopbackHttpServer {
  public:
    using Handler = std::function<HttpAnswer(const HttpExchange&)>;

    // `port` 0: one the system chooses. A port that cannot be bound throws.
    explicit LoopbackHttpServer(Handler handler = nullptr, uint16_t port = 0);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void SetHandler(Handler handler);
    uint16_t Port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by the path.
    std::string Url(const std::string& path = "/") const;
    std::vector<HttpExchange> Received() const;

  private:
    struct Runtime;

    mutable std::mutex mutex_;
    Handler handler_;
    std::vector<HttpExchange> received_;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    std::vector<std::thread> connections_;
    // Destroyed last: the connection threads' sockets belong to its I/O context.
    std::unique_ptr<Runtime> rt_;
};

}  // namespace tez::standin
