// The guide's presentation: the overlays on the top canvas and their placement on the shown target.
#include <algorithm>
#include <any>
#include <cmath>

#include "battle/scene3d/CameraFollow.h"
#include "config/PrefabSizeCFG.h"
#include "core/Logger.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "story/WizardPlayClass.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez {

using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

// Compared with squared distances, so it stands for a move of 1e-5 units.
constexpr double kStill = 1e-10;

// A target of zero size yields 0 * infinity = NaN in WizardShow; this turns it into 0 before it
// reaches a transform or the mask.
float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}
double SqrDistance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z;
}
double SqrDistance(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return double(d.x) * d.x + double(d.y) * d.y;
}

// Bounds are fractions of the screen, x from the left, y from the bottom. Without a material
// nothing happens, so pointer and tip still work if it failed to load.
void SetMaskBounds(platform::Material* material, float minX, float maxX, float minY, float maxY) {
    if (material == nullptr) return;
    material->SetFloat("_MinX", minX);
    material->SetFloat("_MaxX", maxX);
    material->SetFloat("_MinY", minY);
    material->SetFloat("_MaxY", maxY);
}

platform::CanvasGroup* GroupOf(SceneObject* object) {
    if (object == nullptr) return nullptr;
    auto* group = object->GetComponent<platform::CanvasGroup>();
    return group != nullptr ? group : object->AddComponent<platform::CanvasGroup>();
}

void SetActive(const std::weak_ptr<SceneObject>& handle, bool on) {
    if (auto o = handle.lock(); o != nullptr && !o->IsDestroyed()) o->SetActive(on);
}

bool Active(const std::weak_ptr<SceneObject>& handle) {
    auto o = handle.lock();
    return o != nullptr && !o->IsDestroyed() && o->ActiveSelf();
}

}  // namespace

// wizardRt marks the four overlays as built. WizardShow runs this on each call, so while a
// template is still loading the early return leaves the work to the next call.
void WizardPlayClass::InitWizardPoint() {
    if (wizardRt) return;
    SceneObject* top = UIClass::topCanvas();
    if (top == nullptr) return;
    for (const char* path : {WizardBlackoutPath, WizardPointPath, WizardTipsStylePath, WizardTipsPath}) {
        if (UIClass::TryGetUICompAsset(path) != nullptr) continue;
        // The framework names a template that was not preloaded and starts its load, once while
        // that load runs.
        if (std::find(UIClass::resLoading.begin(), UIClass::resLoading.end(), path) ==
            UIClass::resLoading.end())
            (void)UIClass::GetUIComp(path, top);
        return;
    }
    SceneObject* mask = UIClass::GetUIComp(WizardBlackoutPath, top);
    SceneObject* pointer = UIClass::GetUIComp_Buff(WizardPointPath, top);
    SceneObject* panel = UIClass::GetUIComp_Buff(WizardTipsStylePath, top);
    SceneObject* bubble = UIClass::GetUIComp_Buff(WizardTipsPath, top);
    if (mask == nullptr || pointer == nullptr || panel == nullptr || bubble == nullptr) {
        // All or none: wizardRt stays unset here, so overlays left over would be created a second
        // time by the next call.
        for (SceneObject* made : {mask, pointer, panel, bubble})
            if (made != nullptr) SceneObject::Destroy(made);
        return;
    }
    // The mask draws with its own copy, so bounds written later do not alter the loaded asset.
    if (blackoutMaterial == nullptr) {
        const auto asset = platform::BuiltinResources::Load<platform::MaterialAsset>(
            kBlackoutMaterialPath, platform::AssetType::Material);
        if (asset != nullptr && asset->material != nullptr)
            blackoutMaterial = platform::Material::Copy(*asset->material);
    }
    if (auto* raw = mask->GetComponentInChildren<platform::RawImage>(true);
        raw != nullptr && blackoutMaterial != nullptr)
        raw->SetMaterial(blackoutMaterial);
    wizardBlackout = mask->Handle();
    wizardPoint = pointer->Handle();
    wizardRt = pointer;
    wizardRIG = pointer->GetComponentInChildren<ImageGroupControl>(true);
    ani_FourSquareShrink = pointer->GetComponentInChildren<Ani_FourSquareShrink>(true);
    wizardTipsStyle = panel->Handle();
    wizardTipsStyleCon = panel->GetComponent<WizardTipsStyle>();
    wizardTips = bubble->Handle();
    wizardTipsCon = bubble->GetComponent<WizardTips>();
    mask->SetActive(false);
    pointer->SetActive(false);
    panel->SetActive(false);
    bubble->SetActive(false);
}

