// Deterministic text metrics and line breaking, shared by the plain and the rich text, so that
// widths, line breaks and hit tests are the same on every machine and testable to the pixel:
// - every character advances its size times kAdvanceFactor, CJK and Latin alike (a code point
//   outside the basic plane, a surrogate pair in UTF-16, is one character); an inline sprite
//   advances its size times kSpriteAdvanceFactor; spaces advance but are not visible; markup
//   takes no width (it never reaches the layout);
// - a line is as high as its largest size times kLineHeightFactor (an empty line: the base
//   size), times the line scale; the line gap goes between lines;
// - lines break at "\n" and, when wrapping, after a run of spaces or before and after a CJK
//   character; a word wider than the line breaks between characters; spaces hang at the end of a
//   line and do not count in its width; a line keeps at least one character;
// - truncation keeps only the lines that fit wholly in the height (cut at the last whole line).
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/Color.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vector.h"

namespace tez::platform {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct TextMetrics {
    static constexpr float kAdvanceFactor = 1.0f;
    static constexpr float kSpriteAdvanceFactor = 1.2f;
    static constexpr float kLineHeightFactor = 1.2f;
    // Sizes from settings and markup are kept within [0, kMaxFontSize].
    static constexpr float kMaxFontSize = 1000.0f;
    // Characters past this many (markup not counted) are not laid out: a typed text cannot make
    // the layout allocate without bound.
    static constexpr int kMaxCharacters = 20000;

    // Ideographs, kana, hangul and CJK punctuation and full-width forms: a line may break on
    // either side of them.
    static bool IsCjk(char32_t c);
    static float Clamp(float size);
};

// One character as markup left it.
struct LayoutCharacter {
    char32_t character = 0;
    float size = 0;
    Color color;
    FontStyle style = FontStyle::Normal;
    int spriteIndex = -1;  // an inline sprite of the text's sprite asset
    int linkIndex = -1;
    bool underline = false;
    int sourceIndex = 0;  // where it starts in the text, in UTF-16 units
};

struct TextLayoutSettings {
    Rect rect;
    bool wrap = true;
    bool truncate = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float baseSize = 14;
    float lineScale = 1;
    float lineGap = 0;
};

// A laid-out character, in the rectangle's own space (its pivot at the origin).
struct TextCharacterInfo {
    char32_t character = 0;
    int index = 0;  // in the text, in UTF-16 units
    bool isVisible = false;
    int lineNumber = 0;
    float pointSize = 0;
    Color color;
    FontStyle style = FontStyle::Normal;
    int linkIndex = -1;
    int spriteIndex = -1;
    bool underline = false;
    std::string spriteName;
    Vector2 bottomLeft;
    Vector2 topRight;
    float BottomLeftX() const { return bottomLeft.x; }
    float BottomRightX() const { return topRight.x; }
    // Corner colours: the colour times the gradient's corners when a gradient is on.
    Color topLeftColor, topRightColor, bottomLeftColor, bottomRightColor;
};

struct TextLineInfo {
    int firstCharacterIndex = 0;
    int lastCharacterIndex = -1;
    int characterCount = 0;
    int visibleCharacterCount = 0;
    // From the first character to the end of the last one that is not a space.
    float width = 0;
    float lineHeight = 0;
    float top = 0, bottom = 0;
};

struct TextLinkInfo {
    std::string linkId;
    int linkTextfirstCharacterIndex = 0;
    int linkTextLength = 0;
};

struct TextInfo {
    std::vector<TextCharacterInfo> characterInfo;
    std::vector<TextLineInfo> lineInfo;
    std::vector<TextLinkInfo> linkInfo;
    int CharacterCount() const { return static_cast<int>(characterInfo.size()); }
    int LineCount() const { return static_cast<int>(lineInfo.size()); }
    // Every line, also those truncation cut, and the widest of them.
    float fullHeight = 0;
    float widestLine = 0;
    bool truncated = false;
};

class TextLayout {
  public:
    static float Advance(const LayoutCharacter& c);
    // Lays the characters out; fills the characters and lines of `out` (links are the caller's).
    static void Lay(const std::vector<LayoutCharacter>& characters, const TextLayoutSettings& settings,
                    TextInfo& out);
    // Widest line and total height of every line, without building the character list.
    static Vector2 Measure(const std::vector<LayoutCharacter>& characters,
                           const TextLayoutSettings& settings);
};

}  // namespace tez::platform
