// Drawing one 1920 x 1080 window of 500 elements with the picture backend (aim: under 50 ms):
// a grid of panels, each a sliced frame, a portrait sprite, a label of four characters and, for
// every fifth, a filled bar; rows of the grid under a rectangle mask. Texts as cells and as the
// CJK font's glyphs (the font must be installed for the second).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Sprite.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/text/Text.h"

namespace tp = tez::platform;

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr int kElements = 500;

std::shared_ptr<tp::Sprite> Sprite(int size, tp::Vector4 border) {
    auto t = tp::Texture2D::Create(size, size, tp::TextureFormat::RGBA32, false);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t->SetPixel(x, y, {x / float(size), y / float(size), 0.5f, 1});
    t->Apply();
    return tp::Sprite::Create(t, {0, 0, float(size), float(size)}, {0.5f, 0.5f}, 100, border);
}

tp::SceneObject* Element(tp::SceneObject* parent, float x, float y, float w, float h) {
    tp::SceneObject* o = tp::SceneObject::Create("e", parent);
    tp::RectTransform& r = tp::RectTransform::Of(*o);
    r.SetAnchors({0, 1});
    r.SetPivot({0, 1});
    r.SetSizeDelta({w, h});
    r.SetAnchoredPosition({x, -y});
    return o;
}

// 500 elements: 10 rows of 10 panels, each with 4 or 5 elements of its own.
void BuildWindow() {
    tp::SceneObject* canvas = tp::SceneObject::Create("canvas");
    canvas->AddComponent<tp::Canvas>();
    tp::Canvas::ForceUpdateCanvases();
    const auto frame = Sprite(18, {6, 6, 6, 6});
    const auto portrait = Sprite(64, {});
    int made = 0;
    for (int row = 0; row < 10 && made < kElements; ++row) {
        tp::SceneObject* band = Element(canvas, 0, row * 108.0f, kWidth, 108);
        band->AddComponent<tp::RectMask2D>();
        ++made;
        for (int col = 0; col < 10 && made < kElements; ++col) {
            tp::SceneObject* panel = Element(band, col * 192.0f + 4, 4, 184, 100);
            auto* back = panel->AddComponent<tp::Image>();
            back->SetSprite(frame);
            back->SetType(tp::Image::Type::Sliced);
            auto* face = Element(panel, 8, 8, 84, 84)->AddComponent<tp::Image>();
            face->SetSprite(portrait);
            auto* label = Element(panel, 96, 10, 84, 40)->AddComponent<tp::Text>();
            label->SetFontSize(20);
            label->SetText("关羽云长");
            made += 3;
            if ((row * 10 + col) % 5 == 0 && made < kElements) {
                auto* bar = Element(panel, 96, 60, 80, 16)->AddComponent<tp::Image>();
                bar->SetColor({0.2f, 0.8f, 0.3f, 1});
                bar->SetType(tp::Image::Type::Filled);
                bar->SetFillMethod(tp::Image::FillMethod::Horizontal);
                bar->SetFillAmount(0.6f);
                ++made;
            }
        }
    }
    // Whatever the grid left of the 500, as small badges on the first band.
    for (; made < kElements; ++made) Element(canvas, 4.0f * made, 1000, 3, 3)->AddComponent<tp::Image>();
}

void DrawWindow(benchmark::State& state, tp::render::TextMode mode) {
    tp::SceneObject::ResetForTests();
    tp::Screen::SetSize(kWidth, kHeight);
    static bool registered = false;
    if (!registered) tp::GameShaders::Register();
    registered = true;
    BuildWindow();
    tp::render::SceneRenderer renderer(mode);
    for (auto _ : state) {
        tp::PixelBuffer picture = renderer.Draw(kWidth, kHeight);
        benchmark::DoNotOptimize(picture.bytes().data());
    }
    state.counters["graphics"] = renderer.DrawnCount();
    tp::SceneObject::ResetForTests();
}

void BM_DrawWindow500Cells(benchmark::State& state) {
    DrawWindow(state, tp::render::TextMode::Cells);
}
void BM_DrawWindow500Glyphs(benchmark::State& state) {
    DrawWindow(state, tp::render::TextMode::Glyphs);
}

}  // namespace

BENCHMARK(BM_DrawWindow500Cells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawWindow500Glyphs)->Unit(benchmark::kMillisecond);
