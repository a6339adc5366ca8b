/*
 * Sizes the content of a scroll area to a list of item descriptors and has the shown elements
 * follow it. A new list runs through SetTezUIListAndAutoSort: optional arrangement, measuring,
 * sizing, scrolling, then a RefreshPass, which Update repeats. InitPointer has to come first,
 * since it finds the scroll area and content the other helpers read. An item's refresh can set or
 * clear the list from within a pass; settingCount_ lets the outer call notice and stop. Routines
 * on the object wait for templates, run the delayed callback and widen the margin, and each checks
 * that the object still lives after waking.
 */
#include "ui/controls/ScrollViewControl.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/Logger.h"
#include "platform/frame/EngineRandom.h"
#include "platform/ui/ScrollRect.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/controls/TezScrollRect.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

namespace {

// Far outside any view: a pass there shows nothing, so every shown element goes back.
constexpr Vector2 kNowhere{-100000, -10000};

// Meant for offsets of zero or more: 2.4 gives 2 and 2.5 gives 3. Comparing rounded values keeps a
// fraction of a pixel from deciding whether the content is at its end.
int RoundHalfUp(float value) {
    return static_cast<int>(value + 0.5f);
}

}  // namespace

// Both checks are needed: a destroyed object can stay in memory while someone still holds a
// reference to it.
bool ScrollViewControl::Shown::Alive() const {
    const auto o = object.lock();
    return o != nullptr && !o->IsDestroyed();
}

void ScrollViewControl::Awake() {
    InitPointer();
    TezUIBase::Awake();
}

void ScrollViewControl::OnDestroy() {
    // Shown elements go back first, while the content may still be there. The call also runs
    // InitPointer, so scrollRect_ is either live or null below.
    ClearTezUIList();
    // The scroll area may outlive the list on its object.
    if (auto* tez = dynamic_cast<TezScrollRect*>(scrollRect_)) {
        // The handlers capture the list as a raw pointer; left in place, the next drag would call
        // into a destroyed list.
        tez->dragBeginAction = nullptr;
        tez->dragEndAction = nullptr;
    }
    TezUIBase::OnDestroy();
}

// Cheap to call before each use: while both weak handles are alive the stored pointers stand.
// Otherwise they are dropped and searched for again. A search that finds no scroll area, or one
// without content, leaves isInitPointer false, so the next call tries again.
void ScrollViewControl::InitPointer() {
    if (isInitPointer) {
        const auto scroll = scrollObject_.lock();
        const auto content = contentObject_.lock();
        if (scroll != nullptr && !scroll->IsDestroyed() && content != nullptr && !content->IsDestroyed())
            return;
        // Torn down before the list (children go first): found again, or nothing is touched.
        isInitPointer = false;
        scrollRect_ = nullptr;
        contentRtf_ = nullptr;
        contentTezUIBase = nullptr;
    }
    if (Object() == nullptr || Object()->IsDestroyed()) return;
    scrollRect_ = Object()->GetComponentInChildren<platform::ScrollRect>(true);
    if (scrollRect_ == nullptr || scrollRect_->Content() == nullptr) {
        scrollRect_ = nullptr;
        return;
    }
    isInitPointer = true;
    contentRtf_ = scrollRect_->Content();
    scrollObject_ = scrollRect_->Object()->Handle();
    contentObject_ = contentRtf_->Object()->Handle();
    contentTezUIBase = contentRtf_->Object()->GetComponent<TezUIBase>();
    // The list places the content in pixels, so the content's own element must read its position
    // in that unit.
    if (contentTezUIBase != nullptr) {
        contentTezUIBase->_xUnit = SetType::Pixel;
        contentTezUIBase->_yUnit = SetType::Pixel;
    }
    if (auto* tez = dynamic_cast<TezScrollRect*>(scrollRect_)) {
        // The list outlives neither its scroll area nor its handlers: both sit on its object.
        tez->dragBeginAction = [this] { OnDragBegin(); };
        tez->dragEndAction = [this] { OnDragEnd(); };
    }
}

RectTransform* ScrollViewControl::GetContentRtf() {
    InitPointer();
    return contentRtf_;
}

SceneObject* ScrollViewControl::GetContentTf() {
    InitPointer();
    return contentRtf_ != nullptr ? contentRtf_->Object() : nullptr;
}

platform::ScrollRect* ScrollViewControl::GetScrollRect() {
    InitPointer();
    return scrollRect_;
}

Vector2 ScrollViewControl::anchoredPosition() {
    InitPointer();
    return contentRtf_ != nullptr ? contentRtf_->AnchoredPosition() : Vector2{0, 0};
}

