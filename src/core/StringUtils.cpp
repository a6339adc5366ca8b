#include "core/StringUtils.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>

#include "core/CoreExceptions.h"
#include "core/HashUtils.h"
#include "core/TextFormat.h"
#include "core/Utf16.h"
#include "core/json/JsonData.h"

namespace tez {

namespace {

// Code points of the basic plane in the Unicode number categories Nd, Nl and No
// (Unicode 14). Code units outside the basic plane are surrogates, which are not numbers.
constexpr std::array<std::pair<char16_t, char16_t>, 67> kNumberRanges = {{
    {0x0030, 0x0039}, {0x00B2, 0x00B3}, {0x00B9, 0x00B9}, {0x00BC, 0x00BE}, {0x0660, 0x0669},
    {0x06F0, 0x06F9}, {0x07C0, 0x07C9}, {0x0966, 0x096F}, {0x09E6, 0x09EF}, {0x09F4, 0x09F9},
    {0x0A66, 0x0A6F}, {0x0AE6, 0x0AEF}, {0x0B66, 0x0B6F}, {0x0B72, 0x0B77}, {0x0BE6, 0x0BF2},
    {0x0C66, 0x0C6F}, {0x0C78, 0x0C7E}, {0x0CE6, 0x0CEF}, {0x0D58, 0x0D5E}, {0x0D66, 0x0D78},
    {0x0DE6, 0x0DEF}, {0x0E50, 0x0E59}, {0x0ED0, 0x0ED9}, {0x0F20, 0x0F33}, {0x1040, 0x1049},
    {0x1090, 0x1099}, {0x1369, 0x137C}, {0x16EE, 0x16F0}, {0x17E0, 0x17E9}, {0x17F0, 0x17F9},
    {0x1810, 0x1819}, {0x1946, 0x194F}, {0x19D0, 0x19DA}, {0x1A80, 0x1A89}, {0x1A90, 0x1A99},
    {0x1B50, 0x1B59}, {0x1BB0, 0x1BB9}, {0x1C40, 0x1C49}, {0x1C50, 0x1C59}, {0x2070, 0x2070},
    {0x2074, 0x2079}, {0x2080, 0x2089}, {0x2150, 0x2182}, {0x2185, 0x2189}, {0x2460, 0x249B},
    {0x24EA, 0x24FF}, {0x2776, 0x2793}, {0x2CFD, 0x2CFD}, {0x3007, 0x3007}, {0x3021, 0x3029},
    {0x3038, 0x303A}, {0x3192, 0x3195}, {0x3220, 0x3229}, {0x3248, 0x324F}, {0x3251, 0x325F},
    {0x3280, 0x3289}, {0x32B1, 0x32BF}, {0xA620, 0xA629}, {0xA6E6, 0xA6EF}, {0xA830, 0xA835},
    {0xA8D0, 0xA8D9}, {0xA900, 0xA909}, {0xA9D0, 0xA9D9}, {0xA9F0, 0xA9F9}, {0xAA50, 0xAA59},
    {0xABF0, 0xABF9}, {0xFF10, 0xFF19},
}};

bool IsNumberUnit(char16_t c) {
    auto it = std::upper_bound(kNumberRanges.begin(), kNumberRanges.end(), c,
                               [](char16_t v, const auto& range) { return v < range.first; });
    return it != kNumberRanges.begin() && c <= std::prev(it)->second;
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

void EraseRange(std::string& s, std::size_t from, std::size_t toInclusive) {
    s.erase(from, toInclusive - from + 1);
}

}  // namespace

void StringUtils::ReplaceAll(std::string& text, std::string_view key, std::string_view value) {
    if (key.empty()) return;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, from)) {
        out.append(text, from, at - from);
        out.append(value);
        from = at + key.size();
    }
    if (from == 0) return;
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

const std::string& StringUtils::GetBracketKey(std::string_view rpKey) {
    auto it = _CacheRealRpKeys.find(std::string(rpKey));
    if (it == _CacheRealRpKeys.end()) {
        it = _CacheRealRpKeys.emplace(std::string(rpKey), "[" + std::string(rpKey) + "]").first;
    }
    return it->second;
}

std::string StringUtils::StripHTML(std::string_view in) {
    std::string out;
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        if (in[i] == '<') {
            std::size_t j = i + 1;
            while (j < in.size() && in[j] != '>' && in[j] != '\n') ++j;
            if (j < in.size() && in[j] == '>') {
                i = j + 1;
                continue;
            }
        }
        out += in[i++];
    }
    return out;
}

