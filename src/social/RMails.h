// The system mails' refresh, as the push handlers call it, the mail type of a mail tab, as the
// mail commands take it, and the mail reader's life at login and logout. Its least form records
// the push values and the life calls; the mail store, its red point, its listeners and its cache
// file come with the mail subsystem.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class RMails {
  public:
    static inline ProgramState<std::vector<TezJson::JsonData>> refreshSysMailsCalls{
        "RMails.refreshSysMailsCalls"};

    static void RefreshSysMails(const TezJson::JsonData& mailsJson) {
        refreshSysMailsCalls.push_back(mailsJson);
    }
    // The mail red point: no unread mail while the mail store is not built.
    static bool IsShowRed() { return false; }
    // The mail type of a mail tab: 0 for every tab.
    static int GetMailType(int /*tabIndex*/) { return 0; }
    // "Init", "Dispose", in order of the calls.
    static inline ProgramState<std::vector<std::string>> lifeCalls{"RMails.lifeCalls"};
    static void Init() { lifeCalls.push_back("Init"); }
    static void Dispose() { lifeCalls.push_back("Dispose"); }
};

}  // namespace tez
