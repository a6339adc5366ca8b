// For the catalogue update tests: a loopback content server that publishes catalogues (a JSON
// list and a hash file each) and their content by path. Test code only.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/CatalogueUpdates.h"
#include "tests/support/LoopbackHttpServer.h"

namespace tez::test {

class CatalogueServer {
  public:
    CatalogueServer() : server_([this](const HttpExchange& ex) { return Answer(ex); }) {}

    // Publishes the file at the path ("/cdn/a.bundle"), answered after `delay`.
    void Put(const std::string& path, std::string body, int status = 200,
             std::chrono::milliseconds delay = std::chrono::milliseconds(0)) {
        std::lock_guard lock(mutex_);
        files_[path] = {status, std::move(body), delay};
    }
    // Publishes a catalogue under /cdn/ with one entry per (key, content), the content beside it,
    // and registers it as a remote catalogue of that id.
    void Publish(const std::string& id, const std::vector<std::pair<std::string, std::string>>& content,
                 const std::string& hash) {
        std::string json = R"({"entries":[)";
        for (size_t i = 0; i < content.size(); ++i) {
            const auto& [key, bytes] = content[i];
            if (i > 0) json += ",";
            json += R"({"key":")" + key + R"(","size":)" + std::to_string(bytes.size()) + R"(,"address":")" +
                    Url("/cdn/" + key) + R"("})";
            Put("/cdn/" + key, bytes);
        }
        json += "]}";
        Put("/cdn/" + id + ".json", json);
        Put("/cdn/" + id + ".hash", hash);
        platform::CatalogueUpdates::AddRemoteCatalogue(id, Url("/cdn/" + id + ".json"),
                                                       Url("/cdn/" + id + ".hash"));
    }
    std::string Url(const std::string& path) const { return server_.Url(path); }
    std::vector<std::string> Targets() const {
        std::vector<std::string> out;
        for (const HttpExchange& ex : server_.Received()) out.push_back(ex.target);
        return out;
    }

  private:
    HttpAnswer Answer(const HttpExchange& ex) {
        std::lock_guard lock(mutex_);
        auto it = files_.find(ex.target);
        if (it == files_.end()) return HttpAnswer{404, "", "text/plain"};
        return HttpAnswer{it->second.status, it->second.body, "application/octet-stream", it->second.delay};
    }

    std::mutex mutex_;
    struct File {
        int status;
        std::string body;
        std::chrono::milliseconds delay;
    };
    std::map<std::string, File> files_;
    LoopbackHttpServer server_;  // last: its thread calls Answer
};

}  // namespace tez::test
