/*
 * Routes the socket engine's network-disconnection hook to Launch, whose instance is fetched when
 * the hook fires and not at registration.
 */
#include "net/NetRegistration.h"

#include "net/ByteArray.h"
#include "net/HttpNetworkManager.h"
#include "net/IOHandler.h"
#include "net/Launch.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "net/ShortConnection.h"
#include "net/SocketEngine.h"

namespace tez {

void RegisterNet() {
    sockets::SocketEngine::networkDisconnection.Install([] { Launch::Instance().NetworkDisconnection(); });
}

}  // namespace tez
