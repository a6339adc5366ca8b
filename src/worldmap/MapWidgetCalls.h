// The calls the campaign map window makes on widgets of the world map that are not built yet:
// the side buttons' list. Each
// class keeps the name its own issue gives it; until it lands its call does nothing and is logged
// once. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "worldmap/CityDialogueBubbleControl.h"
#include "worldmap/CityItemUIControl.h"
#include "worldmap/NotBuiltYet.h"

namespace tez {
namespace platform {
class Component;
class SceneObject;
}  // namespace platform

class WorldMapUI_MoreBtnListUIControl {
  public:
    static void RefBtns(platform::SceneObject* /*list*/) { NotBuiltYet("WorldMapUI_MoreBtnListUIControl.RefBtns"); }
};

}  // namespace tez
