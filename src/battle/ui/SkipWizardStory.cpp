/*
 * Runs a small two-state machine on nowShow: 0 is idle, 1 is armed with clickTime as the moment of
 * arming. Clicks move it forward, while FixedUpdate drops it back to idle when the time runs out.
 * The looks "A" and "B" are siblings of this object, so Awake searches the parent, and destroying
 * that parent at the end removes them together with the button.
 */
#include "battle/ui/SkipWizardStory.h"

#include "battle/board/MapLogic.h"
#include "battle/ui/WarChessMod.h"
#include "core/Logger.h"
#include "platform/frame/Engine.h"
#include "ui/framework/UIClass.h"

namespace tez {

namespace {

// Looks at direct children alone and returns the first with that name, or null.
platform::SceneObject* Child(platform::SceneObject* parent, const char* name) {
    if (parent == nullptr) return nullptr;
    for (const auto& child : parent->Children())
        if (child->Name() == name) return child.get();
    return nullptr;
}

void Show(platform::SceneObject* obj, bool on) {
    if (obj != nullptr) obj->SetActive(on);
}

}  // namespace

void SkipWizardStory::Awake() {
    platform::SceneObject* parent = Object()->Parent();
    aObj = Child(parent, "A");
    bObj = Child(parent, "B");
}

void SkipWizardStory::Start() {
    Reset();
}

void SkipWizardStory::Reset() {
    Show(aObj, true);
    Show(bObj, false);
    nowShow = 0;
}

void SkipWizardStory::FixedUpdate() {
    // Drawn above the other top elements.
    if (platform::SceneObject* parent = Object()->Parent()) parent->SetAsLastSibling();
    if (nowShow == 1 && platform::Engine::RealtimeSinceStartup() - clickTime > kArmedSeconds) Reset();
}

void SkipWizardStory::OnPointerClick(platform::PointerEventData&) {
    const double now = platform::Engine::RealtimeSinceStartup();
    if (nowShow == 0) {
        Show(aObj, false);
        Show(bObj, true);
        nowShow = 1;
        clickTime = now;
        return;
    }
    // A tap within the guard is ignored and does not restart the clock: after arming at 10.0, a
    // tap at 10.2 does nothing and one at 10.4 runs the action.
    if (now - clickTime < kDoubleTapGuard) return;
    // The action comes before the parent is destroyed, as this component sits under it. An unknown
    // action name logs a warning and the button still goes.
    Invoke();
    if (platform::SceneObject* parent = Object()->Parent()) platform::SceneObject::Destroy(parent);
}

void SkipWizardStory::Invoke() const {
    if (CallbackFun == "SkillFirstWar")
        SkillFirstWar();
    else if (CallbackFun == "ExitReplayWar")
        ExitReplayWar();
    else
        Logger::Warning("[SkipWizardStory] no such action: " + CallbackFun);
}

void SkipWizardStory::SkillFirstWar() {
    WarChessMod::stopWizard(false);
    UIClass::CloseAllUIMod(1);
    if (WarChessMod* mod = WarChessMod::warChessMod) mod->LockLoading(1, WarChessMod::kLockText);
    WarChessMod::tryRunMissionNormal(
        WarChessMod::MissionRun{"SkipFirstFight", "AREA_P_Pve", "firstStage121_10", 148});
    MapLogic::setStoryPlayerGlobalMask();
}

void SkipWizardStory::ExitReplayWar() {
    WarChessMod::backToMainMap();
}

}  // namespace tez
