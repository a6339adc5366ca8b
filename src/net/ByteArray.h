// A growable byte buffer with zlib compression, and the home of the compressed-JSON string: a
// JSON value's text as UTF-8, one zlib stream, then standard Base64 (such strings begin "eJ").
// The static operations share one buffer: main thread only, not re-entrant. Inflating is capped
// by the core zlib helpers (GZlib::maxInflatedLen). Bad input raises; nothing is caught here.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ByteArray {
  public:
    using Bytes = std::vector<uint8_t>;

    // The content; replaced by every operation, never resized in place.
    Bytes buffer;
    // Read position; writes do not move it.
    int32_t _position = 0;

    ByteArray() = default;
    // Takes the bytes over as the buffer.
    explicit ByteArray(Bytes buf) : buffer(std::move(buf)) {}

    void writeBytes(const Bytes& data);
    // Appends data[ofs .. ofs + count - 1]; a range outside data raises ArgumentOutOfRangeException.
    void writeBytes(const Bytes& data, int32_t ofs, int32_t count);
    // Four bytes, most significant first.
    void writeInt(int32_t i);
    // The buffer becomes the zlib stream of its bytes (default level); position 0.
    void compress();
    // The buffer becomes the inflated bytes of its zlib stream; position 0. Raises
    // InvalidDataException for data that is not a zlib stream or inflates past the cap.
    void uncompress();

    static std::string GetCompressString(const TezJson::JsonData& json);
    // The text is not checked to be JSON.
    static std::string GetCompressString(std::string_view text);
    // Texts go to the text form, never through a JSON string value.
    static std::string GetCompressString(const std::string& text) {
        return GetCompressString(std::string_view(text));
    }
    static std::string GetCompressString(const char* text) {
        return GetCompressString(std::string_view(text));
    }
    // Raises FormatException (not Base64), InvalidDataException (not zlib) or the JSON reader's
    // error (not JSON).
    static TezJson::JsonData GetCompressJson(std::string_view base64);

    static void ResetForTests() { _buffer.reset(); }

  private:
    // Shared by the static operations, created on first use.
    static inline ProgramState<std::unique_ptr<ByteArray>> _buffer{"ByteArray._buffer"};
    static ByteArray& Shared();
};

}  // namespace tez
