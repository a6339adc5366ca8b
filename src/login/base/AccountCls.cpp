/*
 * Reads the login server's account record into static account state: the account's own fields, the
 * servers by id and the roles by role id. ResetData is the entry point and handles servers before
 * roles, because a role is read only if its server is listed. The record classes read into a
 * temporary and replace themselves at the end, so a bad field leaves the old record intact. The
 * remaining functions look up the current server and role or choose defaults from the two maps,
 * and the pointers they return lead into those maps.
 */
#include "login/base/AccountCls.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "core/CoreExceptions.h"
#include "core/LogMask.h"
#include "core/Logger.h"
#include "core/json/IntegerText.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

// The value of a required key: a missing one raises KeyNotFoundException.
JsonData Required(const JsonData& obj, std::string_view key) {
    return obj[key];
}

// The text form of a present value; numbers and texts alike.
std::string RequiredText(const JsonData& obj, std::string_view key) {
    return JsonReads::TextForm(Required(obj, key));
}

// Null is no object (and asking a null value its kind raises).
bool IsObj(const JsonData& v) {
    return !v.IsNull() && v.IsObject();
}

// A present key is true only when it reads as 1, so "new_user_can_enter": 0 closes a server, while
// a missing key keeps the fallback.
bool FlagIfKey(const JsonData& obj, std::string_view key, bool fallback) {
    return obj.ContainsKey(key) ? JsonReads::ToIntIfKey(obj, key, 0) == 1 : fallback;
}

// A number or a numeric text, as the login server sends either.
int64_t LongOfTextForm(const JsonData& v, std::string_view key) {
    // The number 12 and the text "12" both give 12; text that does not parse as an integer raises
    // FormatException.
    int64_t out = 0;
    if (TezJson::ParseIntegerText(JsonReads::TextForm(v), out) != std::errc())
        throw FormatException("The login record's \"" + std::string(key) + "\" is no integer");
    return out;
}

}  // namespace

// ---- SrvCls

void SrvCls::ResetSrv(const JsonData& js) {
    SrvCls read;
    read.id = Required(js, "server_id").ToInt();
    read.show_server_id = JsonReads::ToIntIfKey(js, "show_server_id", -1);
    read.name = Required(js, "server_name").ToText();
    read.host = Required(js, "ip").ToText();
    read.port = Required(js, "port").ToInt();
    read.close_time = Required(js, "close_time").ToInt();
    read.open_time = Required(js, "open_time").ToInt();
    read.create_time_offset = JsonReads::ToIntIfKey(js, "create_time_offset", 0);
    read.time_zone = Required(js, "time_zone").ToInt();
    read.new_user_default_enter = FlagIfKey(js, "new_user_default_enter", false);
    read.new_user_can_enter = FlagIfKey(js, "new_user_can_enter", true);
    read.status = JsonReads::ToIntIfKey(js, "status", 1);
    read.tip = JsonReads::ToTextIfKey(js, "tip", "");
    read.block = JsonReads::ToIntIfKey(js, "block", -1);
    // A missing block and an explicit -1 both become 0, so CompSrvsTime ranks them alike.
    if (read.block == -1) read.block = 0;
    read.debug_srv = JsonReads::ToIntIfKey(js, "debug_srv", 0);
    read.srvJs = js;
    // Whole or not at all; the role list stays the record's own.
    read.roleIDList = std::move(roleIDList);
    *this = std::move(read);
}

// Rebuilt from the account's roles at each call, so it follows role changes. The reference is to
// this record's own list, which the next call refills; a caller that needs the old contents copies
// them.
const std::vector<std::string>& SrvCls::GetRoleIDList() {
    if (!roleIDList) roleIDList.emplace();
    roleIDList->clear();
    for (const auto& entry : AccountCls::roles) {
        if (entry.value.server_id == id) roleIDList->push_back(entry.key);
    }
    return *roleIDList;
}

// ---- RoleCls

void RoleCls::ResetRIDCls(const std::string& roleId, const JsonData& js) {
    RoleCls read;
    read.role_id = RequiredText(js, "role_id");
    read.server_id = Required(js, "server_id").ToInt();
    read.level = Required(js, "level").ToInt();
    read.role_name = Required(js, "role_name").ToText();
    read.icon = Required(js, "icon").ToText();
    read.register_time = LongOfTextForm(Required(js, "register_time"), "register_time");
    // The token is not part of the server's role record, so it is carried over. It is moved last,
    // after the reads that can throw, so a failed read does not lose it.
    read.token = std::move(token);
    (void)roleId;
    *this = std::move(read);
}

// ---- AccountCls

namespace {

// Gives an empty text when the login content is null, has no "content" or holds something other
// than an object there.
std::string ContentText(std::string_view key) {
    const JsonData& js = AccountCls::qd_auth_contentJs;
    if (!IsObj(js) || !js.ContainsKey("content")) return "";
    const JsonData content = js["content"];
    return IsObj(content) ? JsonReads::TextForm(content, key) : "";
}

}  // namespace

