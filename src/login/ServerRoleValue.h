// The account's servers and roles as the login screens show them: reusable lists of the roles
// and servers, the servers' states, display numbers and names, the roles' progress texts and the
// season tabs of the server list. Every read goes to AccountCls. Server arguments are server ids;
// -1 stands for the current server in the display texts. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "login/base/AccountCls.h"

namespace tez {

class ServerRoleValue {
  public:
    static ServerRoleValue& instance();

    // The lists only grow; entries at or beyond the fill count are stale and not to be read.
    std::vector<RoleCls*> roleList;
    int32_t roleLen = 0;
    std::vector<SrvCls*> srvList;
    int32_t srvLen = 0;

    // Every role, in the account's order.
    void ResetRoleList();
    // Every server; the flag has no effect.
    void ResetSrvList(bool exceptServerNoRoleAndNoNewEnter);
    void Clear();

    // 1 normal, 2 under maintenance, 0 otherwise or unknown.
    static int32_t GetServerState(int32_t server_id);
    static bool CaseNew(int32_t server_id);
    static bool CaseReCmd(int32_t server_id);
    // The role last logged in with this account is on that server.
    static bool CaseNearLogin(int32_t server_id);
    static bool CaseServerLegal(int32_t server_id, int32_t groupIndex);
    // The first role's id on that server; "" when none.
    static std::string GetRoleFromServer(int32_t server_id);
    // "map name first/second" of the role's progress; "" below 1001.
    static std::string GetRoleProcStr(const RoleCls* roleCls);
    // The display number text: the part before "@" of the name, else "srvList_srvIndexName".
    static std::string GetServerShowIDText(int32_t serverIndex);
    static std::string GetServerNameL(int32_t server_id) { return GetServerShowIDText(server_id); }
    // The display name: the part after "@" of the name, else the name.
    static std::string GetServerShowNameText(int32_t serverIndex);
    static std::string GetServerNameR(int32_t server_id) { return GetServerShowNameText(server_id); }
    static std::string GetServerShowFullName(int32_t serverIndex);
    // The raw name; "" for an unknown server.
    static std::string GetServerName(int32_t serverIndex);
    // The season of a server.
    static int32_t GetPeriodFromServerID(int32_t server_id) { return server_id / 1000; }
    // The seasons of all servers, ascending, into tabList; their tab labels joined by ",".
    static std::string GetSrvPeriodTabListStr(std::vector<int32_t>& tabList, int32_t& len);
    // The label of tab v; "" beyond the eleventh.
    static std::string GetIndexPeriodStr(int32_t v);
    // Proposed servers first, then by id.
    static double GetSrvSortPow(const SrvCls& srvCls);
};

}  // namespace tez
