// Reading the paragraphs of a warm story into pooled records, as the story player does once
// per jump: 10,000 reads over a story of 100 paragraphs (text, speaker, terms, branches, voice
// and parameters). Goal: under 1 µs a paragraph, and no allocation once the pool and the key
// cache are warm ("allocs/par").
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "core/json/JsonMapper.h"
#include "story/base/StoryParValue.h"

using tez::StoryParValue;
using TezJson::JsonData;

namespace {

constexpr int kParagraphs = 100;
constexpr int kReads = 10'000;

JsonData Story() {
    JsonData story = JsonData::NewObject();
    for (int i = 0; i < kParagraphs; ++i) {
        const std::string next = std::to_string((i + 1) % kParagraphs);
        story.SetJsonData(StoryParValue::GetParKey(i),
                          TezJson::JsonMapper::ToObject(
                              R"J({"type": 5, "termList": ["StoryPlayerModExtend", "second_term_of_the_list"],
                                  "winGotoIndex": [)J" +
                              next + R"J(], "lostGotoIndex": [-1],
                                  "sIcon": "g_zhugeliang", "sName": "诸葛亮 (Zhuge Liang)", "PosName": "left",
                                  "Msg": "主公，曹军已至新野，我军当速退樊城，再图良策。 The enemy is at Xinye.",
                                  "dubbingID": "v_0042", "hR": 1, "hF": 0,
                                  "normalPar": {"btnList": [{"goto": 1, "text": "ok"}]}})J"));
    }
    return story;
}

void BM_ReadParagraphsIntoPooledRecords(benchmark::State& state) {
    const JsonData story = Story();
    // Warm the pool and the key cache.
    for (int i = 0; i < kParagraphs; ++i) {
        StoryParValue::DisposeObj(StoryParValue::GetPlayerValue("AREA_P_Pve", "bench", i, story));
    }
    int64_t allocs = 0;
    for (auto _ : state) {
        const int64_t before = tez::bench::allocations.load();
        for (int r = 0; r < kReads; ++r) {
            StoryParValue* par = StoryParValue::GetPlayerValue("AREA_P_Pve", "bench", r % kParagraphs, story);
            benchmark::DoNotOptimize(par->GetNextWinIndex());
            StoryParValue::DisposeObj(par);
        }
        allocs += tez::bench::allocations.load() - before;
    }
    state.SetItemsProcessed(state.iterations() * kReads);
    state.counters["allocs/par"] =
        benchmark::Counter(static_cast<double>(allocs) / static_cast<double>(state.iterations() * kReads));
}
BENCHMARK(BM_ReadParagraphsIntoPooledRecords)->Unit(benchmark::kMillisecond);

}  // namespace
