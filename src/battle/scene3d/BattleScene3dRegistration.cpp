/*
 * Makes the 3D scene components known by name and gives the battle engine a way to start SlowDis
 * without knowing that type. The engine side holds only a hook in BattleServices; the function
 * installed here finds the component on the object it is handed. The component types then go one
 * by one into ComponentTypes, each under a text name.
 */
#include "battle/scene3d/BattleScene3dRegistration.h"

#include "battle/board/base/AdvancedRenderScaler.h"
#include "battle/engine/BattleServices.h"
#include "battle/scene3d/AIMove.h"
#include "battle/scene3d/CameraFollow.h"
#include "battle/scene3d/FaceToCamera.h"
#include "battle/scene3d/FingerZoomAndMove.h"
#include "battle/scene3d/GridGenerator.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "battle/scene3d/MapMoveAndScale_StageEditor.h"
#include "battle/scene3d/ModelCheck.h"
#include "battle/scene3d/ModelFusion.h"
#include "battle/scene3d/ObjectMoveControl.h"
#include "battle/scene3d/RenderHelpers.h"
#include "battle/scene3d/SceneMarkers.h"
#include "battle/scene3d/TezAnimatorControl.h"
#include "battle/scene3d/VirtualCameraControl.h"
#include "battle/scene3d/VirtualJoystickMove.h"
#include "platform/assets/ComponentTypes.h"

namespace tez {

void RegisterBattleScene3d() {
    // The lambda captures nothing, so the installed hook depends on no object's lifetime.
    BattleServices::slowDisStart.Install([](platform::SceneObject& object) {
        auto* sink = object.GetComponent<SlowDis>();
        // False tells the caller that the object has no SlowDis and that nothing was started.
        if (sink == nullptr) return false;
        sink->DisStart();
        return true;
    });
    using platform::ComponentTypes;
    // The text is the name templates use, so renaming a class must leave it alone unless the
    // templates change too. A new component needs its own line here and its header included above.
    ComponentTypes::RegisterOnce<CameraFollow>("CameraFollow");
    // Registered apart from the rig because it is a component of its own: CameraFollow::Start
    // looks for it on the same object.
    ComponentTypes::RegisterOnce<CameraFollowLimit>("CameraFollowLimit");
    ComponentTypes::RegisterOnce<CameraFollowInfo>("CameraFollowInfo");
    ComponentTypes::RegisterOnce<DirLightInfo>("DirLightInfo");
    ComponentTypes::RegisterOnce<FaceToCamera>("FaceToCamera");
    ComponentTypes::RegisterOnce<BubbleTips>("BubbleTips");
    ComponentTypes::RegisterOnce<ByCam>("ByCam");
    ComponentTypes::RegisterOnce<ByParentRoot>("ByParentRoot");
    ComponentTypes::RegisterOnce<SlowDis>("SlowDis");
    ComponentTypes::RegisterOnce<MapMoveAndScale>("MapMoveAndScale");
    ComponentTypes::RegisterOnce<MapMoveAndScale_StageEditor>("MapMoveAndScale_StageEditor");
    ComponentTypes::RegisterOnce<FingerZoomAndMove>("FingerZoomAndMove");
    ComponentTypes::RegisterOnce<GridGenerator>("GridGenerator");
    ComponentTypes::RegisterOnce<GrassBackground>("GrassBackground");
    ComponentTypes::RegisterOnce<TezAnimatorControlBase>("TezAnimatorControlBase");
    ComponentTypes::RegisterOnce<TezAnimatorControl>("TezAnimatorControl");
    ComponentTypes::RegisterOnce<AdvancedRenderScaler>("AdvancedRenderScaler");
    ComponentTypes::RegisterOnce<IsRendering>("IsRendering");
    ComponentTypes::RegisterOnce<LightColorControl>("LightColorControl");
    ComponentTypes::RegisterOnce<LockTransform>("LockTransform");
    ComponentTypes::RegisterOnce<ModelFusion>("ModelFusion");
    ComponentTypes::RegisterOnce<ModelCheck>("ModelCheck");
    ComponentTypes::RegisterOnce<VirtualJoystickMove>("VirtualJoystickMove");
    // A derived type needs its own entry; its field binding calls that of VirtualJoystickMove
    // first and then adds its own fields.
    ComponentTypes::RegisterOnce<AIMove>("AIMove");
    ComponentTypes::RegisterOnce<VirtualCameraControl>("VirtualCameraControl");
    ComponentTypes::RegisterOnce<ObjectMoveControl>("ObjectMoveControl");
}

}  // namespace tez
