// The map's click rectangles after a pan: 60 cities and 10 teams on a 1080 x 1920 screen under a
// map camera looking down at the map, every rectangle placed again (screen points, size, the
// visibility rule and a layout of the visible ones) while the camera moves between two
// positions, so every pass really moves them. Goals: one full pass of the records under 0.2 ms;
// the map's whole callback with the drawing order under 0.3 ms.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/WorldMapPVEModBase.h"

using tez::ItemObjDicInfo;
using tez::UIClass;
using tez::platform::SceneObject;

namespace {

// Templates from the pool's loaded list, as the program's bridge answers once they are loaded.
class LoadedTemplates : public tez::BridgingClass {
  public:
    Template TryGetUICompAsset(const std::string& path) override {
        const auto it = UIClass::uiPrefabList.find(path);
        return it != UIClass::uiPrefabList.end() ? it->second : nullptr;
    }
};

// 60 cities and 10 teams with their rectangles on the map window's canvas, under a map camera.
struct MapScene {
    SceneObject* eye = nullptr;
    std::vector<std::shared_ptr<ItemObjDicInfo>> cities, teams;

    MapScene() {
        tez::platform::RegisterPlatformAssets();
        tez::RegisterUiFramework();
        tez::BridgingClass::Install(std::make_shared<LoadedTemplates>());
        const std::string element =
            R"({"name":"e","layer":5,"rect":{"anchorMin":[0,0],"anchorMax":[0,0],"pivot":[0.5,0]},)"
            R"("components":[{"type":"TezUIBase","fields":{"X":{"val":0,"unit":0},"Y":{"val":0,"unit":0},)"
            R"("Width":{"val":100,"unit":0},"Height":{"val":100,"unit":0}}}]})";
        for (const std::string& path : {std::string(tez::WorldMapSupport::clickRectPath),
                                        std::string(tez::WorldMapPVEModBase::ftTeamTipPath)})
            UIClass::uiPrefabList[path] = tez::platform::TemplateAsset::Parse(path, element);
        for (const char* path : {"Map/city.prefab", "Map/team.prefab"})
            UIClass::uiPrefabList[path] = tez::platform::TemplateAsset::Parse(path, R"({"name":"o"})");

        tez::platform::Screen::SetSize(1080, 1920);
        eye = SceneObject::Create("Main Camera");
        eye->SetTag(tez::platform::Camera::kMainCameraTag);
        eye->AddComponent<tez::platform::Camera>();
        eye->GetTransform().SetEulerAngles({55, 0, 0});
        ItemObjDicInfo::mapRootTr = SceneObject::Create("MapRoot")->Handle();
        // The map window's canvas of the rectangles, stretched over the screen's canvas.
        SceneObject* screen = SceneObject::Create("GameCanvas");
        screen->AddComponent<tez::platform::Canvas>();
        tez::platform::RectTransform::Of(*screen).SetSizeDelta({1080, 1920});
        SceneObject* canvas = SceneObject::Create("CityClickCanvas", screen);
        tez::platform::RectTransform& area = tez::platform::RectTransform::Of(*canvas);
        area.SetAnchors({0, 0}, {1, 1});
        area.SetSizeDelta({0, 0});
        area.SetAnchoredPosition({0, 0});
        ItemObjDicInfo::cityClickCanvasTr = canvas->Handle();

        for (int i = 0; i < 60; ++i) {
            auto& r = *cities.emplace_back(std::make_shared<ItemObjDicInfo>());
            r.InitCityTip("Map/city.prefab", "c" + std::to_string(i), i % 10, i % 3 == 0 ? 1 : 0, "g", false,
                          1, 0, TezJson::JsonData(nullptr), false);
            if (i % 3 == 0) r.cityLv = i % 4;
            r.SetPos({static_cast<float>(i % 6) * 8 - 20, 0, static_cast<float>(i / 6) * 8});
        }
        for (int i = 0; i < 10; ++i) {
            auto& r = *teams.emplace_back(std::make_shared<ItemObjDicInfo>());
            r.Init("Map/team.prefab", "FightTeam|" + std::to_string(i), "", 0, false);
            r.SetPos({static_cast<float>(i) * 5 - 22, 0, 20});
        }
    }
    // Moves the camera to the other side: every rectangle moves on the next pass.
    void Pan(bool left) { eye->GetTransform().SetPosition({left ? -3.0f : 3.0f, 60, -10}); }
    int Shown() const {
        int shown = 0;
        for (const auto* group : {&cities, &teams})
            for (const auto& r : *group)
                if (SceneObject* rect = tez::AliveObject(r->clickRectUIBase);
                    rect != nullptr && rect->ActiveSelf())
                    ++shown;
        return shown;
    }
    ~MapScene() {
        cities.clear();
        teams.clear();
        tez::ProgramStateBase::ResetAllForTests();
        tez::BridgingClass::ResetForTests();
        SceneObject::ResetForTests();
    }
};

void BM_MapClickRectsAfterAPan(benchmark::State& state) {
    MapScene scene;
    bool left = false;
    for (auto _ : state) {
        left = !left;
        scene.Pan(left);
        for (const auto& r : scene.cities) r->RefMapClickRect(false, 0);
        for (const auto& r : scene.teams) r->RefMapClickRect(true, 0);
    }
    // How many of the 70 are on screen (and laid out) in the last pass.
    state.counters["shown"] = scene.Shown();
    state.counters["records_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 70, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MapClickRectsAfterAPan)->Unit(benchmark::kMicrosecond);

// The map controller's callback after a pan: the 60 cities of the map's dictionary and the 10
// teams placed again, the near city's widget refreshed, and the drawing order of the 70
// rectangles. Goal: under 0.3 ms per pan.
void BM_RefClickRectWithDrawingOrder(benchmark::State& state) {
    MapScene scene;
    for (size_t i = 0; i < scene.cities.size(); ++i)
        tez::WorldMapSupport::cityObjDic["c" + std::to_string(i)] = scene.cities[i];
    tez::WorldMapSupport::forEachTeamObj.Install([&scene](const std::function<void(ItemObjDicInfo&)>& each) {
        for (const auto& team : scene.teams) each(*team);
    });
    tez::WorldMapSupport::nearJoinCityID = "c0";
    bool left = false;
    for (auto _ : state) {
        left = !left;
        scene.Pan(left);
        tez::WorldMapSupport::RefClickRect({1, 1, 1});
    }
    state.counters["shown"] = scene.Shown();
    state.counters["rects"] =
        static_cast<double>(tez::AliveObject(ItemObjDicInfo::cityClickCanvasTr)->Children().size());
}
BENCHMARK(BM_RefClickRectWithDrawingOrder)->Unit(benchmark::kMicrosecond);

}  // namespace
