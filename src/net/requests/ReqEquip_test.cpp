#include "net/requests/ReqEquip.h"

#include <gtest/gtest.h>

#include "core/json/JsonMapper.h"
#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;
using TezJson::JsonMapper;

TEST_F(RequestLink, ReqEquipEnchantmentAndBatchReturn) {
    const auto keys = JsonMapper::ToObject(R"(["eq_1","eq_2"])");
    bool answered = false;
    const Sent rows[] = {
        {"EquipFumoUnlock",
         [] { ReqEquip::EquipFumoUnlock("eq_1"); },
         {Env("c2s_equip_fumo", R"({"equipKey":"eq_1"})")}},
        {"EquipFumoRef",
         [] { ReqEquip::EquipFumoRef("eq_1"); },
         {Env("c2s_equip_fumo_ref", R"({"equipKey":"eq_1"})")}},
        {"EquipFumoSelect",
         [] { ReqEquip::EquipFumoSelect("eq_1", 2); },
         {Env("c2s_equip_fumo_select", R"({"equipKey":"eq_1","selectIndex":2})")}},
        {"TryEquipGuiYuanBatch",
         [&] { answered = ReqEquip::TryEquipGuiYuanBatch(keys); },
         {Env("c2s_equip_guiyuan_batch", R"({"equipKeyList":["eq_1","eq_2"]})")}},
    };
    ExpectSent(rows);
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace tez
