// The dressing tests' world: a fresh engine, the real template component types, the sample
// character and parts (assets/models/Prefab/Character) read by the asset catalogue through a bridge
// that does what the game's does, a hidden cache root, and templates made in the test served
// under keys of their own.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/scene3d/BattleScene3dRegistration.h"
#include "battle/scene3d/ModelFusion.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"

namespace tez::test {

class CatalogueBridge : public BridgingClass {
  public:
    std::vector<std::string> loads;
    std::vector<std::string> released;
    // Served at once, in place of the catalogue.
    std::map<std::string, Template> served;

    void LoadAssetAsync(const std::string& key, AssetType type, AssetCallback callback, bool) override {
        loads.push_back(key);
        if (auto found = served.find(key); found != served.end()) {
            callback(found->second);
            return;
        }
        platform::AssetCatalogue::LoadAsync(key, type)->OnCompleted([callback](platform::AssetLoad& load) {
            callback(load.Status() == platform::AssetLoadStatus::Succeeded ? load.Result() : nullptr);
        });
    }
    void Release(const Asset& asset) override {
        released.push_back(asset->Key());
        platform::AssetCatalogue::Release(asset);
    }
    std::shared_ptr<platform::Material> GetMaterial(const std::string& shaderName) override {
        auto shader = platform::Shader::Find(shaderName);
        return shader != nullptr ? std::make_shared<platform::Material>(shader) : nullptr;
    }
};

struct ModelFusionFixture : ::testing::Test {
    static constexpr const char* kMan = "Prefab/Character/Man.prefab";
    static constexpr const char* kHead = "Prefab/Character/PartHead.prefab";
    static constexpr const char* kBody = "Prefab/Character/PartBody.prefab";
    // Three bones where the others have the skeleton's 52.
    static constexpr const char* kCloak = "Prefab/Character/PartCloak.prefab";

    ModelFusionFixture() {
        platform::GameShaders::Register();
        platform::RegisterPlatformAssets();
        RegisterBattleScene3d();
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_MODELS);
        BridgingClass::Install(bridge);
        cacheRoot = platform::SceneObject::Create("UICache");
        cacheRoot->SetActive(false);
        UIClass::SetUiCacheRoot(cacheRoot);
    }
    ~ModelFusionFixture() override {
        UIClass::SetUiCacheRoot(nullptr);
        BridgingClass::ResetForTests();
        platform::SceneObject::ResetForTests();
    }

    // The template at `key`, loaded by the catalogue within a second of frames.
    static std::shared_ptr<platform::TemplateAsset> Load(const std::string& key) {
        const auto load = platform::AssetCatalogue::LoadAsync(key, platform::AssetType::Template);
        for (int frame = 0; frame < 30 && load->Status() == platform::AssetLoadStatus::None; ++frame)
            platform::Engine::Step();
        return load->ResultAs<platform::TemplateAsset>();
    }
    // A copy of the sample character.
    ModelFusion* Character(const std::string& name = "Man") {
        if (man == nullptr) man = Load(kMan);
        platform::SceneObject* object = man->Instantiate(nullptr);
        object->SetName(name);
        return object->GetComponent<ModelFusion>();
    }
    // Steps frames until `done`, for at most two seconds of them.
    static bool StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 60 && !done(); ++frame) platform::Engine::Step();
        return done();
    }
    static int Count(const std::string& path) {
        const auto found = ModelFusion::referenceCount.find(path);
        return found != ModelFusion::referenceCount.end() ? found->second : 0;
    }

    FreshEngine engine{30};
    LogCapture log;
    std::shared_ptr<CatalogueBridge> bridge = std::make_shared<CatalogueBridge>();
    std::shared_ptr<platform::TemplateAsset> man;
    platform::SceneObject* cacheRoot = nullptr;
};

}  // namespace tez::test
