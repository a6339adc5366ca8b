// Sizes set by hand for the layout of an element, over what its other components offer (priority
// 1), and the switch that takes it out of its parent's layout group. -1 offers no value.
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutInterfaces.h"

namespace tez::platform {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
  public:
    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { ignoreLayout_ = ignore; }

    float MinWidth() const override { return minWidth_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return layoutPriority_; }

    // A value that is not a finite number offers none (-1).
    void SetMinWidth(float v) { minWidth_ = Offer(v); }
    void SetPreferredWidth(float v) { preferredWidth_ = Offer(v); }
    void SetFlexibleWidth(float v) { flexibleWidth_ = Offer(v); }
    void SetMinHeight(float v) { minHeight_ = Offer(v); }
    void SetPreferredHeight(float v) { preferredHeight_ = Offer(v); }
    void SetFlexibleHeight(float v) { flexibleHeight_ = Offer(v); }
    void SetLayoutPriority(int priority) { layoutPriority_ = priority; }

  protected:
    void Awake() override;

  private:
    static float Offer(float v);

    bool ignoreLayout_ = false;
    float minWidth_ = -1, preferredWidth_ = -1, flexibleWidth_ = -1;
    float minHeight_ = -1, preferredHeight_ = -1, flexibleHeight_ = -1;
    int layoutPriority_ = 1;
};

}  // namespace tez::platform
