/*
 * Prepares the stage-editing scene for pan and zoom in two steps. Creation reparents the stage and
 * its markers and copies the stage's limits before the camera is bound; the start step runs the
 * base start first and only then jumps to the entrance.
 */
#include "battle/scene3d/MapMoveAndScale_StageEditor.h"

#include "core/Logger.h"
#include "tools/base/EditMap.h"

namespace tez {

using platform::SceneObject;

namespace {

// Null covers both a missing object and one without children, so callers need one test.
SceneObject* FirstChild(const char* name) {
    SceneObject* object = SceneObject::Find(name);
    return object != nullptr && object->ChildCount() > 0 ? object->GetChild(0) : nullptr;
}

}  // namespace

void MapMoveAndScale_StageEditor::OnCreate() {
    SceneObject* root = SceneObject::Find("MapRoot");
    SceneObject* stage = FirstChild("Map");
    if (root != nullptr) {
        if (stage != nullptr) stage->SetParent(root);
        for (const char* name : {"GenRoot", "EntranceRoot", "EnemyEntranceRoot", "SpecialObjectsRoot"})
            if (SceneObject* marks = SceneObject::Find(name)) marks->SetParent(root);
    }
    // The stage pointer taken before the reparenting is reused here, since the stage no longer
    // stands under "Map" for a second lookup.
    if (const EditMap* limits = stage != nullptr ? stage->GetComponent<EditMap>() : nullptr) {
        minScale = limits->minScale;
        maxScale = limits->maxScale;
        minCamDis = limits->minCamDis;
        maxCamDis = limits->maxCamDis;
        maxDisT = limits->maxDisT;
        maxDisB = limits->maxDisB;
        maxDisL = limits->maxDisL;
        maxDisR = limits->maxDisR;
    } else {
        // A stage without its map component keeps the controller's own limits.
        Logger::Warning("MapMoveAndScale_StageEditor: no EditMap on the stage");
    }
    SetCamera();
}

void MapMoveAndScale_StageEditor::OnStart() {
    MapMoveAndScale::OnStart();
    if (SceneObject* entrance = FirstChild("EntranceRoot"))
        SetPosToCenterNow(entrance->GetTransform().Position());
}

}  // namespace tez
