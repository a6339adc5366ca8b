// The feature unlock gate as the window framework asks it: CanModOpen for 100 windows, each
// unlocked by a campaign mission with one to three finish terms that hold (the role's counters
// and records), logged in to the game server. Goal: under 0.5 ms for all 100.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationState.h"
#include "app/GameInfoBase.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "missions/MissionsRegistration.h"
#include "missions/ModOpen.h"
#include "roledata/RoleDataClass.h"

using TezJson::JsonData;

namespace {

// Asks ModOpen::CanModOpen about each name in the list that Windows holds and counts the yes
// answers. Setup fills that list and also builds the config, the role data and the login state, so
// it has to run before the list is read. A window name, its mission id and its record key all come
// from the same index, which is what ties a config entry to its record. The count of the last pass
// is checked once the timing is over.
std::vector<std::string>& Windows() {
    static std::vector<std::string> names;
    return names;
}

void Setup() {
    // The static runs the lambda once per process, however often the benchmark function is
    // entered. A second run would push the same names again, and the count of 100 checked at the
    // end would no longer fit.
    static const bool done = [] {
        tez::GameCFG::ResetForTests();  // an empty store in memory
        tez::GameInfoBase::gameInfo = std::make_shared<tez::GameInfoBase>();
        tez::RegisterConfig();
        tez::RegisterMissions();
        tez::GameCFG::SetConfigForTests("missInfo", TezJson::JsonMapper::ToObject(R"({"ver": 1,
            "storyCfg_root0": {"K": "pve0", "story": "storyList_root0", "isDirectCFG": 1, "rootKey": "pve_miss"}})"));
        tez::RoleDataClass::Instance().Init();
        tez::RoleDataClass::Instance().DoRootChildOverride(
            "map_info",
            TezJson::JsonMapper::ToObject(R"({"map_id": "root0", "map_index": 0, "cityValues": {}})"));
        tez::RoleDataClass::Instance().SetData(
            TezJson::JsonMapper::ToObject(R"({"any": {"k": {"value": 7}, "z": {"value": 3}}})"), "");
        const char* terms[] = {
            R"({"handleMode": "dataComp", "handleData": ["any", "k"], "mainPar": 5, "extPar": ">="})",
            R"({"handleMode": "dataComp", "handleData": ["pve_miss", "ID", "state"], "mainPar": 2, "extPar": "=="})",
            R"({"handleMode": "nowTimeComp", "mainPar": [0, 86400], "extPar": 0})",
        };
        JsonData cfg = JsonData::NewObject();
        cfg.SetInt("ver", 1);
        JsonData records = JsonData::NewObject();
        for (int i = 0; i < 100; ++i) {
            const std::string window = "Window" + std::to_string(i) + "Mod";
            const std::string id = "canModOpen_" + window;
            Windows().push_back(window);
            JsonData rules = JsonData::NewObject();
            // Window i gets i % 3 + 1 terms, taken from the front of the array: window 0 has the
            // counter term, window 1 adds the record term, window 2 adds the time term. That makes
            // 34 windows with one term, 33 with two and 33 with three.
            for (int k = 0; k <= i % 3; ++k) {
                std::string term = terms[k];
                // Only the record term contains "ID". For window 1 its path becomes pve_miss,
                // canModOpen_Window1Mod, state, which is the record written below with state 2.
                if (const auto at = term.find("ID"); at != std::string::npos) term.replace(at, 2, id);
                rules.SetJsonData("finish_" + std::to_string(k), TezJson::JsonMapper::ToObject(term));
            }
            JsonData entry = TezJson::JsonMapper::ToObject(R"({"type": 3, "name": "n"})");
            entry.SetJsonData("ruleObj", rules);
            cfg.SetJsonData(id, entry);
            records.SetJsonData(id,
                                TezJson::JsonMapper::ToObject(R"({"cfgMissId": ")" + id +
                                                              R"(", "state": 2, "finish_timestamp": 9})"));
        }
        tez::GameCFG::SetConfigForTests("storyCfg_root0", cfg);
        tez::RoleDataClass::Instance().DoRootChildUpdate("pve_miss", records);
        tez::ApplicationState::state = tez::ApplicationState::LOGINED_GAME_SRV;
        return true;
    }();
    (void)done;
}

void BM_CanModOpen100Windows(benchmark::State& state) {
    Setup();
    int open = 0;
    for (auto _ : state) {
        // Reset on each pass, so the check after the loop sees one pass and not a running total.
        open = 0;
        for (const std::string& window : Windows())
            open += tez::ModOpen::CanModOpen(window, "canModOpen_" + window, true, true) ? 1 : 0;
        benchmark::DoNotOptimize(open);
    }
    if (open != 100)
        state.SkipWithError(("only " + std::to_string(open) + " of the 100 windows are open").c_str());
}
BENCHMARK(BM_CanModOpen100Windows)->Unit(benchmark::kMicrosecond);

}  // namespace
