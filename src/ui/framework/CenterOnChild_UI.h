// A carousel on a scroll view whose content a row or a grid lays out: the child nearest the
// centre is enlarged and the others return to size, optional masks over the other children fade
// in, and when a drag ends the content glides so that the child nearest the flick-extended drop
// point sits in the middle. `centerChanged` reports each new centre child at the next frame.
// The scroll view, its content's layout group and the masks come with the template. Main thread
// only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Vector.h"
#include "platform/ui/EventHandlers.h"

namespace tez::platform {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace tez::platform

namespace tez {

enum class ScrollDir_UI : int32_t { Horizontal = 0, Vertical = 1 };
enum class ImageType_UI : int32_t { Image = 0 };

// The mask over one child.
struct ScrollViewImage {
    ImageType_UI type = ImageType_UI::Image;
    // The image's object; none once it is gone.
    std::weak_ptr<platform::SceneObject> image;
    // The image on it, or null.
    platform::Image* Image() const;
};

class CenterOnChild_UI : public platform::Component,
                         public platform::IBeginDragHandler,
                         public platform::IDragHandler,
                         public platform::IEndDragHandler {
  public:
    using CenterChangedCallBack = std::function<void(int index)>;

    // ---- settings, from the template
    ScrollDir_UI Dir = ScrollDir_UI::Horizontal;
    float MaskOpacity = 0.4f;
    // Times the drag's last movement when choosing the child to snap to.
    float AccelerationPar = 10;
    bool AddMask = false;
    // Lays out and centres child 0 when the component starts.
    bool NeedAutoStartLayout = true;
    // Per-second rates of the three smoothings.
    float TransformSpeed = 20;
    float ScaleSpeed = 20;
    float OpacitySpeed = 10;
    platform::Vector3 CenterChildScale{1.3f, 1.3f, 1.3f};
    // One per child, in child order.
    std::vector<ScrollViewImage> ChildMasks;
    CenterChangedCallBack centerChanged;
    // Kept with the template; nothing depends on it.
    bool dragAccEnable = true;

    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("Dir", &CenterOnChild_UI::Dir)
            .Field("MaskOpacity", &CenterOnChild_UI::MaskOpacity)
            .Field("AccelerationPar", &CenterOnChild_UI::AccelerationPar)
            .Field("AddMask", &CenterOnChild_UI::AddMask)
            .Field("NeedAutoStartLayout", &CenterOnChild_UI::NeedAutoStartLayout)
            .Field("TransformSpeed", &CenterOnChild_UI::TransformSpeed)
            .Field("ScaleSpeed", &CenterOnChild_UI::ScaleSpeed)
            .Field("OpacitySpeed", &CenterOnChild_UI::OpacitySpeed)
            .Field("dragAccEnable", &CenterOnChild_UI::dragAccEnable);
    }

    // The centring position of each child; the layout errors are logged and it keeps running.
    void StartLayout();
    // Glides to that child and highlights it.
    void SetCenterChild(int index);
    // The centre child, or null outside the children or without a content.
    platform::SceneObject* CurCenterChildItem() const;
    float GetChildItemWidth(int index) const;
    float GetChildItemHeight(int index) const;
    void CenterChanged(int index);
    void ScaleChanged() { _isScaling = true; }
    // A mask for every child, each with its image.
    bool MaskCheck() const;
    // White with that opacity; nothing without an image.
    static void SetChildOpacity(platform::Image* image, float opacity);
    // The centring position nearest to current, ties to the lower index; 0 and -1 for no children.
    float FindClosestChildPos(float current, int& index) const;

    void OnEndDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnBeginDrag(platform::PointerEventData& eventData) override;

    void Update() override;

    // ---- state
    bool _isCentering = false;
    bool _isScaling = false;
    bool _needChangingCapacity = false;
    bool _isChangeCenter = false;
    int _curCenterChildIndex = -1;
    int _lastCenterChildIndex = -1;
    float _targetPos = 0;
    std::vector<float> _childrenPos;
    platform::Vector3 Temp_EnlargeScale = CenterChildScale;
    platform::Vector3 Temp_ReduceScale = CenterChildScale;
    float Temp_BrightenScale = MaskOpacity;
    float Temp_DarkenScale = MaskOpacity;

  protected:
    void Start() override;

  private:
    platform::ScrollRect* ScrollArea() const;
    platform::RectTransform* Content() const;
    // The content's position on the axis of Dir.
    float ContentPos() const;
    void SetContentPos(float pos);
    void SmoothScales(float step);
    void SmoothMasks(float step);
};

}  // namespace tez
