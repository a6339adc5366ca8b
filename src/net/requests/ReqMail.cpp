/*
 * Sends every mail operation as the same command, with "cmdType" as the first key and the
 * operation's own arguments after it. The one info object is emptied for each command, so
 * arguments of an earlier operation do not linger.
 */
#include "net/requests/ReqMail.h"

#include "net/requests/ReqInfo.h"

namespace tez {

namespace {

// Fixes the command and the info object, so an operation that passes no pairs, such as the plain
// MailGet, sends "cmdType" alone.
template <class... KeyValues>
void Put(std::string_view cmdType, const KeyValues&... keyValues) {
    ReqInfo::Put("c2s_mail_cmd", ReqMail::Rf_rid_Mail, "cmdType", cmdType, keyValues...);
}

}  // namespace

void ReqMail::MailGet() {
    Put("MAIL_CMD_GET");
}
void ReqMail::MailGet(int64_t lastSysTime) {
    Put("MAIL_CMD_GET_LAST", "lastSysTime", lastSysTime);
}

// A clearTime of 0 is still sent, not left out.
void ReqMail::MailRead(std::string_view mailKey, int64_t clearTime) {
    Put("MAIL_CMD_READ", "mailKey", mailKey, "clearTime", clearTime);
}

void ReqMail::MailReward(std::string_view mailKey) {
    Put("MAIL_CMD_REWARD", "mailKey", mailKey);
}
void ReqMail::MailDelete(std::string_view mailKey) {
    Put("MAIL_CMD_DELETE", "mailKey", mailKey);
}
void ReqMail::MailReadOneKey(int32_t clientType) {
    Put("MAIL_CMD_ONEKEY_READ_TYPE", "clientType", clientType);
}
void ReqMail::MailRewardOneKey(int32_t clientType) {
    Put("MAIL_CMD_ONEKEY_REWARD_TYPE", "clientType", clientType);
}
// The server reads these three without the underscore after "MAIL".
void ReqMail::MailReadDel(int32_t clientType) {
    Put("MAILCMD_ONEKEY_READ_DEL", "clientType", clientType);
}
// The key is "mailWarKey" here, whereas MailWarDataWrold sends "mailKey".
void ReqMail::MailWarData(std::string_view mailWarKey) {
    Put("MAILCMD_WARDATA", "mailWarKey", mailWarKey);
}
void ReqMail::MailWarDataWrold(std::string_view mailKey) {
    Put("MAILCMD_WARDATA_WORLD", "mailKey", mailKey);
}

}  // namespace tez
