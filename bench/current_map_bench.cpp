// The current-map facade on generated chapters: the hop search from the capital to the farthest
// city of a 200-city chapter (what GetDisFromCapital computes once per city), the same search on
// a table seen for the first time (its city index built), the same question answered from its
// cache, and the city count of a 60-city chapter with a third of the cities held and three kings
// set in the role strings. Goals: under 50 us uncached, under 0.1 us cached, under 5 us for the
// count.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "roledata/RoleDataClass.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

using tez::RCurMapInfo;
using TezJson::JsonData;

namespace {

// A grid-like chapter: city i links to i-1, i+1 and i+10, both ways; c0 is the capital.
JsonData Chapter(int cities) {
    JsonData dict = JsonData::NewObject();
    for (int i = 0; i < cities; ++i) {
        JsonData city = JsonData::NewObject();
        city.SetInt("cityType", i % 7 == 6 ? 2 : i % 2);
        city.SetString("kingID", "g_caocao");
        JsonData links = JsonData::NewArray();
        for (int j : {i - 10, i - 1, i + 1, i + 10})
            if (j >= 0 && j < cities) links.AddString("c" + std::to_string(j));
        city.SetJsonData("cityLinkIDArr", links);
        dict.SetJsonData("c" + std::to_string(i), city);
    }
    JsonData map = JsonData::NewObject();
    map.SetJsonData("cityDict", dict);
    map.SetString("capitalID", "c0");
    return map;
}

// The role data on map `mapID`, every third city held.
void Role(const std::string& mapID, int cities) {
    tez::RoleDataClass& root = tez::RoleDataClass::Instance();
    root.Init();
    JsonData values = JsonData::NewObject();
    for (int i = 0; i < cities; i += 3) {
        JsonData record = JsonData::NewObject();
        record.SetInt("value", 1);
        values.SetJsonData("c" + std::to_string(i), record);
    }
    JsonData node = JsonData::NewObject();
    node.SetString("map_id", mapID);
    node.SetJsonData("cityValues", values);
    root.DoRootChildOverride("map_info", node);
    // Role strings as a role holds them: some unrelated values and three kings set by the server.
    JsonData strings = JsonData::NewObject();
    for (int i = 0; i < 20; ++i) {
        JsonData entry = JsonData::NewObject();
        entry.SetString("value", "text" + std::to_string(i));
        strings.SetJsonData("key_" + std::to_string(i), entry);
    }
    for (int i : {5, 17, 40}) {
        JsonData entry = JsonData::NewObject();
        entry.SetString("value", "g_caocao");
        strings.SetJsonData("map_kingID_" + mapID + "_c" + std::to_string(i), entry);
    }
    root.DoRootChildOverride("strings", strings);
}

void Setup() {
    static const bool done = [] {
        tez::GameCFG::ResetForTests();  // an empty store in memory
        tez::GameInfoBase::gameInfo = std::make_shared<tez::GameInfoBase>();
        tez::RegisterConfig();
        tez::RegisterWorldMapBase();
        tez::RegisterWorldMap();
        JsonData maps = JsonData::NewObject();
        maps.SetJsonData("m200", Chapter(200));
        maps.SetJsonData("m60", Chapter(60));
        tez::GameCFG::SetConfigForTests("allMapInfo", maps);
        tez::GameCFG::SetConfigForTests(
            "genCon", TezJson::JsonMapper::ToObject(R"({"g_caocao":{"xing":"曹","ming":"操"}})"));
        return true;
    }();
    (void)done;
}

void BM_HopSearchFromTheCapital200(benchmark::State& state) {
    Setup();
    Role("m200", 200);
    // 21 hops from c0 to c199 over the links.
    if (RCurMapInfo::GetPatchLenBetweenCity(RCurMapInfo::GetCurMapCFG(), "c0", "c199") != 21) {
        state.SkipWithError("the chapter is not read");
        return;
    }
    for (auto _ : state) {
        const JsonData map = RCurMapInfo::GetCurMapCFG();
        benchmark::DoNotOptimize(RCurMapInfo::GetPatchLenBetweenCity(map, RCurMapInfo::GetCapital(), "c199"));
    }
}
BENCHMARK(BM_HopSearchFromTheCapital200);

// The first search on a table, which indexes its cities: five tables in turn, one more than the
// indexes kept, so every search builds its table's index again.
void BM_HopSearchIndexingTheTable200(benchmark::State& state) {
    std::vector<JsonData> tables;
    for (int i = 0; i < 5; ++i) tables.push_back(Chapter(200));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RCurMapInfo::GetPatchLenBetweenCity(tables[next], "c0", "c199"));
        next = (next + 1) % tables.size();
    }
}
BENCHMARK(BM_HopSearchIndexingTheTable200);

void BM_DisFromCapitalCached200(benchmark::State& state) {
    Setup();
    Role("m200", 200);
    RCurMapInfo::GetDisFromCapital("c199");
    for (auto _ : state) benchmark::DoNotOptimize(RCurMapInfo::GetDisFromCapital("c199"));
}
BENCHMARK(BM_DisFromCapitalCached200);

void BM_CalcCityNum60(benchmark::State& state) {
    Setup();
    Role("m60", 60);
    int held = 0, counted = 0;
    RCurMapInfo::CalcCityNum(held, counted);
    if (counted != 52 || held == 0) {
        state.SkipWithError("the chapter is not read");
        return;
    }
    for (auto _ : state) {
        int cur = 0, top = 0;
        RCurMapInfo::CalcCityNum(cur, top);
        benchmark::DoNotOptimize(cur + top);
    }
}
BENCHMARK(BM_CalcCityNum60);

}  // namespace
