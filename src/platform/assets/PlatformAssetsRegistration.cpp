#include "platform/assets/PlatformAssetsRegistration.h"

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/CatalogueUpdates.h"
#include "platform/assets/ComponentTypes.h"

namespace tez::platform {

void RegisterPlatformAssets() {
    // Nothing to install: the libraries below ask nothing of this one.
}

void ResetPlatformAssetsForTests() {
    // Loaded templates point at their component types: the catalogue goes first.
    AssetCatalogue::ResetForTests();
    BuiltinResources::ResetForTests();
    CatalogueUpdates::ResetForTests();
    ComponentTypes::ResetForTests();
}

}  // namespace tez::platform
