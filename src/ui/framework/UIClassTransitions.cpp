// The window manager's side of the window animations: the screen captures before a transition,
// the screen freeze and the shake of a window object, and the hooks that reach the window's own
// animation routines (TezModBaseAni.cpp).
#include <cmath>

#include "core/Logger.h"
#include "core/json/JsonData.h"
#include "platform/frame/EngineRandom.h"
#include "platform/graphics/ScreenCapture.h"
#include "platform/graphics/Texture.h"
#include "platform/ui/RawImage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::Routine;
using platform::SceneObject;

namespace {

SceneObject* Alive(const std::weak_ptr<SceneObject>& handle) {
    auto object = handle.lock();
    return object && !object->IsDestroyed() ? object.get() : nullptr;
}

platform::RawImage* FirstRawImage(SceneObject& object) {
    if (auto* raw = object.GetComponent<platform::RawImage>()) return raw;
    for (const auto& child : object.Children()) {
        if (auto* raw = FirstRawImage(*child)) return raw;
    }
    return nullptr;
}

// The engine's random point inside the unit sphere, by rejection from the cube.
platform::Vector3 InsideUnitSphere() {
    for (;;) {
        const platform::Vector3 p{platform::EngineRandom::Range(-1, 1), platform::EngineRandom::Range(-1, 1),
                                  platform::EngineRandom::Range(-1, 1)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1) return p;
    }
}

// A capture routine: the flag is up from its start to its end-of-frame step.
Routine CaptureAtEndOfFrame() {
    UIClass::saveScreenIng = true;
    co_await platform::EndOfFrame();
    UIClass::DisScreenTexture2D();
    UIClass::screenTexture2D = UIClass::GetScreenTex();
    UIClass::saveScreenIng = false;
}

Routine KeepScreenIE(float seconds) {
    co_await platform::EndOfFrame();
    std::shared_ptr<platform::Texture2D> capture = UIClass::GetScreenTex();
    std::weak_ptr<SceneObject> freeze;
    if (SceneObject* instance = UIClass::GetUIComp_Buff(UIClass::keepScreenPath, UIClass::topCanvas())) {
        freeze = instance->Handle();
        if (platform::RawImage* raw = FirstRawImage(*instance)) raw->SetTexture(capture);
    }
    co_await platform::WaitSeconds(seconds);
    capture.reset();
    // Not given back to the pool: the next freeze would show this picture for a frame.
    if (SceneObject* instance = Alive(freeze)) SceneObject::Destroy(instance);
}

Routine ShakeIE(std::weak_ptr<SceneObject> target, TezJson::JsonData json,
                std::function<void(const TezJson::JsonData&)> callback) {
    float remaining = 2;
    float amount = 10;
    // No JSON at all (a null reference) shakes with the defaults, as an empty one does.
    if (!json.IsNull() && json.IsObject()) {
        const auto whole = [&json](std::string_view key, float fallback) {
            if (!json.ContainsKey(key)) return fallback;
            const TezJson::JsonData v = json[key];
            return !v.IsNull() && v.IsInt() ? static_cast<float>(v.GetInt()) : fallback;
        };
        remaining = whole("ShakeSecond", remaining);
        amount = whole("ShakeAmout", amount);
        const int delay = static_cast<int>(whole("delay", 0));
        if (delay != 0) co_await platform::WaitSeconds(delay);
    }
    SceneObject* object = Alive(target);
    if (object == nullptr) {
        UIClass::openModShake.Detach();
        co_return;
    }
    const platform::Vector3 rest = object->GetTransform().LocalPosition();
    while (remaining > 0) {
        object = Alive(target);
        if (object == nullptr) break;
        const platform::Vector3 offset = InsideUnitSphere();
        object->GetTransform().SetLocalPosition({rest.x + offset.x * amount, rest.y + offset.y * amount, 0});
        remaining -= 0.1F;
        co_await platform::NextFrame();
    }
    if (SceneObject* o = Alive(target)) o->GetTransform().SetLocalPosition(rest);
    // Cleared from inside the routine: the handle lets go without stopping it.
    UIClass::openModShake.Detach();
    if (callback && !json.IsNull()) callback(json);
}

}  // namespace

std::shared_ptr<platform::Texture2D> UIClass::GetScreenTex() {
    return platform::ScreenCapture::Capture(platform::TextureFormat::RGB565, false);
}

void UIClass::DisScreenTexture2D() {
    screenTexture2D.reset();
}

Routine UIClass::SaveScreen(TezModBase& /*mod*/) {
    return CaptureAtEndOfFrame();
}

Routine UIClass::SaveScreenCloseMod(TezModBase& /*mod*/) {
    return CaptureAtEndOfFrame();
}

void UIClass::KeepScreen(float seconds) {
    StartRoutine(KeepScreenIE(seconds)).Detach();
}

void UIClass::ShakeUI(SceneObject* object, const TezJson::JsonData& json,
                      std::function<void(const TezJson::JsonData&)> callback) {
    if (object == nullptr || openModShake.IsRunning()) return;
    openModShake = StartRoutine(ShakeIE(object->Handle(), json, std::move(callback)));
}

void UIClass::InstallTransitions() {
    captureOpen.Install(&SaveScreen);
    captureClose.Install(&SaveScreenCloseMod);
    isCapturing.Install([] { return saveScreenIng.Get(); });
    startShowAni.Install([](TezModBase& mod, int type) { mod.StartShowAni(type); });
    startCloseAni.Install([](TezModBase& mod, int type) { mod.StartCloseAni(type); });
    startSpecialCloseAni.Install([](TezModBase& mod) { mod.StartSpecialCloseAni(mod.specialCloseType); });
    TezModBase::shakeUI.Install(&ShakeUI);
    TezModBase::closeToPosRun.Install([](TezModBase& mod, int level, bool setTopMod) {
        mod.ReleaseMeReduce2Icon(mod.closeToPos, setTopMod, level);
    });
    TezModBase::clearTranPicture.Install(&TezModBase::ClearTranTexture);
}

void UIClass::ResetTransitionsForTests() {
    screenTexture2D.reset();
    saveScreenIng = false;
    openModShake.Stop();
}

}  // namespace tez
