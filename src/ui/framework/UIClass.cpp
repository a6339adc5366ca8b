/*
 * Numbers the drawing order of windows on the game canvas with their nested canvases and
 * particles, and also handles screen geometry, tip placement, the device cutout and mouse-move
 * registration. Sorting runs from SortMod through SortModPass to SortModUI, which seeds sortIndex
 * and walks the window's tree in SortUI. Particles wait in renderers until SortParticle numbers
 * them and moves sortIndex past them; both are shared, so one walk must end before another begins.
 * The game and top canvases are held by weak handles and looked up at each use, so a destroyed one
 * reads as null.
 */
#include "ui/framework/UIClass.h"

#include <algorithm>

#include "app/AppDevice.h"
#include "app/BangsInfo.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenPoints.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using platform::Canvas;
using platform::ParticleSystem;
using platform::ParticleSystemRenderer;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

// Runs on the persistent host instead of on one scene object, unlike the element's delayed
// application.
platform::RoutineHandle UIClass::StartRoutine(platform::Routine routine) {
    return platform::RoutineHost::Persistent().Start(std::move(routine));
}

namespace {

// The result is a bare pointer that keeps nothing alive: use it at once and look it up again
// later.
SceneObject* Alive(const std::weak_ptr<SceneObject>& handle) {
    auto object = handle.lock();
    return object && !object->IsDestroyed() ? object.get() : nullptr;
}

// The designer order a particle keeps in its local depth.
int DesignerOrder(const SceneObject& object) {
    // The remainder keeps the last two digits and the sign: a depth of 203 gives 3, and -105 gives
    // -5.
    return NumberUtils::TruncToInt(object.GetTransform().LocalPosition().z) % 100;
}

void SetDepth(SceneObject& object, float z) {
    Vector3 p = object.GetTransform().LocalPosition();
    p.z = z;
    object.GetTransform().SetLocalPosition(p);
}

}  // namespace

RectTransform* UIClass::gameCanvasRectTransform() {
    SceneObject* canvas = Alive(gameCanvas_);
    return canvas != nullptr ? &RectTransform::Of(*canvas) : nullptr;
}

void UIClass::SetGameCanvas(SceneObject* canvas) {
    gameCanvas_ = canvas != nullptr ? canvas->Handle() : std::weak_ptr<SceneObject>{};
}

SceneObject* UIClass::topCanvas() {
    return Alive(topCanvas_);
}

void UIClass::SetTopCanvas(SceneObject* canvas) {
    topCanvas_ = canvas != nullptr ? canvas->Handle() : std::weak_ptr<SceneObject>{};
}

float UIClass::CMScale() {
    return UiConfig::dpc();
}

// The shrunk gap is (kTransitionOrder - 1) / sortable, so 1 + sortable * gap is at most
// kTransitionOrder. With no windows the first test already returns, so the division never sees
// zero. The warning is logged once, not on every sort.
int UIClass::ModOrderGap(int sortable) {
    // 1 + 50 × 600 passes the transition order: from 50 windows on, the gap shrinks to fit.
    if (sortable * kModOrderGap < kTransitionOrder) return kModOrderGap;
    const int gap = (kTransitionOrder - 1) / sortable;
    if (!crowdLogged_) {
        crowdLogged_ = true;
        Logger::Warning("[UIClass] SortMod: {0} windows on the game canvas, order gap {1}", sortable, gap);
    }
    return gap;
}

void UIClass::SortMod(bool force) {
    SortModPass(force, false);
}

void UIClass::SortModPass(bool force, bool again) {
    SceneObject* canvas = Alive(gameCanvas_);
    if (canvas == nullptr) return;
    // A copy of the child list, so the loops do not depend on the canvas's own list staying
    // unchanged.
    const auto children = canvas->Children();
    int sortable = 0;
    for (const auto& child : children) {
        if (!child->CompareTag(kSpecialSortingOrder) && child->GetComponent<Canvas>() != nullptr) ++sortable;
    }
    const int gap = ModOrderGap(sortable);
    int next = 1;
    for (const auto& child : children) {
        if (child->IsDestroyed() || child->CompareTag(kSpecialSortingOrder)) continue;
        Canvas* c = child->GetComponent<Canvas>();
        if (c == nullptr) continue;
        if (!c->OverrideSorting()) c->SetOverrideSorting(true);
        // A window already high enough keeps its number, which spares its whole tree a new walk.
        // With a gap of 600, orders 1, 300 and 2000 become 1, 601 and 2000: only the second is
        // renumbered. Force renumbers them all from 1.
        if (c->SortingOrder() < next || force) {
            c->SetSortingOrder(next);
            SortModUI(child.get());
        }
        // Counted from the order the window really has, so a kept high number pushes up everything
        // after it.
        next = c->SortingOrder() + gap;
    }
    // Once more, forced, and no further: the forced pass is the lowest numbering there is.
    if (next > kTransitionOrder && !again) SortModPass(true, true);
}

