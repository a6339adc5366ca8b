// The configuration cache rebuilt from the built-in pack (ConfigPack::Unpack: the pack read,
// every table inflated, written with its check value, the check record and the marker) against
// the least the same work can cost: zlib's inflate of each table and a plain write of its bytes.
// The pack is synthetic: 200 tables of about 100 KB of JSON text each, 20 MB in all. Both write
// into a temporary folder. Goal: the rebuild within twice the baseline.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/ConfigPack.h"
#include "app/FileWriter.h"
#include "core/GZlib.h"
#include "main/standin/ScratchFolder.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/AppPaths.h"
#include "platform/io/AtomicFile.h"

namespace {

using tez::BytesDic;

constexpr int kTables = 200;
constexpr size_t kTableBytes = 100 * 1024;

// A table of rows, as the sample tables are shaped: an object of records keyed by id.
std::string Table(int table) {
    std::string text = R"({"ver":1,"rows":{)";
    for (int row = 0; text.size() < kTableBytes; ++row) {
        text += (row ? "," : "") + std::string(R"("r)") + std::to_string(row) + R"(":{"id":)" +
                std::to_string(row) + R"(,"name":"table )" + std::to_string(table) + " row " +
                std::to_string(row) + R"(","lv":[1,2,3,5,8,13],"weight":0.)" + std::to_string(row % 97 + 1) +
                "}";
    }
    return text + "}}";
}

struct Pack {
    BytesDic tables;  // names and zlib streams
    std::vector<uint8_t> bytes;
    size_t inflated = 0;
};

const Pack& SyntheticPack() {
    static const Pack pack = [] {
        Pack p;
        for (int t = 0; t < kTables; ++t) {
            const std::string text = Table(t);
            p.inflated += text.size();
            p.tables.emplace_back("table_" + std::to_string(t),
                                  tez::GZlib::CompressBytes(
                                      std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())));
        }
        p.bytes = tez::FileWriter::EncodeBytesDic(p.tables, "");
        return p;
    }();
    return pack;
}

void BM_CacheRebuildFromPack(benchmark::State& state) {
    const Pack& pack = SyntheticPack();
    tez::standin::ScratchFolder dir("tez-bench");
    tez::platform::AppPaths::SetPersistentDataPath(dir.Path());
    // The rebuild's own progress lines are not what is measured.
    tez::platform::EngineLog::SetConsoleEnabled(false);
    for (auto _ : state) {
        if (!tez::ConfigPack::Unpack(pack.bytes, "simplified"))
            state.SkipWithError("the pack did not unpack");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * pack.inflated));
}
BENCHMARK(BM_CacheRebuildFromPack)->Unit(benchmark::kMillisecond);

// Arg 0: a plain write of each file; arg 1: the atomic write the cache uses (a temporary file
// flushed to disk, then renamed), which shows what the durability alone costs.
void BM_InflateAndWriteBaseline(benchmark::State& state) {
    const Pack& pack = SyntheticPack();
    const bool atomic = state.range(0) == 1;
    tez::standin::ScratchFolder dir("tez-bench");
    std::vector<uint8_t> out(2 * kTableBytes);
    for (auto _ : state) {
        for (const auto& [name, stream] : pack.tables) {
            uLongf size = static_cast<uLongf>(out.size());
            if (uncompress(out.data(), &size, stream.data(), static_cast<uLong>(stream.size())) != Z_OK) {
                state.SkipWithError("inflate failed");
                return;
            }
            const std::string path = dir.Path() + "/" + name + ".bytes";
            if (atomic) {
                tez::platform::AtomicFile::Write(
                    path, std::string_view(reinterpret_cast<const char*>(out.data()), size));
                continue;
            }
            FILE* file = std::fopen(path.c_str(), "wb");
            std::fwrite(out.data(), 1, size, file);
            std::fclose(file);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * pack.inflated));
}
BENCHMARK(BM_InflateAndWriteBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
