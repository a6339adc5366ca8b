// JSON value building and writing on a configuration-sized tree (about 2 MB of text): a table
// of generals keyed by id (one large object), an item list of small objects with the same keys,
// short ids, CJK texts, ints and doubles. Also key lookups in small and large objects.
// The generated configuration and stage tables of the reading benchmark are written beside
// RapidJSON's Writer on a document of the same text: both write into a scratch buffer that keeps
// its capacity between calls and copy the text out into a std::string.
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "JsonBenchTables.h"
#include "RatioReporter.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"

namespace {

using tez::bench::ConfigText;
using tez::bench::StageText;
using TezJson::JsonData;
using TezJson::JsonType;

constexpr int kGenerals = 6000;
constexpr int kItems = 6000;

const char* const kNames[] = {"曹操", "刘备", "孙权", "关羽", "张飞", "赵云", "诸葛亮", "司马懿"};
const char* const kIntros[] = {
    "魏武帝，字孟德，沛国谯人。",
    "蜀汉昭烈帝，字玄德，涿郡涿县人。",
    "吴大帝，字仲谋，吴郡富春人。",
    "字云长，河东解良人，威震华夏。",
};

// Builds the tree the way table code does (typed setters with literal keys); returns the
// number of values created.
int64_t BuildConfig(JsonData& root) {
    int64_t nodes = 1;
    JsonData generals(JsonType::Object);
    ++nodes;
    for (int i = 0; i < kGenerals; ++i) {
        JsonData g;
        g.SetInt("id", 10000 + i);
        g.SetString("name", kNames[i % 8]);
        g.SetInt("quality", i % 6);
        g.SetInt("country", i % 4);
        g.SetDouble("att0", 100.5 + i % 97);
        g.SetDouble("def0", 0.25 * (i % 13));
        g.SetString("intro", kIntros[i % 4]);
        g.SetString("icon", "g" + std::to_string(i % 300));
        JsonData skills;
        for (int k = 0; k < 3; ++k) skills.AddInt(1000 + (i + k) % 500);
        g.SetJsonData("skill", skills);
        g.SetBool("active", i % 3 != 0);
        generals.SetJsonData(std::to_string(10000 + i), g);
        nodes += 1 + 9 + 1 + 3;
    }
    JsonData items(JsonType::Array);
    ++nodes;
    for (int i = 0; i < kItems; ++i) {
        JsonData it;
        it.SetInt("id", i);
        it.SetString("type", i % 2 ? "prop" : "equ");
        it.SetString("name", kNames[(i + 3) % 8]);
        it.SetInt64("price", int64_t{3000000000} + i);
        it.SetDouble("rate", 1.0 / (1 + i % 7));
        items.AddJsonData(it);
        nodes += 1 + 5;
    }
    root.SetJsonData("generals", generals);
    root.SetJsonData("items", items);
    return nodes;
}

void BM_JsonBuildConfigTree(benchmark::State& state) {
    int64_t nodes = 0;
    for (auto _ : state) {
        JsonData root;
        nodes += BuildConfig(root);
        benchmark::DoNotOptimize(root);
    }  // the tree is freed inside the timed loop as well
    state.counters["nodes/s"] = benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_JsonBuildConfigTree)->Unit(benchmark::kMillisecond);

// Writes the configuration tree with `write` in the timed loop, counting the bytes written.
template <class Write>
void WriteLoop(benchmark::State& state, Write write) {
    JsonData root;
    BuildConfig(root);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = write(root);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["text_MB"] = static_cast<double>(root.ToJson().size()) / 1e6;
}

void BM_JsonWriteConfigTree(benchmark::State& state) {
    WriteLoop(state, [](const JsonData& root) { return root.ToJson(); });
}
BENCHMARK(BM_JsonWriteConfigTree)->Unit(benchmark::kMillisecond);

// The same through the one shared writer of JsonMapper.
void BM_JsonMapperToJson(benchmark::State& state) {
    WriteLoop(state, [](const JsonData& root) { return TezJson::JsonMapper::ToJson(root); });
}
BENCHMARK(BM_JsonMapperToJson)->Unit(benchmark::kMillisecond);

void BM_JsonLookupSmallObject(benchmark::State& state) {
    JsonData root;
    BuildConfig(root);
    JsonData g = root["generals"]["10042"];
    for (auto _ : state) {
        benchmark::DoNotOptimize(g["skill"]);
        benchmark::DoNotOptimize(g["active"]);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_JsonLookupSmallObject);

void BM_JsonLookupLargeObject(benchmark::State& state) {
    JsonData root;
    BuildConfig(root);
    JsonData generals = root["generals"];
    std::vector<std::string> ids;
    for (int i = 0; i < kGenerals; i += 13) ids.push_back(std::to_string(10000 + i));
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(generals[ids[k]]);
        if (++k == ids.size()) k = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JsonLookupLargeObject);

// Writes the parsed table with ToJson.
void WriteTable(benchmark::State& state, const std::string& source) {
    const JsonData tree = TezJson::JsonMapper::ToObject(source);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = tree.ToJson();
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["text_MB"] = static_cast<double>(tree.ToJson().size()) / 1e6;
}

void WriteTableRapidJson(benchmark::State& state, const std::string& source) {
    rapidjson::Document d;
    d.Parse(source.data(), source.size());
    if (d.HasParseError()) std::abort();
    rapidjson::StringBuffer buffer;
    std::size_t bytes = 0;
    std::size_t size = 0;
    for (auto _ : state) {
        buffer.Clear();
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        d.Accept(writer);
        std::string text(buffer.GetString(), buffer.GetSize());
        size = text.size();
        bytes += size;
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["text_MB"] = static_cast<double>(size) / 1e6;
}

void BM_WriteConfigTable(benchmark::State& state) {
    WriteTable(state, ConfigText());
}
BENCHMARK(BM_WriteConfigTable)->Unit(benchmark::kMillisecond);

void BM_WriteConfigTable_RapidJson(benchmark::State& state) {
    WriteTableRapidJson(state, ConfigText());
}
BENCHMARK(BM_WriteConfigTable_RapidJson)->Unit(benchmark::kMillisecond);

void BM_WriteStageTable(benchmark::State& state) {
    WriteTable(state, StageText());
}
BENCHMARK(BM_WriteStageTable)->Unit(benchmark::kMillisecond);

void BM_WriteStageTable_RapidJson(benchmark::State& state) {
    WriteTableRapidJson(state, StageText());
}
BENCHMARK(BM_WriteStageTable_RapidJson)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return tez::bench::RunWithRatios(argc, argv);
}
