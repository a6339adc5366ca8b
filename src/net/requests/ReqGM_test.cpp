/*
 * Checks the command that a console line becomes, including when the info object is used a second
 * time.
 */
#include "net/requests/ReqGM.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

// The second row passes an empty line: the command still goes out, with "command" overwritten to
// "".
TEST_F(RequestLink, ReqGMSendsTheLineAsTyped) {
    const Sent rows[] = {
        {"ReqCmdLine",
         [] { ReqGM::ReqCmdLine("add_prop p_1 10"); },
         {Env("c2s_gm", R"({"gmType":"set_command","command":"add_prop p_1 10"})")}},
        {"ReqCmdLine again, overwriting",
         [] { ReqGM::ReqCmdLine(""); },
         {Env("c2s_gm", R"({"gmType":"set_command","command":""})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
