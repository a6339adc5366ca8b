#include "net/requests/ReqBasic.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

TEST_F(RequestLink, ReqBasicRenameHeadAndGiftCode) {
    const Sent rows[] = {
        {"ModifyName paid with the prop",
         [] { ReqBasic::ModifyName("曹孟德", 1); },
         {Env("c2s_rid_basic", R"({"actType":1,"newName":"曹孟德"})")}},
        {"ModifyName paid the other way",
         [] { ReqBasic::ModifyName("A", 2); },
         {Env("c2s_rid_basic", R"({"actType":2,"newName":"A"})")}},
        {"ModifyHead",
         [] { ReqBasic::ModifyHead("head_7"); },
         {Env("c2s_rid_basic", R"({"actType":3,"iconId":"head_7"})")}},
        {"GiftCode",
         [] { ReqBasic::GiftCode("XK-42\"q"); },
         {Env("c2s_use_gift_code", R"({"code":"XK-42\"q"})")}},
        // A text with no value (the callers' null) goes out as the empty text, never as null.
        {"GiftCode without text",
         [] { ReqBasic::GiftCode(std::string_view{}); },
         {Env("c2s_use_gift_code", R"({"code":""})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
