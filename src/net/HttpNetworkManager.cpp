#include "net/HttpNetworkManager.h"

#include "core/Logger.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez {

namespace {

platform::Routine RequestIE(std::shared_ptr<platform::HttpRequest> request, bool logErrors,
                            HttpNetworkManager::Callback callback) {
    // Polled by hand: a capturing condition passed to WaitUntil is destroyed twice by this
    // compiler (GCC 12), which released the request early. At least one frame even when the
    // request is done already (a fast loopback answer): callers are never answered inside Post.
    do co_await platform::NextFrame();
    while (!request->IsDone());
    const bool isError = request->IsNetworkError() || request->IsHttpError();
    if (isError && logErrors) {
        Logger::Warning("isNetworkError: {0}", request->IsNetworkError());
        Logger::Warning("isHttpError: {0}", request->IsHttpError());
        Logger::Warning("request: {0}", request->Description());
        Logger::Warning("error: {0}", request->Error());
        Logger::Warning("responseCode: {0}", static_cast<int64_t>(request->ResponseCode()));
    }
    if (callback) callback(isError, isError ? request->Error() : request->Text());
}

}  // namespace

void HttpNetworkManager::Post(const std::string& serverURL, const FormData& lstformData, Callback callback,
                              int64_t maxAnswerBytes) {
    Run(platform::HttpRequest::PostForm(serverURL, lstformData), true, maxAnswerBytes, std::move(callback));
}

void HttpNetworkManager::PostJson(const std::string& serverURL, const std::string& jsonstr, Callback callback,
                                  int64_t maxAnswerBytes) {
    auto request = platform::HttpRequest::PostRaw(serverURL, jsonstr, "application/json;charset='utf-8'");
    Run(std::move(request), false, maxAnswerBytes, std::move(callback));
}

void HttpNetworkManager::Run(std::shared_ptr<platform::HttpRequest> request, bool logErrors,
                             int64_t maxAnswerBytes, Callback callback) {
    request->SetTimeouts(connectTimeoutMs, totalTimeoutMs);
    request->SetMaxBodyBytes(maxAnswerBytes);
    request->Send();
    // The routine lives with this manager's object; the request goes with the routine's frame.
    platform::RoutineHost::OnObject(Object())
        .Start(RequestIE(std::move(request), logErrors, std::move(callback)))
        .Detach();
}

void HttpNetworkManager::ResetForTests() {
    connectTimeoutMs = 10000;
    totalTimeoutMs = 30000;
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"HttpNetworkManager.ResetForTests", [] { HttpNetworkManager::ResetForTests(); }};
}  // namespace

}  // namespace tez
