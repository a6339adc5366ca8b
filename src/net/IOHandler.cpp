/*
 * Turns messages into length-prefixed packets on the way out and runs a state machine over the
 * received bytes on the way in. onDataRead loops over a chunk; a state either consumes bytes or
 * only switches to the next state, and _buffer keeps a partial header or body between calls.
 * Failures split in two: an undecodable body costs one packet, while a bad length resets the
 * parser and takes the socket down.
 */
#include "net/IOHandler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "net/ISocket.h"
#include "net/SocketEngine.h"

namespace tez::sockets {

void IOHandler::onDataWrite(ByteArray bytes) {
    ISocket* socket = _engine._socket.get();
    if (!socket || !socket->isConnected()) {
        _engine.enqueueActionForDispatch([] { SocketEngine::networkDisconnection(); });
        return;
    }
    ByteArray frame;
    try {
        // Compression comes first because the prefix must announce the compressed size, which is
        // what the reader counts.
        bytes.compress();
        frame.writeInt(static_cast<int32_t>(bytes.buffer.size()));
        frame.writeBytes(bytes.buffer);
    } catch (const std::exception& e) {
        _engine.log(platform::LogType::Error, std::string("onDataWrite() 出错了 ") + e.what());
        return;
    }
    if (!socket->send(frame.buffer)) {
        _engine.log(platform::LogType::Warning, "onDataWrite() 出错了");
        // The generation ties the error to this connection, so it is not taken for a failure of a
        // later one.
        _engine.enqueueStatusCallback(SocketCode::SendError, socket->generation());
    }
}

void IOHandler::reset() {
    _buffer = ByteArray();
    _expectedLength = -1;
    _skipBytes = 0;
    _readState = PacketReadState::WAIT_NEW_PACKET;
}

void IOHandler::append(std::span<const uint8_t> bytes) {
    _buffer.buffer.insert(_buffer.buffer.end(), bytes.begin(), bytes.end());
}

// Bytes 00 00 01 02 give 258; FF FF FF FB give -5, which is refused. Zero passes here, and such an
// empty body fails later, when it is inflated.
bool IOHandler::takeLength(const uint8_t* header) {
    const uint32_t raw = (static_cast<uint32_t>(header[0]) << 24) | (static_cast<uint32_t>(header[1]) << 16) |
                         (static_cast<uint32_t>(header[2]) << 8) | static_cast<uint32_t>(header[3]);
    _expectedLength = static_cast<int32_t>(raw);
    if (_expectedLength >= 0 && _expectedLength <= maxBodyLength) return true;
    // Nothing after a bad length can be trusted to start a packet: the link ends here.
    _engine.log(platform::LogType::Error,
                "Error handling data :invalid packet length " + std::to_string(_expectedLength));
    // The parser is cleared before the socket is told, and the false result makes onDataRead drop
    // the rest of the chunk.
    reset();
    if (ISocket* socket = _engine._socket.get()) socket->handleException(SocketCode::ExceptionOnReceive);
    return false;
}

void IOHandler::onDataRead(std::span<const uint8_t> data) {
    while (!data.empty()) {
        switch (_readState) {
            case PacketReadState::WAIT_NEW_PACKET:
                // Consumes nothing: the loop comes round again with the same data and reads it as
                // a header.
                _buffer = ByteArray();
                _expectedLength = -1;
                _readState = PacketReadState::WAIT_DATA_SIZE;
                break;
            case PacketReadState::WAIT_DATA_SIZE:
                if (data.size() >= static_cast<size_t>(HEADLEN)) {
                    if (!takeLength(data.data())) return;
                    data = data.subspan(HEADLEN);
                    _readState = PacketReadState::WAIT_DATA;
                } else {
                    append(data);
                    data = {};
                    _readState = PacketReadState::WAIT_DATA_SIZE_FRAGMENT;
                }
                break;
            case PacketReadState::WAIT_DATA_SIZE_FRAGMENT: {
                // _buffer holds the header bytes so far. After a first chunk of 3 bytes, need is
                // 1, and the rest of this chunk is already body.
                const size_t need = HEADLEN - _buffer.buffer.size();
                if (data.size() < need) {
                    append(data);
                    data = {};
                    break;
                }
                append(data.first(need));
                if (!takeLength(_buffer.buffer.data())) return;
                // The header bytes must go, since WAIT_DATA counts everything in _buffer as body.
                _buffer = ByteArray();
                _readState = PacketReadState::WAIT_DATA;
                data = data.subspan(need);
                break;
            }
            case PacketReadState::WAIT_DATA: {
                // With a length of 10 and 4 bytes buffered, need is 6; a chunk of 9 completes the
                // body and leaves 3 bytes for the next packet. For an empty body need is 0, but
                // the loop gets here only once another byte has arrived.
                const size_t need = static_cast<size_t>(_expectedLength) - _buffer.buffer.size();
                if (data.size() < need) {
                    append(data);
                    data = {};
                    break;
                }
                try {
                    append(data.first(need));
                    _buffer.uncompress();
                    _engine.onEventData(_buffer.buffer);
                    _readState = PacketReadState::WAIT_NEW_PACKET;
                    // Reached only when decoding and delivery both succeeded. After an exception
                    // data still starts at this packet's last bytes, which is why INVALID_DATA has
                    // to skip them.
                    data = data.subspan(need);
                } catch (const std::exception& e) {
                    _engine.log(platform::LogType::Error, std::string("Error handling data :") + e.what());
                    // The chunk is taken again from where this packet's remaining bytes begin,
                    // and exactly those are skipped.
                    _skipBytes = static_cast<int32_t>(need);
                    _readState = PacketReadState::INVALID_DATA;
                }
                break;
            }
            case PacketReadState::INVALID_DATA:
                if (_skipBytes != 0) {
                    const size_t drop = std::min(data.size(), static_cast<size_t>(_skipBytes));
                    data = data.subspan(drop);
                    _skipBytes -= static_cast<int32_t>(drop);
                } else {
                    _readState = PacketReadState::WAIT_NEW_PACKET;
                }
                break;
        }
    }
}

}  // namespace tez::sockets
