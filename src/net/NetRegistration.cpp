#include "net/NetRegistration.h"

#include "net/ByteArray.h"
#include "net/HttpNetworkManager.h"
#include "net/Launch.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "net/ShortConnection.h"

namespace tez {

void RegisterNet() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetNetForTests() {
    ByteArray::ResetForTests();
    HttpNetworkManager::ResetForTests();
    ShortConnection::ResetForTests();
    LongConnectionManager::ResetForTests();
    LongConnection::ResetForTests();
    Launch::ResetForTests();
}

}  // namespace tez
