// The first scene of the game for the scene roots' and scene loader's tests, from the sample
// template: "Canvas" (the main canvas, the screen's size), "EventSystem", "UICamera" with its
// "UICache", and the scene root on "SceneRoot"; with fresh game settings, timers, event bus and
// scene loader.
#pragma once

#include <memory>
#include <string>

#include "app/GameInfoBase.h"
#include "app/TimeTaskManager.h"
#include "core/Notice.h"
#include "core/SingletonComponent.h"
#include "platform/assets/UITemplate.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "tests/support/FileText.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/FirstSceneTemplate.h"
#include "ui/framework/GameSceneManager.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {

// A scene root that counts what the loader asks of it.
class TestSceneRoot : public TezSceneBase {
  public:
    int completedCalls = 0;
    int caseCalls = 0;
    // CaseOnCompleted answers true from this call on.
    int readyAtCase = 1;
    // OnLoadWhatYouWant reports these values, one per frame.
    std::vector<float> loadSteps;

    void OnCompleted() override { ++completedCalls; }
    bool CaseOnCompleted() override { return ++caseCalls >= readyAtCase; }
    platform::Routine OnLoadWhatYouWant(std::function<void(float)> progress) override {
        for (float v : loadSteps) {
            progress(v);
            co_await platform::NextFrame();
        }
    }
    // The preload lists are the scene root's own.
    void Preload(std::vector<std::string> assets, std::vector<std::pair<std::string, int>> instances) {
        preLoadAssetList = std::move(assets);
        preLoadInstanceList = std::move(instances);
    }
};

struct SceneRootTestFixture : UiTestFixture {
    std::shared_ptr<GameInfoBase> info;

    void SetUp() override {
        UiTestFixture::SetUp();
        ResetScene();
        info = std::make_shared<GameInfoBase>();
        GameInfoBase::gameInfo = info;
    }
    void TearDown() override {
        ResetScene();
        UiTestFixture::TearDown();
    }
    static void ResetScene() {
        GameInfoBase::ResetForTests();
        TimeTaskManager::ResetForTests();
        BridgingClass::ResetForTests();
        GameSceneManager::ResetForTests();
        TezSceneBase::onlineUpdatesCancel.ResetForTests();
        GameSceneManager::showLoadingMod.ResetForTests();
        GameSceneManager::setLoadingProgress.ResetForTests();
        GameSceneManager::setLoadingComplete.ResetForTests();
    }

    // The sample first scene (assets/scenes/FirstScene.prefab) on a screen of that size.
    static void FirstScene(int width, int height, bool withCache = true) {
        platform::Screen::SetSize(width, height);
        BangsInfo::SCREEN_WIDTH = width;
        BangsInfo::SCREEN_HEIGHT = height;
        const auto scene =
            platform::TemplateAsset::Parse("scenes/FirstScene.prefab", ReadFileText(TEZ_SAMPLE_FIRST_SCENE));
        FirstSceneTemplate::Build(*scene);
        platform::SceneObject* canvas = platform::SceneObject::Find("Canvas");
        platform::RectTransform::Of(*canvas).SetSizeDelta(
            {static_cast<float>(width), static_cast<float>(height)});
        if (!withCache)
            platform::SceneObject::Destroy(platform::SceneObject::Find("UICamera")->FindChild("UICache"));
    }
    // The scene root on the object of that name (made, with a camera, when missing).
    template <class T = TestSceneRoot>
    static T* Root(const char* name = "SceneRoot") {
        platform::SceneObject* holder = platform::SceneObject::Find(name);
        if (holder == nullptr) {
            holder = platform::SceneObject::Create(name);
            holder->AddComponent<platform::Camera>();
        }
        return holder->AddComponent<T>();
    }
};

}  // namespace tez::test
