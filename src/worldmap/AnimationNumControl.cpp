/*
 * Shows a number inside a translated text and can count from the old value to a new one over
 * several frames. SetValue either writes at once or starts CountIE, which steps currentValue and
 * redraws through UpdateText. countCor_ holds the running count and is stopped before another
 * starts, so two never write the same value.
 */
#include "worldmap/AnimationNumControl.h"

#include <algorithm>

#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "platform/frame/Engine.h"
#include "ui/controls/PreRichText.h"

namespace tez {

void AnimationNumControl::Awake() {
    TezControlBase::Awake();
    textComponent = Object()->GetComponent<PreRichText>();
}

PreRichText* AnimationNumControl::Text() {
    if (textComponent == nullptr) textComponent = Object()->GetComponent<PreRichText>();
    return textComponent;
}

void AnimationNumControl::SetValue(int newValue, bool animate, const std::string& key) {
    languageKey = key;
    // A negative current value is no start for a count, so the new one is written at once.
    if (!animate || currentValue < 0) {
        countCor_.Stop();
        currentValue = newValue;
        UpdateText();
        return;
    }
    targetValue = newValue;
    // A count broken off at 15 leaves 15 in currentValue, and the next one goes on from there.
    countCor_.Stop();
    // An inactive element keeps the old value until the next call.
    if (!Object()->ActiveInHierarchy()) return;
    countCor_ = platform::RoutineHost::OnObject(Object()).Start(CountIE(this));
}

void AnimationNumControl::UpdateText() {
    PreRichText* text = Text();
    if (text == nullptr) return;
    text->SetText(LanguageCFG::GetText(languageKey, Rep::GetRep("p0", currentValue)));
}

platform::Routine AnimationNumControl::CountIE(AnimationNumControl* self) {
    // Fixed before the loop, which overwrites currentValue: from 10 to 20, t = 0.25 gives 12.5,
    // shown as 12.
    const float start = static_cast<float>(self->currentValue);
    const float duration = self->animationDuration;
    float elapsed = 0;
    while (elapsed < duration) {
        const float t = std::min(std::max(elapsed / duration, 0.0f), 1.0f);
        // Truncated toward zero, as the value is an int.
        self->currentValue = static_cast<int>(start + t * (static_cast<float>(self->targetValue) - start));
        self->UpdateText();
        co_await platform::NextFrame();
        elapsed += static_cast<float>(platform::Engine::DeltaTime());
    }
    // The loop ends short of the target, so it is set exactly here; a duration of 0 comes straight
    // to this line.
    self->currentValue = self->targetValue;
    self->UpdateText();
}

}  // namespace tez
