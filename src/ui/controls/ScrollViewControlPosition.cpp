// The scroll list's positions: clamping, scrolling to spans, descriptors and shown objects,
// the margins, the pull-past-edge callback and the resizing of one item.
#include <algorithm>
#include <cmath>

#include "core/Logger.h"
#include "core/MathUtils.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;
using platform::Vector2;

// Percentages become pixels now, at the parent's present size; a later change of the parent does
// not update the margin.
void ScrollViewControl::SetAreaSpaceTop(ValType value) {
    areaStartSize.y = Pix(value, 1, ParentSize());
}
void ScrollViewControl::SetAreaSpaceBottom(ValType value) {
    areaAddSize.y = Pix(value, 1, ParentSize());
}
void ScrollViewControl::SetAreaSpaceLeft(ValType value) {
    areaStartSize.x = Pix(value, 0, ParentSize());
}
void ScrollViewControl::SetAreaSpaceRight(ValType value) {
    areaAddSize.x = Pix(value, 0, ParentSize());
}

// The bound at 0 is applied last, so content smaller than the view stays at 0: 200 wide in a view
// of 300 gives a lower bound of 100, which the outer min brings back to 0.
Vector2 ScrollViewControl::CaseScrollVal(Vector2 pos) {
    InitPointer();
    const Vector2 view = ViewSize();
    const Vector2 content = ContentSize();
    pos.x = std::min(std::max(pos.x, -(content.x - view.x)), 0.0f);
    pos.y = std::max(std::min(pos.y, content.y - view.y), 0.0f);
    return pos;
}

void ScrollViewControl::ScrollTo(Vector2 pos) {
    anchoredPosition(CaseScrollVal(pos));
    CorrectScrollVal();
}

void ScrollViewControl::CorrectScrollVal() {
    anchoredPosition(CaseScrollVal(anchoredPosition()));
}

Vector2 ScrollViewControl::GetScrollNowVal() {
    return anchoredPosition();
}

Vector2 ScrollViewControl::GetScrollMaxVal() {
    return CaseScrollVal({1000000, 1000000});
}

void ScrollViewControl::ResetScrollPos() {
    previousShowFirst = -1;
    anchoredPosition({0, 0});
}

// The right edge is applied last, so it wins for a span wider than the view. The result is not
// clamped to the content.
void ScrollViewControl::ScrollToX(float x, float width) {
    Vector2 p = anchoredPosition();
    p.x = std::min(std::max(p.x, -x), -std::max(0.0f, x + width - ViewSize().x));
    anchoredPosition(p);
}

// Here the top edge is applied last and wins. For 700..900 in a view of 400, a position of 0 rises
// to 900 - 400 = 500, under the limit of 700.
void ScrollViewControl::ScrollToY(float y, float height) {
    Vector2 p = anchoredPosition();
    p.y = std::min(std::max(p.y, std::max(0.0f, y + height - ViewSize().y)), y);
    anchoredPosition(p);
}

bool ScrollViewControl::CaseMaching(const std::string& itemName, const std::string& wanted,
                                    int fuzzyMatching) {
    switch (fuzzyMatching) {
        case 0:
            return itemName == wanted;
        case 1:
            // Compares the part before the separator; without one, find returns npos and the whole
            // name is compared.
            return std::string_view(itemName).substr(0, itemName.find(MathUtils::separator)) == wanted;
        case 2:
            return MathUtils::MatchingString(wanted, itemName);
        default:
            return true;
    }
}

// Searches descriptors, so the item need not be shown. The first match in list order wins;
// controlList is tried in turn only while nothing was found.
void ScrollViewControl::ScrollToObj(const std::string& objName, int fuzzyMatching,
                                    const std::vector<std::string>& controlList) {
    if (uiParList == nullptr) return;
    const auto find = [&](const std::string& wanted) -> std::shared_ptr<TezUIParBase> {
        for (const auto& par : *uiParList) {
            if (CaseMaching(par->objName, wanted, fuzzyMatching)) return par;
        }
        return nullptr;
    };
    std::shared_ptr<TezUIParBase> found = find(objName);
    for (size_t i = 0; found == nullptr && i < controlList.size(); ++i) found = find(controlList[i]);
    if (found != nullptr) ScrollToUIPar(found);
}

void ScrollViewControl::ScrollToObj(SceneObject* object) {
    if (uiParList == nullptr || object == nullptr || object->IsDestroyed() || Object() == nullptr) return;
    const platform::RectTransform* rect = platform::RectTransform::Find(object);
    if (rect == nullptr) return;
    // Screen offsets and content units mix here; they agree on the unscaled overlay canvas.
    const Vector2 a = UIClass::GetGameObjectScreenPoint(*rect, 0, 0);
    const Vector2 b = UIClass::GetGameObjectScreenPoint(GetRectTransform(), 0, 0);
    const Vector2 p = anchoredPosition();
    const platform::Vector3 scale = object->GetTransform().LocalScale();
    const Vector2 size = rect->GetRect().Size();
    // Removing the content's own offset gives the place in the content. Screen y decreases
    // downwards: at position 170, an object 380 below the view's top has a.y - b.y = -380 and lies
    // at 550.
    ScrollToX(a.x - b.x - p.x, size.x * scale.x);
    ScrollToY(p.y - (a.y - b.y), size.y * scale.y);
}

