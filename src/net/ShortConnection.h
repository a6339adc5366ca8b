// Form POSTs whose single field "json" carries a JSON object, with the reply parsed before the
// callback sees it: (true, null) when the request failed, (true, an empty object) when the body
// is not JSON, (false, the parsed body) otherwise. Callbacks run on the main thread at a later
// frame (HttpNetworkManager). No retry; a task id cannot cancel anything. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "net/HttpNetworkManager.h"

namespace tez {

// One request; kept alive by its pending callback.
class ShortNet : public std::enable_shared_from_this<ShortNet> {
  public:
    using ResultCallBack = std::function<void(bool err, const TezJson::JsonData& reply)>;

    std::string url;
    HttpNetworkManager::FormData postDict;
    ResultCallBack resultCallBack;
    uint32_t taskId = 0;
    int64_t maxAnswerBytes = HttpNetworkManager::kMaxAnswerBytes;

    ShortNet(std::string url, HttpNetworkManager::FormData postDict, ResultCallBack callback,
             uint32_t taskId);

    void RunShortNet();
    void actionResult(bool err, const std::string& rstStr);
};

class ShortConnection {
  public:
    static inline ProgramState<bool> running{"ShortConnection.running", false};
    // The last task id handed out; ids start at 1.
    static inline ProgramState<uint32_t> m_net_taskId{"ShortConnection.m_net_taskId", 0};
    // The one form used by RequestPhp with a JSON object; read when the request starts.
    static inline ProgramState<HttpNetworkManager::FormData> PostDict{"ShortConnection.PostDict"};

    static void Init();
    static void Dispose();

    // An answer longer than maxAnswerBytes fails as (true, null).
    static uint32_t RequestPhp(const std::string& url, const TezJson::JsonData& jsonPmObj,
                               ShortNet::ResultCallBack callback,
                               int64_t maxAnswerBytes = HttpNetworkManager::kMaxAnswerBytes);
    static uint32_t RequestPhp(const std::string& url, const HttpNetworkManager::FormData& postDict,
                               ShortNet::ResultCallBack callback,
                               int64_t maxAnswerBytes = HttpNetworkManager::kMaxAnswerBytes);

    static void ResetForTests();
};

}  // namespace tez
