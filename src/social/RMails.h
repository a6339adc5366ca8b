// The system mails' refresh, as the push handlers call it. Its least form records the push
// value; the mail store, its red point and its cache file come with the mail subsystem.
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
    static void ResetForTests() { refreshSysMailsCalls.clear(); }
};

}  // namespace tez
