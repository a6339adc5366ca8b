// Stratagems used before a city battle (table "trick", VIP arrays of "basic"): definitions,
// success-rate additions, limits, videos and random dialogue lines. GetTrickCFGValue refills one
// shared value object: callers copy what they keep. Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class TrickCFG {
  public:
    using JsonData = TezJson::JsonData;

    class TrickCFGValue {
      public:
        int eff_status_type = 0;
        int group = 0;
        int winPct = 0;
        std::optional<std::string> name;
        JsonData eff_vals = JsonData(nullptr);

        static TrickCFGValue instance;  // kept: refilled by each read

        // Fills every field from the trick entry ("eff_vals" must be present).
        TrickCFGValue& Set(const JsonData& js);
    };

    static JsonData trickCFG();
    static JsonData other();
    static std::string GetValName(int valType);
    static JsonData GetTrickCFG(std::string_view trick_id);
    static TrickCFGValue& GetTrickCFGValue(std::string_view trickID);
    // The warning video of level Warn (held to 0 .. 3), the "use" variant with run.
    static std::string GetVideoUrl(int Warn, bool run);
    static int GetCityTimesLmt();
    static int GetDayTrickTimesLmt(int vip);
    static void CalcTrickPercent(int MapIndex, int CityWarn, int& percentAddMap, int& percentAddWarn,
                                 int& effValAddMap);
    // The "info" at rand mod the list's length; the empty text for an empty list.
    static std::string GetRandMSG(std::string_view gpKey, int rand);
    // type 2: "msg_rst0", type 1: "msg_rst1", otherwise "msg".
    static std::string GetTrickRandMSG(std::string_view trick_id, int type, int rand);
};

}  // namespace tez
