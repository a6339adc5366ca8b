/*
 * Turns a scroll view into a snapping carousel by working out, for each child, the content
 * position that puts it in the middle, and easing the content towards one of these. StartLayout
 * has to fill that table before dragging or SetCenterChild can find a target. The drag handlers
 * and SetCenterChild only choose an index and a target and raise flags; Update does the moving,
 * scaling, fading and reporting on the next frames. An index of -1 stands for no centre child.
 */
#include "ui/framework/CenterOnChild_UI.h"

#include <algorithm>
#include <cmath>

#include "core/Logger.h"
#include "platform/frame/Engine.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace tez {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector3;

// The weak pointer alone is not enough: a destroyed object can still be held elsewhere, so the
// destroyed flag is checked too. The component is looked up on each call, so no image pointer is
// kept between frames.
platform::Image* ScrollViewImage::Image() const {
    auto object = image.lock();
    return object != nullptr && !object->IsDestroyed() ? object->GetComponent<platform::Image>() : nullptr;
}

namespace {

// Covers the given share of the remaining distance. A step of 0 changes nothing and 1 lands on the
// target; callers clamp to that range, so it cannot overshoot. At speed 20 and 60 frames a second
// the step is 1/3, taking 0 towards 100 to 33.3, then 55.6.
float Smooth(float value, float target, float step) {
    return value + (target - value) * step;
}

}  // namespace

void CenterOnChild_UI::Start() {
    // With the flag off, the table stays empty and the indices stay -1 until someone calls
    // StartLayout.
    if (NeedAutoStartLayout) StartLayout();
}

platform::ScrollRect* CenterOnChild_UI::ScrollArea() const {
    return Object() != nullptr ? Object()->GetComponent<platform::ScrollRect>() : nullptr;
}

RectTransform* CenterOnChild_UI::Content() const {
    platform::ScrollRect* area = ScrollArea();
    return area != nullptr ? area->Content() : nullptr;
}

// The table is a snapshot of the sizes, spacing and child count at this moment; call it again
// after any of them changes. Without a scroll view it returns early and leaves an earlier table as
// it was.
void CenterOnChild_UI::StartLayout() {
    _curCenterChildIndex = 0;
    _lastCenterChildIndex = 0;
    Temp_EnlargeScale = CenterChildScale;
    Temp_ReduceScale = CenterChildScale;
    Temp_BrightenScale = MaskOpacity;
    Temp_DarkenScale = MaskOpacity;
    platform::ScrollRect* area = ScrollArea();
    if (area == nullptr) {
        Logger::Error("错误：ScrollRect为空");
        return;
    }
    RectTransform* content = area->Content();
    SceneObject* contentObject = content != nullptr ? content->Object() : nullptr;
    const auto* group =
        contentObject != nullptr ? contentObject->GetComponent<platform::LayoutGroup>() : nullptr;
    // Work goes on without a group: both casts below then give null, the direction check fails as
    // well, and the table stays empty.
    if (group == nullptr) Logger::Error("错误：LayoutGroup Component为空");
    // The carousel snaps by itself.
    area->SetMovementType(platform::ScrollRect::MovementType::Unrestricted);
    _childrenPos.clear();
    const platform::Vector2 view = RectTransform::Of(*Object()).GetRect().Size();
    const int count = contentObject != nullptr ? contentObject->ChildCount() : 0;
    const auto* row = dynamic_cast<const platform::HorizontalOrVerticalLayoutGroup*>(group);
    const auto* grid = dynamic_cast<const platform::GridLayoutGroup*>(group);
    const bool vertical = Dir == ScrollDir_UI::Vertical;
    // A grid suits either direction, while a row or column must run along Dir, because only then
    // do its spacing and child sizes add up on that axis.
    const bool fits = grid != nullptr ||
                      (row != nullptr &&
                       (vertical ? dynamic_cast<const platform::VerticalLayoutGroup*>(group) != nullptr
                                 : dynamic_cast<const platform::HorizontalLayoutGroup*>(group) != nullptr));
    if (!fits) {
        Logger::Error(vertical ? "错误：Vertical ScrollView正在使用HorizontalLayoutGroup"
                               : "错误：Horizontal ScrollView正在使用VerticalLayoutGroup");
    } else {
        for (int i = 0; i < count; ++i) {
            if (grid != nullptr) {
                const float cell = vertical ? grid->CellSize().y : grid->CellSize().x;
                const float spacing = vertical ? grid->Spacing().y : grid->Spacing().x;
                if (i == 0) {
                    // In a view 600 wide, a first cell of 200 is centred by moving the content 300
                    // - 100 = 200 to the right. The vertical case has the opposite sign, -200.
                    _childrenPos.push_back(vertical ? cell / 2 - view.y / 2 : view.x / 2 - cell / 2);
                } else {
                    // Later children need the content moved further left, or further up when
                    // vertical. With cells of 200 and spacing 20 the horizontal positions run 200,
                    // -20, -240. Every child counts as one cell further along Dir.
                    _childrenPos.push_back(_childrenPos.back() +
                                           (vertical ? 1.0f : -1.0f) * (cell + spacing));
                }
            } else {
                const float size = vertical ? GetChildItemHeight(i) : GetChildItemWidth(i);
                if (i == 0) {
                    _childrenPos.push_back(vertical ? size / 2 - view.y / 2 : view.x / 2 - size / 2);
                } else {
                    const float before = vertical ? GetChildItemHeight(i - 1) : GetChildItemWidth(i - 1);
                    // The distance between two neighbouring centres is half of each plus the
                    // spacing, so children may differ in size: 100 and 200 wide with spacing 10
                    // gives 160.
                    const float step = row->Spacing() + size / 2 + before / 2;
                    _childrenPos.push_back(_childrenPos.back() + (vertical ? step : -step));
                }
            }
        }
    }
    if (NeedAutoStartLayout) {
        // Both indices are 0 here, so SetCenterChild sees no change and would not raise the flag.
        // It is raised by hand so that the first child is reported too.
        SetCenterChild(0);
        _isChangeCenter = true;
    }
}

