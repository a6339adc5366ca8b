/*
 * Turns the account model's servers and roles into what the login lists draw: pointer lists, state
 * numbers, marks and texts. The two list fills store addresses of the model's own entries in the
 * shared instance, so they have to run again after the model gains or loses entries and before the
 * lists are read. The lookups by id are static and go to the model on each call, so they need no
 * fill first. Number and name texts share one server lookup and one split of the name at "@".
 */
#include "login/ServerRoleValue.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "app/CookieUtils.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/IndexMapListCFG.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"

namespace tez {

namespace {

// The result is null when the model has no such server, even after -1 was replaced, so callers
// test it before use.
const SrvCls* ServerOf(int32_t serverIndex) {
    return AccountCls::GetSrvCls(serverIndex == -1 ? AccountCls::current_srv_index : serverIndex);
}

// Number text and name of a name joined by "@": before the first "@", and up to a second one.
struct SplitName {
    std::string_view number;
    std::string_view name;
};

// "A@B@C" gives "A" and "B"; a name without "@" gives nothing. Both parts are views into the
// caller's text, so they must be copied before that text changes or goes away.
std::optional<SplitName> SplitAt(std::string_view full) {
    const std::size_t at = full.find('@');
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = full.substr(at + 1);
    // Without a second "@" the search yields npos, and substr then takes the whole rest.
    return SplitName{full.substr(0, at), rest.substr(0, rest.find('@'))};
}

// The list is sized before `each` runs and does not grow while it writes, so count must be at
// least the number of items put.
template <class T>
void Fill(std::vector<T*>& list, int32_t& len, std::size_t count, auto&& each) {
    // After a fill of 3 and then one of 2, the size stays 3 and len is 2; the third slot still
    // holds its old pointer.
    if (list.size() < count) list.resize(count, nullptr);
    len = 0;
    each([&](T* item) { list[static_cast<std::size_t>(len++)] = item; });
}

}  // namespace

ServerRoleValue& ServerRoleValue::instance() {
    static ProgramState<ServerRoleValue> shared{"ServerRoleValue.instance"};
    return shared;
}

void ServerRoleValue::ResetRoleList() {
    Fill(roleList, roleLen, AccountCls::roles.size(), [](auto put) {
        for (auto& entry : AccountCls::roles) put(&entry.value);
    });
}

void ServerRoleValue::ResetSrvList(bool /*exceptServerNoRoleAndNoNewEnter*/) {
    Fill(srvList, srvLen, AccountCls::servers.size(), [](auto put) {
        for (auto& entry : AccountCls::servers) put(&entry.value);
    });
}

void ServerRoleValue::Clear() {
    // Only the counts drop; the old pointers stay in the vectors.
    roleLen = 0;
    srvLen = 0;
}

int32_t ServerRoleValue::GetServerState(int32_t server_id) {
    const SrvCls* srv = AccountCls::GetSrvCls(server_id);
    if (srv == nullptr) return 0;
    // Status 1 gives 1 and status 4 gives 2; another status, such as the 3 that CaseReCmd tests
    // for, gives 0.
    if (srv->status == 1) return 1;
    return srv->status == 4 ? 2 : 0;
}

bool ServerRoleValue::CaseNew(int32_t server_id) {
    const SrvCls* srv = AccountCls::GetSrvCls(server_id);
    return srv != nullptr && srv->New();
}

bool ServerRoleValue::CaseReCmd(int32_t server_id) {
    const SrvCls* srv = AccountCls::GetSrvCls(server_id);
    return srv != nullptr && srv->status == 3;
}

bool ServerRoleValue::CaseNearLogin(int32_t server_id) {
    // Checked before the role is read, so an id that is not legal cannot match a role that carries
    // the same number.
    if (!AccountCls::IsSrvIDLegal(server_id)) return false;
    const RoleCls* role = AccountCls::GetRoleCls(CookieUtils::GetLastLoginRoleID());
    return role != nullptr && role->server_id == server_id;
}

bool ServerRoleValue::CaseServerLegal(int32_t server_id, int32_t groupIndex) {
    return groupIndex == 0 && AccountCls::IsSrvIDLegal(server_id);
}

std::string ServerRoleValue::GetRoleFromServer(int32_t server_id) {
    const RoleCls* role = AccountCls::GetRoleClsFromSrvID(server_id);
    return role != nullptr ? role->role_id : std::string();
}

std::string ServerRoleValue::GetRoleProcStr(const RoleCls* roleCls) {
    // The level packs three numbers: 2005003 is map index 2, then 5, then 3, shown as "5/3".
    if (roleCls == nullptr || roleCls->level < 1001) return "";
    const int64_t level = roleCls->level;
    const auto mapIndex = static_cast<int32_t>(level / 1000000);
    const TezJson::JsonData map = IndexMapListCFG::GetIndexMapCFG(mapIndex);
    const std::string name =
        !map.IsNull() && map.IsObject() ? TezJson::JsonReads::TextForm(map, "name") : std::string();
    // A map that is not found leaves the name empty, and the text then starts with the space.
    return name + " " + std::to_string(level % 1000000 / 1000) + "/" + std::to_string(level % 1000);
}

std::string ServerRoleValue::GetServerShowIDText(int32_t serverIndex) {
    const SrvCls* srv = ServerOf(serverIndex);
    if (srv == nullptr) return "";
    if (const auto split = SplitAt(srv->name)) return std::string(split->number);
    // A show_server_id of -1 means no separate display number, so the id itself is shown.
    const int32_t shown = srv->show_server_id == -1 ? srv->id : srv->show_server_id;
    return LanguageCFG::GetText("srvList_srvIndexName", Rep::GetRep("srvId", shown));
}

std::string ServerRoleValue::GetServerShowNameText(int32_t serverIndex) {
    const SrvCls* srv = ServerOf(serverIndex);
    if (srv == nullptr) return "";
    if (const auto split = SplitAt(srv->name)) return std::string(split->name);
    return srv->name;
}

std::string ServerRoleValue::GetServerShowFullName(int32_t serverIndex) {
    return GetServerShowIDText(serverIndex) + " " + GetServerShowNameText(serverIndex);
}

std::string ServerRoleValue::GetServerName(int32_t serverIndex) {
    const SrvCls* srv = ServerOf(serverIndex);
    return srv != nullptr ? srv->name : std::string();
}

std::string ServerRoleValue::GetSrvPeriodTabListStr(std::vector<int32_t>& tabList, int32_t& len) {
    tabList.clear();
    for (const auto& entry : AccountCls::servers) {
        const int32_t season = GetPeriodFromServerID(entry.value.id);
        if (std::find(tabList.begin(), tabList.end(), season) == tabList.end()) tabList.push_back(season);
    }
    std::sort(tabList.begin(), tabList.end());
    len = static_cast<int32_t>(tabList.size());
    // Here len is 1 while tabList is empty, so a tab index below len still has to be checked
    // against the list.
    if (len == 0) {
        len = 1;
        return GetIndexPeriodStr(0);
    }
    std::string labels;
    for (int32_t i = 0; i < len; ++i) {
        if (i > 0) labels += ",";
        // Labels go by position, not by season number: seasons 1 and 5 get the first and second
        // label.
        labels += GetIndexPeriodStr(i);
    }
    return labels;
}

std::string ServerRoleValue::GetIndexPeriodStr(int32_t v) {
    static constexpr std::array<std::string_view, 11> kLabels = {"一赛季", "二赛季", "三赛季",  "四赛季",
                                                                 "五赛季", "六赛季", "七赛季",  "八赛季",
                                                                 "九赛季", "十赛季", "十一赛季"};
    return v >= 0 && v < static_cast<int32_t>(kLabels.size())
               ? std::string(kLabels[static_cast<std::size_t>(v)])
               : std::string();
}

double ServerRoleValue::GetSrvSortPow(const SrvCls& srvCls) {
    // The flag outweighs the id while ids stay below 1e9: a flagged id 2 gives 100000.0002, an
    // unflagged id 9000 gives 0.9.
    return (srvCls.new_user_default_enter ? 1e5 : 0.0) + 1e-4 * srvCls.id;
}

}  // namespace tez
