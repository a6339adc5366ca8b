// The local stand-in of the game's servers, on loopback ports chosen when it starts: the
// init-information endpoint (an app-information reply whose hosts point back here), the
// configuration server (the sync over the sample tables), the login notice, and the game server
// over WebSocket (the role login answered with its extra push only for the role token last
// issued, the role-data fetch over the sample role, "s2c_heart" for every "c2s_heart", updates
// on cue, the explanation of a mission term on cue, the mission refreshes, completions, step claims and
// deletions of "c2s_rid_mission", the task list's extra reward and extra fight, the latest battle snapshot
// kept, the link dropped on cue, story paragraphs answered from the sample story tables with the mission
// record's update, the role's head and name changes of "c2s_rid_basic" (the name paid as the tables'
// "nickCost1" or "nickCost2" ask, the first rename free) and the gift codes of the sample list), and the
// login server (the verification of a phone record or a test-login uid against the sample accounts, the
// account-token renewal, role creation, random role tokens, and the signed account deletion, the phone
// account's login, SMS codes, registration or reset with a code and password change, the phone binding of a
// verified account and the real-name check against the sample identities), and the publisher's user store
// (its users path, answered only to the application id and key of "accounts.json"'s "userStore"). It binds
// 127.0.0.1 only. Serves on its own threads; every member may be called from any thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "main/standin/LoopbackGamePeer.h"
#include "main/standin/LoopbackHttpServer.h"

namespace tez::standin {

struct LoginAccount;

class LocalServers {
  public:
    // `tableDir`: one JSON file per table and "___cfgVers.json" with their versions.
    // `answerDir`: "appInfo.json" (its "$HOST" texts become this server's address), "notice.json"
    // and "role.json" (the sample role: one data key to its value), optionally
    // "battleAdditional.json" (the additions "c2s_battle_additional" answers, by fight type),
    // "missions.json" (what "c2s_rid_mission" starts and refuses) and "giftCodes.json" (each
    // code to its success message, each redeemed once). A file that does not read
    // throws std::runtime_error naming it. `initPort` 0: a port the system chooses.
    LocalServers(const std::string& tableDir, const std::string& answerDir, uint16_t initPort = 0);
    ~LocalServers();
    LocalServers(const LocalServers&) = delete;
    LocalServers& operator=(const LocalServers&) = delete;

    // "http://127.0.0.1:<port>", no trailing slash.
    std::string Host() const;
    // The init-information address to put in place of the launch configuration's three.
    std::string InitUrl() const;
    // "ws://127.0.0.1:<port>/".
    std::string GameUrl() const;

    // Told "<method> <path> <status>" for every HTTP request answered, on the server's threads.
    void OnAnswered(std::function<void(const std::string&)> tell);
    // A service down answers 503 to every request.
    void SetInitDown(bool down) { initDown_ = down; }
    void SetConfigDown(bool down) { configDown_ = down; }
    // An update of the sample role's key pushed on the latest game link ("s2c_rid_main_dt_update").
    void PushRoleUpdate(const std::string& key, const std::string& updateJson, int valCountStart,
                        int valCount);

    // Starts a fight of the sample role on cue, as the game server decides one: the battle text
    // (base64 zlib JSON) kept as the team's stored battle ("strings" "fight" + teamIndex), then
    // "ints" "isFight" 1 and "isFight_Short" 1 for a fight settled without the board (else 0),
    // both pushed as role-data updates. The result of the battle clears "isFight".
    void StartFight(const std::string& battle, int teamIndex, bool isShort);
    // A battle JSON object made ready for StartFight as the server gives one out: its
    // "additional" gets a fresh "warID" and the fight type, so its snapshots and result name them.
    void GiveFightAdditional(TezJson::JsonData& battle, const std::string& fightType);
    // On: "c2s_battle_result" is read and counted but never answered (a server that does not reply).
    void SetHoldBattleResults(bool hold) { holdResults_ = hold; }
    // "s2c_mission_report_err_term" for a term of a mission, pushed on the latest game link; a
    // non-empty `repObjJson` (a JSON object) goes as its "repObj".
    void PushMissionReportErrTerm(const std::string& area, const std::string& missId,
                                  const std::string& termKey, const std::string& repObjJson = {});
    // Another player's army moving between two cities, pushed on the latest game link
    // ("s2c_army_move" with "city0", "city1", "genId", "mapIndex" and "roleId").
    void PushArmyMove(const std::string& city0, const std::string& city1, const std::string& genId,
                      int64_t roleId, int mapIndex);