void ScrollViewControl::anchoredPosition(Vector2 position) {
    InitPointer();
    if (contentRtf_ != nullptr) contentRtf_->SetAnchoredPosition(position);
}

// Measured on the list's own object, not on the scroll area, which may be a child of it.
Vector2 ScrollViewControl::ViewSize() const {
    const RectTransform* rect = RectTransform::Find(Object());
    return rect != nullptr ? rect->GetRect().Size() : Vector2{0, 0};
}

Vector2 ScrollViewControl::ContentSize() const {
    return contentRtf_ != nullptr ? contentRtf_->GetRect().Size() : Vector2{0, 0};
}

void ScrollViewControl::SetContentSize(Vector2 size) {
    if (contentRtf_ == nullptr) return;
    contentRtf_->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    contentRtf_->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    // The content's element keeps the size too, or the next layout pass would undo it.
    if (contentTezUIBase != nullptr) {
        contentTezUIBase->Width = {size.x, SetType::Pixel};
        contentTezUIBase->Height = {size.y, SetType::Pixel};
        contentTezUIBase->_widthUnit = SetType::Pixel;
        contentTezUIBase->_heightUnit = SetType::Pixel;
    }
}

Vector2 ScrollViewControl::ParentSize() const {
    const SceneObject* parent = Object() != nullptr ? Object()->Parent() : nullptr;
    const RectTransform* rect = RectTransform::Find(parent);
    return rect != nullptr ? rect->GetRect().Size() : Vector2{0, 0};
}

float ScrollViewControl::Pix(const ValType& value, int axis, Vector2 parentSize) const {
    if (value.unit == SetType::Pixel) return value.val;
    return TezUIBase::Val2Pix(value.val, value.unit, axis, parentSize, 1);
}

// HVType 0 scrolls horizontally, 1 vertically and 2 both ways. Unless AlwaysScroll is set, an axis
// on which the content fits is switched off: with a 200 x 300 view and 200 x 150 content neither
// axis scrolls, and fullDisplay is true.
void ScrollViewControl::AdjustOtherInfo() {
    InitPointer();
    if (scrollRect_ == nullptr) return;
    const Vector2 view = ViewSize();
    const Vector2 content = ContentSize();
    bool horizontal = HVType == 0 || HVType == 2;
    bool vertical = HVType == 1 || HVType == 2;
    if (!AlwaysScroll) {
        if (content.x <= view.x) horizontal = false;
        if (content.y <= view.y) vertical = false;
    }
    scrollRect_->SetHorizontal(horizontal);
    scrollRect_->SetVertical(vertical);
    fullDisplay = content.x <= view.x && content.y <= view.y;
}

void ScrollViewControl::SetCaseCoincideSacal(float value) {
    caseCoincideSacal = value;
    SortDone = true;
}

void ScrollViewControl::SetCaseCoincideSacalDelay(float value) {
    caseCoincideSacalDelay = value;
    SortDone = true;
}

// Comparing neighbours is enough, since equality carries along the list. An empty list or a single
// item counts as uniform.
bool ScrollViewControl::CaseListTypeSame(const ItemList& list) {
    for (size_t i = 1; i < list.size(); ++i) {
        if (list[i]->comName != list[i - 1]->comName || list[i]->compType != list[i - 1]->compType)
            return false;
    }
    return true;
}

bool ScrollViewControl::PreloadPrefabDone(const ItemList& list) {
    for (const auto& par : list) {
        if (!UIClass::CaseResDone(par->comName)) return false;
    }
    return true;
}

void ScrollViewControl::SetTezUIList(std::shared_ptr<ItemList> list, bool keepScroll, bool async,
                                     bool alwaysCreat) {
    SetTezUIListAndAutoSort(std::move(list), keepScroll, async, alwaysCreat, nullptr);
}

