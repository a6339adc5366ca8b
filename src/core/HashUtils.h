// CRC-16/MODBUS and the short decimal keys derived from it, and SHA-256 digests for names of
// cache files.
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
    // 64 lower-case hexadecimal digits of the SHA-256 of the bytes: names that do not collide.
    static std::string Sha256Hex(std::string_view content);
    // 32 lower-case hexadecimal digits of the MD5 of the bytes.
    static std::string Md5Hex(std::string_view content);
};

}  // namespace tez