std::string StringUtils::TrimRichTextKey(std::string_view str, std::string_view key) {
    std::string s(str);
    ReplaceAll(s, "</" + std::string(key) + ">", "");
    const std::string openEq = "<" + std::string(key) + "=";
    const std::string openSp = "<" + std::string(key) + " ";
    for (;;) {
        bool cut = false;
        for (const std::string* open : {&openEq, &openSp}) {
            const std::size_t at = s.find(*open);
            if (at == std::string::npos) continue;
            const std::size_t gt = s.find('>', at);
            if (gt == std::string::npos) continue;
            EraseRange(s, at, gt);
            cut = true;
            break;
        }
        if (!cut) return s;
    }
}

std::string StringUtils::TrimRichTextKey(std::string_view str) {
    std::string s(str);
    std::size_t p = 0;
    for (;;) {
        const std::size_t lt = s.find('<', p);
        if (lt == std::string::npos) return s;
        const std::size_t gt = s.find('>', lt + 1);
        if (gt == std::string::npos) {
            p = lt + 1;
            continue;
        }
        const std::size_t inner = s.find('<', lt + 1);
        EraseRange(s, inner < gt ? inner : lt, gt);
    }
}

std::string StringUtils::CutKeyword(std::string_view _str, std::string_view _key, std::string_view _space) {
    std::string s(_str);
    const std::string open = "<" + std::string(_key) + std::string(_space);
    const std::string close = "</" + std::string(_key) + ">";
    for (;;) {
        const std::size_t at = s.find(open);
        if (at == std::string::npos) return s;
        const std::size_t end = s.find(close, at);
        if (end == std::string::npos) return s;
        EraseRange(s, at, end + close.size() - 1);
    }
}

std::string StringUtils::CutTag(std::string_view _str, std::string_view _key) {
    std::string s(_str);
    const std::string open = "<" + std::string(_key);
    for (;;) {
        const std::size_t at = s.find(open);
        if (at == std::string::npos) return s;
        const std::size_t gt = s.find('>', at);
        if (gt == std::string::npos) return s;
        EraseRange(s, at, gt);
    }
}

void StringUtils::LimitString(int _limNum, std::string& _str) {
    const std::u16string text = Utf16::ToUtf16(_str);
    const std::size_t len = text.size();
    if (static_cast<long long>(_limNum) >= 2LL * static_cast<long long>(len)) return;
    long long sum = 0;
    std::size_t i = 0;
    while (i < len) {
        std::size_t unitEnd = i + 1;
        if (text[i] == u'<') {
            for (std::size_t k = i + 1; k < len && text[k] != u'<'; ++k) {
                if (text[k] == u'>') {
                    unitEnd = k + 1;
                    break;
                }
            }
        }
        sum += text[i] >= 256 ? 2 : 1;
        i = unitEnd;
        if (sum >= _limNum && i < len) {
            // Half a surrogate pair cannot be held in UTF-8; the cut keeps the whole character out.
            std::size_t keep = i;
            if (IsHighSurrogate(text[keep - 1])) --keep;
            _str = Utf16::ToUtf8(std::u16string_view(text).substr(0, keep));
            return;
        }
    }
}

