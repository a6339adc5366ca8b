// The two-tap skip button of the battle's top templates: the first tap shows the confirm look
// ("B" in place of "A") for 3 s; a second tap after 0.3 s within them runs the bound action and
// removes the button. The action is named in the template ("CallbackFun"): "SkillFirstWar" skips
// the first battle's tutorial, "ExitReplayWar" leaves a replay. Main thread only.
#pragma once

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/EventHandlers.h"

namespace tez {

class SkipWizardStory : public platform::Component, public platform::IPointerClickHandler {
  public:
    static constexpr const char* NAME = "SkipWizardStory";
    static constexpr double kArmedSeconds = 3;
    static constexpr double kDoubleTapGuard = 0.3;

    // The bound action: "SkillFirstWar" or "ExitReplayWar".
    std::string CallbackFun;
    platform::SceneObject* aObj = nullptr;
    platform::SceneObject* bObj = nullptr;
    int nowShow = 0;
    double clickTime = 0;

    void OnPointerClick(platform::PointerEventData& eventData) override;
    static void SkillFirstWar();
    static void ExitReplayWar();

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("CallbackFun", &SkipWizardStory::CallbackFun);
    }

  protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

  private:
    void Reset();
    void Invoke() const;
};

}  // namespace tez