void CenterOnChild_UI::SetCenterChild(int index) {
    _isCentering = true;
    _isScaling = true;
    _curCenterChildIndex = index;
    // An index outside the table leaves the earlier target in place. The change flag below
    // compares with the last reported centre, so choosing the same child again glides back to it
    // without another report.
    if (index >= 0 && index < static_cast<int>(_childrenPos.size()))
        _targetPos = _childrenPos[static_cast<size_t>(index)];
    if (index != _lastCenterChildIndex) _isChangeCenter = true;
}

SceneObject* CenterOnChild_UI::CurCenterChildItem() const {
    RectTransform* content = Content();
    if (content == nullptr || _curCenterChildIndex < 0 ||
        _curCenterChildIndex >= content->Object()->ChildCount())
        return nullptr;
    return content->Object()->GetChild(_curCenterChildIndex);
}

namespace {

platform::Vector2 ChildSize(const RectTransform* content, int index) {
    // Gives a zero size for a missing content or an index outside the children, so callers need no
    // check of their own.
    if (content == nullptr || index < 0 || index >= content->Object()->ChildCount()) return {};
    const RectTransform* child = RectTransform::Find(content->Object()->GetChild(index));
    return child != nullptr ? child->GetRect().Size() : platform::Vector2{};
}

}  // namespace

float CenterOnChild_UI::GetChildItemWidth(int index) const {
    return ChildSize(Content(), index).x;
}

float CenterOnChild_UI::GetChildItemHeight(int index) const {
    return ChildSize(Content(), index).y;
}

void CenterOnChild_UI::CenterChanged(int index) {
    if (centerChanged) centerChanged(index);
}

bool CenterOnChild_UI::MaskCheck() const {
    RectTransform* content = Content();
    const int count = content != nullptr ? content->Object()->ChildCount() : 0;
    // The counts must match because masks are paired with children by index. Once this check has
    // passed, SmoothMasks can use every image without testing for null.
    if (ChildMasks.empty() || static_cast<int>(ChildMasks.size()) != count) return false;
    return std::all_of(ChildMasks.begin(), ChildMasks.end(),
                       [](const ScrollViewImage& m) { return m.Image() != nullptr; });
}

void CenterOnChild_UI::SetChildOpacity(platform::Image* image, float opacity) {
    if (image != nullptr) image->SetColor({1, 1, 1, opacity});
}

float CenterOnChild_UI::FindClosestChildPos(float current, int& index) const {
    // Here -1 also means that nothing has been found yet, so the first entry is taken whatever its
    // distance. With positions 200 and -20 and current 90, both are 110 away and index 0 wins.
    index = -1;
    float closest = 0;
    float distance = 0;
    for (size_t i = 0; i < _childrenPos.size(); ++i) {
        const float d = std::abs(_childrenPos[i] - current);
        // Strictly nearer: a tie stays with the lower index.
        if (index < 0 || d < distance) {
            index = static_cast<int>(i);
            distance = d;
            closest = _childrenPos[i];
        }
    }
    return closest;
}

float CenterOnChild_UI::ContentPos() const {
    const RectTransform* content = Content();
    if (content == nullptr) return 0;
    const Vector3 p = content->LocalPosition();
    return Dir == ScrollDir_UI::Vertical ? p.y : p.x;
}

void CenterOnChild_UI::SetContentPos(float pos) {
    RectTransform* content = Content();
    if (content == nullptr) return;
    // The whole position is read and written back so that the other two coordinates keep their
    // values.
    Vector3 p = content->LocalPosition();
    (Dir == ScrollDir_UI::Vertical ? p.y : p.x) = pos;
    content->SetLocalPosition(p);
}

