/*
 * Packs text into Base64 of a zlib stream and unpacks it again, through one byte buffer shared by
 * the static functions. Packing loads the buffer, compresses it and encodes the result; unpacking
 * decodes, inflates and parses. Both load the buffer afresh, so a call does not depend on what the
 * previous one left there.
 */
#include "net/ByteArray.h"

#include "core/Base64.h"
#include "core/CoreExceptions.h"
#include "core/GZlib.h"
#include "core/json/JsonMapper.h"

namespace tez {

void ByteArray::writeBytes(const Bytes& data) {
    writeBytes(data, 0, static_cast<int32_t>(data.size()));
}

void ByteArray::writeBytes(const Bytes& data, int32_t ofs, int32_t count) {
    // The signs are tested before the casts, as a negative value would become a huge size_t.
    // Offset 1 with count 2 on two bytes gives 3 > 2 and throws before the buffer changes.
    if (ofs < 0 || count < 0 || static_cast<size_t>(ofs) + static_cast<size_t>(count) > data.size())
        throw ArgumentOutOfRangeException("Offset and length were out of bounds for the array.");
    // A new buffer of the exact size, as the buffer is never resized in place.
    Bytes next;
    next.reserve(buffer.size() + static_cast<size_t>(count));
    next.insert(next.end(), buffer.begin(), buffer.end());
    next.insert(next.end(), data.begin() + ofs, data.begin() + ofs + count);
    // The old buffer is intact until this move, so data may be this object's own buffer.
    buffer = std::move(next);
}

void ByteArray::writeInt(int32_t i) {
    // Shifts on the unsigned value keep the bit pattern: -2 is written as FF FF FF FE.
    const auto u = static_cast<uint32_t>(i);
    writeBytes(Bytes{static_cast<uint8_t>(u >> 24), static_cast<uint8_t>(u >> 16),
                     static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u)});
}

void ByteArray::compress() {
    buffer = GZlib::CompressBytes(buffer);
    _position = 0;
}

void ByteArray::uncompress() {
    buffer = GZlib::DeCompressBytes1(buffer);
    _position = 0;
}

ByteArray& ByteArray::Shared() {
    if (!_buffer) _buffer = std::make_unique<ByteArray>();
    return *_buffer;
}

std::string ByteArray::GetCompressString(const TezJson::JsonData& json) {
    return GetCompressString(json.ToJson());
}

std::string ByteArray::GetCompressString(std::string_view text) {
    ByteArray& shared = Shared();
    shared.buffer.assign(text.begin(), text.end());
    shared._position = 0;
    shared.compress();
    return Base64::Encode(shared.buffer);
}

TezJson::JsonData ByteArray::GetCompressJson(std::string_view base64) {
    // Decoding comes first, so text that is not Base64 throws with the shared buffer untouched.
    Bytes bytes = Base64::Decode(base64);
    ByteArray& shared = Shared();
    shared.buffer.clear();
    shared._position = 0;
    shared.writeBytes(bytes);
    shared.uncompress();
    return TezJson::JsonMapper::ToObject(
        std::string_view(reinterpret_cast<const char*>(shared.buffer.data()), shared.buffer.size()));
}

}  // namespace tez
