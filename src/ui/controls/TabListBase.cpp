/*
 * Builds a strip's tabs during the layout pass and moves the selection between them. The pass runs
 * SetTabList, which matches the content's children to TabLength, writes their places and sizes,
 * then calls SetTabSelect. A click or a window comes in through TabSelect, which changes
 * SelTabIndex and calls the same method. SetTabSelect works on the difference between SelTabIndex
 * (wanted) and nowSelTabIndex (shown), and leaves destPoint_ and needAutoMove_ for FixedUpdate to
 * carry out.
 */
#include "ui/controls/TabListBase.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/audio/AudioManager.h"
#include "core/StringUtils.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/controls/TabGroupBase.h"
#include "ui/framework/TezModBase.h"

namespace tez {

namespace {

// Entry i of the list, the last one beyond it; empty for an empty list.
const std::string& At(const std::vector<std::string>& list, size_t i) {
    static const std::string none;
    if (list.empty()) return none;
    return list[std::min(i, list.size() - 1)];
}

// Value and recorded unit both, so the pass reads pixels rather than converting the old value.
void ToPixels(ValType& value, SetType& unit, float px) {
    value = {px, SetType::Pixel};
    unit = SetType::Pixel;
}

}  // namespace

void TabListBase::AdjustInfo(bool includeChildren, bool delayPreAdjust) {
    CanvasControl::AdjustInfo(includeChildren, delayPreAdjust);
    CanvasControl::AdjustInfo(includeChildren, delayPreAdjust);
}

void TabListBase::FindReferences() {
    // Searched for until found, then kept; content_ is read at that moment only, so a content
    // given to the scroll area later is not noticed.
    if (scroll_ != nullptr) return;
    scroll_ = Object()->GetComponentInChildren<platform::ScrollRect>(true);
    if (scroll_ != nullptr) content_ = scroll_->Content();
}

TabGroupBase* TabListBase::Tab(int index) const {
    platform::SceneObject* o = GetTabGameObject(index);
    return o != nullptr ? o->GetComponent<TabGroupBase>() : nullptr;
}

platform::SceneObject* TabListBase::GetTabGameObject(int index) const {
    // A negative index gives null as well, so the starting nowSelTabIndex of -1 can go through Tab
    // without a check of its own.
    if (content_ == nullptr || index < 0 || index >= content_->Object()->ChildCount()) return nullptr;
    return content_->Object()->GetChild(index);
}

std::string TabListBase::GetTabText(int index) const {
    platform::SceneObject* o = GetTabGameObject(index);
    const auto* tab = o != nullptr ? o->GetComponent<TabTextGroup>() : nullptr;
    return tab != nullptr ? tab->GetText() : "";
}

void TabListBase::SetTabGray(int index, bool gray) {
    if (TabGroupBase* tab = Tab(index)) tab->SetGray(gray);
}

std::string TabListBase::GetClickSoundID() const {
    if (clickSouID == "noVoice") return "";
    if (clickSouID.empty()) return "click";
    return clickSouID;
}

void TabListBase::TabSelect(platform::PointerEventData* eventData, int index, bool forceRefresh) {
    // A new choice ends a running ease, even a choice the handler goes on to refuse.
    needAutoMove_ = false;
    // Only forceRefresh skips the hook here: a null event alone still reaches it. A refusal leaves
    // SelTabIndex as it was.
    if (!forceRefresh && !tabClick(*this, eventData, index)) return;
    SelTabIndex = index;
    SetTabSelect();
    if (eventData == nullptr) return;
    const std::string sound = GetClickSoundID();
    if (!sound.empty()) AudioManager::instance()->Click(sound);
}

void TabListBase::SetTabSelect() {
    if (nowSelTabIndex == SelTabIndex) return;
    if (TabGroupBase* old = Tab(nowSelTabIndex)) old->SetIndex(0);
    if (TabGroupBase* tab = Tab(SelTabIndex); tab != nullptr && content_ != nullptr) {
        tab->SetIndex(1);
        const platform::RectTransform& rect = tab->GetRectTransform();
        const platform::Vector2 a = rect.AnchoredPosition();
        const platform::Vector2 pivot = rect.Pivot();
        const platform::Rect r = rect.GetRect();
        const float w = r.width, h = r.height;
        // The tab's top left corner in the content's coordinates, y growing upwards; adding p
        // gives its place in the strip's view.
        const platform::Vector2 l{a.x - w * pivot.x, a.y + h * (1 - pivot.y)};
        const platform::Vector2 p = content_->AnchoredPosition();
        const platform::Rect strip = GetRectTransform().GetRect();
        if (HVType == 0) {
            if (l.x + p.x < 0) {
                destPoint_ = {-l.x, p.y};
                needAutoMove_ = true;
            } else if (l.x + p.x + w > strip.width) {
                // Tab at 210, 100 wide, strip 250, content at 0: the right edge is at 310, so the
                // content goes to -(310 - 250) = -60.
                destPoint_ = {-(l.x + w - strip.width), p.y};
                needAutoMove_ = true;
            }
        } else {
            if (l.y + p.y > 0) {
                destPoint_ = {p.x, -l.y};
                needAutoMove_ = true;
            } else if (l.y + p.y - h < -strip.height) {
                // Top at -84, tab 40 high, strip 40 high: the bottom at -124 lies below -40, so
                // the content moves up to 84.
                destPoint_ = {p.x, -(l.y - h + strip.height)};
                needAutoMove_ = true;
            }
        }
    }
    nowSelTabIndex = SelTabIndex;
}

void TabListBase::FixedUpdate() {
    if (!needAutoMove_ || content_ == nullptr) return;
    const platform::Vector2 p = content_->AnchoredPosition();
    // Each step leaves 0.618 of the way, which alone only creeps towards the target, so the last
    // bit is a jump.
    if (std::abs(p.x - destPoint_.x) + std::abs(p.y - destPoint_.y) < 1) {
        content_->SetAnchoredPosition(destPoint_);
        needAutoMove_ = false;
        return;
    }
    content_->SetAnchoredPosition({p.x + (destPoint_.x - p.x) * 0.382f, p.y + (destPoint_.y - p.y) * 0.382f});
}

void TabListBase::SetTabList() {
    FindReferences();
    if (PrefabName.empty() || content_ == nullptr) return;
    platform::SceneObject* content = content_->Object();
    auto removeLast = [content] {
        platform::SceneObject* tab = content->GetChild(content->ChildCount() - 1);
        // Detached first: the loops count children, so the count must drop at once and not depend
        // on when Destroy takes effect.
        tab->SetParent(nullptr, false);
        platform::SceneObject::Destroy(tab);
    };
    if (nowPrefabName != PrefabName) {
        while (content->ChildCount() > 0) removeLast();
        nowPrefabName = PrefabName;
    }
    // Tabs made in this build start unselected: the one the selection points at must be shown
    // again, else a strip built empty at first never shows its selected tab.
    const int firstNew = content->ChildCount();
    while (content->ChildCount() < TabLength) {
        // When no tab could be made the count would not grow and the loop would not end, hence the
        // break.
        if (TezModBase::getUIComp_Buff(TabPrefabDir + PrefabName + ".prefab", content) == nullptr) break;
    }
    while (content->ChildCount() > std::max(TabLength, 0)) removeLast();

    const std::vector<std::string> labels = *StringUtils::GetSplitArr(TabLableList, ",", false);
    const std::vector<std::string> images = *StringUtils::GetSplitArr(TabImageList, ",", false);
    float x = 0, y = 0;
    const int count = content->ChildCount();
    for (int i = 0; i < count; ++i) {
        auto* tab = content->GetChild(i)->GetComponent<TabGroupBase>();
        if (tab == nullptr) continue;
        const size_t n = static_cast<size_t>(i);
        ToPixels(tab->X, tab->_xUnit, x);
        ToPixels(tab->Y, tab->_yUnit, y);
        tab->tabList = this;
        tab->tabIndex = i;
        tab->SetTextID(At(labels, n));
        if (!TabImageList.empty()) {
            const std::string& image = At(images, n);
            tab->SetImage(TabImageDir + "[" + image + "_a]," + TabImageDir + "[" + image + "_b]");
        }
        float width = tab->GetSelfWidth();
        // A negative own size means the tab has none and takes the strip's; 0 counts as a size.
        if (width < 0) width = Val2Pix(TabWidth.val, TabWidth.unit, 0, 1, Object());
        float height = tab->GetSelfHeight();
        if (height < 0) height = Val2Pix(TabHeight.val, TabHeight.unit, 1, 1, Object());
        ToPixels(tab->Width, tab->_widthUnit, width);
        ToPixels(tab->Height, tab->_heightUnit, height);
        const bool last = i == count - 1;
        if (HVType == 0) {
            x += width * (1 + SpacePercent);
            // No gap after the last tab: three of 100 with 0.05 stand at 0, 105 and 210, and x
            // ends at 315 - 5 = 310.
            if (last) x -= width * SpacePercent;
        } else {
            // The height the first of the strip's two passes gave the tab.
            const float current = tab->GetRectTransform().GetRect().height;
            y -= current * (1 + SpacePercent);
            if (last) y += current * SpacePercent;
        }
    }
    const platform::Rect strip = GetRectTransform().GetRect();
    if (auto* contentElement = content->GetComponent<TezUIBase>()) {
        // An empty row gets width 1 instead of 0; across the row the content is as high as the
        // strip.
        const float w = HVType == 0 ? (x == 0 ? 1 : x) : strip.width;
        const float h = HVType == 0 ? strip.height : (y == 0 ? 1 : -y);
        ToPixels(contentElement->Width, contentElement->_widthUnit, w);
        ToPixels(contentElement->Height, contentElement->_heightUnit, h);
    }
    if (scroll_ != nullptr) {
        // Both axes are set afresh on each pass, so a strip whose content has outgrown it scrolls
        // again.
        scroll_->SetHorizontal(HVType == 0);
        scroll_->SetVertical(HVType == 1);
        if (!AlwaysScroll) {
            const platform::Rect c = content_->GetRect();
            if (c.width <= strip.width) scroll_->SetHorizontal(false);
            if (c.height <= strip.height) scroll_->SetVertical(false);
        }
    }
    // SetTabSelect records an index even when no such tab exists. A pass without tabs records 0;
    // when three are then built, firstNew is 0, so 0 >= 0 resets the index to -1 and tab 0 gets
    // its SetIndex(1).
    if (nowSelTabIndex >= firstNew) nowSelTabIndex = -1;
    SetTabSelect();
}

}  // namespace tez