void CenterOnChild_UI::Update() {
    // Reporting is left to the frame update, so several changes between two frames give one call
    // with the latest index. The last index is brought up to date here, which makes it the last
    // reported centre that later choices are compared with.
    if (_isChangeCenter) {
        CenterChanged(_curCenterChildIndex);
        _isChangeCenter = false;
        _lastCenterChildIndex = _curCenterChildIndex;
    }
    _needChangingCapacity = AddMask;
    const float dt = static_cast<float>(platform::Engine::DeltaTime());
    if (_isScaling) {
        // The clamp matters on long frames: speed 20 with a frame of 0.1 seconds would give a step
        // of 2 and throw the value past its target; clamped to 1 it lands there.
        SmoothScales(std::clamp(ScaleSpeed * dt, 0.0f, 1.0f));
        SmoothMasks(std::clamp(OpacitySpeed * dt, 0.0f, 1.0f));
    }
    if (_isCentering) {
        const float pos = Smooth(ContentPos(), _targetPos, std::clamp(TransformSpeed * dt, 0.0f, 1.0f));
        SetContentPos(pos);
        // Easing covers only a share of the rest each frame and may never arrive exactly, so being
        // within 0.01 ends the glide.
        if (std::abs(pos - _targetPos) < 0.01f) _isCentering = false;
    }
}

void CenterOnChild_UI::SmoothScales(float step) {
    RectTransform* content = Content();
    if (content == nullptr) return;
    // All children are eased in the same pass, so the former centre shrinks while the new one
    // grows. With index -1 every child goes back to scale 1.
    const auto& children = content->Object()->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        platform::Transform& t = children[i]->GetTransform();
        const Vector3 target =
            static_cast<int>(i) == _curCenterChildIndex ? CenterChildScale : Vector3{1, 1, 1};
        const Vector3 s = t.LocalScale();
        t.SetLocalScale(
            {Smooth(s.x, target.x, step), Smooth(s.y, target.y, step), Smooth(s.z, target.z, step)});
    }
}

void CenterOnChild_UI::SmoothMasks(float step) {
    if (!AddMask) {
        for (const ScrollViewImage& mask : ChildMasks) SetChildOpacity(mask.Image(), 0);
        return;
    }
    if (!MaskCheck()) {
        // Logged once: the masks stop being driven.
        Logger::Error("错误：没有找到遮罩资源或者部分子组件缺少遮罩资源");
        AddMask = false;
        return;
    }
    // Starts at full opacity so that a pass without a centre child cannot look like a finished
    // fade.
    float centreOpacity = 1;
    for (size_t i = 0; i < ChildMasks.size(); ++i) {
        platform::Image* image = ChildMasks[i].Image();
        const bool centre = static_cast<int>(i) == _curCenterChildIndex;
        const float opacity = Smooth(image->GetColor().a, centre ? 0 : MaskOpacity, step);
        SetChildOpacity(image, opacity);
        if (centre) centreOpacity = opacity;
    }
    // The fade of the centre mask decides when the scales stop as well. At 60 frames a second and
    // the default rates, a mask at 0.4 drops below 0.01 after 21 frames, by which time the twice
    // as fast scaling has practically settled.
    if (_curCenterChildIndex >= 0 && _curCenterChildIndex < static_cast<int>(ChildMasks.size()) &&
        centreOpacity <= 0.01f)
        _isScaling = false;
}

void CenterOnChild_UI::OnBeginDrag(platform::PointerEventData&) {
    // A glide still running would pull the content against the finger, so it is stopped first. The
    // centre stays unset until the first drag event finds the nearest child.
    _isCentering = false;
    _curCenterChildIndex = -1;
}

void CenterOnChild_UI::OnDrag(platform::PointerEventData&) {
    // The content follows the finger; only the highlight moves.
    _isScaling = true;
    // The target and the index follow the nearest child during the drag, but the content is not
    // moved to it, since centring is off until the drag ends. The flag is raised on each drag
    // event, so the callback may receive the same index again.
    _targetPos = FindClosestChildPos(ContentPos(), _curCenterChildIndex);
    _isChangeCenter = true;
}

void CenterOnChild_UI::OnEndDrag(platform::PointerEventData& eventData) {
    const float last = Dir == ScrollDir_UI::Vertical ? eventData.delta.y : eventData.delta.x;
    // The last movement is multiplied and added before the search, so a quick flick can pass the
    // nearest child. Using positions 200 and -20, a content at 90 with a last delta of -15 and
    // factor 10 is looked up at -60 and snaps to -20; a delta of 15 gives 240 and snaps to 200.
    _targetPos = FindClosestChildPos(ContentPos() + last * AccelerationPar, _curCenterChildIndex);
    _isCentering = true;
    if (_curCenterChildIndex != _lastCenterChildIndex) _isChangeCenter = true;
}

}  // namespace tez
