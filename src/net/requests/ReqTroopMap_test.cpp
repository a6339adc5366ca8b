/*
 * Golden table of the three troop-map requests, compared as exact text with what the loopback peer
 * received.
 */
#include "net/requests/ReqTroopMap.h"

#include <gtest/gtest.h>

#include "core/json/JsonMapper.h"
#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;
using TezJson::JsonMapper;

TEST_F(RequestLink, ReqTroopMapSlots) {
    // The reset follows the level-up on the same paramJson, so its row also shows that goldType
    // does not linger.
    const Sent rows[] = {
        {"TroopMapActive",
         [] { ReqTroopMap::TroopMapActive("g1", 2); },
         {Env("c2s_gen_troop_map_active", R"({"genId":"g1","pos":2})")}},
        {"TroopMapLevelUp",
         [] { ReqTroopMap::TroopMapLevelUp("g1", 2, 1); },
         {Env("c2s_gen_troop_map_level_up", R"({"genId":"g1","pos":2,"goldType":1})")}},
        {"TroopMapReset",
         [] { ReqTroopMap::TroopMapReset("g1", 2); },
         {Env("c2s_gen_troop_map_reset", R"({"genId":"g1","pos":2})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
