// The layout pass over one window: 500 elements six levels deep under a 1920 x 1080 canvas,
// units mixed (pixels, centimetres, percent), 50 elements following a sibling. Measured: the
// first pass over a fresh window once its values are set (each element's creation pass ran on
// the defaults), a pass with nothing changed (counter "writes": rectangles it
// wrote, expected 0), and a pass after one leaf's width changed.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/TezUIBase.h"

using tez::SetType;
using tez::TezUIBase;
using tez::ValType;
using tez::platform::Canvas;
using tez::platform::RectTransform;
using tez::platform::SceneObject;
using tez::platform::Vector2;

namespace {

constexpr int kElements = 500;
constexpr int kLevels = 6;
constexpr int kFollows = 50;

// Holds pointers into the scene without owning them. `all` is in creation order, breadth first:
// root at 0, parents before their children, and the element at position i has UIID "u" + i.
struct Window {
    TezUIBase* root = nullptr;
    std::vector<TezUIBase*> all;
};

// Everything varies with the index, so each build gives the same window. Index 7, for example,
// takes centimetres (7 % 3 = 1) with scale 0.3: X 0.6, Y -0.9, width 0.6, height 0.3.
TezUIBase* AddElement(SceneObject* parent, int index) {
    SceneObject* o = SceneObject::Create("e", parent);
    RectTransform& r = RectTransform::Of(*o);
    // Anchor and pivot both sit at the parent's top left corner, which is why the Y values below
    // are zero or negative: they run downwards.
    r.SetAnchors({0, 1});
    r.SetPivot({0, 1});
    TezUIBase* ui = o->AddComponent<TezUIBase>();
    const SetType units[] = {SetType::Pixel, SetType::CM, SetType::Percent};
    const SetType unit = units[index % 3];
    const float scale = unit == SetType::Pixel ? 40.0f : unit == SetType::CM ? 0.3f : 10.0f;
    ui->X = ValType(scale * static_cast<float>(index % 5), unit);
    ui->Y = ValType(-scale * static_cast<float>(index % 4), unit);
    ui->Width = ValType(scale * 2, unit);
    ui->Height = ValType(scale, unit);
    ui->_xUnit = ui->_yUnit = ui->_widthUnit = ui->_heightUnit = unit;
    ui->UIID = "u" + std::to_string(index);
    return ui;
}

// Starts from a reset scene, so repeated builds do not pile up; a Window from an earlier call must
// not be used afterwards.
Window BuildWindow() {
    SceneObject::ResetForTests();
    SceneObject* canvas = SceneObject::Create("Canvas");
    RectTransform::Of(*canvas).SetSizeDelta({1920, 1080});
    Window w;
    w.root = AddElement(canvas, 0);
    // The root got pixel values as index 0; its size becomes the full canvas, and the unit fields
    // change along with the values.
    w.root->Width = ValType(100, SetType::Percent);
    w.root->Height = ValType(100, SetType::Percent);
    w.root->_widthUnit = w.root->_heightUnit = SetType::Percent;
    w.all.push_back(w.root);
    std::vector<TezUIBase*> level{w.root};
    int follows = 0;
    // Four children per parent give 1 + 4 + 16 + 64 + 256 = 341 elements on five levels; the sixth
    // takes the remaining 159.
    for (int depth = 1; depth < kLevels && static_cast<int>(w.all.size()) < kElements; ++depth) {
        std::vector<TezUIBase*> next;
        for (TezUIBase* parent : level) {
            TezUIBase* previous = nullptr;
            for (int i = 0; i < 4 && static_cast<int>(w.all.size()) < kElements; ++i) {
                TezUIBase* ui = AddElement(parent->Object(), static_cast<int>(w.all.size()));
                // The second child follows the first, one pair per parent, until 50 are made: 1 +
                // 4 + 16 parents on the upper levels, then 29 on the fourth.
                if (previous != nullptr && follows < kFollows && i == 1) {
                    ui->followID = previous->UIID;
                    ui->followAddH = true;
                    ++follows;
                }
                previous = ui;
                w.all.push_back(ui);
                next.push_back(ui);
            }
        }
        level = std::move(next);
    }
    return w;
}

struct Snapshot {
    std::vector<Vector2> pos, size;
};

Snapshot Take(const Window& w) {
    Snapshot s;
    for (TezUIBase* ui : w.all) {
        s.pos.push_back(ui->GetRectTransform().AnchoredPosition());
        s.size.push_back(ui->GetRectTransform().SizeDelta());
    }
    return s;
}

// Pairs entries by position, so both snapshots must come from the same window. Position and size
// count separately: an element with both changed adds 2.
int Writes(const Snapshot& a, const Snapshot& b) {
    int n = 0;
    for (size_t i = 0; i < a.pos.size(); ++i)
        n += (a.pos[i] != b.pos[i] ? 1 : 0) + (a.size[i] != b.size[i] ? 1 : 0);
    return n;
}

void BM_LayoutFirstPass(benchmark::State& state) {
    for (auto _ : state) {
        // A pass settles the window, so each iteration needs a fresh one, built off the clock.
        state.PauseTiming();
        Window w = BuildWindow();
        state.ResumeTiming();
        w.root->AdjustInfo(true);
    }
    SceneObject::ResetForTests();
}
BENCHMARK(BM_LayoutFirstPass);

void BM_LayoutUnchangedPass(benchmark::State& state) {
    Window w = BuildWindow();
    // Settles the layout first, so the snapshot holds its result and not the values from creation.
    w.root->AdjustInfo(true);
    const Snapshot before = Take(w);
    for (auto _ : state) w.root->AdjustInfo(true);
    state.counters["writes"] = Writes(before, Take(w));
    SceneObject::ResetForTests();
}
BENCHMARK(BM_LayoutUnchangedPass);

void BM_LayoutOneLeafChange(benchmark::State& state) {
    Window w = BuildWindow();
    w.root->AdjustInfo(true);
    // The last element created lies on the deepest level and has no children.
    TezUIBase* leaf = w.all.back();
    bool wider = false;
    for (auto _ : state) {
        wider = !wider;
        // Alternating up and down makes every pass see a change while the width stays bounded:
        // index 499 is in centimetres, so it swings between about 0.6 and 1.6.
        leaf->Width.val += wider ? 1.0f : -1.0f;
        w.root->AdjustInfo(true);
    }
    SceneObject::ResetForTests();
}
BENCHMARK(BM_LayoutOneLeafChange);

}  // namespace
