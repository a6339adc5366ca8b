// An element over the engine's slider on its own object, exposing its value, range and enabled
// flag; SliderControl is an element over a slider with no behaviour of its own. Main thread only.
#pragma once

#include "platform/ui/Slider.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

class ProgressBarControl : public TezUIBase {
  public:
    // Found when the element is created; null when the object has none.
    platform::Slider* slider = nullptr;

    // Without a slider the reads give 0 (false) and the writes do nothing.
    float value() const { return slider != nullptr ? slider->Value() : 0; }
    void SetValue(float v) {
        if (slider != nullptr) slider->SetValue(v);
    }
    float maxValue() const { return slider != nullptr ? slider->MaxValue() : 0; }
    void SetMaxValue(float v) {
        if (slider != nullptr) slider->SetMaxValue(v);
    }
    float minValue() const { return slider != nullptr ? slider->MinValue() : 0; }
    void SetMinValue(float v) {
        if (slider != nullptr) slider->SetMinValue(v);
    }
    bool IsEnabled() const { return slider != nullptr && slider->Enabled(); }
    void SetIsEnabled(bool on) {
        if (slider != nullptr) slider->SetEnabled(on);
    }

  protected:
    void Awake() override {
        TezUIBase::Awake();
        slider = Object()->GetComponent<platform::Slider>();
    }
};

class SliderControl : public TezUIBase {};

}  // namespace tez
