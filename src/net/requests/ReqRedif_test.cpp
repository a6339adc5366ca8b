/*
 * Checks the four conscription commands and that they don't inherit keys from one another.
 */
#include "net/requests/ReqRedif.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

// The recruit comes first on purpose: it puts "recruitNum" into the shared object, and the cancel
// that follows must send "type" alone. Type 0 is sent like the others and not left out.
TEST_F(RequestLink, ReqRedifEachCommandCarriesOnlyItsOwnKeys) {
    const Sent rows[] = {
        {"RedifRecruit",
         [] { ReqRedif::RedifRecruit(500, 2); },
         {Env("c2s_redif_recruit", R"({"recruitNum":500,"type":2})")}},
        {"RedifCancel after a recruit",
         [] { ReqRedif::RedifCancel(2); },
         {Env("c2s_redif_cancel", R"({"type":2})")}},
        {"RedifFull", [] { ReqRedif::RedifFull(0); }, {Env("c2s_redif_full", R"({"type":0})")}},
        {"RedifAuto", [] { ReqRedif::RedifAuto(1); }, {Env("c2s_redif_auto", R"({"type":1})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
