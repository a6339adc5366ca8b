/*
 * Builds the world map scene and keeps its city widgets, click rectangles and tips up to date.
 * InitMap is a routine that loads the root, sets the camera limits from the map configuration and
 * then puts in the map template, giving up a frame between steps. Scene objects are held as weak
 * handles in shared statics, so each use looks them up again and copes with a destroyed one. A
 * city click runs through CityClickIE, which either calls the caller's JoinCity or starts a march
 * with StartMove and refreshes the tips afterwards. Team data is reached through hooks that
 * RegisterWorldMap fills, so that has to run first.
 */
#include "worldmap/WorldMapSupport.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "battle/board/MapLogic.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/scene3d/CameraFollow.h"
#include "core/Logger.h"
#include "core/state/ProgramState.h"
#include "platform/assets/AssetKey.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "roledata/URLManager.h"
#include "story/WizardPlayClass.h"
#include "ui/controls/GridItemKey.h"
#include "ui/controls/HelpTip.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "worldmap/ItemObjDicInfo.h"
#include "worldmap/MiniMapTexture.h"
#include "worldmap/TeamControl.h"
#include "worldmap/TerrainChunkMeshExport.h"
#include "worldmap/base/RCurMapInfo.h"
#include "worldmap/base/WorldMapPVEModBase.h"

