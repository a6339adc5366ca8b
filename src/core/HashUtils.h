// CRC-16/MODBUS and the short decimal keys derived from it, used as cache file names of
// downloaded pictures.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tez {

class HashUtils {
  public:
    // High byte first, then low byte; no bytes give {0, 0}, not the initial 0xFFFF.
    static std::array<uint8_t, 2> CRC16(std::span<const uint8_t> data);
    // CRC16 of the UTF-8 bytes, combined as first + 256 × second (the CRC with its bytes
    // swapped), 0 … 65535.
    static int ToCRC16(std::string_view content);
    // Decimal ToCRC16 of the text without "." and "/", then decimal ToCRC16 of the whole text.
    static std::string ToUrlCRC(std::string_view _url);
};

}  // namespace tez
