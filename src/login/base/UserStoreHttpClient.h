// The direct request to the publisher's user store: one client for the process whose default
// headers (the application id and key, Accept) are cleared and set again for each request, so
// requests never overlap: a second one waits until the first has its answer. The key header is
// a secret and is never logged. Main thread only; answers come on later frames.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tez {

class UserStoreHttpClient {
  public:
    static constexpr const char* kUsersPath = "/1.1/users";
    // (ok, the reply body, the error text when not ok).
    using Done = std::function<void(bool ok, const std::string& reply, const std::string& error)>;

    // POSTs {"authData": {"self": {"openid": openId}}} to the backend's users path.
    static void PostToUserStoreAsync(const std::string& id, const std::string& key, const std::string& openId,
                                     Done done);

    // The headers of the request being sent, as the client holds them (values included: for
    // tests, never for log lines).
    static const std::vector<std::pair<std::string, std::string>>& DefaultHeaders();
    static bool Busy();
};

}  // namespace tez
