/*
 * Keeps two lazy results for a text: the laid-out characters, and the preferred size. A setter
 * marks both stale through Changed(), and the next question works out the one it needs. Current()
 * picks a size, parses the markup at it, lays out the characters, trims the links and lets the
 * subclass decorate.
 */
#include "platform/ui/text/TextGraphic.h"

#include <algorithm>
#include <cmath>

namespace tez::platform {

void TextGraphic::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void TextGraphic::SetAlignment(TextAnchor alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    Changed();
}

void TextGraphic::Changed() {
    stale_ = true;
    preferredStale_ = true;
    SetVerticesDirty();
    SetLayoutDirty();
}

MarkupSettings TextGraphic::Markup(float size) const {
    MarkupSettings m;
    m.markup = markup_;
    m.size = size;
    m.color = GetColor();
    m.style = style_;
    return m;
}

TextLayoutSettings TextGraphic::Settings(float size, bool forPreferred) const {
    TextLayoutSettings s;
    s.rect = Object() != nullptr ? GetRectTransform().GetRect() : Rect{};
    s.wrap = wrap_;
    s.truncate = truncate_ && !forPreferred;
    s.alignment = alignment_;
    s.baseSize = size;
    SpaceLines(size, s);
    return s;
}

// Each probe parses the text again, because the markup depends on the size, and leaves its result
// in `scratch`. The last probe need not be the size chosen, so the caller must parse once more.
float TextGraphic::ChooseSize(MarkupResult& scratch) const {
    const float asked = TextMetrics::Clamp(size_);
    if (!autoSize_.on) return asked;
    const int low = static_cast<int>(std::ceil(TextMetrics::Clamp(autoSize_.min)));
    const int high = static_cast<int>(std::floor(TextMetrics::Clamp(autoSize_.max)));
    if (high < low) return static_cast<float>(low);
    auto fits = [&](int size) {
        TextMarkup::Parse(text_, Markup(static_cast<float>(size)), scratch);
        TextLayoutSettings s = Settings(static_cast<float>(size), true);
        const Vector2 used = TextLayout::Measure(scratch.characters, s);
        return used.y <= s.rect.height + 0.001f && (s.wrap || used.x <= s.rect.width + 0.001f);
    };
    // Larger sizes never fit better, so the largest that fits is found by halving.
    int lo = low, hi = high, best = low;
    while (lo <= hi) {
        // With limits 10 and 40 and one short line in a height of 30, 25 fits (25 x 1.2 = 30),
        // then 33, 29, 27 and 26 fail, and 25 is the answer.
        const int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return static_cast<float>(best);
}

const TextInfo& TextGraphic::Current() const {
    const Rect rect = Object() != nullptr ? GetRectTransform().GetRect() : Rect{};
    // The rectangle and the colour are compared here because they can change without a call to
    // Changed().
    if (!stale_ && rect == laidRect_ && GetColor() == laidColor_) return info_;
    laidSize_ = ChooseSize(parsed_);
    TextMarkup::Parse(text_, Markup(laidSize_), parsed_);
    TextLayout::Lay(parsed_.characters, Settings(laidSize_, false), info_);
    // Links keep to the characters that truncation left.
    info_.linkInfo.clear();
    for (const TextLinkInfo& link : parsed_.links) {
        const int first = link.linkTextfirstCharacterIndex, count = info_.CharacterCount();
        // With 6 characters left, a link that starts at 6 with length 2 is dropped, and one that
        // starts at 4 with length 5 is cut to 2. An empty link right at the end stays.
        if (first > count || (first == count && link.linkTextLength > 0)) continue;
        TextLinkInfo kept = link;
        kept.linkTextLength =
            std::min(kept.linkTextLength, info_.CharacterCount() - kept.linkTextfirstCharacterIndex);
        info_.linkInfo.push_back(std::move(kept));
    }
    Decorate(info_);
    laidRect_ = rect;
    laidColor_ = GetColor();
    stale_ = false;
    return info_;
}

float TextGraphic::FontSizeUsed() const {
    Current();
    return laidSize_;
}

float TextGraphic::PreferredWidth() const {
    // One pass fills both preferred values, so this call brings the width up to date as well.
    PreferredHeight();
    return preferredWidth_;
}

float TextGraphic::PreferredHeight() const {
    const float width = Object() != nullptr ? GetRectTransform().GetRect().width : 0;
    if (!preferredStale_ && width == preferredForWidth_) return preferredHeight_;
    const float size = TextMetrics::Clamp(size_);
    MarkupResult scratch;
    TextMarkup::Parse(text_, Markup(size), scratch);
    TextLayoutSettings s = Settings(size, true);
    preferredHeight_ = TextLayout::Measure(scratch.characters, s).y;
    // The height above needed wrapping at the rectangle's width; the width is that of the
    // unwrapped lines, so the same characters are measured again.
    s.wrap = false;
    preferredWidth_ = TextLayout::Measure(scratch.characters, s).x;
    preferredForWidth_ = width;
    preferredStale_ = false;
    return preferredHeight_;
}

}  // namespace tez::platform
