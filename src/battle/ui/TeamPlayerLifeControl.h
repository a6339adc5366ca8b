// The side widgets of the battle result window: a side's name, losses and life bars; the player
// head with its name; the king-sign or doctor slot (also in the arena team editor); and the
// cannot-fight mark of the battle data preview's rows. Main thread only.
#pragma once

#include <string>

#include "battle/engine/GenData.h"
#include "battle/engine/TeamData.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class ImageGroupControl;

class TeamPlayerLifeControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "TeamPlayerLifeControl";

    platform::SceneObject* PreText_Name = nullptr;
    platform::SceneObject* PreText_Life = nullptr;
    platform::SceneObject* PreText_BloodNum = nullptr;

    // Sums the starting team; the present life and wounded of each starting general found by
    // hash in the current team (its generals, else its dead).
    void ShowInfo(const TeamData& teamStartData, const TeamData& teamData);
    void ShowInfo(const std::string& nameStr, int topLife, int startLife, int nowLife, int lifeBk);

    template <class Table>
    static void BindJsonFields(Table&) {}
};

class PlayerIconNameControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "PlayerIconNameControl";

    platform::SceneObject* PreText_Name = nullptr;
    platform::SceneObject* RawImg_Icon = nullptr;

    void ShowInfo(const std::string& iconUrl, const std::string& nickName);

    template <class Table>
    static void BindJsonFields(Table&) {}
};

class KingDoctorIconControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "KingDoctorIconControl";

    platform::SceneObject* PreText_Name = nullptr;
    platform::SceneObject* ImG_Quality0 = nullptr;
    platform::SceneObject* ImG_Quality1 = nullptr;
    platform::SceneObject* RawImg_Icon = nullptr;

    // An empty genId shows the empty slot; genData may be null.
    void ShowInfo(const std::string& genId, int lv, const GenDataPtr& genData);

    template <class Table>
    static void BindJsonFields(Table&) {}

  private:
    bool found_ = false;
};

}  // namespace tez