std::string AccountCls::qd_content_uid() {
    return ContentText("uid");
}
std::string AccountCls::qd_content_name() {
    return ContentText("name");
}

SrvCls* AccountCls::current_srv() {
    // The generation is compared before the cached record is touched, since after a change of the
    // map the pointer may no longer be valid. The id check catches a new current_srv_index with an
    // unchanged map. A failed lookup caches null and is tried again at the next call.
    if (cachedSrv_ == nullptr || cachedSrvGeneration_ != servers.Generation() ||
        cachedSrv_->id != current_srv_index) {
        cachedSrv_ = servers.Get().Find(current_srv_index);
        cachedSrvGeneration_ = servers.Generation();
    }
    return cachedSrv_;
}

RoleCls* AccountCls::current_role() {
    // The empty id means no role is chosen. Below, the cache follows the same rules as in
    // current_srv.
    if (current_role_id.empty()) return nullptr;
    if (cachedRole_ == nullptr || cachedRoleGeneration_ != roles.Generation() ||
        cachedRole_->role_id != current_role_id) {
        cachedRole_ = roles.Get().Find(current_role_id);
        cachedRoleGeneration_ = roles.Generation();
    }
    return cachedRole_;
}

// Works as an update: a missing key leaves its field as it was, except for the phone, which is
// emptied first. With doClear the old account is dropped before anything is read, including
// servers and roles that the record does not mention.
void AccountCls::ResetData(const JsonData& accJs, bool doClear) {
    if (doClear) Clear();
    Logger::Info("AccountCls.ResetData: " + LogMask::Mask(TezJson::JsonMapper::ToJson(accJs)));
    const auto has = [&accJs](std::string_view key) { return accJs.ContainsKey(key); };
    if (has("uid")) uid = LongOfTextForm(accJs["uid"], "uid");
    if (has("timestamp")) timestamp = LongOfTextForm(accJs["timestamp"], "timestamp");
    if (has("reg_time")) reg_time = LongOfTextForm(accJs["reg_time"], "reg_time");
    if (has("token")) token = LongOfTextForm(accJs["token"], "token");
    if (has("openid")) openid = accJs["openid"].ToText();
    if (has("user_name")) user_name = accJs["user_name"].ToText();
    if (has("bind")) bind = accJs["bind"].ToInt();
    if (has("player_id")) player_id = LongOfTextForm(accJs["player_id"], "player_id");
    if (has("id_pi")) id_pi = accJs["id_pi"].ToText();
    if (has("ip")) ip = JsonReads::TextForm(accJs, "ip");
    phone.clear();
    if (has("phone")) phone = JsonReads::TextForm(accJs, "phone");
    if (has("qd_auth_content")) {
        // The content is JSON inside a text, parsed a second time here. If it does not parse or is
        // no object, it becomes null and the rest of the login record is still read.
        try {
            qd_auth_contentJs = TezJson::JsonMapper::ToObject(JsonReads::TextForm(accJs, "qd_auth_content"));
            if (!IsObj(qd_auth_contentJs)) qd_auth_contentJs = nullptr;
        } catch (const std::exception&) {
            qd_auth_contentJs = nullptr;
        }
    }

    if (has("server_list")) {
        const JsonData list = accJs["server_list"];
        if (IsObj(list) && list.ContainsKey("servers") && !list["servers"].IsNull() &&
            list["servers"].IsArray()) {
            // Collects the ids of this list so that servers absent from it can be removed
            // afterwards. With servers 1 and 2 known and a list of 2 and 3, 2 is updated, 3 added
            // and 1 removed; an empty array removes them all.
            std::unordered_set<int32_t> noted;
            for (const JsonData& element : list["servers"].Elements()) {
                const int32_t id = Required(element, "server_id").ToInt();
                // Read aside first: a record that does not read never enters the map.
                SrvCls read;
                // Starting from the old record lets ResetSrv keep its role list. If an id occurs
                // twice, the later element wins.
                if (const SrvCls* old = servers.Get().Find(id)) read = *old;
                read.ResetSrv(element);
                servers[id] = std::move(read);
                noted.insert(id);
            }
            servers.RemoveIf([&noted](const auto& e) { return !noted.contains(e.key); });
        }
    }

    // No "role_list" leaves the roles untouched, whereas one without usable "roles" empties them.
    if (!has("role_list")) return;
    const JsonData roleList = accJs["role_list"];
    // A null "roles" is no roles too.
    if (!IsObj(roleList) || !roleList.ContainsKey("roles") || roleList["roles"].IsNull()) {
        roles.Clear();
        return;
    }
    const JsonData members = roleList["roles"];
    // Roles the server no longer names go first; the loop then updates or adds the others.
    roles.RemoveIf([&members](const auto& e) { return !members.ContainsKey(e.key); });
    for (const TezJson::JsonMember& member : members.Members()) {
        const JsonData& ridJs = member.value;
        if (!servers.Contains(Required(ridJs, "server_id").ToInt())) continue;
        const std::string roleId(member.key);
        RoleCls read;
        // The old record is the starting point because ResetRIDCls keeps its token.
        if (const RoleCls* old = roles.Get().Find(roleId)) read = *old;
        read.ResetRIDCls(roleId, ridJs);
        roles[roleId] = std::move(read);
    }
}

