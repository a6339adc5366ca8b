/*
 * Plays the servers a game client talks to, from JSON files read at the start. The HTTP side gives
 * out the app information, the table sync, the notice, the account logins and the user store; the
 * game link turns a command text into a list of steps to play back. Login crosses both sides:
 * "role_login" issues an account token, "role_get_token" trades it for a role token, and the game
 * link's "c2s_role_id_login" asks for that one. Role changes go through the shared role data,
 * mostly by RoleUpdate, which stores the change, raises the key's counter and returns the push.
 * loginMutex_ guards accounts, codes and tokens, roleMutex_ the role data, battleMutex_ the
 * recorded battle traffic; resPointMutex_ is taken before roleMutex_.
 */
#include "main/standin/LocalServers.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <zlib.h>

#include "core/Base64.h"
#include "core/HashUtils.h"
#include "core/json/JsonData.h"
#include "core/json/JsonKinds.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "platform/sdk/PublisherSdk.h"

namespace tez::standin {

using TezJson::JsonData;
using TezJson::JsonMapper;
using TezJson::JsonReads;

namespace {

// The record in the table directory that maps a table's name to its version. A table that is not
// named here is not loaded at the start, so neither the sync nor TableObject can find it.
constexpr const char* kVersionsTable = "___cfgVers";
constexpr const char* kBattleAdditionalFile = "battleAdditional.json";
constexpr const char* kMissionsFile = "missions.json";
// The fight preview's rank-war tips and their battles, and the world boss's switch price.
constexpr const char* kRankWarFile = "rankWar.json";
constexpr const char* kWorldBossFile = "worldBoss.json";
constexpr const char* kGiftCodesFile = "giftCodes.json";
// The sample table part that holds the rename's reward lists.
constexpr const char* kRenameCostTable = "rwdListCon_role";
// The path the app information names for the sync.
constexpr const char* kSyncPath = "/req_get_all_cfg_to_client_v1.php";
constexpr const char* kUserStoreUsersPath = "/1.1/users";
// The platform name under which the SDK's store keeps phone users.
constexpr const char* kUserStorePhonePlatform = "mobileSMS";

// Binary mode keeps the bytes as they are on disk, with no newline translation. An empty file
// gives an empty text; a file that cannot be opened throws.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("stand-in: cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An object read from a file; anything else is refused with the file's name.
JsonData ReadObject(const std::string& path) {
    JsonData value;
    // ReadFile runs inside the try as well, so a missing file is reported by the same message as
    // one that does not parse, with the inner reason at its end.
    try {
        value = JsonMapper::ToObject(ReadFile(path));
    } catch (const std::exception& e) {
        throw std::runtime_error("stand-in: " + path + " does not read: " + e.what());
    }
    // Kept outside the try, so a file that parses to an array or a plain value gets its own
    // message instead of being wrapped as a parse failure.
    if (value.IsNull() || !value.IsObject())
        throw std::runtime_error("stand-in: " + path + " holds no object");
    return value;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not expanded again. The searched text must not be empty: an empty one is found at every position
// and the loop would not end.
std::string ReplaceAll(std::string text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// A push as the game server frames it: its command, the server's clock and the values.
std::string Push(const std::string& cmd, const std::string& values) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    // Both stamps come from the one clock reading above, so they cannot disagree: 1700000000123 ms
    // gives the timestamp 1700000000.
    return R"({"cmd":")" + cmd + R"(","timestamp":)" + std::to_string(ms / 1000) +
           R"(,"millisecond_timestamp":)" + std::to_string(ms) + R"(,"values":)" + values + "}";
}

// A number read from a number or a decimal text; the fallback otherwise.
int64_t LongOf(const JsonData& obj, const char* key, int64_t fallback) {
    // A null value, a value that is no object and a missing key end alike in the fallback, so
    // callers choose a fallback that cannot pass for a real id, often -1.
    if (obj.IsNull() || !obj.IsObject() || !obj.ContainsKey(key)) return fallback;
    const JsonData v = obj[key];
    if (JsonReads::IsNumber(v)) return v.ToLong();
    if (v.IsString()) {
        try {
            // stoll reads the leading digits and ignores what follows, so "12abc" counts as 12. A
            // text without digits and a number beyond 64 bits both throw and end in the fallback.
            return std::stoll(v.ToText());
        } catch (const std::exception&) {
            return fallback;
        }
    }
    return fallback;
}

// Equal lengths compared whole, so the time says nothing of where they differ.
bool SameDigest(const std::string& a, const std::string& b) {
    // A different length is told at once. That gives nothing away for hex digests, whose length is
    // fixed by the hash and not by the input.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    // Differing bits are gathered over the full length instead of stopping at the first
    // difference. The characters are compared exactly, so stored hex digests must use the same
    // letter case as HashUtils gives.
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

// A sample account (or one the test login made), as the login server keeps it.
struct LoginAccount {
    // Empty for an account that has no phone. The searches by phone skip empty ones, so that a
    // request without a phone cannot match such an account.
    std::string phone;
    // Put in front of the password before hashing. While it is empty PwdMatches refuses any
    // password for the account.
    std::string salt;
    // The hex SHA-256 of the salt followed by the password; the two must be replaced together
    // whenever the salt changes.
    std::string pwdSha256;
    // The uid text that the test login sends. Accounts made by a phone registration have none.
    std::string testUid;
    // The numeric id, unique because new accounts draw it from nextUid, which ReadAccounts keeps
    // above the uids of the file.
    int64_t uid = 0;
    // Names the account in the requests after the login. A test account takes its uid text for it,
    // a registered phone account "phone-" and its uid.
    std::string openid;
    std::string userName;
    int32_t bind = 0;
    int64_t playerId = 0;
    int64_t regTime = 0;
    // Empty until AnswerIdVerify gives the account one, unless the accounts file brings it.
    std::string idPi;
    // Role id to its record, in the order made.
    std::vector<std::pair<std::string, JsonData>> roles;
    // 0 until verified.
    int64_t token = 0;
};

// What the constructor loads and the answers change. Tables, versions, rank-war answers, stored
// wars, battle additions and the missions record stay as loaded, so they are read without a lock.
// Accounts, phone codes, role tokens and the random generator need loginMutex_; role data,
// counters, refreshed areas and used gift codes need roleMutex_; the city points need
// resPointMutex_.
struct LocalServers::Data {
    // The tables in the versions record's order, with their versions.
    std::vector<std::pair<std::string, int32_t>> versions;
    // Parallel to the versions: the text at an index belongs to the name at the same index, so the
    // two lists must grow together. The texts already carry their version in "ver".
    std::vector<std::string> tableTexts;
    // Holds "$HOST" wherever this server's address belongs; AnswerHttp fills it in for each
    // request.
    std::string appInfoTemplate;
    std::string notice;
    // The role of the sample file. The role that is logged in may be another one and is kept apart
    // in loggedInRole_.
    int64_t roleId = 0;
    JsonData roleData;  // data key to its value
    // The counter that a data key has before its first change; entries of keyCounts start from it,
    // and RoleUpdates subtracts it again.
    int32_t roleValCount = 1;
    // The update counter of each data key that an answer changed.
    std::map<std::string, int32_t> keyCounts;
    // A vector, so adding or erasing an account may move the others. A pointer into it holds until
    // the next such change and needs loginMutex_ held for as long as it is used.
    std::vector<LoginAccount> accounts;
    JsonData servers;    // "server_list"."servers"
    JsonData roleEntry;  // the sample role's member of "role_list"."roles"
    // The uid for the next account made. ReadAccounts raises it when the file holds this number or
    // a higher one.
    int64_t nextUid = 200001;
    // The id for the next role made, one above the sample role at first; the "moreRoles" of the
    // accounts file take their ids from it before a client can create one.
    int64_t nextRoleId = 0;
    // The role token last issued per role id (a role login must bring it).
    std::map<std::string, std::string> roleTokens;
    // Seeded from the system's random device, so tokens, salts and phone codes differ from run to
    // run. It has state of its own and is used under loginMutex_.
    std::mt19937_64 random{std::random_device{}()};
    // A new account token: positive and never 0 (0 is "not logged in").
    int64_t NewToken() { return static_cast<int64_t>(random() >> 1) | 1; }
    // Per phone (as sent), the SMS code last issued: its time and what it is for (2 register,
    // 3 reset; a resend keeps the first purpose).
    struct PhoneCode {
        std::string code;
        // In seconds of PhoneNow, which may be a set clock; both the resend delay and the code's
        // life are counted from here.
        int64_t time = 0;
        // 0 is the code of a phone binding, whose request names no status.
        int32_t purpose = 0;
    };
    // One entry per phone: a newer code replaces the older one, which then no longer works.
    std::map<std::string, PhoneCode> phoneCodes;
    // The user store's application id, and a digest of its key (the key itself is a secret of
    // the deployment's launch configuration).
    std::string userStoreId;
    // In hex; AnswerUserStore hashes the key a request brings and compares the digests.
    std::string userStoreKeySha256;
    // The sample identities (name and card number) as salted digests, never in the clear.
    std::vector<std::pair<std::string, std::string>> identities;
    // "c2s_battle_additional": the sample additions by fight type, as JSON texts.
    std::map<std::string, std::string> battleAdditional;
    // "c2s_rid_mission": "firstRefresh" (area -> the mission ids its first refresh starts) and
    // "failOnServer" (mission id -> the term the server finds failing on completion).
    JsonData missions = JsonData::NewObject();
    // The areas whose first refresh has started its missions.
    std::set<std::string> refreshedAreas;
    // "c2s_rank_war": the answer by city; "c2s_get_war": the stored battle by war key, compressed.
    std::map<std::string, std::string> rankWarAnswers;
    std::map<std::string, std::string> storedWars;
    // "c2s_world_boss": the price taken from the role's "materials" before the answer.
    std::string wbPriceId;
    int64_t wbPrice = 0;
    // "c2s_use_gift_code": each sample code to its success message, and the codes redeemed.
    JsonData giftCodes = JsonData::NewObject();
    std::set<std::string> usedGiftCodes;
    // The sample chapter's held resource points by key (made from the role's "resPoints" and one
    // point of another lord at the first resource-point command); free points have no record.
    JsonData cityPoints{nullptr};
};

namespace {

// A stored battle as the server hands it over: the JSON text in one zlib stream, then Base64.
std::string CompressedBase64(const std::string& text) {
    // compressBound gives the largest size the stream can take, so compress cannot run out of
    // room. The variable goes in as the room and comes back as the real length.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<uint8_t> out(size);
    if (compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()),
                 static_cast<uLong>(text.size())) != Z_OK)
        throw std::runtime_error("the stand-in cannot compress a stored battle");
    // Cuts the unused end of the buffer away before encoding, as those bytes are no part of the
    // stream.
    out.resize(size);
    return Base64::Encode(out);
}

}  // namespace

// Loads everything first and installs the two handlers last, so that no request is answered from
// half-loaded data. The order inside matters too: ReadAccounts needs the role id from role.json,
// and the rank wars need the table directory. A required file that is missing or does not read
// throws and ends the construction.
LocalServers::LocalServers(const std::string& tableDir, const std::string& answerDir, uint16_t initPort)
    : data_(std::make_unique<Data>()), http_(nullptr, initPort) {
    const JsonData versions = ReadObject(tableDir + "/" + kVersionsTable + ".json");
    for (const auto& member : versions.Members()) {
        // The member's key is only a view, so the name is copied into a string that outlives the
        // parsed record.
        const std::string name(member.key.View());
        data_->versions.emplace_back(name, member.value.ToInt());
        // Read once: a table that does not read stops the start, not a sync later. The client
        // records the version a table carries, so it carries the one of the record.
        JsonData table = ReadObject(tableDir + "/" + name + ".json");
        table.SetInt("ver", data_->versions.back().second);
        data_->tableTexts.push_back(table.ToJson());
    }
    // Kept as text because the host is replaced in the text. The parse that follows throws its
    // result away; it is there so that a template that holds no object stops the start and not a
    // client later.
    data_->appInfoTemplate = ReadFile(answerDir + "/appInfo.json");
    (void)ReadObject(answerDir + "/appInfo.json");
    // Handed out as it was read, with no parse and no replacement, so the file has to be exactly
    // what the client expects.
    data_->notice = ReadFile(answerDir + "/notice.json");
    const JsonData role = ReadObject(answerDir + "/role.json");
    data_->roleId = role["roleId"].ToLong();
    // Until a role login succeeds, pushes built from loggedInRole_ carry the sample role's id.
    loggedInRole_ = data_->roleId;
    // A sample without a numeric counter starts at 1.
    data_->roleValCount = JsonReads::IntIfNumber(role, "valCount", 1);
    data_->roleData =
        role.ContainsKey("data") && role["data"].IsObject() ? role["data"] : JsonData::NewObject();

    ReadAccounts(answerDir + "/accounts.json");
    // Optional: without the file no fight type gets additions.
    if (std::error_code ec; std::filesystem::exists(answerDir + "/" + kBattleAdditionalFile, ec)) {
        // Members that are no objects are left out, so their fight type is treated like one the
        // file does not name.
        const JsonData additions = ReadObject(answerDir + "/" + kBattleAdditionalFile);
        for (const auto& member : additions.Members())
            if (member.value.IsObject())
                data_->battleAdditional.emplace(std::string(member.key.View()), member.value.ToJson());
    }

    // Also optional: without the file the record stays the empty object it was made with, and then
    // no refresh starts missions and no completion is reported as failing.
    if (std::error_code ec; std::filesystem::exists(answerDir + "/" + kMissionsFile, ec))
        data_->missions = ReadObject(answerDir + "/" + kMissionsFile);
    // Optional: without the files no city has a rank-war tip and the world boss is not answered.
    if (std::error_code ec; std::filesystem::exists(answerDir + "/" + kRankWarFile, ec)) {
        // The city answers are kept as JSON texts and pasted into the push later, so they are
        // turned into text once here.
        const JsonData rank = ReadObject(answerDir + "/" + kRankWarFile);
        if (rank.ContainsKey("cities") && IsObj(rank["cities"]))
            for (const auto& member : rank["cities"].Members())
                if (IsObj(member.value))
                    data_->rankWarAnswers.emplace(std::string(member.key.View()), member.value.ToJson());
        if (rank.ContainsKey("wars") && IsObj(rank["wars"]))
            for (const auto& member : rank["wars"].Members()) {
                // A war names a stage of a sample stage table.
                const JsonData stages =
                    ReadObject(tableDir + "/" + JsonReads::TextIfText(member.value, "table") + ".json");
                // A war is given by the table's name and the key of a stage in it. One that points
                // nowhere throws, so a wrong sample shows at the start and not when a client asks
                // for the replay.
                const std::string stage = JsonReads::TextIfText(member.value, "stage");
                if (!stages.ContainsKey(stage) || !IsObj(stages[stage]))
                    throw std::runtime_error("the stand-in's rank war " + std::string(member.key.View()) +
                                             " names no stage");
                // The stage goes through its text into a fresh object, so the replay mark is set
                // on that and the table's own stage is left out of it.
                JsonData battle = JsonMapper::ToObject(stages[stage].ToJson());
                battle.SetBool("isRePlay", true);
                // Compressed and encoded once at the start; "c2s_get_war" sends this text
                // unchanged however often it is asked.
                data_->storedWars.emplace(std::string(member.key.View()), CompressedBase64(battle.ToJson()));
            }
    }
    if (std::error_code ec; std::filesystem::exists(answerDir + "/" + kWorldBossFile, ec)) {
        const JsonData wb = ReadObject(answerDir + "/" + kWorldBossFile);
        // An empty price id switches the world boss off: AnswerGame then leaves "c2s_world_boss"
        // without an answer.
        data_->wbPriceId = JsonReads::TextIfText(wb, "priceId");
        data_->wbPrice = JsonReads::LongIfNumber(wb, "price", 0);
    }
    if (std::error_code ec; std::filesystem::exists(answerDir + "/" + kGiftCodesFile, ec))
        data_->giftCodes = ReadObject(answerDir + "/" + kGiftCodesFile);

    // The steps that AnswerGame returns are what the link plays back for the text; an empty list
    // sends nothing.
    game_.OnText([this](const std::string& text) { return AnswerGame(text); });
    http_.SetHandler([this](const HttpExchange& request) {
        // The answer is made before tellMutex_ is taken, because AnswerPhoneCode takes the same
        // mutex on its way; the other order would lock it twice on one thread.
        HttpAnswer answer = AnswerHttp(request);
        std::lock_guard lock(tellMutex_);
        // Told as method, path and status, such as "GET /init 200". The query is cut off. The
        // callback runs with tellMutex_ held, so it must not call OnAnswered or OnPhoneCode, which
        // take that mutex too.
        if (tell_)
            tell_(request.method + " " + request.target.substr(0, request.target.find('?')) + " " +
                  std::to_string(answer.status));
        return answer;
    });
}

// Called from the constructor, once the role id is known and before the handlers are set, which is
// why it takes no lock. The parts are read in an order that matters: the accounts first, then the
// server list and the sample role entry, and after that the roles that depend on the entry.
void LocalServers::ReadAccounts(const std::string& path) {
    const JsonData file = ReadObject(path);
    try {
        for (const JsonData& a : file["accounts"].Elements()) {
            LoginAccount account;
            account.phone = JsonReads::TextIfText(a, "phone");
            account.salt = JsonReads::TextIfText(a, "salt");
            account.pwdSha256 = JsonReads::TextIfText(a, "pwdSha256");
            account.testUid = JsonReads::TextIfText(a, "testUid");
            // Ids may stand in the file as numbers or as decimal texts, as LongOf takes both.
            account.uid = LongOf(a, "uid", 0);
            account.openid = JsonReads::TextIfText(a, "openid");
            account.userName = JsonReads::TextIfText(a, "user_name");
            account.bind = static_cast<int32_t>(LongOf(a, "bind", 0));
            account.playerId = LongOf(a, "player_id", 0);
            account.regTime = LongOf(a, "reg_time", 0);
            account.idPi = JsonReads::TextIfText(a, "id_pi");
            // "roles" true means the account owns the sample role. The entry itself is not read
            // yet, so an empty value holds its place and is filled in once roleEntry is complete.
            if (a.ContainsKey("roles") && a["roles"].IsBoolean() && a["roles"].ToBool())
                account.roles.emplace_back(std::to_string(data_->roleId), JsonData());
            // Keeps later accounts clear of the file's ids: a uid of 200005 moves the next one to
            // 200006, while one below the current number changes nothing.
            if (account.uid >= data_->nextUid) data_->nextUid = account.uid + 1;
            data_->accounts.push_back(std::move(account));
        }
        data_->servers = JsonData::NewArray();
        for (const JsonData& srv : file["servers"].Elements()) {
            // Whatever address the sample names, the server list that goes to the client points at
            // this machine and at the port of the game link here.
            JsonData element = JsonMapper::ToObject(srv.ToJson());
            element.SetString("ip", "127.0.0.1");
            element.SetInt("port", game_.Port());
            data_->servers.Add(element);
        }
        data_->roleEntry = JsonMapper::ToObject(file["role"].ToJson());
        const JsonData store = file.ContainsKey("userStore") ? file["userStore"] : JsonData();
        // Without an application id AnswerUserStore refuses its requests, so a file without
        // "userStore" simply leaves the store closed.
        data_->userStoreId = JsonReads::TextIfText(store, "appId");
        data_->userStoreKeySha256 = JsonReads::TextIfText(store, "appKeySha256");
        // Each digest is taken over the salt, the name, a "|" and the card number, the way
        // AnswerIdVerify puts them together.
        if (file.ContainsKey("identities"))
            for (const JsonData& id : file["identities"].Elements())
                data_->identities.emplace_back(JsonReads::TextIfText(id, "salt"),
                                               JsonReads::TextIfText(id, "sha256"));
        // The id of role.json overrides the one in the entry, so the role list of the login and
        // the role of the game link name the same role.
        data_->roleEntry.SetString("role_id", std::to_string(data_->roleId));
        // With a sample role 1001 the additional roles below get 1002 and up, and a role created
        // by a client continues from there.
        data_->nextRoleId = data_->roleId + 1;
        // The sample accounts' roles are the sample role.
        for (LoginAccount& account : data_->accounts)
            for (auto& [id, entry] : account.roles) entry = data_->roleEntry;
        // and an account's "moreRoles": the sample role again, on another server with its own name
        const JsonData accountList = file["accounts"];
        const auto list = accountList.Elements();
        // The first loop added one account per element in the file's order, so the same index
        // names the account and its source. The bound on both sizes keeps the index valid in
        // either list.
        for (size_t i = 0; i < data_->accounts.size() && i < list.size(); ++i) {
            const JsonData& a = list[i];
            if (!a.ContainsKey("moreRoles") || !a["moreRoles"].IsArray()) continue;
            for (const JsonData& more : a["moreRoles"].Elements()) {
                const std::string id = std::to_string(data_->nextRoleId++);
                // A fresh object from the template's text, so that the changes below stay with
                // this one role.
                JsonData entry = JsonMapper::ToObject(data_->roleEntry.ToJson());
                entry.SetString("role_id", id);
                // A role that names no server goes to server 1.
                entry.SetInt("server_id", static_cast<int32_t>(LongOf(more, "server_id", 1)));
                entry.SetString("role_name", JsonReads::TextIfText(more, "role_name"));
                entry.SetString("icon", JsonReads::TextIfText(more, "icon"));
                data_->accounts[i].roles.emplace_back(id, entry);
            }
        }
    } catch (const std::exception& e) {
        // Adds the file's name to whatever went wrong inside. The exception ends the constructor,
        // so a server with half its accounts cannot come into being.
        throw std::runtime_error("stand-in: " + path + " does not read: " + e.what());
    }
}

// While the text is set, AnswerRoleToken refuses each request with it; an empty text brings the
// normal answers back.
void LocalServers::SetRoleTokenError(const std::string& msg) {
    std::lock_guard lock(loginMutex_);
    roleTokenError_ = msg;
}

// Concerns "role_login" alone: the other login requests are sorted out before the text is looked
// at. An empty text ends it.
void LocalServers::SetLoginError(const std::string& errText) {
    std::lock_guard lock(loginMutex_);
    loginError_ = errText;
}

namespace {

// Whole seconds of the system clock, rounded down; the account, mission and signature times are in
// this unit.
int64_t NowSeconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

JsonData RoleMap(const LoginAccount& a) {
    // An object keyed by role id. An account without roles gives an empty object, so the member is
    // present in the reply either way.
    JsonData roles = JsonData::NewObject();
    for (const auto& [id, entry] : a.roles) roles.SetJsonData(id, entry);
    return roles;
}

// Copies the account's token into the record, so the caller must have set the new one before. It
// reads the account and the server list without a lock of its own; its callers hold loginMutex_.
std::string AccountRecord(const LoginAccount& a, const JsonData& servers) {
    JsonData js = JsonData::NewObject();
    js.SetInt("err_code", 0);
    js.SetString("err_text", "");
    js.SetInt64("uid", a.uid);
    js.SetInt64("token", a.token);
    js.SetString("openid", a.openid);
    js.SetString("user_name", a.userName);
    js.SetInt("bind", a.bind);
    js.SetInt64("player_id", a.playerId);
    js.SetInt64("reg_time", a.regTime);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    js.SetInt64("timestamp", std::chrono::duration_cast<std::chrono::seconds>(now).count());
    js.SetString("id_pi", a.idPi);
    js.SetString("phone", a.phone);
    JsonData serverList = JsonData::NewObject();
    serverList.SetJsonData("servers", servers);
    js.SetJsonData("server_list", serverList);
    JsonData roleList = JsonData::NewObject();
    roleList.SetJsonData("roles", RoleMap(a));
    js.SetJsonData("role_list", roleList);
    return js.ToJson();
}

// A refusal is told by "err_code" 1 in the body, while the HTTP status stays 200 where this is
// used.
std::string LoginError(const std::string& text) {
    JsonData js = JsonData::NewObject();
    js.SetInt("err_code", 1);
    js.SetString("err_text", text);
    return js.ToJson();
}

}  // namespace

// "role_login": a phone record ("verifyPwd" 1) whose phone and password match an account, or the
// test login's bare uid (an unknown one gets a new account without roles); "login_acc_get_token":
// a verified account's new token.
std::string LocalServers::LastLoginBody() {
    // Gives a copy, since the next request replaces the original. The body is stored before
    // anything is checked, so it is also here when the server played down or the body did not
    // parse.
    std::lock_guard lock(loginMutex_);
    return lastLoginBody_;
}

// The query as a whole names the action, so "role_login&x=1" is no known one and gets a 404. The
// body is parsed first, then loginMutex_ is held until the reply is made: the methods called from
// here rely on it and do not lock again.
HttpAnswer LocalServers::AnswerLogin(const std::string& query, const HttpExchange& request) {
    // Counted before the down switch is looked at, so refused attempts are in the number too.
    ++loginRequests_;
    {
        // Held for the copy alone; the lock for the real work is taken further down, after the
        // parse.
        std::lock_guard lock(loginMutex_);
        lastLoginBody_ = request.body;
    }
    if (loginDown_) return HttpAnswer{503, "down"};
    JsonData body;
    try {
        body = JsonMapper::ToObject(request.body);
    } catch (const std::exception&) {
        body = JsonData();
    }
    // Decided before the query is looked at, so an unreadable body gets this error even for an
    // unknown action.
    if (body.IsNull() || !body.IsObject()) return HttpAnswer{200, LoginError("请求无法解析")};
    std::lock_guard lock(loginMutex_);
    if (query == "login_acc_get_token") {
        const std::string openid = JsonReads::TextIfText(body, "openid");
        // A missing uid reads as -1, which sets it apart from the 0 that an account without a uid
        // holds.
        const int64_t uid = LongOf(body, "uid", -1);
        for (LoginAccount& a : data_->accounts) {
            // The account has to be verified already, which a token other than 0 tells. The new
            // token replaces the old one, so role requests that still bring the old one are
            // refused.
            if (a.uid != uid || a.openid != openid || a.token == 0) continue;
            a.token = data_->NewToken();
            return HttpAnswer{200, R"({"err_code":0,"err_text":"","token":)" + std::to_string(a.token) + "}"};
        }
        return HttpAnswer{200, LoginError("账号未登录")};
    }
    if (query == "role_create") return AnswerRoleCreate(body);
    if (query == "role_get_token") return AnswerRoleToken(body);
    if (query == "del_openid") return AnswerDelete(body);
    if (query == "phone_login") return AnswerPhoneLogin(body);
    if (query == "phone_code") return AnswerPhoneCode(body);
    if (query == "phone_code_register") return AnswerPhoneRegister(body);
    if (query == "phone_pwd_change") return AnswerPhonePwdChange(body);
    if (query == "phone_bind") return AnswerPhoneBind(body);
    if (query == "id_verify") return AnswerIdVerify(body);
    if (query != "role_login") return HttpAnswer{404, ""};
    // A countdown: with it at 2, the next two "role_login" requests get an empty body with status
    // 200 and the third is answered normally.
    if (loginEmpty_ > 0) {
        --loginEmpty_;
        return HttpAnswer{200, ""};
    }
    if (!loginError_.empty()) return HttpAnswer{200, LoginError(loginError_)};

    LoginAccount* found = nullptr;
    if (LongOf(body, "verifyPwd", 0) == 1) {
        const std::string phone = JsonReads::TextIfText(body, "phone");
        const std::string pwd = JsonReads::TextIfText(body, "pwd");
        // The loop runs on after a match, so if two accounts share phone and password the later
        // one is taken.
        for (LoginAccount& a : data_->accounts)
            if (!a.phone.empty() && a.phone == phone &&
                SameDigest(HashUtils::Sha256Hex(a.salt + pwd), a.pwdSha256))
                found = &a;
        if (found == nullptr) return HttpAnswer{200, LoginError("手机号或密码错误")};
    } else {
        const std::string uid = JsonReads::TextIfText(body, "uid");
        // Without this check an empty uid would match the accounts that have no test uid, such as
        // those registered by phone.
        if (uid.empty()) return HttpAnswer{200, LoginError("缺少uid")};
        for (LoginAccount& a : data_->accounts)
            if (a.testUid == uid) found = &a;
        if (found == nullptr) {
            LoginAccount made;
            made.testUid = uid;
            // An unknown uid makes its own account, so the same uid finds it again on the next
            // login. It starts without roles, and the client has to create one.
            made.uid = data_->nextUid++;
            made.openid = uid;
            made.userName = uid;
            made.bind = 1;
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            made.regTime = std::chrono::duration_cast<std::chrono::seconds>(now).count();
            data_->accounts.push_back(std::move(made));
            // Taken after the push, because adding to the vector may move its elements.
            found = &data_->accounts.back();
        }
    }
    // Each login issues a new token and so ends the one before. It is set before the record is
    // built, which copies it.
    found->token = data_->NewToken();
    HttpAnswer answer{200, AccountRecord(*found, data_->servers)};
    // The hook may change the finished reply. It runs with loginMutex_ held, so it must not call
    // the methods here that take that mutex.
    return verifyEdit_ ? verifyEdit_(std::move(answer)) : answer;
}

std::string LocalServers::VerifiedAccountRecord(const std::string& phone) {
    std::lock_guard lock(loginMutex_);
    // Issues a token as a successful phone login would, without asking for the password, and gives
    // the same record. A phone that no account has, or an empty one, gives an empty text.
    for (LoginAccount& a : data_->accounts) {
        if (a.phone.empty() || a.phone != phone) continue;
        a.token = data_->NewToken();
        return AccountRecord(a, data_->servers);
    }
    return "";
}

// The verified account that the body names by its id and open id, with its current token.
LoginAccount* LocalServers::VerifiedAccount(const JsonData& body, const char* uidKey) {
    // The key of the uid is a parameter because the requests name it differently; the role
    // creation uses "user_id". The caller holds loginMutex_, and the pointer it gets is good until
    // the account list changes.
    const int64_t uid = LongOf(body, uidKey, -1);
    const std::string openid = JsonReads::TextIfText(body, "openid");
    // A body without a token reads as 0, the value of an account that is not verified; the check
    // for a token other than 0 below keeps the two from matching.
    const int64_t token = LongOf(body, "token", 0);
    for (LoginAccount& a : data_->accounts)
        if (a.uid == uid && a.openid == openid && a.token != 0 && a.token == token) return &a;
    return nullptr;
}

// A role on a server of the list, for a verified account; the reply holds all its roles.
HttpAnswer LocalServers::AnswerRoleCreate(const JsonData& body) {
    LoginAccount* account = VerifiedAccount(body, "user_id");
    if (account == nullptr) return HttpAnswer{200, LoginError("账号未登录")};
    // The two fallbacks differ on purpose, -1 for the request and -2 for the list, so a request
    // without a server id does not match a list entry without one.
    const int64_t serverId = LongOf(body, "server_id", -1);
    bool known = false;
    for (const JsonData& srv : data_->servers.Elements())
        known = known || LongOf(srv, "server_id", -2) == serverId;
    if (!known) return HttpAnswer{200, LoginError("服务器不存在")};
    const std::string id = std::to_string(data_->nextRoleId++);
    // A new role is the sample entry with its own id, server, level 0, name and registration time;
    // the other members stay as in the sample.
    JsonData entry = JsonMapper::ToObject(data_->roleEntry.ToJson());
    entry.SetString("role_id", id);
    entry.SetInt("server_id", static_cast<int32_t>(serverId));
    entry.SetInt("level", 0);
    entry.SetString("role_name", JsonReads::TextIfText(body, "name"));
    entry.SetInt64("register_time", NowSeconds());
    // The account pointer is still good here, as no account was added or erased since it was
    // looked up.
    account->roles.emplace_back(id, entry);
    JsonData reply = JsonData::NewObject();
    reply.SetInt("err_code", 0);
    reply.SetString("err_text", "");
    reply.SetJsonData("roles", RoleMap(*account));
    return HttpAnswer{200, reply.ToJson()};
}

// A fresh random token for a role of the account whose token the body brings.
HttpAnswer LocalServers::AnswerRoleToken(const JsonData& body) {
    // The failures of this request carry their text in "msg" and not in "err_text", unlike those
    // of LoginError.
    if (!roleTokenError_.empty()) {
        JsonData reply = JsonData::NewObject();
        reply.SetInt("err_code", 1);
        reply.SetString("msg", roleTokenError_);
        return HttpAnswer{200, reply.ToJson()};
    }
    const int64_t token = LongOf(body, "token", 0);
    // Read as a number and written back as text, so 7 and "7" name the same role in the account's
    // list, whose ids are texts.
    const std::string roleId = std::to_string(LongOf(body, "role_id", -1));
    for (LoginAccount& a : data_->accounts) {
        // The token alone finds the account. A missing one reads as 0, and unverified accounts,
        // which hold 0, are skipped first.
        if (a.token == 0 || a.token != token) continue;
        for (const auto& [id, entry] : a.roles) {
            if (id != roleId) continue;
            // Two 64-bit draws of 16 hex digits each, padded with zeros, and the closing zero
            // byte: 33 characters.
            char hex[33];
            std::snprintf(hex, sizeof hex, "%016llx%016llx", static_cast<unsigned long long>(data_->random()),
                          static_cast<unsigned long long>(data_->random()));
            // Kept under the role's id for the game link, which compares it in
            // "c2s_role_id_login". A later token for the role overwrites it.
            data_->roleTokens[id] = hex;
            JsonData reply = JsonData::NewObject();
            reply.SetInt("err_code", 0);
            reply.SetString("err_text", "");
            reply.SetInt64("role_id", LongOf(body, "role_id", -1));
            reply.SetString("token", hex);
            return HttpAnswer{200, reply.ToJson()};
        }
    }
    // Reached when no account has the token and also when the account has no such role; the client
    // cannot tell the two apart.
    JsonData reply = JsonData::NewObject();
    reply.SetInt("err_code", 1);
    reply.SetString("msg", "角色不存在或账号未登录");
    return HttpAnswer{200, reply.ToJson()};
}

// The account of the open id, when the signature (MD5 of the open id and the time) matches and
// the time is within five minutes of this clock.
HttpAnswer LocalServers::AnswerDelete(const JsonData& body) {
    // The bounds are included: with the clock at 10000, the times 9700 to 10300 pass and 9699 does
    // not.
    constexpr int64_t kSkewSeconds = 300;
    const std::string openid = JsonReads::TextIfText(body, "openid");
    const int64_t time = LongOf(body, "time", 0);
    const std::string sign = JsonReads::TextIfText(body, "sign");
    const int64_t now = NowSeconds();
    // A body without a time reads as 0 and falls out of the window, so a missing time is refused
    // like a wrong signature.
    if (openid.empty() || time < now - kSkewSeconds || time > now + kSkewSeconds ||
        !SameDigest(HashUtils::Md5Hex(openid + std::to_string(time)), sign))
        return HttpAnswer{200, LoginError("签名错误")};
    for (auto it = data_->accounts.begin(); it != data_->accounts.end(); ++it) {
        if (it->openid != openid) continue;
        // The role tokens go with the account; otherwise the game link would still let its roles
        // in.
        for (const auto& [id, entry] : it->roles) data_->roleTokens.erase(id);
        // Erasing invalidates the iterator the loop runs on, so the method returns right after it.
        data_->accounts.erase(it);
        return HttpAnswer{200, R"({"err_code":0,"err_text":"账号已删除"})"};
    }
    return HttpAnswer{200, LoginError("账号不存在")};
}

// ---- the phone account: passwords are kept as salted digests only, codes are four random digits

namespace {

// Seconds that must pass between two codes for the same phone.
constexpr int64_t kPhoneCodeDelay = 120;
// How long a code may be used.
constexpr int64_t kPhoneCodeLife = 600;

// Hashes the salt and the password as they were hashed when stored. An account whose salt is empty
// has no password set, and no password matches it.
bool PwdMatches(const LoginAccount& a, const std::string& pwd) {
    return !a.salt.empty() && SameDigest(HashUtils::Sha256Hex(a.salt + pwd), a.pwdSha256);
}

// The names of the code and the text are parameters because the phone replies differ: "ret" with
// "msg" for the codes, "err_code" with "err_text" or "msg" for the others.
std::string PhoneReply(const char* codeKey, int32_t code, const char* textKey, const std::string& text) {
    JsonData js = JsonData::NewObject();
    js.SetInt(codeKey, code);
    js.SetString(textKey, text);
    return js.ToJson();
}

}  // namespace

int64_t LocalServers::PhoneNow() const {
    // A set clock other than 0 takes the place of the real one, which lets delays and lives run
    // out without waiting. It is read once, so the check and the result use the same value.
    const int64_t set = phoneClock_;
    return set != 0 ? set : NowSeconds();
}

// A phone account whose password matches: err_code 0 with its open id; a wrong password 2.
HttpAnswer LocalServers::AnswerPhoneLogin(const JsonData& body) {
    const std::string phone = JsonReads::TextIfText(body, "phone");
    const std::string pwd = JsonReads::TextIfText(body, "pwd");
    for (const LoginAccount& a : data_->accounts) {
        if (a.phone.empty() || a.phone != phone) continue;
        // The first account with the phone decides. This answer names the open id and issues no
        // token; a token comes from "role_login" with "verifyPwd" 1.
        if (!PwdMatches(a, pwd)) return HttpAnswer{200, PhoneReply("err_code", 2, "err_text", "密码错误")};
        JsonData js = JsonData::NewObject();
        js.SetInt("err_code", 0);
        js.SetString("err_text", "");
        // The open id is how the client names the account in the requests that follow.
        js.SetString("openid", a.openid);
        return HttpAnswer{200, js.ToJson()};
    }
    return HttpAnswer{200, PhoneReply("err_code", 1, "err_text", "账号不存在")};
}

// A fresh code per phone, refused within 120 s of the last one.
HttpAnswer LocalServers::AnswerPhoneCode(const JsonData& body) {
    const std::string phone = JsonReads::TextIfText(body, "phone");
    // The codes told apart below are 2 and 3, which are kept as the code's purpose, 4 for a
    // resend, and none for a binding.
    const int64_t status = LongOf(body, "status", 0);
    // No status: the phone binding's code, for an eleven-digit number.
    const bool binding = status == 0;
    // The strict form is asked of a binding's number; the other requests need just a phone that is
    // not empty.
    if (binding && (phone.size() != 11 || phone.find_first_not_of("0123456789") != std::string::npos))
        return HttpAnswer{200, PhoneReply("ret", 1, "msg", "手机号码有误")};
    if (phone.empty() || (!binding && status != 2 && status != 3 && status != 4))
        return HttpAnswer{200, PhoneReply("ret", 1, "msg", "请求无效")};
    const int64_t now = PhoneNow();
    auto found = data_->phoneCodes.find(phone);
    // A code sent at 1000 blocks the next one up to 1119; at 1120 a new one is given.
    if (found != data_->phoneCodes.end() && now < found->second.time + kPhoneCodeDelay) {
        JsonData js = JsonData::NewObject();
        js.SetInt("ret", 1);
        js.SetString("msg", "验证码发送过于频繁");
        js.SetString("lanMsg", "phone_code_too_often");
        return HttpAnswer{200, js.ToJson()};
    }
    // A resend keeps the purpose of the earlier code, so without an earlier one there is nothing
    // to resend.
    if (status == 4 && found == data_->phoneCodes.end())
        return HttpAnswer{200, PhoneReply("ret", 1, "msg", "请先获取验证码")};
    // Makes the entry or takes the old one over; the code and time below are overwritten, so an
    // earlier code stops working at once.
    Data::PhoneCode& entry = data_->phoneCodes[phone];
    char digits[8];
    // Padded to four digits, so a draw of 42 is sent as "0042" and codes have one length.
    std::snprintf(digits, sizeof digits, "%04u", static_cast<unsigned>(data_->random() % 10000));
    entry.code = digits;
    entry.time = now;
    if (status != 4) entry.purpose = static_cast<int32_t>(status);
    {
        // Nested inside loginMutex_, which the caller holds. The code callback therefore runs
        // under both and must call nothing here that takes either of them, PhoneCode included.
        std::lock_guard tellLock(tellMutex_);
        if (tellCode_) tellCode_(phone, entry.code);
    }
    JsonData js = JsonData::NewObject();
    js.SetInt("ret", 0);
    js.SetInt64("time", now);
    js.SetString("msg", "");
    return HttpAnswer{200, js.ToJson()};
}

// With the phone's code: a registration makes the account, a reset replaces its digest.
HttpAnswer LocalServers::AnswerPhoneRegister(const JsonData& body) {
    const std::string phone = JsonReads::TextIfText(body, "phone");
    const std::string pwd = JsonReads::TextIfText(body, "pwd");
    const std::string code = JsonReads::TextIfText(body, "code");
    const auto found = data_->phoneCodes.find(phone);
    // The life's last second still counts: a code of 1000 is taken at 1600 and refused at 1601. An
    // unknown phone, a wrong code and an old one share one error text.
    if (found == data_->phoneCodes.end() || !SameDigest(found->second.code, code) ||
        PhoneNow() > found->second.time + kPhoneCodeLife)
        return HttpAnswer{200, PhoneReply("err_code", 1, "err_text", "验证码错误")};
    if (pwd.empty()) return HttpAnswer{200, PhoneReply("err_code", 1, "err_text", "密码无效")};
    LoginAccount* account = nullptr;
    for (LoginAccount& a : data_->accounts)
        if (!a.phone.empty() && a.phone == phone) account = &a;
    // The code's purpose decides, not the request: a code sent for a registration cannot reset an
    // account that exists, and one sent for a reset cannot make a new account.
    const int32_t purpose = found->second.purpose;
    if (purpose == 2 && account != nullptr)
        return HttpAnswer{200, PhoneReply("err_code", 1, "err_text", "账号已存在")};
    if (purpose == 3 && account == nullptr)
        return HttpAnswer{200, PhoneReply("err_code", 1, "err_text", "账号不存在")};
    if (account == nullptr) {
        LoginAccount made;
        made.phone = phone;
        made.uid = data_->nextUid++;
        // Derived from the uid, so it is unique as well: the uid 200001 gives "phone-200001".
        made.openid = "phone-" + std::to_string(made.uid);
        made.userName = phone;
        made.bind = 1;
        made.regTime = NowSeconds();
        data_->accounts.push_back(std::move(made));
        // As with the test login, the pointer is taken after the push that may have moved the
        // accounts.
        account = &data_->accounts.back();
    }
    // Sixteen hex digits and the closing zero byte. A reset draws a new salt too, so the same
    // password gives a different digest afterwards.
    char salt[17];
    std::snprintf(salt, sizeof salt, "%016llx", static_cast<unsigned long long>(data_->random()));
    account->salt = salt;
    account->pwdSha256 = HashUtils::Sha256Hex(account->salt + pwd);
    // The code is used up here and not in the refusals above, so after an empty password the same
    // code can be tried again while it lives.
    data_->phoneCodes.erase(found);
    return HttpAnswer{200, PhoneReply("err_code", 0, "err_text", "")};
}

// The old password must match; "msg" says how it went in every case.
HttpAnswer LocalServers::AnswerPhonePwdChange(const JsonData& body) {
    const std::string phone = JsonReads::TextIfText(body, "phone");
    const std::string pwd = JsonReads::TextIfText(body, "pwd");
    const std::string newPwd = JsonReads::TextIfText(body, "newPwd");
    for (LoginAccount& a : data_->accounts) {
        // A wrong password is skipped like a wrong phone, so both end in the one refusal below
        // that does not say which it was.
        if (a.phone.empty() || a.phone != phone || !PwdMatches(a, pwd)) continue;
        if (newPwd.empty()) return HttpAnswer{200, PhoneReply("err_code", 1, "msg", "新密码无效")};
        // The salt stays here, so the new digest is taken with the account's old one.
        a.pwdSha256 = HashUtils::Sha256Hex(a.salt + newPwd);
        return HttpAnswer{200, PhoneReply("err_code", 0, "msg", "密码修改成功")};
    }
    return HttpAnswer{200, PhoneReply("err_code", 1, "msg", "手机号或密码错误")};
}

std::string LocalServers::PhoneCode(const std::string& phone) {
    std::lock_guard lock(loginMutex_);
    // The code is given without a look at its age; a phone without one gives an empty text.
    const auto found = data_->phoneCodes.find(phone);
    return found == data_->phoneCodes.end() ? std::string() : found->second.code;
}

void LocalServers::OnPhoneCode(std::function<void(const std::string& phone, const std::string& code)> tell) {
    // The callback is called from the HTTP handler, so replacing it takes the same mutex.
    std::lock_guard lock(tellMutex_);
    tellCode_ = std::move(tell);
}

// The phone and a password bound to the verified account of the open id, with the code last sent
// to that phone (used up either way); a phone of another account is refused.
HttpAnswer LocalServers::AnswerPhoneBind(const JsonData& body) {
    const std::string phone = JsonReads::TextIfText(body, "phone");
    const std::string pwd = JsonReads::TextIfText(body, "pwd");
    const std::string openid = JsonReads::TextIfText(body, "openid");
    const auto sent = data_->phoneCodes.find(phone);
    // Worked out before the entry goes, because erasing it invalidates the iterator. The life is
    // counted as in the registration, its last second included.
    const bool codeOk = sent != data_->phoneCodes.end() &&
                        SameDigest(sent->second.code, JsonReads::TextIfText(body, "code")) &&
                        PhoneNow() <= sent->second.time + kPhoneCodeLife;
    if (sent != data_->phoneCodes.end()) data_->phoneCodes.erase(sent);
    if (!codeOk) return HttpAnswer{200, LoginError("验证码错误")};
    // At least four characters, each an ASCII letter or digit; "abc" and "ab-cd" are refused. As
    // the code is gone by now, a refused password needs a new code.
    if (pwd.size() < 4 ||
        pwd.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") !=
            std::string::npos)
        return HttpAnswer{200, LoginError("密码格式错误")};
    LoginAccount* account = nullptr;
    for (LoginAccount& a : data_->accounts) {
        // The same open id may bind its own phone again, which sets a new password.
        if (a.phone == phone && a.openid != openid)
            return HttpAnswer{200, LoginError("该手机号已绑定其他账号")};
        // A token of 0 means the account is not logged in, and it is then treated like an unknown
        // open id.
        if (a.openid == openid && a.token != 0) account = &a;
    }
    if (account == nullptr) return HttpAnswer{200, LoginError("账号未登录")};
    char salt[17];
    std::snprintf(salt, sizeof salt, "%016llx", static_cast<unsigned long long>(data_->random()));
    // Phone, salt and digest change together, so the phone login works with the new password from
    // the next request on.
    account->phone = phone;
    account->salt = salt;
    account->pwdSha256 = HashUtils::Sha256Hex(account->salt + pwd);
    return HttpAnswer{200, R"({"err_code":0,"err_text":""})"};
}

// A name and card number of the sample identities verify the account of the open id, which keeps
// the identity record it is given (a second verification gets the same).
HttpAnswer LocalServers::AnswerIdVerify(const JsonData& body) {
    const std::string openid = JsonReads::TextIfText(body, "openid");
    // Joined with "|", so that the border between name and number is part of what is hashed. This
    // must stay the form that the digests of the sample were made from.
    const std::string pair =
        JsonReads::TextIfText(body, "id_name") + "|" + JsonReads::TextIfText(body, "id_num");
    bool known = false;
    for (const auto& [salt, digest] : data_->identities)
        known = known || SameDigest(HashUtils::Sha256Hex(salt + pair), digest);
    JsonData reply = JsonData::NewObject();
    LoginAccount* account = nullptr;
    for (LoginAccount& a : data_->accounts)
        if (a.openid == openid && a.token != 0) account = &a;
    // Refused when either is missing; if both are, the text names the login.
    if (!known || account == nullptr) {
        reply.SetInt("err_code", 1);
        reply.SetString("errmsg", account == nullptr ? "账号未登录" : "姓名与身份证号码不匹配");
        return HttpAnswer{200, reply.ToJson()};
    }
    // The record is drawn once and kept, 32 hex digits from two draws, so repeated verifications
    // and later login records show the same one.
    if (account->idPi.empty()) {
        char pi[33];
        std::snprintf(pi, sizeof pi, "%016llx%016llx", static_cast<unsigned long long>(data_->random()),
                      static_cast<unsigned long long>(data_->random()));
        account->idPi = pi;
    }
    reply.SetInt("err_code", 0);
    reply.SetString("id_pi", account->idPi);
    reply.SetString("errmsg", "");
    return HttpAnswer{200, reply.ToJson()};
}

std::string LocalServers::PhoneCodeSentTo(const std::string& phone) {
    return PhoneCode(phone);
}

int LocalServers::AccountCount() {
    // Test logins and phone registrations raise this number, "del_openid" lowers it.
    std::lock_guard lock(loginMutex_);
    return static_cast<int>(data_->accounts.size());
}

void LocalServers::OnAnswered(std::function<void(const std::string&)> tell) {
    std::lock_guard lock(tellMutex_);
    tell_ = std::move(tell);
}

LocalServers::~LocalServers() = default;

std::string LocalServers::Host() const {
    return "http://127.0.0.1:" + std::to_string(http_.Port());
}

std::string LocalServers::InitUrl() const {
    return Host() + "/init";
}

std::string LocalServers::GameUrl() const {
    return game_.Url("/");
}

// Routes by the path without the query. The request's method is not looked at here; the user store
// checks it for itself. What matches no path gets an empty 404.
HttpAnswer LocalServers::AnswerHttp(const HttpExchange& request) {
    // The exact path: a client that joins a host and a path with a doubled slash is not answered.
    const std::string path = request.target.substr(0, request.target.find('?'));
    if (path == "/init") {
        // Counted before the down switch, so the attempts made while the server plays down can be
        // seen.
        ++initRequests_;
        if (initDown_) return HttpAnswer{503, "down"};
        // The host is filled in per request from the port the listener reports, so the URLs in the
        // answer lead back to this server.
        return HttpAnswer{200, ReplaceAll(data_->appInfoTemplate, "$HOST", Host())};
    }
    if (path == kSyncPath) {
        ++configRequests_;
        if (configDown_) return HttpAnswer{503, "down"};
        return AnswerSync(request);
    }
    // A prefix match, so "/notice.html" or a deeper path gets the same text.
    if (path.starts_with("/notice")) return HttpAnswer{200, data_->notice};
    if (path == "/user") {
        // What follows the first "?" is the action for AnswerLogin; without a query it is empty
        // and ends there as unknown.
        const size_t q = request.target.find('?');
        return AnswerLogin(q == std::string::npos ? "" : request.target.substr(q + 1), request);
    }
    if (path == kUserStoreUsersPath) return AnswerUserStore(request);
    return HttpAnswer{404, ""};
}

// The publisher's user store: only a request that names the configured application id and key
// is answered, with the object id of the user that the authentication data names (made when
// missing; the same id as the SDK's store gives a phone number).
HttpAnswer LocalServers::AnswerUserStore(const HttpExchange& request) const {
    // A header that is not sent reads as an empty text, so the checks below need no case of their
    // own for it.
    const auto header = [&request](const char* name) {
        const auto found = request.headers.find(name);
        return found == request.headers.end() ? std::string() : found->second;
    };
    // The configured id must not be empty, or a request without the header would equal a store
    // that was never set up. The key is compared by its digest.
    const bool known = request.method == "POST" && !data_->userStoreId.empty() &&
                       header("x-lc-id") == data_->userStoreId &&
                       SameDigest(HashUtils::Sha256Hex(header("x-lc-key")), data_->userStoreKeySha256);
    if (!known) return HttpAnswer{401, R"({"code":401,"error":"Unauthorized."})"};
    JsonData body;
    try {
        body = JsonMapper::ToObject(request.body);
    } catch (const std::exception&) {
        body = JsonData();
    }
    // Each level is checked before the next one is read, so a body of another shape ends in the
    // 400 below and not in an exception.
    const JsonData authData =
        !body.IsNull() && body.IsObject() && body.ContainsKey("authData") ? body["authData"] : JsonData();
    const JsonData self = !authData.IsNull() && authData.IsObject() && authData.ContainsKey("self")
                              ? authData["self"]
                              : JsonData();
    const std::string openid = JsonReads::TextIfText(self, "openid");
    if (openid.empty()) return HttpAnswer{400, R"({"code":1,"error":"authData.self.openid is required."})"};
    JsonData reply = JsonData::NewObject();
    // Computed from the platform name and the open id and not stored, which is how the same number
    // gets the same id without a user list here.
    reply.SetString("objectId", platform::PublisherSdk::ObjectIdFor(kUserStorePhonePlatform, openid));
    reply.SetString("username", openid);
    return HttpAnswer{200, reply.ToJson()};
}

// The sync: every table whose version differs from the one the client names (or that it does
// not name) goes out whole, in "overrideCfgs".
HttpAnswer LocalServers::AnswerSync(const HttpExchange& request) const {
    JsonData asked;
    // The loop does not stop at the first "json" field, so of several the last one counts; if that
    // one does not parse, the request is refused.
    for (const auto& [name, value] : request.FormFields()) {
        if (name != "json") continue;
        try {
            asked = JsonMapper::ToObject(value);
        } catch (const std::exception&) {
            asked = JsonData();
        }
    }
    if (asked.IsNull() || !asked.IsObject())
        return HttpAnswer{200, R"({"result":-1,"err":"no json form field"})"};
    // Without "vers" the client is taken to hold no table, and it gets them all.
    const JsonData vers = asked.ContainsKey("vers") ? asked["vers"] : JsonData();
    std::string overrides;
    for (size_t i = 0; i < data_->versions.size(); ++i) {
        const auto& [name, version] = data_->versions[i];
        // Any difference counts, in either direction. With 3 in the record, a client that names 3
        // is skipped, and one that names 2 or 5, or leaves the table out, gets it whole.
        if (JsonReads::IntIfNumber(vers, name, -1) == version) continue;
        if (!overrides.empty()) overrides += ",";
        // The stored text is JSON already and is pasted in as it is; only the separators are added
        // here.
        overrides += "\"" + name + "\":" + data_->tableTexts[i];
    }
    // Echoed back from the request, 0 when it names none.
    const int32_t style = JsonReads::IntIfNumber(asked, "cfgStyle", 0);
    return HttpAnswer{200, R"({"result":1,"parInfo":{"cfgStyle":)" + std::to_string(style) +
                               R"(},"returndata":{"updateListCfgs":{},"overrideCfgs":{)" + overrides + "}}}"};
}

// Takes one command text and returns the steps to play in order. Larger commands go to methods of
// their own, the smaller ones are answered in place. An empty list means no answer, which is also
// what a text that does not parse or has no "cmd" gets.
std::vector<PeerStep> LocalServers::AnswerGame(const std::string& text) {
    std::vector<PeerStep> steps;
    JsonData js;
    try {
        js = JsonMapper::ToObject(text);
    } catch (const std::exception&) {
        return steps;
    }
    if (js.IsNull() || !js.IsObject() || !js.ContainsKey("cmd")) return steps;
    const std::string cmd = js["cmd"].ToText();
    // The common start of a push, left open inside the "key" text: users go on with the key or
    // close the quote at once, and close the object and the array at the end. The role id is read
    // here, before a login in this same call may change it.
    const std::string role = R"([{"roleId":)" + std::to_string(loggedInRole_.load()) + R"(,"area":1,"key":")";
    if (cmd == "c2s_role_id_login") {
        // Two ways to disturb a login: no answer at all, or a link that breaks inside a frame.
        if (withholdRoleLogin_) return steps;
        if (cutRoleLogin_) return {PeerStep::DropMidFrame()};
        const JsonData info = js.ContainsKey("info") && js["info"].IsObject() ? js["info"] : JsonData();
        // Made a text through the number, the same form under which AnswerRoleToken stored the
        // token.
        const std::string roleId = std::to_string(LongOf(info, "roleId", -1));
        const std::string token = JsonReads::TextIfText(info, "token");
        bool issued = false;
        {
            std::lock_guard lock(loginMutex_);
            const auto found = data_->roleTokens.find(roleId);
            // The refuse switch, a role without an issued token, an empty token and a wrong one
            // all give the same refusal. The lock is the login's, because the HTTP side writes the
            // tokens.
            issued = !refuseRoleLogin_ && found != data_->roleTokens.end() && !token.empty() &&
                     SameDigest(found->second, token);
        }
        // Built from the id in the request and not from the common prefix, which still names the
        // role that was logged in before.
        const std::string head = R"([{"roleId":)" + roleId + R"(,"area":1,"key":"","value":)";
        if (!issued) {
            // loggedInRole_ stays as it was, so a failed login does not move the role data to
            // another id.
            steps.push_back(PeerStep::Text(
                Push("s2c_role_id_login", head + R"({"result":1,"err_text":"角色令牌无效"}}])")));
            return steps;
        }
        // The sample role's data goes to the role that logged in, a newly created one too.
        loggedInRole_ = LongOf(info, "roleId", data_->roleId);
        // The result goes first and the extra information after it, both for the role just logged
        // in.
        steps.push_back(PeerStep::Text(Push("s2c_role_id_login", head + R"({"result":0}}])")));
        // The sample server is no debug server.
        steps.push_back(
            PeerStep::Text(Push("s2c_role_id_login_extra", head + R"({"result":0,"debug_srv":0}}])")));
    } else if (cmd == "c2s_rid_mission") {
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        return AnswerMission(info);
    } else if (cmd == "c2s_rid_mission_get_ext_rwd") {
        // The extra reward of a task: the record marks it taken ("ints.extraRwdGet" 1).
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        // This command spells the key "miss_id", while "c2s_rid_mission" and the story command use
        // "missId".
        const std::string missId = JsonReads::TextIfText(info, "miss_id");
        const std::string rootKey = MissionArea(JsonReads::TextIfText(info, "area")).first;
        if (missId.empty() || rootKey.empty()) return steps;
        // A copy of the record; the role data sees the change when RoleUpdate stores it below.
        JsonData record = MissionRecord(rootKey, missId);
        // Only a mission the role has finished or closed has its extra reward to give.
        const int32_t state = JsonReads::IntIfNumber(record, "state", 0);
        if (state != 2 && state != 3) return steps;
        // Makes the "ints" object when the record has none, so the mark below has a place to go.
        if (!record.ContainsKey("ints") || !IsObj(record["ints"]))
            record.SetJsonData("ints", JsonData::NewObject());
        JsonData taken = JsonData::NewObject();
        taken.SetInt("value", 1);
        record["ints"].SetJsonData("extraRwdGet", taken);
        JsonData update = JsonData::NewObject();
        update.SetJsonData(missId, record);
        steps.push_back(PeerStep::Text(RoleUpdate(rootKey, update)));
    } else if (cmd == "c2s_rid_mission_extFight") {
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        std::lock_guard lock(battleMutex_);
        // Recorded for ExtFightInfos; the client gets no answer.
        extFightInfos_.push_back(info.ToJson());
    } else if (cmd == "c2s_rid_mission_story") {
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        return AnswerMissionStory(info);
    } else if (cmd.starts_with("c2s_battle_")) {
        // Catches the whole prefix, so unknown battle commands arrive there as well and are noted.
        return AnswerBattle(cmd, js);
    } else if (cmd == "c2s_team_move") {
        // Only arrivals are reported: the team now stands in that city. An unknown team or a
        // move without a city changes nothing.
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        // A missing index gives the key "team-1", which is then looked up like any other and, if
        // the role has no such team, changes nothing.
        const int32_t index = JsonReads::IntIfNumber(info, "teamIndex", -1);
        const std::string city = JsonReads::TextIfText(info, "cityId");
        const std::string key = "team" + std::to_string(index);
        JsonData team = RoleTeamCopy(key);
        if (team.IsNull() || city.empty()) return steps;
        team.SetString("city", city);
        JsonData update = JsonData::NewObject();
        // The update carries the whole team and not just its city, since RoleUpdate replaces the
        // entry under the team's key.
        update.SetJsonData(key, team);
        steps.push_back(PeerStep::Text(RoleUpdate("armys", update)));
    } else if (cmd == "c2s_army_add_soldier_one_key") {
        // Each member of the team is filled up to his cap (the "gen" table's soldiers per level)
        // from the role's reserve "redif", as far as it goes. An unknown team changes nothing.
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        const std::string key = "team" + std::to_string(JsonReads::IntIfNumber(info, "index", -1));
        const JsonData gen = TableObject("basic");
        // Without the table or its number the cap is 0 per level, so no member is filled up.
        const int64_t perLv = IsObj(gen) && gen.ContainsKey("gen") && IsObj(gen["gen"])
                                  ? JsonReads::LongIfNumber(gen["gen"], "genRedifNumLmtCoef", 0)
                                  : 0;
        JsonData team(nullptr);
        int64_t reserve = 0;
        {
            // Held while the team is copied and the numbers are worked out, and released before
            // the two RoleUpdate calls, which take the mutex themselves.
            std::lock_guard lock(roleMutex_);
            const JsonData& role = data_->roleData;
            const JsonData armys = role.ContainsKey("armys") ? role["armys"] : JsonData(nullptr);
            if (!IsObj(armys) || !armys.ContainsKey(key) || !IsObj(armys[key])) return steps;
            // The team is worked on as a fresh object, so the role's own data stays untouched
            // until the update.
            team = JsonMapper::ToObject(armys[key].ToJson());
            const JsonData materials = role.ContainsKey("materials") ? role["materials"] : JsonData(nullptr);
            reserve = IsObj(materials) ? JsonReads::LongIfNumber(materials, "redif", 0) : 0;
            const JsonData gens = role.ContainsKey("gens") ? role["gens"] : JsonData(nullptr);
            JsonData members = team.ContainsKey("teamGens") && IsObj(team["teamGens"]) ? team["teamGens"]
                                                                                       : JsonData(nullptr);
            if (!IsObj(members) || !IsObj(gens)) return steps;
            for (const auto& member : members.Members()) {
                if (!IsObj(member.value)) continue;
                const std::string id = JsonReads::TextIfText(member.value, "id");
                // A member whose general the role does not have counts as level 0, so his cap is 0
                // and he gets nothing.
                const int64_t lv =
                    gens.ContainsKey(id) && IsObj(gens[id]) ? JsonReads::LongIfNumber(gens[id], "lv", 0) : 0;
                const int64_t life = JsonReads::LongIfNumber(member.value, "life", 0);
                // With 100 soldiers a level, a general of level 5 with 350 and a reserve of 120
                // lacks 150, gets 120 and leaves 0. Someone above his cap gets 0, since the lack
                // is not allowed below zero.
                const int64_t add = std::min(reserve, std::max<int64_t>(0, perLv * lv - life));
                // Members are served in the order of the record, so when the reserve runs short
                // the later ones go without.
                reserve -= add;
                JsonData filled = member.value;
                filled.SetInt64("life", life + add);
            }
        }
        JsonData update = JsonData::NewObject();
        update.SetJsonData(key, team);
        steps.push_back(PeerStep::Text(RoleUpdate("armys", update)));
        JsonData left = JsonData::NewObject();
        // What is left and not what was spent. The update names this one material, so the others
        // keep their values in the merge.
        left.SetInt64("redif", reserve);
        steps.push_back(PeerStep::Text(RoleUpdate("materials", left)));
    } else if (cmd == "c2s_rank_war") {
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        // A city without a sample answer gets none, as does a request that names no city.
        const auto found = data_->rankWarAnswers.find(JsonReads::TextIfText(info, "city"));
        if (found == data_->rankWarAnswers.end()) return steps;
        steps.push_back(
            PeerStep::Text(Push("s2c_city_round_war", role + R"(","value":)" + found->second + "}]")));
    } else if (cmd == "c2s_get_war") {
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        const std::string warKey = JsonReads::TextIfText(info, "warKey");
        // The lookup needs no lock, as the stored wars do not change after the start.
        const auto found = data_->storedWars.find(warKey);
        if (found == data_->storedWars.end()) return steps;
        JsonData value = JsonData::NewObject();
        value.SetString("warKey", warKey);
        // Sent as the compressed Base64 text, which the client has to unpack itself.
        value.SetString("warData", found->second);
        steps.push_back(PeerStep::Text(Push("s2c_get_war", role + R"(","value":)" + value.ToJson() + "}]")));
    } else if (cmd == "c2s_world_boss") {
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        // Type 2 is the one switch answered here, and just when the sample names a price.
        if (JsonReads::LongIfNumber(info, "type", -1) != 2 || data_->wbPriceId.empty()) return steps;
        int64_t have = 0;
        {
            // Released before RoleUpdate is called, which locks the role data again.
            std::lock_guard lock(roleMutex_);
            const JsonData materials = data_->roleData.ContainsKey("materials") ? data_->roleData["materials"]
                                                                                : JsonData::NewObject();
            have = JsonReads::LongIfNumber(materials, data_->wbPriceId, 0);
        }
        // A role that cannot pay gets no switch.
        if (have < data_->wbPrice) return steps;
        JsonData paid = JsonData::NewObject();
        // The update carries the new amount: 50 held and a price of 20 give 30.
        paid.SetInt64(data_->wbPriceId, have - data_->wbPrice);
        steps.push_back(PeerStep::Text(RoleUpdate("materials", paid)));
        JsonData value = JsonData::NewObject();
        value.SetInt("type", 2);
        value.SetString("area", JsonReads::TextForm(info, "area"));
        value.SetString("miss_id", JsonReads::TextForm(info, "miss_id"));
        // Follows the payment, so the client has the lowered material when it hears of the switch.
        steps.push_back(
            PeerStep::Text(Push("s2c_world_boss", role + R"(","value":)" + value.ToJson() + "}]")));
    } else if (cmd == "c2s_rid_basic") {
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        return AnswerRidBasic(info);
    } else if (cmd.starts_with("c2s_resPoint_")) {
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        return AnswerResPoint(cmd, info);
    } else if (cmd == "c2s_gen_equip_out" || cmd == "c2s_gen_equip_out_one_key" || cmd == "c2s_equip_fumo") {
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        return AnswerEquip(cmd, info);
    } else if (cmd == "c2s_use_gift_code") {
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        return AnswerGiftCode(info);
    } else if (cmd == "c2s_trick") {
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        return AnswerTrick(info);
    } else if (cmd == "c2s_attack_city") {
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        std::lock_guard lock(battleMutex_);
        // Recorded for AttackCityInfos; the command itself is not answered.
        attackCityInfos_.push_back(info.ToJson());
    } else if (cmd == "c2s_any_client_action") {
        // The tutorial's statistics: only recorded, the real server answers nothing either.
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        std::lock_guard lock(battleMutex_);
        clientActionInfos_.push_back(info.ToJson());
    } else if (cmd == "c2s_pve_map_to_next") {
        // The role moves to the chapter asked when the sample chapter list has it; any other
        // index (or none) changes nothing and gets no answer.
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        // A nextIndex that is missing or no integer becomes -1, which the range check below turns
        // away.
        const int32_t index =
            info.ContainsKey("nextIndex") && info["nextIndex"].IsInt() ? info["nextIndex"].ToInt() : -1;
        const JsonData config = TableObject("mapListConfig");
        const JsonData list =
            IsObj(config) && config.ContainsKey("pveMapList") ? config["pveMapList"] : JsonData();
        // The index is checked against the list before it is used, so the lookups after it are in
        // range.
        if (index < 0 || list.IsNull() || !list.IsArray() || index >= list.Count() || !IsObj(list[index]))
            return steps;
        const std::string mapId = JsonReads::TextIfText(list[index], "mapId");
        if (mapId.empty()) return steps;
        JsonData update = JsonData::NewObject();
        update.SetInt("map_index", index);
        // The chapter's id goes into the role as well as the index: mission areas, stratagem
        // states and resource points are keyed by it from now on.
        update.SetString("map_id", mapId);
        steps.push_back(PeerStep::Text(RoleUpdate("map_info", update)));
        // The role's teams start the new chapter in its capital.
        const JsonData maps = TableObject("allMapInfo");
        // A chapter without a known capital leaves the teams where they are; the move itself still
        // happens.
        const std::string capital = IsObj(maps) && maps.ContainsKey(mapId)
                                        ? JsonReads::TextIfText(maps[mapId], "capitalID")
                                        : std::string();
        JsonData teams = JsonData::NewObject();
        if (!capital.empty()) {
            std::lock_guard lock(roleMutex_);
            const JsonData armys =
                data_->roleData.ContainsKey("armys") ? data_->roleData["armys"] : JsonData(nullptr);
            if (IsObj(armys))
                for (const auto& member : armys.Members()) {
                    // Entries without a city are passed over, so no city is added to something
                    // that had none.
                    if (!IsObj(member.value) || !member.value.ContainsKey("city")) continue;
                    JsonData team = JsonMapper::ToObject(member.value.ToJson());
                    team.SetString("city", capital);
                    teams.SetJsonData(member.key.View(), team);
                }
        }
        // Sent when at least one team moved; RoleUpdate would raise the counter even for an empty
        // change. The lock above has ended by now.
        if (teams.Count() > 0) steps.push_back(PeerStep::Text(RoleUpdate("armys", teams)));
        JsonData value = JsonData::NewObject();
        value.SetInt("map_index", index);
        value.SetString("map_id", mapId);
        value.SetInt("result", 0);
        // Goes out last, so the client has its new chapter and its teams before it hears that the
        // move is complete.
        steps.push_back(PeerStep::Text(
            Push("s2c_pve_map_to_next_complete", role + R"(","value":)" + value.ToJson() + "}]")));
    } else if (cmd == "c2s_heart") {
        steps.push_back(PeerStep::Text(Push("s2c_heart", role + R"(","value":{}}])")));
    } else if (cmd == "c2s_rid_main_dt_get") {
        const JsonData info = js.ContainsKey("info") ? js["info"] : JsonData();
        // Maps a data key to the counter the client holds for it. The keys are the ones it asks
        // for, so a request without them gets no data.
        const JsonData stamps = !info.IsNull() && info.IsObject() && info.ContainsKey("dataTimestamps")
                                    ? info["dataTimestamps"]
                                    : JsonData();
        if (!stamps.IsNull() && stamps.IsObject()) {
            // Held for the whole loop, so the values and the counters sent belong together.
            std::lock_guard lock(roleMutex_);
            for (const auto& member : stamps.Members()) {
                const std::string key(member.key.View());
                // A key an answer changed counts on its own.
                const auto changed = data_->keyCounts.find(key);
                const int32_t count =
                    changed != data_->keyCounts.end() ? changed->second : data_->roleValCount;
                // What the client holds at the current counter is not sent again.
                if (JsonReads::IntIfNumber(stamps, key, -1) == count) continue;
                // A key the role does not have is answered with an empty object, so the client
                // gets a reply for it too.
                const std::string value =
                    data_->roleData.ContainsKey(key) ? data_->roleData[key].ToJson() : "{}";
                // When switched on, the counter is sent as a text where a number belongs, to show
                // how the client takes a malformed record.
                const std::string counter = malformedRoleData_ ? "\"x\"" : std::to_string(count);
                steps.push_back(PeerStep::Text(Push(
                    "s2c_rid_main_dt_override",
                    role + key + R"(","value":{"data":)" + value + R"(,"valCount":)" + counter + "}}]")));
            }
        }
        // Closes the data fetch of a login. It comes behind the overrides and is sent even when
        // none of them was needed.
        if (JsonReads::IntIfNumber(info, "loginGetData", 0) == 1)
            steps.push_back(
                PeerStep::Text(Push("s2c_rid_main_dt_get_login", role + R"(","value":{"result":0}}])")));
    }
    return steps;
}

namespace {

// The fight record a battle request carries: "info"."fightJson", an object or its JSON text;
// null when it does not read as an object.
JsonData FightOf(const JsonData& js) {
    const JsonData info = js.ContainsKey("info") && js["info"].IsObject() ? js["info"] : JsonData(nullptr);
    JsonData fight = !info.IsNull() && info.ContainsKey("fightJson") ? info["fightJson"] : JsonData(nullptr);
    // The text form is parsed here so that the callers see an object in both cases; a text that
    // does not parse is treated like a missing fight.
    if (!fight.IsNull() && fight.IsString()) {
        try {
            fight = JsonMapper::ToObject(fight.ToText());
        } catch (const std::exception&) {
            fight = JsonData(nullptr);
        }
    }
    return !fight.IsNull() && fight.IsObject() ? fight : JsonData(nullptr);
}

}  // namespace

// Looks the command up in a table of what it needs and how it is answered. Checks common to the
// commands are made once after the table, so an answer that asks for a fight can count on an
// object. Commands the table does not hold are noted for IgnoredBattleCommands.
std::vector<PeerStep> LocalServers::AnswerBattle(const std::string& cmd, const JsonData& js) {
    std::vector<PeerStep> steps;
    const std::string role = R"([{"roleId":)" + std::to_string(data_->roleId) + R"(,"area":1,"key":")";
    // What each command needs of the request, and its answer; a request without it is refused
    // with the command's own reply and its error text.
    struct Answer {
        const char* cmd;
        const char* reply;
        // Pasted into the JSON reply without escaping, so it must contain no quote and no
        // backslash.
        const char* refusal;
        // With this set, the answer runs only if FightOf found an object; without it the fight
        // passed in is null.
        bool needsFight;
        // Adds to the list of steps through a reference. The table lives inside this call, so the
        // references cannot outlive what they point to.
        std::function<void(const JsonData& info, const JsonData& fight)> answer;
    };
    const Answer table[] = {
        // The latest snapshot of the role's battle is kept; like the real server it answers only
        // a snapshot it cannot read.
        {"c2s_battle_data_up", "s2c_battle_data_up", "战斗数据无法读取", true,
         [this](const JsonData&, const JsonData& fight) {
             // The snapshot, its count and its length change under one lock, so a reader sees them
             // together.
             std::lock_guard lock(battleMutex_);
             lastBattle_ = fight.ToJson();
             ++battleSnapshots_;
             const bool listed = fight.ContainsKey("actionList") && fight["actionList"].IsArray();
             // One entry per snapshot: how many actions its list holds, 0 without a list.
             snapshotResults_.push_back(listed ? fight["actionList"].Count() : 0);
         }},
        {"c2s_battle_result", "s2c_battle_result", "战斗结果无法读取", true,
         [&](const JsonData& info, const JsonData& fight) {
             {
                 std::lock_guard lock(battleMutex_);
                 // Counted before the hold switch is looked at, so a held-back result still shows
                 // in BattleResults.
                 ++battleResults_;
                 lastWithdraw_ = JsonReads::IntIfNumber(info, "withdraw", 0);
             }
             // Held back, the result is recorded but neither answered nor settled, and the role's
             // fight flag stays as it is.
             if (holdResults_) return;
             // The result goes first and the cleared flag after it.
             steps.push_back(PeerStep::Text(
                 Push("s2c_battle_result", role + R"(","value":)" + BattleResult(fight) + "}]")));
             // Kept in the role too, so a later fetch of "ints" does not bring the fight back.
             steps.push_back(
                 PeerStep::Text(RoleUpdate("ints", JsonMapper::ToObject(R"({"isFight":{"value":0}})"))));
         }},
        // The sample additions of the fight type; other fight types get no answer, as a server
        // that has none sends nothing.
        {"c2s_battle_additional", "s2c_battle_additional", "", false,
         [&](const JsonData& info, const JsonData&) {
             // The map does not change after the start and is read without a lock.
             const auto found = data_->battleAdditional.find(JsonReads::TextIfText(info, "fightType"));
             if (found == data_->battleAdditional.end()) return;
             JsonData value = JsonData::NewObject();
             value.SetString("fightType", JsonReads::TextIfText(info, "fightType"));
             value.SetString("unionId", JsonReads::TextIfText(info, "unionId"));
             value.SetJsonData("additional", JsonMapper::ToObject(found->second));
             steps.push_back(PeerStep::Text(
                 Push("s2c_battle_additional", role + R"(","value":)" + value.ToJson() + "}]")));
         }},
    };
    for (const Answer& a : table) {
        if (cmd != a.cmd) continue;
        const JsonData info =
            js.ContainsKey("info") && IsObj(js["info"]) ? js["info"] : JsonData::NewObject();
        const JsonData fight = a.needsFight ? FightOf(js) : JsonData(nullptr);
        if (a.needsFight && fight.IsNull()) {
            // Nothing is kept or settled: a battle stays open on the role.
            steps.push_back(PeerStep::Text(
                Push(a.reply, role + R"(","value":{"result":1,"err_text":")" + a.refusal + "\"}}]")));
            return steps;
        }
        a.answer(info, fight);
        return steps;
    }
    // A battle command this server does not know: noted (this runs on the server's thread, away
    // from the game's log), no answer.
    std::lock_guard lock(battleMutex_);
    // Cut to 64 characters, so that a long name cannot swell the list.
    ignoredBattle_.push_back(cmd.substr(0, 64));
    return steps;
}

namespace {

// Entry i of an array of numbers, the last one beyond its end; 0 without one.
double NumberAt(const JsonData& list, int i) {
    if (list.IsNull() || !list.IsArray() || list.Count() == 0) return 0;
    // With the entries 0, 5 and 10, index 1 gives 5, index 7 gives 10 and index -1 gives 0. The
    // empty list is turned away first, as clamping needs at least one entry.
    return JsonReads::ToNumber(list[std::clamp(i, 0, list.Count() - 1)]);
}

JsonData Section(const JsonData& obj, const char* key) {
    // A missing section comes back as an empty object, so lookups can be chained without checks in
    // between. Such an object is new and not part of its parent, so changes to it must be put back
    // with SetJsonData.
    return IsObj(obj) && obj.ContainsKey(key) && IsObj(obj[key]) ? obj[key] : JsonData::NewObject();
}

}  // namespace

// Type 0 offers generals with stratagems, 1 plays one of the offers, 2 sets the city back. The
// city's state is a JSON text in the role's "strings": it is read under the lock, changed on a
// local object and written back by RoleUpdate at the end, followed by the answer "s2c_trick". The
// day's count lives apart from it in "day_any".
std::vector<PeerStep> LocalServers::AnswerTrick(const JsonData& info) {
    std::vector<PeerStep> steps;
    const int32_t type = JsonReads::IntIfNumber(info, "type", -1);
    const std::string city = JsonReads::TextIfText(info, "city");
    // Refused without an answer, unlike the failures further down, which are told by a negative
    // result.
    if (city.empty() || type < 0 || type > 2) return steps;
    const JsonData table = TableObject("trick");
    const JsonData other = Section(table, "other");
    const JsonData tricks = Section(table, "tricks");
    const JsonData gensCfg = TableObject("genCon");
    const JsonData basic = TableObject("basic");
    JsonData value = JsonData::NewObject();
    value.SetInt("type", type);
    std::string key;
    JsonData state;
    int64_t dayTimes = 0;
    int32_t mapIndex = 0;
    int32_t vip = 0;
    std::vector<std::string> gens;
    {
        // What is needed of the role is copied out here, because the RoleUpdate calls below take
        // this mutex again.
        std::lock_guard lock(roleMutex_);
        const JsonData mapInfo = Section(data_->roleData, "map_info");
        mapIndex = JsonReads::IntIfNumber(mapInfo, "map_index", 0);
        vip = JsonReads::IntIfNumber(Section(data_->roleData, "basic"), "vip", 0);
        // One state per chapter and city: the chapter "root1" and the city "c_a" give
        // "trick_v0_root1_c_a". The same city in another chapter therefore starts afresh.
        key = "trick_v0_" + JsonReads::TextIfText(mapInfo, "map_id") + "_" + city;
        const JsonData strings = Section(data_->roleData, "strings");
        const std::string text =
            strings.ContainsKey(key) ? JsonReads::TextIfText(strings[key], "value") : std::string();
        // A stored text that does not parse is treated as no state and is replaced by the fresh
        // one below.
        try {
            state = text.empty() ? JsonData() : JsonMapper::ToObject(text);
        } catch (const std::exception&) {
            state = JsonData();
        }
        dayTimes =
            JsonReads::LongIfNumber(Section(Section(data_->roleData, "day_any"), "trick_times"), "value", 0);
        for (const auto& member : Section(data_->roleData, "gens").Members())
            gens.emplace_back(member.key.View());
    }
    if (!IsObj(state)) state = JsonMapper::ToObject(R"({"state":0,"times":0,"rand":0,"gen_list":[]})");
    // Missing effect values are filled in with 0, so later steps and the client find val0 to val5
    // present.
    JsonData eff = Section(state, "eff_values");
    for (int i = 0; i <= 5; ++i)
        if (!eff.ContainsKey("val" + std::to_string(i))) eff.SetInt("val" + std::to_string(i), 0);
    // Put back because Section may have made the object new, and then the state does not hold it
    // yet.
    state.SetJsonData("eff_values", eff);
    int32_t result = 0;
    if (type == 0) {
        // Up to three of the role's generals, each with the next stratagem of the table.
        std::vector<std::string> ids;
        for (const auto& member : tricks.Members()) ids.emplace_back(member.key.View());
        JsonData list = JsonData::NewArray();
        const int64_t times = JsonReads::LongIfNumber(state, "times", 0);
        // At most three offers, fewer when the role has fewer generals. An empty stratagem table
        // has to stop the loop, as the remainder below would divide by zero.
        for (size_t i = 0; i < gens.size() && i < 3 && !ids.empty(); ++i) {
            JsonData entry = JsonData::NewObject();
            entry.SetString("gen_id", gens[i]);
            // The times already played shift the start, so the offers change from play to play:
            // with four stratagems and two plays behind, the offers take entries 2, 3 and 0.
            entry.SetString("trick_id",
                            ids[static_cast<size_t>(times + static_cast<int64_t>(i)) % ids.size()]);
            list.AddJsonData(entry);
        }
        state.SetJsonData("gen_list", list);
        // 1 means offers are open, which type 1 asks for. Without generals or stratagems it stays
        // 0.
        state.SetInt("state", list.Count() > 0 ? 1 : 0);
        state.SetInt("rand", 1);
    } else if (type == 1) {
        const JsonData list = state.ContainsKey("gen_list") ? state["gen_list"] : JsonData();
        const int32_t index = JsonReads::IntIfNumber(info, "index", -1);
        const int64_t times = JsonReads::LongIfNumber(state, "times", 0);
        const JsonData vipTimes = IsObj(basic) ? Section(basic, "public")["vip_day_trick_times"] : JsonData();
        // There must be open offers and the index must name one of them.
        const bool open = JsonReads::IntIfNumber(state, "state", 0) != 0 && !list.IsNull() &&
                          list.IsArray() && index >= 0 && index < list.Count() && IsObj(list[index]);
        if (!open) {
            // No such offer. Negative results leave the stored state as it was and just answer.
            result = -1;
        } else if (times >= JsonReads::IntIfNumber(other, "city_times_lmt", 0) ||
                   dayTimes >= static_cast<int64_t>(NumberAt(vipTimes, vip))) {
            // A limit is reached, the city's or the day's for the role's VIP level. A limit the
            // tables do not name reads as 0 and so counts as reached.
            result = -2;
        } else {
            const std::string genId = JsonReads::TextIfText(list[index], "gen_id");
            const std::string trickId = JsonReads::TextIfText(list[index], "trick_id");
            const JsonData trick = Section(tricks, trickId.c_str());
            // The city's guard so far, as a whole number; it picks the entry of the warning list
            // and is reported as "warn_old".
            const int32_t alert = static_cast<int32_t>(JsonReads::DoubleIfNumber(eff, "val0", 0));
            // The chance as the client shows it.
            const float iq =
                static_cast<float>(JsonReads::IntIfNumber(Section(gensCfg, genId.c_str()), "iqLmt", 0));
            const float winPct = static_cast<float>(JsonReads::IntIfNumber(trick, "winPct", 0));
            // The general's value closes part of the gap to 100: 400 of 800 with a winPct of 40
            // gives 0.5 * 60 + 40 = 70. The chapter and the guard are added after that, so 5 and
            // -10 would make it 65.
            float p = std::min(100.0f, iq / 800.0f * (100 - winPct) + winPct);
            p = std::min(100.0f,
                         p + static_cast<float>(NumberAt(other["mapIndex_success_rate_add_pcts"], mapIndex)));
            p = std::min(99.0f,
                         p + static_cast<float>(NumberAt(other["city_warn_success_rate_add_pcts"], alert)));
            // Cut to a whole number and kept from going below 0. With the cap of 99 above and
            // rolls from 0 to 99, a roll of 99 fails whatever the chance.
            const int chance = std::max(0, static_cast<int>(p));
            // A roll set from outside is used once: reading it puts -1 back, and the next play
            // draws again.
            int roll = trickCue_.exchange(-1);
            if (roll < 0) {
                // Each draw has a generator of its own with the next seed, so from the same first
                // seed the rolls come in the same order every time.
                std::mt19937 draw(trickSeed_++);
                roll = static_cast<int>(draw() % 100);
            }
            const bool success = roll < chance;
            // Taken through the text before anything changes, as the answer reports the values
            // before and after.
            const JsonData before = JsonMapper::ToObject(eff.ToJson());
            const int32_t kind = JsonReads::IntIfNumber(trick, "eff_status_type", 0);
            const JsonData vals = trick.ContainsKey("eff_vals") ? trick["eff_vals"] : JsonData();
            if (success && kind == 0) {
                // Kind 0 works on the guard itself and may lower it, but not below 0.
                eff.SetDouble("val0",
                              std::max(0.0, JsonReads::DoubleIfNumber(eff, "val0", 0) + NumberAt(vals, 0)));
            } else if (success && kind >= 1 && kind <= 5) {
                // The middle of the stratagem's range, with the chapter's addition.
                const std::string valKey = "val" + std::to_string(kind);
                // A range from 10 to 20 and a chapter addition of 3 give 15 + 3 = 18. The sum with
                // the old value stops at 100.
                const double cut = (NumberAt(vals, 0) + NumberAt(vals, 1)) / 2 +
                                   NumberAt(other["mapIndex_effVals_add"], mapIndex);
                eff.SetDouble(valKey, std::min(100.0, JsonReads::DoubleIfNumber(eff, valKey, 0) + cut));
            } else if (!success) {
                // A stratagem that fails puts the city on its guard.
                eff.SetInt("val0", alert + 1);
            }
            state.SetJsonData("eff_values", eff);
            // Failed tries count as well, toward both the city's and the day's limit.
            state.SetInt64("times", times + 1);
            // Closes the offers: the next play needs a new type 0 request first.
            state.SetInt("state", 0);
            state.SetJsonData("gen_list", JsonData::NewArray());
            value.SetInt("success", success ? 1 : 0);
            value.SetInt("warn_old", alert);
            value.SetString("gen_id", genId);
            value.SetString("trick_id", trickId);
            value.SetInt("ext_event", 0);
            value.SetJsonData("ext_rwdArr", JsonData::NewArray());
            value.SetJsonData("eff_value_old", before);
            value.SetJsonData("eff_value", JsonMapper::ToObject(eff.ToJson()));
            JsonData day = JsonData::NewObject();
            JsonData counter = JsonData::NewObject();
            // The day's count is written as a new total, worked out from the value read at the
            // start.
            counter.SetInt64("value", dayTimes + 1);
            day.SetJsonData("trick_times", counter);
            JsonData stamps = JsonData::NewObject();
            JsonData stamp = JsonData::NewObject();
            stamp.SetInt64("value", std::chrono::duration_cast<std::chrono::seconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count());
            stamps.SetJsonData("day_any_timestamp", stamp);
            // The time stamp of the day's values goes out before the values.
            steps.push_back(PeerStep::Text(RoleUpdate("timestamps", stamps)));
            steps.push_back(PeerStep::Text(RoleUpdate("day_any", day)));
        }
    } else {
        // The city starts from nothing again, its number of plays included. The count in "day_any"
        // is left alone, so a reset gives no more plays for the day.
        state = JsonMapper::ToObject(R"({"state":0,"times":0,"rand":0,"gen_list":[],
            "eff_values":{"val0":0,"val1":0,"val2":0,"val3":0,"val4":0,"val5":0}})");
    }
    value.SetInt("result", result);
    // Types 0 and 2 come here with 0, so they store their state like a successful play.
    if (result >= 0) {
        JsonData entry = JsonData::NewObject();
        // Stored as a text inside the entry's "value", which is how it is read back above.
        entry.SetString("value", state.ToJson());
        JsonData strings = JsonData::NewObject();
        strings.SetJsonData(key, entry);
        steps.push_back(PeerStep::Text(RoleUpdate("strings", strings)));
    }
    const std::string role = R"([{"roleId":)" + std::to_string(loggedInRole_.load()) + R"(,"area":1,"key":")";
    steps.push_back(PeerStep::Text(Push("s2c_trick", role + R"(","value":)" + value.ToJson() + "}]")));
    return steps;
}

