// The city resource-point cache's count over 1,000 records (20 cities, 5 types, 2 levels, a
// quarter free, a third of the owned ones the player's): everything, one city, and one city's
// type at a level. Goal: under 50 us per count.
#include <benchmark/benchmark.h>

#include <string>

#include "login/base/AccountCls.h"
#include "worldmap/base/RCityResPoints.h"

using tez::RCityResPoints;
using TezJson::JsonData;

namespace {

// Times one counting call over a static cache of synthetic records, under three sets of arguments.
// CountOver first has FillCache rebuild the cache from nothing and empties it again at the end, so
// runs share the static map without seeing each other's entries. The BM_ functions differ only in
// the city, type and level they pass.
void FillCache() {
    static const char* const kTypes[] = {"copper", "wood", "iron", "stone", "food"};
    tez::AccountCls::current_role_id = "1001";
    RCityResPoints::cacheCityRpDict.clear();
    for (int n = 0; n < 1000; ++n) {
        const std::string city = "c" + std::to_string(n % 20);
        const std::string type = kTypes[n / 20 % 5];
        const int lv = n / 100 % 2;
        JsonData record = JsonData::NewObject();
        // Role 0 marks a free record and 1001 matches current_role_id. For n = 327: city c7, wood
        // (327 / 20 % 5 = 1), level 1, and role 1001, because 327 % 4 is 3 and 327 % 3 is 0.
        record.SetInt64("role_id", n % 4 == 0 ? 0 : (n % 3 == 0 ? 1001 : 9000 + n % 7));
        record.SetInt64("t", 1767225600 + n);
        record.SetString("city", city);
        record.SetString("id", type);
        record.SetInt("lv", lv);
        const std::string key = RCityResPoints::GetRpK(city, type, lv, n / 200, "root0");
        record.SetString("K", key);
        // The suffix n keeps the 1,000 map keys distinct whatever GetRpK returns; the record's own
        // K stays without it.
        RCityResPoints::cacheCityRpDict[key + "_" + std::to_string(n)] = record;
    }
}

void CountOver(benchmark::State& state, const char* city, const char* id, int lv) {
    FillCache();
    const RCityResPoints& service = RCityResPoints::instance();
    int num = 0, mine = 0;
    for (auto _ : state) {
        service.CalcRpNumCityIDLv(num, mine, city, id, lv);
        benchmark::DoNotOptimize(num);
        benchmark::DoNotOptimize(mine);
    }
    state.counters["owned"] = num;
    state.counters["mine"] = mine;
    RCityResPoints::cacheCityRpDict.clear();
}

void BM_CountEverything(benchmark::State& state) {
    CountOver(state, "", "", -1);
}
void BM_CountOneCity(benchmark::State& state) {
    CountOver(state, "c7", "", -1);
}
void BM_CountOneCityTypeLevel(benchmark::State& state) {
    // Five records fit: n = 127, 327, 527, 727 and 927. Of these, 327 and 927 are the player's.
    CountOver(state, "c7", "wood", 1);
}

}  // namespace

BENCHMARK(BM_CountEverything)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountOneCity)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountOneCityTypeLevel)->Unit(benchmark::kMicrosecond);
