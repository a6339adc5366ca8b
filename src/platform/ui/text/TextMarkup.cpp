/*
 * Reads a UTF-8 text from left to right into a flat list of characters that carry their own size,
 * colour, style and link. At a "<" the parser offers the tag to ApplyTag, which either updates the
 * shared MarkupState and lets the whole tag be skipped, or returns false with the state unchanged,
 * so that the "<" is read as an ordinary character. Append stamps the current state on a character
 * as it is added, so a later tag does not alter earlier characters.
 */
#include "platform/ui/text/TextMarkup.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/Utf16.h"

namespace tez::platform {

namespace {

// What the tags have opened so far.
struct MarkupState {
    // Both references must outlive the state, which lives for a single Parse call.
    const MarkupSettings& settings;
    MarkupResult& out;
    // The innermost open colour is last; with none open the colour of the settings applies. Sizes
    // work the same way.
    std::vector<Color> colors;
    std::vector<float> sizes;
    // A depth, not a flag: after two opening tags, one closing tag leaves the text bold.
    int bold = 0;
    int italic = 0;
    // Index into out.links, or -1. One link at most is open at a time.
    int openLink = -1;
    int underline = 0;

    Color CurrentColor() const { return colors.empty() ? settings.color : colors.back(); }
    float CurrentSize() const { return sizes.empty() ? settings.size : sizes.back(); }
    // The FontStyle values combine as bits: 1 | 2 is 3, BoldAndItalic. A style from the settings
    // stays on whatever closing tags the text has, since tags change the depths alone.
    FontStyle CurrentStyle() const {
        int style = static_cast<int>(settings.style);
        if (bold > 0) style |= 1;
        if (italic > 0) style |= 2;
        return static_cast<FontStyle>(style);
    }
    int CharacterCount() const { return static_cast<int>(out.characters.size()); }
    // The length becomes known only here, as the characters added since the link began; an inline
    // sprite counts as one. Does nothing when no link is open, so callers need not check.
    void CloseLink() {
        if (openLink < 0) return;
        TextLinkInfo& link = out.links[openLink];
        link.linkTextLength = CharacterCount() - link.linkTextfirstCharacterIndex;
        openLink = -1;
    }
};

// Touches ASCII letters only, so bytes of multi-byte UTF-8 characters pass unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only s is lowered: the prefix must be given in lower case or its capitals never match.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Lower(s[i]) != prefix[i]) return false;
    return true;
}

bool EqualsNoCase(std::string_view s, std::string_view word) {
    return s.size() == word.size() && StartsWithNoCase(s, word);
}

// Strips one pair of equal quotes. A lone quote or two different ones stay part of the value.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// The whole view must be a number, so "12px" fails. Infinity passes and is left for the caller to
// clamp, while NaN is refused.
bool ParseFloat(std::string_view v, float& out) {
    if (v.empty()) return false;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), out);
    return error == std::errc() && end == v.data() + v.size() && !std::isnan(out);
}

// May write to out even when it returns false, as with "-1", so out counts only on success.
bool ParseIndex(std::string_view v, int& out) {
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), out);
    return !v.empty() && error == std::errc() && end == v.data() + v.size() && out >= 0;
}

// A sign makes the size relative to the current one and "%" makes it a share of it. From 10, "50%"
// gives 5, "+5" gives 15 and "+50%" gives 10 + 5 = 15; "-50" gives -40, which is clamped to 0. A
// negative size therefore cannot be written as an absolute value.
bool ParseSize(std::string_view v, float current, float& out) {
    v = Unquote(v);
    if (v.empty()) return false;
    const char sign = v.front();
    if (sign == '+' || sign == '-') v.remove_prefix(1);
    const bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    float value = 0;
    // from_chars would take a second sign ("+-3") as part of the number.
    if (v.empty() || v.front() == '+' || v.front() == '-' || !ParseFloat(v, value)) return false;
    if (percent) value = current * value / 100.0f;
    if (sign == '+') value = current + value;
    if (sign == '-') value = current - value;
    out = TextMetrics::Clamp(value);
    return true;
}

