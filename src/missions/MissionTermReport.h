// Reports of failed mission terms. So far the recording side that the term engine writes (the
// values of the last comparison, the data function's parameters, the first failing term of the
// last failed list) and the push handlers' entry, which records the value and logs; the
// messages built from them come with the report's own issue. Main thread only.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "core/Logger.h"
#include "core/json/JsonData.h"

namespace tez {

// A value as the term engine compared it: a boxed int, long, float or double, a string or a JSON
// value.
class AnonyValue {
  public:
    std::any value;
    int type = -1;

    void Set(std::any v, int t) {
        value = std::move(v);
        type = t;
    }
    void SetValue(const AnonyValue& other) {
        type = other.type;
        value = other.value;
    }
};

class MissionTermReport {
  public:
    static inline AnonyValue CurValue;
    static inline std::string Relation;
    static inline AnonyValue TarValue;
    static inline AnonyValue Pm0, Pm1, Pm2;
    static inline std::string err_area, err_missId, err_termKey;

    static inline std::vector<TezJson::JsonData> reportCalls;

    static void SetDataCompNumVal(std::any cur, std::string_view relation, std::any tar) {
        CurValue.Set(std::move(cur), 0);
        Relation.assign(relation);
        TarValue.Set(std::move(tar), 0);
    }
    static void SetPmValue(std::any pm0, std::any pm1 = {}, std::any pm2 = {}) {
        Pm0.Set(std::move(pm0), 0);
        Pm1.Set(std::move(pm1), 0);
        Pm2.Set(std::move(pm2), 0);
    }
    static void SetErrorMissTerm(std::string_view area, std::string_view missId, std::string_view termKey) {
        err_area.assign(area);
        err_missId.assign(missId);
        err_termKey.assign(termKey);
    }

    static void ReportTermErrorJsonObj(const TezJson::JsonData& value) {
        reportCalls.push_back(value);
        Logger::Info("MissionTermReport.ReportTermErrorJsonObj: no missions yet");
    }
    static void ResetForTests() {
        reportCalls.clear();
        CurValue = TarValue = Pm0 = Pm1 = Pm2 = AnonyValue{};
        Relation.clear();
        err_area.clear();
        err_missId.clear();
        err_termKey.clear();
    }
};

}  // namespace tez
