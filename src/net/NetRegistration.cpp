#include "net/NetRegistration.h"

#include "net/ByteArray.h"
#include "net/HttpNetworkManager.h"
#include "net/IOHandler.h"
#include "net/Launch.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "net/ShortConnection.h"
// Lists the engine's hook in every program that registers this library.
#include "net/SocketEngine.h"

namespace tez {

void RegisterNet() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetNetForTests() {
    ByteArray::ResetForTests();
    HttpNetworkManager::ResetForTests();
    ShortConnection::ResetForTests();
    sockets::IOHandler::ResetForTests();
    LongConnectionManager::ResetForTests();
    LongConnection::ResetForTests();
    Launch::ResetForTests();
}

}  // namespace tez
