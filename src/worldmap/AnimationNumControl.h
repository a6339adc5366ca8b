// A number inside a localised text ("p0" of the text key) that counts from the value shown to a
// new one over animationDuration seconds, one step per frame. The first value, and any value
// after a negative one, shows at once; a count runs only on an active element and ends with it.
// Main thread only.
#pragma once

#include <string>

#include "platform/frame/Routine.h"
#include "ui/framework/TezControlBase.h"

namespace tez {

class PreRichText;

class AnimationNumControl : public TezControlBase {
  public:
    static constexpr const char* NAME = "AnimationNumControl";

    float animationDuration = 1.5f;
    // The text on the same element; looked up again while missing.
    PreRichText* textComponent = nullptr;
    // The value shown; -1 before the first.
    int currentValue = -1;
    int targetValue = 0;
    std::string languageKey;

    void SetValue(int newValue, bool animate, const std::string& languageKey);
    bool IsCounting() const { return countCor_.IsRunning(); }

    static void BindClickFuns(ClickFunBinder<AnimationNumControl>& t) {
        t.Class(NAME).Inherit<TezControlBase>();
    }
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<AnimationNumControl>(); }
    template <class Table>
    static void BindJsonFields(Table&) {}

  protected:
    void Awake() override;

  private:
    void UpdateText();
    PreRichText* Text();
    static platform::Routine CountIE(AnimationNumControl* self);

    platform::RoutineHandle countCor_;
};

}  // namespace tez
