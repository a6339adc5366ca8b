// The virtualised scroll list: 10,000 descriptors of 100 x 50 in a 1080 x 1920 view, arranged ten
// a row, scrolled 7 px a frame for 600 frames (one refresh pass a frame), with the visible-run
// search (SortDone off) and the full test of every descriptor (on), at the exact view (scale 1)
// and with the widest margin the windows use (2.8); the pool takes per frame are reported. And
// setting such a list with automatic arrangement.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/assets/ComponentTypes.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/ScrollViewControl.h"
#include "ui/controls/TezScrollRect.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"

using tez::BridgingClass;
using tez::ScrollItemList;
using tez::ScrollViewControl;
using tez::SetType;
using tez::TezUIParBase;
using tez::UIClass;
using tez::platform::RectTransform;
using tez::platform::SceneObject;

namespace {

// Drives a ScrollViewControl without a running game, by building the scene, template and pool it
// needs and calling its refresh pass directly. Setup owns this environment: its constructor
// installs the global pieces and its destructor resets them, so each run starts afresh. Items
// makes the descriptors, whose CountingPar type counts elements as the list asks for them. One
// benchmark scrolls a list set once, the other sets a new list in every iteration.
constexpr int kItems = 10000;
constexpr int kFrames = 600;
// 600 frames of 7 px scroll 4,200 px. The 1,000 rows of 50 px are far taller than that plus the
// 1,920 px view, so the scroll never reaches the end of the list.
constexpr float kStep = 7;
constexpr const char* kPath = "Prefab/Control/BenchCell.prefab";

class BenchCell : public tez::TezUIBase {
  public:
    // Empty because the template in Setup gives this component a type and no fields to bind.
    template <class Table>
    static void BindJsonFields(Table&) {}
};

// Counts the elements it takes from the pool.
class CountingPar : public TezUIParBase {
  public:
    using TezUIParBase::TezUIParBase;
    // One total for all descriptors, since it is static. The scroll benchmark must set it to zero
    // before the frames it wants counted.
    static inline long takes = 0;
    SceneObject* GetGameObject(SceneObject* parent) override {
        ++takes;
        return TezUIParBase::GetGameObject(parent);
    }
};

// Resolves a template path straight from UIClass::uiPrefabList, where Setup enters the one cell
// template. A path that is not in the list gives nullptr.
class PoolBridge : public BridgingClass {
  public:
    Template TryGetUICompAsset(const std::string& path) override {
        const auto it = UIClass::uiPrefabList.find(path);
        return it != UIClass::uiPrefabList.end() ? it->second : nullptr;
    }
};

// Anchors and pivot at (0, 1) pin the box by its top left corner, so the content's anchored y is
// the distance scrolled from the top.
RectTransform& TopLeftBox(SceneObject& object, float w, float h) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors({0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({w, h});
    return rect;
}

struct Setup {
    Setup() {
        // Registered ahead of the parse below, because the template refers to the component by
        // this name.
        tez::platform::ComponentTypes::Register<BenchCell>("BenchCell");
        BridgingClass::Install(std::make_shared<PoolBridge>());
        UIClass::uiPrefabList[kPath] = tez::platform::TemplateAsset::Parse(
            kPath, R"({"name": "BenchCell", "rect": {}, "components": [{"type": "BenchCell"}]})");
        UIClass::SetUiCacheRoot(SceneObject::Create("UICache"));
        SceneObject* root = SceneObject::Create("Root");
        TopLeftBox(*root, 1080, 1920);
        SceneObject* view = SceneObject::Create("List", root);
        TopLeftBox(*view, 1080, 1920);
        SceneObject* content = SceneObject::Create("Content", view);
        auto* scroll = view->AddComponent<tez::TezScrollRect>();
        scroll->SetContent(&TopLeftBox(*content, 1080, 1920));
        list = view->AddComponent<ScrollViewControl>();
        list->Width = {1080, SetType::Pixel};
        list->Height = {1920, SetType::Pixel};
        list->_widthUnit = list->_heightUnit = SetType::Pixel;
        list->HVType = 1;
        // Called once the sizes, units and direction above are set, so that it works from their
        // final values.
        list->AdjustInfo(true);
    }
    ~Setup() {
        // Destroys the scene objects, including the one that holds list. The raw pointer is
        // therefore good only while the Setup lives.
        SceneObject::ResetForTests();
        UIClass::ResetForTests();
        BridgingClass::ResetForTests();
    }
    static std::shared_ptr<ScrollItemList> Items() {
        auto items = std::make_shared<ScrollItemList>();
        items->reserve(kItems);
        for (int i = 0; i < kItems; ++i) {
            auto par = std::make_shared<CountingPar>(kPath);
            par->objName = "cell" + std::to_string(i);
            par->Width = {100, SetType::Pixel};
            par->Height = {50, SetType::Pixel};
            items->push_back(std::move(par));
        }
        return items;
    }
    ScrollViewControl* list = nullptr;
};

// Args: SortDone (0, 1), scale x 10 (10, 28).
void BM_ScrollTenThousand(benchmark::State& state) {
    Setup setup;
    ScrollViewControl& list = *setup.list;
    list.SortDone = state.range(0) != 0;
    // Benchmark arguments are integers, so the scale is passed tenfold: 28 becomes 2.8.
    list.caseCoincideSacal = static_cast<float>(state.range(1)) / 10;
    list.SetTezUIListAndAutoSort(Setup::Items(), true, false, false, std::make_shared<tez::SVSortDS>());
    long takes = 0;
    for (auto _ : state) {
        // The previous iteration left the list 4,200 px down. Going back to the top and refreshing
        // there takes elements too, so the counter is cleared only after this; the two calls still
        // fall within the measured time.
        list.ResetScrollPos();
        list.RefreshPass();
        CountingPar::takes = 0;
        for (int frame = 1; frame <= kFrames; ++frame) {
            // The position is computed from the frame number, not added up, so frame 600 lands on
            // exactly 4,200.
            list.anchoredPosition({0, kStep * static_cast<float>(frame)});
            list.RefreshPass();
        }
        takes += CountingPar::takes;
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    // At scale 1, 4,200 px bring in 84 new rows of ten. If each element is taken once as its row
    // appears, that is 840 takes in 600 frames, or 1.4 a frame.
    state.counters["pool_takes_per_frame"] =
        static_cast<double>(takes) / static_cast<double>(state.iterations() * kFrames);
    state.counters["shown"] = static_cast<double>(list.ShownElements().size());
}
BENCHMARK(BM_ScrollTenThousand)
    ->Args({0, 10})
    ->Args({1, 10})
    ->Args({0, 28})
    ->Args({1, 28})
    ->Unit(benchmark::kMillisecond);

void BM_SetTenThousandArranged(benchmark::State& state) {
    Setup setup;
    ScrollViewControl& list = *setup.list;
    for (auto _ : state) {
        // Making 10,000 descriptors and dropping the previous list stay out of the timing, so only
        // the setting and arranging of a new list into an empty control is measured.
        state.PauseTiming();
        auto items = Setup::Items();
        list.ClearTezUIList();
        state.ResumeTiming();
        list.SetTezUIListAndAutoSort(items, true, false, false, std::make_shared<tez::SVSortDS>());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_SetTenThousandArranged)->Unit(benchmark::kMillisecond);

}  // namespace