    // The account record the login verification answers for the phone record of the sample
    // account with this phone (its servers and roles, a new token); "" when no account has it.
    std::string VerifiedAccountRecord(const std::string& phone);
    // The login verification's next `count` answers are empty.
    void SetLoginEmptyReplies(int count) { loginEmpty_ = count; }
    // Non-empty: the verification answers this "err_text" with "err_code" 1.
    void SetLoginError(const std::string& errText);
    // The login server answers 503 to every request.
    void SetLoginDown(bool down) { loginDown_ = down; }
    // Set: each account verification's ("role_login") answer passes through it first (a server
    // that answers something unusable: a cut text, other types, a cut connection, silence).
    void SetVerifyAnswerEdit(std::function<HttpAnswer(HttpAnswer)> edit) {
        std::lock_guard lock(loginMutex_);
        verifyEdit_ = std::move(edit);
    }
    int LoginRequests() const { return loginRequests_; }
    int AccountCount();
    // The body of the latest login request.
    std::string LastLoginBody();
    // The SMS code last issued for the phone as the client sent it ("" before one).
    std::string PhoneCode(const std::string& phone);
    // Told the phone and its code for every code issued, on the server's threads (a real server
    // would text it).
    void OnPhoneCode(std::function<void(const std::string& phone, const std::string& code)> tell);
    // Non-zero: the time in seconds the SMS codes answer and count their 120 s from; 0: the
    // system clock.
    void SetPhoneClock(int64_t seconds) { phoneClock_ = seconds; }
    // The SMS code last sent to the phone ("" when none is pending), as the player reads it.
    std::string PhoneCodeSentTo(const std::string& phone);

