/*
 * Sends queued user store requests one after another from a single coroutine. PostToUserStoreAsync
 * appends an entry and starts SendAll when no worker runs; SendAll then works until the queue is
 * empty, reporting each entry's result through its Done. Queue, headers and worker handle live in
 * one shared Client, which is why two workers must not run at once.
 */
#include "login/base/UserStoreHttpClient.h"

#include <deque>
#include <memory>

#include "core/Logger.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "login/base/PublisherSdkInfo.h"
#include "platform/frame/Routine.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/UrlPolicy.h"

namespace tez {

namespace {

// Holds its own copies of the strings, since the entry may wait several frames after the caller's
// references have ended.
struct Pending {
    std::string id;
    std::string key;
    std::string openId;
    UserStoreHttpClient::Done done;
};

// The one client of the process.
struct Client {
    // Replaced when the next request begins, so after an answer they still show the last request's
    // values.
    std::vector<std::pair<std::string, std::string>> headers;
    std::deque<Pending> queue;
    platform::RoutineHandle worker;
};

Client& TheClient() {
    static ProgramState<Client> client{"UserStoreHttpClient.client"};
    return client;
}

std::string BodyFor(const std::string& openId) {
    TezJson::JsonData self = TezJson::JsonData::NewObject();
    self.SetString("openid", openId);
    TezJson::JsonData authData = TezJson::JsonData::NewObject();
    authData.SetJsonData("self", self);
    TezJson::JsonData body = TezJson::JsonData::NewObject();
    body.SetJsonData("authData", authData);
    return body.ToJson();
}

platform::Routine SendAll() {
    Client& client = TheClient();
    while (!client.queue.empty()) {
        // Taken off the queue before the wait: posts made meanwhile only append behind it, and the
        // loop condition finds them afterwards.
        Pending next = std::move(client.queue.front());
        client.queue.pop_front();
        client.headers.clear();
        client.headers = {{"X-LC-Id", next.id}, {"X-LC-Key", next.key}, {"Accept", "application/json"}};
        const std::string url = PublisherSdkInfo::ServerUrl + UserStoreHttpClient::kUsersPath;
        bool ok = false;
        std::string reply;
        std::string error;
        // Tested before a request exists, so the key header is not sent to a refused address. The
        // entry still ends in its Done, with an empty reply, and the loop goes on.
        if (!platform::UrlPolicy::IsSecureOrLoopback(url)) {
            error = "the user store address is not https: " + url;
        } else {
            std::shared_ptr<platform::HttpRequest> request =
                platform::HttpRequest::PostRaw(url, BodyFor(next.openId), "application/json");
            for (const auto& [name, value] : client.headers) request->SetHeader(name, value);
            request->Send();
            // Built before the co_await: GCC 12 destroys a capturing lambda written inside one twice.
            const std::function<bool()> isDone = [request] { return request->IsDone(); };
            co_await platform::WaitUntil(isDone);
            // Read before the result is judged, so Done receives the body of a failed answer too,
            // for example the text that came with a 404.
            reply = request->Text();
            const long status = request->ResponseCode();
            // A network error comes first and supplies its own text; the status counts only
            // without one. 200 to 299 succeed: 201 is ok, 302 is an error.
            if (request->IsNetworkError())
                error = request->Error();
            else if (status < 200 || status > 299)
                error = "Response status code does not indicate success: " + std::to_string(status);
            else
                ok = true;
        }
        // The worker still counts as running here, so a Done that posts again only adds to the
        // queue, and this loop sends it.
        if (next.done) next.done(ok, reply, error);
    }
}

}  // namespace

void UserStoreHttpClient::PostToUserStoreAsync(const std::string& id, const std::string& key,
                                               const std::string& openId, Done done) {
    Client& client = TheClient();
    client.queue.push_back(Pending{id, key, openId, std::move(done)});
    // A second worker would overwrite the shared headers while the first still waits for its
    // answer.
    if (!client.worker.IsRunning()) client.worker = platform::RoutineHost::Persistent().Start(SendAll());
}

const std::vector<std::pair<std::string, std::string>>& UserStoreHttpClient::DefaultHeaders() {
    return TheClient().headers;
}

bool UserStoreHttpClient::Busy() {
    return TheClient().worker.IsRunning();
}

}  // namespace tez
