// The mission registry's selection with a cleared filter over 1,000 running records in three
// areas (334, 333, 333), each mission with one show term that holds. Goal: under 2 ms per
// selection.
// The term engine: CanMissShow over 1,000 missions with two to six show terms each, mixing the
// seven modes and role-data paths of depth 3 (goal under 2 ms for all 1,000), and
// GetFinishTimestamp for 100 missions whose finish term is a window of the day, searched over
// the 30-day window (goal under 5 ms for all 100).
// The data functions: one million dispatches over their 128 names, each name read from a
// handleData array as a term holds it (goal under 50 ns each, so under 50 ms for the million),
// beside the same look-up in the standard library's hash map.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/GameInfoBase.h"
#include "app/GameTime.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "missions/AreaMissions.h"
#include "missions/MissSltTerm.h"
#include "missions/MissionConditionFuns.h"
#include "missions/MissionFun.h"
#include "missions/MissionTimestamp.h"
#include "missions/MissionsRegistration.h"
#include "roledata/RoleDataClass.h"

using TezJson::JsonData;

namespace {

// count missions "<prefix>i": their table entries and their running records.
void Area(const std::string& table, const std::string& rootKey, const std::string& prefix, int count) {
    JsonData cfg = JsonData::NewObject();
    cfg.SetInt("ver", 1);
    JsonData records = JsonData::NewObject();
    for (int i = 0; i < count; ++i) {
        const std::string id = prefix + std::to_string(i);
        cfg.SetJsonData(
            id,
            TezJson::JsonMapper::ToObject(
                R"({"type": 0, "name": "n", "actionType": 0, "ruleObj": {"show_0": {"handleMode": "nowTimeComp", "mainPar": [0, 86400], "extPar": 0}}})"));
        records.SetJsonData(id,
                            TezJson::JsonMapper::ToObject(R"({"cfgMissId": ")" + id + R"(", "state": 1})"));
    }
    tez::GameCFG::SetConfigForTests(table, cfg);
    tez::RoleDataClass::Instance().DoRootChildUpdate(rootKey, records);
}

constexpr const char* kTermArea = "storyCfg_common";
constexpr int64_t kNow = 1'707'537'600;  // 2024-02-10 12:00 server-local

// Term missions, none running (so the selection above does not see them): "s<i>" (state 0) with
// 2 + i % 5 show terms that all hold, and "f<i>" (finished 6 hours before now) whose finish term
// holds from 12:00 to 24:00.
void TermArea() {
    const char* terms[] = {
        R"({"handleMode": "nowTimeComp", "mainPar": [0, 86400], "extPar": 0})",
        R"({"handleMode": "weekJudge", "mainPar": [1, 2, 3, 4, 5, 6, 7]})",
        R"({"handleMode": "dateJudge", "mainPar": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12], "extPar": 2})",
        R"({"handleMode": "monthAndDateJudgeFalse", "mainPar": [13, 40], "extPar": 0})",
        R"({"handleMode": "rndPeriodJudge", "mainPar": [0, 10], "extPar": 0})",
        R"({"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 0, "extPar": ">="})",
        R"({"handleMode": "dataComp", "handleData": ["common_miss", "ID", "state"], "mainPar": 0, "extPar": "=="})",
    };
    JsonData cfg = JsonData::NewObject();
    cfg.SetInt("ver", 1);
    JsonData records = JsonData::NewObject();
    for (int i = 0; i < 1000; ++i) {
        const std::string id = "s" + std::to_string(i);
        JsonData rules = JsonData::NewObject();
        for (int k = 0; k < 2 + i % 5; ++k) {
            std::string term = terms[(i + k) % 7];
            if (const auto at = term.find("ID"); at != std::string::npos) term.replace(at, 2, id);
            rules.SetJsonData("show_" + std::to_string(k), TezJson::JsonMapper::ToObject(term));
        }
        JsonData entry = TezJson::JsonMapper::ToObject(R"({"type": 0, "name": "n", "actionType": 0})");
        entry.SetJsonData("ruleObj", rules);
        cfg.SetJsonData(id, entry);
        records.SetJsonData(id,
                            TezJson::JsonMapper::ToObject(R"({"cfgMissId": ")" + id + R"(", "state": 0})"));
    }
    for (int i = 0; i < 100; ++i) {
        const std::string id = "f" + std::to_string(i);
        cfg.SetJsonData(
            id, TezJson::JsonMapper::ToObject(R"({"type": 0, "name": "n", "actionType": 0, "ruleObj": {
            "finish_0": {"handleMode": "nowTimeComp", "mainPar": [43200, 86400], "extPar": 0}}})"));
        records.SetJsonData(id, TezJson::JsonMapper::ToObject(R"({"cfgMissId": ")" + id +
                                                              R"(", "state": 2, "finish_timestamp": )" +
                                                              std::to_string(kNow - 6 * 3600) + "}"));
    }
    tez::GameCFG::SetConfigForTests(kTermArea, cfg);
    tez::RoleDataClass::Instance().DoRootChildUpdate("common_miss", records);
    tez::RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(R"({"any": {"k": {"value": 3}}})"),
                                           "");
}