void Append(MarkupState& st, char32_t c, int sourceIndex, int sprite = -1) {
    LayoutCharacter lc;
    lc.character = c;
    lc.size = st.CurrentSize();
    lc.color = st.CurrentColor();
    lc.style = st.CurrentStyle();
    lc.spriteIndex = sprite;
    lc.linkIndex = st.openLink;
    lc.underline = st.underline > 0;
    lc.sourceIndex = sourceIndex;
    st.out.characters.push_back(lc);
}

// The sprite a sprite tag names, or -1.
int SpriteOf(std::string_view tag, const SpriteSheetAsset* sheet) {
    if (sheet == nullptr) return -1;
    int index = -1;
    if (StartsWithNoCase(tag, "sprite=")) {
        if (!ParseIndex(Unquote(tag.substr(7)), index)) return -1;
    } else if (StartsWithNoCase(tag, "sprite index=")) {
        if (!ParseIndex(Unquote(tag.substr(13)), index)) return -1;
    } else if (StartsWithNoCase(tag, "sprite name=")) {
        index = sheet->GetSpriteIndexFromName(Unquote(tag.substr(12)));
    }
    // Checks indexes found by name as well as typed ones. A tag of none of the three forms leaves
    // -1 and is refused here too.
    return index >= 0 && index < static_cast<int>(sheet->sprites.size()) ? index : -1;
}

// Applies the tag between "<" and ">"; false when it is no tag of ours (shown as text then).
bool ApplyTag(MarkupState& st, std::string_view tag, int sourceIndex) {
    // Refusing beyond the limit makes the opening tag show as text and keeps the stack bounded.
    auto push = [](auto& stack, auto value) {
        if (static_cast<int>(stack.size()) >= TextMarkup::kMaxNesting) return false;
        stack.push_back(value);
        return true;
    };
    // True even on an empty stack, so a stray closing tag is swallowed and not shown.
    auto pop = [](auto& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    };
    auto count = [](int& depth) {
        if (depth >= TextMarkup::kMaxNesting) return false;
        ++depth;
        return true;
    };
    auto uncount = [](int& depth) {
        depth = std::max(0, depth - 1);
        return true;
    };
    if (EqualsNoCase(tag, "b")) return count(st.bold);
    if (EqualsNoCase(tag, "/b")) return uncount(st.bold);
    if (EqualsNoCase(tag, "i")) return count(st.italic);
    if (EqualsNoCase(tag, "/i")) return uncount(st.italic);
    if (StartsWithNoCase(tag, "color=")) {
        Color c;
        // The value is parsed before the push, so a bad colour leaves the stack as it was.
        return TextMarkup::ParseColor(Unquote(tag.substr(6)), c) && push(st.colors, c);
    }
    if (EqualsNoCase(tag, "/color")) return pop(st.colors);
    if (StartsWithNoCase(tag, "size=")) {
        float size = 0;
        // Relative sizes build on the innermost open size: from 10, "+5" gives 15 and a nested
        // "-10" then gives 5.
        return ParseSize(tag.substr(5), st.CurrentSize(), size) && push(st.sizes, size);
    }
    if (EqualsNoCase(tag, "/size")) return pop(st.sizes);
    // Plain texts stop here, so the tags below are shown as text for them.
    if (!st.settings.richTags) return false;
    if (EqualsNoCase(tag, "u")) return count(st.underline);
    if (EqualsNoCase(tag, "/u")) return uncount(st.underline);
    if (StartsWithNoCase(tag, "link=")) {
        // Links do not nest. The earlier one must get its length before openLink moves on, or it
        // would keep length 0.
        st.CloseLink();
        st.out.links.push_back({std::string(Unquote(tag.substr(5))), st.CharacterCount(), 0});
        st.openLink = static_cast<int>(st.out.links.size()) - 1;
        return true;
    }
    if (EqualsNoCase(tag, "/link")) {
        st.CloseLink();
        return true;
    }
    if (StartsWithNoCase(tag, "sprite")) {
        const int sprite = SpriteOf(tag, st.settings.spriteAsset);
        if (sprite < 0) return false;
        // The asset is not null here, because SpriteOf returns -1 without one. The code point list
        // may be shorter than the sprite list, hence the size check before reading it.
        const auto& unicodes = st.settings.spriteAsset->unicodes;
        const char32_t c =
            sprite < static_cast<int>(unicodes.size()) && unicodes[sprite] != 0 ? unicodes[sprite] : 0xFFFC;
        Append(st, c, sourceIndex, sprite);
        return true;
    }
    return false;
}

