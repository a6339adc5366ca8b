// The window's show and close animations: animator states played on a pooled template that the
// window follows, screen transitions that blend a capture away on the shared transition object,
// the slide-out after the back gesture and the shrink toward a point of the window below. Each
// ends exactly once (AfterShow, or AfterClose and disposal), so no window stays input-dead or
// undisposed.
#include <algorithm>

#include "app/AppDevice.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "platform/assets/AssetObject.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Texture.h"
#include "platform/media/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using platform::RectTransform;
using platform::Routine;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr int kUiLayer = 5;

// Two tests, because a handle can outlive its object in two ways: it has expired, or someone still
// holds an object that is already destroyed. The result is a bare pointer that keeps nothing
// alive, so routines ask again after a wait instead of carrying it across frames.
SceneObject* Alive(const std::weak_ptr<SceneObject>& handle) {
    const std::shared_ptr<SceneObject> o = handle.lock();
    return o && !o->IsDestroyed() ? o.get() : nullptr;
}

TezModBase* ModOf(const std::weak_ptr<SceneObject>& handle) {
    SceneObject* o = Alive(handle);
    return o != nullptr ? o->GetComponent<TezModBase>() : nullptr;
}

platform::CanvasGroup* GroupOf(SceneObject& object) {
    auto* group = object.GetComponent<platform::CanvasGroup>();
    return group != nullptr ? group : object.AddComponent<platform::CanvasGroup>();
}

// Without a material (not built yet, or its asset missing) the blend still runs its time, only
// without a picture change.
void SetProgress(float progress) {
    if (TezModBase::tranMaterial != nullptr) TezModBase::tranMaterial->SetFloat("_Progress", progress);
}

// The blend of a transition on real time: progress rises each frame; the frame after the one
// that reached 1 ends it.
Routine BlendIE(float duration) {
    float progress = 0;
    const double start = platform::Engine::RealtimeSinceStartup();
    // Progress is elapsed time over duration and is not clamped: with 0.2 s, 0.1 s elapsed gives
    // 0.5, and a late frame at 0.25 s writes 1.25 and ends the loop after one more frame. Duration
    // is a divisor, so callers come here only with a value above 0.
    while (progress < 1) {
        progress = static_cast<float>((platform::Engine::RealtimeSinceStartup() - start) / duration);
        SetProgress(progress);
        co_await platform::NextFrame();
    }
}

Routine TranShowIE(std::weak_ptr<SceneObject> window, float duration, std::string path) {
    // A duration of 0 completes at once: the window must not stay input-dead.
    if (duration > 0) {
        // The mask load is awaited before BlendIE takes its start time; otherwise a slow load
        // would use up the blend before it was seen.
        co_await TezModBase::PreLoadTranTexture(std::move(path));
        co_await BlendIE(duration);
    }
    // The window is looked up only now because it may have gone during the waits. The shared
    // transition object is cleared either way, or the capture would stay on screen.
    if (TezModBase* mod = ModOf(window)) mod->AfterShow();
    TezModBase::ClearTranTexture();
}

Routine TranCloseIE(std::weak_ptr<SceneObject> window, float duration, std::string path,
                    bool openedByTransition) {
    if (duration > 0) co_await TezModBase::PreLoadTranTexture(std::move(path));
    if (TezModBase* mod = ModOf(window)) {
        // The blend outlives the window: disposal must not stop it.
        mod->modAniCor.Detach();
        // The base AfterClose stops modAniCor, which is the handle of this very routine; that is
        // why it was detached just before. After DisposeBase the window must not be touched, so
        // the rest works on the shared object alone.
        mod->AfterClose();
        mod->DisposeBase();
    }
    // A window that came in by a transition leaves without the blend being seen; a duration of
    // 0 completes at once, so the object never stays on screen.
    if (duration > 0 && !openedByTransition) co_await BlendIE(duration);
    TezModBase::ClearTranTexture();
}

}  // namespace

// ---- settings

void TezModBase::SetTranAniInfo() {
    tranImgName = kDefaultTranImgName;
    tranSpeed = 0.2F;
    tranType = 2;
    tranColor = {0, 0, 0, 1};
}

