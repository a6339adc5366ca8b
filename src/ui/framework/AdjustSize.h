// Sizes its own element to a percentage of the parent's size minus the sizes of named siblings
// (or the element's own offset, "selfX" / "selfY"), when it is made, when it starts and after
// every "ResolutionChangeEvent". It sits on an element and sizes that element only.
#pragma once

#include <any>
#include <string>

#include "core/Notice.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/base/ValType.h"

namespace tez {

class TezUIBase;

class AdjustSize : public platform::Component {
  public:
    // Only val is used, as a percentage of the parent's size.
    ValType width{100, SetType::Percent};
    ValType height{100, SetType::Percent};
    // Comma-separated sibling UIIDs, or "selfX" / "selfY".
    std::string decWidth;
    std::string decHeight;

    void RefSize();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnResolutionChange(const std::string& eventType, const std::any& data);
    // What the entries of the list take off on that axis, in pixels.
    float Decrease(const TezUIBase& self, const std::string& list, int axis) const;

    NoticeSubscription resolutionSub_;
};

}  // namespace tez
