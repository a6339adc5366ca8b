/*
 * If a heartbeat is running, sleeps a millisecond at a time until an event is pending, the socket
 * is null or `maxMs` sleeps are spent.
 */
#include "main/HeartbeatWait.h"

#include <chrono>
#include <thread>

#include "net/LongConnectionManager.h"
#include "net/handlers/RTime.h"

namespace tez {

void AwaitHeartbeatAnswer(int maxMs) {
    if (!RTime::instance().heartCor.IsRunning()) return;
    const auto& socket = LongConnectionManager::socket.Get();
    for (int ms = 0; ms < maxMs && socket != nullptr && socket->PendingEvents() == 0; ++ms)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace tez
