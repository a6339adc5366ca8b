/*
 * Turns an instantiated scene template into separate root objects, adds the engine components they
 * lack and hands back the one named "SceneRoot".
 */
#include "ui/framework/FirstSceneTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"

namespace tez {

using platform::SceneObject;

SceneObject* FirstSceneTemplate::Build(const platform::TemplateAsset& scene) {
    SceneObject* holder = scene.Instantiate(nullptr);
    if (holder == nullptr) return nullptr;
    // The children become roots, so that the scene root can keep them across loads.
    const std::vector<std::shared_ptr<SceneObject>> children = holder->Children();
    // The loop runs over a copy of the child list, which keeps the children alive and stays
    // unchanged while they leave the holder. The holder is destroyed after they have left it.
    for (const auto& child : children) child->SetParent(nullptr, false);
    SceneObject::Destroy(holder);
    SceneObject* sceneRoot = nullptr;
    for (const auto& child : children) {
        const std::string& name = child->Name();
        if (name == "Canvas" && child->GetComponent<platform::Canvas>() == nullptr) {
            child->AddComponent<platform::Canvas>();
        }
        if ((name == "UICamera" || name == "SceneRoot") &&
            child->GetComponent<platform::Camera>() == nullptr) {
            child->AddComponent<platform::Camera>();
        }
        // Stays null when no child has this name; with several, the last one is returned.
        if (name == "SceneRoot") sceneRoot = child.get();
    }
    return sceneRoot;
}

}  // namespace tez
