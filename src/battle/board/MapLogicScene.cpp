// The battle scene: the battle root, the stage, the board plane, the height-click cells and the
// special objects; cell markers placed on cells; generals walked to a cell; the deployment
// markers; delayed destroys; the view moved onto an object.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "battle/board/AlphaInGrid.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/engine/SpecialObjectInfo.h"
#include "battle/scene3d/GridGenerator.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/Renderer.h"
#include "tools/base/EditMap.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using TezJson::JsonData;

namespace {

// "StageScenes/<id>.prefab" with an id of letters, digits and "_": battle data comes from stored
// and shared battles, so nothing else reaches the catalogue.
bool IsStagePath(std::string_view path) {
    // The length test is strict. Head and tail together are 19 characters, so
    // "StageScenes/.prefab" with nothing between them is refused, and the substr below has at
    // least one character to cut out.
    constexpr std::string_view head = "StageScenes/", tail = ".prefab";
    if (path.size() <= head.size() + tail.size() || !path.starts_with(head) || !path.ends_with(tail))
        return false;
    const std::string_view id = path.substr(head.size(), path.size() - head.size() - tail.size());
    // A slash or a dot in the id fails here, so an id such as "../Prefab/x" cannot lead out of the
    // stage folder. The lambda takes unsigned char because std::isalnum is undefined for the
    // negative values a plain char can hold.
    return std::all_of(id.begin(), id.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
}

// Reads the whole text as a decimal int: "12" and "-3" pass, while "12x", " 12", "+12", an empty
// text and a number too large for int give false. Use out only after true, since "12x" has already
// written 12 into it when the end check fails.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// A pooled object back to its pool, or nothing when it has gone.
void ReturnToPool(const std::weak_ptr<platform::SceneObject>& handle) {
    if (platform::SceneObject* o = AliveObject(handle)) UIClass::DisUIComp_Buff(o);
}

}  // namespace

// Returns the battle root, or nullptr when the path is refused, the root is not loaded or one of
// its parts is missing. A stage that is not loaded still returns the root, with the pan, plane and
// route line set but without stage, lights or click cells, so a non-null result does not mean that
// spaceObj is alive.
platform::SceneObject* MapLogic::CreatSpace(const std::string& spacePath, int gridXNum, int gridYNum,
                                            float gridSize, const JsonData& stageData) {
    if (!IsStagePath(spacePath)) {
        Logger::Error("[MapLogic] refused stage path \"{0}\": a stage id has only letters, digits and _",
                      spacePath);
        return nullptr;
    }
    platform::SceneObject* root =
        UIClass::GetUIComp_Buff(std::string(ZRPathData::warChessRootPath), UIClass::object3DRoot());
    if (root == nullptr) {
        Logger::Error("[MapLogic] the battle root \"{0}\" is not loaded",
                      std::string(ZRPathData::warChessRootPath));
        return nullptr;
    }
    auto* pan = root->GetComponentInChildren<MapMoveAndScale>(true);
    platform::SceneObject* mapRoot = pan != nullptr ? pan->Object()->FindChild("MapRoot") : nullptr;
    platform::SceneObject* plane = mapRoot != nullptr ? mapRoot->FindChild("ChessPlane") : nullptr;
    platform::SceneObject* line = mapRoot != nullptr ? mapRoot->FindChild("LineRenderer") : nullptr;
    auto* lineComp = line != nullptr ? line->GetComponent<platform::LineRenderer>() : nullptr;
    // The tests follow the order of the lookups above: a missing pan also makes every later
    // pointer null, and naming the first null names the cause.
    const char* missing = pan == nullptr        ? "the pan and zoom controller"
                          : mapRoot == nullptr  ? "\"MapRoot\""
                          : plane == nullptr    ? "\"ChessPlane\""
                          : lineComp == nullptr ? "\"LineRenderer\""
                                                : nullptr;
    if (missing != nullptr) {
        Logger::Error("[MapLogic] the battle root \"{0}\" has no {1}",
                      std::string(ZRPathData::warChessRootPath), missing);
        // Nothing has been stored yet, so giving the root back to its pool leaves the handles of
        // MapLogic as they were before the call.
        UIClass::DisUIComp_Buff(root);
        return nullptr;
    }
    warChessRoot_ = root->Handle();
    mapMoveAndScale = pan;
    mapRootTr = mapRoot->Handle();
    planeTr = plane->Handle();
    if (auto* mesh = plane->GetComponent<platform::MeshRenderer>()) mesh->SetEnabled(false);
    lineRenderer = lineComp;

    platform::SceneObject* space = UIClass::GetUIComp_Buff(spacePath, mapRoot);
    if (space == nullptr) {
        Logger::Error("[MapLogic] the stage \"{0}\" is not loaded", spacePath);
        return root;
    }
    spaceObj = space->Handle();
    EditMap::SetMap(mapRoot, gridXNum, gridYNum, gridSize);
    // Editing aids of the stage file.
    for (const char* aid : {"Block", "Height"})
        if (platform::SceneObject* o = space->FindChild(aid)) platform::SceneObject::Destroy(o);

    platform::SceneObject* lightObject = space->FindChild("stage/Directional Light");
    SetStageLight(lightObject);
    if (platform::Light* stageLight = StageLight()) {
        SetLightShadows();
        // The stage's light values must be applied before the block below, which copies shadow
        // strength, colour and lightIntensity to the generals' light. With an intensity of 1.2 in
        // the stage data that light gets 1.2 * 1.5 = 1.8.
        SetLight(stageData);
        stageLight->SetCullingMask(stageLight->cullingMask() + 2048);
        // The generals' own light follows the stage light, brighter.
        if (platform::SceneObject* genLightObject = platform::SceneObject::Find("GenLight")) {
            if (auto* genLight = genLightObject->GetComponent<platform::Light>()) {
                genLight->SetShadowStrength(stageLight->shadowStrength());
                genLightObject->GetTransform().SetRotation(lightObject->GetTransform().Rotation());
                genLight->SetColor(stageLight->color());
                genLight->SetIntensity(lightIntensity * 1.5f);
            }
        }
    } else {
        Logger::Error("[MapLogic] the stage \"{0}\" has no \"stage/Directional Light\"", spacePath);
    }
    pan->SetCallBack(&MapLogic::RefFightClickRect);

    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const JsonData& heights = warData ? warData->heightObj : JsonData(nullptr);
    if (heights && heights.IsObject()) {
        // The outer keys are cell x and the inner keys cell y: {"2":{"1":1.5}} makes one click
        // cell at (2, 1). Only the keys are read here; the cell's position comes from GetGridPos
        // through InitGridObj.
        for (const auto& key : heights.Keys()) {
            const std::string xKey = key.str();
            // "basicH" sits beside the columns in the same object and is no cell x, so it is
            // passed over before ParseInt would log it as a bad key.
            if (xKey == "basicH") continue;
            int x = 0;
            if (!ParseInt(xKey, x)) {
                Logger::Error("[MapLogic] heightObj key \"{0}\" is not a cell x: skipped", xKey);
                continue;
            }
            const JsonData column = heights[xKey];
            if (!column || !column.IsObject()) continue;
            for (const auto& innerKey : column.Keys()) {
                const std::string yKey = innerKey.str();
                int y = 0;
                if (!ParseInt(yKey, y)) {
                    Logger::Error("[MapLogic] heightObj key \"{0}\" of x {1} is not a cell y: skipped", yKey,
                                  x);
                    continue;
                }
                // The cell is hung beside the plane, not under it: the plane is stretched to the
                // size of the board, and a child would take on that scale.
                platform::SceneObject* cell =
                    UIClass::GetUIComp_Buff(std::string(ZRPathData::clickGridPath), plane->Parent());
                if (cell == nullptr) continue;
                InitGridObj(cell, x, y);
                // The list is what DisHeightClickObj later uses to give the cells back to their
                // pool.
                clickGridObjList.push_back(cell->Handle());
            }
        }
    }

    // This "ChessPlane" is a child of the stage, not the one of the map root stored in planeTr.
    // The first live one gets the adaptive grid, an existing GridGenerator is reused, and the
    // break leaves further ones alone.
    for (const auto& child : space->Children()) {
        if (child->IsDestroyed() || child->Name() != "ChessPlane") continue;
        GridGenerator* grid = child->GetComponent<GridGenerator>();
        if (grid == nullptr) grid = child->AddComponent<GridGenerator>();
        grid->gridSize = 100;
        grid->cellSize = 0.1f;
        grid->GenerateAdaptiveGrid(warData ? warData->basicH : 0.0f);
        break;
    }
    return root;
}

// Builds the special objects of a battle. A bad entry is logged and skipped without stopping the
// rest; an empty or absent list returns before the list refresh at the end.
void MapLogic::CreatSpecialObjects(const JsonData& specialObjectsGrid) {
    if (!specialObjectsGrid || !specialObjectsGrid.IsArray() || specialObjectsGrid.Count() == 0) return;
    for (int i = 0; i < specialObjectsGrid.Count(); ++i) {
        const JsonData entry = specialObjectsGrid[i];
        if (!entry || !entry.IsObject()) {
            Logger::Error("[MapLogic] special object {0} is not an object: skipped", i);
            continue;
        }
        // The template comes from the object's type, never from a path in the battle data.
        const std::string type = TezJson::JsonReads::TextIfText(entry, "objType");
        const std::string path = "StageScenes/SpecialObj/" + type + ".prefab";
        // The built path must equal a known template path exactly. A type like "../../Prefab/Evil"
        // gives a path that is not in the list and is skipped.
        if (std::find(ZRPathData::soPathArr.begin(), ZRPathData::soPathArr.end(), path) ==
            ZRPathData::soPathArr.end()) {
            Logger::Error("[MapLogic] special object {0} of unknown type \"{1}\": skipped", i, type);
            continue;
        }
        // The path is written into a clone, so the battle data handed in keeps its own value.
        JsonData data = TezJson::JsonObjectUtils::Clone(entry);
        data.SetString("path", path);
        SpecialObjectInfo::SpecialObjectCreat(data, false, -1);
    }
    SpecialObjectInfo::SpecialObjectInfoListRefCreat();
}

void MapLogic::InitGridObj(platform::SceneObject* node, int x, int y) {
    if (node == nullptr || node->IsDestroyed()) return;
    platform::Transform& t = node->GetTransform();
    t.SetLocalPosition(GetGridPos(x, y));
    // Set at every placement: the pool gives a marker back at scale 1, and the grid size
    // differs from battle to battle.
    const float s = (warData ? warData->gridSize : 0.2f) / 0.2f;
    t.SetLocalScale({s, s, s});
    // The fade component holds a full size of its own, which has to agree with the scale just set.
    if (auto* fade = node->GetComponent<tez::AlphaInGrid>()) fade->defSize = s;
    GenerateAdaptiveGrid(node);
}

// Places the marker after one frame and again 0.1, 0.3 and 0.7 s after that, as the waits add up.
// The weak handle is resolved anew after each wait, so a marker that has gone in the meantime is
// left alone.
platform::Routine MapLogic::InitGridObjIE(std::weak_ptr<platform::SceneObject> node, int x, int y) {
    co_await platform::NextFrame();
    InitGridObj(AliveObject(node), x, y);
    for (double wait : {0.1, 0.2, 0.4}) {
        co_await platform::WaitSeconds(wait);
        InitGridObj(AliveObject(node), x, y);
    }
}

void MapLogic::GenerateAdaptiveGrid(platform::SceneObject* node) {
    if (node == nullptr || node->IsDestroyed()) return;
    if (auto* grid = node->GetComponent<GridGenerator>())
        grid->GenerateAdaptiveGrid(warData ? warData->basicH : 0.0f);
}

// Starts a walk to a cell, raised by height. The pointer block is raised by one only after the
// model is known to be alive, and the routine's Unblock takes that one back.
void MapLogic::SetGenPosMoveTo(const GenDataPtr& gen, int x, int y, float height) {
    if (!gen || AliveObject(gen->itemObj) == nullptr) return;
    BoardWindow::Current().setDisableMouseEventVal(1);
    UIClass::StartRoutine(SetGenPosMoveToIE(gen, GetGridPos(x, y) + platform::Vector3{0, height, 0}))
        .Detach();
}

// Moves the model in a straight line at constant speed: duration is distance times the seconds per
// unit, so 4 units at 0.025 take 0.1 s. Real time is used, so the walk goes on while the game's
// time scale is 0. The shared pointer taken by value keeps the general's data alive between
// frames.
platform::Routine MapLogic::SetGenPosMoveToIE(GenDataPtr gen, platform::Vector3 p) {
    // Lowers the counter however the walk ends (the routine may be stopped with the battle).
    struct Unblock {
        ~Unblock() { BoardWindow::Current().setDisableMouseEventVal(-1); }
    } unblock;
    platform::SceneObject* object = AliveObject(gen->itemObj);
    if (object == nullptr) co_return;
    const platform::Vector3 start = object->GetTransform().LocalPosition();
    const double duration = platform::Vector3::Distance(p, start) * WarBasicCfg::fightGenDragMoveTime;
    const double begin = platform::Engine::RealtimeSinceStartup();
    while (true) {
        // A start equal to the target gives duration 0; taking t as 1 avoids the division and goes
        // straight to the final placement.
        const double t = duration > 0 ? (platform::Engine::RealtimeSinceStartup() - begin) / duration : 1;
        if (t >= 1) break;
        SetGenPos(*gen, start + (p - start) * static_cast<float>(t));
        co_await platform::NextFrame();
        // The model may have gone while the routine was suspended, so it is looked up again before
        // the next SetGenPos.
        if (AliveObject(gen->itemObj) == nullptr) co_return;
    }
    // The loop leaves at t >= 1 without placing, so this puts the model exactly on the target.
    SetGenPos(*gen, p);
}

void MapLogic::ReturnBattleRoot() {
    ReturnToPool(warChessRoot_);
    warChessRoot_.reset();
}

// The stage hangs under the map root, which goes back to the pool with the battle root, so the
// stage is destroyed on its own here.
void MapLogic::DisSpaceObj() {
    if (platform::SceneObject* o = AliveObject(spaceObj)) platform::SceneObject::Destroy(o);
    spaceObj.reset();
}

void MapLogic::DisHeightClickObj() {
    for (const auto& cell : clickGridObjList) ReturnToPool(cell);
    clickGridObjList.clear();
}

// With no positive delay it still waits one frame before destroying, whereas DelayDisFX then
// destroys without waiting. Both hold a weak handle, so an object that has already gone is no
// problem.
platform::Routine MapLogic::DelayDisIE(std::weak_ptr<platform::SceneObject> obj, float seconds) {
    if (seconds > 0)
        co_await platform::WaitSeconds(seconds);
    else
        co_await platform::NextFrame();
    if (platform::SceneObject* o = AliveObject(obj)) platform::SceneObject::Destroy(o);
}

platform::Routine MapLogic::DelayDisFX(std::weak_ptr<platform::SceneObject> fxObj, float delayTime) {
    if (delayTime > 0) co_await platform::WaitSeconds(delayTime);
    if (platform::SceneObject* o = AliveObject(fxObj)) platform::SceneObject::Destroy(o);
}

void MapLogic::ClearEntrance() {
    for (const auto& marker : entranceGridList) ReturnToPool(marker);
    entranceGridList.clear();
    ClearEntranceSel();
}

void MapLogic::ClearEntranceSel() {
    ClearEntranceSelFxObj();
    entranceSel.reset();
}

// The routine takes its own copy of the handle before the reset, so the old effect goes a frame
// later while the member is already free for a new one.
void MapLogic::ClearEntranceSelFxObj() {
    if (AliveObject(entranceSelFxObj) != nullptr)
        UIClass::StartRoutine(DelayDisIE(entranceSelFxObj, 0)).Detach();
    entranceSelFxObj.reset();
}

// Moves the view so that the node sits at the centre, shifted by offsetY. False means that nothing
// was moved and callBack will not run; true means the move was made or handed to the pan, not that
// it has ended.
bool MapLogic::SetPosToCenter(platform::SceneObject* node, bool isNow, std::function<void()> callBack,
                              float offsetY, float moveTime) {
    MapMoveAndScale* pan = mapMoveAndScale.Get().Get();
    platform::Camera* camera = platform::Camera::main();
    if (node == nullptr || node->IsDestroyed() || pan == nullptr || camera == nullptr) return false;
    // NaN stands for "not given" and selects the configured offset; 0 stays a real value.
    if (std::isnan(offsetY)) offsetY = WarBasicCfg::fightCamCenterMoveY;
    const platform::Vector3 world = node->GetTransform().Position();
    platform::Vector3 screen = camera->WorldToScreenPoint(world);
    // offsetY is a fraction of the screen height: 0.1 on a screen 1920 high is 192 pixels. Depth
    // is left untouched, so the point converted back lies at the node's distance from the camera.
    screen.y += offsetY * static_cast<float>(TezSceneBase::screenHeight);
    const platform::Vector3 above = camera->ScreenToWorldPoint(screen);
    // The pan takes a place under the board root, which the map's zoom scales: the screen's
    // offset goes into the node's parent space, not added as a world distance.
    platform::Vector3 offset = above - world;
    // Subtracting two transformed points cancels the parent's position and leaves its rotation and
    // scale. Under a zoom of 2, a world offset of 4 becomes 2 in the parent's space.
    if (const platform::SceneObject* parent = node->Parent())
        offset = parent->GetTransform().InverseTransformPoint(above) -
                 parent->GetTransform().InverseTransformPoint(world);
    const platform::Vector3 target = node->GetTransform().LocalPosition() + offset;
    if (isNow) {
        pan->SetPosToCenterNow(target);
        if (callBack) callBack();
    } else {
        pan->SetPosToCenter(target, std::move(callBack), moveTime);
    }
    return true;
}

}  // namespace tez
