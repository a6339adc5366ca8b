// The account window's configured list of login buttons, which the phone-account window reads to
// know whether there is another login kind to go back to. Least form: the list alone; the window
// itself comes with the account window. Main thread only.
#pragma once

#include "core/json/JsonData.h"

namespace tez {

class AccountMod {
  public:
    // The element names of the configured login buttons: the launch source's "sourceServer"
    // entry (its "accountBtnObj" for the client version, else its "default", else its
    // "accountBtns"), else the basic table's "accountBtns_" + source, else its "accountBtns".
    // None when nothing is configured.
    static TezJson::JsonData GetAccountBtns();
};

}  // namespace tez
