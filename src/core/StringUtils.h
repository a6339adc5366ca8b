// Text toolbox: "[key]" placeholders, trimming of rich-text markup ("<color=#ff0000>" …
// "</color>"), cutting to a display width, splitting with a result cache, UTF-8 bytes, MD5
// digests and compact value texts. Positions and widths count UTF-16 code units, as the texts
// were authored. Main thread only: the caches have no lock.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {

class StringUtils {
  public:
    // The tags StripHTML removes: a "<", the fewest characters other than line breaks, a ">".
    static constexpr std::string_view HTML_TAG_PATTERN = "<.*?>";
    // Placeholder key → "[" + key + "]".
    static inline ProgramState<std::unordered_map<std::string, std::string>> _CacheRealRpKeys{
        "StringUtils._CacheRealRpKeys"};
    // Separator → source text → its pieces.
    static inline ProgramState<std::unordered_map<
        std::string, std::unordered_map<std::string, std::shared_ptr<const std::vector<std::string>>>>>
        splitDicts{"StringUtils.splitDicts"};

    // For each key of `_rp` (any range of key/value pairs, in its order), every occurrence of the
    // key is replaced by its value; later keys also see values inserted by earlier ones. A null
    // map leaves the text unchanged; an empty key is skipped.
    template <typename Map>
    static std::string GetReplacedString(std::string_view _text, const Map* _rp) {
        std::string text(_text);
        if (_rp == nullptr) return text;
        for (const auto& [key, value] : *_rp) ReplaceAll(text, key, value);
        return text;
    }
    // The same with "[" + key + "]" in place of the bare key.
    template <typename Map>
    static std::string GetReplacedStringBracket(std::string_view _text, const Map* _rp) {
        std::string text(_text);
        if (_rp == nullptr) return text;
        for (const auto& [key, value] : *_rp) ReplaceAll(text, GetBracketKey(key), value);
        return text;
    }
    static const std::string& GetBracketKey(std::string_view rpKey);

    static std::string StripHTML(std::string_view inputString);
    // Removes the closing and opening tags of one tag name ("<key=…>", "<key …>", "</key>").
    static std::string TrimRichTextKey(std::string_view str, std::string_view key);
    // Removes every tag; a "<" with no ">" behind it stays.
    static std::string TrimRichTextKey(std::string_view str);
    // Removes whole elements "<key" + space … "</key>", content included.
    static std::string CutKeyword(std::string_view _str, std::string_view _key, std::string_view _space);
    // Removes every "<key…>" (a longer tag name that starts with key too).
    static std::string CutTag(std::string_view _str, std::string_view _key);
    // Cuts the text to a display width: 2 per code unit of 256 or above, 1 for others and for a
    // whole tag. No ellipsis. A cut never leaves half of a surrogate pair.
    static void LimitString(int _limNum, std::string& _str);
    // The first position from _startIndex below _endIndex holding _char; a _skipChar ends the
    // scan; −1 when not found. Positions outside the text are not read.
    static int IndexOfChar(std::u16string_view _strChar, char16_t _char, int _startIndex, int _endIndex,
                           char16_t _skipChar);
    // Pieces between the occurrences of cutter, empty ones kept; an empty cutter gives the whole
    // text. With doCache the same array is returned on every later call for (cutter, str).
    // Hold the pointer while reading: `for (x : *GetSplitArr(...))` reads a freed array.
    static std::shared_ptr<const std::vector<std::string>> GetSplitArr(std::string_view str,
                                                                       std::string_view cutter, bool doCache);

    static std::vector<uint8_t> GetBytes(std::string_view str);
    // Invalid sequences become U+FFFD.
    static std::string GetString(std::span<const uint8_t> bytes);
    // Bits 15–8, then 7–0.
    static std::vector<uint8_t> IntToBytesTwo(int num);
    // 4 bytes, most significant first; byteLen has no effect.
    static std::vector<uint8_t> IntToBytes(int num, int byteLen);
    // "null" for an empty value, the JSON text of a JsonData, the plain text of a string, number
    // or bool; throws ArgumentException for a type with no text form here.
    static std::string Encode(const std::any& v);
    // Every code unit is a Unicode number (decimal digit, letter number, other number); true
    // for the empty text.
    static bool IsNumber(std::string_view str);
    // 32 lowercase hexadecimal digits of the MD5 of the UTF-8 bytes.
    static std::string Md5Str(std::string_view inputStr);

  private:
    static void ReplaceAll(std::string& text, std::string_view key, std::string_view value);
};

}  // namespace tez
