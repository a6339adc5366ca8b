// Packets as the socket engine frames them, for its tests: a 4-byte big-endian body length and
// the zlib stream of the text; and the reverse, for what a peer received.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GZlib.h"
#include "net/ByteArray.h"

namespace tez::sockets::test {

using Bytes = std::vector<uint8_t>;

inline Bytes Header(int32_t length) {
    ByteArray header;
    header.writeInt(length);
    return header.buffer;
}

// A packet whose body is given as it is (for bodies that are not zlib streams).
inline Bytes RawPacket(const Bytes& body) {
    Bytes packet = Header(static_cast<int32_t>(body.size()));
    packet.insert(packet.end(), body.begin(), body.end());
    return packet;
}

inline Bytes Packet(const std::string& text) {
    ByteArray body(Bytes(text.begin(), text.end()));
    body.compress();
    return RawPacket(body.buffer);
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The texts of the whole packets at the front of the stream.
inline std::vector<std::string> Texts(const Bytes& stream) {
    std::vector<std::string> texts;
    size_t at = 0;
    while (stream.size() - at >= 4) {
        const uint32_t n = (uint32_t{stream[at]} << 24) | (uint32_t{stream[at + 1]} << 16) |
                           (uint32_t{stream[at + 2]} << 8) | uint32_t{stream[at + 3]};
        if (stream.size() - at - 4 < n) break;
        const auto body = GZlib::DeCompressBytes1(std::span<const uint8_t>(stream.data() + at + 4, n));
        texts.emplace_back(body.begin(), body.end());
        at += 4 + n;
    }
    return texts;
}

}  // namespace tez::sockets::test
