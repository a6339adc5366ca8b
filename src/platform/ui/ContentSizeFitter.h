// Sizes its own element, axis by axis, to the minimum or preferred size that the element's
// layout components offer (LayoutUtility.h): a text to its text, a group to its children.
// Unconstrained leaves the axis alone. Adding one gives the object a rect transform.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace tez::platform {

class ContentSizeFitter : public Component, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode) { horizontalFit_ = mode; }
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode) { verticalFit_ = mode; }

    void SetLayoutHorizontal() override { Fit(RectTransform::Axis::Horizontal); }
    void SetLayoutVertical() override { Fit(RectTransform::Axis::Vertical); }

  protected:
    void Awake() override;

  private:
    void Fit(RectTransform::Axis axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace tez::platform
