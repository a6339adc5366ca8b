// The role-data system's push entries, as the push handlers call them. Its least form answers
// as a system that has not started: nothing is applied (0), and each call is recorded; the
// synchronisation itself (merges, counters, the local cache) comes with that subsystem.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Logger.h"
#include "core/json/JsonData.h"

namespace tez {

class RDataSystem {
  public:
    struct PushCall {
        std::string op;  // "OverrideAreaMainDt" or "UpdateAreaMainDt"
        std::string area;
        std::string key;
        TezJson::JsonData value{nullptr};
    };
    static inline std::vector<PushCall> pushCalls;

    // 1 applied, 0 when the system is not running.
    static int32_t OverrideAreaMainDt(const std::string& area, const std::string& key,
                                      const TezJson::JsonData& value) {
        return NotRunning("OverrideAreaMainDt", area, key, value);
    }
    // 1 applied, 0 recorded or ignored, -1 counter mismatch.
    static int32_t UpdateAreaMainDt(const std::string& area, const std::string& key,
                                    const TezJson::JsonData& value) {
        return NotRunning("UpdateAreaMainDt", area, key, value);
    }

    static void ResetForTests() { pushCalls.clear(); }

  private:
    static int32_t NotRunning(const char* op, const std::string& area, const std::string& key,
                              const TezJson::JsonData& value) {
        pushCalls.push_back({op, area, key, value});
        Logger::Info(std::string("RDataSystem.") + op + " while not running, key = " + key);
        return 0;
    }
};

}  // namespace tez