// The paragraph named by area, story id and index, found in the area's sample story table; the
// mission record changes as the paragraph's kind says (complete, start, close), then the result.
std::vector<PeerStep> LocalServers::AnswerMissionStory(const JsonData& info) {
    std::vector<PeerStep> steps;
    const std::string area = JsonReads::TextIfText(info, "area");
    const std::string missId = JsonReads::TextIfText(info, "missId");
    const std::string storyId = JsonReads::TextIfText(info, "storyId");
    const int32_t parIndex = JsonReads::IntIfNumber(info, "parIndex", -1);
    // Taken and cleared in one step, so a cue serves one request, even one that fails for another
    // reason.
    const int cue = storyCue_.exchange(kStoryCueNone);
    // The names from the request are echoed in every outcome, so the client can match the result
    // to its paragraph.
    JsonData result = JsonData::NewObject();
    result.SetString("area", area);
    result.SetString("missId", missId);
    result.SetString("storyId", storyId);
    result.SetInt("parIndex", parIndex);
    // Here the key is already closed and the text ends right before the value, so the result
    // follows directly.
    const std::string role =
        R"([{"roleId":)" + std::to_string(loggedInRole_.load()) + R"(,"area":1,"key":"","value":)";

    auto table = [this](const std::string& name) { return TableObject(name); };
    const JsonData missInfo = table("missInfo");
    const JsonData areaInfo =
        IsObj(missInfo) && missInfo.ContainsKey(area) && IsObj(missInfo[area]) ? missInfo[area] : JsonData();
    // The area's entry in "missInfo" names its story table under "story"; an unknown area has no
    // table and ends in the error below.
    const JsonData stories = areaInfo.IsNull() ? JsonData() : table(JsonReads::TextIfText(areaInfo, "story"));
    // Paragraphs are keyed by their index with an "s" in front: index 3 is "s3".
    const std::string parKey = "s" + std::to_string(parIndex);
    JsonData paragraph;
    if (IsObj(stories) && stories.ContainsKey(storyId) && IsObj(stories[storyId]) &&
        stories[storyId].ContainsKey(parKey) && IsObj(stories[storyId][parKey]))
        paragraph = stories[storyId][parKey];
    if (paragraph.IsNull() || cue == kStoryCueExceptError) {
        // The error goes out in the same push as a normal result, told by "exceptError" and
        // without a "result".
        result.SetString("exceptError", paragraph.IsNull() ? "no such story paragraph" : "cued");
        steps.push_back(
            PeerStep::Text(Push("s2c_rid_mission_story_dispatch_par_result", role + result.ToJson() + "}]")));
        return steps;
    }
    const int32_t type = JsonReads::IntIfNumber(paragraph, "type", -1);
    // -1 leaves the record alone. The listed kinds give 2, 1 or 3 and do not overlap, so the order
    // of the tests does not matter; other kinds just get their result.
    int32_t state = -1;
    if (type == 8 || (type >= 10 && type <= 13) || type == 17 || type == 39 || type == 40) state = 2;
    if (type == 35 || type == 36) state = 1;
    if (type == 37) state = 3;
    const std::string rootKey = JsonReads::TextIfText(areaInfo, "rootKey");
    // The cue for a result of 0 must also keep the record unchanged, or the client would hear of a
    // failure and see a changed mission.
    if (state >= 0 && !rootKey.empty() && cue != kStoryCueResult0) {
        std::lock_guard lock(roleMutex_);
        // A role without this root gets an empty one first, so the record has a place to be kept.
        if (!data_->roleData.ContainsKey(rootKey) || !IsObj(data_->roleData[rootKey]))
            data_->roleData.SetJsonData(rootKey, JsonData::NewObject());
        JsonData records = data_->roleData[rootKey];
        if (!records.ContainsKey(missId) || !IsObj(records[missId])) {
            JsonData fresh = JsonData::NewObject();
            fresh.SetString("cfgMissId", missId);
            records.SetJsonData(missId, fresh);
        }
        JsonData record = records[missId];
        record.SetInt("state", state);
        const int64_t now = NowSeconds();
        if (state == 2) {
            record.SetInt64("finish_timestamp", now);
            // Counts up with every completion, so a mission that is finished again goes from 1 to
            // 2.
            record.SetInt("finish_times", JsonReads::IntIfNumber(record, "finish_times", 0) + 1);
        } else if (state == 1) {
            record.SetInt64("start_timestamp", now);
        }
        JsonData update = JsonData::NewObject();
        // The push carries the whole record and not just the changed members.
        update.SetJsonData(missId, JsonMapper::ToObject(record.ToJson()));
        // The steps of RoleUpdate are done by hand here, because this block already holds the
        // role's mutex that RoleUpdate takes. emplace leaves an existing counter as it is.
        const auto count = data_->keyCounts.emplace(rootKey, data_->roleValCount).first;
        // Keeps the old value and raises the stored one: from 5 the push says valCountStart 5 and
        // valCount 6.
        const int32_t start = count->second++;
        steps.push_back(PeerStep::Text(
            Push("s2c_rid_main_dt_update",
                 R"([{"roleId":)" + std::to_string(loggedInRole_.load()) + R"(,"area":1,"key":")" + rootKey +
                     R"(","value":{"valCountStart":)" + std::to_string(start) + R"(,"valCount":)" +
                     std::to_string(count->second) + R"(,"updateObj":)" + update.ToJson() + "}}]")));
    }
    result.SetInt("result", cue == kStoryCueResult0 ? 0 : 1);
    // Behind the update, so the client knows the record's new state when the result arrives.
    steps.push_back(
        PeerStep::Text(Push("s2c_rid_mission_story_dispatch_par_result", role + result.ToJson() + "}]")));
    return steps;
}

