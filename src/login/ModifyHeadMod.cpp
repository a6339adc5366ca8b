/*
 * Lays out the grid of heads and holds the player's choice until it is sent. Start reads both
 * lists, subscribes to the answer and draws; a tab click changes tabIndex, an item click changes
 * iconId, and both then call ShowList, which rebuilds the items from these two. The choice is kept
 * as an id, not a position, so it survives a change of tab.
 */
#include "login/ModifyHeadMod.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "config/PrefabSizeCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/Notice.h"
#include "core/json/JsonReads.h"
#include "login/HeadIconItemControl.h"
#include "net/requests/ReqBasic.h"
#include "platform/ui/RectTransform.h"
#include "roledata/readers/RBasic.h"
#include "ui/controls/TabListBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

constexpr float kMinGapCm = 0.12f;
constexpr float kRowGapCm = 0.15f;

// Null or anything but an array gives no ids, which ShowList treats as an empty grid.
std::vector<std::string> Ids(const JsonData& list) {
    std::vector<std::string> ids;
    if (list.IsNull() || !list.IsArray()) return ids;
    for (int i = 0; i < list.Count(); ++i) ids.push_back(JsonReads::TextForm(list[i]));
    return ids;
}

}  // namespace

std::vector<std::string> ModifyHeadMod::GetResPathList(const std::string& /*name*/) {
    // and the tab of the window's tab strip, which nothing else preloads
    return {TezUIPar_HeadIconItem::canvasPath, kTabTemplate};
}

void ModifyHeadMod::BindClickFuns(ClickFunBinder<ModifyHeadMod>& t) {
    t.Class(kModName)
        .Inherit<TezModBase>()
        .Fun("TabList_Sex_TabClickFun", &ModifyHeadMod::TabList_Sex_TabClickFun)
        .Fun("HeadItem_ClickFun", &ModifyHeadMod::HeadItem_ClickFun)
        .Fun("EnterBtn_ClickFun", &ModifyHeadMod::EnterBtn_ClickFun)
        .Fun("CancelBtn_ClickFun", &ModifyHeadMod::CancelBtn_ClickFun)
        .Fun("Btn_Close_ClickFun", &ModifyHeadMod::Btn_Close_ClickFun);
}

void ModifyHeadMod::Start() {
    TezModBase::Start();
    Tab_List = GetComponentByObjName<TabListBase>("TabList_Sex");
    scrollViewCtrl = GetComponentByObjName<ScrollViewControl>("ScrollView_List");
    scrollContent = scrollViewCtrl != nullptr ? scrollViewCtrl->GetContentRtf() : nullptr;
    headIconArr0 = BasicCFG::GetCfgJson("public", "headIcon0");
    headIconArr1 = BasicCFG::GetCfgJson("public", "headIcon1");
    if (!listening_) {
        ridBasicSub_ =
            Notice::AddListener(kRidBasic, NoticeCallback::Of<&ModifyHeadMod::OnRidBasic>(this), 0);
        listening_ = true;
    }
    // Must come before ShowList, which marks the item whose id equals iconId.
    iconId = RBasic::GetIcon();
    ShowList();
}

void ModifyHeadMod::InitItemVals() {
    // The flag is set before measuring, so a missing content or size row is final too: the item
    // size then stays 0 for this window.
    if (isInit) return;
    isInit = true;
    platform::Vector2 content{0, 0};
    if (scrollContent != nullptr) {
        const platform::Rect r = scrollContent->GetRect();
        content = {r.width, r.height};
    }
    // Cut to whole pixels: at 60 pixels per centimetre, 7.2 becomes 7.
    const int minGap = static_cast<int>(UiConfig::dpc() * kMinGapCm);
    int colNum = 0;
    if (const SizeValue* size =
            PrefabSizeCFG::GetPrefabSizeValueMinMax(kItemPrefabSize, content, minGap, colNum, 0)) {
        itemWidth = size->widthValue.val;
        itemHeight = size->heightValue.val;
    }
    // At least one column, since ShowList divides by ColNum and no size row leaves colNum at 0.
    ColNum = std::max(colNum, 1);
    // The spare width is shared by the gaps between the columns and at both edges: 1000 px with
    // four items of 220 px leaves 120 px for five gaps, 24 px each.
    const float gap = (content.x - itemWidth * static_cast<float>(ColNum)) / static_cast<float>(ColNum + 1);
    gapX = gapY = gap;
    // Only the row gap is replaced; gapX keeps its zero or negative value, so the columns still
    // fit the width.
    if (gap <= 0) gapY = UiConfig::TranslateCmToPx(kRowGapCm);
}

