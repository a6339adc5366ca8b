// libFuzzer target for the markup of UI texts (plain and rich texts, with an inline sprite sheet),
// read and laid out. Beyond "no crash":
//  - at most the layout's character bound comes out; sizes stay within [0, the largest size],
//    colours within 0 to 1;
//  - a sprite names one of the sheet's sprites, a link's characters lie within the text, and
//    every character points into the text it came from;
//  - a text without "<" reads as it does with markup off;
//  - the layout places every character once, on a line that holds it, at finite places.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzJsonInput.h"
#include "platform/assets/AssetObject.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/TextMarkup.h"

namespace {

using namespace tez::platform;
using tez::fuzz::Fail;

bool InUnitRange(const Color& c) {
    for (float v : {c.r, c.g, c.b, c.a})
        if (!(v >= 0 && v <= 1)) return false;
    return true;
}

const SpriteSheetAsset& Sheet() {
    static const SpriteSheetAsset* sheet = [] {
        auto* s = new SpriteSheetAsset("Fonts/emoji.asset", "emoji");
        s->texture = "Image/emoji.png";
        s->sprites = {"smile", "star", "gold"};
        s->unicodes = {U'\U0001F600', U'\u2605'};
        return s;
    }();
    return *sheet;
}

void Check(std::string_view text, const MarkupResult& r, bool rich) {
    if (r.characters.size() > static_cast<size_t>(TextMetrics::kMaxCharacters))
        Fail("more characters than the bound");
    int last = -1;
    for (const LayoutCharacter& c : r.characters) {
        if (!(c.size >= 0 && c.size <= TextMetrics::kMaxFontSize)) Fail("a size off its range");
        if (!InUnitRange(c.color)) Fail("a colour off its range");
        if (c.spriteIndex != -1 &&
            (!rich || c.spriteIndex < 0 || c.spriteIndex >= static_cast<int>(Sheet().sprites.size())))
            Fail("a sprite the sheet lacks");
        if (c.linkIndex != -1 && (c.linkIndex < 0 || c.linkIndex >= static_cast<int>(r.links.size())))
            Fail("a character of a link that is not there");
        // UTF-16 units: never more than the bytes of the text.
        if (c.sourceIndex < 0 || c.sourceIndex > static_cast<int>(text.size()) || c.sourceIndex < last)
            Fail("a character that points outside the text, or backwards");
        last = c.sourceIndex;
    }
    for (const TextLinkInfo& link : r.links) {
        if (!rich) Fail("a link in a plain text");
        if (link.linkTextfirstCharacterIndex < 0 || link.linkTextLength < 0 ||
            link.linkTextfirstCharacterIndex + link.linkTextLength > static_cast<int>(r.characters.size()))
            Fail("a link outside its text");
    }
}

void Lay(const MarkupResult& r, bool wrap, bool truncate) {
    TextLayoutSettings settings;
    settings.rect = Rect{-100, -50, 200, 100};
    settings.wrap = wrap;
    settings.truncate = truncate;
    TextInfo info;
    TextLayout::Lay(r.characters, settings, info);
    if (info.CharacterCount() > static_cast<int>(r.characters.size())) Fail("the layout made characters");
    if (!truncate && info.CharacterCount() != static_cast<int>(r.characters.size()))
        Fail("the layout lost characters");
    for (int i = 0; i < info.CharacterCount(); ++i) {
        const TextCharacterInfo& c = info.characterInfo[i];
        if (c.lineNumber < 0 || c.lineNumber >= info.LineCount()) Fail("a character on no line");
        const TextLineInfo& line = info.lineInfo[c.lineNumber];
        if (i < line.firstCharacterIndex || i > line.lastCharacterIndex) Fail("a character outside its line");
        for (float v : {c.bottomLeft.x, c.bottomLeft.y, c.topRight.x, c.topRight.y})
            if (!std::isfinite(v)) Fail("a character at no place");
    }
    if (!std::isfinite(info.fullHeight) || !std::isfinite(info.widestLine)) Fail("a text of no size");
    const Vector2 measured = TextLayout::Measure(r.characters, settings);
    if (!std::isfinite(measured.x) || !std::isfinite(measured.y)) Fail("a measure of no size");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    MarkupResult plain, marked, rich;
    MarkupSettings settings;
    settings.markup = false;
    TextMarkup::Parse(text, settings, plain);
    Check(text, plain, false);
    settings.markup = true;
    TextMarkup::Parse(text, settings, marked);
    Check(text, marked, false);
    settings.richTags = true;
    settings.spriteAsset = &Sheet();
    TextMarkup::Parse(text, settings, rich);
    Check(text, rich, true);
    if (text.find('<') == std::string_view::npos) {
        if (marked.characters.size() != plain.characters.size()) Fail("markup changed a text without tags");
        for (size_t i = 0; i < plain.characters.size(); ++i)
            if (marked.characters[i].character != plain.characters[i].character)
                Fail("markup changed a character");
    }
    Lay(rich, true, false);
    Lay(marked, false, true);
    Color color{0.25f, 0.5f, 0.75f, 1};
    if (TextMarkup::ParseColor(text, color) && !InUnitRange(color)) Fail("a read colour off its range");
    return 0;
}
