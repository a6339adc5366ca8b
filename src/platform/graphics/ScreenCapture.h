// The screen as the end of a frame shows it, for captures (the window transitions, the screen
// freeze, the blurred backdrop). A rendering backend, when one is installed, draws the screen
// into a picture of the screen's size; without one, or when it fails, the screen reads as
// kFillColor, opaque black: the cleared screen with nothing drawn on it. Call at the end of a
// frame, as the engine requires; nothing here checks the timing. Main thread only.
#pragma once

#include <functional>
#include <memory>

#include "platform/graphics/Color.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/graphics/Texture.h"

namespace tez::platform {

class ScreenCapture {
  public:
    static constexpr Color kFillColor = Color::Black();

    // Draws the screen into `screen`, RGBA32 of Screen::width() x Screen::height(), filled
    // with kFillColor beforehand. An exception from it is reported and the fill stays, as it
    // does (with an error logged) when it changes the picture's size or format.
    using Backend = std::function<void(PixelBuffer& screen)>;
    // An empty backend puts the fill back.
    static void SetBackend(Backend backend);
    static bool HasBackend();

    // The screen now.
    static PixelBuffer DrawScreen();
    // A new texture of the screen's size in `format` holding the screen, applied: what the
    // window manager keeps of the screen before a transition.
    static std::shared_ptr<Texture2D> Capture(TextureFormat format = TextureFormat::RGBA32,
                                              bool mipChain = false);
};

}  // namespace tez::platform