    // The sample role's key as the game server holds it now (JSON; "" without the key), and how
    // many updates of it the server has sent.
    std::string RoleValue(const std::string& key);
    int RoleUpdates(const std::string& key);
    // How many requests each service answered (down or not), and the texts the game server got.
    int InitRequests() const { return initRequests_; }
    int ConfigRequests() const { return configRequests_; }
    std::vector<std::string> GameReceived() const { return game_.Received(); }
    int GameLinks() const { return game_.Links(); }
    // The battle JSON of the latest readable "c2s_battle_data_up" ("" before one), and how many
    // were kept.
    std::string LastBattleSnapshot();
    int BattleSnapshots();
    // The number of results ("actionList") each kept snapshot held, in arrival order.
    std::vector<int> BattleSnapshotResults();
    // How many readable "c2s_battle_result" were settled. Each is answered with
    // "s2c_battle_result" (BattleResult) and a role-data update that clears "ints.isFight".
    int BattleResults();
    // The "withdraw" of the latest readable "c2s_battle_result" (-1 before one).
    int LastBattleWithdraw();
    // The battle commands read but not known, in arrival order (each noted, none answered).
    std::vector<std::string> IgnoredBattleCommands();
    // The info objects (JSON) of every "c2s_attack_city" received, in order. The attack is only
    // recorded: the battle that follows is the battle window's.
    std::vector<std::string> AttackCityInfos();
    // The info objects (JSON) of every "c2s_rid_mission_extFight" received, in order: the extra
    // fight of a finished mission is only recorded.
    std::vector<std::string> ExtFightInfos();
    // The info objects ({"actionKey", "block"}) of every "c2s_any_client_action", in order.
    std::vector<std::string> ClientActionInfos();
    // The "autoCheckNext" of every step claim ("c2s_rid_mission" with "actType" 3), in order.
    std::vector<int> StepClaimAutoChecks();
    // The reply to a battle's result record: side A the player's starting team, side B the
    // other, each general with its life, losses and kills; side A with its experience by the
    // sample rule (20 a kill, 30 for surviving, a level for every 100) and its support generals.
    static std::string BattleResult(const TezJson::JsonData& fightJson);
    // Closes the latest game link without a close frame, as a lost connection does.
    void DropGameLink();
    // Closes the latest game link in the middle of a frame: a part of a text frame's header and
    // payload, then the connection goes, as a link lost while receiving.
    void DropGameLinkMidFrame();
    // The game server refuses new links (the connection goes before the WebSocket answer).
    void SetRefuseGameLinks(bool refuse);
    // The game server refuses the next `count` new links so, then accepts again.
    void RefuseNextGameLinks(int count);
    int RefusedGameLinks() const;
    // The role login ("c2s_role_id_login") gets no answer.
    void SetWithholdRoleLogin(bool withhold) { withholdRoleLogin_ = withhold; }
    // The role login is answered by a part of a text frame's header and payload, then the
    // connection goes (a link lost while receiving), every time.
    void SetCutRoleLogin(bool cut) { cutRoleLogin_ = cut; }
    // Every role-data value the game server sends carries a counter that is not a number.
    void SetMalformedRoleData(bool malformed) { malformedRoleData_ = malformed; }
    // The role login is refused as for a role token never issued, whatever the token.
    void SetRefuseRoleLogin(bool refuse) { refuseRoleLogin_ = refuse; }
    // Non-empty: the role token answers "err_code" 1 with this "msg".
    void SetRoleTokenError(const std::string& msg);
    // "s2c_logout_force" with the code, pushed on the latest game link.
    void PushLogoutForce(int code);
    // The next "c2s_rid_mission_story" is answered with "result" 0, or with "exceptError".
    void CueMissionStoryResult0() { storyCue_ = kStoryCueResult0; }
    void CueMissionStoryExceptError() { storyCue_ = kStoryCueExceptError; }
    // "c2s_trick" (the city stratagems of the sample role on its current map): type 0 draws up to
    // three proposals from the role's generals, type 1 works one, succeeding when the stand-in's
    // seeded roll (0 .. 99) falls below the chance the client shows, type 2 resets the city. Each
    // writes the city's state into "strings" and then answers "s2c_trick"; a use without open
    // proposals or beyond the city's or the day's limit is refused with a negative "result".
    // The next use rolls `roll` instead of the seeded draw.
    void CueTrickRoll(int roll) { trickCue_ = roll; }

  private:
    struct Data;

