/*
 * Shows the country table as a scroll list that follows a search field. ShowList finds the
 * elements and hooks the field; after that a text change filters the table into countryList and
 * builds one row per entry, named by its position there. A click carries that position back, so
 * countryList must stay in step with the rows on screen. The hook captures this control, so
 * ClearControl takes it off again.
 */
#include "login/CountryPaneControl.h"

#include <exception>
#include <utility>

#include "core/Logger.h"
#include "login/CountryConfig.h"
#include "login/CountryItemControl.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/InputFieldControl.h"
#include "ui/framework/TezUIParBase.h"

namespace tez {

void CountryPaneControl::BindClickFuns(ClickFunBinder<CountryPaneControl>& t) {
    t.Class("CountryPaneControl")
        .Inherit<TezControlBase>()
        .Fun("CountryItem_ClickFun", &CountryPaneControl::CountryItem_ClickFun);
}

// find returns 0 for an empty search, so every row matches. The result shares the table's row
// objects instead of copying them.
std::vector<std::shared_ptr<CountryData>> CountryPaneControl::Filter(const std::string& search) {
    std::vector<std::shared_ptr<CountryData>> rows;
    for (const auto& row : CountryConfig::countryList()) {
        if (row->countryName.find(search) != std::string::npos ||
            row->countryCode.find(search) != std::string::npos)
            rows.push_back(row);
    }
    return rows;
}

// Runs on every ShowList but hooks the field once: hasListen blocks a second wrapper, which would
// refresh twice per change. If the field is missing, hasListen stays false and the next call tries
// again.
void CountryPaneControl::InitObj() {
    if (ScrollView_List == nullptr)
        ScrollView_List = GetComponentByObjName<ScrollViewControl>("ScrollView_List");
    if (MobileInputField_Find == nullptr)
        MobileInputField_Find = GetComponentByObjName<InputFieldControl>("MobileInputField_Find");
    if (hasListen || MobileInputField_Find == nullptr) return;
    platform::InputField* field = MobileInputField_Find->inputField();
    if (field == nullptr) return;
    hasListen = true;
    previousOnChanged_ = field->onValueChanged;
    // The earlier handler still runs first, from the lambda's own copy; the member copy is what
    // DetachSearch puts back.
    field->onValueChanged = [this, previous = previousOnChanged_](const std::string& text) {
        if (previous) previous(text);
        RefreshScrollList();
    };
}

void CountryPaneControl::RefreshScrollList() {
    countryList.clear();
    platform::InputField* field =
        MobileInputField_Find != nullptr ? MobileInputField_Find->inputField() : nullptr;
    countryList = Filter(field != nullptr ? field->Text() : std::string());
    if (ScrollView_List == nullptr) return;
    const float w = ScrollView_List->GetRectTransform().GetRect().Size().x;
    const float h = kItemHeightScale * w;
    // Read once and captured by value, so the rows of one fill are coloured against the same
    // selection.
    const std::shared_ptr<CountryData> selected = CountryConfig::GetSelect();
    auto list = std::make_shared<ScrollItemList>();
    for (size_t i = 0; i < countryList.size(); ++i) {
        auto par = std::make_shared<TezUIParExtend>(CountryItemControl::canvasPath);
        par->objName = "CountryItem|" + std::to_string(i);
        par->X = {0, SetType::Percent};
        // Rows run downwards: with h = 64, row 2 sits at Y = -128.
        par->Y = {-(h * static_cast<float>(i)), SetType::Pixel};
        par->Width = {w, SetType::Pixel};
        par->Height = {h, SetType::Pixel};
        par->param = countryList[i];
        par->needRefresh = true;
        par->RenderItemSetParExtend = [selected](TezUIBase& element, const std::any& param) {
            const auto* row = std::any_cast<std::shared_ptr<CountryData>>(&param);
            auto* item =
                element.Object() != nullptr ? element.Object()->GetComponent<CountryItemControl>() : nullptr;
            if (row == nullptr || *row == nullptr || item == nullptr) return;
            const bool isSelected = selected != nullptr && (*row)->countryName == selected->countryName;
            item->ShowInfo(**row, isSelected ? kSelectedColor : "");
        };
        list->push_back(std::move(par));
    }
    // The old items are disposed only after the scroll view has been given the new list; the local
    // pointer keeps them alive until then.
    const std::shared_ptr<ScrollItemList> old = std::exchange(itemParList, list);
    ScrollView_List->SetTezUIList(itemParList, true, true, false);
    TezUIParBase::DisposeItemList(old.get());
}

void CountryPaneControl::ShowList() {
    InitObj();
    RefreshScrollList();
}

void CountryPaneControl::CountryItem_ClickFun(const std::any& /*eventData*/, const std::string& indexPar) {
    size_t index = 0;
    try {
        // stoi throws on text with no leading number or one beyond int. Negatives must go before
        // the cast, which would turn -1 into a huge size_t.
        const int value = std::stoi(indexPar);
        if (value < 0) return;
        index = static_cast<size_t>(value);
    } catch (const std::exception&) {
        Logger::Error("CountryPaneControl: no row index in " + indexPar);
        return;
    }
    if (index >= countryList.size()) return;
    // Selecting comes before the callback, so the owner already reads the new country there.
    CountryConfig::SetSelect(countryList[index]);
    // A copy: the callback may close the picker's window.
    if (const std::function<void()> callback = countryCallback) callback();
}

void CountryPaneControl::DetachSearch() {
    if (!std::exchange(hasListen, false)) return;
    platform::InputField* field =
        MobileInputField_Find != nullptr ? MobileInputField_Find->inputField() : nullptr;
    if (field != nullptr) field->onValueChanged = std::move(previousOnChanged_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    previousOnChanged_ = nullptr;
}

void CountryPaneControl::ClearControl(bool clearChildren) {
    DetachSearch();
    TezControlBase::ClearControl(clearChildren);
}

void CountryPaneControl::OnDestroy() {
    // The search field goes with the picker's object: it is not touched here.
    hasListen = false;
    previousOnChanged_ = nullptr;
    TezControlBase::OnDestroy();
}

}  // namespace tez
