// The mission-list window's rebuild of a tab: 60 tasks of the current map, each running with a
// finish term on the role's counters, their states evaluated afresh, filtered and ranked (the
// rows themselves are the pooled scroll list's). Goal: under 2 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameInfoBase.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "missions/MissionListMod.h"
#include "missions/MissionsRegistration.h"
#include "roledata/RoleDataClass.h"

using TezJson::JsonData;
using TezJson::JsonMapper;

namespace {

// Times the rebuild of one mission tab from prepared tables and role data. Setup fills the
// in-memory configuration and the role's records with 60 linked tasks, and the benchmark then asks
// one MissionListMod for tab 0 again and again. The pieces are joined by names: the task id, the
// map id root0, the table P_Nor_Miss and the record root nor_miss must agree everywhere they
// appear.
void Setup() {
    // A function-local static runs the lambda on the first call only, so repeated benchmark runs
    // reuse the same data.
    static const bool done = [] {
        tez::GameCFG::ResetForTests();  // an empty store in memory
        tez::GameInfoBase::gameInfo = std::make_shared<tez::GameInfoBase>();
        tez::RegisterConfig();
        tez::RegisterMissions();
        tez::GameCFG::SetConfigForTests("missInfo", JsonMapper::ToObject(R"({"ver": 1,
            "P_Nor_Miss": {"K": "nor", "story": "storyList_normal", "rootKey": "nor_miss"}})"));
        tez::RoleDataClass::Instance().Init();
        tez::RoleDataClass::Instance().DoRootChildOverride(
            "map_info", JsonMapper::ToObject(R"({"map_id": "root0", "map_index": 0, "cityValues": {}})"));
        // The finish terms below compare this 7 with i % 10 by ">=": it holds for 0 to 7 and fails
        // for 8 and 9, so 48 of the 60 tasks meet their term and 12 do not.
        tez::RoleDataClass::Instance().SetData(JsonMapper::ToObject(R"({"any": {"k": {"value": 7}}})"), "");
        JsonData cfg = JsonMapper::ToObject(R"({"ver": 1})");
        JsonData tasks = JsonData::NewObject();
        JsonData records = JsonData::NewObject();
        for (int i = 0; i < 60; ++i) {
            const std::string id = "task" + std::to_string(i);
            cfg.SetJsonData(id, JsonMapper::ToObject(R"({"type": 0, "name": "n", "actionType": 0, "ruleObj": {
                "finish_0": {"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": )" +
                                                     std::to_string(i % 10) + R"(, "extPar": ">="}}})"));
            // All tasks share tab 0, the tab requested in the timed loop, and each has a distinct
            // weight from 0 to 59.
            tasks.SetJsonData(
                id, JsonMapper::ToObject(R"({"area": "nor", "tab": 0, "weight": )" + std::to_string(i) +
                                         R"(, "alwaysShow": 1, "compHide": 0, "rwdType": 0})"));
            records.SetJsonData(id, JsonMapper::ToObject(R"({"cfgMissId": ")" + id + R"(", "state": 1})"));
        }
        tez::GameCFG::SetConfigForTests("P_Nor_Miss", cfg);
        JsonData taskList = JsonMapper::ToObject(R"({"ver": 1})");
        // root0 is the map_id set in map_info above, which makes these the current map's tasks.
        taskList.SetJsonData("root0", tasks);
        tez::GameCFG::SetConfigForTests("taskList", taskList);
        tez::RoleDataClass::Instance().DoRootChildUpdate("nor_miss", records);
        return true;
    }();
    (void)done;
}

void BM_RebuildTabOf60Tasks(benchmark::State& state) {
    Setup();
    tez::MissionListMod mod;
    // Called once before the loop, so its cost stays out of the measured rebuild.
    mod.ChkUpdateMissDataList();
    for (auto _ : state) {
        mod.GetTypeMissValList(0);
        benchmark::DoNotOptimize(mod.typeValList.size());
    }
    state.counters["rows"] = static_cast<double>(mod.typeValList.size());
}
BENCHMARK(BM_RebuildTabOf60Tasks)->Unit(benchmark::kMicrosecond);

}  // namespace