void UIClass::SortModUI(SceneObject* mod) {
    if (mod == nullptr) return;
    Canvas* c = mod->GetComponent<Canvas>();
    if (c == nullptr) return;
    // Contents start one above the window's own canvas, whose order is left as it is. The last
    // SortParticle numbers the particles still waiting after the walk.
    sortIndex = c->SortingOrder() + 1;
    SortUI(mod);
    SortParticle();
}

// Walks depth first in child order, so what comes later gets a higher number. For a window at 601
// the index starts at 602: a particle of designer order 3 gets 605, and a nested canvas after it
// gets 606.
void UIClass::SortUI(SceneObject* parent) {
    const auto children = parent->Children();
    for (const auto& child : children) {
        if (child->IsDestroyed()) continue;
        if (Canvas* c = child->GetComponent<Canvas>()) {
            // Particles met before this canvas are numbered first, which keeps them below it.
            SortParticle();
            if (!child->CompareTag(kSpecialSortingOrder)) {
                c->SetOverrideSorting(true);
                c->SetSortingOrder(sortIndex);
            }
            // A specially tagged canvas keeps its own order but still uses up one number.
            ++sortIndex;
        } else if (child->GetComponent<ParticleSystem>() != nullptr) {
            if (ParticleSystemRenderer* r = child->GetComponent<ParticleSystemRenderer>()) {
                r->SetEnabled(true);
                // The first sort keeps the designer order in the depth.
                if (child->GetTransform().LocalPosition().z == 0)
                    SetDepth(*child, static_cast<float>(r->sortingOrder()));
                // Only queued, because the next free number depends on the largest designer order
                // in the group. The pointers are bare, so the queue has to be emptied before any
                // of these objects goes away.
                renderers.push_back(r);
            }
        }
        SortUI(child.get());
    }
}

void UIClass::SortParticle() {
    if (renderers.empty()) return;
    // With sortIndex 10, designer orders 2 and 5 become 12 and 15, and sortIndex moves to 16.
    // Starting from 0 means negative orders cannot pull the index back.
    int largest = 0;
    for (ParticleSystemRenderer* r : renderers) {
        SceneObject* o = r->Object();
        if (o == nullptr || o->IsDestroyed()) continue;
        // An inactive particle leaves the queue with its old order, unless sortDeactiveParticle is
        // set.
        if (!o->ActiveInHierarchy() && !sortDeactiveParticle) continue;
        const int rel = DesignerOrder(*o);
        r->SetSortingOrder(rel + sortIndex);
        largest = std::max(largest, rel);
    }
    sortIndex += largest + 1;
    renderers.clear();
}

void UIClass::ClearSortUIParticles(SceneObject* object) {
    if (object == nullptr) return;
    for (ParticleSystem* p : object->GetComponentsInChildren<ParticleSystem>(true)) {
        SceneObject* o = p->Object();
        // Undoes what sorting stored: the designer order goes back to the renderer before the
        // depth is cleared, since the depth is where it is kept. A depth of 0 lets the next sort
        // save it again.
        if (ParticleSystemRenderer* r = p->Renderer()) r->SetSortingOrder(DesignerOrder(*o));
        SetDepth(*o, 0);
    }
}

Vector2 UIClass::GetGameObjectLeftTopPoint(const RectTransform& rect) {
    const Vector2 at = rect.AnchoredPosition(), size = rect.SizeDelta(), pivot = rect.Pivot();
    // Y grows upwards, so the top lies (1 - pivot.y) of the height above the pivot. At (100, -50)
    // with size 200 by 80 and a centred pivot, the corner is (0, -10). Scale is not counted.
    return {at.x - size.x * pivot.x, at.y + size.y * (1 - pivot.y)};
}

