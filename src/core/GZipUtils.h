// gzip (RFC 1952) compression of byte arrays and of texts carried as Base64. Decompression is
// capped like GZlib's (GZlib::maxInflatedLen). Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tez {

class GZipUtils {
  public:
    // One gzip member holding the data, at the default level.
    static std::vector<uint8_t> Compress(std::span<const uint8_t> _data);
    // The bytes of the first gzip member; InvalidDataException for corrupt, truncated or oversized data.
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> _data);
    // Base64 of Compress of the UTF-8 text.
    static std::string CompressString(std::string_view str);
    // Decompress of the Base64 text, read as UTF-8; FormatException for text that is not Base64.
    static std::string DecompressString(std::string_view str);
};

}  // namespace tez
