// Remote pictures and exported textures: decoding and encoding a 1024 x 1024 RGBA PNG through
// the texture (libpng, at the texture's compression settings). The picture is a gradient with
// fine noise and half-transparent bands, so the compressor has real work. Times per picture.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/graphics/Texture.h"

using tez::platform::Texture2D;
using tez::platform::TextureFormat;

namespace {

constexpr int kSide = 1024;

Texture2D Picture() {
    Texture2D texture(kSide, kSide, TextureFormat::RGBA32, false);
    uint32_t noise = 12345;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            noise = noise * 1664525u + 1013904223u;
            const float grain = static_cast<float>(noise >> 29) / 255.0f;
            texture.SetPixel(x, y,
                             {static_cast<float>(x) / kSide + grain, static_cast<float>(y) / kSide,
                              0.5f - grain, (y / 64) % 2 == 0 ? 1.0f : 0.5f});
        }
    }
    return texture;
}

void BM_DecodePng1024(benchmark::State& state) {
    const std::vector<uint8_t> png = Picture().EncodeToPNG();
    Texture2D texture(4, 4);
    for (auto _ : state) {
        if (!texture.LoadImage(png)) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(texture.GetRawTextureData().data());
    }
    state.counters["png_bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_DecodePng1024)->Unit(benchmark::kMillisecond);

void BM_EncodePng1024(benchmark::State& state) {
    const Texture2D texture = Picture();
    for (auto _ : state) {
        std::vector<uint8_t> png = texture.EncodeToPNG();
        if (png.empty()) state.SkipWithError("encode failed");
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_EncodePng1024)->Unit(benchmark::kMillisecond);

}  // namespace
