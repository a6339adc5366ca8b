// A WebSocket server on loopback that breaks the protocol on cue and then holds the connection:
// it answers one upgrade by hand, sends the raw frames a test gives it (text that is not UTF-8,
// a frame over the client's limit) and never answers a close or ends the link itself. Built on
// LoopbackSocketPeer; the waits are bounded like its own.
#pragma once

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "tests/support/LoopbackSocketPeer.h"

namespace tez::test {

class HostileWebSocketPeer {
  public:
    std::string Url(const std::string& target = "/") const { return "ws://" + tcp_.TcpAddress() + target; }

    // Waits for the client's upgrade request and accepts it; false when none came in time.
    bool AnswerUpgrade(std::chrono::milliseconds limit = LoopbackSocketPeer::kWaitLimit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        std::string request;
        while (request.find("\r\n\r\n") == std::string::npos) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            const LoopbackSocketPeer::Bytes got = tcp_.Received();
            request.assign(got.begin(), got.end());
        }
        upgradeBytes_ = request.size();
        const std::string key = HeaderValue(request, "sec-websocket-key");
        tcp_.Send(
            BytesOf("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                    "Sec-WebSocket-Accept: " +
                    AcceptOf(key) + "\r\n\r\n"));
        return true;
    }

    // One unmasked frame, FIN set, with a 7-, 16- or 64-bit length as the payload needs.
    void SendFrame(uint8_t opcode, const std::string& payload) {
        LoopbackSocketPeer::Bytes frame{static_cast<uint8_t>(0x80 | opcode)};
        const uint64_t n = payload.size();
        if (n < 126) {
            frame.push_back(static_cast<uint8_t>(n));
        } else if (n <= 0xFFFF) {
            frame.push_back(126);
            for (int shift : {8, 0}) frame.push_back(static_cast<uint8_t>(n >> shift));
        } else {
            frame.push_back(127);
            for (int shift = 56; shift >= 0; shift -= 8) frame.push_back(static_cast<uint8_t>(n >> shift));
        }
        frame.insert(frame.end(), payload.begin(), payload.end());
        tcp_.Send(std::move(frame));
    }
    void SendText(const std::string& payload) { SendFrame(0x1, payload); }

    // What the client sent after its upgrade request (its frames, masked).
    size_t FrameBytesReceived() const { return tcp_.Received().size() - upgradeBytes_; }
    bool ClientEnded() const { return tcp_.PeerEnded(); }
    int Accepted() const { return tcp_.Accepted(); }

  private:
    static std::string HeaderValue(const std::string& request, const std::string& lowerName) {
        std::string lower;
        for (char c : request)
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        const size_t at = lower.find("\r\n" + lowerName + ":");
        if (at == std::string::npos) return {};
        size_t start = at + 3 + lowerName.size();
        while (start < request.size() && request[start] == ' ') ++start;
        return request.substr(start, request.find("\r\n", start) - start);
    }
    static std::string AcceptOf(const std::string& key) {
        const std::string text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
        unsigned char digest[SHA_DIGEST_LENGTH];
        SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
        unsigned char out[64] = {};
        const int n = EVP_EncodeBlock(out, digest, SHA_DIGEST_LENGTH);
        return std::string(reinterpret_cast<const char*>(out), static_cast<size_t>(n));
    }

    LoopbackSocketPeer tcp_;
    size_t upgradeBytes_ = 0;
};

}  // namespace tez::test