// "c2s_rid_basic": actType 3 changes the head; 1 and 2 the name, the first time free, then paid
// with the prop of "nickCost1" (1) or the material of "nickCost2" (2) of the sample tables. Each
// change is the role-data updates followed by "s2c_rid_basic" with "result" 0; a refusal is
// "s2c_rid_basic" with "result" 1 and its reason alone, the role unchanged.
std::vector<PeerStep> LocalServers::AnswerRidBasic(const JsonData& info) {
    std::vector<PeerStep> steps;
    const std::string head =
        R"([{"roleId":)" + std::to_string(data_->roleId) + R"(,"area":1,"key":"","value":)";
    const int32_t actType = JsonReads::IntIfNumber(info, "actType", 0);
    // Adds the closing push and returns a copy of the list, so a plain "return answer(...)" also
    // carries the updates queued before it.
    const auto answer = [&](int32_t result, const std::string& errText) {
        JsonData value = JsonData::NewObject();
        value.SetInt("result", result);
        value.SetInt("actType", actType);
        if (!errText.empty()) value.SetString("err_text", errText);
        steps.push_back(PeerStep::Text(Push("s2c_rid_basic", head + value.ToJson() + "}]")));
        return steps;
    };
    if (actType == 3) {
        const std::string iconId = JsonReads::TextIfText(info, "iconId");
        // The refusals come before any update is queued, which is how they stay the single step in
        // the list.
        if (iconId.empty()) return answer(1, "头像无效");
        JsonData basic = JsonData::NewObject();
        basic.SetString("iconId", iconId);
        steps.push_back(PeerStep::Text(RoleUpdate("basic", basic)));
        return answer(0, {});
    }
    if (actType != 1 && actType != 2) return answer(1, "未知的修改类型");
    const std::string newName = JsonReads::TextIfText(info, "newName");
    if (newName.empty()) return answer(1, "名号不能为空");

    // What the rename costs and what the role holds of it, read under the role's lock; the
    // updates below take it again.
    const JsonData costs = TableObject(kRenameCostTable);
    const JsonData cost = IsObj(costs) && costs.ContainsKey(actType == 1 ? "nickCost1" : "nickCost2")
                              ? costs[actType == 1 ? "nickCost1" : "nickCost2"]
                              : JsonData();
    const JsonData leaf =
        IsObj(cost) && cost.ContainsKey("package") && IsObj(cost["package"]) ? cost["package"] : JsonData();
    const std::string costId = IsObj(leaf) ? JsonReads::TextIfText(leaf, "id") : std::string();
    // The amount may be a number or a decimal text. Without a cost entry it is 0, which stops a
    // paid rename below but not the free first one.
    const int64_t costNum = IsObj(leaf) ? LongOf(leaf, "numA", 0) : 0;
    int64_t renameTimes = 0;
    JsonData payment = JsonData::NewObject();
    {
        // Returning from inside this block is fine: the closing push reads nothing of the role,
        // and the lock ends with the block.
        std::lock_guard lock(roleMutex_);
        const JsonData& role = data_->roleData;
        const JsonData any = role.ContainsKey("any") && IsObj(role["any"]) ? role["any"] : JsonData();
        if (IsObj(any) && any.ContainsKey("renameTimes") && IsObj(any["renameTimes"]))
            renameTimes = LongOf(any["renameTimes"], "value", 0);
        // At 0 renames nothing is looked up or paid, so the first rename works even if the price
        // is not configured.
        if (renameTimes >= 1) {
            if (costId.empty() || costNum < 1) return answer(1, "改名消耗未配置");
            if (actType == 1) {
                // Taken from the prop's stacks in their order.
                const JsonData props =
                    role.ContainsKey("props") && IsObj(role["props"]) ? role["props"] : JsonData();
                // A price of 5 with stacks of 3 and 4 takes 3 from the first, which stays in the
                // record with 0, and 2 from the second, which keeps 2.
                int64_t left = costNum;
                if (IsObj(props)) {
                    for (const auto& member : props.Members()) {
                        if (left <= 0) break;
                        if (!IsObj(member.value) || JsonReads::TextIfText(member.value, "id") != costId)
                            continue;
                        const int64_t num = LongOf(member.value, "num", 0);
                        const int64_t take = std::min(num, left);
                        if (take <= 0) continue;
                        // The new stack goes into the payment and not into the role, so a search
                        // that ends short has changed nothing.
                        JsonData stack = JsonMapper::ToObject(member.value.ToJson());
                        stack.SetInt64("num", num - take);
                        payment.SetJsonData(member.key.View(), stack);
                        left -= take;
                    }
                }
                // Known after all stacks were looked at. The payment gathered so far is dropped
                // with the return.
                if (left > 0) return answer(1, "改名道具不足");
            } else {
                const JsonData materials = role.ContainsKey("materials") && IsObj(role["materials"])
                                               ? role["materials"]
                                               : JsonData();
                const int64_t held = IsObj(materials) ? LongOf(materials, costId.c_str(), 0) : 0;
                if (held < costNum) return answer(1, "改名材料不足");
                // The new amount and not the difference, as the update replaces the value.
                payment.SetInt64(costId, held - costNum);
            }
        }
    }
    // Without a payment there is no update of props or materials, so their counters do not move
    // for a free rename.
    if (renameTimes >= 1)
        steps.push_back(PeerStep::Text(RoleUpdate(actType == 1 ? "props" : "materials", payment)));
    JsonData basic = JsonData::NewObject();
    basic.SetString("nick", newName);
    steps.push_back(PeerStep::Text(RoleUpdate("basic", basic)));
    JsonData any = JsonData::NewObject();
    JsonData times = JsonData::NewObject();
    // Counts free and paid renames alike; from 1 on the next one costs something.
    times.SetInt64("value", renameTimes + 1);
    any.SetJsonData("renameTimes", times);
    steps.push_back(PeerStep::Text(RoleUpdate("any", any)));
    return answer(0, {});
}

