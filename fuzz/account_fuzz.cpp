// libFuzzer target for the login server's verification reply, read into the account model: any
// text that parses as JSON is given to AccountCls::ResetData with a clear, then again over what
// it left (the update of a later verification). A record that does not read ends the call with
// the library's error; nothing else may escape, and after either outcome:
//  - each server is filed under its own id;
//  - the account's questions (recommended server and role, the default server and role, each
//    server's roles, the current server and role) answer without a crash, and name what the
//    maps hold.
#include <cstdint>
#include <string>

#include "core/LogLevel.h"
#include "core/Logger.h"
#include "fuzz/FuzzAccountModel.h"
#include "fuzz/FuzzJsonInput.h"
#include "login/base/AccountCls.h"

namespace {

using tez::AccountCls;
using tez::fuzz::CheckModel;
using tez::fuzz::NeverThrows;
using tez::fuzz::Refusable;

void Read(const TezJson::JsonData& json, bool doClear) {
    NeverThrows("AccountCls::ResetData", [&] { Refusable([&] { AccountCls::ResetData(json, doClear); }); });
    CheckModel();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        // The record's line is masked and built all the same; only its output is off.
        tez::Logger::currentLogLevels = tez::LogLevel::NONE;
        return true;
    }();
    (void)quiet;
    TezJson::JsonData json;
    if (!tez::fuzz::ParseInput(data, size, json)) return 0;
    AccountCls::ResetForTests();
    Read(json, true);
    Read(json, false);
    AccountCls::ResetForTests();
    return 0;
}