std::array<float, 4> ScrollViewControl::UIParGeometry(const TezUIParBase& item) const {
    const Vector2 parentSize = ParentSize();
    // Y is negative downwards, so the top margin is subtracted: -600 with a margin of 10 gives
    // -610, which ScrollToUIParIE negates for ScrollToY.
    return {Pix(item.X, 0, parentSize) + areaStartSize.x, Pix(item.Width, 0, parentSize),
            Pix(item.Y, 1, parentSize) - areaStartSize.y, Pix(item.Height, 1, parentSize)};
}

void ScrollViewControl::ScrollToUIPar(std::shared_ptr<TezUIParBase> item) {
    if (item == nullptr || Object() == nullptr) return;
    scrollToUIParCor_ =
        platform::RoutineHost::OnObject(Object()).Start(ScrollToUIParIE(Object()->Handle(), std::move(item)));
}

// The frame owns the descriptor across the waits, while the weak handle shows whether the list
// still exists before its members are touched.
platform::Routine ScrollViewControl::ScrollToUIParIE(std::weak_ptr<SceneObject> self,
                                                     std::shared_ptr<TezUIParBase> item) {
    std::array<float, 4> geometry = UIParGeometry(*item);
    while (true) {
        Logger::Warning("滚动到UIPar");
        ScrollToX(geometry[0], geometry[1]);
        ScrollToY(-geometry[2], geometry[3]);
        co_await platform::WaitSeconds(0.1);
        const auto object = self.lock();
        if (object == nullptr || object->IsDestroyed()) co_return;
        const std::array<float, 4> now = UIParGeometry(*item);
        bool stable = true;
        // A drift of up to one pixel in each value counts as settled; a larger one scrolls again
        // to the new geometry.
        for (size_t i = 0; i < now.size(); ++i) stable = stable && std::abs(now[i] - geometry[i]) <= 1;
        if (stable) co_return;
        geometry = now;
    }
}

void ScrollViewControl::SetItemSize(const std::string& objName, Vector2 size) {
    if (uiParList == nullptr) return;
    const auto it = std::find_if(uiParList->begin(), uiParList->end(),
                                 [&](const auto& par) { return par->objName == objName; });
    if (it == uiParList->end()) return;
    TezUIParBase& par = **it;
    if (par.Width.val == size.x && par.Height.val == size.y) return;
    const Vector2 parentSize = ParentSize();
    // Measured before the sizes below are overwritten: 50 growing to 90 gives 40.
    par.resizeWH = {size.x - Pix(par.Width, 0, parentSize), size.y - Pix(par.Height, 1, parentSize)};
    par.Width = {size.x, SetType::Pixel};
    par.Height = {size.y, SetType::Pixel};
    par.needMove = true;
    // A rearrangement is already due next frame and will read this size too.
    if (SetItemSizeCor.IsRunning()) return;
    SetItemSizeCor = platform::RoutineHost::OnObject(Object()).Start(SetItemSizeIE(Object()->Handle()));
}

platform::Routine ScrollViewControl::SetItemSizeIE(std::weak_ptr<SceneObject> self) {
    co_await platform::NextFrame();
    const auto object = self.lock();
    if (object == nullptr || object->IsDestroyed()) co_return;
    // Let go before the rearrangement, because refreshing items can call back into the list while
    // this routine is still running.
    SetItemSizeCor.Detach();
    contentXY.x = -312457;
    Logger::Warning(std::string("有东西尺寸变了，需要重新排序。") + (pm_ds == nullptr ? "True" : "False"));
    if (uiParList == nullptr) co_return;
    SetTezUIListAndAutoSort(uiParList, pm_keepScroll, pm_async, pm_alwaysCreat, pm_ds);
    RefreshPass();
    // Clamped after the pass, since a smaller item can shorten the content: 1000 to 960 in a view
    // of 400 lowers the limit from 600 to 560.
    CorrectScrollVal();
}

void ScrollViewControl::SetOutCallback(std::function<void(Vector2)> callback, Vector2 eventSize,
                                       float intervalTime, bool now) {
    outCallback = std::move(callback);
    outEventSize = eventSize;
    intervalOutCallTime = intervalTime;
    callBackNow = now;
}

// Also drops the directions kept from a pull, so none is left for a later callback; the size,
// interval and mode stay until the next SetOutCallback.
void ScrollViewControl::ClearOutCallback() {
    outCallback = nullptr;
    outCallbackVec = {0, 0};
    endCallbackVec = {0, 0};
}

}  // namespace tez