// "c2s_use_gift_code": a code of the sample list is redeemed once, with its message; a used or
// unknown code is refused with a message of its own.
std::vector<PeerStep> LocalServers::AnswerGiftCode(const JsonData& info) {
    const std::string code = JsonReads::TextIfText(info, "code");
    JsonData value = JsonData::NewObject();
    {
        // The check and the mark are made under one lock, so two requests at the same time cannot
        // both redeem a code.
        std::lock_guard lock(roleMutex_);
        const bool known = !code.empty() && data_->giftCodes.ContainsKey(code);
        if (known && !data_->usedGiftCodes.contains(code)) {
            data_->usedGiftCodes.insert(code);
            // 0 is redeemed, 2 a known code that was used before, 1 an unknown or empty one.
            value.SetInt("err_code", 0);
            value.SetString("err_msg", JsonReads::TextIfText(data_->giftCodes, code));
        } else if (known) {
            value.SetInt("err_code", 2);
            value.SetString("err_msg", "该礼包码已兑换");
        } else {
            value.SetInt("err_code", 1);
            value.SetString("err_msg", "礼包码无效");
        }
    }
    const std::string head =
        R"([{"roleId":)" + std::to_string(data_->roleId) + R"(,"area":1,"key":"","value":)";
    return {PeerStep::Text(Push("s2c_use_gift_code", head + value.ToJson() + "}]"))};
}

