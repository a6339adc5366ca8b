/*
 * Shows the board's markers, route line, effects and generals as objects in the 3D scene. Callers
 * hold only a number for a marker or effect: live_ maps it to a template path and a weak handle,
 * and lookups go through AliveObject, so an object that has died turns up as null. TakeMarker or
 * PlayEffect gives out the number, and ReturnMarker or FadeOut ends it. Generals stay out of
 * live_: CreatGenObj stores their object and components in GenData, where DisGenObj, CenterOn and
 * PlayGenAni find them.
 */
#include "battle/board/SceneBoardView.h"

#include <cmath>

#include "battle/board/AlphaInGrid.h"
#include "battle/board/MapLogic.h"
#include "battle/board/SkillShowGridFunction.h"
#include "battle/board/WarGenCon.h"
#include "battle/engine/GenData.h"
#include "battle/scene3d/TezAnimatorControl.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Renderer.h"
#include "ui/framework/UIClass.h"

namespace tez {

// Returns 0 when there is no living board root or no object to be had. next_ starts at 1, so 0 can
// stand for "no marker". Numbers count up and are not reused, so an outdated one finds no entry
// rather than another caller's marker.
BoardMarker SceneBoardView::TakeMarker(std::string_view path) {
    platform::SceneObject* root = AliveObject(MapLogic::mapRootTr);
    if (root == nullptr) return 0;
    platform::SceneObject* object = UIClass::GetUIComp_Buff(std::string(path), root);
    if (object == nullptr) return 0;
    const BoardMarker id = next_++;
    live_[id] = Marker{std::string(path), object->Handle()};
    return id;
}

// An unknown or already returned number does nothing, so a second call can't pool the same object
// twice. The entry is erased even when its object has already died.
void SceneBoardView::ReturnMarker(BoardMarker marker) {
    auto it = live_.find(marker);
    if (it == live_.end()) return;
    if (platform::SceneObject* o = AliveObject(it->second.object)) {
        if (it->second.effect) {
            platform::SceneObject::Destroy(o);
        } else {
            // Stopped before pooling, so that a fade still under way does not carry on into the
            // object's next use.
            if (auto* fade = o->GetComponent<AlphaInGrid>()) fade->StopAni();
            UIClass::DisUIComp_Buff(o);
        }
    }
    live_.erase(it);
}

platform::SceneObject* SceneBoardView::ObjectOf(BoardMarker marker) const {
    auto it = live_.find(marker);
    return it == live_.end() ? nullptr : AliveObject(it->second.object);
}

void SceneBoardView::PlaceMarker(BoardMarker marker, int x, int y) {
    MapLogic::InitGridObj(ObjectOf(marker), x, y);
}

void SceneBoardView::TurnMarker(BoardMarker marker, float angle) {
    if (platform::SceneObject* o = ObjectOf(marker)) o->GetTransform().SetLocalEulerAngles({0, angle, 0});
}

void SceneBoardView::FadeIn(BoardMarker marker, float delay, int dirX, int dirY) {
    if (platform::SceneObject* o = ObjectOf(marker))
        if (auto* fade = o->GetComponent<AlphaInGrid>()) fade->StartShow(delay, dirX, dirY);
}

// A marker without an AlphaInGrid can't fade and is returned at once.
void SceneBoardView::FadeOut(BoardMarker marker) {
    platform::SceneObject* o = ObjectOf(marker);
    auto* fade = o != nullptr ? o->GetComponent<AlphaInGrid>() : nullptr;
    if (fade == nullptr) {
        ReturnMarker(marker);
        return;
    }
    // The fade gives the object back to the pool at its end.
    live_.erase(marker);
    // The number is already dead here while the object is still fading: ObjectOf gives null, Shown
    // leaves it out, and a late ReturnMarker can't pool the object a second time.
    fade->StartHide();
}

std::string SceneBoardView::PathOf(BoardMarker marker) const {
    auto it = live_.find(marker);
    return it == live_.end() ? std::string() : it->second.path;
}

void SceneBoardView::SetRoute(const std::vector<platform::Vector3>& points) {
    if (platform::LineRenderer* line = MapLogic::lineRenderer.Get().Get()) {
        // The points are taken in the line's own space, not the world's, so they follow the board
        // when it moves.
        line->SetUseWorldSpace(false);
        line->SetPositions(points);
    }
}

// Without a living root, a general or an object it returns early and leaves the general's stored
// handles as they were.
void SceneBoardView::CreatGenObj(const std::shared_ptr<GenData>& gen, bool showFx) {
    platform::SceneObject* root = AliveObject(MapLogic::mapRootTr);
    if (root == nullptr || !gen) return;
    platform::SceneObject* object = UIClass::GetUIComp_Buff(std::string(ZRPathData::itemsPath), root);
    if (object == nullptr) return;
    gen->itemObj = object->Handle();
    auto* animator = object->GetComponent<TezAnimatorControlBase>();
    // A reused object may still carry the component from an earlier general; adding one blindly
    // would give it two.
    if (animator == nullptr) animator = object->AddComponent<TezAnimatorControlBase>();
    gen->tezAnimatorControl = animator;
    auto* model = object->GetComponent<WarGenCon>();
    if (model == nullptr) model = object->AddComponent<WarGenCon>();
    gen->warGenCon = model;
    platform::SceneObject* fx =
        showFx ? SkillShowGridFunction::PlayEff(gen.get(), std::string(WarBasicCfg::fightJoinGenFxName), 0,
                                                gen->XY.x, gen->XY.y, 1)
               : nullptr;
    model->InitGen(gen);
    // With gridSize 0.5, fightGenScale 2 and fightGenScaleEnlarge 1.5, the scale is 1 for
    // adaptIndex_test 2 and 1.5 for other values.
    float s = MapLogic::warData ? MapLogic::warData->gridSize * WarBasicCfg::fightGenScale
                                : WarBasicCfg::fightGenScale;
    if (model->adaptIndex_test != 2) s *= WarBasicCfg::fightGenScaleEnlarge;
    object->GetTransform().SetLocalScale({s, s, s});
    // Every renderer gets its own material, so that a tint stays on this general.
    for (platform::Renderer* renderer : object->GetComponentsInChildren<platform::Renderer>(true)) {
        std::vector<std::shared_ptr<platform::Material>> own;
        // Empty slots stay null, so the other materials keep their index.
        for (const auto& m : renderer->sharedMaterials())
            own.push_back(m ? platform::Material::Instantiate(*m) : nullptr);
        renderer->SetSharedMaterials(std::move(own));
    }
    // Nothing keeps this effect in live_, so a detached routine removes it once its particles have
    // run their time.
    if (fx != nullptr)
        UIClass::StartRoutine(
            MapLogic::DelayDisFX(fx->Handle(), SkillShowGridFunction::GetParticleDuration(fx)))
            .Detach();
}

void SceneBoardView::DisGenObj(GenData& gen) {
    // Release comes first, while the object that carries the component still exists.
    if (WarGenCon* model = gen.warGenCon.Get()) model->Release();
    if (platform::SceneObject* o = AliveObject(gen.itemObj)) platform::SceneObject::Destroy(o);
    gen.itemObj.reset();
}

BoardMarker SceneBoardView::PlayEffect(const GenData& gen, std::string_view name) {
    platform::SceneObject* fx =
        SkillShowGridFunction::PlayEff(&gen, std::string(name), 0, gen.XY.x, gen.XY.y, 0);
    if (fx == nullptr) return 0;
    const BoardMarker id = next_++;
    // The true marks it as an effect: ReturnMarker then destroys it instead of pooling it, and
    // Shown skips it.
    live_[id] = Marker{std::string(name), fx->Handle(), true};
    return id;
}

std::vector<BoardView::ShownMarker> SceneBoardView::Shown() const {
    std::vector<ShownMarker> shown;
    const float cell = MapLogic::warData ? 5 * MapLogic::warData->gridSize : 0.0f;
    // Also stops the divisions below when there is no war data or the grid size is zero.
    if (!(cell > 0)) return shown;
    for (const auto& [handle, m] : live_) {
        platform::SceneObject* o = AliveObject(m.object);
        if (m.effect || o == nullptr || !o->ActiveInHierarchy()) continue;
        const platform::Vector3 p = o->GetTransform().LocalPosition();
        // With gridSize 2 a cell is 10 wide, so x 25 falls in cell 2. floor puts x -3 in cell -1,
        // where a plain cast would give 0.
        shown.push_back(
            {m.path, static_cast<int>(std::floor(p.x / cell)), static_cast<int>(std::floor(p.z / cell))});
    }
    return shown;
}

std::vector<platform::Vector3> SceneBoardView::ShownRoute() const {
    const platform::LineRenderer* line = MapLogic::lineRenderer.Get().Get();
    return line != nullptr ? line->positions() : std::vector<platform::Vector3>{};
}

std::optional<BoardView::Place> SceneBoardView::ShownGenPlace(const GenData& gen) const {
    const float g = MapLogic::warData ? MapLogic::warData->gridSize : 0.0f;
    platform::SceneObject* o = AliveObject(gen.itemObj);
    if (!(g > 0) || o == nullptr || !o->ActiveInHierarchy()) return std::nullopt;
    // Cell centres stand at 5g x + 2.5g under the board root.
    const platform::Vector3 p = o->GetTransform().LocalPosition();
    // The result keeps its fraction: with g 2, x 25 gives 2, the centre of cell 2, and x 30 gives
    // 2.5, halfway to the next.
    return Place{(p.x - 2.5f * g) / (5 * g), (p.z - 2.5f * g) / (5 * g)};
}

void SceneBoardView::CenterOn(const GenData& gen, bool now) {
    MapLogic::SetPosToCenter(AliveObject(gen.itemObj), now);
}

void SceneBoardView::PlayGenAni(const GenData& gen, std::string_view name, float speed) {
    WarGenCon* model = gen.warGenCon.Get();
    if (model == nullptr) return;
    if (name == "walk")
        model->Play_walk(speed);
    else if (name == "ready")
        model->Play_ready(speed);
    else
        model->PlayAni(std::string(name), -1, speed);
}

}  // namespace tez
