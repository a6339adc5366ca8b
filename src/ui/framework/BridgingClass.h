// The one way the window framework and the controls reach the game's asset, audio, account and
// clock services. Every operation has a harmless default (nothing, none, "", -1, a routine that
// ends at once), so the framework runs with no game behind it; the game installs its bridge once
// at start-up (Install) and nothing replaces it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/assets/AssetObject.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "ui/framework/ExtendRegistries.h"

namespace tez::platform {
class TemplateAsset;
class Material;
}  // namespace tez::platform

namespace tez {

class BridgingClass {
  public:
    using Asset = std::shared_ptr<platform::AssetObject>;
    using AssetType = platform::AssetType;
    using AssetCallback = std::function<void(const Asset&)>;
    using Template = std::shared_ptr<platform::TemplateAsset>;

    BridgingClass() = default;
    virtual ~BridgingClass() = default;
    BridgingClass(const BridgingClass&) = delete;
    BridgingClass& operator=(const BridgingClass&) = delete;

    // The path of the last transition texture asked for.
    static inline ProgramState<std::string> LastTranTexturePath{"BridgingClass.LastTranTexturePath"};

    // The installed bridge, else a bare one.
    static BridgingClass& Current();
    static void Install(std::shared_ptr<BridgingClass> bridge) { installed_ = std::move(bridge); }
    static bool Installed() { return installed_ != nullptr; }
    // Mid-test, the bare bridge again (the reset after each test does this by itself).
    static void ResetForTests();

    virtual void ReleaseGameStarPreload() {}
    virtual platform::SceneObject* GetSelectionActiveGameObject() { return nullptr; }
    // True would end the manager's top-window update before music, orders and "MOD_CHANGE".
    virtual bool CaseEditorAudioManager() { return false; }
    virtual void AudioManagerClick(const std::string& /*id*/) {}
    virtual Template TryGetUICompAsset(const std::string& /*path*/) { return nullptr; }
    virtual void SetBGVolumeLower(bool /*lower*/) {}
    virtual void Release(const Asset& /*asset*/) {}
    // The bare bridge never calls back.
    virtual void LoadAssetAsync(const std::string& /*key*/, AssetType /*type*/, AssetCallback /*callback*/,
                                bool /*caseRepResPath*/ = true) {}
    virtual platform::Routine LoadSceneAsync(const std::string& key, platform::LoadSceneMode mode,
                                             bool activateOnLoad, int priority);
    virtual void LoadAssetsAsync(const std::string& /*key*/, AssetType /*type*/,
                                 std::function<void(const std::vector<Asset>&)> /*callback*/) {}
    virtual void PreLoadAssetsAsync(const std::string& /*key*/, std::function<void(bool)> /*callback*/) {}
    virtual void PreLoadInstantiateAsync(const std::string& /*key*/, std::function<void(bool)> /*callback*/) {
    }
    // Gives the asset back to the engine's catalogue itself, past the asset service.
    virtual void CatalogRelease(const Asset& /*asset*/) {}
    virtual platform::Routine CoPreLoadUICompAsync(std::string path);
    virtual platform::Routine LoadWizard();
    virtual platform::Routine PreloadRes();
    virtual platform::Routine PreLoadTranTexture(std::string path);
    virtual bool ContainsKey(const std::string& /*key*/, AssetType /*type*/) { return true; }
    // Keeps the game canvas's audio listener across scene loads.
    virtual void KeepAudioListenerAcrossScenes(platform::SceneObject* /*gameCanvas*/) {}
    virtual std::shared_ptr<platform::Material> GetMaterial(const std::string& /*shaderName*/) {
        return nullptr;
    }
    virtual platform::Routine LoadCode();
    virtual void ResCacheManagerClearAll() {}
    virtual Asset GetFontAsset(const std::string& /*fontName*/) { return nullptr; }
    virtual Asset GetFont(const std::string& /*fontName*/) { return nullptr; }
    // The editor's set-dirty; nothing outside the editor.
    virtual void MarkEditorDirty(platform::SceneObject* /*object*/) {}
    // The configured template path of the window; "" when it has none.
    virtual std::string GetModPrefabPath(const std::string& modName);
    // A type by its name, "Name.Space.Class" or with its module after a comma; none when unknown.
    virtual const ExtendTypes::Type* GetType(const std::string& /*typeName*/) { return nullptr; }
    virtual void LongConnectionPutCommand(const std::string& /*command*/, const TezJson::JsonData& /*par*/) {}
    virtual void LaunchUpdate() {}
    virtual void LaunchDispose() {}
    virtual void ReqAnyReqAnyClientAction(const std::string& /*actionKey*/, bool /*duplicate*/) {}
    virtual std::string GetAccountClsUid() { return ""; }
    virtual std::string GetAccountClsRoleid() { return ""; }
    virtual int32_t GetAccountClsSrvIndex() { return -1; }
    // Server time in seconds.
    virtual int64_t GetTimestamp() { return -1; }
    // The mobile OS's keyboard height.
    virtual int32_t GetNativeKeyboardHeight() { return 0; }
    virtual int32_t GetTouchScreenKeyboardHeight() { return 0; }

  private:
    static inline ProgramState<std::shared_ptr<BridgingClass>> installed_{"BridgingClass.installed_"};
};

}  // namespace tez
