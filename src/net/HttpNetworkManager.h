// Every HTTP request of the client: a form POST or a JSON POST, run as a routine on the
// manager's scene object that checks once per frame whether the platform request is done, then
// calls back on the main thread with (isError, text): isError for a failed connection or an HTTP
// status of 400 or more, text then the platform's error description, else the body. The request
// is built in the calling frame, so the caller may reuse its form at once. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SingletonComponent.h"
#include "core/state/ProgramState.h"
#include "platform/net/HttpRequest.h"

namespace tez {

class HttpNetworkManager : public SingletonComponent<HttpNetworkManager> {
  public:
    static constexpr std::string_view ClassName = "HttpNetworkManager";
    using Callback = std::function<void(bool isError, const std::string& text)>;
    // Form fields in the order they are sent.
    using FormData = std::vector<std::pair<std::string, std::string>>;

    // Every request gets these time-outs, so a server that never answers still ends in an error.
    static inline ProgramState<int64_t> connectTimeoutMs{"HttpNetworkManager.connectTimeoutMs", 10000};
    static inline ProgramState<int64_t> totalTimeoutMs{"HttpNetworkManager.totalTimeoutMs", 30000};

    static HttpNetworkManager* Instance() { return instance(); }

    // An answer longer than this fails as an error ("response body larger than N bytes"); a
    // request that expects more (the configuration sync) passes its own bound.
    static constexpr int64_t kMaxAnswerBytes = platform::HttpRequest::kDefaultMaxBodyBytes;

    void Post(const std::string& serverURL, const FormData& lstformData, Callback callback,
              int64_t maxAnswerBytes = kMaxAnswerBytes);
    void PostJson(const std::string& serverURL, const std::string& jsonstr, Callback callback,
                  int64_t maxAnswerBytes = kMaxAnswerBytes);

    static void ResetForTests();

  private:
    void Run(std::shared_ptr<platform::HttpRequest> request, bool logErrors, int64_t maxAnswerBytes,
             Callback callback);
};

}  // namespace tez
