// Set-up of the general model and presentation suites: the board fixture plus the sample asset
// folder (models, horses, weapons, effects, floating texts) as the catalogue, loads through the
// asset service as the program's bridge does, the window framework's pool and top canvas, a main
// camera over the board, the sample "genModel" table and generals with model ids.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ResManager.h"
#include "battle/board/BoardTestFixture.h"
#include "battle/board/WarGenCon.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"

namespace tez::test {

// Templates and assets load from the catalogue through the asset service.
class CatalogueBridge : public BridgingClass {
  public:
    void LoadAssetAsync(const std::string& key, AssetType type, AssetCallback callback,
                        bool caseRepResPath) override {
        ResManager::LoadAssetAsync(key, type, std::move(callback), caseRepResPath);
    }
    Template TryGetUICompAsset(const std::string& path) override {
        const auto it = UIClass::uiPrefabList.find(path);
        return it != UIClass::uiPrefabList.end() ? it->second : nullptr;
    }
    void Release(const Asset& asset) override { ResManager::Release(asset); }
};

class GenModelTest : public BoardTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // A board object for the general (with the animator wrapper the board's template carries),
    // its model component, InitGen, and steps until the build ends (at most two seconds).
    WarGenCon* Build(const GenDataPtr& gen);
    // Steps the engine until the condition holds, at most `seconds` of game time.
    static bool StepUntil(const std::function<bool()>& done, double seconds);
    static void StepFor(double seconds);
    // Preloads templates through the window framework, as the battle window does.
    static void Preload(const std::vector<std::string>& paths);
    // The floating texts shown on the top canvas now, by their text.
    std::vector<std::string> Shown() const;
    // The names of the children of an object (the pool names instances after their path).
    static std::vector<std::string> ChildNames(const platform::SceneObject* object);

    bool HasError(const std::string& containing) const {
        return log.Count(platform::LogType::Error, containing) > 0;
    }
    int ErrorCount() const { return log.Count(platform::LogType::Error); }
    std::string LogText() const {
        std::string text;
        for (const auto& m : log.Messages()) text += m.message + "\n";
        return text;
    }

    LogCapture log;
    std::shared_ptr<CatalogueBridge> bridge = std::make_shared<CatalogueBridge>();
    std::shared_ptr<platform::SceneObject> mapRoot;
    platform::SceneObject* topCanvas = nullptr;
    platform::SceneObject* cache = nullptr;
    platform::Camera* camera = nullptr;
};

}  // namespace tez::test
