// What an animator writes of a UI graphic: the alpha of its colour. A UI graphic (the image)
// implements it beside Component; the animator finds it among its object's components, so
// neither needs the other's header.
#pragma once

namespace tez::platform {

class AlphaTarget {
  public:
    virtual ~AlphaTarget() = default;
    virtual float AnimatedAlpha() const = 0;
    virtual void SetAnimatedAlpha(float alpha) = 0;
};

}  // namespace tez::platform
