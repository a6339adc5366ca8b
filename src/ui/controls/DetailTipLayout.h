// What the prop and text detail tips share: the tip as wide as a share of the game canvas, and
// the intro shown with the tip grown to it one frame later (once the text has its size).
// Main thread only.
#pragma once

#include <string>

#include "platform/scene/SceneObject.h"

namespace tez {

class RichTextControl;

namespace DetailTipLayout {

// Width (and, until the layout runs, height) = scale x the game canvas width, in pixels.
void FitWidth(platform::SceneObject* tip, float scale);
void ShowIntro(platform::SceneObject* tip, RichTextControl* text, const std::string& intro);

}  // namespace DetailTipLayout

}  // namespace tez