// A null or empty list clears the display and still schedules the callback. With async set and
// templates outstanding, the call returns early with SetUIListDone false, and WaitTemplatesIE
// repeats it later. The descriptors are modified in place: the arrangement and the right alignment
// write pixel positions into them.
void ScrollViewControl::SetTezUIListAndAutoSort(std::shared_ptr<ItemList> list, bool keepScroll, bool async,
                                                bool alwaysCreat, std::shared_ptr<SVSortDS> ds) {
    InitPointer();
    ++settingCount_;
    // A list still waiting for its templates would replace this one once they are in.
    waitTemplatesCor_.Stop();
    // 1. One error for the first repeated name; the list is shown all the same.
    if (list != nullptr) {
        std::unordered_set<std::string_view> names;
        for (const auto& par : *list) {
            if (par->objName.empty()) continue;
            if (!names.insert(par->objName).second) {
                Logger::Error("送入列表的对象objName不可以重复，请检查，送入了多个objName为 " + par->objName +
                              " 的对象（objName可以为空，不受重复限制）");
                break;
            }
        }
    }
    // 2. Every re-layout reuses these and never waits for templates again.
    pm_async = false;
    pm_keepScroll = keepScroll;
    pm_alwaysCreat = alwaysCreat;
    // The arrangement is shared, not copied, so the entries SortUIList fills in stay filled for
    // later layouts and for the caller.
    pm_ds = ds;
    // 3.-5.
    if (ds != nullptr && list != nullptr && !list->empty()) SortUIList(*list, *ds);
    this->alwaysCreat = alwaysCreat;
    if (list == nullptr || list->empty()) {
        ClearTezUIList();
        CallBackFun();
        return;
    }
    SetUIListDone = false;
    // 7. Templates still loading: show nothing until all are in, then set the list once.
    if (async && !PreloadPrefabDone(*list)) {
        // The old elements go now, but the scroll position survives, so keepScroll still works
        // when the list is set after loading. The routine holds its own reference to the list
        // meanwhile.
        ClearTezUIList();
        for (const auto& par : *list) UIClass::LoadPrefabAsync(par->comName, std::nullopt);
        waitTemplatesCor_ =
            platform::RoutineHost::OnObject(Object()).Start(WaitTemplatesIE(Object()->Handle(), list));
        return;
    }
    if (contentRtf_ == nullptr) return;
    // 8.
    const Vector2 view = ViewSize();
    // Taken before the content is resized below; both the end test and the keepBottom comparison
    // need the old size.
    const Vector2 content = ContentSize();
    // With 1000 of content in a view of 300 the end is at 700, and an offset of 699.6 rounds to
    // it. Content shorter than the view has its end at 0.
    const bool wasAtEnd =
        RoundHalfUp(contentRtf_->AnchoredPosition().y) >= RoundHalfUp(std::max(content.y - view.y, 0.0f));
    // 9.-10. The extent over all descriptors, from (0, 0).
    uiParList = list;
    const Vector2 parentSize = ParentSize();
    float right = 0;
    float bottom = 0;
    // Y runs negative downwards, so the lowest edge is a minimum: an item at Y -100 with height 50
    // reaches -150, which adds 150 to the height.
    for (const auto& par : *list) {
        right = std::max(right, Pix(par->X, 0, parentSize) + Pix(par->Width, 0, parentSize));
        bottom = std::min(bottom, Pix(par->Y, 1, parentSize) - Pix(par->Height, 1, parentSize));
    }
    maxWH = {right + areaStartSize.x + areaAddSize.x, areaStartSize.y + areaAddSize.y - bottom};
    // 11. Right alignment of a list narrower than the view.
    rightMoveVal = 0;
    // A list 200 wide in a view of 300 is moved by 100 and then measures 300. The shift is written
    // into the descriptors, so laying the same ones out again finds the full width and does not
    // shift them twice.
    if (rightScroll && maxWH.x < view.x) {
        rightMoveVal = view.x - maxWH.x;
        for (const auto& par : *list) par->X = {Pix(par->X, 0, parentSize) + rightMoveVal, SetType::Pixel};
        maxWH.x += rightMoveVal;
    }
    // 12. The next pass must run, wherever the content is.
    contentXY.x = platform::EngineRandom::Range(-1000, -500);
    // 13.-16.
    SetContentSize(maxWH);
    const Vector2 p = contentRtf_->AnchoredPosition();
    AdjustInfo(true);
    if (keepScroll) {
        ScrollTo(p);
        previousShowFirst = -1;
    }
    if (scrollToRight) {
        // A one-time request, cleared before scrolling so that the next list is not sent to the
        // right as well.
        scrollToRight = false;
        ScrollTo({p.x - 100000, p.y});
    }
    if (ds != nullptr &&
        (ds->sortType == SVSortType::LeftBottom || ds->sortType == SVSortType::RightBottom)) {
        // Rows counted from the bottom put the first item in the lowest row, so the list opens at
        // that end.
        ScrollTo({p.x, p.y + 100000});
    }
    // 17.-18. The content took its new size at 13 already, so the change is measured against
    // the size before this setting.
    if (contentWidth >= 0) maxWH.x = contentWidth;
    SetContentSize(maxWH);
    // Follows growing content only if the view was at the end before: with a view of 300, growth
    // from 1000 to 1200 moves the end from 700 to 900. Someone who has scrolled up is left alone.
    if (keepBottom && wasAtEnd && (content.x != maxWH.x || content.y != maxWH.y))
        ScrollTo({contentRtf_->AnchoredPosition().x, 1000000});
    // 19.-21.
    ForceRefreshLockCenter(keepScroll);
    const uint64_t setting = settingCount_;
    RefreshPass();
    // An item's refresh set or cleared the list meanwhile: that call has finished the job.
    if (settingCount_ != setting) return;
    if (auto* arrange = contentRtf_->Object()->GetComponent<ArrangeChildren>()) {
        arrange->ArrangeAdjust(true);
        // The arranged items decide the content's size from now on.
        if (auto* canvas = dynamic_cast<CanvasControl*>(contentTezUIBase)) {
            canvas->autoWidth = true;
            canvas->autoHeight = true;
        }
        if (contentTezUIBase != nullptr) contentTezUIBase->AdjustInfo(true);
    }
    // 22.-23.
    SetUIListDone = true;
    if (caseCoincideSacalDelay > 1) caseCoincideSacal = 1;
    CallBackFun();
    if (caseCoincideSacalDelay > 1) RestartMarginGrowth();
}

