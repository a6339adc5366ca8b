// The window manager's fixture with the window animations in force: a window class whose show
// and close types, transition duration and shrink target the test sets, animation templates
// made on the spot with an animator ("LoadMod3" of one second, "CloseMod3" of half a second)
// and the transition material in the built-in resources.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/assets/BuiltinResources.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/media/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/IsolatedFolders.h"
#include "ui/framework/ManagerTestFixture.h"

namespace tez::test {

class AnimatedMod : public ScriptedMod {
  public:
    static inline int showType = 0;
    static inline int closeType = 0;
    static inline float speed = 0.2F;
    // Set: the shrink close goes there.
    static inline bool shrink = false;
    static inline platform::Vector2 shrinkTo;
    // Painted over the whole screen in this colour when made (alpha 0: not painted).
    static inline platform::Color paint{0, 0, 0, 0};

    int ShowAniType(bool) override { return showType; }
    int CloseAniType(int) override { return closeType; }
    void SetTranAniInfo() override {
        TezModBase::SetTranAniInfo();
        tranSpeed = speed;
    }
    void SetTranAniInfoCloseMod() override {
        TezModBase::SetTranAniInfoCloseMod();
        tranSpeed = speed;
    }
    bool GetCloseToPos() override {
        closeToPos = shrinkTo;
        return shrink;
    }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string AnimatedMod::*>(&AnimatedMod::MODNAME));
    }

  protected:
    void Awake() override {
        TezModBase::Awake();
        if (paint.a > 0) Paint(*Object(), paint);
    }

  public:
    static void Paint(platform::SceneObject& object, platform::Color color) {
        platform::RectTransform& rect = platform::RectTransform::Of(object);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto* image = object.GetComponent<platform::Image>();
        if (image == nullptr) image = object.AddComponent<platform::Image>();
        image->SetColor(color);
    }
};

struct AniTestFixture : ManagerTestFixture {
    void SetUp() override {
        ManagerTestFixture::SetUp();
        platform::ComponentTypes::Register<AnimatedMod>("AnimatedMod");
        TezModBase::getUIComp_Buff.ResetForTests();
        TezModBase::getUIComp_Buff.Install(&AniTemplate);
        UseTranMaterial();
        // The top canvas inside a canvas of its own, so that its sibling, the transition object,
        // is laid out by its rectangle rather than fitted to the screen.
        uiRoot = Box("UIRoot", nullptr, 1920, 1080);
        uiRoot->AddComponent<platform::Canvas>();
        topCanvas = Box("TopCanvas", uiRoot, 1920, 1080);
        topCanvas->AddComponent<platform::Canvas>();
        UIClass::SetTopCanvas(topCanvas);
    }
    platform::SceneObject* uiRoot = nullptr;
    platform::SceneObject* topCanvas = nullptr;
    void TearDown() override {
        AnimatedMod::showType = 0;
        AnimatedMod::closeType = 0;
        AnimatedMod::speed = 0.2F;
        AnimatedMod::shrink = false;
        AnimatedMod::paint = {0, 0, 0, 0};
        ManagerTestFixture::TearDown();
        platform::BuiltinResources::ResetForTests();
    }

    static void UseTranMaterial() {
        if (platform::Shader::Find("UI/TransitionUI") == nullptr) platform::GameShaders::Register();
        const std::filesystem::path root = std::filesystem::path(IsolatedFolders::Root()) / "ani_builtin";
        std::filesystem::create_directories(root / "Material/UI");
        std::ofstream(root / "Material/UI/UI_TransitionUI.mat") << R"({"shader": "UI/TransitionUI"})";
        platform::BuiltinResources::ResetForTests();
        platform::BuiltinResources::SetRoot(root.string());
    }

    // An animation template: sizes from 20 to 100 percent over the state, alpha 0 to 1 over
    // its first half.
    static platform::SceneObject* AniTemplate(const std::string& path, platform::SceneObject* parent) {
        auto controller = std::make_shared<platform::AnimatorController>();
        const auto state = [](const char* name, float length, float from, float to) {
            using platform::AnimatedProperty;
            return platform::AnimatorState{
                name,
                length,
                false,
                {{AnimatedProperty::SizeDeltaX, {{0, from}, {length, to}}},
                 {AnimatedProperty::SizeDeltaY, {{0, from}, {length, to}}},
                 {AnimatedProperty::Alpha, {{0, from / 100}, {length / 2, to / 100}}}}};
        };
        controller->states = {state("LoadMod3", 1, 20, 100), state("CloseMod3", 0.5F, 100, 20)};
        platform::SceneObject* object = platform::SceneObject::Create(
            path.find("CloseMod") != std::string::npos ? "CloseMod" : "LoadMod", parent);
        platform::RectTransform::Of(*object).SetSizeDelta({100, 100});
        object->AddComponent<platform::Image>();
        object->AddComponent<platform::Animator>()->SetRuntimeAnimatorController(controller);
        return object;
    }

    // Opens the window of class AnimatedMod and lets it be placed.
    AnimatedMod* OpenAni() {
        Open("AniMod");
        const std::string path = bridge->GetModPrefabPath("AniMod");
        if (bridge->waiting.contains(path))
            bridge->Arrive(path, TestBridge::WindowJson("AniMod", "AnimatedMod"));
        UIClass::RunMod();
        platform::Engine::Step();
        return static_cast<AnimatedMod*>(Window("AniMod"));
    }

    static constexpr double kFrame = 1.0 / 60;
    static void Frame() { platform::Engine::StepSeconds(kFrame); }
    static bool Parked() { return TezModBase::tranRT->AnchoredPosition() == TezModBase::kTranParked; }
};

}  // namespace tez::test
