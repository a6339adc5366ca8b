/*
 * Shows one saved account in a caption and, while open, the saved entries in a scroll list.
 * ShowDropList is the centre: it takes a new list from the owner, and ToggleList calls it with the
 * entries already held. While the list is hidden it only sets the caption; while shown it also
 * rebuilds the rows, each named by its index in dataList. A row click uses that index to move the
 * caption and close the list.
 */
#include "login/DropDownControl.h"

#include <exception>
#include <utility>

#include "app/GameTime.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/Logger.h"
#include "core/json/JsonReads.h"
#include "login/DropDownItemControl.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/TezUIParBase.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

std::string TimeSince(const JsonData& entry) {
    return TimeFormatUtils::GetTsDisNameFromNow(DropDownControl::EntryTime(entry), GameTime::GetTimestamp());
}

}  // namespace

void DropDownControl::BindClickFuns(ClickFunBinder<DropDownControl>& t) {
    t.Class("DropDownControl")
        .Inherit<TezControlBase>()
        .Fun("BtnDown_ClickFun", &DropDownControl::BtnDown_ClickFun)
        .Fun("captionControl_ClickFun", &DropDownControl::captionControl_ClickFun)
        .Fun("DropDownItem_ClickFun", &DropDownControl::DropDownItem_ClickFun);
}

std::string DropDownControl::EntryAccount(const JsonData& entry) {
    return !entry.IsNull() && entry.IsObject() ? JsonReads::TextIfText(entry, "account") : std::string();
}

// Damaged entries are kept rather than dropped: one that is no object, or whose time is no number,
// counts as time 0.
int64_t DropDownControl::EntryTime(const JsonData& entry) {
    return !entry.IsNull() && entry.IsObject() ? JsonReads::LongIfNumber(entry, "time", 0) : 0;
}

void DropDownControl::FindElements() {
    if (captionControl == nullptr)
        captionControl = GetComponentByObjName<DropDownItemControl>("captionControl");
    if (ScrollView_List == nullptr)
        ScrollView_List = GetComponentByObjName<ScrollViewControl>("ScrollView_List");
}

bool DropDownControl::ListShown() const {
    return ScrollView_List != nullptr && ScrollView_List->Object() != nullptr &&
           ScrollView_List->Object()->ActiveSelf();
}

void DropDownControl::ShowDropList(std::vector<JsonData> list) {
    dataList = std::move(list);
    FindElements();
    const JsonData first = dataList.empty() ? JsonData(nullptr) : dataList.front();
    // No rows are built while the list is hidden; ToggleList comes through here again once it is
    // active.
    if (!ListShown()) {
        SetCaptionText(first);
        return;
    }
    bool captionListed = false;
    // Keeps the caption on a chosen account while it is still listed. After its deletion no entry
    // matches, and the caption falls to entry 0, or to empty text when no entries are left.
    for (const JsonData& entry : dataList)
        captionListed = captionListed || EntryAccount(entry) == captionText;
    if (!captionListed) SetCaptionText(first);
    const float w = ScrollView_List->GetRectTransform().GetRect().Size().x;
    const float h = kItemHeightScale * w;
    auto items = std::make_shared<ScrollItemList>();
    for (size_t i = 0; i < dataList.size(); ++i) {
        auto par = std::make_shared<TezUIParExtend>(DropDownItemControl::canvasPath);
        par->objName = "DropDownItem|" + std::to_string(i);
        par->X = {0, SetType::Pixel};
        // The extra 1 leaves a pixel between rows: with h = 100, row 2 sits at Y = -202.
        par->Y = {-(h + 1) * static_cast<float>(i), SetType::Pixel};
        par->Width = {w, SetType::Pixel};
        par->Height = {h, SetType::Pixel};
        par->param = dataList[i];
        // A row kept by its name after a deletion shows another entry: it is drawn again.
        par->needRefresh = true;
        // Captures nothing: the entry travels in param, so drawing does not read dataList, and the
        // elapsed time is worked out when the row is drawn.
        par->RenderItemSetParExtend = [](TezUIBase& element, const std::any& param) {
            const auto* entry = std::any_cast<JsonData>(&param);
            auto* item =
                element.Object() != nullptr ? element.Object()->GetComponent<DropDownItemControl>() : nullptr;
            if (entry == nullptr || item == nullptr) return;
            item->SetCaptionText(EntryAccount(*entry), TimeSince(*entry));
        };
        items->push_back(std::move(par));
    }
    const std::shared_ptr<ScrollItemList> old = std::exchange(itemParList, items);
    ScrollView_List->SetTezUIList(itemParList, true, true, false);
    // The replaced items are disposed last, once the scroll view has been given the new list.
    TezUIParBase::DisposeItemList(old.get());
}

void DropDownControl::SetCaptionText(const JsonData& entry) {
    FindElements();
    captionText = EntryAccount(entry);
    // An empty list leaves the caption empty.
    const std::string since = entry.IsNull() ? std::string() : TimeSince(entry);
    if (captionControl != nullptr) captionControl->SetCaptionText(captionText, since);
}

void DropDownControl::HideScroll() {
    FindElements();
    if (ScrollView_List != nullptr && ScrollView_List->Object() != nullptr)
        ScrollView_List->Object()->SetActive(false);
}

// The active state is switched before ShowDropList, which reads it to decide whether to build
// rows.
void DropDownControl::ToggleList() {
    FindElements();
    if (ScrollView_List != nullptr && ScrollView_List->Object() != nullptr)
        ScrollView_List->Object()->SetActive(!ListShown());
    // The parameter is taken by value, so dataList is copied before it is overwritten.
    ShowDropList(dataList);
}

void DropDownControl::BtnDown_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ToggleList();
}

void DropDownControl::captionControl_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ToggleList();
}

void DropDownControl::DropDownItem_ClickFun(const std::any& /*eventData*/, const std::string& indexPar) {
    int index = -1;
    try {
        index = std::stoi(indexPar);
    } catch (const std::exception&) {
        Logger::Error("DropDownControl: no entry index in " + indexPar);
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= dataList.size()) return;
    SetCaptionText(dataList[static_cast<size_t>(index)]);
    // Hides the list directly rather than through ToggleList, whose ShowDropList call would find
    // it hidden and put entry 0 back in the caption.
    HideScroll();
}

void DropDownControl::ClearControl(bool clearChildren) {
    // FindElements looks both up again on next use; captionText and dataList are not reset here.
    captionControl = nullptr;
    ScrollView_List = nullptr;
    TezControlBase::ClearControl(clearChildren);
}

}  // namespace tez
