// zlib streams (RFC 1950) for the configuration store and the compressed frames: compress byte
// arrays and inflate them again, optionally into one shared output buffer that only grows.
// Inflated output is capped (maxInflatedLen): data from a server or another player is never
// trusted to stay small. Main thread only: the shared buffer is one static array.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <span>
#include <sstream>
#include <vector>

#include "core/CoreExceptions.h"
#include "core/state/ProgramState.h"

namespace tez {

// Corrupt, truncated or oversized compressed data.
class InvalidDataException : public TezException {
  public:
    using TezException::TezException;
};

class GZlib {
  public:
    using Bytes = std::vector<uint8_t>;

    static constexpr int BUFFER_SIZE = 4096;
    static constexpr int INITIAL_BUFFER_LEN = 1280000;
    static constexpr int DEFAULT_MAX_INFLATED_LEN = 64 * 1024 * 1024;

    // The shared output buffer of DeCompressBytes; its size is maxLen.
    static inline ProgramState<std::shared_ptr<Bytes>> outputBytes{
        "GZlib.outputBytes", std::make_shared<Bytes>(INITIAL_BUFFER_LEN)};
    static inline ProgramState<int> maxLen{"GZlib.maxLen", INITIAL_BUFFER_LEN};
    // The largest inflated size accepted by every inflating call (GZipUtils too).
    static inline ProgramState<int> maxInflatedLen{"GZlib.maxInflatedLen", DEFAULT_MAX_INFLATED_LEN};
    static std::size_t InflateLimit();

    // Copies the input to the output in BUFFER_SIZE chunks until the input ends, then flushes.
    static void CopyStream(std::istream& input, std::ostream& output);
    // The zlib stream of the whole array at the default level.
    static Bytes CompressBytes(std::span<const uint8_t> sourceByte);
    // The zlib stream of the source's remaining bytes, in a new stream positioned at its end.
    static std::stringstream CompressStream(std::istream& sourceStream);
    // Inflates sourceByte[startIndex .. startIndex + len - 1]; nowLen = the inflated length.
    // With useCacheByte the result is outputBytes itself (grown to fit when needed), of which only
    // the first nowLen bytes are this call's and which the next such call overwrites; else a new
    // array of exactly nowLen bytes. Throws ArgumentException for a range outside the array and
    // InvalidDataException for bad data or output above maxInflatedLen.
    static std::shared_ptr<const Bytes> DeCompressBytes(std::span<const uint8_t> sourceByte, int len,
                                                        int& nowLen, int startIndex, bool useCacheByte);
    // The inflated bytes of the source's remaining bytes, in a new stream positioned at its end.
    static std::stringstream DeCompressStream(std::istream& sourceStream);
    static std::stringstream DeCompressStream1(std::istream& sourceStream) {
        return DeCompressStream(sourceStream);
    }
    // The inflated bytes of the whole array.
    static Bytes DeCompressBytes1(std::span<const uint8_t> sourceByte);
};

}  // namespace tez
