/*
 * Turns one or two numbers into a row of digit images. SetStyleRound filters out unchanged values,
 * and RefreshUi splits the numbers with GetValList, fills the image index of each slot and then
 * applies them. The index and digit buffers are shared by all counters, so their contents are good
 * only within one redraw.
 */
#include "battle/ui/VSRoundUIControl.h"

#include <algorithm>
#include <string>

#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

void VSRoundUIControl::SetRound(int _indexVal0, bool _force) {
    SetStyleRound(0, _indexVal0, -1, _force);
}

void VSRoundUIControl::SetStyleRound(int _style, int _indexLeft, int _indexRight, bool _force) {
    // Force is for the case where the numbers are equal but the picture must be drawn again.
    if (!_force && style == _style && indexLeft == _indexLeft && indexRight == _indexRight) return;
    style = _style;
    indexLeft = _indexLeft;
    indexRight = _indexRight;
    RefreshUi();
}

void VSRoundUIControl::EditorSetPar() {
    if (indexLeft != -1 && indexRight != -1) RefreshUi();
}

std::vector<int> VSRoundUIControl::GetValList(int inVal) {
    std::vector<int> list;
    GetValList(inVal, list);
    return list;
}

std::vector<int>& VSRoundUIControl::GetValList(int inVal, std::vector<int>& _returnArr) {
    _returnArr.clear();
    // Negative values are not counts: their digits are those of the magnitude.
    int v = inVal < 0 ? -inVal : inVal;
    while (v > 9) {
        _returnArr.push_back(v % 10);
        v /= 10;
    }
    // The last digit is added outside the loop, so 0 gives {0} and not an empty list. For 120 the
    // list is 0, 2, 1 before the reversal and 1, 2, 0 after it.
    _returnArr.push_back(v);
    std::reverse(_returnArr.begin(), _returnArr.end());
    return _returnArr;
}

void VSRoundUIControl::IntUiFunc() {
    // Slots are preset to null so that a missing one keeps its position and the later digits do
    // not shift.
    NumObjList.assign(MAX_OBJ_NUM, nullptr);
    for (int i = 0; i < MAX_OBJ_NUM; ++i)
        if (platform::SceneObject* slot = Object()->FindChild("Nums/Num" + std::to_string(i)))
            NumObjList[i] = slot->GetComponent<ImageGroupControl>();
}

void VSRoundUIControl::DisUiFunc() {
    NumObjList.clear();
}

void VSRoundUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    ++redrawCount;
    indexValArr.fill(-1);
    int slot = 0;
    const auto put = [&slot](int image) {
        // Images beyond the seventh slot are dropped, which keeps the write inside the array.
        if (slot < MAX_OBJ_NUM) indexValArr[slot++] = image;
    };
    GetValList(indexLeft, cacheValList);
    // The left digits must be placed before cacheValList is refilled with the right number's. For
    // 5 and 20 the slots become 5, 10, 2, 0 and three hidden ones.
    for (int d : cacheValList) put(d);
    if (style == 1) {
        put(10);
        GetValList(indexRight, cacheValList);
        for (int d : cacheValList) put(d);
    }
    for (int i = 0; i < static_cast<int>(NumObjList.size()); ++i) {
        ImageGroupControl* num = NumObjList[i];
        if (num == nullptr) continue;
        num->Object()->SetActive(indexValArr[i] >= 0);
        if (indexValArr[i] >= 0) num->SetImageIndex(indexValArr[i], true, true);
    }
    // The row is adjusted after the slots were shown or hidden, so it works on their new state.
    if (platform::SceneObject* nums = Object()->FindChild("Nums"))
        if (auto* element = nums->GetComponent<TezUIBase>()) element->AdjustInfo(true);
}

void VSRoundUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    // With both numbers at -1, the next real round differs from the stored one and is drawn
    // without force.
    indexLeft = -1;
    indexRight = -1;
}

}  // namespace tez