JsonData LocalServers::RoleTeamCopy(const std::string& key) {
    std::lock_guard lock(roleMutex_);
    // Goes through the text, so callers may change the team freely and store it by RoleUpdate. A
    // team the role does not have gives null.
    const JsonData armys =
        data_->roleData.ContainsKey("armys") ? data_->roleData["armys"] : JsonData(nullptr);
    if (!IsObj(armys) || !armys.ContainsKey(key) || !IsObj(armys[key])) return JsonData(nullptr);
    return JsonMapper::ToObject(armys[key].ToJson());
}

// The resource-point commands. "c2s_resPoint_get_info" answers the city's held points;
// "c2s_resPoint_atk" (the battle left to the battle window) makes the role the holder and
// "c2s_resPoint_del" frees a point the role holds, each pushing "s2c_resPoint_rf_info" with the
// new record or null after the role's "resPoints" update; "c2s_resPoint_tT" puts a team of the
// role in state 3 at one of its points for the configured time (its state extras in "strings"),
// "c2s_resPoint_tT_cancel" takes it out. A command that names no point, or a point or team the
// role cannot use, changes nothing and gets no answer.
std::vector<PeerStep> LocalServers::AnswerResPoint(const std::string& cmd, const JsonData& info) {
    std::vector<PeerStep> steps;
    const std::string role = R"([{"roleId":)" + std::to_string(loggedInRole_.load()) + R"(,"area":1,"key":")";
    const std::string city = JsonReads::TextIfText(info, "city");
    if (city.empty()) return steps;
    const int64_t now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const JsonData basic = TableObject("basic");
    const JsonData cfg = IsObj(basic) && basic.ContainsKey("resPoint") && IsObj(basic["resPoint"])
                             ? basic["resPoint"]
                             : JsonData::NewObject();
    // Held to the end, with the role's mutex taken and released inside it, also by RoleUpdate. The
    // order is fixed: code that holds roleMutex_ must not wait for this one.
    std::lock_guard pointsLock(resPointMutex_);
    // The chapter used when the role names none.
    std::string mapId = "root0";
    {
        std::lock_guard lock(roleMutex_);
        const JsonData mapInfo =
            data_->roleData.ContainsKey("map_info") ? data_->roleData["map_info"] : JsonData();
        if (IsObj(mapInfo) && !JsonReads::TextIfText(mapInfo, "map_id").empty())
            mapId = JsonReads::TextIfText(mapInfo, "map_id");
        // Null means the points were not made yet, so this happens once, at the first command that
        // names a city.
        if (data_->cityPoints.IsNull()) {
            data_->cityPoints = JsonData::NewObject();
            const JsonData held =
                data_->roleData.ContainsKey("resPoints") ? data_->roleData["resPoints"] : JsonData();
            if (IsObj(held))
                for (const auto& member : held.Members()) {
                    if (!IsObj(member.value)) continue;
                    JsonData record = JsonData::NewObject();
                    // The points of the role's own data are entered as held by the role that is
                    // logged in at that moment.
                    record.SetInt64("role_id", loggedInRole_.load());
                    record.SetInt64("t", JsonReads::LongIfNumber(member.value, "t", 0));
                    for (const char* key : {"city", "id"})
                        record.SetString(key, JsonReads::TextIfText(member.value, key));
                    for (const char* key : {"lv", "i"})
                        record.SetInt(key, JsonReads::IntIfNumber(member.value, key, 0));
                    data_->cityPoints.SetJsonData(member.key.View(), record);
                }
            data_->cityPoints.SetJsonData(
                "rp_root0_c_zhuojun_iron_lv0_i0",
                JsonMapper::ToObject(
                    R"({"role_id":9001,"t":1767225660,"city":"c_zhuojun","id":"iron","lv":0,"i":0})"));
        }
    }
    // A reference to the kept points, so the changes below last from one command to the next.
    JsonData& points = data_->cityPoints;
    if (cmd == "c2s_resPoint_get_info") {
        JsonData rps = JsonData::NewObject();
        // Copies are put in the answer. A city without held points is still answered, with an
        // empty "rps".
        for (const auto& member : points.Members())
            if (IsObj(member.value) && JsonReads::TextIfText(member.value, "city") == city)
                rps.SetJsonData(member.key.View(), JsonMapper::ToObject(member.value.ToJson()));
        JsonData value = JsonData::NewObject();
        value.SetString("city", city);
        value.SetJsonData("rps", rps);
        steps.push_back(
            PeerStep::Text(Push("s2c_resPoint_get_info", role + R"(","value":)" + value.ToJson() + "}]")));
        return steps;
    }
    const std::string id = JsonReads::TextIfText(info, "id");
    const int32_t lv = JsonReads::IntIfNumber(info, "lv", -1);
    const int32_t index = JsonReads::IntIfNumber(info, "i", -1);
    // The three parts make up the key, so without one of them the command names no point.
    if (id.empty() || lv < 0 || index < 0) return steps;
    // For example "rp_root0_c_a_iron_lv0_i1": chapter, city, kind, level and index. The same form
    // is used in the role's "resPoints" and in the client's answers.
    const std::string key =
        "rp_" + mapId + "_" + city + "_" + id + "_lv" + std::to_string(lv) + "_i" + std::to_string(index);
    // Compared with the role now logged in, so a point that another role holds cannot be freed or
    // worked.
    const bool mine = points.ContainsKey(key) && IsObj(points[key]) &&
                      JsonReads::LongIfNumber(points[key], "role_id", 0) == loggedInRole_.load();
    // A level array read with the level clamped, 0 without one.
    const auto byLevel = [&](const std::string& name) -> int64_t {
        const JsonData list = cfg.ContainsKey(name) ? cfg[name] : JsonData();
        if (list.IsNull() || !list.IsArray() || list.Count() == 0) return 0;
        // The last entry serves for the levels beyond it: with 60 and 120, level 5 gives 120.
        // Negative levels were refused above, so there is no lower bound here.
        return JsonReads::IntIfNumber(list[std::min(lv, list.Count() - 1)], 0);
    };
    // A null record tells the client that the point is free.
    const auto rfPush = [&](const JsonData& record) {
        JsonData rps = JsonData::NewObject();
        rps.SetJsonData(key, record);
        JsonData value = JsonData::NewObject();
        value.SetJsonData("rps", rps);
        return PeerStep::Text(Push("s2c_resPoint_rf_info", role + R"(","value":)" + value.ToJson() + "}]"));
    };
    if (cmd == "c2s_resPoint_atk") {
        JsonData record = JsonData::NewObject();
        record.SetInt64("role_id", loggedInRole_.load());
        // The end of the occupation, counted from now.
        record.SetInt64("t", now + byLevel("resPOccupyTime"));
        record.SetString("city", city);
        record.SetString("id", id);
        record.SetInt("lv", lv);
        record.SetInt("i", index);
        // Written over whatever was there, so the point changes hands if another lord held it.
        points.SetJsonData(key, record);
        // The role's own record of the point. It has the chapter and "gt", the time it was taken,
        // where the shared record has the holder's id.
        JsonData node = JsonData::NewObject();
        node.SetString("map_id", mapId);
        node.SetString("city", city);
        node.SetString("id", id);
        node.SetInt("lv", lv);
        node.SetInt("i", index);
        node.SetInt64("gt", now);
        node.SetInt64("t", now + byLevel("resPOccupyTime"));
        JsonData update = JsonData::NewObject();
        update.SetJsonData(key, node);
        steps.push_back(PeerStep::Text(RoleUpdate("resPoints", update)));
        steps.push_back(rfPush(JsonMapper::ToObject(record.ToJson())));
    } else if (cmd == "c2s_resPoint_del") {
        if (!mine) return steps;
        // Gone from the shared points first; the role's copy follows through the update with null.
        points.Remove(key);
        JsonData update = JsonData::NewObject();
        update.SetJsonData(key, JsonData(nullptr));
        // the update's null takes the point out of the role's data too
        steps.push_back(PeerStep::Text(RoleUpdate("resPoints", update)));
        steps.push_back(rfPush(JsonData(nullptr)));
    } else if (cmd == "c2s_resPoint_tT" || cmd == "c2s_resPoint_tT_cancel") {
        // Start and cancel share one path: the same checks, then the team's state and time set or
        // cleared.
        const bool start = cmd == "c2s_resPoint_tT";
        if (!mine) return steps;
        const int32_t tIndex = JsonReads::IntIfNumber(info, "t_index", -1);
        const std::string teamKey = "team" + std::to_string(tIndex);
        JsonData team = RoleTeamCopy(teamKey);
        if (team.IsNull()) return steps;
        // A time of its own for the kind, such as "resPClctTime_iron", goes before the general
        // one.
        const std::string kindKey = "resPClctTime_" + id;
        const int64_t minutes = cfg.ContainsKey(kindKey) ? JsonReads::LongIfNumber(cfg, kindKey, 0)
                                                         : JsonReads::LongIfNumber(cfg, "resPClctTime", 0);
        team.SetInt("state", start ? 3 : 0);
        // The time at which the work ends, in seconds: 30 minutes from 1000 give 2800. A cancel
        // sets it to 0 together with the state.
        team.SetInt64("working_time", start ? now + minutes * 60 : 0);
        if (start) {
            JsonData extras = JsonData::NewObject();
            JsonData stateObj = JsonData::NewObject();
            // Ties the team to the point's key; it is stored as a JSON text inside the entry's
            // "value".
            stateObj.SetString("K", key);
            JsonData objEntry = JsonData::NewObject();
            objEntry.SetString("value", stateObj.ToJson());
            JsonData idEntry = JsonData::NewObject();
            idEntry.SetString("value", id);
            extras.SetJsonData("ft_" + std::to_string(tIndex) + "_state_ext_stateObj", objEntry);
            extras.SetJsonData("ft_" + std::to_string(tIndex) + "_state_ext_id", idEntry);
            // The extras first: whoever hears the team's state reads them.
            steps.push_back(PeerStep::Text(RoleUpdate("strings", extras)));
        }
        JsonData update = JsonData::NewObject();
        update.SetJsonData(teamKey, team);
        steps.push_back(PeerStep::Text(RoleUpdate("armys", update)));
    }
    return steps;
}

