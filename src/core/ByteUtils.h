// 64-bit bit operations on signed values, and 32-bit unsigned shifts. Shift counts are taken
// modulo the width, as the data that calls these expects.
#pragma once

#include <cstdint>

namespace tez {

class ByteUtils {
  public:
    static int64_t OR(int64_t v0, int64_t v1) { return v0 | v1; }
    static int64_t AND(int64_t v0, int64_t v1) { return v0 & v1; }
    static int64_t XOR(int64_t v0, int64_t v1) { return v0 ^ v1; }
    static int64_t NOT(int64_t v0) { return ~v0; }
    static int64_t LEFT(int64_t v0, int num) {
        return static_cast<int64_t>(static_cast<uint64_t>(v0) << (num & 63));
    }
    // Arithmetic: the sign is kept.
    static int64_t RIGHT(int64_t v0, int num) { return v0 >> (num & 63); }
    static uint32_t IntLeft(uint32_t v0, int num) { return v0 << (num & 31); }
    static uint32_t IntRight(uint32_t v0, int num) { return v0 >> (num & 31); }
};

}  // namespace tez
