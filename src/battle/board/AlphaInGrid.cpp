/*
 * Animates a cell marker with one routine at a time: StartShow and StartHide first stop the
 * running one, then start ShowIE or HideIE on the marker's own object. Both routines derive size
 * and alpha from elapsed real time, and a finished hide hands the object to UIClass. They hold the
 * marker through a LiveComponent and look it up again after waiting, because it may be gone by
 * then.
 */
#include "battle/board/AlphaInGrid.h"

#include "battle/board/MapLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Renderer.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::Engine;
using platform::Vector3;

void AlphaInGrid::Awake() {
    // Without a renderer the material stays null and SetAlpha changes the shared color alone.
    if (auto* renderer = Object()->GetComponent<platform::Renderer>()) material = renderer->material();
    gridGenerator = Object()->GetComponent<GridGenerator>();
    if (MapLogic::warData) basicH = MapLogic::warData->basicH;
}

void AlphaInGrid::SetAlpha(float alpha) {
    // The color is shared by all markers, so the alpha is written just before it is copied to this
    // marker's material.
    color.a = alpha;
    if (material != nullptr) material->SetColor("_Color", color);
}

void AlphaInGrid::SetSize(float size) {
    platform::Transform& tr = Object()->GetTransform();
    const Vector3 scale = tr.LocalScale();
    tr.SetLocalScale({size, scale.y, size});
}

void AlphaInGrid::Rebuild() {
    if (gridGenerator) gridGenerator->GenerateAdaptiveGrid(basicH);
}

void AlphaInGrid::StartShow(float delayTime, int xMove, int zMove) {
    StopAni();
    aniCor = platform::RoutineHost::OnObject(Object()).Start(ShowIE(this, delayTime, xMove, zMove));
}

void AlphaInGrid::StartHide() {
    StopAni();
    aniCor = platform::RoutineHost::OnObject(Object()).Start(HideIE(this));
}

void AlphaInGrid::StopAni() {
    // With nothing running there is no half-done pose to settle, so the grid is left alone.
    if (!aniCor.IsRunning()) return;
    aniCor.Stop();
    Rebuild();
}

platform::Routine AlphaInGrid::ShowIE(LiveComponent<AlphaInGrid> self, float delayTime, int xMove,
                                      int zMove) {
    AlphaInGrid* me = self.Get();
    if (me == nullptr) co_return;
    platform::Transform& tr = me->Object()->GetTransform();
    // Taken once and kept, because a show that interrupts a shrink would otherwise take the
    // reduced scale for the full size.
    if (!me->defSize) me->defSize = tr.LocalScale().x;
    const Vector3 d = tr.LocalPosition();
    // Alpha 0 hides the marker during the delay; its scale is not touched until the growth starts.
    me->SetAlpha(0);
    co_await platform::WaitRealSeconds(delayTime);
    const double start = Engine::RealtimeSinceStartup();
    const float showTime = WarBasicCfg::fightAlphaInGridShowTime;
    const float move = WarBasicCfg::fightAlphaInGridMoveTime;
    for (;;) {
        me = self.Get();
        if (me == nullptr) co_return;
        const auto elapsed = static_cast<float>(Engine::RealtimeSinceStartup() - start);
        if (elapsed >= showTime) break;
        // At a quarter of the show time t is 0.25: alpha 0.625, a quarter of the full size, and
        // three quarters of the slide still to go.
        const float t = elapsed / showTime;
        me->SetAlpha(0.5f + 0.5f * t);
        me->SetSize(t * *me->defSize);
        me->Object()->GetTransform().SetLocalPosition(d +
                                                      Vector3{(1 - t) * move * static_cast<float>(xMove), 0,
                                                              (1 - t) * move * static_cast<float>(zMove)});
        me->Rebuild();
        co_await platform::NextFrame();
    }
    // The loop leaves before drawing t = 1, so the exact final size, place and alpha are set here.
    me->SetSize(*me->defSize);
    me->Object()->GetTransform().SetLocalPosition(d);
    me->Rebuild();
    me->SetAlpha(1);
    co_await platform::NextFrame();
    if (AlphaInGrid* after = self.Get()) after->Rebuild();
}

platform::Routine AlphaInGrid::HideIE(LiveComponent<AlphaInGrid> self) {
    AlphaInGrid* me = self.Get();
    if (me == nullptr) co_return;
    if (!me->defSize) me->defSize = me->Object()->GetTransform().LocalScale().x;
    const double start = Engine::RealtimeSinceStartup();
    const float hideTime = WarBasicCfg::fightAlphaInGridHideTime;
    for (;;) {
        const auto elapsed = static_cast<float>(Engine::RealtimeSinceStartup() - start);
        if (elapsed >= hideTime) break;
        const float t = elapsed / hideTime;
        me->SetSize((1 - t) * *me->defSize);
        // Stays at 1 or above: the marker shrinks without fading.
        me->SetAlpha(1.5f - 0.5f * t);
        co_await platform::NextFrame();
        me = self.Get();
        if (me == nullptr) co_return;
    }
    // Reached only when the shrink ran to its end; a hide stopped by StopAni never returns the
    // marker.
    UIClass::DisUIComp_Buff(me->Object());
}

}  // namespace tez
