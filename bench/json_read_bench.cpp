// Parse speed (MB/s) and allocations per parse of JsonMapper::ToObject on three generated inputs
// shaped like the game's data (a configuration table, a stage table and a battle record), each
// beside RapidJSON's DOM parse of the same text (default flags, strings copied into the
// document, the document freed in the timed loop as our tree is).
//
// Before the benchmarks, in the fresh process, the memory figures: the peak of live heap bytes
// while one tree of each table is built, against a RapidJSON document of the same table, and the
// heap the reader keeps per process (interning tables and texts, lexer buffers). Heap bytes are
// counted at the size the C heap gives each block (AllocationCounter.h): our side through the
// replaced operator new (the value pool takes its chunks there), RapidJSON's through a counting
// base allocator under its memory pool.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include "AllocationCounter.h"
#include "JsonBenchTables.h"
#include "RatioReporter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/json/JsonMapper.h"

namespace {

using tez::bench::allocations;
using tez::bench::ConfigText;
using tez::bench::HeapWindow;
using tez::bench::StageText;

using CountedDocument =
    rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<tez::bench::CountedMalloc>,
                               tez::bench::CountedMalloc>;

const std::string& BattleText() {
    static const std::string text = tez::bench::BattleRecord();
    return text;
}

// Runs `parse` on the text for the benchmark's iterations, reporting MB/s and allocations per parse.
template <class Parse>
void Run(benchmark::State& state, const std::string& text, Parse parse) {
    parse(text);  // first use creates the reader's shared tables
    const int64_t before = allocations.load();
    for (auto _ : state) parse(text);
    const int64_t made = allocations.load() - before;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["allocs/parse"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.counters["KB"] = static_cast<double>(text.size()) / 1024.0;
}

void ParseOurs(const std::string& text) {
    TezJson::JsonData tree = TezJson::JsonMapper::ToObject(text);
    benchmark::DoNotOptimize(tree);
}

void ParseRapidJson(const std::string& text) {
    rapidjson::Document d;
    d.Parse(text.data(), text.size());
    if (d.HasParseError()) std::abort();
    benchmark::DoNotOptimize(d);
}

void BM_ReadConfigTable(benchmark::State& state) {
    Run(state, ConfigText(), ParseOurs);
}
BENCHMARK(BM_ReadConfigTable)->Unit(benchmark::kMillisecond);

void BM_ReadConfigTable_RapidJson(benchmark::State& state) {
    Run(state, ConfigText(), ParseRapidJson);
}
BENCHMARK(BM_ReadConfigTable_RapidJson)->Unit(benchmark::kMillisecond);

void BM_ReadStageTable(benchmark::State& state) {
    Run(state, StageText(), ParseOurs);
}
BENCHMARK(BM_ReadStageTable)->Unit(benchmark::kMillisecond);

void BM_ReadStageTable_RapidJson(benchmark::State& state) {
    Run(state, StageText(), ParseRapidJson);
}
BENCHMARK(BM_ReadStageTable_RapidJson)->Unit(benchmark::kMillisecond);

void BM_ReadBattleRecord(benchmark::State& state) {
    Run(state, BattleText(), ParseOurs);
}
BENCHMARK(BM_ReadBattleRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadBattleRecord_RapidJson(benchmark::State& state) {
    Run(state, BattleText(), ParseRapidJson);
}
BENCHMARK(BM_ReadBattleRecord_RapidJson)->Unit(benchmark::kMicrosecond);

// The reader alone, storing nothing: what the tree costs on top.
void BM_SkipConfigTable(benchmark::State& state) {
    Run(state, ConfigText(), [](const std::string& t) { TezJson::JsonMapper::ReadSkip(t); });
}
BENCHMARK(BM_SkipConfigTable)->Unit(benchmark::kMillisecond);

double KB(int64_t bytes) {
    return static_cast<double>(bytes) / 1024.0;
}

// The memory figures, in a process whose value pool and reader have not been used yet.
void PrintMemory() {
    const std::string& config = ConfigText();
    const std::string& stage = StageText();
    // The reader's per-process state first, with nothing stored: what it has before any text,
    // then what it keeps after reading both tables.
    HeapWindow reader;
    TezJson::JsonMapper::ReadSkip("");
    const int64_t upFront = reader.Live();
    TezJson::JsonMapper::ReadSkip(config);
    TezJson::JsonMapper::ReadSkip(stage);
    const int64_t afterUse = reader.Live();

    // The trees stay alive, so the second one gets no blocks the first gave back.
    std::vector<TezJson::JsonData> trees;
    std::vector<CountedDocument> documents;
    std::printf("Peak heap while one tree is built (KB)      ours   RapidJSON   ratio\n");
    for (const auto& [name, text] : {std::pair{"config table", &config}, std::pair{"stage table", &stage}}) {
        HeapWindow ours;
        trees.push_back(TezJson::JsonMapper::ToObject(*text));
        const int64_t oursPeak = ours.Peak();
        HeapWindow theirs;
        documents.emplace_back();
        documents.back().Parse(text->data(), text->size());
        if (documents.back().HasParseError()) std::abort();
        const int64_t theirsPeak = theirs.Peak();
        std::printf("  %-13s (%5.0f KB of text)       %9.0f %11.0f %7.2f\n", name,
                    KB(static_cast<int64_t>(text->size())), KB(oursPeak), KB(theirsPeak),
                    static_cast<double>(oursPeak) / static_cast<double>(theirsPeak));
    }
    std::printf("Reader state per process (KB): %.0f before any text, %.0f after both tables\n\n",
                KB(upFront), KB(afterUse));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    return tez::bench::RunWithRatios(argc, argv, PrintMemory);
}
