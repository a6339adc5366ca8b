// The image elements' shared sprite cache: 100,000 pairs of taking a cached sprite
// (ImageControlBase::CacheSprGet) and giving it back (CacheSprDis), over 1,000 names. Times per
// 100,000 pairs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Sprite.h"
#include "ui/controls/ImageControlBase.h"

using tez::ImageControlBase;

namespace {

constexpr int kNames = 1000;
constexpr int kPairs = 100000;

void BM_CacheGetAndGive100k(benchmark::State& state) {
    // The dictionary is static, so it is emptied here and again at the end to keep entries from
    // passing between benchmarks.
    ImageControlBase::cacheSprDic.clear();
    const auto texture = tez::platform::Texture2D::Create(4, 4);
    std::vector<std::string> names;
    for (int i = 0; i < kNames; ++i) {
        names.push_back("Image/UI/Other/Game[icon_" + std::to_string(i) + "]");
        auto sprite = std::make_shared<tez::platform::SpriteObject>(names.back(), names.back(),
                                                                    tez::platform::Sprite::Whole(texture));
        // Filled directly under the same strings the loop asks for, so each request finds its name
        // already cached.
        ImageControlBase::cacheSprDic[names.back()] = ImageControlBase::CacheSprite{sprite, 0};
    }
    ImageControlBase::SpriteRef got;
    const ImageControlBase::SpriteCallback keep = [&got](const ImageControlBase::SpriteRef& sp) { got = sp; };
    for (auto _ : state) {
        for (int i = 0; i < kPairs; ++i) {
            // The pair relies on the callback having set got before CacheSprGet returns; otherwise
            // the next line would give back the previous name's sprite. Pair 1000 wraps to name 0,
            // so one iteration takes each name 100 times.
            ImageControlBase::CacheSprGet(names[i % kNames], keep);
            ImageControlBase::CacheSprDis(got);
        }
        benchmark::DoNotOptimize(got.get());
    }
    ImageControlBase::cacheSprDic.clear();
}

}  // namespace

BENCHMARK(BM_CacheGetAndGive100k)->Unit(benchmark::kMillisecond);
