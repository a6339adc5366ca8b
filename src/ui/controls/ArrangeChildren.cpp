/*
 * Computes where each child's pivot goes, then writes the positions and has the container and its
 * parent element laid out. ArrangeAdjust does all the placing; Start, the resolution notice and
 * the delayed routine just call it. It works on a primary and a secondary axis instead of x and y,
 * so rows and columns share one calculation. The notice subscription is held from Start to
 * OnDestroy.
 */
#include "ui/controls/ArrangeChildren.h"

#include <vector>

#include "core/Notice.h"
#include "platform/frame/Routine.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

namespace {

constexpr const char* kResolutionChange = "ResolutionChangeEvent";
// A container that grows on an axis has no edge to wrap at.
constexpr float kUnbounded = 100000;

// Axis 0 is x, any other value is y.
float OnAxis(platform::Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// A pivot position in terms of the travel axes; it is turned back into x and y when the children
// are written.
struct Placed {
    float primary = 0, secondary = 0;
};

platform::Routine ArrangeAfterFramesIE(std::weak_ptr<platform::SceneObject> life, ArrangeChildren* self,
                                       int frames) {
    for (int i = 0; i < frames; ++i) co_await platform::EndOfFrame();
    auto object = life.lock();
    if (!object || object->IsDestroyed()) co_return;
    self->ArrangeAdjust(true);
}

}  // namespace

// Works in two passes: each position is first derived from the previous child's, then all are
// written to the elements. The settings are normalised in place, so callers see the changed fields
// afterwards.
void ArrangeChildren::ArrangeAdjust(bool delayPreAdjust) {
    // The directions serve as sign factors below and must be exactly 1 or -1: 3 becomes 1, -0.5
    // becomes -1, and 0 also becomes -1.
    arrangeDirection.x = arrangeDirection.x > 0 ? 1.f : -1.f;
    arrangeDirection.y = arrangeDirection.y > 0 ? 1.f : -1.f;
    if (sortType != 0) sortType = 1;

    platform::SceneObject* self = Object();
    if (self == nullptr) return;
    TezUIBase* container = self->GetComponent<TezUIBase>();
    if (container == nullptr) return;
    platform::Vector2 size = container->GetRectTransform().GetRect().Size();
    const auto [autoWidth, autoHeight] = containerAutoSize(*container);
    if (autoWidth) size.x = kUnbounded;
    if (autoHeight) size.y = kUnbounded;

    std::vector<TezUIBase*> children;
    for (const auto& child : self->Children()) {
        // A skipped child takes no place and leaves no gap.
        if (child->IsDestroyed() || !child->ActiveSelf()) continue;
        if (TezUIBase* ui = child->GetComponent<TezUIBase>()) children.push_back(ui);
    }
    // The corner opposite the travel: direction (1, -1) gives (0, 1), the top left.
    const platform::Vector2 corner{(1 - arrangeDirection.x) / 2, (1 - arrangeDirection.y) / 2};
    for (TezUIBase* ui : children) ui->GetRectTransform().SetAnchors(corner);
    // Nothing to place, so the container is not laid out either; the code below also relies on a
    // first child.
    if (children.empty()) return;

    const int a = sortType == 0 ? 0 : 1;  // primary axis
    const int b = 1 - a;
    const float d = OnAxis(arrangeDirection, a);
    const float d2 = OnAxis(arrangeDirection, b);
    // With a container width of 350, a start of 10 percent is 35 pixels.
    const float start = OnAxis(startPos, a) * OnAxis(size, a) * 0.01f;
    const float start2 = OnAxis(startPos, b) * OnAxis(size, b) * 0.01f;
    const platform::Vector2 firstSize = children.front()->GetRectTransform().GetRect().Size();
    // The first child sets the gaps for the whole run: 10 percent of a width of 100 is 10. Gaps
    // carry no direction yet; d and d2 add it.
    const float gap = OnAxis(spacingPercent, a) * OnAxis(firstSize, a) * 0.01f;
    const float gap2 = OnAxis(spacingPercent, b) * OnAxis(firstSize, b) * 0.01f;
    // Distances from the child's near edge to its pivot and from its pivot to its far edge along
    // the direction of travel.
    auto nearToPivot = [d](float z, float p) { return d > 0 ? p * z : (1 - p) * z; };
    auto pivotToFar = [d](float z, float p) { return d > 0 ? (1 - p) * z : p * z; };

    std::vector<Placed> placed(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        platform::RectTransform& rect = children[i]->GetRectTransform();
        const float z = OnAxis(rect.GetRect().Size(), a);
        const float p = OnAxis(rect.Pivot(), a);
        if (i == 0) {
            // The first child is placed without an edge check, so one wider than the container
            // still starts the first row.
            placed[i] = {start + nearToPivot(z, p) * d, start2};
            continue;
        }
        platform::RectTransform& prev = children[i - 1]->GetRectTransform();
        const float prevZ = OnAxis(prev.GetRect().Size(), a);
        const float prevP = OnAxis(prev.Pivot(), a);
        const float prevZ2 = OnAxis(prev.GetRect().Size(), b);
        // For widths of 100, left pivots and a gap of 10, the second child's near edge is 0 + 10 +
        // 100 = 110 and its far edge 210.
        const float nearEdge = placed[i - 1].primary + gap * d + pivotToFar(prevZ, prevP) * d;
        const float farEdge = nearEdge + z * d;
        // Both limits are inclusive. In a width of 350 a third child ends at 320 and stays; a
        // fourth would end at 430 and wraps.
        if (farEdge >= 0 && farEdge <= OnAxis(size, a)) {
            placed[i] = {nearEdge + nearToPivot(z, p) * d, placed[i - 1].secondary};
        } else {
            // The step to the next row is the previous child's size on the secondary axis plus the
            // gap: (40 + 4) x -1 = -44.
            placed[i] = {start, placed[i - 1].secondary + (prevZ2 + gap2) * d2};
        }
    }

    for (size_t i = 0; i < children.size(); ++i) {
        TezUIBase* ui = children[i];
        const float x = a == 0 ? placed[i].primary : placed[i].secondary;
        const float y = a == 0 ? placed[i].secondary : placed[i].primary;
        ui->X = {x, SetType::Pixel};
        ui->Y = {y, SetType::Pixel};
        ui->_xUnit = SetType::Pixel;
        ui->_yUnit = SetType::Pixel;
    }

    container->AdjustInfo(true, delayPreAdjust);
    if (!delayPreAdjust) container->AdjustInfo(true, delayPreAdjust);
    // The enclosing element is laid out last, after the container's own pass.
    if (platform::SceneObject* parent = self->Parent()) {
        if (TezUIBase* outer = parent->GetComponent<TezUIBase>()) outer->AdjustInfo(true, delayPreAdjust);
    }
}

void ArrangeChildren::AdjustInfoDelay(int delayFrame) {
    if (delayFrame <= 0 || Object() == nullptr) {
        ArrangeAdjust(true);
        return;
    }
    platform::RoutineHost::OnObject(Object())
        .Start(ArrangeAfterFramesIE(Object()->Handle(), this, delayFrame))
        .Detach();
}

void ArrangeChildren::Start() {
    ArrangeAdjust(true);
    resolutionSub_ = Notice::AddListener(kResolutionChange,
                                         NoticeCallback::Of<&ArrangeChildren::OnResolutionChange>(this), 0);
    listening_ = true;
}

void ArrangeChildren::OnDestroy() {
    // Start may never have run, and then there is no subscription to end.
    if (!listening_) return;
    resolutionSub_.Reset();
    listening_ = false;
}

void ArrangeChildren::OnResolutionChange(const std::string&, const std::any&) {
    ArrangeAdjust(true);
}

}  // namespace tez
