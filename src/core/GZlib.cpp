/*
 * Compresses and inflates zlib data held in byte arrays or streams. Stream input is first
 * collected into an array, passed through the codec and written to a new stream. The inflating
 * calls share one size limit, and DeCompressBytes can also place its result in a static buffer
 * reused between calls.
 */
#include "core/GZlib.h"

#include <algorithm>
#include <cstring>

#include "core/internal/ZlibCodec.h"

namespace tez {

namespace {

constexpr std::size_t kInflateChunk = 64 * 1024;

GZlib::Bytes ReadRemaining(std::istream& input) {
    std::ostringstream collected(std::ios::binary);
    GZlib::CopyStream(input, collected);
    const std::string_view text = collected.view();
    return GZlib::Bytes(text.begin(), text.end());
}

std::stringstream StreamAtEnd(const GZlib::Bytes& bytes) {
    std::stringstream out(std::ios::in | std::ios::out | std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Moves the read position to the end as well, so a caller must seek back to 0 before reading
    // the result.
    out.seekg(0, std::ios::end);
    return out;
}

GZlib::Bytes Inflate(std::span<const uint8_t> data) {
    return core::internal::Inflate(data, core::internal::ZFormat::Zlib, GZlib::InflateLimit(), kInflateChunk);
}

}  // namespace

void GZlib::CopyStream(std::istream& input, std::ostream& output) {
    char buffer[BUFFER_SIZE];
    // A short last read sets the fail state yet still delivers bytes, hence the gcount test. For
    // 10000 bytes the chunks are 4096, 4096 and 1808.
    while (input.read(buffer, BUFFER_SIZE) || input.gcount() > 0) {
        output.write(buffer, input.gcount());
    }
    output.flush();
}

GZlib::Bytes GZlib::CompressBytes(std::span<const uint8_t> sourceByte) {
    return core::internal::Deflate(sourceByte, core::internal::ZFormat::Zlib);
}

std::stringstream GZlib::CompressStream(std::istream& sourceStream) {
    return StreamAtEnd(CompressBytes(ReadRemaining(sourceStream)));
}

std::shared_ptr<const GZlib::Bytes> GZlib::DeCompressBytes(std::span<const uint8_t> sourceByte, int len,
                                                           int& nowLen, int startIndex, bool useCacheByte) {
    // Negative values are ruled out before the casts to an unsigned type, and the length is
    // compared with what remains after startIndex, so no sum can overflow. With 20 bytes and
    // startIndex 5, len 15 passes and 16 throws.
    if (startIndex < 0 || len < 0 || static_cast<std::size_t>(startIndex) > sourceByte.size() ||
        static_cast<std::size_t>(len) > sourceByte.size() - static_cast<std::size_t>(startIndex)) {
        throw ArgumentException(
            "Offset and length were out of bounds for the array or count is greater than the number of "
            "elements "
            "from index to the end of the source collection.");
    }
    // Inflates into a separate array first: if this throws, nowLen, outputBytes and maxLen keep
    // their earlier values.
    Bytes inflated =
        Inflate(sourceByte.subspan(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(len)));
    nowLen = static_cast<int>(inflated.size());
    if (!useCacheByte) return std::make_shared<const Bytes>(std::move(inflated));
    if (nowLen > maxLen) {
        // A new array: one handed out earlier stays valid, no longer shared.
        outputBytes = std::make_shared<Bytes>(static_cast<std::size_t>(nowLen));
        // Must change together with outputBytes, because maxLen decides whether the next result
        // fits.
        maxLen = nowLen;
    }
    // An empty result leaves the shared buffer as it was; nowLen 0 tells the caller that none of
    // it is valid.
    if (nowLen > 0) std::memcpy(outputBytes->data(), inflated.data(), inflated.size());
    return outputBytes;
}

std::stringstream GZlib::DeCompressStream(std::istream& sourceStream) {
    return StreamAtEnd(Inflate(ReadRemaining(sourceStream)));
}

GZlib::Bytes GZlib::DeCompressBytes1(std::span<const uint8_t> sourceByte) {
    return Inflate(sourceByte);
}

std::size_t GZlib::InflateLimit() {
    // A negative limit becomes 0; cast directly to size_t it would turn into a huge one.
    return static_cast<std::size_t>(std::max<int>(0, maxInflatedLen));
}

}  // namespace tez