// Writes the same four fields as SetTranAniInfo, so a window holds one setting at a time and the
// last call wins. StartShowAni and StartCloseAni read the fields when they start a transition, so
// a change has to come before that.
void TezModBase::SetTranAniInfoCloseMod() {
    tranImgName = kDefaultTranImgName;
    tranSpeed = 0.2F;
    tranType = 2;
    tranColor = {0, 0, 0, 1};
}

void TezModBase::ScriptSetTranAniInfo(const std::string& path, float speed, int type, float r, float g,
                                      float b, float a) {
    tranImgName = path;
    tranSpeed = speed;
    tranType = type;
    tranColor = {r, g, b, a};
}

void TezModBase::ScriptSetTranAniInfoCloseMod(const std::string& path, float speed, int type, float r,
                                              float g, float b, float a) {
    ScriptSetTranAniInfo(path, speed, type, r, g, b, a);
}

// ---- the shared transition object

void TezModBase::InitTranAniGameObject() {
    // Repeat calls are harmless while the object lives; the guard also keeps the listener below
    // from being added again.
    if (Alive(tranGameObject) != nullptr) return;
    SceneObject* top = UIClass::topCanvas();
    SceneObject* parent = top != nullptr ? top->Parent() : nullptr;
    SceneObject* object = SceneObject::Create("TransitionUI", parent);
    object->SetLayer(kUiLayer);
    RectTransform& rect = RectTransform::Of(*object);
    auto* raw = object->AddComponent<platform::RawImage>();
    // During a transition the object lies over the screen; as a raycast target it would take the
    // clicks meant for the windows.
    raw->SetRaycastTarget(false);
    auto* canvas = object->AddComponent<platform::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(UIClass::kTransitionOrder);
    const auto asset = platform::BuiltinResources::Load<platform::MaterialAsset>(
        kTranMaterialPath, platform::AssetType::Material);
    if (asset != nullptr && asset->material != nullptr) {
        // Progress, kind and colour are written per transition, so they go to a private copy and
        // leave the loaded asset unchanged.
        tranMaterial = platform::Material::Copy(*asset->material);
        raw->SetMaterial(tranMaterial);
        if (DefaultTranTexture != nullptr)
            tranMaterial->SetTexture("_TransitionTex", DefaultTranTexture->texture);
    } else {
        Logger::Error(std::string("InitTranAniGameObject: the transition material is missing: ") +
                      kTranMaterialPath);
    }
    rect.SetAnchoredPosition(kTranParked);
    if (parent == nullptr) SceneObject::DontDestroyOnLoad(object);
    // The two raw pointers belong to components of this object and are valid only as long as it
    // is. The methods that use them therefore test this handle first.
    tranGameObject = object->Handle();
    tranRawImage = raw;
    tranRT = &rect;
    // A static handler for the shared transition object, which stays for the run.
    Notice::AddListener("ResolutionChangeEvent", NoticeCallback::Of<&TezModBase::ResolutionChange>(), 0)
        .Keep();
    // The event reports only later changes, so the first sizing is done by hand. It must follow
    // the assignments above, since the handler returns at once while the handle is empty.
    ResolutionChange("ResolutionChangeEvent", std::any());
}

void TezModBase::ResolutionChange(const std::string& /*eventType*/, const std::any& /*data*/) {
    if (Alive(tranGameObject) == nullptr) return;
    tranRT->SetSizeDelta(
        {static_cast<float>(TezSceneBase::screenWidth), static_cast<float>(TezSceneBase::screenHeight)});
}

Routine TezModBase::PreLoadTranTexture(std::string path) {
    co_await BridgingClass::Current().PreLoadTranTexture(std::move(path));
}

void TezModBase::ClearTranTexture() {
    // Comes before the test below, so the capture is released even when the transition object is
    // gone.
    UIClass::DisScreenTexture2D();
    if (Alive(tranGameObject) == nullptr) return;
    tranRawImage->SetTexture(nullptr);
    tranRT->SetAnchoredPosition(kTranParked);
}

// Takes no capture itself: UIClass::screenTexture2D must already hold the picture to blend away.
void TezModBase::ShowTranPicture() {
    if (Alive(tranGameObject) == nullptr) return;
    tranRawImage->SetTexture(UIClass::screenTexture2D);
    tranRT->SetAnchoredPosition({0, 0});
    if (tranMaterial != nullptr) {
        tranMaterial->SetInt("_TranType", tranType);
        tranMaterial->SetVector("_TranColor", tranColor);
    }
}

