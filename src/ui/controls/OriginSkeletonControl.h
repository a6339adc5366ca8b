// The skeleton element fitted by the skeleton's own bounds: the graphic's skeleton (already
// assigned) is placed by its origin inside a content element of its bounds' size, which is
// scaled to the element's rectangle. Main thread only.
//
// As with SkeletonControl, the content is scaled through its local scale until the canvas
// container lands.
#pragma once

#include <string>

#include "ui/framework/CanvasControl.h"

namespace tez {

class OriginSkeletonControl : public CanvasControl {
  public:
    // Kept for templates; the fit does not read them.
    std::string SkeletonName;
    std::string nowSkeletonName;
    KeepType KeepScaleType = KeepType::free;

    void AdjustOtherInfo() override;
};

}  // namespace tez