// The handle and the list are taken by value because a routine outlives its caller's arguments.
// Members may be touched only after the handle shows that the object still lives.
platform::Routine ScrollViewControl::WaitTemplatesIE(std::weak_ptr<SceneObject> self,
                                                     std::shared_ptr<ItemList> list) {
    while (true) {
        co_await platform::NextFrame();
        const auto object = self.lock();
        if (object == nullptr || object->IsDestroyed()) co_return;
        if (PreloadPrefabDone(*list)) break;
    }
    Logger::Warning("加载完成，开始正式处理滚动框");
    // The handle is this routine's own: detach it before the call can start another.
    waitTemplatesCor_.Detach();
    SetTezUIListAndAutoSort(list, pm_keepScroll, false, pm_alwaysCreat, pm_ds);
}

// Fills rows from the left, wraps at the right margin, then flips the result for the other
// corners. With a view 320 wide, items of 100 x 50, left 10, top 5 and both gaps 10, items start
// at x 10 and 120; a third at 230 would end at 330, past 310, so it goes to (10, 65).
void ScrollViewControl::SortUIList(ItemList& list, SVSortDS& ds) {
    if (list.empty()) return;
    for (std::optional<ValType>* value : {&ds.top, &ds.left, &ds.spaceX, &ds.spaceY}) {
        if (!value->has_value()) *value = ValType{0, SetType::Pixel};
    }
    const Vector2 parentSize = ParentSize();
    const float w0 = Pix(list[0]->Width, 0, parentSize);
    const float h0 = Pix(list[0]->Height, 1, parentSize);
    const float W = ViewSize().x;
    const float sx = GetPixBySpaceType(ds.spaceType, *ds.spaceX, w0, W, parentSize);
    const float sy = GetPixBySpaceType(ds.spaceType, *ds.spaceY, h0, W, parentSize);
    const float L = GetPixBySpaceType(ds.spaceType, *ds.left, w0, W, parentSize);
    const float T = GetPixBySpaceType(ds.spaceType, *ds.top, h0, W, parentSize);
    posList.clear();
    // A list that scrolls only horizontally keeps the positions its descriptors came with.
    if (HVType != 1 && HVType != 2) return;
    float x = L;
    float y = T;
    float r = 0;
    posList.reserve(list.size());
    for (const auto& par : list) {
        const float w = Pix(par->Width, 0, parentSize);
        const float h = Pix(par->Height, 1, parentSize);
        // The first item of a row is exempt, so one wider than the view takes a row of its own
        // instead of leaving an empty row before it.
        if (x + w > W - L && x != L) {
            y = y + r + sy;
            x = L;
            r = 0;
        }
        posList.push_back({x, y, w, h});
        r = std::max(r, h);
        x = x + w + sx;
    }
    // y already includes the top margin, so the second T leaves an equal margin below the last
    // row.
    const float H = T + y + r;
    const auto type = static_cast<int32_t>(ds.sortType);
    const bool mirrored = (type & 2) != 0;
    const bool fromBottom = (type & 1) != 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& [cx, cy, w, h] = posList[i];
        // In the example above H is 5 + 65 + 50 = 120. From the bottom, the first item gets Y
        // -(120 - 50 - 5) = -65 and the third gets -5; mirrored, the first gets X 320 - 100 - 10 =
        // 210.
        list[i]->X = {mirrored ? W - w - cx : cx, SetType::Pixel};
        list[i]->Y = {fromBottom ? -(H - h - cy) : -cy, SetType::Pixel};
        list[i]->needMove = true;
    }
}