// ---- animator shows and closes

void TezModBase::TakeAniTemplate(const char* path, const std::string& stateName) {
    // At most one template hangs under the window; an earlier one goes first. If the pool returns
    // nothing, or an object without an animator, PlayAniFrame counts the animation as ended, so
    // the window still completes.
    DropAniTemplate();
    SceneObject* object = getUIComp_Buff(path, Object());
    if (object == nullptr) return;
    aniObject_ = object->Handle();
    animator_ = object->GetComponent<platform::Animator>();
    aniName = stateName;
}

void TezModBase::DropAniTemplate() {
    // Not given back to the pool: its animator holds the state it ended in.
    if (SceneObject* object = Alive(aniObject_)) SceneObject::Destroy(object);
    aniObject_.reset();
    animator_ = nullptr;
}

SceneObject* TezModBase::BackCache() {
    // A miss is remembered as well, so a window without "Back" is not searched on every animation
    // frame. In return, a "Back" added after the first call is not found.
    if (!backLookedUp_) {
        backLookedUp_ = true;
        if (SceneObject* back = ModManage::GetObjByID(MODID, "Back")) backGroudCache_ = back->Handle();
    }
    return Alive(backGroudCache_);
}

// Has to run before an animation moves, scales or fades the window, because these values are put
// back at the end and posScale also enters the scale computation. As a side effect the group
// blocks raycasts from here on.
void TezModBase::RecordShowAni() {
    const RectTransform& rect = RectTransform::Of(*Object());
    posXY = rect.AnchoredPosition();
    posScale = rect.LocalScale();
    fAlpha = SetCanvasGroup(true)->Alpha();
}

void TezModBase::StartShowAni(int type) {
    // Kept for StartCloseAni, which uses the sign to tell whether the window came in by a
    // transition.
    aniTypeBackup = type;
    if (type > 0) {
        // The type picks the animator state by name: 3 plays "LoadMod3".
        TakeAniTemplate(kLoadModAniPath, "LoadMod" + std::to_string(type));
        modAniCor = StartRoutine(ShowAniIE(this));
    } else if (type < 0) {
        ShowTranPicture();
        // Runs on the manager's host with only a handle, so ClearTranTexture is reached even if
        // the window is disposed midway.
        modAniCor = UIClass::StartRoutine(TranShowIE(Handle(), tranSpeed, tranImgName));
    } else {
        // Type 0 has no animation: AfterShow runs inside this call, and modAniCor is not set.
        AfterShow();
    }
}

// A raw pointer is enough here because StartRoutine ties the routine to the window, and it ends
// with it.
Routine TezModBase::ShowAniIE(TezModBase* self) {
    self->RecordShowAni();
    // Only after RecordShowAni: recorded later, this tiny scale would be what the window returns
    // to.
    RectTransform::Of(*self->Object()).SetLocalScale({0.001F, 0.001F, 1});
    co_await platform::EndOfFrame();
    co_await platform::EndOfFrame();
    if (self->animator_ != nullptr && Alive(self->aniObject_) != nullptr)
        self->animator_->Play(self->aniName, 0, 0);
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    // The result can be ignored: if there is nothing to play, the next call ends the animation
    // again and restores the same values.
    self->PlayAniFrame(true);
    co_await platform::NextFrame();
    while (!self->PlayAniFrame(false)) co_await platform::NextFrame();
    self->AfterShow();
    // The animation moved a window parked meanwhile back on screen.
    if (self->modIsHide) {
        self->modIsHide = false;
        self->ModHide(true);
    }
}

