#include "platform/ui/CanvasUpdate.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRebuilder.h"

namespace tez::platform {

void CanvasUpdate::Run() {
    for (Canvas* canvas : SceneObject::FindObjectsOfType<Canvas>()) canvas->FitToScreen();
    LayoutRebuilder::RebuildAll();
}

}  // namespace tez::platform
