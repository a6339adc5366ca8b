// Lays the active child elements of its container out one after the other in rows (sortType 0)
// or columns (1), wrapping at the container's edge, from the corner the directions point away
// from. Children's X and Y become pixel values; the container is then laid out again. It
// arranges when it starts and after each "ResolutionChangeEvent". Main thread only.
#pragma once

#include <any>
#include <string>
#include <utility>

#include "core/Notice.h"
#include "core/ServiceHook.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"

namespace tez {

class TezUIBase;

class ArrangeChildren : public platform::Component {
  public:
    // Templates name it; its settings are set by code.
    template <class Table>
    static void BindJsonFields(Table&) {}
    // Percent of the container's width and height.
    platform::Vector2 startPos{0, 0};
    int sortType = 0;
    platform::Vector2 arrangeDirection{1, -1};
    // Percent of the first child's width (x) and height (y).
    platform::Vector2 spacingPercent{10, 10};

    // Whether the element is a container that grows with its children (autoWidth, autoHeight):
    // that axis never wraps. Answered by the containers' element records.
    static inline ServiceHook<std::pair<bool, bool>(const TezUIBase&)> containerAutoSize{
        "ArrangeChildren.containerAutoSize", [](const TezUIBase&) {
            return std::pair{false, false};
        }};

    void ArrangeAdjust(bool delayPreAdjust);
    void ArrangeAdjustRefresh() { ArrangeAdjust(true); }
    // Arranges (true) after delayFrame frame ends; at once when delayFrame <= 0.
    void AdjustInfoDelay(int delayFrame);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnResolutionChange(const std::string& eventType, const std::any& data);
    bool listening_ = false;
    NoticeSubscription resolutionSub_;
};

}  // namespace tez