// The template is never the window itself: its size is read as a percentage of scale and its
// position as a percentage of the window's size. With a recorded scale of 1, widths of 80 and 90
// in two frames give a scale of 0.85; a mean x of 10 on a window 750 wide gives 75.
bool TezModBase::PlayAniFrame(bool start) {
    SceneObject* ani = Alive(aniObject_);
    SceneObject* root = Object();
    platform::CanvasGroup* group = SetCanvasGroup(true);
    RectTransform& self = RectTransform::Of(*root);
    // Without a template (or its animator) the animation is as good as ended; the recorded
    // state comes back, so the window is not left at the show's starting scale.
    if (ani != nullptr && animator_ != nullptr) {
        const RectTransform& t = RectTransform::Of(*ani);
        // The first frame has no predecessor, so it serves as its own; otherwise the mean would
        // mix in values left from an earlier animation.
        if (start) {
            nearAnchoredPosition = t.AnchoredPosition();
            nearSize = {t.SizeDelta().x, t.SizeDelta().y, 1};
        }
        const Vector2 size = t.SizeDelta();
        const Vector2 pos = t.AnchoredPosition();
        const Vector2 prevPos = nearAnchoredPosition;
        const Vector3 prevSize = nearSize;
        nearAnchoredPosition = pos;
        nearSize = {size.x, size.y, 1};
        // The mean of two frames smooths the animator's steps.
        const float sx = ((size.x + prevSize.x) / 2) / (100 * posScale.x);
        const float sy = ((size.y + prevSize.y) / 2) / (100 * posScale.y);
        const platform::Rect own = self.GetRect();
        const float x = ((pos.x + prevPos.x) / 2) * (own.width / 100);
        const float y = ((pos.y + prevPos.y) / 2) * (own.height / 100);
        if (SceneObject* back = BackCache()) {
            // The dimmer keeps covering the screen while the window is scaled.
            const float bx = 1 / std::clamp(sx, 0.001F, 1.0F);
            // The inverse cancels the window's scale: at 0.5 the dimmer gets 2. The clamp avoids a
            // division by zero and keeps the factor from falling below 1 when the window
            // overshoots its full size.
            const float by = 1 / std::clamp(sy, 0.001F, 1.0F);
            RectTransform& b = RectTransform::Of(*back);
            b.SetLocalScale({bx, by, 1});
            b.SetAnchoredPosition({x - x * bx, y - y * by});
        }
        self.SetAnchoredPosition({x, y});
        self.SetLocalScale({sx, sy, (prevSize.z + 1) / 2});
        if (const auto* graphic = ani->GetComponent<platform::Graphic>())
            group->SetAlpha(graphic->GetColor().a);
        // A state the controller lacks never plays: the window must not wait for it.
        const platform::AnimatorStateInfo state = animator_->GetCurrentAnimatorStateInfo(0);
        // At 1 the state has played through once.
        if (!state.name.empty() && state.normalizedTime < 1) return false;
    }
    // The recorded values replace the last averaged ones, which trail the animator. On a close the
    // window is disposed in the same step, so this return to full size is not drawn.
    DropAniTemplate();
    group->SetAlpha(fAlpha);
    self.SetAnchoredPosition(posXY);
    self.SetLocalScale(posScale);
    return true;
}

void TezModBase::StartCloseAni(int type) {
    // PlayAniFrame drops the template when it ends, so a live one here means an unfinished
    // animation. Its stopped routine can no longer call AfterShow, so that is done here.
    if (Alive(aniObject_) != nullptr) {
        // The show has not finished: it ends here, before the close begins.
        modAniCor.Stop();
        DropAniTemplate();
        AfterShow();
    }
    if (type < 0) {
        ShowTranPicture();
        modAniCor = UIClass::StartRoutine(TranCloseIE(Handle(), tranSpeed, tranImgName, aniTypeBackup < 0));
        return;
    }
    TakeAniTemplate(kCloseModAniPath, "CloseMod" + std::to_string(type));
    if (animator_ != nullptr) animator_->Play(aniName, 0, 0);
    modAniCor = StartRoutine(CloseAniIE(this));
}

Routine TezModBase::CloseAniIE(TezModBase* self) {
    co_await platform::NextFixedStep();
    // Recorded afresh, since the window may have been moved or faded after its show.
    self->RecordShowAni();
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    self->PlayAniFrame(true);
    co_await platform::NextFrame();
    while (!self->PlayAniFrame(false)) co_await platform::NextFrame();
    self->AfterClose();
    self->DisposeBase();
}

// ---- slide-out

void TezModBase::StartSpecialCloseAni(int /*type*/) {
    RecordShowAni();
    modAniCor = StartRoutine(SpecialCloseIE(this));
}

Routine TezModBase::SpecialCloseIE(TezModBase* self) {
    // Fixed steps keep the slide's speed independent of the frame rate.
    for (;;) {
        co_await platform::NextFixedStep();
        if (self->PlaySpeciaAniFrame()) break;
    }
    self->AfterClose();
    self->DisposeBase();
}

