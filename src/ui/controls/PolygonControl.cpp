/*
 * Hands a list of distances to the first polygon found under its game object, fills it and
 * requests new vertices; without either object nothing happens.
 */
#include "ui/controls/PolygonControl.h"

#include "platform/scene/SceneObject.h"
#include "ui/controls/MyUIPolygon.h"

namespace tez {

void PolygonControl::ShowInfo(const std::vector<float>& dataArr) {
    if (gameObject == nullptr) return;
    auto* polygon = gameObject->GetComponentInChildren<MyUIPolygon>(true);
    if (polygon == nullptr) return;
    polygon->fill = true;
    polygon->VerticesDistances = dataArr;
    polygon->SetVerticesDirty();
}

}  // namespace tez
