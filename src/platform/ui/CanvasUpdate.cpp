/*
 * Runs the three stages in a fixed order, so that layout and then graphics start from canvases
 * already fitted to the current screen.
 */
#include "platform/ui/CanvasUpdate.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"

namespace tez::platform {

void CanvasUpdate::Run() {
    // Nested and world canvases are passed over inside FitToScreen.
    for (Canvas* canvas : SceneObject::FindObjectsOfType<Canvas>()) canvas->FitToScreen();
    LayoutRebuilder::RebuildAll();
    Graphic::RebuildDirtyGraphics();
}

}  // namespace tez::platform
