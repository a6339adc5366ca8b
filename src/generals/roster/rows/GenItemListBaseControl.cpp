/*
 * Turns a list of generals into positioned icon records for the scroll list on the same object.
 * The first ShowGenList measures the content through InitItemVals, and later calls reuse that
 * column count, item size and gap. Each call builds a fresh record list, asking the two virtual
 * hooks about each general, and hands it over whole.
 */
#include "generals/roster/rows/GenItemListBaseControl.h"

#include <algorithm>

#include "config/PrefabInfoCFG.h"
#include "config/PrefabSizeCFG.h"
#include "core/Logger.h"
#include "generals/roster/GenIconControl.h"
#include "generals/roster/base/GenFilter.h"
#include "roledata/GenDicCls.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

namespace {

// Smallest gap used when counting columns; multiplied by UiConfig::dpc() and cut to whole pixels.
constexpr float kGapCm = 0.12f;
// An enlarged item takes this share of its column, and the rest is spread out as gaps.
constexpr float kFillShare = 0.98f;

}  // namespace

bool GenItemListBaseControl::IsGenDisabled(const std::string&) {
    return false;
}

bool GenItemListBaseControl::IsSelectGen(const std::string&) {
    return false;
}

// Only the filter is dropped. The measurements stay, as itemSetting is not reset, and the next
// ShowGenList makes a new filter.
void GenItemListBaseControl::ClearControl(bool clearChildren) {
    TezControlBase::ClearControl(clearChildren);
    genFilterClass.reset();
}

// The flag is set before the lookups, so a failed one is not repeated. Without a table row ColNum
// stays 0, which ShowGenList takes as "lay out nothing".
void GenItemListBaseControl::InitItemVals() {
    if (itemSetting) return;
    itemSetting = true;
    scrollViewCtrl = gameObject != nullptr ? gameObject->GetComponent<ScrollViewControl>() : nullptr;
    scrollContentTransfrom = scrollViewCtrl != nullptr ? scrollViewCtrl->GetContentRtf() : nullptr;
    platform::Vector2 size{0, 0};
    if (scrollContentTransfrom != nullptr) {
        const platform::Rect r = scrollContentTransfrom->GetRect();
        size = {r.width, r.height};
    }
    int colNum = 0;
    const SizeValue* item = PrefabSizeCFG::GetPrefabSizeValueMinMax(
        kItemKey, size, static_cast<int>(UiConfig::dpc() * kGapCm), colNum, 0);
    if (item == nullptr) {
        Logger::Error("GenItemListBaseControl: the template-size table has no row {0}", kItemKey);
        return;
    }
    itemWidth = item->widthValue.val;
    itemHeight = item->heightValue.val;
    // A content narrower than one item still shows one column.
    ColNum = std::clamp(colNum, 1, kMaxColumns);
    // With a content 600 wide, 3 columns and an item of 180 x 224, per is 196, the height grows to
    // about 243.9 and the gap is (600 - 588) / 4 = 3.
    const float per = size.x / static_cast<float>(ColNum) * kFillShare;
    if (itemWidth > 0 && itemWidth < per) {
        itemHeight = itemHeight * per / itemWidth;
        itemWidth = per;
    }
    gapX = gapY = (size.x - itemWidth * static_cast<float>(ColNum)) / static_cast<float>(ColNum + 1);
}

void GenItemListBaseControl::ShowGenList(const std::vector<std::shared_ptr<GenDicCls>>& genList) {
    InitItemVals();
    if (genFilterClass == nullptr) genFilterClass = std::make_shared<GenFilter>();
    itemParList = std::make_shared<ScrollItemList>();
    const std::optional<std::string> path = PrefabInfoCFG::GetPrefabPath(kItemKey);
    if (!path) Logger::Error("GenItemListBaseControl: the template table has no entry {0}", kItemKey);
    // The ColNum test also protects the modulo and division below. When it fails, the list stays
    // empty and the grid is cleared at the end.
    if (path && ColNum > 0) {
        const bool hideDisabled = genFilterClass->ContainHideNotIn();
        int n = 0;
        for (const auto& gen : genList) {
            if (gen == nullptr) continue;
            const std::string& id = gen->id;
            const bool disabled = IsGenDisabled(id);
            // A hidden general does not advance n, so the icons close up without a hole.
            if (hideDisabled && disabled) continue;
            auto item = std::make_shared<TezUIPar_GenIconItem>(*path);
            item->isYWTShow = isYwtShow;
            item->genDic = gen;
            item->isSelected = IsSelectGen(id);
            item->isDisabled = disabled;
            item->objName = "GenIconItem|" + std::to_string(n) + "_" + id;
            item->needRefresh = true;
            item->X = {gapX + (gapX + itemWidth) * static_cast<float>(n % ColNum), SetType::Pixel};
            item->Y = {-(gapY + itemHeight) * static_cast<float>(n / ColNum), SetType::Pixel};
            item->Width = {itemWidth, SetType::Pixel};
            item->Height = {itemHeight, SetType::Pixel};
            itemParList->push_back(std::move(item));
            ++n;
        }
    }
    if (scrollViewCtrl == nullptr) {
        Logger::Error("GenItemListBaseControl: no scroll list on {0}",
                      gameObject != nullptr ? gameObject->Name() : std::string("?"));
        return;
    }
    if (itemParList->empty())
        scrollViewCtrl->ClearTezUIList();
    else
        scrollViewCtrl->SetTezUIList(itemParList, true, true, false);
}

}  // namespace tez
