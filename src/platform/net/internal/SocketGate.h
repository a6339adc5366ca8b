// The state both socket kinds share across threads: open once connected, closed once Close
// ran (for good), and the lock under which Close and the connecting thread agree on who may
// touch the socket.
#pragma once

#include <atomic>
#include <mutex>

#include "platform/net/SocketError.h"

namespace tez::platform::internal {

struct SocketGate {
    std::mutex mutex;
    std::atomic<bool> open{false};
    std::atomic<bool> closed{false};

    void RequireOpen() const {
        if (!open) throw SocketException(SocketError::NotConnected, "not connected");
    }
    void RequireWritable() const {
        RequireOpen();
        if (closed) throw SocketException(SocketError::Shutdown, "socket closed");
    }
};

}  // namespace tez::platform::internal
