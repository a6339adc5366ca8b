// The mission registry's selection with a cleared filter over 1,000 running records in three
// areas (334, 333, 333), each mission with one show term that holds (the term engine is not
// built: a stand-in answers 1 for every list). Goal: under 2 ms per selection.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameInfoBase.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "missions/AreaMissions.h"
#include "missions/MissSltTerm.h"
#include "missions/MissionFun.h"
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
        cfg.SetJsonData(id, TezJson::JsonMapper::ToObject(
                                R"({"type": 0, "name": "n", "actionType": 0, "ruleObj": {"show_0": {"handleMode": "nowTimeComp", "mainPar": [0, 86400], "extPar": 0}}})"));
        records.SetJsonData(id, TezJson::JsonMapper::ToObject(R"({"cfgMissId": ")" + id + R"(", "state": 1})"));
    }
    tez::GameCFG::SetConfigForTests(table, cfg);
    tez::RoleDataClass::Instance().DoRootChildUpdate(rootKey, records);
}

void Setup() {
    static const bool done = [] {
        tez::GameCFG::ResetForTests();  // an empty store in memory
        tez::GameInfoBase::gameInfo = std::make_shared<tez::GameInfoBase>();
        tez::RegisterConfig();
        tez::RegisterMissions();
        tez::GameCFG::SetConfigForTests("missInfo", TezJson::JsonMapper::ToObject(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"},
            "storyCfg_extendAtv": {"K": "atv", "story": "storyList_atv", "rootKey": "atv_miss"}})"));
        tez::RoleDataClass::Instance().Init();
        tez::RoleDataClass::Instance().DoRootChildOverride(
            "map_info", TezJson::JsonMapper::ToObject(R"({"map_id": "root1", "map_index": 1, "cityValues": {}})"));
        Area("storyCfg_root1", "pve_miss", "p", 334);
        Area("P_Nor_Miss", "nor_miss", "n", 333);
        Area("storyCfg_extendAtv", "atv_miss", "a", 333);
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
    if (list.size() != 1000) state.SkipWithError(("the selection found " + std::to_string(list.size()) + " of the 1,000 running missions").c_str());
}
BENCHMARK(BM_SelectRunningMissions1000)->Unit(benchmark::kMicrosecond);

}  // namespace
