/*
 * Checks the JSON of a plain prop use and of a use with choices.
 */
#include "net/requests/ReqProp.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

TEST_F(RequestLink, ReqPropUsesAndChoices) {
    // Choice 0 is taken twice and choice 3 once. The row's lambda captures this object by
    // reference, so it has to live until ExpectSent has run. The second row must also be free of
    // the "num" that the first one sent.
    TezJson::JsonData choices(TezJson::JsonType::Object);
    choices.SetInt("0", 2);
    choices.SetInt("3", 1);
    const Sent rows[] = {
        {"UseProp",
         [] { ReqProp::UseProp("p_1001", 5); },
         {Env("c2s_rid_prop", R"({"propKey":"p_1001","num":5,"actType":0})")}},
        {"UseSelectProp",
         [&] { ReqProp::UseSelectProp("p_2002", choices); },
         {Env("c2s_rid_prop", R"({"propKey":"p_2002","selectParam":{"0":2,"3":1},"actType":3})")}},
    };
    ExpectSent(rows);
}

}  // namespace
}  // namespace tez
