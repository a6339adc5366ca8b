// A sample window of the game's kind, laid out by the window framework's layout pass, for the
// picture tools and the picture tests: a recruit window with a title bar, a masked list of
// generals, a description in rich text (colours, a gradient, an inline sprite), progress bars
// (horizontal and radial fills), a grayed locked portrait, a half-transparent badge, a nested
// tip canvas and two sliced buttons, in pixels, centimetres and percent of the screen, arranged
// for a wide or a tall screen without overlapping. Its texts are fixture texts in Chinese and its
// pictures are drawn here. Main thread only.
#pragma once

#include "platform/scene/SceneObject.h"

namespace tez {

class SampleWindow {
  public:
    // The screen and the framework's screen values at that size and density (pixels per
    // centimetre; 0 keeps the framework's 120 before measurement).
    static void SetScreen(int width, int height, float dpc = 0);
    // Builds the window on a new game canvas (UIClass::SetGameCanvas), runs the layout pass on
    // it and the window manager's canvas sorting; returns the window's root. Needs the game's
    // shaders registered (GameShaders).
    static platform::SceneObject* Build();
};

}  // namespace tez
