// The mission timer: one tick in which every task runs (a flagged regroup, the automatic-run
// gate, a refresh check that scans every area) over 1,000 running records in four areas, each
// mission with two to six close terms of which the last fails, so no request goes out (goal
// under 1 ms a tick), and a tick where nothing is due. The regroup of 200 running missions over 50 cities,
// done twice in a row as the timer and a window would (goal under 0.5 ms a regroup).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameInfoBase.h"
#include "app/GameTime.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "missions/AreaMissions.h"
#include "missions/MissCacheValue.h"
#include "missions/MissionsRegistration.h"
#include "roledata/RoleDataClass.h"

using TezJson::JsonData;
using TezJson::JsonMapper;

namespace {

constexpr int64_t kNow = 1'707'537'600;

const char* const kTerms[] = {
    R"({"handleMode": "nowTimeComp", "mainPar": [0, 86400], "extPar": 0})",
    R"({"handleMode": "weekJudge", "mainPar": [1, 2, 3, 4, 5, 6, 7]})",
    R"({"handleMode": "dateJudge", "mainPar": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12], "extPar": 2})",
    R"({"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 0, "extPar": ">="})",
};
// Fails: the role's "k" is 3.
const char* const kFailing =
    R"({"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 100, "extPar": ">="})";

// count running missions "<prefix>i" in the table and under the root; city "c" + i % cities.
void Area(const std::string& table, const std::string& rootKey, const std::string& prefix, int count,
          int cities, bool withTerms) {
    JsonData cfg = JsonData::NewObject();
    cfg.SetInt("ver", 1);
    JsonData records = JsonData::NewObject();
    for (int i = 0; i < count; ++i) {
        const std::string id = prefix + std::to_string(i);
        JsonData entry = JsonMapper::ToObject(R"({"type": 0, "name": "n", "actionType": 0})");
        entry.SetString("city", "c" + std::to_string(i % cities));
        entry.SetString("group", "g" + std::to_string(i % 3));
        entry.SetInt("groupIndex", i % 7);
        JsonData rules = JsonData::NewObject();
        const int terms = withTerms ? 2 + i % 5 : 0;
        for (int k = 0; k < terms; ++k)
            rules.SetJsonData("close_" + std::to_string(k),
                              JsonMapper::ToObject(k + 1 == terms ? kFailing : kTerms[k % 4]));
        entry.SetJsonData("ruleObj", rules);
        cfg.SetJsonData(id, entry);
        records.SetJsonData(id, JsonMapper::ToObject(R"({"cfgMissId": ")" + id + R"(", "state": 1})"));
    }
    tez::GameCFG::SetConfigForTests(table, cfg);
    tez::RoleDataClass::Instance().DoRootChildOverride(rootKey, records);
}

void Login(int perArea, int areas, int cities, bool withTerms) {
    tez::GameCFG::ResetForTests();
    tez::RoleDataClass::ResetForTests();
    tez::GameInfoBase::gameInfo = std::make_shared<tez::GameInfoBase>();
    static const bool configured = [] {
        tez::RegisterConfig();
        return true;
    }();
    (void)configured;
    tez::RegisterMissions();
    tez::GameTime::ReTimeSyns(0, kNow * 1000);
    tez::GameCFG::SetConfigForTests("missInfo", JsonMapper::ToObject(R"({"ver": 1,
        "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"},
        "storyCfg_extendAtv": {"K": "atv", "story": "storyList_atv", "rootKey": "atv_miss"},
        "storyCfg_common": {"K": "com", "story": "storyList_common", "rootKey": "common_miss"}})"));
    tez::RoleDataClass::Instance().Init();
    tez::RoleDataClass::Instance().DoRootChildOverride(
        "map_info", JsonMapper::ToObject(R"({"map_id": "root1", "map_index": 1, "cityValues": {}})"));
    tez::RoleDataClass::Instance().SetData(JsonMapper::ToObject(R"({"any": {"k": {"value": 3}}})"), "");
    const char* tables[] = {"storyCfg_root1", "P_Nor_Miss", "storyCfg_extendAtv", "storyCfg_common"};
    const char* roots[] = {"pve_miss", "nor_miss", "atv_miss", "common_miss"};
    const char* prefixes[] = {"p", "n", "a", "c"};
    for (int a = 0; a < areas; ++a) Area(tables[a], roots[a], prefixes[a], perArea, cities, withTerms);
    tez::AreaMissions::Init();
}

void BM_TimerTick1000(benchmark::State& state) {
    Login(250, 4, 50, true);
    tez::AreaMissions::forceRf_ts = 1e12;  // no forced request in the run
    for (auto _ : state) {
        tez::AreaMissions::rfGroupMissDataChanged = true;
        tez::AreaMissions::autoRf_ts = -1000;
        tez::AreaMissions::TimeEventFun(0);
    }
    // Every running mission grouped, and no area found with a change.
    int grouped = 0;
    for (const auto& [city, value] : tez::AreaMissions::cityMissNumDict) grouped += value->missInfo->len;
    if (grouped != 1000) state.SkipWithError(("grouped " + std::to_string(grouped) + " of 1,000").c_str());
    if (!tez::AreaMissions::cacheRFAreaList.empty()) state.SkipWithError("an area was found with a change");
}
BENCHMARK(BM_TimerTick1000)->Unit(benchmark::kMicrosecond);

// The same records on a tick where nothing is due (the usual case between the 60 s rules).
void BM_TimerTick1000NothingDue(benchmark::State& state) {
    Login(250, 4, 50, true);
    tez::AreaMissions::forceRf_ts = 1e12;
    tez::AreaMissions::TimeEventFun(0);
    for (auto _ : state) tez::AreaMissions::TimeEventFun(0);
}
BENCHMARK(BM_TimerTick1000NothingDue)->Unit(benchmark::kMicrosecond);

void BM_Regroup200Over50CitiesTwice(benchmark::State& state) {
    Login(200, 1, 50, false);
    for (auto _ : state) {
        tez::AreaMissions::RefreshMissGroups(nullptr, true);
        tez::AreaMissions::RefreshMissGroups(nullptr, false);
    }
    state.counters["us_per_regroup"] =
        benchmark::Counter(2e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (tez::AreaMissions::cityMissNumDict.size() != 50) state.SkipWithError("not 50 cities");
}
BENCHMARK(BM_Regroup200Over50CitiesTwice)->Unit(benchmark::kMicrosecond);

}  // namespace
