#include "login/base/LoginBaseRegistration.h"

#include "login/base/AccountCls.h"

namespace tez {

void RegisterLoginBase() {
    // Answers no hook of a lower library and registers no names yet.
}

void ResetLoginBaseForTests() {
    AccountCls::ResetForTests();
}

}  // namespace tez
