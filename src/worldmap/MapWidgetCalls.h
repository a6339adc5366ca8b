// The widgets of the world map that the campaign map window calls, in one include.
#pragma once

#include "worldmap/CityDialogueBubbleControl.h"
#include "worldmap/CityItemUIControl.h"
#include "worldmap/WorldMapUI_MoreBtnListUIControl.h"
