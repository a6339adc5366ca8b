// A window's element tree as the layout builds it: 500 rect transforms six levels deep under a
// 1920 x 1080 screen canvas (a root window, then five levels of children, breadth first, with
// mixed point and stretch anchors and scaled panels). Measured: every element's rectangle, and
// every element's four world corners, per whole window.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using tez::platform::Canvas;
using tez::platform::RectTransform;
using tez::platform::SceneObject;
using tez::platform::Vector2;

namespace {

constexpr int kElements = 500;
constexpr int kLevels = 6;

std::vector<RectTransform*> BuildWindow() {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    std::vector<RectTransform*> all;
    std::vector<RectTransform*> level{&RectTransform::Of(*SceneObject::Create("window", canvas))};
    level[0]->SetAnchors({0, 0}, {1, 1});
    level[0]->SetSizeDelta({0, 0});
    all.push_back(level[0]);
    // 1 + 3 + 9 + 27 + 81 + 243 = 364 with three children each; the last level takes the rest.
    for (int depth = 1; depth < kLevels && static_cast<int>(all.size()) < kElements; ++depth) {
        std::vector<RectTransform*> next;
        const int perParent = depth == kLevels - 1 ? 4 : 3;
        for (RectTransform* parent : level) {
            for (int i = 0; i < perParent && static_cast<int>(all.size()) < kElements; ++i) {
                RectTransform& r = RectTransform::Of(*SceneObject::Create("element", parent->Object()));
                if (i % 2 == 0) {
                    r.SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
                    r.SetSizeDelta({-4, -4});
                } else {
                    r.SetAnchors({0, 1});
                    r.SetPivot({0, 1});
                    r.SetSizeDelta({120, 40});
                    r.SetAnchoredPosition({10.0f * static_cast<float>(i), -20});
                    r.SetLocalScale({0.9f, 0.9f, 1});
                }
                next.push_back(&r);
                all.push_back(&r);
            }
        }
        level = std::move(next);
    }
    return all;
}

void BM_WindowRectangles(benchmark::State& state) {
    const std::vector<RectTransform*> window = BuildWindow();
    for (auto _ : state) {
        float sum = 0;
        for (const RectTransform* r : window) sum += r->GetRect().width;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["elements_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(window.size()),
                           benchmark::Counter::kIsRate);
    SceneObject::ResetForTests();
}
BENCHMARK(BM_WindowRectangles);

void BM_WindowWorldCorners(benchmark::State& state) {
    const std::vector<RectTransform*> window = BuildWindow();
    for (auto _ : state) {
        float sum = 0;
        for (const RectTransform* r : window) sum += r->GetWorldCorners()[2].x;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["elements_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(window.size()),
                           benchmark::Counter::kIsRate);
    SceneObject::ResetForTests();
}
BENCHMARK(BM_WindowWorldCorners);

}  // namespace
