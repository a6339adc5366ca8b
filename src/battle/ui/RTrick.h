// The city stratagems' data service: reads a city's stratagem state from the role data (written
// by the game server, so read defensively) and sends the one command "c2s_trick" in its three
// kinds (draw, use, reset). The server decides every outcome; nothing here checks the limits
// before sending. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "roledata/DataExtendSingleton.h"

namespace tez {

class RTrick : public DataExtendSingleton<RTrick> {
  public:
    using JsonData = TezJson::JsonData;
    static constexpr std::string_view NAME = "RTrick";
    static constexpr const char* kCmd = "c2s_trick";
    static constexpr const char* kOwner = "RCitys";

    // The feature "fightPreviewTrick" of "RCitys" is unlocked (true when it has no unlock mission).
    static bool CaseTrickOpen();
    // The city's state on the current map, parsed anew at every call; null when there is none.
    static JsonData GetCityTrickObj(const std::string& cityID);
    // Stratagems worked today (the daily counter "trick_times").
    static int GetTrickTimesDay();
    // What the city's limit and the day's limit still allow, the smaller of the two.
    static int GetCityZJTimesLeft(const std::string& city);
    // False, after a fly-up text, while no stratagem was worked in the city.
    static bool CanResetCityTrick(const std::string& city);
    static void TryResetCityTrick(const std::string& city, bool chkCanDo, bool askConfirm);
    // Sends the draw of proposals.
    static void StartTrickSelect(const std::string& city);
    // Sends the use of proposal `index`.
    static void TryUseTrick(const std::string& city, int index);

    // A number of the state read as the server may have written it: 0 for another kind.
    static double NumberOf(const JsonData& obj, std::string_view key);
    // "eff_values" of the state, or null.
    static JsonData EffValues(const JsonData& cityTrickJs);
    // The first three entries of "gen_list" that are objects (a missing list is empty).
    static std::vector<JsonData> GenList(const JsonData& cityTrickJs);

  private:
    friend class DataExtendSingleton<RTrick>;
    RTrick() = default;
};

}  // namespace tez
