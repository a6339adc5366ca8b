// Reading and writing per shape of table (JsonShapes.h), each beside RapidJSON in the same run:
// JsonMapper::ToObject against RapidJSON's DOM parse (default flags, strings copied into the
// document, freed in the timed loop as our tree is) and, where the build found simdjson, its DOM
// parse with a parser kept between parses as simdjson is meant to be used; ToJson against
// RapidJSON's Writer into a scratch buffer that keeps its capacity, the text copied out.
//
// Before the benchmarks, per shape in a fresh child process: the peak of live heap bytes while
// the process's first tree of that text is built, the reader's shared tables included, against
// a RapidJSON document of the same text (counted as in json_read_bench.cpp).
#include <benchmark/benchmark.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef TEZ_BENCH_SIMDJSON
#include <simdjson.h>
#endif

#include "AllocationCounter.h"
#include "JsonShapes.h"
#include "RatioReporter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/json/JsonMapper.h"

namespace {

using tez::bench::HeapWindow;
using tez::bench::JsonShape;

constexpr std::size_t kShapeBytes = std::size_t{1} << 20;
constexpr double kMinSeconds = 0.2;

using CountedDocument =
    rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::MemoryPoolAllocator<tez::bench::CountedMalloc>,
                               tez::bench::CountedMalloc>;

void CountBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}

void ReadOurs(benchmark::State& state, const std::string* text) {
    benchmark::DoNotOptimize(TezJson::JsonMapper::ToObject(*text));  // the shared tables exist
    for (auto _ : state) {
        TezJson::JsonData tree = TezJson::JsonMapper::ToObject(*text);
        benchmark::DoNotOptimize(tree);
    }
    CountBytes(state, text->size());
}

void ReadRapidJson(benchmark::State& state, const std::string* text) {
    for (auto _ : state) {
        rapidjson::Document d;
        d.Parse(text->data(), text->size());
        if (d.HasParseError()) std::abort();
        benchmark::DoNotOptimize(d);
    }
    CountBytes(state, text->size());
}

#ifdef TEZ_BENCH_SIMDJSON
void ReadSimdjson(benchmark::State& state, const std::string* text) {
    const simdjson::padded_string padded(*text);
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(padded).get(root) != simdjson::SUCCESS) std::abort();
        benchmark::DoNotOptimize(root);
    }
    CountBytes(state, text->size());
}
#endif

void WriteOurs(benchmark::State& state, const std::string* source) {
    const TezJson::JsonData tree = TezJson::JsonMapper::ToObject(*source);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = tree.ToJson();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    CountBytes(state, bytes);
}

void WriteRapidJson(benchmark::State& state, const std::string* source) {
    rapidjson::Document d;
    d.Parse(source->data(), source->size());
    if (d.HasParseError()) std::abort();
    rapidjson::StringBuffer buffer;
    std::size_t bytes = 0;
    for (auto _ : state) {
        buffer.Clear();
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        d.Accept(writer);
        std::string text(buffer.GetString(), buffer.GetSize());
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    CountBytes(state, bytes);
}

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (const JsonShape& shape : tez::bench::JsonShapes()) t.push_back(shape.make(kShapeBytes));
        return t;
    }();
    return texts;
}

void Register() {
    const auto& shapes = tez::bench::JsonShapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const std::string* text = &Texts()[i];
        const std::string read = std::string("BM_Read") + shapes[i].name;
        const std::string write = std::string("BM_Write") + shapes[i].name;
        const auto add = [](const std::string& name, void (*fn)(benchmark::State&, const std::string*),
                            const std::string* t) {
            benchmark::RegisterBenchmark(name.c_str(), fn, t)->Unit(benchmark::kMillisecond)->MinTime(kMinSeconds);
        };
        add(read, ReadOurs, text);
        add(read + "_RapidJson", ReadRapidJson, text);
#ifdef TEZ_BENCH_SIMDJSON
        add(read + "_Simdjson", ReadSimdjson, text);
#endif
        add(write, WriteOurs, text);
        add(write + "_RapidJson", WriteRapidJson, text);
    }
}

double KB(int64_t bytes) {
    return static_cast<double>(bytes) / 1024.0;
}

// One shape's first tree, in this process (a fresh child).
void PrintFirstTree(const char* name, const std::string& text) {
    HeapWindow ours;
    TezJson::JsonData tree = TezJson::JsonMapper::ToObject(text);
    const int64_t oursPeak = ours.Peak();
    HeapWindow theirs;
    CountedDocument d;
    d.Parse(text.data(), text.size());
    if (d.HasParseError()) std::abort();
    const int64_t theirsPeak = theirs.Peak();
    std::printf("  %-16s %6.0f %9.0f %11.0f %7.2f\n", name, KB(static_cast<int64_t>(text.size())), KB(oursPeak),
                KB(theirsPeak), static_cast<double>(oursPeak) / static_cast<double>(theirsPeak));
}

void PrintMemory() {
    std::printf("First tree per process, peak heap (KB)  text      ours   RapidJSON   ratio\n");
    const auto& shapes = tez::bench::JsonShapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            PrintFirstTree(shapes[i].name, Texts()[i]);
            std::fflush(stdout);
            _exit(0);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::printf("  %-16s (the measuring process failed)\n", shapes[i].name);
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Register();
    return tez::bench::RunWithRatios(argc, argv, PrintMemory);
}
