/*
 * Holds the plain text's setters, which store through TextGraphic's Assign, so a value equal to
 * the present one costs no new layout. Sizes pass TextMetrics::Clamp first, and a negative one
 * becomes 0. SpaceLines is called back while the layout settings are built.
 */
#include "platform/ui/text/Text.h"

#include <algorithm>
#include <cmath>

namespace tez::platform {

void Text::SpaceLines(float, TextLayoutSettings& settings) const {
    settings.lineScale = lineSpacing_;
    settings.lineGap = 0;
}

void Text::SetFont(std::shared_ptr<const FontData> font) {
    Assign(font_, std::move(font));
}

void Text::SetFontSize(int size) {
    Assign(size_, TextMetrics::Clamp(static_cast<float>(size)));
}

void Text::SetFontStyle(FontStyle style) {
    Assign(style_, style);
}

void Text::SetLineSpacing(float spacing) {
    // A spacing beyond the largest size could only push lines out of every rectangle.
    const float limit = TextMetrics::kMaxFontSize;
    // NaN is ignored: it would pass through the clamp, and as it never equals itself, Assign would
    // take each call for a change.
    if (!std::isnan(spacing)) Assign(lineSpacing_, std::clamp(spacing, -limit, limit));
}

void Text::SetSupportRichText(bool on) {
    Assign(markup_, on);
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    Assign(wrap_, mode == HorizontalWrapMode::Wrap);
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    Assign(truncate_, mode == VerticalWrapMode::Truncate);
}

void Text::SetResizeTextForBestFit(bool on) {
    Assign(autoSize_.on, on);
}

void Text::SetResizeTextMinSize(int size) {
    Assign(autoSize_.min, TextMetrics::Clamp(static_cast<float>(size)));
}

void Text::SetResizeTextMaxSize(int size) {
    // The maximum may lie below the minimum; ChooseSize then uses the minimum.
    Assign(autoSize_.max, TextMetrics::Clamp(static_cast<float>(size)));
}

}  // namespace tez::platform
