// The shaders that the game's built-in materials are made from, with the properties its code
// sets on them. The effects themselves are the game's art; here a shader is its name, its
// properties with neutral defaults and its passes, so that materials loaded or made by name
// read and keep their values. RegisterPlatform registers them once at start-up.
#pragma once

namespace tez::platform {

class GameShaders {
  public:
    // Throws std::invalid_argument when one of them is registered already.
    static void Register();
};

}  // namespace tez::platform