std::vector<std::string> ModifyHeadMod::ShownIds() const {
    return Ids(tabIndex == 1 ? headIconArr1 : headIconArr0);
}

void ModifyHeadMod::ShowList() {
    InitItemVals();
    const std::vector<std::string> ids = ShownIds();
    // The old records are disposed while itemParList still points to them; both paths below drop
    // that pointer.
    if (itemParList != nullptr) TezUIParBase::DisposeItemList(itemParList.get());
    if (ids.empty()) {
        if (scrollViewCtrl != nullptr) scrollViewCtrl->ClearTezUIList();
        itemParList.reset();
        return;
    }
    // A new list each time: the scroll view keeps the one it was given.
    itemParList = std::make_shared<ScrollItemList>();
    for (size_t i = 0; i < ids.size(); ++i) {
        auto item = std::make_shared<TezUIPar_HeadIconItem>();
        item->iconId = ids[i];
        item->isSelected = ids[i] == iconId;
        // The click router passes the part after the bar to HeadItem_ClickFun, so it must be the
        // position in ShownIds.
        item->objName = "HeadItem|" + std::to_string(i);
        // An item shown already under this name is reused: its marks are drawn again.
        item->needRefresh = true;
        const int col = static_cast<int>(i) % ColNum, row = static_cast<int>(i) / ColNum;
        item->X = ValType{gapX + (gapX + itemWidth) * static_cast<float>(col), SetType::Pixel};
        // Y runs downwards as negative values. With four columns, gaps of 24 and items of 220,
        // entry 6 is column 2, row 1: X is 512 and Y is -268.
        item->Y = ValType{-(gapY + itemHeight) * static_cast<float>(row) - gapY, SetType::Pixel};
        item->Width = ValType{itemWidth, SetType::Pixel};
        item->Height = ValType{itemHeight, SetType::Pixel};
        itemParList->push_back(item);
    }
    if (scrollViewCtrl != nullptr) scrollViewCtrl->SetTezUIList(itemParList, true, true);
}

bool ModifyHeadMod::TabList_Sex_TabClickFun(const std::any& /*eventData*/, const std::string& /*par*/,
                                            int index) {
    tabIndex = index;
    ShowList();
    return true;
}

void ModifyHeadMod::HeadItem_ClickFun(const std::any& /*eventData*/, const std::string& par) {
    const std::vector<std::string> ids = ShownIds();
    // The position comes from the element's name: anything else is no item of this list.
    int posKey = -1;
    const auto* end = par.data() + par.size();
    // The whole text must be a number: "2x" stops before the end. Empty or overflowing text does
    // reach the end but leaves posKey at -1, which the range check rejects.
    if (std::from_chars(par.data(), end, posKey).ptr != end || posKey < 0 ||
        posKey >= static_cast<int>(ids.size()))
        return;
    iconId = ids[static_cast<size_t>(posKey)];
    ShowList();
}

void ModifyHeadMod::EnterBtn_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ReqBasic::ModifyHead(iconId);
}

void ModifyHeadMod::CancelBtn_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ReleaseMe();
}
void ModifyHeadMod::Btn_Close_ClickFun(const std::any& /*eventData*/, const std::string& /*par*/) {
    ReleaseMe();
}

void ModifyHeadMod::OnRidBasic(const std::string& /*cmdType*/, const std::any& /*o*/) {
    ReleaseMe();
}

void ModifyHeadMod::RemoveListener() {
    // Dispose and OnDestroy both come here; the first call clears the flag and releases the
    // subscription, a later one returns at once.
    if (!std::exchange(listening_, false)) return;
    ridBasicSub_.Reset();
}

void ModifyHeadMod::Dispose() {
    RemoveListener();
    if (itemParList != nullptr) TezUIParBase::DisposeItemList(itemParList.get());
    TezModBase::Dispose();
}

void ModifyHeadMod::OnDestroy() {
    RemoveListener();
    TezModBase::OnDestroy();
}

}  // namespace tez
