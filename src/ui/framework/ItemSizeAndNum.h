// Fits items of one width, with gaps and side borders in proportion to it, across a width. The
// results of the last calculation stay in the statics. Main thread only.
#pragma once

#include "core/state/ProgramState.h"

namespace tez {

class ItemSizeAndNum {
  public:
    static inline ProgramState<float> itemSize{"ItemSizeAndNum.itemSize", 0};
    static inline ProgramState<int> itemNum{"ItemSizeAndNum.itemNum", 0};

    // Gaps are itemSize × spaceScale, each side border itemSize × borderScaleLR; a bound of -1
    // is no bound.
    static void CalcItemSizeAndNum(float containW, float itemStandardW, float spaceScale, int minNum,
                                   int maxNum, float borderScaleLR);
};

}  // namespace tez
