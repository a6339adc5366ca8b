// The markup of texts, read into the characters that the layout places. Tags: <b>, <i>,
// <color=#RGB|#RRGGBB|#RRGGBBAA|name>, <size=N|N%|+N|-N> with their closing tags; for rich texts
// also <u> ... </u>, <link=id> (or "id") ... </link> and <sprite name=x> (or "x"), <sprite=N>,
// <sprite index=N>.
// Anything else between "<" and ">" (an unknown tag, a bad value, a sprite the sprite asset lacks,
// a tag longer than kMaxTagLength, an opening tag nested deeper than kMaxNesting) is shown as
// text, as is a "<" without a ">". A closing tag with nothing open does nothing. Typed texts pass
// through here, so the work is bounded: at most TextMetrics::kMaxCharacters characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetObject.h"
#include "platform/ui/text/TextLayout.h"

namespace tez::platform {

struct MarkupSettings {
    bool markup = true;
    // Underlines, links and sprites: rich texts only.
    bool richTags = false;
    float size = 14;
    Color color = Color::White();
    FontStyle style = FontStyle::Normal;
    // Sprites are looked up here; null: every sprite tag shows as text.
    const SpriteSheetAsset* spriteAsset = nullptr;
};

struct MarkupResult {
    std::vector<LayoutCharacter> characters;
    std::vector<TextLinkInfo> links;
};

class TextMarkup {
  public:
    static constexpr int kMaxTagLength = 128;
    static constexpr int kMaxNesting = 32;

    static void Parse(std::string_view text, const MarkupSettings& settings, MarkupResult& out);
    // A colour written as "#RGB", "#RRGGBB", "#RRGGBBAA" or a name; false for anything else.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace tez::platform
