// The player's resource-point list sorted by city distance: 200 points on a 200-city chapter
// (a point per city, the five types and ten levels in turn), each sort refilling the list from
// the role data and ordering it with the core's exchange sort. Goal: under 2 ms per sort.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameInfoBase.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "roledata/RoleDataClass.h"
#include "worldmap/ResPointListMod.h"
#include "worldmap/WorldMapRegistration.h"
#include "worldmap/base/WorldMapBaseRegistration.h"

using TezJson::JsonData;

namespace {

// Times ModPar_ResPointListMod::SortList with the city as sort key. Setup registers the config and
// world map code once, stores a generated chapter as map m200, makes it the role's current map and
// writes one resource point per city. The chapter key, the role's map_id and the map_id in each
// point must stay the same text, as they name one map. One untimed sort checks that the points
// arrive before the loop starts.
constexpr int kPoints = 200;
const char* const kTypes[] = {"copper", "wood", "iron", "stone", "food"};

// City i links to i-1, i+1 and i+10; c0 is the capital.
JsonData Chapter(int cities) {
    JsonData dict = JsonData::NewObject();
    for (int i = 0; i < cities; ++i) {
        JsonData city = JsonData::NewObject();
        city.SetInt("cityType", 1);
        JsonData links = JsonData::NewArray();
        // Links that fall outside the chapter are dropped: city 0 keeps c1 and c10, city 195 keeps
        // c185, c194 and c196. Each link exists in both directions.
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

void Setup() {
    static const bool done = [] {
        tez::GameCFG::ResetForTests();
        tez::GameInfoBase::gameInfo = std::make_shared<tez::GameInfoBase>();
        tez::RegisterConfig();
        tez::RegisterWorldMapBase();
        tez::RegisterWorldMap();
        JsonData maps = JsonData::NewObject();
        maps.SetJsonData("m200", Chapter(kPoints));
        tez::GameCFG::SetConfigForTests("allMapInfo", maps);
        tez::GameCFG::SetConfigForTests(
            "basic", TezJson::JsonMapper::ToObject(
                         R"({"resPoint":{"resPIDs":["copper","wood","iron","stone","food"]}})"));
        tez::RoleDataClass& root = tez::RoleDataClass::Instance();
        root.Init();
        root.DoRootChildOverride("map_info", TezJson::JsonMapper::ToObject(R"({"map_id":"m200"})"));
        JsonData points = JsonData::NewObject();
        for (int n = 0; n < kPoints; ++n) {
            JsonData p = JsonData::NewObject();
            // 37 and 200 have no common factor, so the 200 values of n reach each city exactly
            // once, in scattered order: c0, c37, c74 and so on. With another point count, check
            // that this still holds, or cities repeat.
            const std::string city = "c" + std::to_string((n * 37) % kPoints);
            p.SetString("map_id", "m200");
            p.SetString("city", city);
            p.SetString("id", kTypes[n % 5]);
            p.SetInt("lv", n % 10);
            p.SetInt("i", 0);
            // The key repeats the fields of the record, so the two must change together. For n = 7
            // the city is 259 % 200 = 59, which gives rp_m200_c59_iron_lv7_i0.
            points.SetJsonData(
                "rp_m200_" + city + "_" + kTypes[n % 5] + "_lv" + std::to_string(n % 10) + "_i0", p);
        }
        root.DoRootChildOverride("resPoints", points);
        return true;
    }();
    (void)done;
}

void BM_SortListByCity200(benchmark::State& state) {
    Setup();
    tez::ModPar_ResPointListMod par;
    par.sortKey = "city";
    par.sortDesc = 1;
    // Fills the list once before timing, so first-use work stays out of the loop and the size can
    // be checked.
    par.SortList();
    // The null test comes first because size is read through the pointer. Passing this check also
    // means the list has a front element for the loop to read.
    if (par.resPointList == nullptr || par.resPointList->size() != static_cast<size_t>(kPoints)) {
        state.SkipWithError("the points are not read");
        return;
    }
    for (auto _ : state) {
        par.SortList();
        benchmark::DoNotOptimize(par.resPointList->front());
    }
}
BENCHMARK(BM_SortListByCity200)->Unit(benchmark::kMicrosecond);

}  // namespace
