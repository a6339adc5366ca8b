// The game's bridge: the window framework's asset, audio, account and clock operations
// forwarded to the services beside it. Creating it also creates the game's settings object
// (GameInfoBase::gameInfo). Start-up installs one (BridgingClass::Install). Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/assets/AssetLoad.h"
#include "ui/framework/BridgingClass.h"

namespace tez {

class BridgingActual : public BridgingClass {
  public:
    BridgingActual();

    // The tutorial's templates, loaded as one batch by LoadWizard.
    static inline const std::vector<std::string> kWizardPaths = {
        "Prefab/Control/CommonComp/WizardPoint.prefab", "Prefab/Control/CommonComp/WizardBlackout.prefab",
        "Prefab/Control/CommonComp/WizardTips.prefab", "Prefab/Control/CommonComp/WizardTipsStyle11.prefab"};
    // A failed start-up preload is tried again this many times before it gives up.
    static constexpr int kPreloadRetries = 3;

    std::vector<platform::AssetLoadHandle> m_GameStartHandle;
    static inline ProgramState<int> touchScreenKeyboardHeight{"BridgingActual.touchScreenKeyboardHeight", 0};
    // The load of the transition texture in use: the catalogue takes its use back by the load.
    static inline ProgramState<platform::AssetLoadHandle> tranTextureLoad{"BridgingActual.tranTextureLoad"};

    // Stores each batch result in uiPrefabList under the key whose file name it bears (results
    // come in any order); `storeKey` gives the table key of a requested key. Keys without a
    // result are logged.
    static void StoreBatchByName(const std::vector<std::string>& keys, const std::vector<Asset>& results,
                                 const std::function<std::string(const std::string&)>& storeKey);

    void ReleaseGameStarPreload() override;
    void AudioManagerClick(const std::string& id) override;
    Template TryGetUICompAsset(const std::string& path) override;
    void SetBGVolumeLower(bool lower) override;
    void Release(const Asset& asset) override;
    const ExtendTypes::Type* GetType(const std::string& typeName) override;
    void LoadAssetAsync(const std::string& key, AssetType type, AssetCallback callback,
                        bool caseRepResPath = true) override;
    platform::Routine LoadSceneAsync(const std::string& key, platform::LoadSceneMode mode,
                                     bool activateOnLoad, int priority) override;
    void LoadAssetsAsync(const std::string& key, AssetType type,
                         std::function<void(const std::vector<Asset>&)> callback) override;
    void PreLoadAssetsAsync(const std::string& key, std::function<void(bool)> callback) override;
    void PreLoadInstantiateAsync(const std::string& key, std::function<void(bool)> callback) override;
    void CatalogRelease(const Asset& asset) override;
    platform::Routine CoPreLoadUICompAsync(std::string path) override;
    platform::Routine LoadWizard() override;
    platform::Routine PreloadRes() override;
    // A texture taken aside is given back also when the new one fails to load (nothing holds it).
    platform::Routine PreLoadTranTexture(std::string path) override;
    // The one audio listener of the application already lives across scene loads.
    void KeepAudioListenerAcrossScenes(platform::SceneObject* /*gameCanvas*/) override {}
    // The text styles' font caches, filled once at start-up; "Font not exist:" and null otherwise.
    Asset GetFontAsset(const std::string& fontName) override;
    Asset GetFont(const std::string& fontName) override;
    std::shared_ptr<platform::Material> GetMaterial(const std::string& shaderName) override;
    void ResCacheManagerClearAll() override;
    std::string GetAccountClsUid() override;
    std::string GetAccountClsRoleid() override;
    int32_t GetAccountClsSrvIndex() override;
    int64_t GetTimestamp() override;
    int32_t GetTouchScreenKeyboardHeight() override { return touchScreenKeyboardHeight; }
    void GetNativeKeyboardHeightNative() {}

    static void ResetForTests() {
        tranTextureLoad.reset();
        touchScreenKeyboardHeight = 0;
    }
};

}  // namespace tez
