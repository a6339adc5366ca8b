// What an animator writes of a UI graphic: the alpha of its colour. Every UI graphic (ui/Graphic)
// implements it beside Component; the animator finds it among its object's components, so the
// animator needs no UI header.
#pragma once

namespace tez::platform {

class AlphaTarget {
  public:
    virtual ~AlphaTarget() = default;
    virtual float AnimatedAlpha() const = 0;
    virtual void SetAnimatedAlpha(float alpha) = 0;
};

}  // namespace tez::platform