namespace {

const platform::Camera* CameraOf(const RectTransform& rect) {
    Canvas* canvas = rect.Object()->GetComponentInParent<Canvas>(true);
    // The root canvas is asked, not the nearest one; with no canvas above, the result is null.
    return canvas != nullptr ? canvas->RootCanvas()->DrawingCamera() : nullptr;
}

// The rectangle's size through its world scale.
Vector2 WorldSize(const RectTransform& rect) {
    const Vector2 size = rect.GetRect().Size();
    const Vector3 scale = rect.LossyScale();
    return {size.x * scale.x, size.y * scale.y};
}

}  // namespace

Vector2 UIClass::GetGameObjectScreenPoint(const RectTransform& rect, float pivotX, float pivotY) {
    const Vector2 screen = platform::ScreenPoints::WorldToScreenPoint(CameraOf(rect), rect.Position());
    const Vector2 wh = WorldSize(rect), pivot = rect.Pivot();
    // pivotY counts down from the top edge, the reverse of the rectangle's own pivot. For a centre
    // at (400, 300) and a size of 100 by 40, (0, 0) gives the upper left corner (350, 320) and (0,
    // 1) the lower left (350, 280). World size is added to a screen point, so one world unit has
    // to cover one pixel.
    return {screen.x - wh.x * pivot.x + wh.x * pivotX, screen.y + wh.y * (1 - pivot.y) - wh.y * pivotY};
}

Vector2 UIClass::GetRealScale(const SceneObject* object, Vector2 scale, const std::string& stopParent) {
    std::string stop = stopParent;
    for (const SceneObject* p = object != nullptr ? object->Parent() : nullptr; p != nullptr;
         p = p->Parent()) {
        if (p->Parent() == nullptr || RectTransform::Find(p) == nullptr) break;
        if (!stop.empty() && p->Parent()->Name() == stop) break;
        const Vector3 s = p->GetTransform().LocalScale();
        // The object's own scale is not read; the caller passes it in as the starting value. From
        // 1, ancestors scaled 2 and 3 give 6.
        scale = {scale.x * s.x, scale.y * s.y};
        stop = "gameCanvas";
    }
    return scale;
}

bool UIClass::CaseUIArea(const RectTransform& rect, Vector2 point) {
    const Vector3 world = rect.Position();
    const Vector2 wh = WorldSize(rect), pivot = rect.Pivot();
    // World zero is taken as the middle of the screen: 1000 pixels wide, a centred rectangle 200
    // wide at x 0 spans 400 to 600. Points on the edges count as inside.
    const float left = world.x + static_cast<float>(TezSceneBase::screenWidth) / 2 - pivot.x * wh.x;
    const float bottom = world.y + static_cast<float>(TezSceneBase::screenHeight) / 2 - pivot.y * wh.y;
    return point.x >= left && point.x <= left + wh.x && point.y >= bottom && point.y <= bottom + wh.y;
}

SceneObject* UIClass::CreatTopTip(const SceneObject* anchor, SceneObject* tip, float parentPivotX,
                                  float parentPivotY, float itemPivotX, float itemPivotY) {
    if (anchor == nullptr || tip == nullptr) return tip;
    const RectTransform* rect = RectTransform::Find(anchor);
    // An anchor without a rectangle puts the tip at (0, 0). parentPivotY counts down from the
    // anchor's top edge.
    const Vector2 point =
        rect != nullptr ? GetGameObjectScreenPoint(*rect, parentPivotX, parentPivotY) : Vector2{};
    return CreatTopTip(point, tip, itemPivotX, itemPivotY);
}

SceneObject* UIClass::CreatTopTip(Vector2 screenPoint, SceneObject* tip, float itemPivotX, float itemPivotY) {
    if (tip == nullptr) return nullptr;
    if (SceneObject* top = topCanvas(); top != nullptr && tip->Parent() != top) tip->SetParent(top, false);
    RectTransform& rect = RectTransform::Of(*tip);
    // Anchored to the lower left corner, so the anchored position can be the screen point itself.
    // The tip moves under the top canvas before this, if there is one.
    rect.SetAnchors({0, 0});
    rect.SetPivot({itemPivotX, itemPivotY});
    rect.SetAnchoredPosition(screenPoint);
    if (TezUIBase* ui = tip->GetComponent<TezUIBase>()) {
        // Its own layout keeps the place.
        ui->X = ValType(screenPoint.x, SetType::Pixel);
        ui->Y = ValType(screenPoint.y, SetType::Pixel);
        // The recorded units change together with the lengths, so the next layout sees no change
        // of unit to convert.
        ui->_xUnit = SetType::Pixel;
        ui->_yUnit = SetType::Pixel;
    }
    return tip;
}

