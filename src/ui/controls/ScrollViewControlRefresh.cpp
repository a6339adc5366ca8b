// The scroll list's refresh pass: which descriptors meet the view, and the shown elements
// reused, taken from the pool or given back, through a double buffer.
#include <cmath>
#include <functional>

#include "platform/frame/Engine.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;
using platform::Vector2;

// Tests one descriptor against the geometry as it stands at the call. A pass uses CaseCoincideAt
// instead, with values it read once, so its items are judged against the same position even if
// something moves the content meanwhile.
bool ScrollViewControl::CaseCoincide(const TezUIParBase& par) {
    InitPointer();
    return CaseCoincideAt(par, anchoredPosition(), ViewSize(), ParentSize());
}

// Compares twice the distance between the item's centre and the view's centre with the sum of
// their sizes, times caseCoincideSacal. At a factor of 1 touching edges count: an item 50 high at
// y 0, in a view 100 high with content.y 50, gives |-50 + 200| = 150 against 150, so it is in; at
// content.y 50.4 it gives 150.8 and is out. A larger factor lets items in before they reach the
// view. y runs downwards as negative values, hence the minus before h and view.y.
bool ScrollViewControl::CaseCoincideAt(const TezUIParBase& par, Vector2 content, Vector2 view,
                                       Vector2 parentSize) const {
    if (alwaysCreat) return true;
    const float x = Pix(par.X, 0, parentSize);
    const float y = Pix(par.Y, 1, parentSize);
    const float w = Pix(par.Width, 0, parentSize);
    const float h = Pix(par.Height, 1, parentSize);
    const float s = caseCoincideSacal;
    if (std::abs((2 * x + w) - (view.x - 2 * content.x)) > s * (w + view.x)) return false;
    return std::abs((2 * y - h) - (-2 * content.y - view.y)) <= s * (h + view.y);
}

int ScrollViewControl::GetShowFirst() {
    InitPointer();
    return GetShowFirstAt(anchoredPosition(), ViewSize(), ParentSize());
}

// Searches outwards from the last answer, as a scroll usually moves by few items. If that item is
// still visible, the walk goes back to the start of its run; if not, the scan goes forward, and a
// scan from 0 follows when nothing ahead is visible. With no visible item the result is the last
// index, which is -1 for an empty list, so callers must still test the item they get.
int ScrollViewControl::GetShowFirstAt(Vector2 content, Vector2 view, Vector2 parentSize) {
    if (uiParList == nullptr) return -1;
    const ItemList& list = *uiParList;
    const int count = static_cast<int>(list.size());
    const auto visible = [&](int i) { return CaseCoincideAt(*list[i], content, view, parentSize); };
    int found = -1;
    if (previousShowFirst >= 0 && previousShowFirst < count) {
        int i = previousShowFirst;
        if (visible(i)) {
            while (i > 0 && visible(i - 1)) --i;
            found = i;
        } else {
            for (++i; i < count; ++i) {
                if (visible(i)) {
                    found = i;
                    break;
                }
            }
        }
    }
    if (found < 0) {
        found = count - 1;
        for (int i = 0; i < count; ++i) {
            if (visible(i)) {
                found = i;
                break;
            }
        }
    }
    previousShowFirst = found;
    return found;
}

// Reads the current buffer only. While a pass is running, the elements it has already placed are
// in the other buffer and appear here after the flip.
std::vector<TezUIBase*> ScrollViewControl::ShownElements() const {
    std::vector<TezUIBase*> shown;
    for (const Shown& each : nowShowListAB[nowShowListIndex]) {
        if (each.ui != nullptr && each.Alive()) shown.push_back(each.ui);
    }
    return shown;
}

// Maps name hashes and list indexes to positions in the current buffer. The positions hold as long
// as entries are not erased or inserted, so this runs after RefreshPass has merged the buffers.
// That pass also drops entries without an element first, as ui is dereferenced here after the
// Alive check alone.
void ScrollViewControl::IndexNowShowList() {
    byName_.clear();
    byIndex_.clear();
    const std::vector<Shown>& current = nowShowListAB[nowShowListIndex];
    for (size_t i = 0; i < current.size(); ++i) {
        if (!current[i].Alive()) continue;
        const TezUIBase& ui = *current[i].ui;
        if (!ui.objName.empty()) byName_[std::hash<std::string>{}(ui.objName)].push_back(i);
        byIndex_[ui.parListIndex].push_back(i);
    }
}

