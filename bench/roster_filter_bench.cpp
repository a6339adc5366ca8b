// The general filter over a list: CaseMatchFilter for 300 generals with a filter that touches
// every group (some boxes of each ticked, the special flags set), as a listing window does at each
// redraw (goal: under 0.2 ms the 300). Beside it the same test over plain arrays of the same ticks
// and attributes, the floor a filter can reach.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonData.h"
#include "generals/roster/base/GenFilter.h"
#include "roledata/GenDicCls.h"

using TezJson::JsonData;

namespace {

constexpr int kGenerals = 300;

struct Attrs {
    int qlt, camp, adapt, roleType, gender, king, doctor, affair;
};

std::vector<Attrs> attrs;
std::vector<std::unique_ptr<tez::GenDicCls>> gens;

void Fill() {
    tez::GameCFG::ResetForTests();
    tez::GenCFG::ResetForTests();
    JsonData table = JsonData::NewObject();
    attrs.clear();
    gens.clear();
    for (int n = 0; n < kGenerals; ++n) {
        const std::string id = "gen_" + std::to_string(n);
        const Attrs a{n % 5, n % 4, n % 4, n % 2, (n / 2) % 2, n % 37 == 0, n % 41 == 0, n % 43 == 0};
        JsonData row = JsonData::NewObject();
        row.SetInt("quality", a.qlt);
        row.SetInt("camp", a.camp);
        row.SetInt("adaptIndex", a.adapt);
        row.SetInt("roleType", a.roleType);
        row.SetInt("gender", a.gender);
        row.SetInt("kingSign", a.king);
        row.SetInt("doctor", a.doctor);
        row.SetInt("affair", a.affair);
        table.SetJsonData(id, row);
        attrs.push_back(a);
        auto gen = std::make_unique<tez::GenDicCls>();
        gen->id = id;
        gens.push_back(std::move(gen));
    }
    tez::GameCFG::SetConfigForTests("genCon", table);
}

// Every group touched, with most of its boxes ticked so that most generals go through every step.
void TouchEveryGroup(tez::GenFilter& f) {
    for (int q = 0; q < 5; ++q) f.SetQuality(q, q == 0 ? 0 : 1);
    for (int c = 0; c < 4; ++c) f.SetCamp(c, c == 3 ? 0 : 1);
    for (int a = 0; a < 4; ++a) f.SetAdaptIndex(a, a == 2 ? 0 : 1);
    f.SetRoleType(0, 1);
    f.SetRoleType(1, 0);
    f.SetGender(0, 1);
    f.SetGender(1, 1);
    f.SetKingSigin(1);
    f.SetDoctor(0);
    f.SetAffair(1);
}

void BM_CaseMatchFilter300(benchmark::State& state) {
    Fill();
    tez::GenFilter filter;
    TouchEveryGroup(filter);
    int matched = 0;
    for (auto _ : state) {
        matched = 0;
        for (const auto& gen : gens) matched += filter.CaseMatchFilter(*gen) ? 1 : 0;
        benchmark::DoNotOptimize(matched);
    }
    state.counters["matched"] = matched;
}
BENCHMARK(BM_CaseMatchFilter300)->Unit(benchmark::kMicrosecond);

void BM_PlainArrays300(benchmark::State& state) {
    Fill();
    const std::array<bool, 5> qlt{false, true, true, true, true};
    const std::array<bool, 4> camp{true, true, true, false};
    const std::array<bool, 4> adapt{true, true, false, true};
    const std::array<bool, 2> roleType{true, false};
    const bool king = true, doctor = false, affair = true;
    int matched = 0;
    for (auto _ : state) {
        matched = 0;
        for (const Attrs& a : attrs) {
            const bool type = a.king ? king : a.doctor ? doctor : a.affair ? affair : adapt[a.adapt];
            matched += qlt[a.qlt] && camp[a.camp] && type && roleType[a.roleType] ? 1 : 0;
        }
        benchmark::DoNotOptimize(matched);
    }
    state.counters["matched"] = matched;
}
BENCHMARK(BM_PlainArrays300)->Unit(benchmark::kMicrosecond);

}  // namespace
