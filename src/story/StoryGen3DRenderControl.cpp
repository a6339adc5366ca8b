/*
 * Sets up a small 3D studio that films one figure for display in a raw image of the interface.
 * GetGen3D finds or equips the studio and SetGenID fills it: it picks a layer, builds the figure,
 * limits the camera to that layer and places both. SetRanderRawImage then connects the camera to
 * an image, so it has to come after SetGenID.
 */
#include "story/StoryGen3DRenderControl.h"

#include "battle/board/WarGenCon.h"
#include "battle/board/ZRPathData.h"
#include "battle/scene3d/CameraFollow.h"
#include "config/tables/GenCFG.h"
#include "platform/scene/Camera.h"
#include "ui/controls/RawImageControlBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

std::map<std::string, float> Placement() {
    return {{"Val_X", 0}, {"Val_Y", 18}, {"Val_Z", 0}, {"Val_RotY", -55}, {"Val_Scale", 3.6f}};
}

}  // namespace

const std::map<int, std::map<std::string, float>> StoryGen3DRenderControl::cacheAdaptValueDict = {
    {0, Placement()}, {1, Placement()}, {2, Placement()}, {3, Placement()}};

// The control is added only if the studio has none, so a studio that already carries one is
// refilled. Returns null when the studio cannot be had.
StoryGen3DRenderControl* StoryGen3DRenderControl::GetGen3D(const std::string& id, int adaptValue) {
    platform::SceneObject* studio =
        UIClass::GetUIComp_Buff(std::string(ZRPathData::CameraPhotoContainerPath), UIClass::object3DRoot());
    if (studio == nullptr) return nullptr;
    auto* control = studio->GetComponent<StoryGen3DRenderControl>();
    if (control == nullptr) control = studio->AddComponent<StoryGen3DRenderControl>();
    control->SetGenID(id, adaptValue);
    return control;
}

void StoryGen3DRenderControl::SetGenID(const std::string& id, int adaptValue) {
    genID = id;
    adapt = adaptValue;
    // Layers are handed out in turn and wrap around: with three layers, indexes 0 to 3 would give
    // the first, second, third and first again.
    layer = layers[static_cast<std::size_t>(layerIndex % static_cast<int>(layers.size()))];
    ++layerIndex;
    platform::SceneObject* cameraObj = Object()->FindChild("Camera");
    camera = cameraObj != nullptr ? cameraObj->GetComponent<platform::Camera>() : nullptr;
    // Templates carry no camera component: the studio's camera is made here.
    if (cameraObj != nullptr && camera == nullptr) camera = cameraObj->AddComponent<platform::Camera>();
    cameraFollow = cameraObj != nullptr ? cameraObj->GetComponent<CameraFollow>() : nullptr;
    GenContainer = Object()->FindChild("GenContainer");
    // A repeated call replaces the earlier figure instead of adding a second one.
    if (itemObj != nullptr) platform::SceneObject::Destroy(itemObj);
    itemObj = GenContainer != nullptr
                  ? UIClass::GetUIComp(std::string(ZRPathData::moveTeamPath), GenContainer)
                  : nullptr;
    if (itemObj != nullptr && !genID.empty()) {
        auto* gen = itemObj->AddComponent<WarGenCon>();
        gen->hideWeapon = true;
        // Hidden in the studio: not loaded either (it is no preloaded resource of the story windows).
        gen->needWeapon = false;
        gen->flag_test = 0;
        gen->InitGenByID(genID, GenCFG::GetRoleType(genID), adapt, layer, true, true, true);
    }
    // The mask has only this layer's bit set, for example 32 for layer 5, so the camera draws
    // nothing else. The container gets its layer after the figure is attached, so that the
    // recursion reaches it.
    if (camera != nullptr) camera->SetCullingMask(1 << layer);
    if (GenContainer != nullptr) GenContainer->SetLayerRecursively(layer);
    SetAdaptValues();
    RefreshCameraPosAB();
}

void StoryGen3DRenderControl::SetRanderRawImage(RawImageControlBase* rawImg) {
    if (rawImg != nullptr && camera != nullptr) rawImg->RanderToRawImage(camera, 1);
}

void StoryGen3DRenderControl::SetAdaptValues() {
    auto found = cacheAdaptValueDict.find(adapt);
    // An unknown adapt value uses the placement of 0. That entry must stay in the table, because
    // this second lookup is used unchecked.
    if (found == cacheAdaptValueDict.end()) found = cacheAdaptValueDict.find(0);
    const auto& values = found->second;
    Val_X = values.at("Val_X");
    Val_Y = values.at("Val_Y");
    Val_Z = values.at("Val_Z");
    Val_RotY = values.at("Val_RotY");
    Val_Scale = values.at("Val_Scale");
}

// Needs the values SetAdaptValues has just loaded. A container at 10, 0, 5 with offsets 0, 18, 0
// gives the point 10, 18, 5, passed as both A and B.
void StoryGen3DRenderControl::RefreshCameraPosAB() {
    if (GenContainer == nullptr) return;
    platform::Transform& container = GenContainer->GetTransform();
    const platform::Vector3 p = container.Position();
    container.SetEulerAngles({0, Val_RotY, 0});
    container.SetLocalScale({Val_Scale, Val_Scale, Val_Scale});
    const platform::Vector3 at{p.x + Val_X, p.y + Val_Y, p.z + Val_Z};
    if (cameraFollow != nullptr) cameraFollow->SetPosAB(at, at);
}

// Destroys the whole studio object and this control with it, so a pointer from GetGen3D must not
// be used afterwards.
void StoryGen3DRenderControl::ClearUI() {
    if (Object() != nullptr) platform::SceneObject::Destroy(Object());
}

}  // namespace tez
