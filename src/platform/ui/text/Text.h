// The plain text: a text with optional markup (bold, italic, colour, size) in a font, laid out
// by the deterministic metrics of TextLayout.h. Line spacing multiplies the line height (1 is
// single spacing). Best fit picks the largest whole size between its limits that fits the
// rectangle. Align-by-geometry is kept for the templates; the metrics have no glyph overhang for
// it to change. The material is the graphic's. Main thread only.
#pragma once

#include <memory>

#include "platform/assets/AssetObject.h"
#include "platform/ui/text/TextGraphic.h"

namespace tez::platform {

class Text : public TextGraphic {
  public:
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

    // A new plain text truncates what does not fit, as the engine's does.
    Text() { truncate_ = true; }

    const std::shared_ptr<const FontData>& font() const { return font_; }
    void SetFont(std::shared_ptr<const FontData> font);
    // Kept within [0, TextMetrics::kMaxFontSize].
    int fontSize() const { return static_cast<int>(size_); }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return style_; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool supportRichText() const { return markup_; }
    void SetSupportRichText(bool on);
    bool alignByGeometry() const { return alignByGeometry_; }
    void SetAlignByGeometry(bool on) { alignByGeometry_ = on; }
    HorizontalWrapMode horizontalOverflow() const {
        return wrap_ ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const {
        return truncate_ ? VerticalWrapMode::Truncate : VerticalWrapMode::Overflow;
    }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool resizeTextForBestFit() const { return autoSize_.on; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return static_cast<int>(autoSize_.min); }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return static_cast<int>(autoSize_.max); }
    void SetResizeTextMaxSize(int size);

    // The layout as drawn now: lines and characters.
    const TextInfo& Layout() const { return Current(); }

  protected:
    void SpaceLines(float size, TextLayoutSettings& settings) const override;

  private:
    std::shared_ptr<const FontData> font_;
    float lineSpacing_ = 1;
    bool alignByGeometry_ = false;
};

}  // namespace tez::platform
