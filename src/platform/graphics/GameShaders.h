// The shaders that the game's built-in materials are made from, with the properties its code
// sets on them. The effects themselves are the game's art; here a shader is its name, its
// properties with neutral defaults and its passes, so that materials loaded or made by name
// read and keep their values. RegisterPlatform registers them once at start-up.
#pragma once

#include <string_view>

namespace tez::platform {

class GameShaders {
  public:
    // What UI graphics draw with when they have no material of their own.
    static constexpr std::string_view kUiDefault = "UI/Default";
    // The broadcast banner's text and sprites, with "_ActualWidth" and "_EdgeFade".
    static constexpr std::string_view kMarqueeText = "UI/MarqueeText";
    static constexpr std::string_view kMarqueeSprite = "UI/MarqueeSprite";
    // A texture drawn as it is, without light: copies of off-screen targets to the screen.
    static constexpr std::string_view kUnlitTexture = "Unlit/Texture";
    // The lit shader of character models under the scriptable pipeline, and the simple diffuse
    // one of the engine's own mobile pipeline.
    static constexpr std::string_view kCharacterLit = "Character/Lit";
    static constexpr std::string_view kMobileDiffuse = "Mobile/Diffuse";

    // Throws std::invalid_argument when one of them is registered already.
    static void Register();
};

}  // namespace tez::platform
