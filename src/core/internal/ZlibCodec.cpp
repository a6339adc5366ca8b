/*
 * Runs zlib over whole buffers in memory. Deflate sizes its output up front and finishes in one
 * call; Inflate cannot know its output size, so it loops, growing the buffer a chunk at a time up
 * to the caller's limit. Each call sets up and ends its own z_stream, so calls share no state, and
 * zlib's return codes become exceptions.
 */
#include "core/internal/ZlibCodec.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

#include "core/CoreExceptions.h"
#include "core/GZlib.h"

namespace tez::core::internal {

namespace {

// Adding 16 makes zlib use the gzip wrapper: with MAX_WBITS at 15, zlib gives 15 and gzip 31.
int WindowBits(ZFormat format) {
    return format == ZFormat::Zlib ? MAX_WBITS : MAX_WBITS + 16;
}

const char* FormatName(ZFormat format) {
    return format == ZFormat::Zlib ? "zlib" : "gzip";
}

// zlib counts input in a uInt, so the casts to avail_in would silently cut a larger size.
void CheckSize(std::span<const uint8_t> input) {
    if (input.size() > std::numeric_limits<uInt>::max())
        throw ArgumentException("The data is too large to compress.");
}

}  // namespace

std::vector<uint8_t> Deflate(std::span<const uint8_t> input, ZFormat format) {
    CheckSize(input);
    z_stream zs{};
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(format), 8, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw InvalidOperationException("The compressor could not be set up.");
    }
    std::vector<uint8_t> out(deflateBound(&zs, static_cast<uLong>(input.size())));
    zs.next_in = const_cast<Bytef*>(input.data());
    zs.avail_in = static_cast<uInt>(input.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    // deflateBound leaves room for the whole stream, so one finishing call completes it.
    const int ret = deflate(&zs, Z_FINISH);
    // Trims the bound to the bytes written. The stream is ended before `ret` is checked, so the
    // throw leaks nothing.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (ret != Z_STREAM_END) throw InvalidOperationException("The compressor did not finish the stream.");
    return out;
}

std::vector<uint8_t> Inflate(std::span<const uint8_t> input, ZFormat format, std::size_t maxOutput,
                             std::size_t chunkSize) {
    CheckSize(input);
    z_stream zs{};
    if (inflateInit2(&zs, WindowBits(format)) != Z_OK) {
        throw InvalidOperationException("The decompressor could not be set up.");
    }
    // Frees zlib's state on the return and on every throw, including a failed allocation in the
    // loop.
    struct EndOnExit {
        z_stream* zs;
        ~EndOnExit() { inflateEnd(zs); }
    } endOnExit{&zs};

    zs.next_in = const_cast<Bytef*>(input.data());
    zs.avail_in = static_cast<uInt>(input.size());
    std::vector<uint8_t> out;
    for (;;) {
        // Room for one byte past the limit, so that passing it is seen without inflating further.
        const std::size_t old = out.size();
        // With maxOutput 10 and chunkSize 4 the rooms are 4, 4 and 3.
        const std::size_t room = std::min(chunkSize, maxOutput + 1 - old);
        if (old + room > out.capacity()) {
            // Geometric growth, but never reserving past the limit.
            out.reserve(std::min(std::max(out.capacity() * 2, old + room), maxOutput + 1));
        }
        out.resize(old + room);
        // Set again each round, since growing may have moved the buffer.
        zs.next_out = out.data() + old;
        zs.avail_out = static_cast<uInt>(room);
        const int ret = inflate(&zs, Z_NO_FLUSH);
        // Drops the unfilled tail, so the next round appends right after the real data.
        out.resize(old + room - zs.avail_out);
        if (out.size() > maxOutput) {
            throw InvalidDataException("The " + std::string(FormatName(format)) +
                                       " data inflates to more than the limit of " +
                                       std::to_string(maxOutput) + " bytes.");
        }
        if (ret == Z_STREAM_END) return out;
        // Input used up with output room left means the stream wants more bytes; a full output may
        // only need another round.
        if (ret == Z_BUF_ERROR || (ret == Z_OK && zs.avail_in == 0 && zs.avail_out != 0)) {
            throw InvalidDataException("The " + std::string(FormatName(format)) + " data is truncated.");
        }
        if (ret != Z_OK) {
            throw InvalidDataException("The " + std::string(FormatName(format)) + " data is corrupt: " +
                                       (zs.msg != nullptr ? zs.msg : "error " + std::to_string(ret)) + ".");
        }
    }
}

}  // namespace tez::core::internal
