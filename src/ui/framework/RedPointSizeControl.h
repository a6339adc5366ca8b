// On the badge template: sizes the badge again after every resolution change.
#pragma once

#include <any>
#include <string>

#include "core/Notice.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class RedPointSizeControl : public platform::Component {
  public:
    template <class Table>
    static void BindJsonFields(Table&) {}

    // RedPointReSize on the element that is the badge's parent.
    void ReSize(const std::string& eventType, const std::any& data);
    void SortAllUI();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    NoticeSubscription resolutionSub_;
};

}  // namespace tez
