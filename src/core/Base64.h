// Standard Base64 (RFC 4648: "+" and "/", "=" padding, no line breaks), strict on decoding.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tez {

class Base64 {
  public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // White space is skipped. Throws FormatException for a length that is not a multiple of four,
    // a character outside the alphabet, or misplaced padding.
    static std::vector<uint8_t> Decode(std::string_view text);
};

}  // namespace tez
