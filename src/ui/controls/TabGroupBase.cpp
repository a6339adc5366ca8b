/*
 * Keeps a tab's picture and label in step with its index. A new index is stored and then applied
 * through the virtual AdjustOtherInfo, which in text tabs calls SetIndex again with the stored
 * value to restyle the label. A click changes nothing here; it is passed to the strip.
 */
#include "ui/controls/TabGroupBase.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "config/LanguageCFG.h"
#include "core/StringUtils.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/NamedBelow.h"
#include "ui/controls/TabListBase.h"
#include "ui/controls/TextBase.h"

namespace tez {

namespace {

// Entry `index` of a ","-list, the last one for larger indexes.
std::string Entry(const std::string& list, int index) {
    const std::vector<std::string> parts = *StringUtils::GetSplitArr(list, ",", false);
    // Without this check std::clamp would get an upper bound of -1, below its lower bound, which
    // is undefined. For "a,b", index 5 gives "b" and -1 gives "a".
    if (parts.empty()) return "";
    return parts[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(parts.size()) - 1))];
}

}  // namespace

void TabGroupBase::SetIndex(int index) {
    if (index == GroupIndex) return;
    // Stored before AdjustOtherInfo: the nested SetIndex of a text tab then finds the same index
    // and returns, where it would otherwise recurse without end.
    GroupIndex = index;
    AdjustOtherInfo();
}

void TabGroupBase::SetImage(const std::string& names) {
    if (names == GroupInfo) return;
    GroupInfo = names;
    AdjustOtherInfo();
}

void TabGroupBase::OnPointerClick(platform::PointerEventData& eventData) {
    if (tabList != nullptr) tabList->TabSelect(&eventData, tabIndex, false);
}

void TabGroupBase::AdjustOtherInfo() {
    auto* images = Object()->GetComponentInChildren<ImageGroupControl>(true);
    if (images == nullptr) return;
    images->ImageName = GroupInfo;
    images->SetImageIndex(GroupIndex, true, false);
}

TextBase* TabTextGroup::textCon() {
    if (textCon_ == nullptr) textCon_ = Object()->GetComponentInChildren<TextBase>(true);
    return textCon_;
}

std::string TabTextGroup::GetText() const {
    return LanguageCFG::GetText(GroupTextID);
}

void TabTextGroup::SetTextID(const std::string& id) {
    GroupTextID = id;
    AdjustOtherInfo();
}

void TabTextGroup::SetIndex(int index) {
    if (TextBase* label = textCon()) {
        if (!GroupTextTypeID.empty()) {
            const std::string entry = Entry(GroupTextTypeID, index);
            int type = 0;
            // An empty or non-numeric entry leaves type at 0, without an exception.
            std::from_chars(entry.data(), entry.data() + entry.size(), type);
            label->SetTextTypeID(type);
        }
        if (!GroupTextStyleID.empty()) label->SetTextStyleID(Entry(GroupTextStyleID, index), -1);
    }
    TabGroupBase::SetIndex(index);
}

void TabTextGroup::AdjustOtherInfo() {
    if (TextBase* label = textCon()) label->SetTextKey(GetText());
    // The same index: only the label's state look, not this step again.
    SetIndex(GroupIndex);
    TabGroupBase::AdjustOtherInfo();
}

void TabTextGroup1::SetIndex(int index) {
    TabTextGroup::SetIndex(index);
    // Also runs when the index is unchanged, so each AdjustOtherInfo sets the mark again.
    if (platform::SceneObject* selected = NamedBelow(Object(), "ObjSelected"))
        selected->SetActive(index == 1);
}

void TabTextGroup5::SetLockVis(bool visible) {
    std::shared_ptr<platform::SceneObject> lock = lockObj.lock();
    // A shared handle can outlive the scene object it belongs to, so a successful lock alone does
    // not prove that the mark still exists.
    if (lock == nullptr || lock->IsDestroyed()) {
        platform::SceneObject* found = NamedBelow(Object(), "Lock");
        lock = found != nullptr ? found->Handle().lock() : nullptr;
        lockObj = lock;
    }
    if (lock != nullptr) lock->SetActive(visible);
}

}  // namespace tez
