// A text cut into its text elements, the characters a reader sees: a base code point with its
// combining marks, variation selectors and joined sequences (an emoji family is one), as ICU's
// grapheme-cluster rules give them. Invalid UTF-8 reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tez::platform {

struct TextElement {
    std::string text;     // UTF-8
    int utf16Length = 0;  // UTF-16 units, as the game counts
    std::u32string codePoints;
};

class TextElements {
  public:
    static std::vector<TextElement> Split(std::string_view utf8);
};

}  // namespace tez::platform
