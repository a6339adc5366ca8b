// The minimap of a chapter: DrawTex(128, 1.28) over 60 cities of five owners spread over the map,
// with their icons from the pool (given back and taken again by every drawing) and the owners'
// flag colours of the general extension table. Goal: under 2 ms per drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/IndexMapListCFG.h"
#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/assets/UITemplate.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/MiniMapTexture.h"
#include "worldmap/WorldMapSupport.h"
#include "worldmap/base/RCurMapInfo.h"

using tez::ItemObjDicInfo;
using tez::UIClass;
using tez::platform::SceneObject;

namespace {

// Times repeated minimap drawings over a scene that is built once per benchmark run. The scene's
// constructor installs a bridge that answers from the loaded template list, puts the city icon
// there, writes the owner and colour tables, and registers 60 city objects under the ids those
// tables use. The benchmark then only calls DrawTex in its timed loop. The setup lives in
// program-wide state, so the destructor resets it for the next run.
class LoadedTemplates : public tez::BridgingClass {
  public:
    // Uses find rather than operator[], so asking for an unknown path gives nullptr and adds no
    // empty entry to the shared list.
    Template TryGetUICompAsset(const std::string& path) override {
        const auto it = UIClass::uiPrefabList.find(path);
        return it != UIClass::uiPrefabList.end() ? it->second : nullptr;
    }
};

// These ids link the two generated tables: each is a kingID of 12 cities (i % 5 over 60) and a key
// in kingColor.
const char* const kKings[] = {"g_a", "g_b", "g_c", "g_d", "self"};

struct MiniMapScene {
    // Plain pointers: the vector does not delete the objects when it goes.
    std::vector<SceneObject*> objects;
    tez::MiniMapTexture* minimap = nullptr;

    MiniMapScene() {
        tez::platform::RegisterPlatformAssets();
        tez::RegisterUiFramework();
        tez::BridgingClass::Install(std::make_shared<LoadedTemplates>());
        const std::string icon(tez::MiniMapTexture::cityIconPath);
        // The template is stored under the same path constant that the minimap class declares for
        // its icon.
        UIClass::uiPrefabList[icon] = tez::platform::TemplateAsset::Parse(
            icon, R"({"name":"CityIcon","layer":5,"rect":{"anchorMin":[0,0],"anchorMax":[0,0]},)"
                  R"("components":[{"type":"TezUIBase","fields":{"Width":{"val":26,"unit":0}}}]})");
        // Three objects stay open here (the outer one, root0 and cityDict), and the "}}}" at the
        // parse closes them; the colour text opens two and gets "}}".
        std::string cities = R"({"root0":{"capitalID":"c0","cityDict":{)";
        std::string colors = R"({"kingColor":{)";
        for (int i = 0; i < 60; ++i) {
            // The std::string in the middle is needed because two string literals cannot be joined
            // with +. For i = 1 this appends ,"c1":{"kingID":"g_b"}.
            cities += (i > 0 ? "," : "") + std::string(R"(")") + "c" + std::to_string(i) +
                      R"(":{"kingID":")" + kKings[i % 5] + R"("})";
        }
        for (int k = 0; k < 5; ++k)
            colors += (k > 0 ? "," : "") + std::string(R"(")") + kKings[k] + R"(":{"R":)" +
                      std::to_string(40 * k) + R"(,"G":90,"B":)" + std::to_string(200 - 30 * k) + "}";
        tez::GameCFG::SetConfigForTests("allMapInfo", TezJson::JsonMapper::ToObject(cities + "}}}"));
        tez::GameCFG::SetConfigForTests("genExtConf", TezJson::JsonMapper::ToObject(colors + "}}"));
        tez::RCurMapInfo::mapCFG.Install(
            [](std::string_view mapID) { return tez::IndexMapListCFG::GetMapCFG(mapID); });
        // A chapter's cities are scattered: a spiral of 60 over about 100 x 100 map units.
        for (int i = 0; i < 60; ++i) {
            auto info = std::make_shared<ItemObjDicInfo>();
            info->isCity = true;
            SceneObject* obj = objects.emplace_back(SceneObject::Create("c" + std::to_string(i)));
            info->itemObj = obj->Handle();
            // The radius grows from 2 to 49.2 (2 + 0.8 * 59), which keeps every city within 50
            // units of the centre on both axes.
            const float r = 2.0f + 0.8f * static_cast<float>(i);
            const float a = 0.6f * static_cast<float>(i);
            info->SetPos({r * std::cos(a), 0, r * std::sin(a)});
            // The key must equal the id in cityDict, since that is where the city's owner is
            // given.
            tez::WorldMapSupport::cityObjDic["c" + std::to_string(i)] = info;
        }
        SceneObject* img = objects.emplace_back(SceneObject::Create("MiniMapImg"));
        img->AddComponent<tez::platform::RawImage>();
        minimap = img->AddComponent<tez::MiniMapTexture>();
        // The drawing time warning of every drawing is not what is measured.
        tez::Logger::currentLogLevels = tez::LogLevel::ERROR;
    }
    // Scene objects are reset last, so the state, table and bridge resets run while the objects
    // still exist.
    ~MiniMapScene() {
        tez::ProgramStateBase::ResetAllForTests();
        tez::RCurMapInfo::mapCFG.ResetForTests();
        tez::GenCFG::ResetForTests();
        tez::GameCFG::ResetForTests();
        tez::BridgingClass::ResetForTests();
        SceneObject::ResetForTests();
    }
};

void BM_MiniMapDrawTex(benchmark::State& state) {
    MiniMapScene scene;
    for (auto _ : state) {
        scene.minimap->DrawTex(128, 1.28f);
        benchmark::DoNotOptimize(scene.minimap->tex.get());
    }
    // Read once after the loop, so it is the list's size after the last drawing and not a sum over
    // all drawings.
    state.counters["icons"] = static_cast<double>(scene.minimap->cityIconList.size());
}
BENCHMARK(BM_MiniMapDrawTex)->Unit(benchmark::kMillisecond);

}  // namespace