namespace tez {

namespace {

// Makes one path per level, counting from 0. CityPaths<4>("1", "S") gives
// Prefab/CityPvE/cityT1_0S.prefab up to cityT1_3S.prefab; an empty owner leaves the letter out, as
// in cityT2_0.prefab.
template <size_t N>
std::array<std::string, N> CityPaths(std::string_view type, std::string_view owner) {
    std::array<std::string, N> paths;
    for (size_t i = 0; i < N; ++i)
        paths[i] = "Prefab/CityPvE/cityT" + std::string(type) + "_" + std::to_string(i) + std::string(owner) +
                   ".prefab";
    return paths;
}

// The battle team tip's item templates (WarFtTeamItemKey.GetItemPathArray: its speech bubble).
constexpr std::array<std::string_view, 1> kBattleTeamItemPaths{
    "Prefab/Main/WarChess/Comp/WarChessFtTeamTip_child_DialoguageBubble.prefab"};

// The windows whose templates the map preloads.
constexpr std::array<std::string_view, 3> kPreloadMods{"GenListMod", "HireMod", "SkillMod"};

// The count must match the list. A larger one would still compile and put empty paths into the
// preload list, since GetResPathListBasic adds every element.
constexpr std::array<std::string_view, 18> kAtvPaths{
    "Prefab/Main/Atv/Comp/CityTipMissBubble_WorldBoss.prefab",
    "Prefab/Main/Atv/Comp/CityTipMissBubble_RebelStyle0.prefab",
    "Prefab/Main/Atv/Comp/CityTipMissBubble_ItemGold0.prefab",
    "Prefab/Main/Atv/Comp/CityTipMissBubble_DialogueCry0.prefab",
    "Prefab/Main/WorldMapPVE/AtvBtn/AtvBtn_Default.prefab",
    "Prefab/Main/WorldMapPVE/AtvBtn/BtnAttack.prefab",
    "Prefab/Main/WorldMapPVE/AtvBtn/BtnMove.prefab",
    "Prefab/Main/WorldMapPVE/AtvBtn/BtnRank.prefab",
    "Prefab/Main/WorldMapPVE/AtvBtn/BtnResPoint.prefab",
    "Prefab/Main/WorldMapPVE/AtvBtn/generalitem.prefab",
    "Prefab/Main/WorldMapPVE/AtvBtn/litem.prefab",
    "Prefab/Main/WorldMapPVE/CityTipChildAtvCardListUI.prefab",
    "Prefab/Main/WorldMapPVE/CityTipChildGenIconListUI.prefab",
    "Prefab/Main/WorldMapPVE/CityTipChildMxText.prefab",
    "Prefab/Main/WarChess/Comp/WarChessFtDialogueKingDoctor0.prefab",
    "Prefab/Main/WarChess/Comp/WarChessFtDialogueKingDoctor1.prefab",
    "Prefab/Control/CommonComp/Grid/GridItemTipStyle0.prefab",
    "Prefab/Control/CommonComp/Grid/GridItemTipStyle1.prefab"};

bool IsObj(const TezJson::JsonData& v) {
    return !v.IsNull() && v.IsObject();
}

// Text that looks like a number, such as "5", is not accepted, so the readers below use their
// fallback for it.
bool IsNumber(const TezJson::JsonData& v) {
    return !v.IsNull() && (v.IsInt() || v.IsLong() || v.IsDouble());
}

// A number of the map configuration; a missing value, or one that is no number, keeps `fallback`.
float Number(const TezJson::JsonData& data, std::string_view key, float fallback) {
    // The key is tested before it is read, so a missing key is never indexed.
    if (!IsObj(data) || !data.ContainsKey(key)) return fallback;
    const TezJson::JsonData v = data[key];
    return IsNumber(v) ? v.ToFloat() : fallback;
}

// Whole numbers, as the map configuration's limits are read: a fraction is cut toward zero.
float Whole(const TezJson::JsonData& data, std::string_view key, float fallback) {
    if (!IsObj(data) || !data.ContainsKey(key) || !IsNumber(data[key])) return fallback;
    // For example 7.9 becomes 7 and -7.9 becomes -7. The fallback is returned as it is, without
    // being cut.
    return static_cast<float>(std::trunc(data[key].ToDouble()));
}

// Reads one coordinate and gives 0 for anything missing: the list [5, "x"] gives 5, 0, 0 for the
// indexes 0 to 2. Only the upper end is checked, so the index must not be negative.
float Element(const TezJson::JsonData& list, int index) {
    if (list.IsNull() || !list.IsArray() || index >= list.Count()) return 0;
    const TezJson::JsonData v = list[index];
    return IsNumber(v) ? v.ToFloat() : 0;
}

platform::SceneObject* Alive(const std::weak_ptr<platform::SceneObject>& handle) {
    return AliveObject(handle);
}

// Each configuration fault of a city level is logged once per type and level (a type-1 level above
// its templates is no fault: they stop at level 3).
ProgramState<std::set<std::pair<int, int>>> levelLogged{"WorldMapSupport.levelLogged"};

// Holds the level within the templates that exist. With ten templates of type 0, level 12 uses
// level 9 and logs a warning; with four of type 1, level 5 uses level 3 silently, but level -1
// uses level 0 and is logged. The insert comes last in the condition, so only real faults enter
// the set, and its result is true only the first time.
template <size_t N>
const std::string& Clamped(const std::array<std::string, N>& paths, int type, int lv) {
    const int last = static_cast<int>(N) - 1;
    const int held = std::clamp(lv, 0, last);
    if (held != lv && (type != 1 || lv < 0) && levelLogged.insert({type, lv}).second)
        Logger::Warning("WorldMapSupport: a city of type {0} has no template of level {1}; level {2} is used",
                        type, lv, held);
    return paths[static_cast<size_t>(held)];
}

ProgramState<bool> noTeamMovementLogged{"WorldMapSupport.noTeamMovementLogged", false};

}  // namespace

// Type 0 has levels 0 to 9, type 1 has 0 to 3 and type 2 has 0 and 1. The S templates are for the
// player's own cities and the A templates for the others; type 2 makes no difference between them.
// Changing a size here changes both the clamping in GetCityPath and the preload list.
const std::array<std::string, 10> WorldMapSupport::city0SPathArr = CityPaths<10>("0", "S");
const std::array<std::string, 10> WorldMapSupport::city0APathArr = CityPaths<10>("0", "A");
const std::array<std::string, 4> WorldMapSupport::city1SPathArr = CityPaths<4>("1", "S");
const std::array<std::string, 4> WorldMapSupport::city1APathArr = CityPaths<4>("1", "A");
const std::array<std::string, 2> WorldMapSupport::city2PathArr = CityPaths<2>("2", "");

// The parameters are taken by value because the routine is suspended several times, and references
// to the caller's data could be dead when it goes on. Each early return leaves the map partly
// built, so a caller cannot take the end of the routine as proof of success.
platform::Routine WorldMapSupport::InitMap(TezJson::JsonData mapData, std::string mapPath, std::string mapID,
                                           std::function<void()> DisCityPvE) {
    // 1. The root once; after that only the controller's camera is bound again.
    if (Alive(worldMapPVERootObj) == nullptr) {
        platform::SceneObject* root =
            UIClass::GetUIComp_Buff(std::string(worldMapPVERootPath), UIClass::object3DRoot());
        if (root == nullptr) {
            Logger::Error("WorldMapSupport: the map root \"{0}\" is not loaded",
                          std::string(worldMapPVERootPath));
            co_return;
        }
        // Only a weak handle is kept, so the scene goes on owning the root. Once the root is
        // destroyed, the next InitMap finds the handle dead and loads it again.
        worldMapPVERootObj = root->Handle();
        mapMoveAndScale = root->GetComponentInChildren<MapMoveAndScale>(true);
    } else if (MapMoveAndScale* pan = mapMoveAndScale.Get().Get()) {
        // A root that is already there keeps its controller, but the camera may have changed since
        // the last visit.
        pan->SetCamera();
    }
    // Both branches meet here, so the test covers a new root without a controller as well as an
    // old handle whose controller is gone.
    MapMoveAndScale* pan = mapMoveAndScale.Get().Get();
    if (pan == nullptr) {
        Logger::Error("WorldMapSupport: the map root \"{0}\" has no pan and zoom controller",
                      std::string(worldMapPVERootPath));
        co_return;
    }
    co_await platform::NextFrame();

    // 2.
    if (!mapID.empty() && DisCityPvE) DisCityPvE();
    // The root is looked up again because a frame has passed, and it is shown only after
    // DisCityPvE has run.
    if (platform::SceneObject* root = Alive(worldMapPVERootObj)) root->SetActive(true);
    co_await platform::NextFrame();

    // 3. The controller and the camera from the map's configuration.
    pan = mapMoveAndScale.Get().Get();
    // After two waits the controller may have been destroyed, for instance when the scene was
    // left; the routine then ends without logging.
    if (pan == nullptr) co_return;
    pan->scaleSpeed = WarBasicCfg::mapScaleSpeed;
    pan->fingerScaleSpeed = WarBasicCfg::mapFingerScaleSpeed;
    platform::SceneObject* mapRoot = pan->Object()->FindChild("MapRoot");
    if (mapRoot == nullptr) {
        Logger::Error("WorldMapSupport: the map root \"{0}\" has no \"MapRoot\"",
                      std::string(worldMapPVERootPath));
        co_return;
    }
    mapRootTr = mapRoot->Handle();
    // The city and team infos keep their own handle of the map root. The battle window can replace
    // that one through its setMapRootTr hook, so it is set again for each map.
    ItemObjDicInfo::mapRootTr = mapRoot->Handle();
    // The routine carries on without a configuration: the readers below then return their
    // fallbacks, which are 0 for the offsets and the controller's present values for the limits.
    if (!IsObj(mapData)) Logger::Error("WorldMapSupport: the map \"{0}\" has no configuration", mapID);
    setCityStayOffset(Number(mapData, "cityStayOffsetX", 0), Number(mapData, "cityStayOffsetZ", 0));
    platform::SceneObject* plane = mapRoot->FindChild("Plane");
    planeTr = plane != nullptr ? plane->Handle() : std::weak_ptr<platform::SceneObject>();
    // The fallback is the value the controller holds now, so a key that the configuration leaves
    // out does not go back to a fixed default.
    pan->minScale = Whole(mapData, "minScale", pan->minScale);
    pan->maxScale = Whole(mapData, "maxScale", pan->maxScale);
    pan->minCamDis = Whole(mapData, "minCamDis", pan->minCamDis);
    pan->maxCamDis = Whole(mapData, "maxCamDis", pan->maxCamDis);
    if (IsObj(mapData) && mapData.ContainsKey("maxDis")) {
        // A single maxDis stands for left and right together and takes the place of all four
        // separate keys. With maxDis 40.5 both sides become 40, while the top and bottom limits
        // keep their values even if the configuration names them.
        pan->maxDisL = Whole(mapData, "maxDis", pan->maxDisL);
        pan->maxDisR = pan->maxDisL;
    } else {
        pan->maxDisL = Whole(mapData, "maxDisL", pan->maxDisL);
        pan->maxDisR = Whole(mapData, "maxDisR", pan->maxDisR);
        pan->maxDisT = Whole(mapData, "maxDisT", pan->maxDisT);
        pan->maxDisB = Whole(mapData, "maxDisB", pan->maxDisB);
    }
    // Only a screen wider than it is high uses the horizontal factor; a square one counts as
    // upright.
    if (platform::Screen::height() < platform::Screen::width()) {
        pan->minCamDis *= BasicDataLogic::GetHorizontalCamNearScale();
        pan->maxCamDis *= BasicDataLogic::GetHorizontalCamNearScale();
    }
    // The follow component is optional. The backup is set along with the angle, so it holds this
    // map's angle and not that of the map before.
    if (CameraFollow* follow = pan->cameraFollow.Get()) {
        follow->camAngle = Whole(mapData, "camAngle", follow->camAngle);
        follow->rotAngle = Whole(mapData, "rotAngle", follow->rotAngle);
        follow->rotAngleBackup = follow->rotAngle;
    }
    // The starting distance is set only now, when the distance limits and the angles already hold
    // this map's values.
    pan->InitCamDis(0.5f);
    co_await platform::NextFrame();

    // 4. The map template, kept while its path stays the same.
    if (mapPathTmp != mapPath) DisMapObj();
    // DisMapObj has emptied the handle if the path changed, so a new path always loads. The same
    // path with a living object skips the load, and the same path with a destroyed object loads
    // again.
    if (Alive(mapObj) == nullptr) {
        // Refusal returns the reason as text, and an empty text means that the path is accepted.
        // After a refusal or a failed load the handle stays empty, so the next InitMap tries
        // again.
        if (const std::string why = platform::AssetKey::Refusal(mapPath); !why.empty()) {
            Logger::Error("WorldMapSupport: refused the map template \"{0}\": {1}", mapPath, why);
        } else if (platform::SceneObject* map = UIClass::GetUIComp_Buff(mapPath, Alive(mapRootTr))) {
            mapObj = map->Handle();
            mapPathTmp = mapPath;
        }
    }
    // This also runs for a map that was kept, so a render quality changed since the last visit
    // still reaches its terrain.
    SetMapVertexCount();
    MapLogic::SetPostProcessInfo(mapID);
    if (platform::SceneObject* map = Alive(mapObj)) {
        // A missing mapPos becomes a null value, which Element reads as 0 three times, so the map
        // then stands at the origin of its root.
        const TezJson::JsonData pos =
            IsObj(mapData) && mapData.ContainsKey("mapPos") ? mapData["mapPos"] : TezJson::JsonData(nullptr);
        map->GetTransform().SetLocalPosition({Element(pos, 0), Element(pos, 1), Element(pos, 2)});
    }
    // The ground is centred, so the city farthest from the middle on either side sets its size.
    // With cities at x -120 and 80, maxX is 120 and the scale is (240 + 100) * 0.1 = 34, which
    // makes a plane ten units wide cover 340 units, 50 beyond the farthest city at each end.
    // Without cities the scale is 10.
    float maxX = 0;
    float maxZ = 0;
    if (IsObj(mapData) && mapData.ContainsKey("cityDict") && IsObj(mapData["cityDict"])) {
        for (const auto& member : mapData["cityDict"].Members()) {
            maxX = std::max(maxX, std::fabs(Number(member.value, "positionX", 0)));
            maxZ = std::max(maxZ, std::fabs(Number(member.value, "positionZ", 0)));
        }
    }
    if (platform::SceneObject* ground = Alive(planeTr))
        ground->GetTransform().SetLocalScale({(2 * maxX + 100) * 0.1f, 1, (2 * maxZ + 100) * 0.1f});
    co_await platform::NextFrame();
    // 5.
}

// The copy in the scene is destroyed before the prefab it came from is released. The handle is
// reset at once, so InitMap sees no map even if the destruction only takes effect later. An empty
// path means that nothing was loaded yet and there is nothing to release.
void WorldMapSupport::DisMapObj() {
    if (platform::SceneObject* map = Alive(mapObj)) platform::SceneObject::Destroy(map);
    mapObj.reset();
    if (!mapPathTmp.empty()) UIClass::ReleasePrefab(mapPathTmp);
}

void WorldMapSupport::SetMapVertexCount() {
    platform::SceneObject* map = Alive(mapObj);
    if (map == nullptr) return;
    const std::vector<TerrainChunkMeshExport*> chunks =
        map->GetComponentsInChildren<TerrainChunkMeshExport>(true);
    if (chunks.empty()) return;
    const auto& counts = WarBasicCfg::mapVertexCountArr;
    // The quality is held within the table: with three entries, quality 5 uses the last and -1 the
    // first. The table must have at least one entry, or the clamp would have no valid range.
    const int quality =
        std::clamp(TezModBase::renderQualityNow.Get(), 0, static_cast<int>(counts.size()) - 1);
    const int count = counts[static_cast<size_t>(quality)];
    for (TerrainChunkMeshExport* chunk : chunks) {
        // Both directions get the same count, and they are set before StartRun so that the run
        // works with the new values.
        chunk->vertexCountHorizontal = count;
        chunk->vertexCountVertical = count;
        chunk->StartRun(3, 0);
    }
}

// Type 2 ignores isSelf, and every type other than 1 and 2 uses the type 0 templates. For example
// type 1, level 6, own city gives cityT1_3S.prefab, because Clamped stops at level 3.
std::string WorldMapSupport::GetCityPath(int type, int lv, bool isSelf) {
    if (type == 2) return Clamped(city2PathArr, type, lv);
    if (type == 1) return isSelf ? Clamped(city1SPathArr, type, lv) : Clamped(city1APathArr, type, lv);
    return isSelf ? Clamped(city0SPathArr, type, lv) : Clamped(city0APathArr, type, lv);
}

// Collects the template paths to preload, for the login main screen as well as the battle window.
// The list depends on the moment of the call, because it includes the template of the current map,
// so it should be asked for again after a change of map.
std::vector<std::string> WorldMapSupport::GetResPathListBasic() {
    std::vector<std::string> list;
    list.reserve(100);
    const auto add = [&](std::string_view path) { list.emplace_back(path); };
    add(HelpTip::HelpTipUIPath[0]);
    add(HelpTip::HelpTipUIPath[1]);
    add(ZRPathData::moveTeamPath);
    add(ZRPathData::CameraPhotoContainerPath);
    add(ZRPathData::shadowPath);
    for (std::string_view path : ZRPathData::weaponHorsePath) add(path);
    for (std::string_view path : ZRPathData::weaponHorsePath_pvp) add(path);
    add(ZRPathData::mapSelFX);
    add(ZRPathData::mapSelCityFX);
    add(ZRPathData::mapCityFireFX);
    add(MiniMapTexture::cityIconPath);
    add(clickRectPath);
    add(WorldMapPVEModBase::ftTeamTipPath);
    add(WorldMapPVEModBase::cityTipChildStyle0Path);
    add(WorldMapPVEModBase::cityTipDialoguePath);
    add(TeamControl::teamCanvasPath);
    add(TeamGroupControl::teamCanvasAddPath);
    add(TeamGroupControl::teamCanvasCheckPath);
    add("Prefab/Main/Game/Comp/TopBarUINormal.prefab");
    add("Prefab/Main/Game/Comp/TopBarUINormal_h.prefab");
    add(worldMapPVERootPath);
    // The type 1 and type 0 arrays differ in length and so in type, which is why they cannot share
    // one loop.
    for (const auto* group : {&city1APathArr, &city1SPathArr})
        for (const std::string& path : *group) add(path);
    for (const std::string& path : city2PathArr) add(path);
    for (const auto* group : {&city0APathArr, &city0SPathArr})
        for (const std::string& path : *group) add(path);
    // The list holds only window names; the bridging class turns each into the path of its prefab.
    for (std::string_view mod : kPreloadMods)
        list.push_back(BridgingClass::Current().GetModPrefabPath(std::string(mod)));
    for (std::string_view path : kAtvPaths) add(path);
    // A map id the catalogue refuses gives no path (URLManager logs it).
    if (std::string map = URLManager::GetMapTemplateURL(RCurMapInfo::GetMapID()); !map.empty())
        list.push_back(std::move(map));
    for (std::string& path : grid_display::GridItemKey::GetItemPathArray()) list.push_back(std::move(path));
    for (std::string_view path : kBattleTeamItemPaths) add(path);
    return list;
}

void WorldMapSupport::RefClickRect(platform::Vector3 scale) {
    // A running guide points at something on the screen, so its focus is found again before the
    // mask animation starts.
    if (WizardPlayClass::isWizarding) {
        WizardPlayClass::FocusWizardPoint();
        WizardPlayClass::StartMaskAni();
    }
    platform::SceneObject* canvas = Alive(ItemObjDicInfo::cityClickCanvasTr);
    // Without a living click canvas the offset counts as 0, and the rectangles are still
    // refreshed.
    const float canvasY =
        canvas != nullptr ? platform::RectTransform::Of(*canvas).AnchoredPosition().y : 0.0f;
    // For example, a canvas at y 30 and a bottom value of 20 give 50, which all cities and teams
    // share in this pass.
    const float parentMoveY = canvasY + static_cast<float>(TezSceneBase::bottomVal);
    // The scale is stored before the loops, so that each rectangle is refreshed with the new one.
    ItemObjDicInfo::scale = scale;
    for (const auto& [id, city] : cityObjDic)
        if (city != nullptr) city->RefMapClickRect(false, parentMoveY);
    forEachTeamObj([parentMoveY](ItemObjDicInfo& team) { team.RefMapClickRect(true, parentMoveY); });
    // The tip is refreshed without force, so a strict guide step can hold it back.
    RefshNearSelCityTipUI(false, true);
    // The order of the children depends on their y positions, so this must come after the
    // rectangles have moved.
    SetSibling(canvas);
}

// Goes once through the active children and carries the one with the lowest y to the back of the
// order, where it is drawn over the others. It does not sort the rest: y values 10, 30, 20 end as
// 20, 30, 10. The loop uses indexes and not iterators because SetSiblingIndex can reorder the list
// while it is being walked.
void WorldMapSupport::SetSibling(platform::SceneObject* parentTr) {
    if (parentTr == nullptr) return;
    platform::SceneObject* carried = nullptr;
    float carriedY = 0;
    int carriedIndex = 0;
    const auto& children = parentTr->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        platform::SceneObject* child = children[i].get();
        if (child == nullptr || child->IsDestroyed() || !child->ActiveSelf()) continue;
        const float y = platform::RectTransform::Of(*child).AnchoredPosition().y;
        // Only a strictly lower y takes over as the carried child; an equal one goes to the other
        // branch and changes places with it.
        if (carried == nullptr || y < carriedY) {
            carried = child;
            carriedY = y;
            carriedIndex = static_cast<int>(i);
        } else {
            // The two swap places; the carried one's remembered index stays as it was.
            carried->SetSiblingIndex(static_cast<int>(i));
            child->SetSiblingIndex(carriedIndex);
        }
    }
}

