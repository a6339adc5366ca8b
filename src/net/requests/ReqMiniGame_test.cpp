/*
 * Checks the single purchase command of the mini-game.
 */
#include "net/requests/ReqMiniGame.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

// The two arguments differ, so swapping buyType and totalTimes would make the row fail.
TEST_F(RequestLink, ReqMiniGameBuysAUse) {
    const Sent rows[] = {
        {"BuyTimes",
         [] { ReqMiniGame::BuyTimes(2, 3); },
         {Env("c2s_minigame_cmd", R"({"buyType":2,"totalTimes":3})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
