// The byte classes and digit scans of JSON numbers, shared by the lexer and the tree builder's
// loop: eight digits at a time in one word where the text has them.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tez::core::internal {

inline bool IsJsonWhite(unsigned char c) {
    return c == ' ' || (c >= 9 && c <= 13);
}
inline bool IsDigitByte(unsigned char c) {
    return c >= '0' && c <= '9';
}
// The characters that end a number and are the next token themselves.
inline bool EndsNumber(unsigned char c) {
    return c == ',' || c == ']' || c == '}';
}

// Powers of ten that a double holds exactly.
constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr uint64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The value of eight ASCII digits loaded as one little-endian word (bytes of 0 count as '0').
inline uint64_t EightDigits(uint64_t w) {
    w = ((w & 0x0F0F0F0F0F0F0F0FULL) * 2561) >> 8;
    w = ((w & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
    return ((w & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32;
}

// How many of the eight bytes of a little-endian word, from the first, are ASCII digits.
inline int LeadingDigits(uint64_t w) {
    // A byte is a digit when its high half is 3, also after adding 6; a carry out of a byte only
    // reaches bytes after the first one that is not a digit.
    const uint64_t high = w & 0xF0F0F0F0F0F0F0F0ULL;
    const uint64_t shifted = (w + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL;
    const uint64_t other = (high ^ 0x3030303030303030ULL) | (shifted ^ 0x3030303030303030ULL);
    return other == 0 ? 8 : std::countr_zero(other) >> 3;
}

// The length of the run of ASCII digits at p, its value appended to m (only the first 19 digits
// count: longer runs take the long way anyway). Eight bytes at a time where the text has them.
inline std::size_t ScanDigits(const unsigned char* p, const unsigned char* end, uint64_t& m) {
    std::size_t n = 0;
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8) {
            uint64_t w;
            std::memcpy(&w, p, 8);
            const int k = LeadingDigits(w);
            if (k == 0) return n;
            m = m * kPow10[k] + EightDigits(w << (8 * (8 - k)));
            n += static_cast<std::size_t>(k);
            p += k;
            if (k < 8) return n;
        }
    }
    for (; p < end && IsDigitByte(*p); ++p, ++n) m = m * 10 + (*p - '0');
    return n;
}

// The short plain numbers that are most of the data, -?(0|[1-9][0-9]{0,6})(.[0-9]{1,7})? right
// before a ',', ']' or '}', read from whole words: what the lexer and the reader make of them
// (an Int, or the correctly rounded Double of one exact division), without their state.
// `length` is 0 where the text is not of this form (or too near its end): the lexer then reads it.
// A Double comes as its digits without the point and its places: the caller divides.
struct ShortNumber {
    std::size_t length = 0;
    bool isDouble = false;
    bool negative = false;
    int32_t asInt = 0;
    uint64_t digits = 0;
    int places = 0;
    double Value() const {
        const double v = static_cast<double>(digits) / kExactPow10[places];
        return negative ? -v : v;
    }
};

// The run of 1 to 7 places at `at` (8 bytes readable there) into its length and value; false
// where there is none or it is longer. One or two places (most fractions of the tables: rates,
// heights) byte by byte, longer runs in one word. Not for the whole part: its lengths vary more
// from number to number, where the branches would be mispredicted and the word's count is not.
[[gnu::always_inline]] inline bool PlacesRun(const unsigned char* at, int& k, uint64_t& value) {
    const unsigned d0 = at[0] - '0';
    const unsigned d1 = at[1] - '0';
    if (d0 > 9) return false;
    if (d1 > 9) {
        k = 1;
        value = d0;
        return true;
    }
    if (static_cast<unsigned>(at[2] - '0') > 9) {
        k = 2;
        value = d0 * 10 + d1;
        return true;
    }
    uint64_t w;
    std::memcpy(&w, at, 8);
    k = LeadingDigits(w);
    if (k == 8) return false;
    value = EightDigits(w << (8 * (8 - k)));
    return true;
}

[[gnu::always_inline]] inline ShortNumber ReadShortNumber(const unsigned char* p, const unsigned char* end) {
    ShortNumber n;
    if constexpr (std::endian::native == std::endian::little) {
        const bool negative = *p == '-';
        const unsigned char* q = p + (negative ? 1 : 0);
        if (end - q < 8) return n;
        int k = 1;
        uint64_t m = 0;
        if (*q != '0') {
            uint64_t w;
            std::memcpy(&w, q, 8);
            k = LeadingDigits(w);
            if (k == 0 || k == 8) return n;
            m = EightDigits(w << (8 * (8 - k)));
        }
        if (EndsNumber(q[k])) {
            n.asInt = negative ? -static_cast<int32_t>(m) : static_cast<int32_t>(m);
            n.length = static_cast<std::size_t>(q + k - p);
            return n;
        }
        const unsigned char* f = q + k + 1;
        if (q[k] != '.' || end - f < 8) return n;
        int j = 1;
        uint64_t fraction = 0;
        if (!PlacesRun(f, j, fraction) || !EndsNumber(f[j])) return n;
        n.digits = m * kPow10[j] + fraction;
        n.places = j;
        n.negative = negative;
        n.isDouble = true;
        n.length = static_cast<std::size_t>(f + j - p);
    }
    return n;
}

// A whole number of 8 to 19 digits right before a ',', ']' or '}': the ids and times past 32
// bits that the short form leaves. As the reader's token: an Int up to 2^31 - 1 in magnitude,
// else a Long. `length` is 0 where the text is not of this form or too near its end.
struct WholeNumber {
    std::size_t length = 0;
    bool isLong = false;
    int64_t value = 0;
};

[[gnu::noinline]] inline WholeNumber ReadWholeNumber(const unsigned char* p, const unsigned char* end) {
    WholeNumber n;
    if constexpr (std::endian::native == std::endian::little) {
        const bool negative = *p == '-';
        const unsigned char* q = p + (negative ? 1 : 0);
        if (end - q < 17 || *q == '0') return n;
        uint64_t w;
        uint64_t w2;
        std::memcpy(&w, q, 8);
        std::memcpy(&w2, q + 8, 8);
        if (LeadingDigits(w) != 8) return n;
        const int k2 = LeadingDigits(w2);
        uint64_t m;
        int digits;
        if (k2 < 8) {
            if (!EndsNumber(q[8 + k2])) return n;
            m = EightDigits(w) * kPow10[k2] + (k2 == 0 ? 0 : EightDigits(w2 << (8 * (8 - k2))));
            digits = 8 + k2;
        } else {
            // 17 to 19 digits (ids and times in milliseconds of many tables): a third word.
            if (end - q < 24) return n;
            uint64_t w3;
            std::memcpy(&w3, q + 16, 8);
            const int k3 = LeadingDigits(w3);
            if (k3 == 0 || k3 > 3 || !EndsNumber(q[16 + k3])) return n;
            // Below 10^19, which 64 bits hold; past the range of a Long the lexer says so.
            m = (EightDigits(w) * 100000000 + EightDigits(w2)) * kPow10[k3] +
                EightDigits(w3 << (8 * (8 - k3)));
            if (m > (negative ? uint64_t{1} << 63 : uint64_t{INT64_MAX})) return n;
            digits = 16 + k3;
        }
        n.length = static_cast<std::size_t>(q + digits - p);
        n.isLong = m > 2147483647u;
        n.value = negative ? static_cast<int64_t>(0 - m) : static_cast<int64_t>(m);
    }
    return n;
}

}  // namespace tez::core::internal
