// What the grid rules, the battle set-up and the skill texts ask of subsystems that sit above
// the battle engine (board, windows, widgets, equipment, arena, battle interface) or whose
// readers do not exist yet (the review-build flag).
// Each subsystem installs its answer here at start-up (the std::function members); until it
// has, the documented default answers. Main thread only; ResetForTests() removes every answer.
#pragma once

#include <functional>
#include <string>

#include "battle/engine/GenData.h"
#include "core/json/JsonData.h"

namespace tez {

class BattleSetupServices {
  public:
    // MapLogic.SetGenPos(general, x, y, 0): moves the general's board object; default nothing.
    static inline std::function<void(GenData&, int, int)> setGenPos;
    // LaunchManager.IsBanhao: the review build; default false (no launch configuration read).
    static inline std::function<bool()> isBanhao;
    // FlyUpText.AddFlyUpText(text) with no icon, border 0, no name, a backing, no move, no sound;
    // default: the text is logged as a warning.
    static inline std::function<void(const std::string&)> addFlyUpText;
    // MessageManager.ShowMsg(opener, text) as a plain window without title and button name;
    // default: logged as an error.
    static inline std::function<void(const std::string&, const std::string&)> showMsg;
    // RTrick.GetCityTrickObj(city); default none.
    static inline std::function<TezJson::JsonData(const std::string&)> getCityTrickObj;
    // RAtvWorldBoss.GetWB_Add_diffRatio1 / GetWB_Add_lifeRatio1(area, mission); default 0.
    static inline std::function<float(const std::string&, const std::string&)> wbAddDiffRatio1;
    static inline std::function<float(const std::string&, const std::string&)> wbAddLifeRatio1;
    // RWorkEquips.GetGenEquipValList(genId): six slots; default six empty slots ({}).
    static inline std::function<TezJson::JsonData(const std::string&)> getGenEquipValList;

    static void SetGenPos(GenData& general, int x, int y);
    static bool IsBanhao();
    static void AddFlyUpText(const std::string& text);
    static void ShowMsg(const std::string& opener, const std::string& text);
    static TezJson::JsonData GetCityTrickObj(const std::string& city);
    static float GetWB_Add_diffRatio1(const std::string& area, const std::string& mission);
    static float GetWB_Add_lifeRatio1(const std::string& area, const std::string& mission);
    static TezJson::JsonData GetGenEquipValList(const std::string& genId);

    static void ResetForTests();
};

}  // namespace tez
