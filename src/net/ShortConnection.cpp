/*
 * Sends a form over HTTP and hands the caller parsed JSON instead of text. RequestPhp wraps a call
 * in a shared ShortNet, whose RunShortNet posts the form and whose actionResult turns the answer
 * into the callback. The static state is the running flag, the last task id and one scratch form
 * for JSON requests; a ShortNet holds its own copy of its form, so requests do not disturb one
 * another.
 */
#include "net/ShortConnection.h"

#include <exception>
#include <memory>

#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"

namespace tez {

ShortNet::ShortNet(std::string url_, HttpNetworkManager::FormData postDict_, ResultCallBack callback,
                   uint32_t taskId_)
    : url(std::move(url_)),
      postDict(std::move(postDict_)),
      resultCallBack(std::move(callback)),
      taskId(taskId_) {}

void ShortNet::RunShortNet() {
    HttpNetworkManager* manager = HttpNetworkManager::Instance();
    if (manager == nullptr) {
        Logger::Error("ShortNet: no HttpNetworkManager for {0}", url);
        actionResult(true, "");
        return;
    }
    // The manager builds the request from the form now.
    auto self = shared_from_this();
    // shared_from_this needs an object already owned by a shared_ptr, so a ShortNet must be made
    // as RequestPhp makes it, not on the stack.
    manager->Post(
        url, postDict, [self](bool err, const std::string& text) { self->actionResult(err, text); },
        maxAnswerBytes);
}

void ShortNet::actionResult(bool err, const std::string& rstStr) {
    if (err) {
        if (resultCallBack) resultCallBack(true, TezJson::JsonData(nullptr));
        return;
    }
    TezJson::JsonData reply(nullptr);
    std::string failure;
    try {
        reply = TezJson::JsonMapper::ToObject(rstStr);
        // The reader skips what it cannot read: a body with no JSON value in it is not a reply.
        if (reply.IsNull() || reply.GetJsonType() == TezJson::JsonType::None)
            failure = "no JSON value in the reply";
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // A body without a value and a throwing parser both end here, so a bad reply gives one log
    // line and one callback.
    if (!failure.empty()) {
        Logger::Error(" 通信解码错误 url = " + url + ", " + failure +
                      " _rstStr = " + Logger::Excerpt(rstStr));
        if (resultCallBack) resultCallBack(true, TezJson::JsonData::NewObject());
        return;
    }
    if (resultCallBack) resultCallBack(false, reply);
}

void ShortConnection::Init() {
    // RequestPhp comes through here, so a request after Dispose sets the flag again.
    if (running) return;
    running = true;
}

void ShortConnection::Dispose() {
    if (!running) return;
    running = false;
}

uint32_t ShortConnection::RequestPhp(const std::string& url, const TezJson::JsonData& jsonPmObj,
                                     ShortNet::ResultCallBack callback, int64_t maxAnswerBytes) {
    // The form outlives the call: without the clear, a second request would carry two json fields.
    PostDict.clear();
    PostDict.emplace_back("json", jsonPmObj.ToJson());
    return RequestPhp(url, PostDict, std::move(callback), maxAnswerBytes);
}

uint32_t ShortConnection::RequestPhp(const std::string& url, const HttpNetworkManager::FormData& postDict,
                                     ShortNet::ResultCallBack callback, int64_t maxAnswerBytes) {
    Init();
    auto net = std::make_shared<ShortNet>(url, postDict, std::move(callback), ++m_net_taskId);
    // Set before RunShortNet, which passes the limit on to Post.
    net->maxAnswerBytes = maxAnswerBytes;
    net->RunShortNet();
    return net->taskId;
}

void ShortConnection::ResetForTests() {
    running = false;
    m_net_taskId = 0;
    PostDict.clear();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"ShortConnection.ResetForTests", [] { ShortConnection::ResetForTests(); }};
}  // namespace

}  // namespace tez