bool TezModBase::PlaySpeciaAniFrame() {
    SceneObject* root = Object();
    RectTransform& rect = RectTransform::Of(*root);
    platform::CanvasGroup* group = GroupOf(*root);
    // The step follows the screen's density and is cut to whole units: a dpc of 165 gives 49.5, so
    // 49.
    const int step = static_cast<int>(UiConfig::dpc() * 0.3F);
    Vector2 p = rect.AnchoredPosition();
    p.x += static_cast<float>(step);
    rect.SetAnchoredPosition(p);
    group->SetAlpha(group->Alpha() - 0.02F);
    // The fade alone decides the end, not the distance: from full alpha, 0.02 a step takes about
    // 45 steps.
    if (group->Alpha() > 0.1F) return false;
    DropAniTemplate();
    group->SetAlpha(fAlpha);
    rect.SetAnchoredPosition(posXY);
    rect.SetLocalScale(posScale);
    return true;
}

// ---- shrink close

void TezModBase::ReleaseMeReduce2Icon(Vector2 dest, bool setTopMod, int level) {
    // Input is off from the first frame of the shrink; ReduceIE turns it on again only if the
    // close is refused.
    SetCanvasGroup(false);
    // The lookup has to come first, as -1 only means that nobody has searched yet.
    if (caseAlphaBack == -1) LookUpBack();
    if (caseAlphaBack == 1) {
        alphaBackgroundColor.a = 0;
        ApplyBackColor();
    }
    // The handle is not put in modAniCor, so AniDone() does not count the shrink as a running
    // animation.
    StartRoutine(ReduceIE(this, dest, setTopMod, level)).Detach();
}

Routine TezModBase::ReduceIE(TezModBase* self, Vector2 dest, bool setTopMod, int level) {
    RectTransform& rect = RectTransform::Of(*self->Object());
    const platform::Rect own = rect.GetRect();
    // The height is negated because y runs downwards as negative values here, as in the centre
    // below.
    const Vector2 size{own.width, -own.height};
    const Vector2 centre{static_cast<float>(TezSceneBase::screenWidth) / 2,
                         -static_cast<float>(TezSceneBase::screenHeight) / 2};
    for (int i = 5; i >= 1; --i) {
        const float b = static_cast<float>(i) / 6;
        rect.SetLocalScale({b, b, 0});
        // The scale falls from 5/6 to 1/6 over five frames while the share of the centre falls
        // from 4/6 to 0. In the last frame a 600 by 1200 window is 100 by 200 and sits at dest +
        // (-50, 100), which centres it on dest if its pivot is the top left corner.
        rect.SetAnchoredPosition(dest + size * (b * -0.5F) + (centre - dest) * (b - 1.0F / 6));
        co_await platform::NextFrame();
    }
    // Taken before the close, which may dispose the window; self may be read afterwards only if
    // this handle is still alive.
    const std::weak_ptr<SceneObject> window = self->Handle();
    self->ReleaseClose(level, setTopMod);
    // A refused close leaves the window where it shrank to, taking input again.
    if (Alive(window) != nullptr && !self->isRelease) self->SetCanvasGroup(true);
}

bool TezModBase::GetCloseToPosSecondMod(const std::string& objName) {
    TezModBase* second = UIClass::GetSecondUIModBase();
    if (second == nullptr) return false;
    // An element that is not found arrives as null and answers false, leaving closeToPos as it
    // was.
    return GetCloseToPosSecondMod(second->GetObjByName(objName));
}

bool TezModBase::GetCloseToPosSecondMod(const SceneObject* target) {
    const RectTransform* rect = target != nullptr ? RectTransform::Find(target) : nullptr;
    if (rect == nullptr) return false;
    const Vector2 p = UIClass::GetGameObjectScreenPoint(*rect, 0.5F, 0.5F);
    // Converts to the coordinates ReduceIE works in, with y negative below the top. With a screen
    // height of 1334 and TOP_ of 44, a y of 1000 becomes -290.
    closeToPos = {p.x - static_cast<float>(TezSceneBase::gameCanvasX),
                  p.y - static_cast<float>(TezSceneBase::screenHeight) + static_cast<float>(AppDevice::TOP_)};
    return true;
}

}  // namespace tez
