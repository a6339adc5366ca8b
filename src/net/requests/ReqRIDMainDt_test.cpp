/*
 * Checks the role-data requests first with the default counter hook and then with an installed
 * one. The expected texts show the keys in reverse order of the argument, and the object that is
 * kept between calls must carry no counter over from the request before.
 */
#include "net/requests/ReqRIDMainDt.h"

#include <gtest/gtest.h>

#include "net/requests/RequestTestFixture.h"

namespace tez {
namespace {

using test::Env;
using test::RequestLink;
using test::Sent;

TEST_F(RequestLink, ReqRIDMainDtCountersFromTheLastKeyToTheFirst) {
    const Sent onDefault[] = {
        // Without the role-data system every key counts -1: nothing held.
        {"ReqRIDMainDtList on the default",
         [] {
             ReqRIDMainDt::ReqRIDMainDtList({"gens", "basic"}, true);
         },
         {Env("c2s_rid_main_dt_get",
              R"({"actType":0,"dataTimestamps":{"basic":-1,"gens":-1},"loginGetData":1})")}},
    };
    ExpectSent(onDefault);

    // Gives "gens" a counter above the 32-bit maximum of 2147483647, which would be cut if it were
    // stored as a plain int. Other keys count their own length, so "basic", "props" and "mails"
    // all give 5.
    ReqRIDMainDt::getMainDtTimeChangeVal.Install([](const std::string& key) -> int64_t {
        return key == "gens" ? int64_t{5000000000} : static_cast<int64_t>(key.size());
    });
    // The request on the default hook has been logged already; clearing here makes the counts
    // below cover only the second table.
    log.Clear();
    const Sent rows[] = {
        {"ReqRIDMainDtList",
         [] {
             ReqRIDMainDt::ReqRIDMainDtList({"basic", "gens", "props"}, false);
         },
         {Env("c2s_rid_main_dt_get",
              R"({"actType":0,"dataTimestamps":{"props":5,"gens":5000000000,"basic":5},"loginGetData":0})")}},
        // The counters object is refilled: no key of the previous request stays.
        {"ReqRIDMainDtList of one key",
         [] { ReqRIDMainDt::ReqRIDMainDtList({"mails"}, true); },
         {Env("c2s_rid_main_dt_get", R"({"actType":0,"dataTimestamps":{"mails":5},"loginGetData":1})")}},
        {"ReqRIDMainDtList of no key",
         [] { ReqRIDMainDt::ReqRIDMainDtList({}, false); },
         {Env("c2s_rid_main_dt_get", R"({"actType":0,"dataTimestamps":{},"loginGetData":0})")}},
        {"ReqRIDMainDtTimeCountVal",
         [] { ReqRIDMainDt::ReqRIDMainDtTimeCountVal(); },
         {Env("c2s_rid_main_dt_get", R"({"actType":1})")}},
    };
    ExpectSent(rows);
    // Matches only the request for three keys, and shows that the log line holds the finished
    // info, with "loginGetData" included.
    EXPECT_EQ(log.Count(platform::LogType::Log,
                        R"([ReqRIDMainDt] ReqRIDMainDtList pm = {"actType":0,"dataTimestamps":{"props":5,)"
                        R"("gens":5000000000,"basic":5},"loginGetData":0})"),
              1);
    // Three of the four rows are list requests, the one without keys among them. The request for
    // the counters alone doesn't write this line.
    EXPECT_EQ(log.Count(platform::LogType::Log, "[ReqRIDMainDt] ReqRIDMainDtList pm = "), 3);
}

}  // namespace
}  // namespace tez
