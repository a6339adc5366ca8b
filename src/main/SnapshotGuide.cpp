#include "main/SnapshotGuide.h"

#include "platform/frame/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/scene/SceneObject.h"
#include "story/WizardPlayClass.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

constexpr double kFrame = 0.02, kMaxSeconds = 5;

}  // namespace

bool SnapshotGuide::Show(const std::string& windowName, const std::string& objName, std::string& error) {
    // The game's top canvas is made by its scene; the picture's is the game canvas.
    if (UIClass::topCanvas() == nullptr) UIClass::SetTopCanvas(platform::SceneObject::Find("gameCanvas"));
    // A negative size scale focuses the pointer and closes the mask onto the element at once.
    WizardPlayClass::WizardSingleObject(objName, windowName, windowName, "", 0, -1, kSampleTip, 0,
                                        static_cast<float>(kMaxSeconds) * 2);
    double t = 0;
    for (; t < kMaxSeconds && WizardPlayClass::showMaskAniType != 2; t += kFrame)
        platform::Engine::StepSeconds(kFrame);
    if (WizardPlayClass::showMaskAniType != 2 || WizardPlayClass::nowShowObject.expired()) {
        error = "the guide found no shown element " + objName + " in " + windowName;
        return false;
    }
    // the pointer's easing, a few hundredths of a pixel from the element
    for (int i = 0; i < 60; ++i) platform::Engine::StepSeconds(kFrame);
    // The frame pulses with real time; the picture shows it at rest, the same every run.
    if (Ani_FourSquareShrink* frame = WizardPlayClass::ani_FourSquareShrink.Get().Get();
        frame != nullptr && frame->material)
        frame->material->SetFloat("_Range", 0);
    return true;
}

}  // namespace tez
