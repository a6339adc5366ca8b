// Reports of failed mission terms, as the push handlers call them. Its least form records the
// value and logs; the mission lookup and the report come with the missions subsystem.
// Main thread only.
#pragma once

#include <vector>

#include "core/Logger.h"
#include "core/json/JsonData.h"

namespace tez {

class MissionTermReport {
  public:
    static inline std::vector<TezJson::JsonData> reportCalls;

    static void ReportTermErrorJsonObj(const TezJson::JsonData& value) {
        reportCalls.push_back(value);
        Logger::Info("MissionTermReport.ReportTermErrorJsonObj: no missions yet");
    }
    static void ResetForTests() { reportCalls.clear(); }
};

}  // namespace tez