// The delayed reveal stops before the groups it would touch are destroyed. Emptying wizardRt lets
// the next WizardShow build a new set; the recorded target and step remain until ClearWizardShow.
void WizardPlayClass::ClearWizardPoint() {
    showWizardCor.Stop();
    for (auto* handle : {&wizardBlackout, &wizardPoint, &wizardTipsStyle, &wizardTips}) {
        if (auto o = handle->lock(); o != nullptr && !o->IsDestroyed()) SceneObject::Destroy(o.get());
        handle->reset();
    }
    wizardTipsStyleCon = nullptr;
    wizardTipsCon = nullptr;
    blackoutMaterial.reset();
    wizardRt = nullptr;
    wizardRIG = nullptr;
    ani_FourSquareShrink = nullptr;
}

// Call it first with refAni true to open the mask and show the overlays, then repeatedly with
// false: each call advances the mask animation and eases the pointer, and returns early once both
// target and pointer rest. The hole's bounds need position and scale, and the tip needs the
// bounds, which fixes the order below.
void WizardPlayClass::WizardShow(SceneObject* target, const WizardInfo& info, bool refAni) {
    if (target == nullptr) return;
    InitWizardPoint();
    // Recorded before the overlays are checked, so the target is known even while templates load.
    if (refAni || nowShowWizardInfo == nullptr || nowShowObject.lock().get() != target) {
        nowShowObject = target->Handle();
        nowShowWizardInfo = std::make_shared<WizardInfo>(info);
    }
    RectTransform* rt = wizardRt.Get().Get();
    if (rt == nullptr) return;
    SceneObject* pointer = rt->Object();
    const bool grid = info.wizardType == WizardType::GridClick;

    if (ImageGroupControl* rig = wizardRIG.Get().Get()) rig->SetImageIndex(0, false, true);
    rt->SetLocalEulerAngles(grid ? Vector3{tmpRot.x, tmpRot.y, tmpRot.z + GetCameraRotAngle()}
                                 : Vector3{0, 0, 0});
    if (auto* raw = pointer->GetComponent<platform::RawImage>()) raw->SetEnabled(!grid);
    if (Ani_FourSquareShrink* ani = ani_FourSquareShrink.Get().Get()) ani->SetCaseVal(grid ? 0.25f : 0.5f);

    // The focus animation jumps 60 % of the way, then closes the rest evenly.
    const double now = platform::Engine::RealtimeSinceStartup();
    // Runs before the standstill check, since the mask must go on closing over a resting target,
    // and uses the bounds of the previous placement. With maskAniTime T, t is 0.6 at the start,
    // 0.9 after T/2 and 1 from 2T/3 on.
    if (showMaskAniType == 1 && now > maskAniStartTime) {
        const float t = static_cast<float>(std::min(1.0, (now - maskAniStartTime) * 0.6 / maskAniTime + 0.6));
        SetMaskBounds(blackoutMaterial.get(), startMinX + t * (destMinX - startMinX),
                      startMaxX + t * (destMaxX - startMaxX), startMinY + t * (destMinY - startMinY),
                      startMaxY + t * (destMaxY - startMaxY));
        if (now > maskAniStartTime + maskAniTime) showMaskAniType = 2;
    }

    RectTransform& targetRect = RectTransform::Of(*target);
    const Vector3 targetWorld = targetRect.Position();
    const Vector2 pointerAt = rt->AnchoredPosition();
    // temPosWizardRt holds the pointer's place before its last easing step, so easing goes on
    // until a step is shorter than the threshold. A changed info alone does not get past here
    // without refAni.
    if (!refAni && SqrDistance(targetWorld, temPos) < kStill &&
        SqrDistance(pointerAt, temPosWizardRt) < kStill)
        return;
    temPos = targetWorld;

    // Reopens a closed mask unless the scale is negative: 100000 lies far beyond 1, the screen's
    // edge.
    if (showMaskAniType == 2 && info.sizeScale >= 0) {
        showMaskAniType = 0;
        SetMaskBounds(blackoutMaterial.get(), 0, 100000, 0, 100000);
    }

    const Vector2 screen = UIClass::GetGameObjectScreenPoint(targetRect, 0.5f, 0.5f);
    if (SceneObject* canvas = pointer->Parent(); canvas != nullptr && RectTransform::Find(canvas) != nullptr)
        WizardCanvasPoint(RectTransform::Of(*canvas), screen, wizardPos);
    const Vector3 lossy = targetRect.LossyScale();
    float width = targetRect.GetRect().width * lossy.x;
    float height = targetRect.GetRect().height * lossy.y;
    // Offset before size: a width of 20 with XY.x 0.25 shifts by 5, and WH.x 2 then makes the
    // width 40. Swapped, the shift would double.
    if (const auto* adjust = target->GetComponent<WizardSizeAdjust>()) {
        wizardPos.x += width * adjust->XY.x;
        wizardPos.y += height * adjust->XY.y;
        height *= adjust->WH.y;
        width *= adjust->WH.x;
    }

    temPosWizardRt = pointerAt;
    // Covers 30 % of the remaining way per call, so ten calls leave about 3 %.
    rt->SetAnchoredPosition(pointerAt + (wizardPos - pointerAt) * 0.3f);

    const float W = static_cast<float>(UiConfig::ScreenWidth()),
                H = static_cast<float>(UiConfig::ScreenHeight());
    // The middle zone of a 1080 x 1920 screen is x 216 to 864 and y about 473 to 1498 px below the
    // top. Half sizes are capped at 20 % of the screen, so that a huge target can still fit. The
    // any holds a SceneObject*, the type a receiver has to cast to.
    if (info.canfaultTolerant == 0 || onceOutside) {
        const float hw = std::min(width, 0.4f * W) / 2, hh = std::min(height, 0.4f * H) / 2;
        if (wizardPos.x - hw < 0.2f * W || wizardPos.x + hw > W - 0.2f * W ||
            -wizardPos.y - hh < 0.22f * 1.12f * H || hh - wizardPos.y > H - 0.22f * H) {
            if (TezModBase* mod = ModManage::GetModBaseByName(info.clickModName))
                mod->AdjustWizardXY(info.objName, std::any(target));
        }
        onceOutside = false;
    }

    // The frame keeps an equal margin all round and is never below about 0.6 cm.
    float bw = rt->GetRect().width, bh = rt->GetRect().height;
    if (SizeValue* base = PrefabSizeCFG::GetPrefabSizeValue(kPointSizeKey)) {
        bw = base->widthValue.val;
        bh = base->heightValue.val;
    }
    const float m = UiConfig::dpc() * 0.6f;
    // A 20 x 100 target with m = 30 has rw 1.5 and rh 1, so padW = 33.6 - 20 = 13.6 and padH = 12.
    // The smaller goes on both axes: a frame of 32 x 112.
    const float rw = width < m ? m / width : 1.0f, rh = height < m ? m / height : 1.0f;
    const float padW = width * std::max(rw, rh) * 1.12f - width;
    const float padH = height * rh * 1.12f - height;
    // As the engine's Min: the second value unless the first is smaller, so a NaN first gives way.
    const float pad = padW < padH ? padW : padH;
    wizardScale = {Finite((width + pad) / bw), Finite((height + pad) / bh)};

    GroupOf(pointer)->SetAlpha(1);
    SceneObject* bubble = wizardTips.lock().get();
    if (platform::CanvasGroup* g = GroupOf(bubble)) g->SetAlpha(1);
    // Stopped first, so an earlier step's reveal cannot cut this step's wait short.
    showWizardCor.Stop();
    if (info.hideTime > 0) {
        GroupOf(pointer)->SetAlpha(0);
        if (platform::CanvasGroup* g = GroupOf(bubble)) g->SetAlpha(0);
        showWizardCor = UIClass::StartRoutine(ShowWizardIE(GroupOf(pointer), GroupOf(bubble), info.hideTime));
    }

    // Mode 2 makes the hole outgrow the screen; mode 0 shrinks both axes by one factor, so 3.24 x
    // 2.24 becomes 2.4 x 1.66.
    if (info.sizeNoLimit == 2) {
        wizardScale = wizardScale * 10000.0f;
    } else if (info.sizeNoLimit == 0) {
        const float larger = std::max(wizardScale.x, wizardScale.y);
        if (larger > 2.4f) wizardScale = wizardScale * (2.4f / larger);
    }
    // Only the magnitude scales, as the sign steers the mask; applied after the cap, it may exceed
    // 2.4.
    wizardScale = wizardScale * std::abs(info.sizeScale);

    // The + 1 turns y, negative downwards from the top, into a fraction from the bottom. A 44.8 px
    // frame at x 545 of 1080 spans 0.484 to 0.525.
    destMinX = Finite((wizardPos.x - wizardScale.x * bw / 2) / W);
    destMaxX = Finite((wizardPos.x + wizardScale.x * bw / 2) / W);
    destMinY = Finite((wizardPos.y - wizardScale.y * bh / 2) / H + 1);
    destMaxY = Finite((wizardPos.y + wizardScale.y * bh / 2) / H + 1);
    // The widest gap between the hole and a screen edge; pushing all four sides out by it makes
    // the start rectangle cover the screen. Gaps of 0.48, 0.47, 0.72 and 0.22 give 0.72.
    const float g = std::max<float>({destMinX, 1 - destMaxX, destMinY, 1 - destMaxY});
    startMinX = destMinX - g;
    startMaxX = destMaxX + g;
    startMinY = destMinY - g;
    startMaxY = destMaxY + g;

    if (refAni) {
        SetMaskBounds(blackoutMaterial.get(), startMinX, startMaxX, startMinY, startMaxY);
        if (blackoutMaterial != nullptr) {
            blackoutMaterial->SetFloat("_xCaseDistance", wizardMaskBorderBlueScale);
            // W / H gives an equal width in pixels: 0.05 of 1080 and 0.028125 of 1920 are both 54.
            blackoutMaterial->SetFloat("_yCaseDistance", Finite(wizardMaskBorderBlueScale * W / H));
        }
        showMaskAniType = 0;
        if (info.sizeScale < 0) {
            FocusWizardPoint();
            StartMaskAni();
        }
    }

    if (!info.tipText.empty()) {
        if (info.tipText.starts_with("|")) {
            // Filled only while hidden, so repeated placements do not set the text again;
            // ClearWizardShow has to hide the panel before another styled tip can appear.
            if (!Active(wizardTipsStyle)) {
                SetActive(wizardTipsStyle, true);
                if (WizardTipsStyle* panel = wizardTipsStyleCon.Get().Get())
                    panel->SetCoordinateByTxt(info.tipText, &WizardPlayClass::GotoNextStep);
            }
        } else {
            SetActive(wizardTips, true);
            constexpr std::string_view kDown = "↓", kUp = "↑";
            const bool down = info.tipText.starts_with(kDown), up = info.tipText.starts_with(kUp);
            // Without an arrow the bubble goes under a hole whose lower edge is nearer to 0.618 of
            // the height: edges at 0.815 and 0.873 are 0.197 and 0.255 away, so below.
            const bool below =
                down || (!grid && std::abs(destMaxY - 0.618f) > std::abs(destMinY - 0.618f) && !up);
            Vector2 anchor{
                (destMinX + destMaxX) / 2 * static_cast<float>(UiConfig::ScreenWidth()),
                ((below ? destMinY : destMaxY) - 1) * static_cast<float>(UiConfig::ScreenHeight())};
            // A cell without an arrow starts from the upper edge, and one hole height down is its
            // lower edge.
            if (grid)
                anchor.y += (up ? 1.0f : -1.0f) * std::abs(destMaxY - destMinY) *
                            static_cast<float>(TezSceneBase::screenHeight);
            std::string text = info.tipText;
            if (down || up) text.erase(0, kDown.size());
            if (WizardTips* tips = wizardTipsCon.Get().Get())
                tips->SetCoordinate(text, anchor, below, rt->AnchoredPosition() - wizardPos, grid);
        }
    }
    WizardDraw(refAni);
}

