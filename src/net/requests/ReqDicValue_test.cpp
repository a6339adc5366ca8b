#include "net/requests/ReqDicValue.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

TEST_F(RequestLink, ReqDicValueSetsANamedInteger) {
    const Sent rows[] = {
        {"ReqSetDicValueInt",
         [] { ReqDicValue::ReqSetDicValueInt("cardRate_1", 0); },
         {Env("c2s_set_dic_value", R"({"keyName":"cardRate_1","value":0})")}},
        {"ReqSetDicValueInt negative",
         [] { ReqDicValue::ReqSetDicValueInt("k", -7); },
         {Env("c2s_set_dic_value", R"({"keyName":"k","value":-7})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
