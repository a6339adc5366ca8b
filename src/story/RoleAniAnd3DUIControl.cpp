/*
 * Shows one role in one of three ways and lets displays share the costly 3D studio. The setters
 * store a style with its inputs and call RefreshUi, which hides every view and starts a routine
 * that reveals the chosen one and places it. The 3D branch also sends a notice; a display that
 * hears another's notice may drop its studio and raise caseAutoHide, which a later window change
 * turns into a rebuild. The routine reads hr and hf as it runs, so they have to be set before a
 * setter is called.
 */
#include "story/RoleAniAnd3DUIControl.h"

#include "battle/board/ZRPathData.h"
#include "config/tables/GenCFG.h"
#include "core/Notice.h"
#include "core/json/JsonObjectUtils.h"
#include "platform/ui/CanvasGroup.h"
#include "story/StoryGen3DRenderControl.h"
#include "story/StoryVideoUIControl.h"
#include "story/display/GenSkeletonUIControl.h"
#include "story/display/SkeletonResCheck.h"
#include "ui/controls/RawImageControlBase.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {

using TezJson::JsonData;

// The photo studio (camera and lights) and the model holder the world map moves armies with.
const std::array<std::string, 2> RoleAniAnd3DUIControl::resPathList = {
    std::string(ZRPathData::CameraPhotoContainerPath), std::string(ZRPathData::moveTeamPath)};

namespace {

void SetAlpha(platform::CanvasGroup* group, float alpha) {
    if (group != nullptr) group->SetAlpha(alpha);
}

// Equal flags cancel out and give 0; exactly one set gives 180, a half turn about the vertical
// axis that shows a flat picture reversed left to right.
float TurnY(bool hr, bool hf) {
    return hr != hf ? 180.0f : 0.0f;
}

}  // namespace

void RoleAniAnd3DUIControl::SetSkeletonNormal(const std::string& url, int resStyle) {
    style = 0;
    skeletonUrl = url;
    skeletonResStyle = resStyle;
    RefreshUi();
}

void RoleAniAnd3DUIControl::SetGenSkeleton(const std::string& id) {
    genID = id;
    // The answer doubles as the resource style: -1 means no skeleton and leads to the 3D model
    // with the adapt already held, while any other value is passed on with the skeleton's folder.
    const int resStyle = SkeletonResCheck::CaseIDSkeletonExist(id);
    if (resStyle == -1) {
        SetGen3D(id, adapt);
        return;
    }
    SetSkeletonNormal(SkeletonResCheck::GetSkeletonUrlOfID(id), resStyle);
}

void RoleAniAnd3DUIControl::SetGen3D(const std::string& id, int adaptValue) {
    style = 1;
    genID = id;
    adapt = adaptValue;
    RefreshUi();
}

void RoleAniAnd3DUIControl::SetVideoJson(JsonData video) {
    style = 2;
    videoObj = std::move(video);
    RefreshUi();
}

void RoleAniAnd3DUIControl::SetVideo(const std::string& url, bool loop) {
    JsonData video = JsonData::NewObject();
    video.SetString("url", url);
    video.SetInt("loop", loop ? 1 : 0);
    SetVideoJson(std::move(video));
}

void RoleAniAnd3DUIControl::SetDefault() {
    // Works from what the last setters left behind. SetVideoJson does not touch genID, so a video
    // gives way to the 3D model of the last known general. In style 0 a stored url wins over
    // genID, and with neither held nothing changes.
    if ((style == 1 || style == 2) && !genID.empty()) {
        SetGen3D(genID, adapt);
    } else if (style == 0 && !skeletonUrl.empty()) {
        SetSkeletonNormal(skeletonUrl, -1);
    } else if (style == 0 && !genID.empty()) {
        SetGenSkeleton(genID);
    }
}

void RoleAniAnd3DUIControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    videoObj = JsonData(nullptr);
}

