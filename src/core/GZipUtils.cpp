/*
 * Wraps the shared zlib codec in its gzip format, and adds a text form that carries the compressed
 * bytes as Base64.
 */
#include "core/GZipUtils.h"

#include "core/Base64.h"
#include "core/GZlib.h"
#include "core/TextDecoding.h"
#include "core/internal/ZlibCodec.h"

namespace tez {

std::vector<uint8_t> GZipUtils::Compress(std::span<const uint8_t> _data) {
    return core::internal::Deflate(_data, core::internal::ZFormat::Gzip);
}

std::vector<uint8_t> GZipUtils::Decompress(std::span<const uint8_t> _data) {
    // The limit is read from GZlib on every call, so a change to maxInflatedLen applies to the
    // next one.
    return core::internal::Inflate(_data, core::internal::ZFormat::Gzip, GZlib::InflateLimit(),
                                   GZlib::BUFFER_SIZE);
}

std::string GZipUtils::CompressString(std::string_view str) {
    return Base64::Encode(Compress(std::span(reinterpret_cast<const uint8_t*>(str.data()), str.size())));
}

std::string GZipUtils::DecompressString(std::string_view str) {
    // Undoes CompressString in reverse order: Base64, then gzip, then UTF-8.
    return TextDecoding::Decode(Decompress(Base64::Decode(str)), TextEncoding::UTF8);
}

}  // namespace tez