int StringUtils::IndexOfChar(std::u16string_view _strChar, char16_t _char, int _startIndex, int _endIndex,
                             char16_t _skipChar) {
    const int end = std::min(_endIndex, static_cast<int>(_strChar.size()));
    for (int i = std::max(_startIndex, 0); i < end; ++i) {
        if (_strChar[i] == _char) return i;
        if (_strChar[i] == _skipChar) return -1;
    }
    return -1;
}

std::shared_ptr<const std::vector<std::string>> StringUtils::GetSplitArr(std::string_view str,
                                                                         std::string_view cutter,
                                                                         bool doCache) {
    auto split = [&] {
        auto pieces = std::make_shared<std::vector<std::string>>();
        if (cutter.empty()) {
            pieces->emplace_back(str);
            return pieces;
        }
        std::size_t from = 0;
        for (std::size_t at = str.find(cutter); at != std::string_view::npos; at = str.find(cutter, from)) {
            pieces->emplace_back(str.substr(from, at - from));
            from = at + cutter.size();
        }
        pieces->emplace_back(str.substr(from));
        return pieces;
    };
    if (!doCache) return split();
    auto& bySource = splitDicts[std::string(cutter)];
    auto it = bySource.find(std::string(str));
    if (it == bySource.end()) it = bySource.emplace(std::string(str), split()).first;
    return it->second;
}

std::vector<uint8_t> StringUtils::GetBytes(std::string_view str) {
    return {str.begin(), str.end()};
}

std::string StringUtils::GetString(std::span<const uint8_t> bytes) {
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string out;
    out.reserve(raw.size());
    std::size_t pos = 0;
    while (pos < raw.size()) Utf16::AppendUtf8(out, Utf16::DecodeOne(raw, pos));
    return out;
}

std::vector<uint8_t> StringUtils::IntToBytesTwo(int num) {
    return {static_cast<uint8_t>((num >> 8) & 0xFF), static_cast<uint8_t>(num & 0xFF)};
}

std::vector<uint8_t> StringUtils::IntToBytes(int num, int /*byteLen*/) {
    return {static_cast<uint8_t>((num >> 24) & 0xFF), static_cast<uint8_t>((num >> 16) & 0xFF),
            static_cast<uint8_t>((num >> 8) & 0xFF), static_cast<uint8_t>(num & 0xFF)};
}

std::string StringUtils::Encode(const std::any& v) {
    if (!v.has_value()) return "null";
    if (const auto* json = std::any_cast<TezJson::JsonData>(&v))
        return json->IsNull() ? "null" : json->ToJson();
    if (const auto* s = std::any_cast<std::string>(&v)) return *s;
    if (const auto* s = std::any_cast<std::string_view>(&v)) return std::string(*s);
    if (const auto* s = std::any_cast<const char*>(&v)) return *s ? std::string(*s) : "null";
    if (const auto* b = std::any_cast<bool>(&v)) return FormatArg(*b).ToText();
    if (const auto* n = std::any_cast<int32_t>(&v)) return FormatArg(*n).ToText();
    if (const auto* n = std::any_cast<int64_t>(&v)) return FormatArg(*n).ToText();
    if (const auto* n = std::any_cast<uint32_t>(&v)) return FormatArg(*n).ToText();
    if (const auto* n = std::any_cast<uint64_t>(&v)) return FormatArg(*n).ToText();
    if (const auto* n = std::any_cast<float>(&v)) return FormatArg(*n).ToText();
    if (const auto* n = std::any_cast<double>(&v)) return FormatArg(*n).ToText();
    throw ArgumentException("Encode: the value's type has no text form");
}

bool StringUtils::IsNumber(std::string_view str) {
    for (char16_t c : Utf16::ToUtf16(str)) {
        if (!IsNumberUnit(c)) return false;
    }
    return true;
}

std::string StringUtils::Md5Str(std::string_view inputStr) {
    return HashUtils::Md5Hex(inputStr);
}

}  // namespace tez
