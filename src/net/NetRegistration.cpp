#include "net/NetRegistration.h"

#include "net/ByteArray.h"
#include "net/HttpNetworkManager.h"
#include "net/ShortConnection.h"

namespace tez {

void RegisterNet() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetNetForTests() {
    ByteArray::ResetForTests();
    HttpNetworkManager::ResetForTests();
    ShortConnection::ResetForTests();
}

}  // namespace tez
