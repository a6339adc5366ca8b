// The team movement: the path search over a 200-city chapter of grid cities linked to their
// four neighbours, corner to corner, beside Boost.Graph's breadth-first search over the same
// links (it gives the hop counts only, without our walk back); and one frame of 10 teams
// travelling at once (the interpolation, the turning and the rectangle of each) on a stepped
// clock, beside the same frame without teams (the engine's own frame, mostly the camera clearing
// its screen-sized target): the teams' share is the difference. Goals: the path search under 50 us; the
// teams' share of the frame under 0.1 ms.
#include <benchmark/benchmark.h>

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/visitors.hpp>

#include <memory>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "worldmap/FightTeam.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/WorldMapPVEModBase.h"

using tez::FightTeam;
using tez::ItemObjDicInfo;
using tez::UIClass;
using tez::platform::SceneObject;

namespace {

constexpr int kW = 10, kH = 20;

std::string City(int x, int y) {
    return "c" + std::to_string(x) + "_" + std::to_string(y);
}

// The grid chapter's "cityDict" (one unit per ten map units) and a route point on each link
// to the right.
std::string GridCities() {
    std::string out = "{";
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            if (out.size() > 1) out += ",";
            out += "\"" + City(x, y) + "\":{\"positionX\":" + std::to_string(x * 10) +
                   ",\"positionY\":0,\"positionZ\":" + std::to_string(y * 10) + ",\"cityLinkIDArr\":[";
            std::string links;
            const auto link = [&](int lx, int ly) {
                if (lx < 0 || ly < 0 || lx >= kW || ly >= kH) return;
                if (!links.empty()) links += ",";
                links += "\"" + City(lx, ly) + "\"";
            };
            link(x + 1, y);
            link(x, y + 1);
            link(x - 1, y);
            link(x, y - 1);
            out += links + "]}";
        }
    }
    return out + "}";
}

std::string GridRoutes() {
    std::string out = "{";
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x + 1 < kW; ++x) {
            if (out.size() > 1) out += ",";
            out += "\"" + City(x, y) + "_" + City(x + 1, y) + "\":[[" + std::to_string(x * 10 + 5) + ",0," +
                   std::to_string(y * 10 + 1) + "]]";
        }
    return out + "}";
}

class LoadedTemplates : public tez::BridgingClass {
  public:
    Template TryGetUICompAsset(const std::string& path) override {
        const auto it = UIClass::uiPrefabList.find(path);
        return it != UIClass::uiPrefabList.end() ? it->second : nullptr;
    }
};

void BM_PathfindingRunCornerToCorner(benchmark::State& state) {
    FightTeam::Init(nullptr, TezJson::JsonMapper::ToObject(GridCities()), TezJson::JsonData(nullptr),
                    nullptr);
    std::vector<std::string> path;
    for (auto _ : state) {
        FightTeam::PathfindingRun(City(0, 0), City(kW - 1, kH - 1), path);
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["hops"] = static_cast<double>(path.size()) - 1;
    tez::ProgramStateBase::ResetAllForTests();
}
BENCHMARK(BM_PathfindingRunCornerToCorner)->Unit(benchmark::kMicrosecond);

// The peer: Boost.Graph's breadth-first search on the same links, the distances recorded.
void BM_BoostGraphBfsCornerToCorner(benchmark::State& state) {
    using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS>;
    Graph g(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int v = y * kW + x;
            if (x + 1 < kW) boost::add_edge(v, v + 1, g);
            if (y + 1 < kH) boost::add_edge(v, v + kW, g);
            if (x > 0) boost::add_edge(v, v - 1, g);
            if (y > 0) boost::add_edge(v, v - kW, g);
        }
    std::vector<int> dist(kW * kH);
    for (auto _ : state) {
        std::fill(dist.begin(), dist.end(), 0);
        boost::breadth_first_search(g, boost::vertex(0, g),
                                    boost::visitor(boost::make_bfs_visitor(
                                        boost::record_distances(dist.data(), boost::on_tree_edge()))));
        benchmark::DoNotOptimize(dist.data());
    }
    state.counters["hops"] = dist.back();
}
BENCHMARK(BM_BoostGraphBfsCornerToCorner)->Unit(benchmark::kMicrosecond);

// Ten teams on their way across the grid, slowly enough that none arrives during the run.
void BM_OneFrameOfTenTeamsTravelling(benchmark::State& state) {
    tez::platform::Engine::ResetForTests();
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
    UIClass::uiPrefabList[std::string(FightTeam::moveTeamPath)] =
        tez::platform::TemplateAsset::Parse(std::string(FightTeam::moveTeamPath), R"({"name":"t"})");
    tez::platform::Screen::SetSize(1080, 1920);
    SceneObject* eye = SceneObject::Create("Main Camera");
    eye->SetTag(tez::platform::Camera::kMainCameraTag);
    eye->AddComponent<tez::platform::Camera>();
    eye->GetTransform().SetEulerAngles({55, 0, 0});
    eye->GetTransform().SetPosition({40, 120, -40});
    SceneObject* root = SceneObject::Create("MapRoot");
    ItemObjDicInfo::mapRootTr = root->Handle();
    SceneObject* screen = SceneObject::Create("GameCanvas");
    screen->AddComponent<tez::platform::Canvas>();
    tez::platform::RectTransform::Of(*screen).SetSizeDelta({1080, 1920});
    SceneObject* canvas = SceneObject::Create("CityClickCanvas", screen);
    tez::platform::RectTransform::Of(*canvas).SetAnchors({0, 0}, {1, 1});
    ItemObjDicInfo::cityClickCanvasTr = canvas->Handle();
    FightTeam::Init(root, TezJson::JsonMapper::ToObject(GridCities()),
                    TezJson::JsonMapper::ToObject(GridRoutes()), nullptr);
    for (int slot = 0; slot < state.range(0); ++slot) {
        FightTeam::CreatTeam(slot, "", City(slot, 0), 0, 0);
        FightTeam::Pathfinding(City(slot, 0), City(kW - 1 - slot, kH - 1), slot, false, 1000.0f);
    }
    tez::platform::Engine::Step(2);
    for (auto _ : state) tez::platform::Engine::Step(1);
    int travelling = 0;
    for (const auto& [slot, team] : FightTeam::teamObjDic) travelling += team->moveRemainingTime > 0 ? 1 : 0;
    state.counters["travelling"] = travelling;
    tez::ProgramStateBase::ResetAllForTests();
    tez::BridgingClass::ResetForTests();
    SceneObject::ResetForTests();
    tez::platform::Engine::ResetForTests();
}
// 0 teams: the engine's frame alone, for comparison.
BENCHMARK(BM_OneFrameOfTenTeamsTravelling)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