void RoleAniAnd3DUIControl::IntUiFunc() {
    // A prefab lacking one of these children leaves its pointer null. Later uses test for that, so
    // a display may carry fewer than three views.
    platform::SceneObject* ani = GetObjByName("roleAniDisplay");
    roleAniDisplay = ani != nullptr ? ani->GetComponent<GenSkeletonUIControl>() : nullptr;
    CG_roleAni = ani != nullptr ? ani->GetComponent<platform::CanvasGroup>() : nullptr;
    platform::SceneObject* raw = GetObjByName("roleRaw");
    roleRaw = raw != nullptr ? raw->GetComponent<RawImageControlBase>() : nullptr;
    CG_roleRaw = raw != nullptr ? raw->GetComponent<platform::CanvasGroup>() : nullptr;
    RoleVideo = GetComponentByObjName<StoryVideoUIControl>("RoleVideo");
}

void RoleAniAnd3DUIControl::DisUiFunc() {
    // Both routines work with the pointers cleared below, so they are stopped first.
    refreshCor_.Stop();
    laterCor_.Stop();
    roleAniDisplay = nullptr;
    roleRaw = nullptr;
    CG_roleRaw = nullptr;
    CG_roleAni = nullptr;
    RoleVideo = nullptr;
    DisGen3D();
}

void RoleAniAnd3DUIControl::IntEvtFunc() {
    otherShowingSub_ = Notice::AddListener(
        EVT_OTHER_SHOWING, NoticeCallback::Of<&RoleAniAnd3DUIControl::OnOtherShowing>(this), 0);
    modChangeSub_ =
        Notice::AddListener(kModChange, NoticeCallback::Of<&RoleAniAnd3DUIControl::OnModChange>(this), 0);
}

void RoleAniAnd3DUIControl::DisEvtFunc() {
    otherShowingSub_.Reset();
    modChangeSub_.Reset();
    caseAutoHide = false;
}

bool RoleAniAnd3DUIControl::HasLiveStudio() const {
    // gen3DCtrl is a plain pointer that does not notice when the studio's object is destroyed
    // elsewhere. The weak handle does, so a stored gen3DCtrl is dereferenced only after this test.
    const auto studio = studioLife_.lock();
    return gen3DCtrl != nullptr && studio && !studio->IsDestroyed();
}

void RoleAniAnd3DUIControl::DisGen3D() {
    // A studio that is already gone is only forgotten. Pointer and handle are dropped together, so
    // a second call does nothing.
    if (HasLiveStudio()) gen3DCtrl->ClearUI();
    gen3DCtrl = nullptr;
    studioLife_.reset();
}

void RoleAniAnd3DUIControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    SetAlpha(CG_roleAni, 0);
    SetAlpha(CG_roleRaw, 0);
    if (RoleVideo != nullptr) SetAlpha(RoleVideo->Object()->GetComponent<platform::CanvasGroup>(), 0);
    // A refresh still waiting for its templates must not reveal an outdated view after a newer
    // setter call, so the old routine ends before the new one starts.
    refreshCor_.Stop();
    if (Object() == nullptr) return;
    refreshCor_ = platform::RoutineHost::OnObject(Object()).Start(IERefresh(this));
}

bool RoleAniAnd3DUIControl::WindowOnTop() const {
    TezModBase* window = ModBase();
    // A display that belongs to no window counts as not on top, which makes IEHideLater drop its
    // studio.
    if (window == nullptr) window = TezControlBase::GetTezModBase(Object());
    return window != nullptr && window->GetIsTopMod();
}

void RoleAniAnd3DUIControl::Place() {
    // hr alone picks the side, for the skeleton and the 3D view; a video stays at 0.
    float x = 0;
    if (style == 1) x = hr ? gen3DX_Right : gen3DX_Left;
    if (style == 0) x = hr ? skeletonX_Right : skeletonX_Left;
    if (auto* ui = Object()->GetComponent<TezUIBase>()) {
        ui->X.val = x;
        ui->AdjustInfo(true);
    }
}

