// A fresh window framework for the window base's tests: the fixture of UiTestFixture.h, plus an
// empty window registry, record and class registries, back-action queue and event bus, and a
// maker of windows on objects of their own.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "app/ApplicationEvent.h"
#include "core/Notice.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {

// A window whose name is given at construction, as its template would.
class SampleMod : public TezModBase {
  public:
    using TezModBase::TezModBase;
    int refreshed = 0;
    void Refresh() override {
        TezModBase::Refresh();
        ++refreshed;
    }
};

// Records the names that an event carries.
struct EventNames {
    explicit EventNames(const char* event)
        : event(event), sub(Notice::AddListener(event, NoticeCallback::Of<&EventNames::On>(this), 0)) {}
    // The bus holds this object's address.
    EventNames(const EventNames&) = delete;
    EventNames& operator=(const EventNames&) = delete;
    void On(const std::string&, const std::any& data) {
        const std::string* name = std::any_cast<std::string>(&data);
        names.push_back(name != nullptr ? *name : std::string());
    }
    const char* event;
    NoticeSubscription sub;
    std::vector<std::string> names;
};

struct ModTestFixture : UiTestFixture {
    // Windows live on the game canvas, as the manager places them (a root canvas would follow
    // the screen).
    platform::SceneObject* gameCanvas = nullptr;

    void SetUp() override {
        UiTestFixture::SetUp();
        ResetMods();
        MakeGameCanvas();
    }
    void MakeGameCanvas() {
        gameCanvas = Box("GameCanvas", nullptr, 1920, 1080);
        gameCanvas->AddComponent<platform::Canvas>();
        UIClass::SetGameCanvas(gameCanvas);
    }
    void TearDown() override {
        platform::SceneObject::ResetForTests();
        ResetMods();
        UiTestFixture::TearDown();
    }
    // Also mid-test: no window known, listed or stacked, and an empty event bus.
    static void ResetMods() {
        UIClass::ResetForTests();
        ModManage::ResetForTests();
        ApplicationEvent::ResetForTests();
        Notice::Notices.clear();
    }

    // A window of class T named `name` on a new object of the game canvas.
    template <class T = SampleMod>
    T* NewMod(const std::string& name) {
        platform::SceneObject* root = Box(name.c_str(), gameCanvas, 100, 100);
        return root->AddComponent<T>(name);
    }

    // Frames of 20 ms for that long (one long frame would be cut to the longest frame time).
    static void RunSeconds(double seconds) {
        for (int i = 0; i * 0.02 < seconds - 1e-9; ++i) platform::Engine::StepSeconds(0.02);
    }
};

}  // namespace tez::test