// The empty ID is turned away before the team hook is asked, so an empty stay city can never match
// it in the call below.
void WorldMapSupport::RefshCityTipUI(const std::string& cityID, bool isMapMove) {
    if (cityID.empty()) return;
    RefshCityTipUI(cityID, getNowSelStayCityID(), isMapMove);
}

void WorldMapSupport::RefshCityTipUI(const std::string& cityID, const std::string& nowSelStayCityID,
                                     bool isMapMove) {
    // A city that is not on this map, has no record or has no living widget is skipped, so callers
    // need not check first.
    const auto it = cityObjDic.find(cityID);
    if (it == cityObjDic.end() || it->second == nullptr) return;
    platform::Component* widget = it->second->cityItemCtrl.Get();
    if (widget == nullptr) return;
    showCityUI(widget, cityID == nowSelStayCityID ? 1 : 0, isMapMove);
}

// While the guide runs, the refresh happens only if it is forced or if the present step has a
// canfaultTolerant other than 0; a guide without a present step also holds it back. If there is no
// near city, RefshCityTipUI stops at the empty ID.
void WorldMapSupport::RefshNearSelCityTipUI(bool force, bool isMapMove) {
    if (!force && WizardPlayClass::isWizarding &&
        (WizardPlayClass::nowShowWizardInfo == nullptr ||
         WizardPlayClass::nowShowWizardInfo->canfaultTolerant == 0))
        return;
    RefshCityTipUI(nearJoinCityID, isMapMove);
}

