// The hash and the equality of short texts (JSON keys and string values), for the key index of
// objects and the reader's interning: word at a time, the hash well mixed in its low bits.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tez::core::internal {

inline uint64_t Word8(const char* p) noexcept {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

inline uint64_t HashKey(std::string_view s) noexcept {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    const char* p = s.data();
    std::size_t n = s.size();
    auto step = [&h](uint64_t w) {
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    };
    uint64_t w = 0;
    if (n >= 8 && n <= 32) {
        // Texts of 8 to 32 bytes in four words, overlapping where shorter, without a branch: a
        // loop over lengths that vary from text to text mispredicts its exit.
        const std::size_t m = n > 16 ? 8 : 0;
        step(Word8(p) ^ std::rotl(Word8(p + m), 29));
        step(Word8(p + n - 8 - m));
        w = Word8(p + n - 8);
    } else {
        while (n >= 8) {
            step(Word8(p));
            p += 8;
            n -= 8;
        }
        // The last 0..7 bytes without a variable-length copy (overlapping loads are fine for a hash).
        if (n >= 4) {
            uint32_t a, b;
            std::memcpy(&a, p, 4);
            std::memcpy(&b, p + n - 4, 4);
            w = a | (uint64_t{b} << 32);
        } else if (n > 0) {
            w = static_cast<unsigned char>(p[0]) |
                (static_cast<unsigned>(static_cast<unsigned char>(p[n / 2])) << 8) |
                (static_cast<unsigned>(static_cast<unsigned char>(p[n - 1])) << 16);
        }
    }
    // A full final mix: the index takes the low bits, which a product alone leaves weak.
    h ^= w;
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

// Equality of n bytes; for short texts word compares beat a library call.
inline bool SameBytes(const char* a, const char* b, std::size_t n) noexcept {
    if (n >= 8 && n <= 32) {
        // Four words, overlapping where shorter, without a branch between them.
        const std::size_t m = n > 16 ? 8 : 0;
        const uint64_t d = (Word8(a) ^ Word8(b)) | (Word8(a + m) ^ Word8(b + m)) |
                           (Word8(a + n - 8 - m) ^ Word8(b + n - 8 - m)) |
                           (Word8(a + n - 8) ^ Word8(b + n - 8));
        return d == 0;
    }
    uint64_t x;
    uint64_t y;
    if (n >= 8) {
        for (; n > 8; a += 8, b += 8, n -= 8) {
            std::memcpy(&x, a, 8);
            std::memcpy(&y, b, 8);
            if (x != y) return false;
        }
        // The last word overlaps the one before: no byte loop for the tail.
        std::memcpy(&x, a + n - 8, 8);
        std::memcpy(&y, b + n - 8, 8);
        return x == y;
    }
    if (n >= 4) {
        uint32_t u;
        uint32_t v;
        std::memcpy(&u, a, 4);
        std::memcpy(&v, b, 4);
        if (u != v) return false;
        std::memcpy(&u, a + n - 4, 4);
        std::memcpy(&v, b + n - 4, 4);
        return u == v;
    }
    // One to three bytes (keys such as "-8" or "12"): the first, middle and last cover them all.
    if (n == 0) return true;
    return ((a[0] ^ b[0]) | (a[n / 2] ^ b[n / 2]) | (a[n - 1] ^ b[n - 1])) == 0;
}

}  // namespace tez::core::internal
