// A scroll view holding one long rich text: its text values (fontSizeByWidth too) go to the
// text in its adjustment step, and the text and the scrolled content take the text's height.
// It is a scroll list (ScrollViewControl) without items.
// Main thread only.
#pragma once

#include <string>

#include "ui/controls/ScrollViewControl.h"

namespace tez {

class RichTextControl;

class RichTextScrollView : public ScrollViewControl {
  public:
    std::string textStyleID;
    int textTypeID = 0;
    std::string textKey;
    float fontSizeByWidth = 0;

    std::string text();
    // textKey, shown through the language table by the view's next pass, which runs now.
    void SetText(const std::string& value);
    void RefTextHeight();
    void AdjustOtherInfo() override;

  private:
    RichTextControl* FirstText() const;
};

}  // namespace tez