// Looks for a shown element to reuse, by name first, so that an element follows its item to a new
// index, then by list index. Either way comName must match, since an element built from another
// template can't stand in. An empty result means that nothing fits and the caller must get an
// element elsewhere.
ScrollViewControl::Shown ScrollViewControl::TakeFromNowShowList(int index, const std::string& objName,
                                                                const std::string& comName) {
    std::vector<Shown>& current = nowShowListAB[nowShowListIndex];
    // Candidates in buffer order; a taken one has no element left. Names are checked again, as
    // the keys are hashes.
    const auto take = [&](const std::vector<size_t>& candidates, bool byName) -> Shown {
        for (size_t i : candidates) {
            Shown& s = current[i];
            if (s.ui == nullptr || !s.Alive() || s.comName != comName) continue;
            if (byName ? s.ui->objName != objName : s.ui->parListIndex != index) continue;
            Shown found = std::move(s);
            // The slot is emptied rather than erased: the positions in byName_ and byIndex_ stay
            // right, and GiveBack later passes over it.
            s = Shown{};
            return found;
        }
        return {};
    };
    if (!objName.empty()) {
        if (const auto it = byName_.find(std::hash<std::string>{}(objName)); it != byName_.end()) {
            Shown found = take(it->second, true);
            if (found.ui != nullptr) return found;
        }
    }
    if (const auto it = byIndex_.find(index); it != byIndex_.end()) return take(it->second, false);
    return {};
}

// Returns what is left in the buffer to the pool. Slots emptied by TakeFromNowShowList and objects
// already destroyed are passed over, and the buffer ends up empty in any case.
void ScrollViewControl::GiveBack(std::vector<Shown>& buffer) {
    for (auto it = buffer.rbegin(); it != buffer.rend(); ++it) {
        if (it->ui == nullptr) continue;
        if (const auto object = it->object.lock(); object != nullptr && !object->IsDestroyed())
            UIClass::DisUIComp_Buff(object.get());
    }
    buffer.clear();
}

// Keeps the items in view from jumping when an item that starts before the view's edge changes
// size. With content.y at 200, an item at y -50 that grows by 20 moves the content to 220; an item
// at y -250 starts below the top edge and moves nothing. Sideways the content runs negative, so
// growth is subtracted there. previous must be the element's position from before it was moved.
void ScrollViewControl::CompensateResize(TezUIParBase& par, Vector2 previous) {
    Vector2& change = par.resizeWH;
    if (change.x + change.y == 0) return;
    Vector2 content = contentRtf_->AnchoredPosition();
    if (change.x != 0) {
        if (previous.x < std::abs(content.x)) content.x -= change.x;
        // The change is used up here, so that a later move of the same descriptor doesn't shift
        // the content again.
        change.x = 0;
    }
    if (change.y != 0) {
        if (std::abs(previous.y) < content.y) content.y += change.y;
        change.y = 0;
    }
    contentRtf_->SetAnchoredPosition(content);
}

