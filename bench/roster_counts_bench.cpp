// The roster's shortcut counts, which the mission conditions ask all the time: 1,000 counts over
// 300 generals, the five shortcuts in turn (level, breakthroughs, awakenings, office level,
// quality), with the heap allocations a count makes (goal: under 3 ms the 1,000, none a count).
// Beside them the same 1,000 counts over a plain vector of the same five fields, the floor a
// walk over the records can reach. And the general button's red point over the same 300, 40
// offices a role type, answering false so that every record is walked (goal: under 0.5 ms).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <string>
#include <vector>

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/base/RGenerals.h"
#include "roledata/RoleDataClass.h"

using tez::RGenerals;
using tez::bench::allocations;
using TezJson::JsonData;

namespace {

constexpr int kGenerals = 300;
constexpr int kCounts = 1000;

struct Plain {
    int lv, breakTimes, awakeTimes, officialLv, qlt;
};

std::vector<Plain> Fill() {
    // Each benchmark on tables of its own, read afresh.
    tez::GameCFG::ResetForTests();
    tez::GenCFG::ResetForTests();
    std::vector<Plain> plain;
    JsonData table = JsonData::NewObject();
    JsonData official = JsonData::NewObject();
    for (int roleType = 0; roleType < 2; ++roleType) {
        JsonData offices = JsonData::NewArray();
        for (int o = 0; o < 40; ++o) {
            JsonData office = JsonData::NewObject();
            office.SetString("key", "o" + std::to_string(roleType * 40 + o));
            office.SetInt("feat", 1000 + o);
            office.SetInt("level", o % 10);
            offices.Add(office);
        }
        official.SetJsonData("officials" + std::to_string(roleType), offices);
    }
    JsonData officialTable = JsonData::NewObject();
    officialTable.SetJsonData("official", official);
    tez::GameCFG::SetConfigForTests(tez::ExcelCfgInfo::official, officialTable);

    auto& gens = tez::RoleDataClass::Instance().gens;
    gens = tez::DataDictionary::GetObject();
    for (int n = 0; n < kGenerals; ++n) {
        const std::string id = "gen_" + std::to_string(n);
        JsonData row = JsonData::NewObject();
        row.SetInt("quality", n % 5);
        row.SetInt("roleType", n % 2);
        table.SetJsonData(id, row);
        auto gen = std::make_shared<tez::GenDicCls>();
        gen->Init();
        gen->id = id;
        gen->exp = n % 7 == 0 ? 0 : 100 + n;
        gen->lv = n % 60;
        gen->break_times = n % 12;
        gen->awake_times = n % 4;
        gen->officialId = n % 9 == 0 ? "o" + std::to_string(n % 10) : "";
        gens->Set(id, gen);
        plain.push_back(
            {gen->lv, gen->break_times, gen->awake_times, gen->officialId.empty() ? -1 : n % 10, n % 5});
    }
    tez::GameCFG::SetConfigForTests("genCon", table);
    return plain;
}

long ThousandCounts() {
    long total = 0;
    for (int i = 0; i < kCounts; i += 5) {
        total += RGenerals::GetGenNum_LvUpper(30);
        total += RGenerals::GetGenNum_BreakTimesUpper(6);
        total += RGenerals::GetGenNum_AwakeTimesUpper(2);
        total += RGenerals::GetGenNum_OfficialLvUpper(5);
        total += RGenerals::GetGenNum_QltUpper(3);
    }
    return total;
}

void BM_ShortcutCounts(benchmark::State& state) {
    (void)Fill();
    // The allocations of a warm pass, counted outside the timed loop (the benchmark library
    // allocates as that loop ends).
    (void)ThousandCounts();
    const long before = allocations.load();
    benchmark::DoNotOptimize(ThousandCounts());
    state.counters["allocs_per_count"] = static_cast<double>(allocations.load() - before) / kCounts;
    for (auto _ : state) benchmark::DoNotOptimize(ThousandCounts());
}
BENCHMARK(BM_ShortcutCounts)->Unit(benchmark::kMillisecond);

void BM_PlainVectorCounts(benchmark::State& state) {
    const std::vector<Plain> plain = Fill();
    long total = 0;
    const auto count = [&](int Plain::*field, int min) {
        int n = 0;
        for (const Plain& p : plain) n += p.*field >= min ? 1 : 0;
        return n;
    };
    for (auto _ : state) {
        for (int i = 0; i < kCounts; i += 5) {
            total += count(&Plain::lv, 30);
            total += count(&Plain::breakTimes, 6);
            total += count(&Plain::awakeTimes, 2);
            total += count(&Plain::officialLv, 5);
            total += count(&Plain::qlt, 3);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainVectorCounts)->Unit(benchmark::kMillisecond);

void BM_HasGenRedFalse(benchmark::State& state) {
    (void)Fill();
    JsonData gen = JsonData::NewObject();
    for (int q = 0; q < 5; ++q) {
        JsonData steps = JsonData::NewArray();
        for (int k = 0; k < 30; ++k) steps.Add(JsonData(2 + k));
        gen.SetJsonData("breakNeedArr" + std::to_string(q), steps);
        gen.SetJsonData("awakeNeedArr" + std::to_string(q), steps);
    }
    JsonData props = JsonData::NewArray();
    for (int q = 0; q < 5; ++q) props.Add(JsonData("cp" + std::to_string(q)));
    gen.SetJsonData("genConvertPropArr", props);
    JsonData basic = JsonData::NewObject();
    basic.SetJsonData("gen", gen);
    tez::GameCFG::SetConfigForTests("basic", basic);
    tez::RGenerals::RefreshGenOfficialInfo();
    bool red = false;
    for (auto _ : state) {
        red = RGenerals::HasGenRed();
        benchmark::DoNotOptimize(red);
    }
    state.counters["red"] = red ? 1 : 0;
}
BENCHMARK(BM_HasGenRedFalse)->Unit(benchmark::kMillisecond);

}  // namespace