struct NamedColor {
    std::string_view name;
    Color color;
};

}  // namespace

// Writes to out only on success; a failed parse leaves the caller's colour untouched.
bool TextMarkup::ParseColor(std::string_view v, Color& out) {
    static const NamedColor named[] = {
        {"red", {1, 0, 0, 1}},       {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},      {"white", {1, 1, 1, 1}},
        {"black", {0, 0, 0, 1}},     {"yellow", {1, 1, 0, 1}},
        {"orange", {1, 0.5f, 0, 1}}, {"purple", {0.627451f, 0.1254902f, 0.9411765f, 1}},
    };
    for (const NamedColor& n : named)
        if (EqualsNoCase(v, n.name)) {
            out = n.color;
            return true;
        }
    if (v.empty() || v.front() != '#') return false;
    v.remove_prefix(1);
    if (v.size() != 3 && v.size() != 6 && v.size() != 8) return false;
    unsigned digits[8] = {};
    for (size_t i = 0; i < v.size(); ++i) {
        const char c = Lower(v[i]);
        if (c >= '0' && c <= '9')
            digits[i] = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digits[i] = static_cast<unsigned>(c - 'a' + 10);
        else
            return false;
    }
    // A single digit is doubled, as 17 * d = 16 * d + d: "#f80" gives 255, 136 and 0, the same as
    // "#ff8800".
    auto channel = [&](int i) {
        return v.size() == 3 ? static_cast<float>(digits[i] * 17) / 255.0f
                             : static_cast<float>(digits[2 * i] * 16 + digits[2 * i + 1]) / 255.0f;
    };
    out = {channel(0), channel(1), channel(2), v.size() == 8 ? channel(3) : 1.0f};
    return true;
}

void TextMarkup::Parse(std::string_view text, const MarkupSettings& settings, MarkupResult& out) {
    out.characters.clear();
    out.links.clear();
    MarkupState st{settings, out, {}, {}, 0, 0, -1};
    size_t pos = 0;
    int unit = 0;  // UTF-16 index of pos
    // One turn adds at most one character, so the limit is met exactly.
    while (pos < text.size() && st.CharacterCount() < TextMetrics::kMaxCharacters) {
        if (settings.markup && text[pos] == '<') {
            // Room for "<", kMaxTagLength bytes and ">". The bound also keeps a text full of "<"
            // from being scanned to its end at every one of them.
            const size_t window = std::min(text.size(), pos + 2 + kMaxTagLength);
            const size_t end = text.substr(0, window).find('>', pos + 1);
            if (end != std::string_view::npos) {
                const std::string_view whole = text.substr(pos, end - pos + 1);
                if (ApplyTag(st, whole.substr(1, whole.size() - 2), unit)) {
                    // Skipped tags still advance the UTF-16 index, so source indexes refer to the
                    // text with its markup.
                    unit += Utf16::Length(whole);
                    pos = end + 1;
                    continue;
                }
            }
        }
        // Kept before decoding, since the character's index is where it starts; one beyond the
        // basic plane then moves unit on by 2.
        const int at = unit;
        const char32_t c = Utf16::DecodeOne(text, pos);
        unit += c >= 0x10000 ? 2 : 1;
        Append(st, c, at);
    }
    // Gives a length to a link left open by the text or cut off by the character limit.
    st.CloseLink();
}

}  // namespace tez::platform
