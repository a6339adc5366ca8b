// The system mails' refresh, as the push handlers call it, and the mail type of a mail tab, as
// the mail commands take it. Its least form records the push value; the mail store, its red
// point and its cache file come with the mail subsystem.
// Main thread only.
#pragma once

#include <vector>

#include "core/json/JsonData.h"

namespace tez {

class RMails {
  public:
    static inline std::vector<TezJson::JsonData> refreshSysMailsCalls;

    static void RefreshSysMails(const TezJson::JsonData& mailsJson) {
        refreshSysMailsCalls.push_back(mailsJson);
    }
    // The mail type of a mail tab: 0 for every tab.
    static int GetMailType(int /*tabIndex*/) { return 0; }
    static void ResetForTests() { refreshSysMailsCalls.clear(); }
};

}  // namespace tez
