// The world map's basic templates, which screens before the map (the login main screen) have
// the window manager preload; the map-building library answers. Default: none.
#pragma once

#include <string>
#include <vector>

#include "core/ServiceHook.h"

namespace tez {

struct WorldMapBasicRes {
    static inline ServiceHook<std::vector<std::string>()> resPathListBasic{
        "WorldMapSupport.GetResPathListBasic", [] { return std::vector<std::string>{}; }};
};

}  // namespace tez
