// The update screen's component: a progress bar, hidden until the first value arrives, and a
// status text. The screen's template sets both; either may be missing. Main thread only.
#pragma once

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Slider.h"
#include "ui/controls/RichTextControl.h"

namespace tez {

class UpdateLoadingMod : public platform::Component {
  public:
    platform::Slider* slider = nullptr;
    RichTextControl* text = nullptr;

    // 0 to 100; shows the bar.
    void SetProgress(float value) {
        if (slider == nullptr) return;
        slider->Object()->SetActive(true);
        slider->SetValue(value);
    }
    void SetText(const std::string& value) {
        if (text != nullptr) text->SetText(value);
    }

  protected:
    void Start() override {
        if (slider != nullptr) slider->Object()->SetActive(false);
    }
};

}  // namespace tez
