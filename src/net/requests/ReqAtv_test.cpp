#include "net/requests/ReqAtv.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

TEST_F(RequestLink, ReqAtvSendsTheListAsItStoodAtTheCall) {
    TezJson::JsonData genList(TezJson::JsonType::Object);
    genList.SetInt("g1", 2);
    const Sent rows[] = {
        {"GenTopProp, then the caller changes its list",
         [&] {
             ReqAtv::GenTopProp(4, 1, genList);
             genList.SetInt("g2", 9);
             genList.SetInt("g1", 0);
         },
         {Env("c2s_gen_to_prop", R"({"type":4,"genType":1,"genList":{"g1":2}})")}},
        {"GenTopProp with the changed list",
         [&] { ReqAtv::GenTopProp(4, 0, genList); },
         {Env("c2s_gen_to_prop", R"({"type":4,"genType":0,"genList":{"g1":0,"g2":9}})")}},
    };
    ExpectSent(rows);
    // The caller keeps its list: the request layer never empties it.
    EXPECT_EQ(genList.ToJson(), R"({"g1":0,"g2":9})");
}

}  // namespace
}  // namespace tez
