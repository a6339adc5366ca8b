// The signed-in account as the whole client reads it: its ids and token, the game servers it may
// enter, its roles on them, and the server and role chosen for this login. Built from the login
// server's account record by every account login and updated by the role-creation reply; memory
// only (the tokens are never written anywhere). Both maps keep the order of the reply, and every
// "first" below means first in that order. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

// One game server, from one element of "server_list"."servers".
struct SrvCls {
    // Server-local calendar days from `openTime` to today, by the game clock; default: 0, as
    // no clock is started yet.
    static inline ServiceHook<int(int64_t openTime)> daysSinceOpen{"SrvCls.daysSinceOpen",
                                                                   [](int64_t) { return 0; }};

    int32_t id = -1;
    // The number shown instead of the id; -1: show the id.
    int32_t show_server_id = -1;
    // May hold a display number and a display name joined by "@".
    std::string name;
    // The game server's address.
    std::string host;
    int32_t port = -1;
    // Unix seconds.
    int32_t close_time = 0;
    int32_t open_time = 0;
    int32_t create_time_offset = 0;
    // Whole hours east of UTC.
    int32_t time_zone = 8;
    // Proposed to new players.
    bool new_user_default_enter = false;
    // Open to players without a role there.
    bool new_user_can_enter = true;
    // 1 normal, 3 recommended, 4 under maintenance.
    int32_t status = 1;
    // Shown when the server refuses entry.
    std::string tip;
    int32_t block = 0;
    int32_t debug_srv = 0;
    // The element as received.
    TezJson::JsonData srvJs;
    // GetRoleIDList's list, refilled per call; none until the first call and after Dispose.
    std::optional<std::vector<std::string>> roleIDList;

    // Reads the element; a required key missing or of the wrong kind raises and leaves the
    // record as it was.
    void ResetSrv(const TezJson::JsonData& srvJs);
    bool CaseReCmd() const { return status == 3 || new_user_default_enter; }
    // Fewer than 4 server-local days since the opening day.
    bool New() const { return daysSinceOpen(open_time) < 4; }
    // The ids of the account's roles on this server.
    const std::vector<std::string>& GetRoleIDList();
    void Dispose() { roleIDList.reset(); }
};

// One role, from one member of "role_list"."roles" (the member's name is its id).
struct RoleCls {
    std::string role_id;
    int32_t server_id = -1;
    // Map index x 1,000,000 + first count x 1000 + second count.
    int64_t level = 0;
    std::string role_name;
    std::string icon;
    int64_t register_time = 0;
    // Set by the role-token request; memory only.
    std::string token;

    // Every key is required: one missing or of the wrong kind raises and leaves the record as it
    // was.
    void ResetRIDCls(const std::string& roleId, const TezJson::JsonData& ridJs);
};

class AccountCls {
  public:
    static inline ProgramState<int64_t> uid{"AccountCls.uid", 0};
    static inline ProgramState<int64_t> timestamp{"AccountCls.timestamp", 0};
    static inline ProgramState<int64_t> reg_time{"AccountCls.reg_time", 0};
    // The account token; memory only, masked in every log line.
    static inline ProgramState<int64_t> token{"AccountCls.token", 0};
    static inline ProgramState<std::string> openid{"AccountCls.openid"};
    static inline ProgramState<std::string> user_name{"AccountCls.user_name"};
    static inline ProgramState<int32_t> bind{"AccountCls.bind", 0};
    static inline ProgramState<int64_t> player_id{"AccountCls.player_id", 0};
    // The passed real-name check's identifier; empty when none.
    static inline ProgramState<std::string> id_pi{"AccountCls.id_pi"};
    static inline ProgramState<std::string> ip{"AccountCls.ip"};
    static inline ProgramState<std::string> phone{"AccountCls.phone"};
    // The login SDK's authentication content; null when absent or not parsed.
    static inline ProgramState<TezJson::JsonData> qd_auth_contentJs{"AccountCls.qd_auth_contentJs",
                                                                    TezJson::JsonData{nullptr}};
    static inline ProgramState<OrderedMap<int32_t, SrvCls>> servers{"AccountCls.servers"};
    static inline ProgramState<OrderedMap<std::string, RoleCls>> roles{"AccountCls.roles"};
    // The chosen server's id (not a list index); -1 when none.
    static inline ProgramState<int32_t> current_srv_index{"AccountCls.current_srv_index", -1};
    // The chosen role's id; empty when none.
    static inline ProgramState<std::string> current_role_id{"AccountCls.current_role_id"};

    // "content"."uid" and "content"."name" of the authentication content; "" when missing.
    static std::string qd_content_uid();
    static std::string qd_content_name();
    // The server of current_srv_index and the role of current_role_id, or null.
    static SrvCls* current_srv();
    static RoleCls* current_role();

    // Fills the record from an account record (clearing it first when asked). A server element
    // or role member that does not read raises out of here; the maps then hold only whole
    // records, the old ones and those read before it.
    static void ResetData(const TezJson::JsonData& accJs, bool doClear);
    // Everything but ip and phone back to empty.
    static void Clear();

    static SrvCls* GetSrvCls(int32_t srvId) { return servers.Get().Find(srvId); }
    static bool IsSrvIDLegal(int32_t srvId) { return servers.Contains(srvId); }
    static RoleCls* GetRoleCls(const std::string& roleId);
    static RoleCls* GetRoleClsFromSrvID(int32_t srvId);
    // Every role on that server, into rtnVec after emptying it.
    static std::vector<RoleCls*>& GetRoleClsListFromSrvID(int32_t srvId, std::vector<RoleCls*>& rtnVec);
    static std::vector<RoleCls*> GetRoleClsListFromSrvID(int32_t srvId);
    // The server proposed to a new player; in strict mode only a recommended one.
    static SrvCls* GetRecommendSrvCls(bool striceMode);
    // Newest opening first, then the higher block.
    static bool CompSrvsTime(const SrvCls& a, const SrvCls& b);
    // The first role on a proposed server, else the last role; null without roles.
    static RoleCls* GetRecommendRoleCls();
    // The first proposed server's id, else the first server's, else -1.
    static int32_t GetDefaultSrvIndex();
    // The first role whose server is known; "" when none.
    static std::string GetDefaultLastRID();

    // Mid-test, no account (the reset after each test does this by itself).
    static void ResetForTests();

  private:
    static inline ProgramState<SrvCls*> cachedSrv_{"AccountCls.cachedSrv_", nullptr};
    static inline ProgramState<uint64_t> cachedSrvGeneration_{"AccountCls.cachedSrvGeneration_", 0};
    static inline ProgramState<RoleCls*> cachedRole_{"AccountCls.cachedRole_", nullptr};
    static inline ProgramState<uint64_t> cachedRoleGeneration_{"AccountCls.cachedRoleGeneration_", 0};
};

}  // namespace tez