// Parses the stored text anew at each call, so callers get an object of their own and the text for
// the sync stays unchanged. An unknown name gives null, so callers test the result with IsObj
// before they look into it.
JsonData LocalServers::TableObject(const std::string& name) const {
    for (size_t i = 0; i < data_->versions.size(); ++i) {
        if (data_->versions[i].first != name) continue;
        try {
            return JsonMapper::ToObject(data_->tableTexts[i]);
        } catch (const std::exception&) {
            return JsonData();
        }
    }
    return JsonData();
}

// The role-data root of an area's records and the table of its missions; empty when the sample
// tables do not know the area.
std::pair<std::string, std::string> LocalServers::MissionArea(const std::string& area) {
    // This area's missions come from a table per chapter, named after the current map_id, so the
    // role data has to be read. The mutex is taken here, so callers must not hold it.
    if (area == "AREA_P_Pve") {
        std::lock_guard lock(roleMutex_);
        const JsonData mapInfo =
            data_->roleData.ContainsKey("map_info") ? data_->roleData["map_info"] : JsonData();
        return {"pve_miss", "storyCfg_" + JsonReads::TextIfText(mapInfo, "map_id")};
    }
    const JsonData missInfo = TableObject("missInfo");
    const JsonData entry =
        IsObj(missInfo) && missInfo.ContainsKey(area) && IsObj(missInfo[area]) ? missInfo[area] : JsonData();
    const std::string rootKey = JsonReads::TextIfText(entry, "rootKey");
    // For the other areas the mission table has the area's own name. An empty root is how callers
    // see that the area is unknown.
    return {rootKey, rootKey.empty() ? std::string() : area};
}

