// A window of 500 UI elements on a 1920 x 1080 overlay canvas: a full-screen panel holding a grid
// of 25 x 20 image cells, every other one answering clicks, with a canvas group per row. Measured:
// one ray cast of every graphic at a screen point, and one whole click (a press frame and a
// release frame of the event system, each with its ray cast and dispatch). Aim: under 0.1 ms each.
// Also one ray cast right after the panel moved, so that every element works its placement out
// again (the first cast after a layout or an animation step).
#include <benchmark/benchmark.h>

#include "core/state/ProgramState.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/input/Input.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

using namespace tez::platform;

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 20;

class Counter : public Component,
                public IPointerDownHandler,
                public IPointerUpHandler,
                public IPointerClickHandler {
  public:
    static inline int clicks = 0;
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

RectTransform& Place(SceneObject& object, Rect at) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors({0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(at.Size());
    rect.SetAnchoredPosition(at.Min());
    return rect;
}

SceneObject* BuildWindow() {
    GameShaders::Register();
    Screen::SetSize(1920, 1080);
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* panel = SceneObject::Create("panel", canvas);
    Place(*panel, {0, 0, 1920, 1080});
    panel->AddComponent<Image>();
    for (int row = 0; row < kRows; ++row) {
        SceneObject* line = SceneObject::Create("row", panel);
        Place(*line, {0, row * 54.0f, 1920, 54});
        line->AddComponent<CanvasGroup>();
        for (int column = 0; column < kColumns; ++column) {
            SceneObject* cell = SceneObject::Create("cell", line);
            Place(*cell, {column * 76.8f, 0, 70, 50});
            cell->AddComponent<Image>();
            if ((row + column) % 2 == 0) cell->AddComponent<Counter>();
        }
    }
    Canvas::ForceUpdateCanvases();
    return panel;
}

void TearDownWindow() {
    SceneObject::ResetForTests();
    // The shaders and the default material too, for the next window.
    tez::ProgramStateBase::ResetAllForTests();
}

void BM_RaycastAll(benchmark::State& state) {
    BuildWindow();
    PointerEventData data;
    data.position = {1000, 500};
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        EventSystem::RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    TearDownWindow();
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMicrosecond);

void BM_RaycastAfterMove(benchmark::State& state) {
    RectTransform& panel = RectTransform::Of(*BuildWindow());
    PointerEventData data;
    data.position = {1000, 500};
    std::vector<RaycastResult> hits;
    bool moved = false;
    for (auto _ : state) {
        moved = !moved;
        panel.SetAnchoredPosition({moved ? 1.0f : 0.0f, 0});
        EventSystem::RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    TearDownWindow();
}
BENCHMARK(BM_RaycastAfterMove)->Unit(benchmark::kMicrosecond);

void BM_ClickDispatch(benchmark::State& state) {
    BuildWindow();
    Input::SetMousePosition({5, 5});
    for (auto _ : state) {
        Input::SetMouseButton(0, true);
        Input::NewFrame();
        EventSystem::Process();
        Input::SetMouseButton(0, false);
        Input::NewFrame();
        EventSystem::Process();
    }
    if (Counter::clicks == 0) state.SkipWithError("no click reached the cell");
    TearDownWindow();
}
BENCHMARK(BM_ClickDispatch)->Unit(benchmark::kMicrosecond);

}  // namespace
