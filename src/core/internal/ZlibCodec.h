// One-shot deflate and inflate over zlib, in the zlib (RFC 1950) or gzip (RFC 1952) format,
// shared by GZlib and GZipUtils. Inflating stops with InvalidDataException once the output would
// pass the caller's limit, so a small hostile stream cannot exhaust memory.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tez::core::internal {

enum class ZFormat { Zlib, Gzip };

// The whole input compressed at the default level.
std::vector<uint8_t> Deflate(std::span<const uint8_t> input, ZFormat format);
// The inflated bytes of the first stream in the input (bytes after its end are ignored).
// Throws InvalidDataException for corrupt or truncated data and for output above maxOutput bytes.
std::vector<uint8_t> Inflate(std::span<const uint8_t> input, ZFormat format, std::size_t maxOutput,
                             std::size_t chunkSize);

}  // namespace tez::core::internal
