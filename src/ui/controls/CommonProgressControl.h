// A number and a bar whose width follows num0 / num1 (capped at 1), with a full and a partial
// picture per style. Its parts are found by name below the control at each call: "PreText_Num"
// (the number) and "Img_content" (the bar, an image element). Main thread only.
#pragma once

#include <array>
#include <string>

#include "ui/framework/TezControlBase.h"

namespace tez {

class CommonProgressControl : public TezControlBase {
  public:
    using TezControlBase::TezControlBase;

    // Entry 2 x style is the full picture, 2 x style + 1 the partial one.
    std::array<std::string, 4> imageUIArr{
        "Image/UI/Public/Common[blood_bar_0]", "Image/UI/Public/Common[blood_bar_02]",
        "Image/UI/Public/Common[bar_bl_0]", "Image/UI/Public/Common[bar_bl_2]"};
    // The full bar width, in percent of the bar's parent.
    float contentWidth = 105.6f;

    // A num1 of 0 gives an empty bar with the full picture; an imgType outside 0-1 raises
    // std::out_of_range.
    void SetProgress(int num0, int num1, int imgType);

    // Templates name it; its settings are set by code.
    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