void UIClass::ResetDeviceCutout(bool force) {
    // The cutout is read afresh here; calling ResetDeviceCutoutRun alone reuses the values of the
    // last reading.
    BangsInfo::GetBangsInfo();
    ResetDeviceCutoutRun(force);
}

void UIClass::ResetDeviceCutoutRun(bool force) {
    // AppDevice has to be filled first, because the two calls below take the screen size and the
    // margins from it.
    AppDevice::SetCutoutSizeAndStatusBarHeight(BangsInfo::LEFT, BangsInfo::RIGHT, BangsInfo::TOP,
                                               BangsInfo::BOTTOM, BangsInfo::SCREEN_WIDTH,
                                               BangsInfo::SCREEN_HEIGHT);
    UiConfig::ResetCustScreen(static_cast<float>(AppDevice::ScreenWidth()),
                              static_cast<float>(AppDevice::ScreenHeight()), force);
    TezSceneBase::SetLH(AppDevice::TOP_, AppDevice::BOTTOM_, AppDevice::LEFT_, AppDevice::RIGHT_);
}

void UIClass::ResetForTests() {
    sortIndex = 0;
    renderers.clear();
    sortDeactiveParticle = false;
    gameCanvas_.reset();
    topCanvas_.reset();
    crowdLogged_ = false;
    mouseMoveMods_.clear();
    ResetPoolForTests();
    ResetQueueForTests();
    ResetTransitionsForTests();
    ResetAuxiliaryForTests();
}

platform::Hook UIClass::AddMouseMoveEvent(TezModBase* mod) {
    if (mod == nullptr) return {};
    for (MouseMoveEntry& entry : mouseMoveMods_) {
        // A window has one entry however often it is added, so it gets one call per move; further
        // hooks share the id and raise the count.
        if (entry.mod != mod) continue;
        ++entry.hooks;
        return platform::Hook(mouseMoveHooks_, entry.id);
    }
    // The entry holds the window's bare pointer, so the window has to stay alive until its last
    // hook is given back.
    mouseMoveMods_.push_back({mouseMoveHooks_->NextId(), mod, 1});
    return platform::Hook(mouseMoveHooks_, mouseMoveMods_.back().id);
}

void UIClass::RemoveMouseMove(uint64_t id) {
    const auto it = std::find_if(mouseMoveMods_.begin(), mouseMoveMods_.end(),
                                 [id](const MouseMoveEntry& e) { return e.id == id; });
    // Two adds need two removes before the entry goes; an unknown id is ignored.
    if (it != mouseMoveMods_.end() && --it->hooks <= 0) mouseMoveMods_.erase(it);
}

bool UIClass::HasMouseMove(uint64_t id) {
    return std::any_of(mouseMoveMods_.begin(), mouseMoveMods_.end(),
                       [id](const MouseMoveEntry& e) { return e.id == id; });
}

bool UIClass::HasMouseMoveEvent(const TezModBase* mod) {
    return std::any_of(mouseMoveMods_.begin(), mouseMoveMods_.end(),
                       [mod](const MouseMoveEntry& e) { return e.mod == mod; });
}

void UIClass::MouseMoveEvent(platform::Vector3 start, platform::Vector3 end) {
    // A window may leave the list from its own handler: each is looked up again before its call.
    std::vector<uint64_t> ids;
    // Ids are copied because a handler that adds or removes windows can shift the entries during
    // the loop. A window added meanwhile first hears of the next move.
    for (const MouseMoveEntry& entry : mouseMoveMods_) ids.push_back(entry.id);
    for (uint64_t id : ids) {
        const auto it = std::find_if(mouseMoveMods_.begin(), mouseMoveMods_.end(),
                                     [id](const MouseMoveEntry& e) { return e.id == id; });
        if (it != mouseMoveMods_.end()) it->mod->OnMouseMoveEvent(start, end);
    }
}

}  // namespace tez
