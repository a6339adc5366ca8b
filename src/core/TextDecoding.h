// Bytes to text in a named encoding, as received data is read: UTF-8 with each invalid sequence
// replaced by U+FFFD, or ASCII with every byte above 0x7F read as "?". The result is UTF-8.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tez {

enum class TextEncoding { UTF8, ASCII };

class TextDecoding {
  public:
    static std::string Decode(std::span<const uint8_t> bytes, TextEncoding encoding);
};

}  // namespace tez
