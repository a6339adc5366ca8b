// Resizing a picture the way the texture tools do (PictureUtil::ResizeTexture): 1024 x 1024 RGBA
// down to 256 x 256, averaged and bilinear. Times per resize.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/graphics/Texture.h"
#include "ui/controls/PictureUtil.h"

using tez::PictureUtil;
using tez::platform::Texture2D;
using tez::platform::TextureFormat;

namespace {

// Shrinks one generated picture again and again with a chosen filter mode. Both benchmarks go
// through Resize and share the texture from Source, which is built on first use and only read
// afterwards.
constexpr int kSide = 1024;

const Texture2D& Source() {
    static const Texture2D texture = [] {
        Texture2D t(kSide, kSide, TextureFormat::RGBA32, false);
        uint32_t noise = 12345;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Unsigned arithmetic wraps by definition, so the sequence is the same on each
                // run. The top byte, 0 to 255, becomes a blue value from 0 to 1.
                noise = noise * 1664525u + 1013904223u;
                t.SetPixel(x, y,
                           {static_cast<float>(x) / kSide, static_cast<float>(y) / kSide,
                            static_cast<float>(noise >> 24) / 255.0f, 1});
            }
        }
        return t;
    }();
    return texture;
}

void Resize(benchmark::State& state, PictureUtil::ImageFilterMode mode) {
    // Fetched before the loop, so filling about a million pixels is not timed.
    const Texture2D& source = Source();
    for (auto _ : state) {
        auto resized = PictureUtil::ResizeTexture(source, mode, {256, 256});
        // The result is released at the end of each pass, so that cost is part of the time.
        benchmark::DoNotOptimize(resized->GetRawTextureData().data());
    }
}

void BM_ResizeTextureAverage1024To256(benchmark::State& state) {
    Resize(state, PictureUtil::ImageFilterMode::Average);
}
void BM_ResizeTextureBilinear1024To256(benchmark::State& state) {
    Resize(state, PictureUtil::ImageFilterMode::Biliner);
}

}  // namespace

BENCHMARK(BM_ResizeTextureAverage1024To256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeTextureBilinear1024To256)->Unit(benchmark::kMillisecond);
