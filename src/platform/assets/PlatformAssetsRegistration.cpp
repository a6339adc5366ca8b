#include "platform/assets/PlatformAssetsRegistration.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetFiles.h"
#include "platform/assets/AssetReaders.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/CatalogueUpdates.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/frame/EngineLog.h"
#include "platform/graphics/Material.h"
#include "platform/media/Animator.h"
#include "platform/media/SkeletonGraphic.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/CharacterController.h"
#include "platform/scene/Light.h"
#include "platform/scene/MeshFilter.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/SkinnedMeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace tez::platform {

namespace {

// Read at once from the catalogue's folder, as what a template names comes with the template;
// null, logged as "No <what> at ...", when there is no such file or it does not read.
template <class T>
std::shared_ptr<T> ReadNow(AssetType type, const std::string& key, const char* what) {
    std::string why;
    const std::optional<std::string> path = AssetFiles::PathOf(AssetCatalogue::Root(), key, why);
    const std::optional<std::string> bytes = path ? AssetFiles::ReadWhole(*path) : std::nullopt;
    if (!bytes) {
        EngineLog::LogError(std::string("No ") + what + " at \"" + key + "\"" +
                            (why.empty() ? "" : ": " + why));
        return nullptr;
    }
    try {
        return std::dynamic_pointer_cast<T>(AssetReaders::Read(type, key, *bytes));
    } catch (const std::exception& e) {
        EngineLog::LogError(e.what());
        return nullptr;
    }
}

std::shared_ptr<const AnimatorController> ControllerOfKey(const std::string& key) {
    return ReadNow<const AnimatorControllerAsset>(AssetType::AnimatorController, key, "animator controller");
}

// A skinned renderer's material with its textures; a texture that does not read stays null.
std::shared_ptr<Material> MaterialOfKey(const std::string& key) {
    const auto asset = ReadNow<MaterialAsset>(AssetType::Material, key, "material");
    if (asset == nullptr) return nullptr;
    for (const auto& [property, textureKey] : asset->textures) {
        if (textureKey.empty()) continue;
        if (const auto texture = ReadNow<TextureAsset>(AssetType::Texture, textureKey, "texture"))
            asset->material->SetTexture(property, texture->texture);
    }
    return asset->material;
}

}  // namespace

void RegisterPlatformAssets() {
    Animator::controllerOfKey = &ControllerOfKey;
    SkinnedMeshRenderer::materialOfKey = &MaterialOfKey;
    // The engine's UI components that templates carry; once per test reset.
    ComponentTypes::RegisterOnce<Image>("Image");
    ComponentTypes::RegisterOnce<RawImage>("RawImage");
    ComponentTypes::RegisterOnce<Slider>("Slider");
    ComponentTypes::RegisterOnce<CanvasGroup>("CanvasGroup");
    ComponentTypes::RegisterOnce<Canvas>("Canvas");
    ComponentTypes::RegisterOnce<Mask>("Mask");
    ComponentTypes::RegisterOnce<ScrollRect>("ScrollRect");
    ComponentTypes::RegisterOnce<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentTypes::RegisterOnce<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentTypes::RegisterOnce<GridLayoutGroup>("GridLayoutGroup");
    ComponentTypes::RegisterOnce<Animator>("Animator");
    ComponentTypes::RegisterOnce<SkeletonGraphic>("SkeletonGraphic");
    ComponentTypes::RegisterOnce<InputField>("InputField");
    ComponentTypes::RegisterOnce<VideoPlayer>("VideoPlayer");
    ComponentTypes::RegisterOnce<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    // The 3D scene's: the directional light of the stage templates and the battle stage's
    // renderers.
    ComponentTypes::RegisterOnce<Light>("Light");
    ComponentTypes::RegisterOnce<MeshRenderer>("MeshRenderer");
    ComponentTypes::RegisterOnce<MeshFilter>("MeshFilter");
    ComponentTypes::RegisterOnce<LineRenderer>("LineRenderer");
    // The 3D parts a free scene's character and props carry.
    ComponentTypes::RegisterOnce<Rigidbody>("Rigidbody");
    ComponentTypes::RegisterOnce<CharacterController>("CharacterController");
    ComponentTypes::RegisterOnce<BoxCollider>("BoxCollider");
    ComponentTypes::RegisterOnce<PlaneCollider>("PlaneCollider");
}

}  // namespace tez::platform
