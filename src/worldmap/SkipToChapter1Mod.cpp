/*
 * Runs a two-option window that flies out of an element on the map and back into it. The parameter
 * object carries the mission, the chosen option and the element, which Sort looks up when SetPar
 * hands the parameter over. One frame after Start the fly-in begins and the options are painted; a
 * click on an option changes selectIndex and repaints. The closing paths meet in DoAniReleaseMe,
 * where the background's fade, not the panel's tween, decides when the window is released. Code
 * that resumes later, such as routines and the confirmation, checks a weak handle before it
 * touches the window.
 */
#include "worldmap/SkipToChapter1Mod.h"

#include <algorithm>

#include "config/LanguageCFG.h"
#include "missions/MissionFun.h"
#include "net/requests/ReqMission.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/EasyMotion.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "worldmap/WorldMapPVEMod.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using platform::SceneObject;
using platform::Vector3;

namespace {

// A destroyed object can still be held by someone's shared pointer, so an expired handle and the
// destroyed mark both count as gone.
bool Gone(const std::weak_ptr<SceneObject>& life) {
    const auto object = life.lock();
    return !object || object->IsDestroyed();
}

void Show(SceneObject* obj, bool on) {
    if (obj != nullptr) obj->SetActive(on);
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

// Sets one pose of the tween. An object without a CanvasGroup still moves and scales, but does not
// fade.
void Place(SceneObject& obj, Vector3 pos, float scale, float alpha) {
    obj.GetTransform().SetLocalPosition(pos);
    obj.GetTransform().SetLocalScale({scale, scale, scale});
    if (auto* group = obj.GetComponent<platform::CanvasGroup>()) group->SetAlpha(alpha);
}

}  // namespace

// The raw pointer is for immediate use: callers ask again for each motion and skip the motion on
// null, since the element may have been destroyed in between.
SceneObject* ModPar_SkipToChapter1Mod::ClickTf() const {
    const auto tf = clickTf.lock();
    return tf != nullptr && !tf->IsDestroyed() ? tf.get() : nullptr;
}

// Keeps an element that was set beforehand and is still alive. If neither the map's element nor
// modBase gives an object, the handle stays empty and the window opens and closes without its
// flight.
void ModPar_SkipToChapter1Mod::Sort(TezModBase* modBase) {
    if (ClickTf() != nullptr) return;
    SceneObject* target = nullptr;
    if (TezModBase* map = ModManage::GetModBaseByName(WorldMapPVEMod::kModName))
        target = map->GetObjByName("MoneyBar|Chapter");
    if (target == nullptr && modBase != nullptr) target = modBase->Object();
    clickTf = target != nullptr ? target->Handle() : std::weak_ptr<SceneObject>();
}

void ModPar_SkipToChapter1Mod::Dispose() {
    ModPar::Dispose();
    clickTf.reset();
}

void SkipToChapter1Mod::BindClickFuns(ClickFunBinder<SkipToChapter1Mod>& t) {
    t.Class(kModName)
        .Inherit<TezModExtend>()
        .Fun("ObjLeft_ClickFun", &SkipToChapter1Mod::ObjLeft_ClickFun)
        .Fun("ObjRight_ClickFun", &SkipToChapter1Mod::ObjRight_ClickFun)
        .Fun("ClickBack_ClickFun", &SkipToChapter1Mod::ClickBack_ClickFun)
        .Fun("Btn_Close_ClickFun", &SkipToChapter1Mod::Btn_Close_ClickFun)
        .Fun("Btn_Confirm_ClickFun", &SkipToChapter1Mod::Btn_Confirm_ClickFun);
}

// A parameter of another type leaves curPar null. The option clicks and the repaint then do
// nothing, and the confirm button just closes.
void SkipToChapter1Mod::SetPar(std::shared_ptr<ModPar> par) {
    TezModExtend::SetPar(par);
    curPar = std::dynamic_pointer_cast<ModPar_SkipToChapter1Mod>(par);
    if (curPar != nullptr) curPar->Sort(this);
}

void SkipToChapter1Mod::IntUiFunc() {
    TezModExtend::IntUiFunc();
    GuangLeft = GetObjByName("GuangLeft");
    GuangRight = GetObjByName("GuangRight");
    PreText_Intro = GetObjByName("PreText_Intro");
    Btn_Confirm = GetObjByName("Btn_Confirm");
    // Hidden here because the first repaint comes a frame later; until then neither glow,
    // introduction nor button should show.
    for (SceneObject* obj : {GuangLeft, GuangRight, PreText_Intro, Btn_Confirm}) Show(obj, false);
    SceneObject* left = GetObjByName("ImageLeft");
    SceneObject* right = GetObjByName("ImageRight");
    ImageLeft = left != nullptr ? left->GetComponent<TezUIBase>() : nullptr;
    ImageRight = right != nullptr ? right->GetComponent<TezUIBase>() : nullptr;
}

void SkipToChapter1Mod::Start() {
    TezModExtend::Start();
    startCor_ = platform::RoutineHost::OnObject(Object()).Start(StartIE(Object()->Handle(), this));
}

// Static, with the window passed as a plain pointer: after the wait, self may be touched only once
// life has proved that the object still exists.
platform::Routine SkipToChapter1Mod::StartIE(std::weak_ptr<SceneObject> life, SkipToChapter1Mod* self) {
    co_await platform::NextFrame();
    if (Gone(life)) co_return;
    self->DoMotionIn();
    self->RefreshUi();
}

void SkipToChapter1Mod::RefreshUi() {
    TezModExtend::RefreshUi();
    RefreshSelectIndex();
}

// Option 0 is the left one and any other value counts as the right. With selectIndex 1 the right
// glow shows, ImageLeft gets 55.44041 and ImageRight 64.2487. The introduction and the confirm
// button exclude each other by the mission term, whichever option is chosen.
void SkipToChapter1Mod::RefreshSelectIndex() {
    if (curPar == nullptr) return;
    Show(GuangLeft, false);
    Show(GuangRight, false);
    const bool left = curPar->selectIndex == 0;
    Show(left ? GuangLeft : GuangRight, true);
    if (ImageLeft != nullptr) ImageLeft->Width.val = left ? kWideWidth : kNarrowWidth;
    if (ImageRight != nullptr) ImageRight->Width.val = left ? kNarrowWidth : kWideWidth;
    const bool done = MissionFun::GetMissTermKeyResult(curPar->area, curPar->missId, kTermKey, 0);
    Show(PreText_Intro, !done);
    Show(Btn_Confirm, done);
    // Both widths are already assigned when the images are adjusted, and Window follows after
    // them.
    for (TezUIBase* ui : {ImageLeft, ImageRight}) {
        if (ui != nullptr) ui->AdjustInfo(true);
    }
    if (SceneObject* window = GetObjByName("Window")) {
        if (auto* ui = window->GetComponent<TezUIBase>()) ui->AdjustInfo(true);
    }
}

void SkipToChapter1Mod::ObjLeft_ClickFun(const std::any&, const std::string&) {
    if (curPar == nullptr) return;
    curPar->selectIndex = 0;
    RefreshUi();
}

void SkipToChapter1Mod::ObjRight_ClickFun(const std::any&, const std::string&) {
    if (curPar == nullptr) return;
    curPar->selectIndex = 1;
    RefreshUi();
}

void SkipToChapter1Mod::ClickBack_ClickFun(const std::any&, const std::string&) {
    DoAniReleaseMe();
}

void SkipToChapter1Mod::Btn_Close_ClickFun(const std::any&, const std::string&) {
    DoAniReleaseMe();
}

void SkipToChapter1Mod::Btn_Confirm_ClickFun(const std::any&, const std::string&) {
    if (curPar == nullptr || curPar->selectIndex == 0) {
        DoAniReleaseMe();
        return;
    }
    // The box may outlive the window: the confirmation checks it is still there.
    std::weak_ptr<SceneObject> life = Object()->Handle();
    MessageManager::ShowConfirmMsg(MODNAME, LanguageCFG::GetText(kConfirmKey), [life, this] {
        // The order matters: if the window is gone, this may dangle, so curPar can be read only
        // after the handle check.
        if (Gone(life) || curPar == nullptr) return;
        // The jump is tried before the request. A refusal returns here, so the mission is not
        // reported complete and the window stays open.
        if (!RCurMapInfo::TryGoNextIndexMap(kJumpIndex, false)) return;
        ReqMission::ReqCompleteMission(curPar->area, curPar->missId);
        DoAniReleaseMe();
    });
}

void SkipToChapter1Mod::DoMotionIn() {
    SceneObject* window = GetObjByName("Window");
    SceneObject* from = curPar != nullptr ? curPar->ClickTf() : nullptr;
    if (window == nullptr || from == nullptr) return;
    // The scale is read before the tween starts, because the first pose of the fly-in sets the
    // panel's scale to 0.
    TweenMove(window, 0, from, kMotionTime, window->GetTransform().LocalScale().x, nullptr);
}

// Locks loading for the length of the closing motion; release undoes the lock just before it lets
// the window go. Without Window or a target element the shrink is skipped, but the release still
// happens.
void SkipToChapter1Mod::DoAniReleaseMe() {
    LockLoading(0, kLockText);
    SceneObject* window = GetObjByName("Window");
    SceneObject* into = curPar != nullptr ? curPar->ClickTf() : nullptr;
    if (window != nullptr && into != nullptr)
        TweenMove(window, 1, into, kMotionTime, window->GetTransform().LocalScale().x, nullptr);
    std::weak_ptr<SceneObject> life = Object()->Handle();
    auto release = [life, this] {
        if (Gone(life)) return;
        UnLockLoading();
        ReleaseMe(true, false);
    };
    SceneObject* back = GetObjByName("BlackAlphaBackgroundLayer");
    auto* fade = back != nullptr ? back->GetComponent<EasyMotion>() : nullptr;
    if (fade == nullptr) {
        // without the background's fade nothing would ever release the window
        release();
        return;
    }
    fade->alphaType = 2;
    // The callback is set before the motion is restarted, so the restarted fade ends by calling
    // release.
    fade->SetCallBackFun(release);
    fade->ResetMotion();
}

// The half size is added in world space, then the point is converted for curObj's parent: a target
// at (10, 20) with a 100 x 40 rectangle gives (60, 40) before conversion.
void SkipToChapter1Mod::TweenMove(SceneObject* curObj, int moveType, SceneObject* tarObj, float dur,
                                  float scale, std::function<void()> endFunc) {
    Vector3 target = tarObj->GetTransform().Position();
    if (const auto* rect = platform::RectTransform::Find(tarObj)) {
        const auto r = rect->GetRect();
        target.x += r.width / 2;
        target.y += r.height / 2;
    }
    if (SceneObject* parent = curObj->Parent()) target = parent->GetTransform().InverseTransformPoint(target);
    const Vector3 own = Copy(curObj->GetTransform().LocalPosition());
    // Stops the earlier tween first; otherwise a close during the fly-in would leave two routines
    // writing the same transform.
    tweenCor_.Stop();
    tweenCor_ = platform::RoutineHost::OnObject(Object()).Start(
        TweenAnimation(curObj->Handle(), moveType, target, own, dur, scale, std::move(endFunc)));
}

platform::Routine SkipToChapter1Mod::TweenAnimation(std::weak_ptr<SceneObject> curObj, int moveType,
                                                    Vector3 tarPos, Vector3 ownPos, float dur, float scale,
                                                    std::function<void()> endFunc) {
    const bool in = moveType == 0;
    const Vector3 fromPos = in ? tarPos : ownPos;
    const Vector3 toPos = in ? ownPos : tarPos;
    const float fromK = in ? 0.0f : 1.0f;
    const float toK = in ? 1.0f : 0.0f;
    if (Gone(curObj)) co_return;
    Place(*curObj.lock(), fromPos, scale * fromK, fromK);
    float elapsed = 0;
    while (elapsed < dur) {
        const auto obj = curObj.lock();
        // Checked again after each wait, since the object may be destroyed between frames. The
        // routine then ends without calling endFunc.
        if (obj == nullptr || obj->IsDestroyed()) co_return;
        const float t = std::clamp(dur > 0 ? elapsed / dur : 1.0f, 0.0f, 1.0f);
        const float k = fromK + (toK - fromK) * t;
        Place(*obj, Lerp(fromPos, toPos, t), scale * k, k);
        co_await platform::NextFrame();
        elapsed += static_cast<float>(platform::Engine::DeltaTime());
    }
    if (Gone(curObj)) co_return;
    // Inside the loop t stays below 1, so the end pose is set here exactly, and also when dur is
    // 0.
    Place(*curObj.lock(), toPos, scale * toK, toK);
    if (endFunc) endFunc();
}

// Both routines stop before the base class tears down. With curPar null, a later option click
// returns at once.
void SkipToChapter1Mod::Dispose() {
    startCor_.Stop();
    tweenCor_.Stop();
    TezModExtend::Dispose();
    curPar = nullptr;
}

}  // namespace tez
