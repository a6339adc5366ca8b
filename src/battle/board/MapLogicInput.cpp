// The pointer's cell and its near edge, scenery made see-through between the camera and the
// generals, the click rectangles following the board, the tutorial's cell markers and the
// complex guide's hashes.
#include <algorithm>
#include <any>
#include <cctype>
#include <cmath>
#include <string>

#include "app/audio/ZRGameSetting.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/ServerToClient.h"
#include "battle/scene3d/MapMoveAndScale.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Renderer.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

namespace {

constexpr int32_t kClickLayerMask = 8;          // layer 3: the board plane and the click cells
constexpr int32_t kSeeThroughLayerMask = 1024;  // layer 10: scenery that may hide a general
constexpr float kClickRayLength = 2000;

bool NameHasTree(const std::string& name) {
    std::string lower(name);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can give for bytes of non-ASCII names.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("tree") != std::string::npos;
}

// n references to the material, built once per n.
const std::vector<std::shared_ptr<platform::Material>>& AlphaArray(
    std::map<size_t, std::vector<std::shared_ptr<platform::Material>>>& cache,
    const std::shared_ptr<platform::Material>& material, size_t n) {
    // The returned reference stays valid while further sizes are added, since a std::map does not
    // move its entries. An entry is not rebuilt if the material passed later differs.
    auto it = cache.find(n);
    if (it == cache.end())
        it = cache.emplace(n, std::vector<std::shared_ptr<platform::Material>>(n, material)).first;
    return it->second;
}

// The marker object of a tutorial cell, made once from the template under the board root; null
// without a board root or a template.
platform::SceneObject* WizardMarker(std::weak_ptr<platform::SceneObject>& slot, std::string_view path,
                                    bool& made) {
    // Cleared first, so the early returns also report that nothing was made and the caller sets up
    // new objects alone.
    made = false;
    if (platform::SceneObject* o = AliveObject(slot)) return o;
    platform::SceneObject* root = AliveObject(MapLogic::mapRootTr);
    if (root == nullptr) return nullptr;
    platform::SceneObject* o = UIClass::GetUIComp_Buff(std::string(path), root);
    if (o == nullptr) return nullptr;
    // The slot is a weak handle and does not keep the marker alive. If the marker is destroyed,
    // AliveObject fails on the next call and a new one is built.
    slot = o->Handle();
    made = true;
    return o;
}

}  // namespace

// A hit on a click cell wins over the board plane wherever it comes in the list, so the loop
// continues after a plane hit and just remembers the first one. With no camera or no usable hit
// the result is rayMiss.
platform::Vector3 MapLogic::GetRayVec(float x, float y, float) {
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return rayMiss;
    const std::vector<platform::RaycastHit> hits =
        platform::Physics::RaycastAll(camera->ScreenPointToRay({x, y}), kClickRayLength, kClickLayerMask);
    const platform::SceneObject* plane = AliveObject(planeTr);
    const platform::RaycastHit* onPlane = nullptr;
    for (const platform::RaycastHit& hit : hits) {
        const platform::SceneObject* o = hit.collider->Object();
        if (o->Name() == ZRPathData::clickGridPath) return hit.point;
        if (onPlane == nullptr && plane != nullptr && o == plane) onPlane = &hit;
    }
    return onPlane != nullptr ? onPlane->point : rayMiss;
}