void WizardPlayClass::WizardDraw(bool refAni) {
    if (RectTransform* rt = wizardRt.Get().Get()) rt->SetLocalScale({wizardScale.x, wizardScale.y, 0});
    if (refAni) {
        SetActive(wizardBlackout, true);
        SetActive(wizardPoint, true);
    }
}

void WizardPlayClass::ClearWizardShow() {
    if (nowShowWizardInfo == nullptr && !isShowWizard && nowShowObject.expired()) return;
    SetActive(wizardPoint, false);
    SetActive(wizardTips, false);
    SetActive(wizardBlackout, false);
    SetActive(wizardTipsStyle, false);
    nowShowObject.reset();
    nowShowWizardInfo.reset();
    startWaitTime = 0;
    isShowWizard = false;
}

void WizardPlayClass::FocusWizardPoint() {
    ++focusWizardPointCount;
    if (RectTransform* rt = wizardRt.Get().Get()) rt->SetLocalScale({wizardScale.x, wizardScale.y, 0});
}

// With the start 0.1 s ahead, WizardShow leaves the mask open until then. A running or finished
// animation is not restarted.
void WizardPlayClass::StartMaskAni() {
    if (showMaskAniType != 0) return;
    showMaskAniType = 1;
    maskAniStartTime = platform::Engine::RealtimeSinceStartup() + 0.1;
}

float WizardPlayClass::GetCameraRotAngle() {
    platform::Camera* camera = platform::Camera::main();
    const CameraFollow* follow = camera != nullptr ? camera->Object()->GetComponent<CameraFollow>() : nullptr;
    return follow != nullptr ? follow->rotAngle + 135.0f : 0.0f;
}

// The overlays may be destroyed during the wait, so both groups are looked up again after it.
platform::Routine WizardPlayClass::ShowWizardIE(LiveComponent<platform::CanvasGroup> pointerGroup,
                                                LiveComponent<platform::CanvasGroup> bubbleGroup,
                                                float seconds) {
    co_await platform::WaitSeconds(seconds);
    if (platform::CanvasGroup* g = pointerGroup.Get()) g->SetAlpha(1);
    if (platform::CanvasGroup* g = bubbleGroup.Get()) g->SetAlpha(1);
    showWizardCor.Detach();
    showWizardCor = {};
}

}  // namespace tez
