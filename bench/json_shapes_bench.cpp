// Reading and writing per shape of table (JsonShapes.h), each beside RapidJSON in the same run:
// JsonMapper::ToObject against RapidJSON's DOM parse (default flags, strings copied into the
// document, freed in the timed loop as our tree is) and, where the build found simdjson, its DOM
// parse with a parser kept between parses as simdjson is meant to be used; ToJson against
// RapidJSON's Writer into a scratch buffer that keeps its capacity, the text copied out.
//
// Before the benchmarks, per shape in a fresh child process: the peak of live heap bytes while
// the process's first tree of that text is built, the reader's shared tables included, against
// a RapidJSON document of the same text (counted as in json_read_bench.cpp). Then, per shape,
// paired rounds: one read (or write) of ours and one of RapidJSON's back to back, in turns which
// goes first, the median of the rounds' ratios. On a shared machine whose speed drifts from one
// second to the next, the two halves of a round see the same machine, where the benchmarks'
// repetitions (a fifth of a second each) may not. The C heap is set to keep its memory, so that
// neither side's parse waits on pages the heap gave back after the last one. First of all, with
// the heap as a program has it, interleaved rounds: each timed read follows other work on the C
// heap (another table read by RapidJSON, its texts copied out, all freed), as a client's parses
// follow its other work.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#ifdef TEZ_BENCH_SIMDJSON
#include <simdjson.h>
#endif

#include "AllocationCounter.h"
#include "JsonShapes.h"
#include "RatioReporter.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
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
            benchmark::RegisterBenchmark(name.c_str(), fn, t)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(kMinSeconds);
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
    std::printf("  %-16s %6.0f %9.0f %11.0f %7.2f\n", name, KB(static_cast<int64_t>(text.size())),
                KB(oursPeak), KB(theirsPeak),
                static_cast<double>(oursPeak) / static_cast<double>(theirsPeak));
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double MedianOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The median over `rounds` of RapidJSON's time over ours, each round both once, the first in
// turns; the median times beside it.
struct Paired {
    double ratio;
    double ours;
    double theirs;
};
// A call that times itself, for PairRounds.
std::function<double()> Timed(std::function<void()> call) {
    return [call = std::move(call)] {
        const double start = ThreadSeconds();
        call();
        return ThreadSeconds() - start;
    };
}

// Each call returns the seconds it timed itself.
Paired PairRounds(int rounds, const std::function<double()>& ours, const std::function<double()>& theirs) {
    ours();
    theirs();
    std::vector<double> ratios;
    std::vector<double> oursTimes;
    std::vector<double> theirTimes;
    for (int r = 0; r < rounds; ++r) {
        double a = 0;
        double b = 0;
        for (int half = 0; half < 2; ++half) {
            const bool oursNow = (half == 0) == (r % 2 == 0);
            (oursNow ? a : b) = oursNow ? ours() : theirs();
        }
        ratios.push_back(b / a);
        oursTimes.push_back(a);
        theirTimes.push_back(b);
    }
    return Paired{MedianOf(ratios), MedianOf(oursTimes), MedianOf(theirTimes)};
}

void PrintPaired() {
    constexpr int kRounds = 41;
    std::printf("Paired rounds (%d per line), median        ours    RapidJSON   ratio\n", kRounds);
    const auto& shapes = tez::bench::JsonShapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const std::string& text = Texts()[i];
        const Paired read =
            PairRounds(kRounds, Timed([&] { benchmark::DoNotOptimize(TezJson::JsonMapper::ToObject(text)); }),
                       Timed([&] {
                           rapidjson::Document d;
                           d.Parse(text.data(), text.size());
                           if (d.HasParseError()) std::abort();
                           benchmark::DoNotOptimize(d);
                       }));
        const TezJson::JsonData tree = TezJson::JsonMapper::ToObject(text);
        rapidjson::Document d;
        d.Parse(text.data(), text.size());
        rapidjson::StringBuffer buffer;
        const Paired write =
            PairRounds(kRounds, Timed([&] { benchmark::DoNotOptimize(tree.ToJson()); }), Timed([&] {
                           buffer.Clear();
                           rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
                           d.Accept(writer);
                           benchmark::DoNotOptimize(std::string(buffer.GetString(), buffer.GetSize()));
                       }));
        std::printf("  Read%-34s %7.3f ms %9.3f ms %7.2f\n", shapes[i].name, read.ours * 1e3,
                    read.theirs * 1e3, read.ratio);
        std::printf("  Write%-33s %7.3f ms %9.3f ms %7.2f\n", shapes[i].name, write.ours * 1e3,
                    write.theirs * 1e3, write.ratio);
    }
    std::printf("\n");
    std::fflush(stdout);
}

// Work a client does between its parses, on the C heap: another table read by RapidJSON with
// its default allocator and its texts copied out into strings, then all of it freed.
void OtherWork(const std::string& other) {
    rapidjson::Document d;
    d.Parse(other.data(), other.size());
    if (d.HasParseError()) std::abort();
    std::vector<std::string> texts;
    const std::function<void(const rapidjson::Value&)> walk = [&](const rapidjson::Value& v) {
        if (v.IsString()) texts.emplace_back(v.GetString(), v.GetStringLength());
        if (v.IsArray())
            for (const auto& e : v.GetArray()) walk(e);
        if (v.IsObject())
            for (const auto& m : v.GetObject()) {
                texts.emplace_back(m.name.GetString(), m.name.GetStringLength());
                walk(m.value);
            }
    };
    walk(d);
    benchmark::DoNotOptimize(texts);
}

// Paired rounds as above, each timed read following the other work (untimed): each library's
// parse meets the heap as the other work left it, as a client's parses follow its other work.
// In a child made before main tells the heap to keep its memory, so the heap is as a program
// has it.
void PrintInterleaved() {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        constexpr int kRounds = 41;
        std::printf("Interleaved with other work (%d per line), median   ours    RapidJSON   ratio\n",
                    kRounds);
        const auto& shapes = tez::bench::JsonShapes();
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const std::string& text = Texts()[i];
            // Another shape's text: the next one's.
            const std::string& other = Texts()[(i + 1) % shapes.size()];
            const Paired read = PairRounds(
                kRounds,
                [&] {
                    OtherWork(other);
                    const double start = ThreadSeconds();
                    benchmark::DoNotOptimize(TezJson::JsonMapper::ToObject(text));
                    return ThreadSeconds() - start;
                },
                [&] {
                    OtherWork(other);
                    const double start = ThreadSeconds();
                    {
                        rapidjson::Document d;
                        d.Parse(text.data(), text.size());
                        if (d.HasParseError()) std::abort();
                        benchmark::DoNotOptimize(d);
                    }
                    return ThreadSeconds() - start;
                });
            std::printf("  Read%-43s %7.3f ms %9.3f ms %7.2f\n", shapes[i].name, read.ours * 1e3,
                        read.theirs * 1e3, read.ratio);
        }
        std::printf("\n");
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::printf("  (the interleaved rounds failed)\n\n");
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
        if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0)
            std::printf("  %-16s (the measuring process failed)\n", shapes[i].name);
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    // The C heap keeps what it is given back, as our pool does: by default it returns the top of
    // the heap once a large document is freed and faults those pages in again for the next
    // parse, which would time page faults into RapidJSON's parses, more or fewer by what ran
    // before them (our frees among them).
    PrintInterleaved();
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    Register();
    return tez::bench::RunWithRatios(argc, argv, [] {
        PrintMemory();
        PrintPaired();
    });
}