// The record of a mission as the sample role holds it now (a fresh one when it has none).
JsonData LocalServers::MissionRecord(const std::string& rootKey, const std::string& missId) {
    // Gives a copy that is not stored yet, a fresh one included; the caller has to pass it to
    // RoleUpdate. As that call does, it takes the role's mutex itself.
    std::lock_guard lock(roleMutex_);
    const JsonData records = data_->roleData.ContainsKey(rootKey) ? data_->roleData[rootKey] : JsonData();
    if (IsObj(records) && records.ContainsKey(missId) && IsObj(records[missId]))
        return JsonMapper::ToObject(records[missId].ToJson());
    JsonData fresh = JsonData::NewObject();
    fresh.SetString("cfgMissId", missId);
    fresh.SetInt("state", 0);
    return fresh;
}

// "c2s_rid_mission": 0 refreshes (each area's first refresh starts its sample missions, once),
// 1 completes (or explains the failing term of a mission the sample marks), 3 claims the
// record's current step (its "stpIndex" one further), 11 takes away a
// record that the area's table does not configure. Every other act is left unanswered.
std::vector<PeerStep> LocalServers::AnswerMission(const JsonData& info) {
    std::vector<PeerStep> steps;
    const int32_t actType = JsonReads::IntIfNumber(info, "actType", -1);
    const int64_t now = NowSeconds();
    // Takes the record by value and gives it back changed, so it can be used inside the call that
    // stores it. Missions of one request share the same start time.
    const auto started = [now](JsonData record) {
        record.SetInt("state", 1);
        record.SetInt64("start_timestamp", now);
        return record;
    };
    if (actType == 0) {
        const JsonData first =
            data_->missions.ContainsKey("firstRefresh") ? data_->missions["firstRefresh"] : JsonData();
        const JsonData areas = info.ContainsKey("areaList") ? info["areaList"] : JsonData();
        if (areas.IsNull() || !areas.IsArray()) return steps;
        for (const JsonData& a : areas.Elements()) {
            if (!a.IsString()) continue;
            const std::string area = a.ToText();
            const JsonData ids = IsObj(first) && first.ContainsKey(area) ? first[area] : JsonData();
            const std::string rootKey = MissionArea(area).first;
            // An area without sample missions is left before it is marked, so it does not count as
            // refreshed.
            if (ids.IsNull() || !ids.IsArray() || rootKey.empty()) continue;
            {
                std::lock_guard lock(roleMutex_);
                // insert tells whether the area was new, so the test and the mark are one step
                // under the lock. The lock ends before MissionRecord and RoleUpdate take it again.
                if (!data_->refreshedAreas.insert(area).second) continue;
            }
            JsonData update = JsonData::NewObject();
            for (const JsonData& id : ids.Elements())
                if (id.IsString())
                    update.SetJsonData(id.ToText(), started(MissionRecord(rootKey, id.ToText())));
            steps.push_back(PeerStep::Text(RoleUpdate(rootKey, update)));
        }
        return steps;
    }
    const std::string area = JsonReads::TextIfText(info, "area");
    const std::string missId = JsonReads::TextIfText(info, "missId");
    // The root is where the records are kept, the table is where the missions are configured; the
    // removal below needs both.
    const auto [rootKey, tableName] = MissionArea(area);
    if (missId.empty() || rootKey.empty()) return steps;
    if (actType == 1) {
        const JsonData failing =
            data_->missions.ContainsKey("failOnServer") ? data_->missions["failOnServer"] : JsonData();
        // A mission marked as failing reports its term on each attempt, and its record stays
        // unchanged.
        if (const std::string term = JsonReads::TextIfText(failing, missId.c_str()); !term.empty()) {
            JsonData value = JsonData::NewObject();
            value.SetString("area", area);
            value.SetString("missId", missId);
            value.SetString("termKey", term);
            steps.push_back(
                PeerStep::Text(Push("s2c_mission_report_err_term",
                                    R"([{"roleId":)" + std::to_string(data_->roleId) +
                                        R"(,"area":1,"key":"","value":)" + value.ToJson() + "}]")));
            return steps;
        }
        JsonData update = JsonData::NewObject();
        JsonData record = MissionRecord(rootKey, missId);
        record.SetInt("state", 2);
        record.SetInt64("finish_timestamp", now);
        record.SetInt("finish_times", JsonReads::IntIfNumber(record, "finish_times", 0) + 1);
        update.SetJsonData(missId, record);
        // Missions that the client opens together with this completion are started in the same
        // update, so it sees both changes at once.
        const JsonData opened = info.ContainsKey("extOpenArr") ? info["extOpenArr"] : JsonData();
        if (!opened.IsNull() && opened.IsArray()) {
            // The completed mission itself is left out of the list; starting it would overwrite
            // its state 2 with 1.
            for (const JsonData& id : opened.Elements())
                if (id.IsString() && id.ToText() != missId)
                    update.SetJsonData(id.ToText(), started(MissionRecord(rootKey, id.ToText())));
        }
        steps.push_back(PeerStep::Text(RoleUpdate(rootKey, update)));
    } else if (actType == 3) {
        {
            std::lock_guard lock(battleMutex_);
            // Keeps what the client asked for, one entry per claim, for StepClaimAutoChecks.
            stepClaimAutoChecks_.push_back(JsonReads::IntIfNumber(info, "autoCheckNext", 0));
        }
        // The record's current step ("ints.stpIndex") one further, whatever its terms say.
        JsonData record = MissionRecord(rootKey, missId);
        if (!record.ContainsKey("ints") || !IsObj(record["ints"]))
            record.SetJsonData("ints", JsonData::NewObject());
        const JsonData ints = record["ints"];
        const JsonData held = ints.ContainsKey("stpIndex") ? ints["stpIndex"] : JsonData();
        JsonData next = JsonData::NewObject();
        // Goes up by one from the value held, which counts as 0 when missing: the first claim
        // stores 1, the one after it 2.
        next.SetInt("value", JsonReads::IntIfNumber(held, "value", 0) + 1);
        record["ints"].SetJsonData("stpIndex", next);
        JsonData update = JsonData::NewObject();
        update.SetJsonData(missId, record);
        steps.push_back(PeerStep::Text(RoleUpdate(rootKey, update)));
    } else if (actType == 11) {
        const JsonData table = TableObject(tableName);
        // A mission the table still configures is kept, and the request gets no answer.
        if (IsObj(table) && table.ContainsKey(missId) && IsObj(table[missId])) return steps;
        std::lock_guard lock(roleMutex_);
        JsonData records = data_->roleData.ContainsKey(rootKey) ? data_->roleData[rootKey] : JsonData();
        if (!IsObj(records) || !records.ContainsKey(missId)) return steps;
        records.Remove(missId);
        // Written out here because the role's mutex is held, which RoleUpdate would take again.
        // The push is an override: it carries the whole root and its new counter, with no start
        // counter.
        auto count = data_->keyCounts.emplace(rootKey, data_->roleValCount).first;
        ++count->second;
        steps.push_back(
            PeerStep::Text(Push("s2c_rid_main_dt_override",
                                R"([{"roleId":)" + std::to_string(data_->roleId) + R"(,"area":1,"key":")" +
                                    rootKey + R"(","value":{"data":)" + records.ToJson() + R"(,"valCount":)" +
                                    std::to_string(count->second) + "}}]")));
    }
    return steps;
}

std::string LocalServers::LastBattleSnapshot() {
    // The battle records are written by the game link's handler and read from outside, so this and
    // the getters like it copy under the same mutex.
    std::lock_guard lock(battleMutex_);
    return lastBattle_;
}

int LocalServers::BattleResults() {
    std::lock_guard lock(battleMutex_);
    return battleResults_;
}

int LocalServers::LastBattleWithdraw() {
    std::lock_guard lock(battleMutex_);
    return lastWithdraw_;
}

std::vector<std::string> LocalServers::AttackCityInfos() {
    // Each entry is the JSON text of one command's "info", in the order the commands came; the
    // extra fights and the client actions are kept in the same way.
    std::lock_guard lock(battleMutex_);
    return attackCityInfos_;
}

std::vector<int> LocalServers::StepClaimAutoChecks() {
    std::lock_guard lock(battleMutex_);
    return stepClaimAutoChecks_;
}

std::vector<std::string> LocalServers::ExtFightInfos() {
    std::lock_guard lock(battleMutex_);
    return extFightInfos_;
}

std::vector<std::string> LocalServers::ClientActionInfos() {
    std::lock_guard lock(battleMutex_);
    return clientActionInfos_;
}

