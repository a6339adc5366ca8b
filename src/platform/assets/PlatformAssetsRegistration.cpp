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
#include "platform/media/Animator.h"
#include "platform/scene/Light.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"

namespace tez::platform {

namespace {

// Read at once from the catalogue's folder: a template's controller comes with the template.
std::shared_ptr<const AnimatorController> ControllerOfKey(const std::string& key) {
    std::string why;
    const std::optional<std::string> path = AssetFiles::PathOf(AssetCatalogue::Root(), key, why);
    const std::optional<std::string> bytes = path ? AssetFiles::ReadWhole(*path) : std::nullopt;
    if (!bytes) {
        EngineLog::LogError("No animator controller at \"" + key + "\"" + (why.empty() ? "" : ": " + why));
        return nullptr;
    }
    try {
        return std::dynamic_pointer_cast<const AnimatorControllerAsset>(
            AssetReaders::Read(AssetType::AnimatorController, key, *bytes));
    } catch (const std::exception& e) {
        EngineLog::LogError(e.what());
        return nullptr;
    }
}

}  // namespace

void RegisterPlatformAssets() {
    Animator::controllerOfKey = &ControllerOfKey;
    // The engine's UI components that templates carry; once per test reset.
    ComponentTypes::RegisterOnce<Image>("Image");
    ComponentTypes::RegisterOnce<RawImage>("RawImage");
    ComponentTypes::RegisterOnce<CanvasGroup>("CanvasGroup");
    ComponentTypes::RegisterOnce<Canvas>("Canvas");
    ComponentTypes::RegisterOnce<Mask>("Mask");
    ComponentTypes::RegisterOnce<ScrollRect>("ScrollRect");
    ComponentTypes::RegisterOnce<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    ComponentTypes::RegisterOnce<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentTypes::RegisterOnce<GridLayoutGroup>("GridLayoutGroup");
    ComponentTypes::RegisterOnce<Animator>("Animator");
    // and the 3D ones of the battle stage
    ComponentTypes::RegisterOnce<Light>("Light");
    ComponentTypes::RegisterOnce<MeshRenderer>("MeshRenderer");
    ComponentTypes::RegisterOnce<LineRenderer>("LineRenderer");
    ComponentTypes::RegisterOnce<PlaneCollider>("PlaneCollider");
    ComponentTypes::RegisterOnce<BoxCollider>("BoxCollider");
}

void ResetPlatformAssetsForTests() {
    // Loaded templates point at their component types: the catalogue goes first.
    AssetCatalogue::ResetForTests();
    BuiltinResources::ResetForTests();
    CatalogueUpdates::ResetForTests();
    ComponentTypes::ResetForTests();
    Animator::controllerOfKey = nullptr;
}

}  // namespace tez::platform