void Setup() {
    static const bool done = [] {
        tez::GameCFG::ResetForTests();  // an empty store in memory
        tez::GameInfoBase::gameInfo = std::make_shared<tez::GameInfoBase>();
        tez::RegisterConfig();
        tez::RegisterMissions();
        tez::GameCFG::SetConfigForTests("missInfo", TezJson::JsonMapper::ToObject(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"},
            "storyCfg_extendAtv": {"K": "atv", "story": "storyList_atv", "rootKey": "atv_miss"},
            "storyCfg_common": {"K": "com", "story": "storyList_common", "rootKey": "common_miss"}})"));
        tez::RoleDataClass::Instance().Init();
        tez::RoleDataClass::Instance().DoRootChildOverride(
            "map_info",
            TezJson::JsonMapper::ToObject(R"({"map_id": "root1", "map_index": 1, "cityValues": {}})"));
        Area("storyCfg_root1", "pve_miss", "p", 334);
        Area("P_Nor_Miss", "nor_miss", "n", 333);
        Area("storyCfg_extendAtv", "atv_miss", "a", 333);
        TermArea();
        return true;
    }();
    (void)done;
}

void BM_SelectRunningMissions1000(benchmark::State& state) {
    Setup();
    tez::Mission::List list;
    for (auto _ : state) {
        tez::AreaMissions::GetMissVecMatchTerm(tez::MissSltTerm::GetInstance(true), &list);
        benchmark::DoNotOptimize(list.data());
    }
    if (list.size() != 1000)
        state.SkipWithError(
            ("the selection found " + std::to_string(list.size()) + " of the 1,000 running missions")
                .c_str());
}
BENCHMARK(BM_SelectRunningMissions1000)->Unit(benchmark::kMicrosecond);

void BM_CanMissShow1000(benchmark::State& state) {
    Setup();
    tez::GameTime::ReTimeSyns(0, kNow * 1000);
    std::vector<std::string> ids;
    for (int i = 0; i < 1000; ++i) ids.push_back("s" + std::to_string(i));
    int shown = 0;
    for (auto _ : state) {
        shown = 0;
        for (const std::string& id : ids)
            shown += tez::MissionFun::CanMissShow(kTermArea, id, 0, true) ? 1 : 0;
        benchmark::DoNotOptimize(shown);
    }
    if (shown != 1000)
        state.SkipWithError(("only " + std::to_string(shown) + " of 1,000 missions shown").c_str());
}
BENCHMARK(BM_CanMissShow1000)->Unit(benchmark::kMicrosecond);

void BM_GetFinishTimestamp100(benchmark::State& state) {
    Setup();
    tez::GameTime::ReTimeSyns(0, kNow * 1000);
    std::vector<std::string> ids;
    for (int i = 0; i < 100; ++i) ids.push_back("f" + std::to_string(i));
    int64_t ts = 0;
    for (auto _ : state) {
        for (const std::string& id : ids) ts = tez::MissionTimestamp::GetFinishTimestamp(kTermArea, id);
        benchmark::DoNotOptimize(ts);
    }
    if (ts == 0) state.SkipWithError("no finish timestamp found");
}
BENCHMARK(BM_GetFinishTimestamp100)->Unit(benchmark::kMicrosecond);

// The 128 names as terms hold them: ["fun", name].
std::vector<JsonData> FunHandleData() {
    std::vector<JsonData> all;
    for (int i = 0; i < tez::MissionConditionFuns::kCount; ++i) {
        JsonData handleData = JsonData::NewArray();
        handleData.Add(JsonData("fun"));
        handleData.Add(JsonData(std::string(tez::MissionConditionFuns::Name(i))));
        all.push_back(handleData);
    }
    return all;
}

constexpr int kDispatches = 1'000'000;

template <class Find>
void Dispatch(benchmark::State& state, Find find) {
    const std::vector<JsonData> all = FunHandleData();
    int64_t sum = 0;
    int missing = 0;
    for (auto _ : state) {
        for (int i = 0; i < kDispatches; ++i) {
            const JsonData name = all[i % tez::MissionConditionFuns::kCount][1];
            const int index = find(name.GetString().View());
            missing += index < 0 ? 1 : 0;
            sum += index;
        }
        benchmark::DoNotOptimize(sum);
    }
    if (missing != 0) state.SkipWithError("a name was not found");
}

// Milliseconds per million: the same figure is nanoseconds per dispatch.
void BM_FunDataDispatch1M(benchmark::State& state) {
    Dispatch(state, [](std::string_view name) { return tez::MissionConditionFuns::Find(name); });
}
BENCHMARK(BM_FunDataDispatch1M)->Unit(benchmark::kMillisecond);

void BM_FunDataDispatch1M_StdUnorderedMap(benchmark::State& state) {
    std::unordered_map<std::string_view, int> map;
    for (int i = 0; i < tez::MissionConditionFuns::kCount; ++i)
        map.emplace(tez::MissionConditionFuns::Name(i), i);
    Dispatch(state, [&map](std::string_view name) {
        const auto it = map.find(name);
        return it == map.end() ? -1 : it->second;
    });
}
BENCHMARK(BM_FunDataDispatch1M_StdUnorderedMap)->Unit(benchmark::kMillisecond);

}  // namespace
