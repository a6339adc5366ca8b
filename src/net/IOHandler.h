// The socket engine's framing. A packet is a 4-byte big-endian signed body length N and a body
// of N bytes, one zlib stream of a message's UTF-8 text. onDataWrite frames one message on the
// send thread; onDataRead takes received bytes in chunks of any size on the read thread and
// hands every decoded body to the engine. A body that does not inflate is logged and skipped;
// a length that is negative or above maxBodyLength is invalid data that ends the link. One
// thread at a time reads (the connection's read thread); reset starts a new stream.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "core/state/ProgramState.h"
#include "net/ByteArray.h"
#include "net/SocketEnums.h"

namespace tez::sockets {

class SocketEngine;

class IOHandler {
  public:
    static constexpr int32_t HEADLEN = 4;
    static constexpr int32_t DEFAULT_MAX_BODY_LENGTH = 16 * 1024 * 1024;
    // The longest body a length prefix may announce (a setting; inflated bodies are capped by
    // GZlib::maxInflatedLen).
    static inline std::atomic<int32_t> maxBodyLength{DEFAULT_MAX_BODY_LENGTH};  // kept: reset below
    static inline StateReset maxBodyLengthReset{"IOHandler.maxBodyLength",
                                                [] { maxBodyLength = DEFAULT_MAX_BODY_LENGTH; }};

    explicit IOHandler(SocketEngine& engine) : _engine(engine) {}

    // Compresses and frames the bytes and writes them to the engine's socket. When the socket
    // is not connected the message is dropped and the main thread is told the link is down.
    void onDataWrite(ByteArray bytes);
    void onDataRead(std::span<const uint8_t> data);
    // Forgets any partial packet: a new connection starts a new stream.
    void reset();

    PacketReadState readState() const { return _readState; }

    static void ResetForTests() { maxBodyLength = DEFAULT_MAX_BODY_LENGTH; }

  private:
    // Appends to _buffer in place: appending through ByteArray copies the whole buffer each
    // time, quadratic over a large packet arriving in small chunks.
    void append(std::span<const uint8_t> bytes);
    // Reads the length from the four header bytes; false (and the link ended) when invalid.
    bool takeLength(const uint8_t* header);

    ByteArray _buffer;
    int32_t _expectedLength = -1;
    int32_t _skipBytes = 0;
    PacketReadState _readState = PacketReadState::WAIT_NEW_PACKET;
    SocketEngine& _engine;
};

}  // namespace tez::sockets