// 10 percent of a first item 100 wide is 10 pixels; with a non-zero spaceType and a view 320 wide
// it is 32.
float ScrollViewControl::GetPixBySpaceType(int spaceType, const ValType& value, float refer, float viewWidth,
                                           Vector2 parentSize) const {
    if (value.unit == SetType::Percent) return (spaceType != 0 ? viewWidth : refer) * value.val * 0.01f;
    return Pix(value, 0, parentSize);
}

// Moves the content out of reach for one pass, so elements go back the usual way, then restores
// the position. uiParList is dropped only after that pass, which still works on the list. Raising
// settingCount_ makes a setting that is under way stop after its own pass.
void ScrollViewControl::ClearTezUIList() {
    waitTemplatesCor_.Stop();
    InitPointer();
    ++settingCount_;
    alwaysCreat = false;
    if (contentRtf_ != nullptr) {
        const Vector2 p = contentRtf_->AnchoredPosition();
        contentRtf_->SetAnchoredPosition(kNowhere);
        RefreshPass();
        contentRtf_->SetAnchoredPosition(p);
    }
    // The pass does nothing for a list its window has emptied meanwhile: what it showed goes back
    // here.
    for (std::vector<Shown>& buffer : nowShowListAB) GiveBack(buffer);
    previousShowFirst = -1;
    uiParList = nullptr;
    uiParList_NowShow.clear();
    uiIndex_NowShow.clear();
}

void ScrollViewControl::CallBackFun() {
    if (!initCallBackFun || Object() == nullptr) return;
    initCallBackCor_ = platform::RoutineHost::OnObject(Object()).Start(CallBackFunIE(Object()->Handle()));
}

// The callback is checked again after the five frames, as it may have been removed meanwhile. It
// runs from a local copy, so replacing initCallBackFun from inside it does not destroy the
// function being run.
platform::Routine ScrollViewControl::CallBackFunIE(std::weak_ptr<SceneObject> self) {
    for (int i = 0; i < 5; ++i) co_await platform::NextFrame();
    const auto object = self.lock();
    if (object == nullptr || object->IsDestroyed()) co_return;
    Logger::Info("ScrollViewControl initCallBackFun 回调");
    if (initCallBackFun) {
        // The callback may set a list, which restarts this routine's handle.
        const auto callback = initCallBackFun;
        initCallBackCor_.Detach();
        callback();
    }
}

void ScrollViewControl::RestartMarginGrowth() {
    zoomCor_ = platform::RoutineHost::OnObject(Object()).Start(ZoomCaseCoincideSacalIE(Object()->Handle()));
}

// Adds 0.6 every tenth of a second until the limit is reached, and may pass it: with a limit of 2
// the values are 1, 1.6 and 2.2. Each step forces an update, so the wider margin takes effect
// without scrolling.
platform::Routine ScrollViewControl::ZoomCaseCoincideSacalIE(std::weak_ptr<SceneObject> self) {
    while (caseCoincideSacal < caseCoincideSacalDelay) {
        co_await platform::WaitSeconds(0.1);
        const auto object = self.lock();
        if (object == nullptr || object->IsDestroyed()) co_return;
        isForceUpdate = true;
        caseCoincideSacal += 0.6f;
    }
}

// Relies on the axes switched on in the scroll area. A scrolling axis starts at 0 or keeps its
// offset, and the other is centred: a view of 300 over content 100 high gives Y -100, since down
// is negative. With neither axis on, both are centred, though keepScroll still keeps Y. Scrolling
// both ways has no fixed axis to centre, so nothing moves.
void ScrollViewControl::ForceRefreshLockCenter(bool keepScroll) {
    if (!lackCenter || contentRtf_ == nullptr || scrollRect_ == nullptr) return;
    const bool horizontal = scrollRect_->Horizontal();
    const bool vertical = scrollRect_->Vertical();
    if (horizontal && vertical) {
        Logger::Error("查一下，这个滚动框，横竖的滚动都开着，还让我锁定居中，不能这么搞的啊！");
        return;
    }
    const Vector2 view = ViewSize();
    const Vector2 content = ContentSize();
    const Vector2 now = contentRtf_->AnchoredPosition();
    Vector2 to;
    if (horizontal) {
        to = {keepScroll ? now.x : 0, -(view.y - content.y) / 2};
    } else {
        to.x = (view.x - content.x) / 2;
        if (keepScroll) {
            to.y = now.y;
        } else {
            to.y = vertical ? 0 : -(view.y - content.y) / 2;
        }
    }
    contentRtf_->SetAnchoredPosition(to);
}

void ScrollViewControl::Update() {
    RefreshPass();
}

}  // namespace tez
