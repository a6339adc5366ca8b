/*
 * Derives a count from the standard width, clamps it, then solves the same layout equation,
 * containW = itemSize × (n + spaceScale × (n - 1) + 2 × borderScaleLR), for the size that fills
 * the width.
 */
#include "ui/framework/ItemSizeAndNum.h"

#include "core/NumberUtils.h"

namespace tez {

void ItemSizeAndNum::CalcItemSizeAndNum(float containW, float itemStandardW, float spaceScale, int minNum,
                                        int maxNum, float borderScaleLR) {
    const float x = (itemStandardW * spaceScale + containW - itemStandardW * borderScaleLR * 2) /
                    (itemStandardW * spaceScale + itemStandardW);
    int n = NumberUtils::TruncToInt(x);
    if (x - static_cast<float>(n) > 0.5f) ++n;
    // The maximum is applied last, so it wins where the bounds conflict.
    if (minNum != -1 && n < minNum) n = minNum;
    if (maxNum != -1 && maxNum < n) n = maxNum;
    itemSize = containW / (2 * borderScaleLR + (spaceScale + 1) * static_cast<float>(n) - spaceScale);
    itemNum = n;
}

}  // namespace tez