// Leaves ip and phone as they are. The cached pointers are dropped together with the maps they
// point into.
void AccountCls::Clear() {
    uid = 0;
    timestamp = 0;
    reg_time = 0;
    token = 0;
    openid.clear();
    user_name.clear();
    bind = 0;
    player_id = 0;
    id_pi.clear();
    qd_auth_contentJs = nullptr;
    servers.Clear();
    roles.Clear();
    current_srv_index = -1;
    current_role_id.clear();
    cachedSrv_ = nullptr;
    cachedRole_ = nullptr;
}

RoleCls* AccountCls::GetRoleCls(const std::string& roleId) {
    return roleId.empty() ? nullptr : roles.Get().Find(roleId);
}

// If several roles are on the server, the first in map order is returned; null if there is none.
RoleCls* AccountCls::GetRoleClsFromSrvID(int32_t srvId) {
    for (auto& entry : roles)
        if (entry.value.server_id == srvId) return &entry.value;
    return nullptr;
}

std::vector<RoleCls*>& AccountCls::GetRoleClsListFromSrvID(int32_t srvId, std::vector<RoleCls*>& rtnVec) {
    // Emptied first, so a caller can reuse one vector for several servers.
    rtnVec.clear();
    for (auto& entry : roles)
        if (entry.value.server_id == srvId) rtnVec.push_back(&entry.value);
    return rtnVec;
}

std::vector<RoleCls*> AccountCls::GetRoleClsListFromSrvID(int32_t srvId) {
    std::vector<RoleCls*> list;
    GetRoleClsListFromSrvID(srvId, list);
    return list;
}

// Sorts the latest open_time first and, at equal times, the higher block: (300, 1) comes before
// (200, 9), and (300, 2) before (300, 1).
bool AccountCls::CompSrvsTime(const SrvCls& a, const SrvCls& b) {
    if (a.open_time != b.open_time) return a.open_time > b.open_time;
    return a.block > b.block;
}

// Picks the newest recommended server that new users can enter. If there is none, strict mode
// gives null and otherwise the newest of the other enterable servers is taken.
SrvCls* AccountCls::GetRecommendSrvCls(bool striceMode) {
    std::vector<SrvCls*> recommended;
    std::vector<SrvCls*> others;
    for (auto& entry : servers) {
        SrvCls& srv = entry.value;
        if (!srv.new_user_can_enter || srv.status == 4) continue;
        (srv.CaseReCmd() ? recommended : others).push_back(&srv);
    }
    // Needs a non-empty list, as it returns the front; both calls below come after that check. The
    // stable sort keeps map order between servers equal in time and block.
    const auto newest = [](std::vector<SrvCls*>& list) {
        std::stable_sort(list.begin(), list.end(),
                         [](const SrvCls* a, const SrvCls* b) { return CompSrvsTime(*a, *b); });
        return list.front();
    };
    if (!recommended.empty()) return newest(recommended);
    if (striceMode || others.empty()) return nullptr;
    return newest(others);
}

// The first role on a server flagged new_user_default_enter wins. Without such a role the loop
// ends on the last one in map order, and with no roles the result is null.
RoleCls* AccountCls::GetRecommendRoleCls() {
    RoleCls* last = nullptr;
    for (auto& entry : roles) {
        last = &entry.value;
        const SrvCls* srv = servers.Get().Find(last->server_id);
        if (srv != nullptr && srv->new_user_default_enter) return last;
    }
    return last;
}

// Falls back from the first flagged server to the first in the map, then to -1, the same value
// Clear gives current_srv_index.
int32_t AccountCls::GetDefaultSrvIndex() {
    for (const auto& entry : servers)
        if (entry.value.new_user_default_enter) return entry.key;
    return servers.empty() ? -1 : servers.begin()->key;
}

// Passes over roles whose server is not in the map; the empty result is what current_role takes as
// no role.
std::string AccountCls::GetDefaultLastRID() {
    for (const auto& entry : roles)
        if (servers.Contains(entry.value.server_id)) return entry.key;
    return "";
}

// Also empties the two fields that Clear keeps, so they do not carry over between tests.
void AccountCls::ResetForTests() {
    Clear();
    ip.clear();
    phone.clear();
}

}  // namespace tez
