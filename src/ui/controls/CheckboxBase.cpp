/*
 * Ties a box's value to its picture and keeps the shared group lists in step with it. A click
 * passes the cancel rule and the window's handler, then goes through SetValue, as a change from
 * code does; SetValue redraws, stamps the box and trims its group. Boxes join a list on enable and
 * leave it on destruction, not on disable. The group's rules are stored apart from the lists and
 * stay when the members go.
 */
#include "ui/controls/CheckboxBase.h"

#include <algorithm>

#include "ui/controls/ImageGroupBase.h"
#include "ui/controls/TextBase.h"

namespace tez {

namespace {

// The first active component T on the object or below it, depth first.
template <class T>
T* FirstActive(platform::SceneObject* object) {
    // An inactive object hides its whole subtree, and the search includes the starting object
    // itself.
    if (object == nullptr || !object->ActiveInHierarchy()) return nullptr;
    if (auto* found = object->GetComponent<T>()) return found;
    for (int i = 0; i < object->ChildCount(); ++i) {
        if (T* found = FirstActive<T>(object->GetChild(i))) return found;
    }
    return nullptr;
}

}  // namespace

void CheckboxBase::OnPointerClick(platform::PointerEventData& eventData) {
    // The rule needs a group: a box without one can be unchecked even with GroupDontCancel set.
    if (GroupDontCancel && Value && !GroupID.empty()) return;
    if (checkBoxClick(*this, eventData)) SetValue(!Value);
}

void CheckboxBase::SetValue(bool value) {
    Value = value;
    AdjustInfo(true);
    // The stamp comes before the trim, so the box just checked counts as the newest and is the
    // last to go. With a maximum of 0 it is unchecked too.
    selCount = selAllCount++;
    CheckListMaxSelections(GroupID, GroupMaxSelections);
}

void CheckboxBase::CheckListMaxSelections(const std::string& groupID, int maxSelections) {
    if (groupID.empty()) return;
    const auto it = checkboxDic.find(groupID);
    if (it == checkboxDic.end()) return;
    std::vector<CheckboxBase*> checked;
    for (CheckboxBase* box : it->second) {
        if (box->Value) checked.push_back(box);
    }
    if (static_cast<int>(checked.size()) <= maxSelections) return;
    // Boxes with equal stamps, such as those checked by a template with the default 0, keep the
    // order in which they joined.
    std::stable_sort(checked.begin(), checked.end(),
                     [](const CheckboxBase* a, const CheckboxBase* b) { return a->selCount < b->selCount; });
    // Stamps 4, 7 and 9 with a maximum of 2 leave one too many, so the box with 4 goes. A negative
    // maximum counts as 0.
    const size_t over = checked.size() - static_cast<size_t>(std::max(maxSelections, 0));
    for (size_t i = 0; i < over; ++i) {
        checked[i]->Value = false;
        checked[i]->AdjustInfo(true);
    }
}

void CheckboxBase::CreatCheckboxList(const std::string& groupID) {
    checkboxDic.try_emplace(groupID);
}

void CheckboxBase::ReGroupID(const std::string& groupID) {
    GroupID = groupID;
    SetGroupID();
}

// May be called repeatedly: a box already listed is not added again, and it leaves the old list
// just when the id has changed.
void CheckboxBase::SetGroupID() {
    CreatCheckboxList(nowGroupID);
    CreatCheckboxList(GroupID);
    if (!GroupID.empty()) {
        std::vector<CheckboxBase*>& members = checkboxDic[GroupID];
        if (std::find(members.begin(), members.end(), this) == members.end()) members.push_back(this);
    }
    if (GroupID != nowGroupID) {
        if (!nowGroupID.empty()) std::erase(checkboxDic[nowGroupID], this);
        nowGroupID = GroupID;
    }
}

void CheckboxBase::SetGroupInfo(const std::string& groupID, int maxSelections, bool dontCancel) {
    if (groupID.empty()) return;
    // On the first call the entry is created with a placeholder, and firstTime forces the write
    // below even if the rules happen to equal it.
    const auto [maxIt, firstTime] = maxSelectionsDic.try_emplace(groupID, -1);
    const auto cancelIt = dontCancelDic.try_emplace(groupID, true).first;
    if (!firstTime && maxIt->second == maxSelections && cancelIt->second == dontCancel) return;
    // Keeps a call made during the member loop from starting another one.
    if (setSelBol) return;
    setSelBol = true;
    maxIt->second = maxSelections;
    cancelIt->second = dontCancel;
    for (CheckboxBase* box : checkboxDic[groupID]) {
        box->GroupMaxSelections = maxSelections;
        box->GroupDontCancel = dontCancel;
    }
    setSelBol = false;
}

void CheckboxBase::AdjustOtherInfo() {
    CanvasControl::AdjustOtherInfo();
    auto* images = FirstActive<ImageGroupBase>(Object());
    if (images != nullptr) {
        images->ImageName = ImageName;
        // The group's list follows the new name before the index is chosen: against the old
        // one-entry list index 1 would wrap to 0 and show the checked picture.
        images->AdjustOtherInfo();
    }
    // Only a key that was given: an empty one would replace the designer's label.
    if (!TextKey.empty()) {
        if (auto* label = FirstActive<TextBase>(Object())) label->SetTextKey(TextKey);
    }
    // Index 0 is the checked picture, 1 the unchecked one.
    if (images != nullptr) images->SetImageIndex(Value ? 0 : 1, false, true);
}

void CheckboxBase::OnEnable() {
    CanvasControl::OnEnable();
    // The box must be listed before the rules are written, or the loop over the members would miss
    // it. Its own rules become those of the group.
    SetGroupID();
    SetGroupInfo(GroupID, GroupMaxSelections, GroupDontCancel);
}

void CheckboxBase::OnDestroy() {
    // Also the list it is in when GroupID was changed without regrouping: no member outlives its box.
    for (const std::string* id : {&GroupID, &nowGroupID}) {
        const auto it = checkboxDic.find(*id);
        if (it == checkboxDic.end()) continue;
        std::erase(it->second, this);
        if (it->second.empty()) checkboxDic.erase(it);
    }
    CanvasControl::OnDestroy();
}

}  // namespace tez
