// Counting, indexing and cutting UTF-8 text in UTF-16 code units, the unit the game's
// texts were authored in (a CJK character counts 1, a character outside the basic plane 2).
// Invalid UTF-8 decodes as U+FFFD, one for each broken sequence as .NET reads it; a cut that splits a
// surrogate pair gives U+FFFD for the lone half, since UTF-8 cannot hold it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tez {

class Utf16 {
  public:
    // Number of UTF-16 code units of the text.
    static int Length(std::string_view utf8);
    // Byte offset of the code unit at `index` (0..Length); an index inside a surrogate pair
    // gives the offset of that pair. Throws ArgumentOutOfRangeException outside 0..Length.
    static std::size_t ByteOffset(std::string_view utf8, int index);
    // The code unit at `index`; throws ArgumentOutOfRangeException outside 0..Length-1.
    static char16_t CharAt(std::string_view utf8, int index);
    // Like C#'s Substring: `length` units from `start`; throws ArgumentOutOfRangeException
    // when start or length is negative or the range passes the end.
    static std::string Substring(std::string_view utf8, int start, int length);
    static std::string Substring(std::string_view utf8, int start);
    // Index in code units of the first `needle`, or -1.
    static int IndexOf(std::string_view utf8, std::string_view needle, int startIndex = 0);

    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
    static void AppendUtf8(std::string& out, char32_t codePoint);

    // Decodes one code point starting at `pos`, advancing it; invalid sequences give U+FFFD
    // and advance one byte.
    static char32_t DecodeOne(std::string_view utf8, std::size_t& pos);
};

}  // namespace tez