// Turns the client's fight record into the result the server would send: the player's team first
// with its experience, then the other side. The figures come from the record itself and the role's
// data is not looked at.
std::string LocalServers::BattleResult(const JsonData& fight) {
    // The sample rule of experience (side A only): 20 for each kill and 30 for coming out alive;
    // every 100 of it is a level.
    const auto expOf = [](const JsonData& gen) {
        return 20 * JsonReads::IntIfNumber(gen, "killNum", 0) +
               (JsonReads::IntIfNumber(gen, "life", 0) > 0 ? 30 : 0);
    };
    const JsonData starts = fight.ContainsKey("teamStartList") && fight["teamStartList"].IsArray()
                                ? fight["teamStartList"]
                                : JsonData(nullptr);
    // Only an index of exactly 1 means the second team; a missing or other value is taken as the
    // first.
    const int own = JsonReads::IntIfNumber(fight, "userTeamIndex", 0) == 1 ? 1 : 0;
    JsonData teams = JsonData::NewArray();
    // With fewer than two teams the list stays empty, and the result is still sent as settled.
    for (int side = 0; side < 2 && !starts.IsNull() && starts.Count() >= 2; ++side) {
        // Side 0 is the player's: with own 1 the two passes read entries 1 and 0, with own 0 they
        // read 0 and 1.
        const JsonData start = starts[side == 0 ? own : 1 - own];
        const bool sideA = side == 0;
        JsonData team = JsonData::NewObject();
        JsonData gens = JsonData::NewArray();
        const JsonData list = start.IsObject() && start.ContainsKey("genList") && start["genList"].IsArray()
                                  ? start["genList"]
                                  : JsonData(nullptr);
        for (int i = 0; !list.IsNull() && i < list.Count(); ++i) {
            const JsonData g = list[i];
            // Empty places in the team's list are dropped, so the result's list may be shorter
            // than the record's.
            if (g.IsNull() || !g.IsObject()) continue;
            JsonData gen = JsonData::NewObject();
            gen.SetString("id", JsonReads::TextIfText(g, "id"));
            gen.SetBool("isNPC", g.ContainsKey("isNPC") && g["isNPC"].IsBoolean() && g["isNPC"].GetBoolean());
            for (const char* key : {"life", "killNum", "startLife", "lifeBK", "maxLife", "lv"})
                gen.SetInt(key, JsonReads::IntIfNumber(g, key, 0));
            if (const std::string name = JsonReads::TextIfText(g, "showName"); !name.empty())
                gen.SetString("showName", name);
            if (sideA) {
                // Four kills and coming out alive give 80 + 30 = 110, so a general of level 7 gets
                // a newLv of 8.
                const int exp = expOf(g);
                gen.SetInt("exp", exp);
                // Whole division: 99 gives no level and 250 gives two. Experience the general had
                // before the battle is not counted in.
                gen.SetInt("newLv", JsonReads::IntIfNumber(g, "lv", 0) + exp / 100);
            }
            gens.AddJsonData(gen);
        }
        team.SetJsonData("genList", gens);
        if (sideA) {
            const JsonData support =
                start.IsObject() && start.ContainsKey("kingDoctor") && start["kingDoctor"].IsObject()
                    ? start["kingDoctor"]
                    : JsonData(nullptr);
            JsonData kingDoctor = JsonData::NewObject();
            for (const char* key : {"king", "doctor"}) {
                // Either helper may be missing; those present get a flat 30, whatever happened in
                // the battle.
                if (support.IsNull() || !support.ContainsKey(key) || !support[key].IsObject()) continue;
                JsonData one = JsonData::NewObject();
                one.SetString("id", JsonReads::TextIfText(support[key], "id"));
                one.SetInt("exp", 30);
                kingDoctor.SetJsonData(key, one);
            }
            team.SetJsonData("kingDoctor", kingDoctor);
        }
        teams.AddJsonData(team);
    }
    JsonData reply = JsonData::NewObject();
    reply.SetInt("result", 0);
    reply.SetJsonData("teamDataList", teams);
    const JsonData additional = fight.ContainsKey("additional") ? fight["additional"] : JsonData(nullptr);
    // Added just when the fight names a type, so the client does not get an empty one.
    if (const std::string type = JsonReads::TextIfText(additional, "fightType"); !type.empty())
        reply.SetString("fightType", type);
    reply.SetBool("isMyCity", false);
    return reply.ToJson();
}

std::vector<std::string> LocalServers::IgnoredBattleCommands() {
    std::lock_guard lock(battleMutex_);
    return ignoredBattle_;
}

void LocalServers::GiveFightAdditional(JsonData& battle, const std::string& fightType) {
    JsonData additional = battle.ContainsKey("additional") && IsObj(battle["additional"])
                              ? battle["additional"]
                              : JsonData::NewObject();
    {
        std::lock_guard lock(battleMutex_);
        // Numbered under the lock, so each fight gets a war id of its own within a run.
        additional.SetString("warID", "standin-war-" + std::to_string(++nextWar_));
    }
    additional.SetString("fightType", fightType);
    // Put back into the battle because the object may have been made new above. Other members it
    // had before are kept.
    battle.SetJsonData("additional", additional);
}

int LocalServers::BattleSnapshots() {
    std::lock_guard lock(battleMutex_);
    return battleSnapshots_;
}

std::vector<int> LocalServers::BattleSnapshotResults() {
    std::lock_guard lock(battleMutex_);
    return snapshotResults_;
}

void LocalServers::DropGameLink() {
    game_.Play({PeerStep::Drop()});
}

std::string LocalServers::RoleValue(const std::string& key) {
    std::lock_guard lock(roleMutex_);
    // The value as a JSON text; a key the role does not have gives an empty text, which differs
    // from "{}" for an empty object.
    return data_->roleData.ContainsKey(key) ? data_->roleData[key].ToJson() : std::string();
}

int LocalServers::RoleUpdates(const std::string& key) {
    std::lock_guard lock(roleMutex_);
    const auto count = data_->keyCounts.find(key);
    // The counter's way from its start: starting at 3 and standing at 5 means two changes. A key
    // without an entry was not changed.
    return count != data_->keyCounts.end() ? count->second - data_->roleValCount : 0;
}

void LocalServers::DropGameLinkMidFrame() {
    game_.Play({PeerStep::DropMidFrame()});
}

void LocalServers::SetRefuseGameLinks(bool refuse) {
    game_.RefuseLinks(refuse);
}

void LocalServers::RefuseNextGameLinks(int count) {
    game_.RefuseNextLinks(count);
}

int LocalServers::RefusedGameLinks() const {
    return game_.RefusedLinks();
}

void LocalServers::PushLogoutForce(int code) {
    // Sends the notice to the client; the link itself is not dropped from this side.
    game_.Play({PeerStep::Text(Push(
        "s2c_logout_force", R"([{"roleId":)" + std::to_string(loggedInRole_.load()) +
                                R"(,"area":1,"key":"","value":{"code":)" + std::to_string(code) + "}}]"))});
}

// The equipment commands. "c2s_gen_equip_out" takes the item {"equipKey"} off its general (its
// wear record goes, a "work_equips" update) and pushes "s2c_gen_equip_out"; the one-key form
// takes off every item of {"genId"} and pushes "s2c_gen_equip_out_one_key". "c2s_equip_fumo"
// spends the basic table's enchantment price from the role's props (a "props" update), gives the
// item a sample enchantment at level 0 (an "equips" update) and pushes "s2c_equip_fumo"; a short
// stock is refused with a tip in "s2c_msg_box". An item or general that wears nothing, or an item
// the role does not own, changes nothing and gets no answer.
std::vector<PeerStep> LocalServers::AnswerEquip(const std::string& cmd, const JsonData& info) {
    constexpr const char* kSampleFumo = "sk_gangli|0";
    std::vector<PeerStep> steps;
    const std::string role = R"([{"roleId":)" + std::to_string(loggedInRole_.load()) + R"(,"area":1,"key":")";
    // For the pushes with an empty key; the role updates are built by RoleUpdate instead.
    const auto pushed = [&](const char* name, const JsonData& value) {
        return PeerStep::Text(Push(name, role + R"(","value":)" + value.ToJson() + "}]"));
    };
    const std::string equipKey = JsonReads::TextIfText(info, "equipKey");
    if (cmd == "c2s_gen_equip_out" || cmd == "c2s_gen_equip_out_one_key") {
        const bool oneKey = cmd == "c2s_gen_equip_out_one_key";
        const std::string genId = JsonReads::TextIfText(info, "genId");
        // Gathers nulls under the keys of the matching wear records. They are removed when
        // RoleUpdate merges them, after the lock and the loop have ended, so the object is not
        // changed while it is walked.
        JsonData update = JsonData::NewObject();
        {
            std::lock_guard lock(roleMutex_);
            const JsonData worn =
                data_->roleData.ContainsKey("work_equips") ? data_->roleData["work_equips"] : JsonData();
            if (!IsObj(worn)) return steps;
            for (const auto& member : worn.Members()) {
                if (!IsObj(member.value)) continue;
                // The one-key form needs a general's id, or records without one would match an
                // empty request. The single form compares the record's own key.
                const bool match =
                    oneKey ? !genId.empty() && JsonReads::TextIfText(member.value, "genId") == genId
                           : member.key.View() == equipKey;
                if (match) update.SetJsonData(member.key.View(), JsonData(nullptr));
            }
        }
        if (update.Count() == 0) return steps;
        steps.push_back(PeerStep::Text(RoleUpdate("work_equips", update)));
        JsonData value = JsonData::NewObject();
        if (oneKey)
            value.SetString("genId", genId);
        else
            value.SetString("equipKey", equipKey);
        steps.push_back(pushed(oneKey ? "s2c_gen_equip_out_one_key" : "s2c_gen_equip_out", value));
        return steps;
    }
    // the enchantment's unlock
    const JsonData basic = TableObject("basic");
    const JsonData pub = IsObj(basic) && basic.ContainsKey("public") && IsObj(basic["public"])
                             ? basic["public"]
                             : JsonData::NewObject();
    const std::string propId = JsonReads::TextIfText(pub, "fumoPropId");
    // A table without a number makes the price 1.
    const int64_t price = JsonReads::LongIfNumber(pub, "fumoUnlockNum", 1);
    JsonData item(nullptr);
    std::string stackKey;
    int64_t held = 0;
    {
        std::lock_guard lock(roleMutex_);
        const JsonData equips =
            data_->roleData.ContainsKey("equips") ? data_->roleData["equips"] : JsonData();
        // Checked before the price, so an item the role does not own gets no tip about its stock.
        if (!IsObj(equips) || equipKey.empty() || !equips.ContainsKey(equipKey) || !IsObj(equips[equipKey]))
            return steps;
        item = JsonMapper::ToObject(equips[equipKey].ToJson());
        const JsonData props = data_->roleData.ContainsKey("props") ? data_->roleData["props"] : JsonData();
        if (IsObj(props))
            for (const auto& member : props.Members()) {
                // The first stack with the prop's id is the one that pays, and the search ends
                // with it, so that stack alone has to cover the price.
                if (!IsObj(member.value) || JsonReads::TextIfText(member.value, "id") != propId) continue;
                stackKey = std::string(member.key.View());
                held = JsonReads::LongIfNumber(member.value, "num", 0);
                break;
            }
    }
    // An empty prop id means the table names no price to pay with; it is refused in the same way
    // as a short stock.
    if (propId.empty() || held < price) {
        JsonData tip = JsonData::NewObject();
        tip.SetInt("msgType", 1);
        tip.SetString("msg", "附魔石不足");
        steps.push_back(pushed("s2c_msg_box", tip));
        return steps;
    }
    // The stack's entry is written anew with its id and what is left of it, and takes the place of
    // the old one under the same key.
    JsonData stack = JsonData::NewObject();
    stack.SetString("id", propId);
    stack.SetInt64("num", held - price);
    JsonData paid = JsonData::NewObject();
    paid.SetJsonData(stackKey, stack);
    steps.push_back(PeerStep::Text(RoleUpdate("props", paid)));
    item.SetString("fumo", kSampleFumo);
    // The order to the client is the spent prop, the changed item and then the answer, so both
    // records are up to date when the answer arrives.
    JsonData enchanted = JsonData::NewObject();
    enchanted.SetJsonData(equipKey, item);
    steps.push_back(PeerStep::Text(RoleUpdate("equips", enchanted)));
    JsonData value = JsonData::NewObject();
    value.SetString("equipKey", equipKey);
    value.SetString("fumo", kSampleFumo);
    steps.push_back(pushed("s2c_equip_fumo", value));
    return steps;
}

// Merges an object into one key of the role's data, raises that key's counter and returns the text
// of the matching push. It does not send anything: the caller queues the text, in the order of the
// calls, so that the counters follow on. It takes roleMutex_ itself, so callers end their own lock
// first.
std::string LocalServers::RoleUpdate(const std::string& key, const JsonData& updateObj) {
    std::lock_guard lock(roleMutex_);
    // A key that is missing or holds no object is replaced by an empty one, so the merge below has
    // something to work on.
    if (!data_->roleData.ContainsKey(key) || !IsObj(data_->roleData[key]))
        data_->roleData.SetJsonData(key, JsonData::NewObject());
    JsonData held = data_->roleData[key];
    // A copy of each value: a plain text or number does not read back as a JSON text on its own.
    // A null value takes the entry out, as the client's merge does.
    for (const auto& member : updateObj.Members()) {
        // Just the stored data drops the entry; the push still carries the null, which is how the
        // client learns of it.
        if (member.value.IsNull()) {
            if (held.ContainsKey(member.key.View())) held.Remove(member.key.View());
        } else {
            held.SetJsonData(member.key.View(), TezJson::JsonObjectUtils::Clone(member.value));
        }
    }
    const auto count = data_->keyCounts.emplace(key, data_->roleValCount).first;
    // With a starting counter of 1, the first update goes from 1 to 2 and the next from 2 to 3. A
    // client can see by the start whether it missed one.
    const int32_t start = count->second++;
    return Push("s2c_rid_main_dt_update",
                R"([{"roleId":)" + std::to_string(loggedInRole_.load()) + R"(,"area":1,"key":")" + key +
                    R"(","value":{"valCountStart":)" + std::to_string(start) + R"(,"valCount":)" +
                    std::to_string(count->second) + R"(,"updateObj":)" + updateObj.ToJson() + "}}]");
}

// Puts the battle into the role's "strings" and raises the fight flag in "ints". The battle is a
// JSON text that is stored as a text under "fight" and the team's index, so index 0 gives
// "fight0".
void LocalServers::StartFight(const std::string& battle, int teamIndex, bool isShort) {
    JsonData entry = JsonData::NewObject();
    entry.SetString("value", battle);
    JsonData strings = JsonData::NewObject();
    strings.SetJsonData("fight" + std::to_string(teamIndex), entry);
    // The short flag is sent in both cases, so a 1 left from an earlier fight is set back to 0.
    JsonData ints = JsonMapper::ToObject(R"({"isFight":{"value":1},"isFight_Short":{"value":0}})");
    if (isShort) ints["isFight_Short"].SetInt("value", 1);
    // The battle first: the flag's watcher reads it as soon as the flag is seen.
    const std::string first = RoleUpdate("strings", strings);
    const std::string second = RoleUpdate("ints", ints);
    // Both texts are handed over in one call, in the order the flag needs. The role data is
    // already changed by then, so a later fetch finds the fight too.
    game_.Play({PeerStep::Text(first), PeerStep::Text(second)});
}

void LocalServers::PushRoleUpdate(const std::string& key, const std::string& updateJson, int valCountStart,
                                  int valCount) {
    // The counters are sent as given and neither the role data nor the stored counters change, so
    // the client can be shown a gap or a repeated update. The update text is pasted in and has to
    // be valid JSON.
    game_.Play({PeerStep::Text(Push(
        "s2c_rid_main_dt_update", R"([{"roleId":)" + std::to_string(loggedInRole_.load()) +
                                      R"(,"area":1,"key":")" + key + R"(","value":{"valCountStart":)" +
                                      std::to_string(valCountStart) + R"(,"valCount":)" +
                                      std::to_string(valCount) + R"(,"updateObj":)" + updateJson + "}}]"))});
}

void LocalServers::PushMissionReportErrTerm(const std::string& area, const std::string& missId,
                                            const std::string& termKey, const std::string& repObjJson) {
    JsonData value = JsonData::NewObject();
    value.SetString("area", area);
    value.SetString("missId", missId);
    value.SetString("termKey", termKey);
    // Left out when no text is given. A text that does not parse throws out of this method, before
    // anything is sent.
    if (!repObjJson.empty()) value.SetJsonData("repObj", TezJson::JsonMapper::ToObject(repObjJson));
    game_.Play({PeerStep::Text(
        Push("s2c_mission_report_err_term", R"([{"roleId":)" + std::to_string(loggedInRole_.load()) +
                                                R"(,"area":1,"key":"","value":)" + value.ToJson() + "}]"))});
}

void LocalServers::PushArmyMove(const std::string& city0, const std::string& city1, const std::string& genId,
                                int64_t roleId, int mapIndex) {
    // The push carries a value alone: the role id inside it is that of the role that moves, which
    // need not be the one logged in. Nothing in the role's data changes.
    JsonData move = JsonData::NewObject();
    move.SetString("city0", city0);
    move.SetString("city1", city1);
    move.SetString("genId", genId);
    move.SetInt("mapIndex", mapIndex);
    move.SetInt64("roleId", roleId);
    game_.Play({PeerStep::Text(Push("s2c_army_move", R"([{"value":)" + move.ToJson() + "}]"))});
}

}  // namespace tez::standin
