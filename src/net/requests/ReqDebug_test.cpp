#include "net/requests/ReqDebug.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

TEST_F(RequestLink, ReqDebugRequest) {
    const Sent rows[] = {
        {"DoDebug", [] { ReqDebug::DoDebug(); }, {Env("c2s_debug", R"({"actType":-100})")}},
        {"DoDebug again", [] { ReqDebug::DoDebug(); }, {Env("c2s_debug", R"({"actType":-100})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
