// The authored objects of the game's first scene, from a template whose root's children become
// the scene's roots: "Canvas" (the main canvas, as a screen overlay), "EventSystem", "UICamera"
// (a camera) with its child "UICache", and "SceneRoot" (a camera), the object that carries the
// first scene's root script. Everything else the scene root builds itself (TezSceneBase.InitUI).
// The engine components are added here: templates name only the game's own component types.
// The sample is assets/scenes/FirstScene.prefab. Main thread only.
#pragma once

#include "platform/assets/UITemplate.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class FirstSceneTemplate {
  public:
    // The scene's roots; returns "SceneRoot", or null when the template does not instantiate.
    static platform::SceneObject* Build(const platform::TemplateAsset& scene);
};

}  // namespace tez
