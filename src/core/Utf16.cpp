/*
 * Lets UTF-8 strings be measured and cut by UTF-16 code unit positions. DecodeOne is the base: it
 * reads one code point and advances a byte position, and the counting, indexing and conversion
 * methods loop over it, so they agree on how broken bytes count. A code point from U+10000 up
 * counts as two units, others as one. Positions are found by scanning from the start, so each
 * lookup costs time in proportion to the text before it.
 */
#include "core/Utf16.h"

#include "core/CoreExceptions.h"

namespace tez {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

int UnitsOf(char32_t cp) {
    return cp >= 0x10000 ? 2 : 1;
}
}  // namespace

// pos must be below s.size(), as the first byte is read unchecked. Each path moves pos forward by
// at least one byte, and the callers' loops rely on that to end.
char32_t Utf16::DecodeOne(std::string_view s, std::size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    // Lead byte: number of continuation bytes and the allowed range of the first one, which
    // rules out overlong forms, surrogates and code points past U+10FFFF.
    int need;
    unsigned char lo = 0x80, hi = 0xBF;
    char32_t cp;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1, cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2, cp = b0 & 0x0F;
        // After E0 a byte below A0 would encode a value under U+0800, which has a shorter form;
        // after ED a byte above 9F would encode a surrogate.
        if (b0 == 0xE0) lo = 0xA0;
        if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3, cp = b0 & 0x07;
        if (b0 == 0xF0) lo = 0x90;
        if (b0 == 0xF4) hi = 0x8F;
    } else {
        // Bytes 80 to C1 and F5 to FF cannot start a sequence, so one byte is consumed.
        ++pos;
        return kReplacement;
    }
    // A broken sequence gives one replacement for its longest valid start, as .NET decodes.
    for (int i = 1; i <= need; ++i) {
        if (pos + i >= s.size()) {
            pos += i;
            return kReplacement;
        }
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if (b < lo || b > hi) {
            // The offending byte is not consumed, because it may start a valid character: E4 41
            // gives U+FFFD and then "A".
            pos += i;
            return kReplacement;
        }
        // The narrowed range applies to the first continuation byte only.
        lo = 0x80, hi = 0xBF;
        // Each continuation byte adds six bits. For E6 9B B9 the value goes from 6 to 0x19B to
        // 0x66F9.
        cp = (cp << 6) | (b & 0x3F);
    }
    pos += need + 1;
    return cp;
}

int Utf16::Length(std::string_view s) {
    int n = 0;
    std::size_t pos = 0;
    while (pos < s.size()) {
        // ASCII runs are the common case in keys and numbers.
        if (static_cast<unsigned char>(s[pos]) < 0x80) {
            ++pos;
            ++n;
            continue;
        }
        n += UnitsOf(DecodeOne(s, pos));
    }
    return n;
}

// An index inside a surrogate pair gives the start of that pair, as UTF-8 has no position between
// its halves. For "a😀b", indices 0 to 4 give bytes 0, 1, 1, 5 and 6.
std::size_t Utf16::ByteOffset(std::string_view s, int index) {
    if (index < 0)
        throw ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    int n = 0;
    std::size_t pos = 0;
    while (pos < s.size()) {
        if (n >= index) return pos;
        std::size_t start = pos;
        int units = UnitsOf(DecodeOne(s, pos));
        if (n + units > index) return start;  // inside a surrogate pair
        n += units;
    }
    // The loop ends before it can test the end position, so an index equal to the length is
    // accepted here, including 0 for an empty text.
    if (n == index) return pos;
    throw ArgumentOutOfRangeException(
        "Index was out of range. Must be non-negative and less than the size of the collection.");
}

// An index equal to the length throws here, unlike in ByteOffset, because there is no unit to
// return.
char16_t Utf16::CharAt(std::string_view s, int index) {
    if (index < 0) throw ArgumentOutOfRangeException("Index was outside the bounds of the array.");
    int n = 0;
    std::size_t pos = 0;
    while (pos < s.size()) {
        char32_t cp = DecodeOne(s, pos);
        if (cp >= 0x10000) {
            char32_t v = cp - 0x10000;
            // For U+1F600 v is 0xF600; its upper ten bits give D83D and its lower ten give DE00.
            if (n == index) return static_cast<char16_t>(0xD800 + (v >> 10));
            if (n + 1 == index) return static_cast<char16_t>(0xDC00 + (v & 0x3FF));
            n += 2;
        } else {
            if (n == index) return static_cast<char16_t>(cp);
            ++n;
        }
    }
    throw ArgumentOutOfRangeException("Index was outside the bounds of the array.");
}

// Cutting is done on UTF-16 units, so a cut through a surrogate pair is possible; ToUtf8 then
// turns the lone half into U+FFFD.
std::string Utf16::Substring(std::string_view s, int start, int length) {
    if (start < 0) throw ArgumentOutOfRangeException("StartIndex cannot be less than zero.");
    if (length < 0) throw ArgumentOutOfRangeException("Length cannot be less than zero.");
    std::u16string units = ToUtf16(s);
    if (static_cast<std::size_t>(start) > units.size())
        throw ArgumentOutOfRangeException("startIndex cannot be larger than length of string.");
    // Both values are known to be non-negative here, and adding them as size_t avoids int
    // overflow.
    if (static_cast<std::size_t>(start) + static_cast<std::size_t>(length) > units.size())
        throw ArgumentOutOfRangeException("Index and length must refer to a location within the string.");
    return ToUtf8(std::u16string_view(units).substr(start, length));
}

std::string Utf16::Substring(std::string_view s, int start) {
    int len = Length(s);
    if (start < 0) throw ArgumentOutOfRangeException("StartIndex cannot be less than zero.");
    if (start > len) throw ArgumentOutOfRangeException("startIndex cannot be larger than length of string.");
    // A start equal to the length gives an empty text.
    return Substring(s, start, len - start);
}

// The unit index becomes a byte offset, the search runs on bytes, and the hit is counted back into
// units. A start index beyond the length throws from ByteOffset; it does not give -1.
int Utf16::IndexOf(std::string_view s, std::string_view needle, int startIndex) {
    std::size_t from = ByteOffset(s, startIndex);
    std::size_t at = s.find(needle, from);
    if (at == std::string_view::npos) return -1;
    return Length(s.substr(0, at));
}

std::u16string Utf16::ToUtf16(std::string_view s) {
    std::u16string out;
    // Enough for any input, since no character yields more units than it has bytes.
    out.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size()) {
        char32_t cp = DecodeOne(s, pos);
        if (cp >= 0x10000) {
            char32_t v = cp - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// Does not check cp: a surrogate value would be written as three bytes, which is invalid UTF-8, so
// callers must replace it first.
void Utf16::AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Utf16::ToUtf8(std::u16string_view u) {
    std::string out;
    out.reserve(u.size());
    for (std::size_t i = 0; i < u.size(); ++i) {
        char32_t c = u[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] <= 0xDFFF) {
            // Joins the pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
            // increment then skips the second half.
            c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = kReplacement;  // lone surrogate
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace tez
