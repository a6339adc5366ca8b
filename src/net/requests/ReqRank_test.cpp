/*
 * Checks that each ranking request goes out under its own command with the city it was given. Two
 * different cities are used, so an id left in the shared object by the first call would be
 * noticed.
 */
#include "net/requests/ReqRank.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

TEST_F(RequestLink, ReqRankCityRankings) {
    const Sent rows[] = {
        {"GetCityTimeRank",
         [] { ReqRank::GetCityTimeRank("c_luoyang"); },
         {Env("c2s_get_city_time", R"({"city":"c_luoyang"})")}},
        {"GetCityRoundsRank",
         [] { ReqRank::GetCityRoundsRank("c_xuchang"); },
         {Env("c2s_get_city_round", R"({"city":"c_xuchang"})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
