// The mail commands: one command, "c2s_mail_cmd", told apart by "cmdType". A mail type
// (clientType) is that of a mail tab, RMails::GetMailType.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqMail {
  public:
    static inline ProgramState<TezJson::JsonData> Rf_rid_Mail{"ReqMail.Rf_rid_Mail", nullptr};

    static void MailGet();
    // lastSysTime: the creation time of the newest system mail held locally.
    static void MailGet(int64_t lastSysTime);
    static void MailRead(std::string_view mailKey, int64_t clearTime);
    static void MailReward(std::string_view mailKey);
    static void MailDelete(std::string_view mailKey);
    static void MailReadOneKey(int32_t clientType);
    static void MailRewardOneKey(int32_t clientType);
    static void MailReadDel(int32_t clientType);
    static void MailWarData(std::string_view mailWarKey);
    static void MailWarDataWrold(std::string_view mailKey);
};

}  // namespace tez