// The ID and the callbacks are copied because the routine goes on after the caller has returned.
// modBase is only a raw pointer, so the window must still exist when the fixed step has passed.
platform::Routine WorldMapSupport::CityClickIE(std::string cityID, TezModBase* modBase, JoinCityFun JoinCity,
                                               MovingDoneFun MovingDone) {
    co_await platform::NextFixedStep();
    int selIndex = -1;
    // The hook receives selIndex by name and can fill it; it stays -1 if the hook leaves it alone.
    // True leads to a march and ends the click, false leads to JoinCity with that index.
    if (isStayCity(cityID, selIndex)) {
        StartMove(cityID, modBase, std::move(JoinCity), std::move(MovingDone));
        co_return;
    }
    // The city is stored before JoinCity is called, so code run by JoinCity can already read it.
    nowClickCityID = cityID;
    if (JoinCity) JoinCity(cityID, selIndex);
}

void WorldMapSupport::StartMove(const std::string& cityID, TezModBase* modBase, JoinCityFun JoinCity,
                                MovingDoneFun MovingDone) {
    // The march replaces any earlier click, so the remembered city is cleared first. The target's
    // tip is refreshed before the team leaves, and the city it leaves is refreshed later by
    // RefshLaterIE.
    nowClickCityID.clear();
    RefshCityTipUI(cityID, false);
    std::string startCity = goToCity(cityID, JoinCity, MovingDone);
    if (startCity.empty()) return;
    // With a window given, the delayed refresh runs as that window's routine, otherwise as one of
    // UIClass. It is detached, so StartMove returns without waiting for it.
    if (modBase != nullptr) {
        modBase->StartRoutine(RefshLaterIE(std::move(startCity))).Detach();
    } else {
        UIClass::StartRoutine(RefshLaterIE(std::move(startCity))).Detach();
    }
}

// The ID is taken by value because StartMove and its local text are gone when the wait ends. The
// refresh asks again where the selected team stays, so the tip shows the state after the wait.
platform::Routine WorldMapSupport::RefshLaterIE(std::string cityID) {
    co_await platform::WaitSeconds(0.1);
    RefshCityTipUI(cityID, false);
}

// The empty result tells StartMove that there is no start city, so it plans no later refresh. The
// flag limits the warning to the first request, since each click on a city could ask again.
std::string WorldMapSupport::NoTeamMovement() {
    if (!noTeamMovementLogged) {
        noTeamMovementLogged = true;
        Logger::Warning("WorldMapSupport: the team movement is not built; no team moves");
    }
    return {};
}

}  // namespace tez
