// Shows what the player received: as the reward list window, as one fly-up notice per entry
// (style 1), or, for a captured city, as the city window with its generals and video followed
// by the reward list. During a battle the windows are handed to the world map, which opens them
// after the battle. Callers hand over fresh arrays: the windows' lists own them. Main thread
// only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"

namespace tez {

class ModPar;

// The request of RunRwdListWindow::Show.
struct RwdShowPm {
    TezJson::JsonData rwdDataArr{nullptr};
    // Rolled into rwdDataArr when that is none.
    std::string rwdID;
    // Display options from the server: "style".
    TezJson::JsonData pmObj{nullptr};
    // -1: pmObj's "style", else 0.
    int32_t style = -1;

    int32_t GetStyle() const;
    TezJson::JsonData GetRwdDataArr();
};

class RunRwdListWindow {
  public:
    static constexpr const char* kRwdListWindowMod = "RwdListWindowMod";
    static constexpr const char* kCityGetRwdListWindowMod = "CityGetRwdListWindowMod";

    // The battle window is open (WarChessMod.warChessMod); default: no battle.
    static inline ServiceHook<bool()> battleRunning{"WarChessMod.warChessMod", [] { return false; }};
    // Appends a window the world-map scene opens after the battle; default, while the world map
    // is not built: nothing (no battle runs then either).
    static inline ServiceHook<void(const std::string& modName, std::shared_ptr<ModPar> par)> pushRecordMod{
        "WorldMapPVEScene.PushRecordMod", [](const std::string&, std::shared_ptr<ModPar>) {}};

    static void Show(const std::string& opener, RwdShowPm rwdShowPm);
    static void ShowTip(const std::string& opener, const RwdShowPm& rwdShowPm);
    static void ShowNormal(const std::string& opener, RwdShowPm rwdShowPm);
    static void ShowObjTip(const TezJson::JsonData& obj, bool playSound);
    // playSound has no effect: the notice plays its own sound.
    static void ShowTypeIDNumTip(int32_t type, const std::string& id, int64_t num, bool playSound);
    // A value without "genArr" counts as no generals (with a warning).
    static void ShowCityGetRwdList(const std::string& opener, const TezJson::JsonData& cityGetRwdObj);

    // Mid-test, the default hooks again (the reset after each test does this by itself).
    static void ResetForTests();
};

}  // namespace tez
