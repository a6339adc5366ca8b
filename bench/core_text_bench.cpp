// Text helpers on a mixed CJK and ASCII text of the size of a chat page.
#include <benchmark/benchmark.h>

#include <string>

#include "core/LogMask.h"
#include "core/Utf16.h"

namespace {

// Mixes characters of one, three and four UTF-8 bytes; the four-byte one takes two UTF-16 units,
// so the byte count and the UTF-16 length differ.
std::string MixedText() {
    std::string s;
    for (int i = 0; i < 400; ++i) s += "曹操 attacks 许昌 with 3000 soldiers \xF0\x9F\x98\x80 ";
    return s;
}

void BM_Utf16Length(benchmark::State& state) {
    std::string s = MixedText();
    for (auto _ : state) benchmark::DoNotOptimize(tez::Utf16::Length(s));
    // Throughput counts UTF-8 bytes, not characters.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.size()));
}
BENCHMARK(BM_Utf16Length);

void BM_LogMask(benchmark::State& state) {
    std::string s;
    // The token entry comes once, after 200 objects without one, so nearly all the text precedes
    // it.
    for (int i = 0; i < 200; ++i) s += R"({"account":"a","name":"关羽","level":30},)";
    s += R"({"token":"abc"})";
    for (auto _ : state) benchmark::DoNotOptimize(tez::LogMask::Mask(s));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.size()));
}
BENCHMARK(BM_LogMask);

}  // namespace