GridCell MapLogic::GetClickXY(float x, float y, float z, int& nearVal) {
    nearVal = 0;
    const platform::Vector3 p = GetRayVec(x, y, z);
    const platform::SceneObject* plane = AliveObject(planeTr);
    // rayMiss is recognised by its far negative x. nearVal is already 0 here, so a miss reports no
    // near edge.
    if (p.x < -100000 || plane == nullptr || !warData) return clickMiss;
    const platform::Vector3 o = plane->GetTransform().Position();
    // The controller knows its scale from its first frame on; until then the board is unscaled.
    float s = mapMoveAndScale ? mapMoveAndScale->GetNowScale() : 1.0f;
    // The negated comparison also catches NaN, which s <= 0 would let through. Dividing by such a
    // scale would spoil the cell below.
    if (!(s > 0) || !std::isfinite(s)) s = 1;
    const float u = (p.x - o.x) / s;
    const float v = (p.z - o.z) / s;
    clickPosTmp.x = u;
    clickPosTmp.z = v;
    const float g = warData->gridSize;
    // A cell is 5 * gridSize wide. With gridSize 1, u = 11 and v = 2.5, the cell is (2, 0) and the
    // distances to its edges are 1, 4, 2.5 and 2.5, so nearVal becomes 3 for the -x edge.
    const float e = 5 * g;
    // The 1000-cell shift keeps the operands positive.
    const float a = (u + 1000 * e) - e * std::trunc((u + 1000 * e) / e);
    const float b = (v + 1000 * e) - e * std::trunc((v + 1000 * e) / e);
    const float edges[4] = {a, e - a, b, e - b};  // -x, +x, -y, +y
    constexpr int kNear[4] = {3, 1, 4, 2};
    for (int i = 0; i < 4; ++i) {
        // An edge counts when it is closer than 2 * gridSize and strictly closer than the other
        // three. On a corner's diagonal, say 1 from both -x and -y, neither wins and nearVal stays
        // 0.
        bool least = edges[i] < 2 * g;
        for (int j = 0; j < 4 && least; ++j)
            if (j != i && !(edges[i] < edges[j])) least = false;
        if (least) {
            nearVal = kNear[i];
            break;
        }
    }
    // floor, not a bare cast, because a point just left of the origin belongs to cell -1: u = -0.5
    // with e = 5 gives -0.1, which a cast would turn into 0.
    clickXYTmp = GridCell{static_cast<int>(std::floor(u / e)), static_cast<int>(std::floor(v / e))};
    return clickXYTmp;
}

bool MapLogic::FindGenData(int x, int y) {
    if (!warData) return false;
    for (const TeamDataPtr& team : warData->teamList)
        if (team)
            for (const GenDataPtr& g : team->genList)
                if (g && g->XY.x == x && g->XY.y == y) return true;
    return false;
}

// Starts a see-through pass by marking each record for restoring. RayObj then clears the mark for
// scenery in front of an object, and RayObjRef applies the result, so the three must run in that
// order.
void MapLogic::RayObjRecovery() {
    std::fill(rayObjListVal.begin(), rayObjListVal.end(), true);
}

void MapLogic::RayObj(platform::SceneObject* obj) {
    if (obj == nullptr || obj->IsDestroyed()) return;
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return;
    const platform::Vector3 from = camera->Object()->GetTransform().Position();
    const platform::Vector3 to = obj->GetTransform().Position();
    const float distance = platform::Vector3::Distance(from, to);
    // Also guards the division that makes the direction a unit vector.
    if (!(distance > 0)) return;
    const platform::Ray ray{from, (to - from) / distance};
    // The ray ends at the object, so scenery behind it is not touched.
    for (const platform::RaycastHit& hit :
         platform::Physics::RaycastAll(ray, distance, kSeeThroughLayerMask)) {
        auto* renderer = hit.collider->Object()->GetComponent<platform::MeshRenderer>();
        if (renderer == nullptr) continue;
        auto it = rayIndex_.find(renderer);
        // A record whose renderer has gone may share its address with a new one: record anew.
        if (it != rayIndex_.end() && rayObjList[it->second].Get() == renderer) {
            rayObjListVal[it->second] = false;
            continue;
        }
        // The four containers belong together: a renderer's index must fit rayObjList, rayMatsDic
        // and rayObjListVal alike. When an address is reused the index moves to the new record,
        // and the old one stays in place so that other indices remain right.
        rayIndex_[renderer] = rayObjList.size();
        rayObjList.emplace_back(renderer);
        // The renderer's own materials are saved at first sight, before RayObjRef can swap them.
        // Saving them on a later hit would store the see-through ones as the originals.
        rayMatsDic.push_back(renderer->sharedMaterials());
        rayObjListVal.push_back(false);
    }
}

void MapLogic::RayObjRef() {
    for (size_t i = 0; i < rayObjList.size(); ++i) {
        platform::MeshRenderer* renderer = rayObjList[i].Get();
        if (renderer == nullptr) continue;
        const std::vector<std::shared_ptr<platform::Material>>& own = rayMatsDic[i];
        if (rayObjListVal[i]) {
            // Materials are set just when they differ, so a pass without changes leaves the
            // renderers alone.
            if (renderer->sharedMaterials() != own) renderer->SetSharedMaterials(own);
            continue;
        }
        const bool tree = NameHasTree(renderer->Object()->Name());
        // The replacement has as many entries as the renderer's own list, so each material slot is
        // covered.
        const auto& alpha = tree ? AlphaArray(rayAlphaMinMatsDic, alphaMinMat, own.size())
                                 : AlphaArray(rayAlphaMatsDic, alphaMat, own.size());
        if (renderer->sharedMaterials() != alpha) renderer->SetSharedMaterials(alpha);
    }
}

