/*
 * Turns raw bytes into UTF-8 text, one output character per byte for ASCII, otherwise by decoding
 * and re-encoding each code point so that invalid input comes out as U+FFFD.
 */
#include "core/TextDecoding.h"

#include <string_view>

#include "core/Utf16.h"

namespace tez {

std::string TextDecoding::Decode(std::span<const uint8_t> bytes, TextEncoding encoding) {
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string out;
    out.reserve(raw.size());
    if (encoding == TextEncoding::ASCII) {
        for (char c : raw) out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
        return out;
    }
    // DecodeOne moves pos forward by at least one byte, so the loop ends on broken input too.
    for (std::size_t pos = 0; pos < raw.size();) Utf16::AppendUtf8(out, Utf16::DecodeOne(raw, pos));
    return out;
}

}  // namespace tez