// Brings the shown elements in line with the content's position: collects the descriptors in view,
// finds or borrows an element for each, then gives the rest back and flips the buffers. An element
// that is reused with neither needRefresh nor needMove set is left untouched.
void ScrollViewControl::RefreshPass() {
    if (uiParList == nullptr || uiParList->empty()) return;
    InitPointer();
    if (contentRtf_ == nullptr) return;
    const Vector2 position = contentRtf_->AnchoredPosition();
    // contentXY is the position of the last pass that ran, not of the last call, so slow moves add
    // up: from 0, a call at 0.6 is skipped and one at 1.2 runs.
    if (std::abs(position.x - contentXY.x) < 1 && std::abs(position.y - contentXY.y) < 1 && !isForceUpdate)
        return;
    // Cleared before the work starts, so a force requested from inside an item's refresh is kept
    // for the next call.
    isForceUpdate = false;
    CheckOut();
    contentXY = position;
    if (contentTezUIBase != nullptr) {
        contentTezUIBase->X = {position.x, SetType::Pixel};
        contentTezUIBase->Y = {position.y, SetType::Pixel};
    }
    std::vector<Shown>& current = nowShowListAB[nowShowListIndex];
    std::vector<Shown>& next = nowShowListAB[1 - nowShowListIndex];
    // Inside an item's refresh of an outer pass: the elements that pass has placed are shown
    // too, so this pass accounts for them, and the outer one stops when this one is done.
    std::erase_if(current, [](const Shown& s) { return s.ui == nullptr; });
    current.insert(current.end(), std::make_move_iterator(next.begin()), std::make_move_iterator(next.end()));
    next.clear();
    // Each pass takes its own number; a changed passCount_ later tells this one that another ran
    // inside it.
    const uint64_t pass = ++passCount_;
    IndexNowShowList();

    // The list stays alive through item refreshes that replace it.
    const std::shared_ptr<ItemList> list = uiParList;
    const Vector2 view = ViewSize();
    const Vector2 parentSize = ParentSize();
    uiParList_NowShow.clear();
    uiIndex_NowShow.clear();
    const int count = static_cast<int>(list->size());
    bool passed = false;
    // Without SortDone the visible items are taken to be one unbroken run: the loop starts at its
    // first item and stops at the first one out of view after it. With SortDone set they may lie
    // apart, so the whole list is tested.
    for (int i = SortDone ? 0 : GetShowFirstAt(position, view, parentSize); i < count; ++i) {
        if (CaseCoincideAt(*(*list)[i], position, view, parentSize)) {
            uiParList_NowShow.push_back((*list)[i]);
            uiIndex_NowShow.push_back(i);
            passed = true;
        } else if (!SortDone && passed) {
            break;
        }
    }

    SceneObject* contentObject = contentRtf_->Object();
    for (size_t k = 0; k < uiParList_NowShow.size(); ++k) {
        // An own reference, because a pass run from this item's refresh clears uiParList_NowShow
        // while par is still in use below.
        const std::shared_ptr<TezUIParBase> par = uiParList_NowShow[k];
        const int index = uiIndex_NowShow[k];
        Shown shown = TakeFromNowShowList(index, par->objName, par->comName);
        if (shown.ui == nullptr) {
            SceneObject* object = par->GetGameObject(contentObject);
            if (object == nullptr) continue;
            auto* ui = object->GetComponent<TezUIBase>();
            if (ui == nullptr) {
                // An object without a TezUIBase can't be shown, so it goes straight back and the
                // descriptor is left out of this pass.
                UIClass::DisUIComp_Buff(object);
                continue;
            }
            ui->adjustInfoPause = true;
            if (!par->objName.empty()) ui->SetObjName(par->objName, false);
            // A pooled container may still hold its motion's last state from an earlier use.
            if (auto* canvas = dynamic_cast<CanvasControl*>(ui)) canvas->ResetEasyMotion(true, false);
            shown = {object->Handle(), ui, par->comName};
            // A borrowed element doesn't show this item's data yet, so it is refreshed even if the
            // descriptor had not asked for it.
            par->needRefresh = true;
        }
        // Refers to the element itself, not to the buffer entry, so it stays valid when shown is
        // moved and when next grows.
        TezUIBase& element = *shown.ui;
        // Buffered before its refresh, so a list set from inside it still finds the element.
        next.push_back(std::move(shown));
        if (par->needRefresh) {
            // Both requests are cleared before the call, so one made during the refresh survives
            // to the next pass. A full refresh also answers a pending move.
            par->needRefresh = false;
            par->needMove = false;
            element.SetUIPar(*par, contentObject, index, false, areaStartSize);
        } else if (par->needMove) {
            par->needMove = false;
            // Read before SetUIPar places the element anew; CompensateResize needs the old
            // position.
            const Vector2 previous = element.GetRectTransform().AnchoredPosition();
            element.SetUIPar(*par, contentObject, index, true, areaStartSize);
            CompensateResize(*par, previous);
        }
        // A pass that ran inside the refresh has already filled next, given the leftovers back and
        // flipped the buffers. Going on would add this pass's older items to a finished buffer and
        // flip it away again.
        if (passCount_ != pass) return;
    }
    // What current still holds was wanted by no visible descriptor. It goes back after the loop,
    // so elements borrowed in this pass come on top of the ones shown before it.
    GiveBack(current);
    nowShowListIndex = 1 - nowShowListIndex;
}

// Reports a drag that has pulled the content past an edge by more than outEventSize: -1 for the
// left or top, 1 for the right or bottom. With content 500 high, a view of 100 and a margin of 30,
// y below -30 gives -1 and y above 430 gives 1. Reports are at least intervalOutCallTime apart.
void ScrollViewControl::CheckOut() {
    if (!isDragging || !outCallback) return;
    outCallbackVec = {0, 0};
    const auto now = static_cast<float>(platform::Engine::RealtimeSinceStartup());
    if (now - nearOutCallTime <= intervalOutCallTime) return;
    const Vector2 p = contentRtf_->AnchoredPosition();
    const Vector2 view = ViewSize();
    const Vector2 content = ContentSize();
    if (p.x > outEventSize.x) outCallbackVec.x = -1;
    if (p.y < -outEventSize.y) outCallbackVec.y = -1;
    if (p.x < -(content.x - view.x) - outEventSize.x) outCallbackVec.x = 1;
    if (p.y > outEventSize.y + (content.y - view.y)) outCallbackVec.y = 1;
    if (outCallbackVec.x == 0 && outCallbackVec.y == 0) return;
    // Noted only when an edge was passed, so dragging within the range doesn't use up the
    // interval.
    nearOutCallTime = now;
    if (callBackNow) {
        outCallback(outCallbackVec);
    } else {
        // Held until OnDragEnd; a later report in the same drag replaces it.
        endCallbackVec = outCallbackVec;
    }
}

void ScrollViewControl::OnDragBegin() {
    isDragging = true;
}

void ScrollViewControl::OnDragEnd() {
    isDragging = false;
    if (!outCallback || callBackNow || (endCallbackVec.x == 0 && endCallbackVec.y == 0)) return;
    const Vector2 direction = endCallbackVec;
    // Cleared before the call, so the same direction isn't delivered a second time if the callback
    // leads to another drag end.
    endCallbackVec = {0, 0};
    outCallback(direction);
}

}  // namespace tez