void MapLogic::RefFightClickRect(platform::Vector3 scale) {
    if (warData) {
        // The scale is handed over before the generals' rectangles are refreshed one by one.
        setClickRectScale(scale);
        for (const TeamDataPtr& team : warData->teamList)
            if (team)
                for (const GenDataPtr& g : team->genList)
                    if (g && g->itemDicObj) refWarChessClickRect(g->itemDicObj.get(), g->adapt);
    }
    if (isWizarding()) {
        focusWizardPoint();
        startMaskAni();
    }
}

// Places both tutorial markers on the cell and returns the click marker's screen position measured
// from the screen centre: on a 1920 by 1080 screen the point (1000, 600) gives (40, 60). size
// becomes the screen box around the corner objects. Without a click marker or a camera, position
// and size are zero.
platform::Vector3 MapLogic::GetWizardGridClickPos(int x, int y, platform::Vector2& size) {
    size = {0, 0};
    bool made = false;
    if (platform::SceneObject* show = WizardMarker(wizardShowObj, ZRPathData::gridsPath[6], made)) {
        show->SetActive(true);
        show->GetTransform().SetLocalPosition(GetGridPos(x, y));
    }
    platform::SceneObject* click = WizardMarker(wizardClickObj, ZRPathData::gridsPath[5], made);
    if (click == nullptr) return {0, 0, 0};
    if (made) {
        InitGridObj(click, x, y);
        // The corner handles are dropped before the lookup, so a child missing from the new marker
        // does not leave a handle to an earlier one.
        wizardClickTrA.reset();
        wizardClickTrB.reset();
        wizardClickTrC.reset();
        wizardClickTrD.reset();
        if (platform::SceneObject* c = click->FindChild("a")) wizardClickTrA = c->Handle();
        if (platform::SceneObject* c = click->FindChild("b")) wizardClickTrB = c->Handle();
        if (platform::SceneObject* c = click->FindChild("c")) wizardClickTrC = c->Handle();
        if (platform::SceneObject* c = click->FindChild("d")) wizardClickTrD = c->Handle();
    } else {
        click->GetTransform().SetLocalPosition(GetGridPos(x, y));
    }
    click->SetActive(true);
    platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) return {0, 0, 0};
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (const auto* corner : {&wizardClickTrA, &wizardClickTrB, &wizardClickTrC, &wizardClickTrD}) {
        const platform::SceneObject* c = AliveObject(*corner);
        if (c == nullptr) continue;
        const platform::Vector3 p = camera->WorldToScreenPoint(c->GetTransform().Position());
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // The limits start at opposite infinities, so if no corner was found the test fails and size
    // remains zero.
    if (minX <= maxX) size = {maxX - minX, maxY - minY};
    const platform::Vector3 p = camera->WorldToScreenPoint(click->GetTransform().Position());
    return {p.x - static_cast<float>(TezSceneBase::screenWidth) / 2,
            p.y - static_cast<float>(TezSceneBase::screenHeight) / 2, p.z};
}

void MapLogic::HideWizardGrid() {
    // The markers are switched off, not destroyed, so WizardMarker finds them again the next time.
    if (platform::SceneObject* o = AliveObject(wizardShowObj)) o->SetActive(false);
    if (platform::SceneObject* o = AliveObject(wizardClickObj)) o->SetActive(false);
}

bool MapLogic::ComplexWizardCase(const std::string& hashID, const std::string& genID) {
    const bool window = ZRGameSetting::battleWindowOpen();
    if (window)
        BoardWindow::Current().setTestInfo("本步" + GenCFG::GetGenName(genID) + " hashID 为：" + hashID);
    if (ServerToClient::takeOrderPauseBol) {
        // With the window closed the pause flag is left standing, so a later hash can still use
        // it.
        if (!window) return false;
        // The flag is lowered before the story call, so one pause accepts one hash, and code run
        // by caseStory already sees it down. The hash travels as a std::string inside std::any and
        // must be taken out as that type.
        ServerToClient::takeOrderPauseBol = false;
        return BoardWindow::Current().caseStory(-1, -1, std::any(hashID));
    }
    Logger::Warning("已经有在执行中了，下面一个hash不管了，不然不对头");
    return false;
}

}  // namespace tez
