// Role-data merges: overriding a 1 MB "gens" (500 generals with skills, extra skills, troop maps
// and named values) and merging a 20-general update into a tree of 300 generals; the time per
// merge and the heap allocations it makes.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include <string>

#include "core/json/JsonMapper.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RoleDataRegistration.h"

using tez::bench::allocations;
using TezJson::JsonData;

namespace {

// Generates role data as JSON trees and times two ways of applying it to the RoleDataClass
// singleton: DoRootChildOverride with complete generals and DoRootChildUpdate with a sparse
// change. Skills, General and Generals build the full records from the inside out, while Update
// builds only the changed keys. Both benchmarks load the singleton before they read the allocation
// counter, so the counter and the timed loop cover only repeated merges into data already present.
JsonData Skills(int gen, int lv) {
    JsonData skills = JsonData::NewObject();
    for (int s = 0; s < 4; ++s) {
        JsonData slot = JsonData::NewObject();
        // The modulus makes skill ids repeat across generals: general 96 has skill_96_0 to
        // skill_96_3, and general 97 starts again at skill_0_0.
        slot.SetString("id", "skill_" + std::to_string(gen % 97) + "_" + std::to_string(s));
        slot.SetInt("lv", lv);
        slot.SetInt("pos", s);
        slot.SetInt("ext", 0);
        skills.SetJsonData("s" + std::to_string(s), slot);
    }
    return skills;
}

JsonData General(int gen, int lv) {
    JsonData g = JsonData::NewObject();
    // Generals and Update form their keys by the same rule, so general 15 is gen_100015 in all
    // three. With a different offset in one of them, the update would miss the loaded generals.
    const std::string id = "gen_" + std::to_string(100000 + gen);
    g.SetString("id", id);
    g.SetInt("create_time", 1754986040 + gen);
    g.SetInt("num", gen % 5);
    g.SetInt("exp", 1000 + gen);
    g.SetInt("lv", lv);
    g.SetInt("action_power", 80);
    g.SetInt("action_time", 1754986040);
    g.SetInt("awake_times", 1);
    g.SetInt("break_times", 2);
    // The list is stored as one string holding JSON text, not as an array node. Three of its six
    // places are empty.
    g.SetString("vices", R"(["gen_100001","gen_100002","","","gen_100003",""])");
    g.SetJsonData("skills", Skills(gen, lv));
    // Built from the next general's number, so the extra skills carry other ids than the ordinary
    // ones of the same general.
    g.SetJsonData("skills_ext", Skills(gen + 1, lv));
    JsonData ints = JsonData::NewObject();
    JsonData strings = JsonData::NewObject();
    for (int k = 0; k < 10; ++k) {
        JsonData i = JsonData::NewObject();
        // Needs 64 bits: at k = 9 the value is 15,794,874,360, beyond a 32-bit int. The LL suffix
        // makes the multiplication itself 64-bit.
        i.SetInt64("value", 1754986040LL * k);
        ints.SetJsonData("int_key_" + std::to_string(k), i);
        JsonData s = JsonData::NewObject();
        s.SetString("value", "text value of the general " + id + " number " + std::to_string(k));
        strings.SetJsonData("str_key_" + std::to_string(k), s);
    }
    g.SetJsonData("ints", ints);
    g.SetJsonData("strings", strings);
    g.SetInt("loyal", 90);
    g.SetInt("merit", 300);
    g.SetString("officialId", "official_3");
    g.SetInt("wife", 1);
    g.SetInt("vice_up", 1);
    g.SetInt("lock_state", 0);
    JsonData maps = JsonData::NewObject();
    for (int t = 0; t < 6; ++t) {
        JsonData m = JsonData::NewObject();
        m.SetInt("lv", t);
        m.SetInt("pos", t);
        m.SetDouble("add", 0.5 * t);
        maps.SetJsonData("t" + std::to_string(t), m);
    }
    g.SetJsonData("troop_maps", maps);
    return g;
}

JsonData Generals(int first, int count, int lv) {
    JsonData gens = JsonData::NewObject();
    for (int gen = first; gen < first + count; ++gen)
        gens.SetJsonData("gen_" + std::to_string(100000 + gen), General(gen, lv));
    return gens;
}

// An update as the server sends one: a few keys of each general and one changed skill.
JsonData Update(int count, int step) {
    JsonData gens = JsonData::NewObject();
    for (int n = 0; n < count; ++n) {
        // The step spreads the changes over the tree. With a count of 20 and a step of 15 they hit
        // generals 0, 15 and so on up to 285, all within the 300 loaded by BM_MergeUpdate.
        const int gen = n * step;
        JsonData g = JsonData::NewObject();
        g.SetInt("exp", 2000 + n);
        g.SetInt("lv", 7);
        JsonData slot = JsonData::NewObject();
        // The slot carries only lv, and skills only s2, so the other slots and the slot's id, pos
        // and ext are absent from the update.
        slot.SetInt("lv", 8);
        JsonData skills = JsonData::NewObject();
        skills.SetJsonData("s2", slot);
        g.SetJsonData("skills", skills);
        gens.SetJsonData("gen_" + std::to_string(100000 + gen), g);
    }
    return gens;
}

void BM_OverrideGens(benchmark::State& state) {
    tez::RoleDataClass& role = tez::RoleDataClass::Instance();
    role.Init();
    const JsonData gens = Generals(0, 500, 5);
    state.counters["json_bytes"] = static_cast<double>(gens.ToJson().size());
    // A first override outside the loop, so the timed ones replace 500 existing generals instead
    // of filling the data for the first time.
    role.DoRootChildOverride("gens", gens);
    const long before = allocations.load();
    for (auto _ : state) {
        role.DoRootChildOverride("gens", gens);
        benchmark::DoNotOptimize(role.gens->Count());
    }
    state.counters["allocs_per_override"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverrideGens)->Unit(benchmark::kMillisecond);

void BM_MergeUpdate(benchmark::State& state) {
    tez::RoleDataClass& role = tez::RoleDataClass::Instance();
    role.Init();
    role.DoRootChildUpdate("gens", Generals(0, 300, 5));
    const JsonData update = Update(20, 15);
    const long before = allocations.load();
    for (auto _ : state) {
        // The same update is applied each time, so from the second merge on the incoming values
        // equal those already stored. The figure is for walking and writing the keys, not for
        // adding generals.
        role.DoRootChildUpdate("gens", update);
        benchmark::DoNotOptimize(role.gens->clientCheckIndex);
    }
    state.counters["allocs_per_merge"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_MergeUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace
