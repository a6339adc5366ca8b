// The 64-bit hash of a short text (JSON keys and string values), for the key index of objects
// and the reader's interning memo. Word-at-a-time and well mixed in its low bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace TezJson::detail {

inline uint64_t HashKey(std::string_view s) noexcept {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    const char* p = s.data();
    std::size_t n = s.size();
    while (n >= 8) {
        uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
        p += 8;
        n -= 8;
    }
    // The last 0..7 bytes without a variable-length copy (overlapping loads are fine for a hash).
    uint64_t w = 0;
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
    // A full final mix: the index takes the low bits, which a product alone leaves weak.
    h ^= w;
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDull;
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 33);
}

}  // namespace TezJson::detail