// The routine runs on the display's object: it ends with it, so self stays valid throughout.
platform::Routine RoleAniAnd3DUIControl::IERefresh(RoleAniAnd3DUIControl* self) {
    if (self->style == 0) {
        SetAlpha(self->CG_roleAni, 1);
        if (self->roleAniDisplay != nullptr) {
            self->roleAniDisplay->SetSkeletonNormal(self->skeletonUrl, self->skeletonResStyle, false);
            self->roleAniDisplay->Object()->GetTransform().SetLocalEulerAngles(
                {0, TurnY(self->hr, self->hf), 0});
        }
    } else if (self->style == 2) {
        if (self->RoleVideo != nullptr) {
            SetAlpha(self->RoleVideo->Object()->GetComponent<platform::CanvasGroup>(), 1);
            // A copy: the video widget keeps what it is given.
            self->RoleVideo->SetVideoJson(
                self->videoObj.IsNull() ? JsonData(nullptr) : TezJson::JsonObjectUtils::Clone(self->videoObj),
                nullptr);
        }
    } else if (self->style == 1) {
        // The studio needs both templates. They are requested once and then polled every 0.1
        // seconds without a time limit; stopping refreshCor_ ends the wait.
        const std::vector<std::string> paths(resPathList.begin(), resPathList.end());
        if (!UIClass::CaseResDone(paths[0]) || !UIClass::CaseResDone(paths[1])) {
            UIClass::PreloadPrefab(paths);
            co_await platform::WaitSeconds(waitSeconds);
            while (!UIClass::CaseResDone(paths[0]) || !UIClass::CaseResDone(paths[1]))
                co_await platform::WaitSeconds(waitSeconds);
        }
        SetAlpha(self->CG_roleRaw, 1);
        // A studio is reused when the new general has the same model id. If two generals both name
        // model m_a, switching between them keeps it; going on to one with m_b destroys it and
        // builds another.
        if (self->HasLiveStudio() &&
            (self->gen3DCtrl->genID != self->genID || self->gen3DCtrl->adapt != self->adapt) &&
            GenCFG::GetGenModelId(self->gen3DCtrl->genID) != GenCFG::GetGenModelId(self->genID))
            self->DisGen3D();
        if (!self->HasLiveStudio()) {
            self->gen3DCtrl = StoryGen3DRenderControl::GetGen3D(self->genID, self->adapt);
            if (self->gen3DCtrl != nullptr) self->studioLife_ = self->gen3DCtrl->Object()->Handle();
        }
        // The notice carries this display's pointer so that OnOtherShowing can recognise its own.
        // GetGen3D may have given null, hence the further studio test before the picture is
        // attached.
        Notice::DispatchEvent(EVT_OTHER_SHOWING, std::any(self));
        if (self->HasLiveStudio() && self->roleRaw != nullptr) {
            self->gen3DCtrl->SetRanderRawImage(self->roleRaw);
            self->roleRaw->Object()->GetTransform().SetLocalEulerAngles({0, TurnY(self->hr, self->hf), 0});
        }
    }
    self->Place();
}

void RoleAniAnd3DUIControl::OnOtherShowing(const std::string& /*eventType*/, const std::any& data) {
    const auto* const* sender = std::any_cast<RoleAniAnd3DUIControl*>(&data);
    if (sender != nullptr && *sender == this) return;
    if (Object() == nullptr || !Object()->ActiveInHierarchy()) return;
    // Hiding and rebuilding share one handle, so at most one of them is pending and each new
    // notice starts the two-frame count afresh.
    laterCor_.Stop();
    laterCor_ = platform::RoutineHost::OnObject(Object()).Start(IEHideLater(this));
}

void RoleAniAnd3DUIControl::OnModChange(const std::string& /*eventType*/, const std::any& /*data*/) {
    if (!caseAutoHide || !WindowOnTop() || Object() == nullptr) return;
    // Lowered before the wait, so further window changes in those two frames do not restart the
    // rebuild.
    caseAutoHide = false;
    laterCor_.Stop();
    laterCor_ = platform::RoutineHost::OnObject(Object()).Start(IERebuildLater(this));
}

platform::Routine RoleAniAnd3DUIControl::IEHideLater(RoleAniAnd3DUIControl* self) {
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    // Tested after the wait: what counts is the window order two frames after the notice, not at
    // the notice itself.
    if (self->WindowOnTop()) co_return;
    self->DisGen3D();
    self->caseAutoHide = true;
}

platform::Routine RoleAniAnd3DUIControl::IERebuildLater(RoleAniAnd3DUIControl* self) {
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    self->RefreshUi();
}

}  // namespace tez