    HttpAnswer AnswerHttp(const HttpExchange& request);
    HttpAnswer AnswerSync(const HttpExchange& request) const;
    void ReadAccounts(const std::string& path);
    HttpAnswer AnswerLogin(const std::string& query, const HttpExchange& request);
    HttpAnswer AnswerUserStore(const HttpExchange& request) const;
    // Under loginMutex_.
    LoginAccount* VerifiedAccount(const TezJson::JsonData& body, const char* uidKey);
    HttpAnswer AnswerRoleCreate(const TezJson::JsonData& body);
    HttpAnswer AnswerRoleToken(const TezJson::JsonData& body);
    HttpAnswer AnswerDelete(const TezJson::JsonData& body);
    HttpAnswer AnswerPhoneLogin(const TezJson::JsonData& body);
    HttpAnswer AnswerPhoneCode(const TezJson::JsonData& body);
    HttpAnswer AnswerPhoneRegister(const TezJson::JsonData& body);
    HttpAnswer AnswerPhonePwdChange(const TezJson::JsonData& body);
    int64_t PhoneNow() const;
    HttpAnswer AnswerPhoneBind(const TezJson::JsonData& body);
    HttpAnswer AnswerIdVerify(const TezJson::JsonData& body);
    std::vector<PeerStep> AnswerGame(const std::string& text);
    // The battle commands: one answer each, one refusal for a request that does not read.
    std::vector<PeerStep> AnswerBattle(const std::string& cmd, const TezJson::JsonData& js);
    std::vector<PeerStep> AnswerMissionStory(const TezJson::JsonData& info);
    std::vector<PeerStep> AnswerMission(const TezJson::JsonData& info);
    std::vector<PeerStep> AnswerRidBasic(const TezJson::JsonData& info);
    std::vector<PeerStep> AnswerGiftCode(const TezJson::JsonData& info);
    std::vector<PeerStep> AnswerResPoint(const std::string& cmd, const TezJson::JsonData& info);
    std::vector<PeerStep> AnswerEquip(const std::string& cmd, const TezJson::JsonData& info);
    // A copy of the sample role's team of that key ("armys"), or null.
    TezJson::JsonData RoleTeamCopy(const std::string& key);
    std::vector<PeerStep> AnswerTrick(const TezJson::JsonData& info);
    // A sample table as an object; none when there is no such table.
    TezJson::JsonData TableObject(const std::string& name) const;
    std::pair<std::string, std::string> MissionArea(const std::string& area);
    TezJson::JsonData MissionRecord(const std::string& rootKey, const std::string& missId);
    // The update push of a root key's entries, kept in the role data with the key's counter.
    std::string RoleUpdate(const std::string& key, const TezJson::JsonData& updateObj);

    std::unique_ptr<Data> data_;
    std::atomic<bool> initDown_{false};
    std::atomic<bool> configDown_{false};
    std::atomic<int> initRequests_{0};
    std::atomic<int> configRequests_{0};
    std::atomic<int> loginEmpty_{0};
    std::atomic<bool> loginDown_{false};
    std::function<HttpAnswer(HttpAnswer)> verifyEdit_;  // under loginMutex_
    std::atomic<bool> cutRoleLogin_{false};
    std::atomic<bool> malformedRoleData_{false};
    std::atomic<bool> withholdRoleLogin_{false};
    std::atomic<bool> refuseRoleLogin_{false};
    // The role of the latest accepted role login; its pushes carry its id.
    std::atomic<int64_t> loggedInRole_{0};
    std::atomic<int> loginRequests_{0};
    // Guards the accounts and the error text.
    std::mutex loginMutex_;
    std::string loginError_;
    std::string roleTokenError_;
    std::string lastLoginBody_;
    std::atomic<int64_t> phoneClock_{0};
    std::function<void(const std::string&, const std::string&)> tellCode_;
    static constexpr int kStoryCueNone = 0;
    static constexpr int kStoryCueResult0 = 1;
    static constexpr int kStoryCueExceptError = 2;
    std::atomic<int> storyCue_{kStoryCueNone};
    std::atomic<int> trickCue_{-1};
    // The stratagems' own draw, seeded so a run repeats (the server's thread only).
    uint32_t trickSeed_ = 105;
    // Guards the sample role's data and counters that story answers change.
    std::mutex roleMutex_;
    std::mutex battleMutex_;
    // The held resource points (Data::cityPoints).
    std::mutex resPointMutex_;
    std::string lastBattle_;
    int battleSnapshots_ = 0;
    std::vector<int> snapshotResults_;
    std::vector<std::string> attackCityInfos_;
    std::vector<std::string> extFightInfos_;
    std::vector<std::string> clientActionInfos_;
    std::vector<int> stepClaimAutoChecks_;
    int battleResults_ = 0;
    int lastWithdraw_ = -1;
    std::atomic<bool> holdResults_{false};
    int nextWar_ = 0;
    std::vector<std::string> ignoredBattle_;
    std::mutex tellMutex_;
    std::function<void(const std::string&)> tell_;
    // Last: their threads call the members above until they stop.
    LoopbackGamePeer game_;
    LoopbackHttpServer http_;
};

}  // namespace tez::standin
