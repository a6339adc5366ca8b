// The calls the campaign map window makes on widgets of the world map that are not built yet:
// the talk bubbles and the visibility component (the side buttons' list is built). Each
// class keeps the name its own issue gives it; until it lands its call does nothing and is logged
// once. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "worldmap/CityItemUIControl.h"
#include "worldmap/NotBuiltYet.h"
#include "worldmap/WorldMapUI_MoreBtnListUIControl.h"

namespace tez {
namespace platform {
class Component;
class SceneObject;
}  // namespace platform

class CityDialogueBubbleControl {
  public:
    static void ShowCityDialogue(int /*type*/, const std::string& /*city*/, const std::string& /*genID*/,
                                 const std::string& /*msg*/, float /*waitingSec*/, const std::string& /*genName*/) {
        NotBuiltYet("CityDialogueBubbleControl.ShowCityDialogue");
    }
};

class ObjShowOrHideMonoControl {
  public:
    // The callback run after every visibility refresh of the window's elements.
    static void SetAfterRefresh(platform::SceneObject* /*root*/, std::function<void()> /*afterRefresh*/) {
        NotBuiltYet("ObjShowOrHideMonoControl.SetAfterRefresh");
    }
};

}  // namespace tez
