// The signed-in account as the other subsystems read it: account id, current role and server.
// Only the data the shell reads so far; the login flow that fills it comes with the login
// subsystem. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace tez {

struct SrvCls {
    int32_t id = 0;
    std::string name;
    int32_t debug_srv = 0;
    // Whole hours east of UTC.
    int32_t time_zone = 0;
    // The game server's address.
    std::string host;
    int32_t port = 0;
    // Closed to logins.
    int32_t block = 0;
};

struct RoleCls {
    int32_t server_id = 0;
    std::string role_id;
    std::string token;
};

class AccountCls {
public:
    // The logged-in account id; empty before a login.
    static inline std::string openid;
    // The decimal id of the current role; empty before a role is chosen.
    static inline std::string current_role_id;
    static inline RoleCls current_role;
    static inline int32_t current_srv_index = 0;
    static inline std::map<int32_t, SrvCls> servers;

    // The server at current_srv_index, or none.
    static const SrvCls* current_srv() {
        auto it = servers.find(current_srv_index);
        return it == servers.end() ? nullptr : &it->second;
    }

    static void ResetForTests() {
        openid.clear();
        current_role_id.clear();
        current_role = RoleCls{};
        current_srv_index = 0;
        servers.clear();
    }
};

}  // namespace tez
