// A scroll view holding one long plain text: it hands its text values to the text and sizes the
// text and the scrolled content to the text's height. It is a scroll list
// (ScrollViewControl) without items. Main thread only.
#pragma once

#include <string>

#include "ui/controls/ScrollViewControl.h"

namespace tez {

class TextBase;
class TextControl;

class TextScrollView : public ScrollViewControl {
  public:
    std::string textStyleID;
    int textTypeID = 0;
    std::string textKey;

    // The text component's present text.
    std::string text();
    // textKey and the text's literal, then the heights.
    void SetText(const std::string& value);
    void RefTextHeight();
    void AdjustOtherInfoLast() override;

    // What both one-text views do: the text's Height becomes its preferred height in pixels,
    // and the list's content takes that height (width kept).
    static void RefTextHeight(ScrollViewControl& view, TextBase* text);

  private:
    TextControl* FirstText() const;
};

}  // namespace tez
