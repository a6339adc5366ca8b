// Stage scripts: the camera, sound, video, effect and flag kinds.
#include <cmath>
#include <utility>

#include "app/audio/AudioManager.h"
#include "battle/board/BoardWindow.h"
#include "battle/board/MapLogic.h"
#include "battle/board/SkillShowGridFunction.h"
#include "battle/scene3d/CameraFollow.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "ui/controls/VideoControl.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::Vector3;
using TezJson::JsonReads;

namespace {

void Report(const MapLogic::ActionCallback& callback, bool ok) {
    if (callback) callback(ok);
}

// Empties a single-slot pending callback before calling it (the call may fill the slot again).
void Complete(MapLogic::ActionCallback& slot, bool ok) {
    // A moved-from callback is not sure to be empty, so the slot is cleared by hand. The callback
    // runs from a local, so a call that fills the slot again neither destroys the function being
    // run nor has its new entry wiped afterwards.
    MapLogic::ActionCallback done = std::move(slot);
    slot = nullptr;
    Report(done, ok);
}

// The first general of the side with the id, or none.
GenDataPtr FirstGen(int teamIndex, const std::string& id) {
    TeamData* team = MapLogic::warData ? MapLogic::warData->TeamAt(teamIndex) : nullptr;
    if (team == nullptr) return nullptr;
    for (const GenDataPtr& gen : team->genList)
        if (gen && gen->id == id) return gen;
    return nullptr;
}

// Null when the battle view or its follow component is gone. The camera kinds then change nothing
// and still report success, so a script also runs to its end on a board without a view.
CameraFollow* BattleRig() {
    MapMoveAndScale* pan = MapLogic::mapMoveAndScale.Get().Get();
    return pan != nullptr ? pan->cameraFollow.Get() : nullptr;
}

// The fallback stands in for a missing key only; a key given as 0 counts as 0.
float FloatOr(const TezJson::JsonData& action, std::string_view key, float fallback) {
    return action.ContainsKey(key) ? action[key].ToFloat() : fallback;
}

double RealNow() {
    return platform::Engine::RealtimeSinceStartup();
}

// The weight is not clamped, so callers must keep it between 0 and 1. Angles are mixed as plain
// numbers and do not take the short way round: from 350 to 10 the halfway value is 180, not 0.
Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

// ---- camera

void MapLogic::MoveCam_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const int dX = action["dX"].ToInt();
    const int dY = action["dY"].ToInt();
    const float time = action["time"].ToFloat();
    const bool imm = JsonReads::ToIntIfPresent(action, "imm", 0) != 0;
    MapMoveAndScale* pan = mapMoveAndScale.Get().Get();
    if (pan == nullptr) {
        // No battle view to move: the move is over before it starts.
        Report(callback, true);
        return;
    }
    // Completes an earlier "MoveCam" still waiting for its move.
    pan->StopNowMove();
    // The jump to a starting cell needs both keys; with only one of them the move begins from
    // wherever the view is now.
    if (action.ContainsKey("sX") && action.ContainsKey("sY"))
        pan->SetPosToCenterNow(GetGridPos(action["sX"].ToInt(), action["sY"].ToInt()));
    // With "imm" the script does not wait: the move still gets its "time" but no completion
    // function, and success is reported at once. The slot stays out of it, so this callback cannot
    // be called a second time.
    if (imm) {
        pan->SetPosToCenter(GetGridPos(dX, dY), nullptr, time);
        Report(callback, true);
        return;
    }
    // Filled after StopNowMove, which would otherwise complete this new callback along with the
    // old one, and before the move starts, so that a move ending inside the call already finds it.
    moveCam_WarChessAction_CallBack = callback;
    pan->SetPosToCenter(GetGridPos(dX, dY), &MapLogic::MoveCam_WarChessActionCB, time);
}

// The view takes a plain function without arguments, so the script's callback travels through the
// static slot. Called with an empty slot, this does nothing.
void MapLogic::MoveCam_WarChessActionCB() {
    Complete(moveCam_WarChessAction_CallBack, true);
}

void MapLogic::PosToGen_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const int teamIndex = action["teamIndex"].ToInt();
    const std::string id = action["id"].ToText();
    const float time = JsonReads::ToFloatIfKey(action, "time", 0);
    // The general is looked up before the slot is touched, so a wrong id fails only this action
    // and leaves a move that is still running with its callback.
    const GenDataPtr gen = FirstGen(teamIndex, id);
    if (!gen) {
        Logger::Error("PosToGen_WarChessAction 没有找到武将id：{0}", Logger::Excerpt(id));
        Report(callback, false);
        return;
    }
    // One slot: an earlier caller still waiting is told its move was cut short, or its list halts.
    Complete(posToGenCallBack, false);
    posToGenCallBack = callback;
    const std::shared_ptr<platform::SceneObject> model = gen->itemObj.lock();
    if (!SetPosToCenter(model.get(), time <= 0, &MapLogic::PosToGen_CallBack, 0, time))
        PosToGen_CallBack();  // no model or no view: nothing to move
}

void MapLogic::PosToGen_CallBack() {
    Complete(posToGenCallBack, true);
}

void MapLogic::ChangeCamInfo_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const float time = action["time"].ToFloat();
    if (CameraFollow* rig = BattleRig()) {
        // Three separate camera values are packed into one vector so that a single Lerp moves them
        // together. A key the script leaves out ends where it starts and so holds its value.
        const Vector3 start{rig->camAngle, rig->rotAngle, rig->camDis};
        const Vector3 end{FloatOr(action, "camAngle", start.x), FloatOr(action, "rotAngle", start.y),
                          FloatOr(action, "camDis", start.z)};
        UIClass::StartRoutine(ChangeCamInfoIE(time, start, end)).Detach();
    }
    // Reported while the change is still running; a script that must wait for it needs a "Delay"
    // of its own.
    Report(callback, true);
}

platform::Routine MapLogic::ChangeCamInfoIE(float time, Vector3 start, Vector3 end) {
    // Checked again at each use, because the view can be destroyed while the routine is suspended
    // between frames.
    LiveComponent<MapMoveAndScale> pan = mapMoveAndScale;
    // x the angle, y the azimuth (its backup follows, so a later pan turn starts from it), z the
    // distance.
    const auto apply = [&pan](Vector3 v) {
        CameraFollow* rig = pan ? pan->cameraFollow.Get() : nullptr;
        if (rig == nullptr) return;
        rig->camAngle = v.x;
        rig->rotAngle = rig->rotAngleBackup = v.y;
        rig->camDis = v.z;
        pan->CallBack();
    };
    if (pan) pan->SetSwitch(false);
    const double begin = RealNow();
    // Progress comes from the clock and not from a frame count, so a slow frame makes a larger
    // step, not a longer move. A time of 0 or less skips the loop and goes straight to the end
    // values.
    if (time > 0) {
        for (double elapsed = RealNow() - begin; elapsed <= time; elapsed = RealNow() - begin) {
            apply(Lerp(start, end, static_cast<float>(elapsed / time)));
            co_await platform::NextFrame();
        }
    }
    // The loop seldom lands on the exact end. With a time of 1 and frames at 0.98 and 1.01
    // seconds, the last step inside it is 98 percent; this call sets the rest.
    apply(end);
    if (pan) pan->SetSwitch(true);
}

void MapLogic::ChangeCamInfoBasic_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const float time = action["time"].ToFloat();
    CameraFollow* rig = BattleRig();
    platform::SceneObject* rigObj = rig != nullptr ? rig->Object() : nullptr;
    if (rigObj != nullptr) {
        const Vector3 pos = rigObj->GetTransform().LocalPosition();
        const Vector3 rot = rigObj->GetTransform().LocalEulerAngles();
        // Defaults are chained: a missing start takes the current value and a missing end takes
        // the start. With x now at 2 and only "xD" 5 given, x slides from 2 to 5 while y and z
        // hold.
        const Vector3 posS{FloatOr(action, "xS", pos.x), FloatOr(action, "yS", pos.y),
                           FloatOr(action, "zS", pos.z)};
        const Vector3 posD{FloatOr(action, "xD", posS.x), FloatOr(action, "yD", posS.y),
                           FloatOr(action, "zD", posS.z)};
        // Scripts have no key for the z rotation, so both ends keep the current one.
        const Vector3 rotS{FloatOr(action, "rotXS", rot.x), FloatOr(action, "rotYS", rot.y), rot.z};
        const Vector3 rotD{FloatOr(action, "rotXD", rotS.x), FloatOr(action, "rotYD", rotS.y), rot.z};
        platform::Camera* camera = rig->GameCamera();
        const float fov = camera != nullptr ? camera->FieldOfView() : 0;
        // The view starts at "fieldOfViewD" and ends at "fieldOfViewS", as the scripts were written.
        const float fovTo = FloatOr(action, "fieldOfViewS", fov);
        // With neither key the current field of view is kept. With "fieldOfViewS" alone, say 40,
        // both ends are 40 and the view changes in one step; adding "fieldOfViewD" 60 makes it
        // glide from 60 to 40.
        const float fovFrom = FloatOr(action, "fieldOfViewD", fovTo);
        UIClass::StartRoutine(ChangeCamInfoBasicIE(time, posS, posD, rotS, rotD, fovFrom, fovTo)).Detach();
    }
    Report(callback, true);
}

platform::Routine MapLogic::ChangeCamInfoBasicIE(float time, Vector3 posS, Vector3 posD, Vector3 rotS,
                                                 Vector3 rotD, float fovFrom, float fovTo) {
    LiveComponent<MapMoveAndScale> pan = mapMoveAndScale;
    LiveComponent<CameraFollow> rig = pan ? pan->cameraFollow : LiveComponent<CameraFollow>();
    // The reference captures point at the routine's own parameters and locals, which stay alive
    // across each co_await. The lambda must therefore not be handed to anything that outlives the
    // routine.
    const auto apply = [&](float t) {
        CameraFollow* r = rig.Get();
        platform::SceneObject* obj = r != nullptr ? r->Object() : nullptr;
        if (obj == nullptr) return;
        obj->GetTransform().SetLocalPosition(Lerp(posS, posD, t));
        obj->GetTransform().SetLocalEulerAngles(Lerp(rotS, rotD, t));
        if (platform::Camera* camera = r->GameCamera())
            camera->SetFieldOfView(fovFrom + t * (fovTo - fovFrom));
        if (pan) pan->CallBack();
    };
    if (pan) pan->SetSwitch(false);
    // The loop writes the rig's transform directly, so the follow component is disabled first and
    // enabled again only after the last step.
    if (rig) rig->SetEnabled(false);
    const double begin = RealNow();
    if (time > 0) {
        for (double elapsed = RealNow() - begin; elapsed <= time; elapsed = RealNow() - begin) {
            apply(static_cast<float>(elapsed / time));
            co_await platform::NextFrame();
        }
    }
    apply(1);
    if (pan) pan->SetSwitch(true);
    if (rig) rig->SetEnabled(true);
}

void MapLogic::ChangeCamDisLimit_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::optional<float> minDis =
        action.ContainsKey("minCamDis") ? std::optional<float>(action["minCamDis"].ToFloat()) : std::nullopt;
    const std::optional<float> maxDis =
        action.ContainsKey("maxCamDis") ? std::optional<float>(action["maxCamDis"].ToFloat()) : std::nullopt;
    // Only a limit the script names is overwritten. If neither is given, the current limits stay
    // and the action still succeeds.
    if (MapMoveAndScale* pan = mapMoveAndScale.Get().Get(); pan != nullptr && (minDis || maxDis)) {
        const bool landscape = TezSceneBase::screenWidth > TezSceneBase::screenHeight;
        // The scale is applied once, to the screen shape at this moment. With a scale of 0.8, a
        // "minCamDis" of 10 is stored as 8 in landscape and as 10 in portrait.
        const float scale = landscape ? BasicDataLogic::GetHorizontalCamNearScale() : 1.0f;
        if (minDis) pan->minCamDis = *minDis * scale;
        if (maxDis) pan->maxCamDis = *maxDis * scale;
    }
    Report(callback, true);
}

void MapLogic::LensJitter_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const float time = action["time"].ToFloat();
    const float amplitude = FloatOr(action, "amplitude", 1);
    if (CameraFollow* rig = BattleRig()) rig->LensJitter(time, amplitude);
    Report(callback, true);
}

// ---- presentation

void MapLogic::ShowFX_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::string fx = action["fx"].ToText();
    const float angle = FloatOr(action, "angle", 0);
    // "time" may be given; the effect lives as long as its particles say.
    GenDataPtr owner;
    int x = 0, y = 0;
    // The presence of "teamIndex" decides the mode. With it, the effect belongs to a general who
    // must exist, and x and y stay 0; without it, the owner stays null and the cell's coordinates
    // are used.
    const bool cellMode = !action.ContainsKey("teamIndex");
    if (!cellMode) {
        const std::string id = action["id"].ToText();
        owner = FirstGen(action["teamIndex"].ToInt(), id);
        if (!owner) {
            Logger::Error("ShowFX_WarChessAction 没有找到武将id：{0}", Logger::Excerpt(id));
            Report(callback, false);
            return;
        }
    } else {
        x = action["x"].ToInt();
        y = action["y"].ToInt();
    }
    // A name the asset rules refuse, or a missing effect, is logged by PlayEff and shows nothing.
    if (platform::SceneObject* obj =
            SkillShowGridFunction::PlayEff(owner.get(), fx, angle, x, y, cellMode ? 1 : 0))
        UIClass::StartRoutine(DelayDisFX(obj->Handle(), SkillShowGridFunction::GetParticleDuration(obj)))
            .Detach();
    // The script does not wait for the effect. The detached routine that removes it was given the
    // object's handle, not its pointer, as the object may be gone before the particles end.
    Report(callback, true);
}

void MapLogic::PlaySound_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::string id = action["id"].ToText();
    if (AudioManager* audio = AudioManager::instance()) {
        // Two ids are commands and not names of pieces; any other text is passed on as the piece
        // to play.
        if (id == "Stop_BG_Sound")
            audio->StopBG();
        else if (id == "Start_BG_Sound")
            audio->PlayBG(std::string());  // the last piece again
        else
            audio->PlayBG(id);
    }
    Report(callback, true);
}

void MapLogic::PlaySoundFX_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::string id = action["id"].ToText();
    const float volume = FloatOr(action, "volume", 1);
    if (AudioManager* audio = AudioManager::instance()) audio->PlayUI(id, volume);
    Report(callback, true);
}

void MapLogic::PlayVideo_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const std::string url = action["url"].ToText();
    const float timeOut = FloatOr(action, "timeOut", 20);
    // One slot: an earlier caller still waiting is told its video was cut short, or its list halts.
    Complete(playVideoCallback, false);
    // The name is checked first, and a refused name is never looked up at all.
    if (!VideoControl::IsSafeVideoName(url) || !VideoControl::VideoExists(url)) {
        // As a missing video: nothing to show, the script goes on.
        Logger::Warning("[MapLogic] PlayVideo_WarChessAction 视频不可播放：{0}", Logger::Excerpt(url));
        Report(callback, true);
        return;
    }
    // Stored before the player starts, so a video that ends or fails inside the call can still
    // complete this action.
    playVideoCallback = callback;
    BoardWindow::Current().playFullScreenVideo(url, &MapLogic::PlayVideoDone, timeOut);
}

void MapLogic::PlayVideoDone() {
    // The cover is closed before the callback, because the callback may start the next video at
    // once and closing afterwards would take away that one's cover.
    BoardWindow::Current().playCoverVideoClose();
    Complete(playVideoCallback, true);
}

void MapLogic::Delay_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    const float wait = action["wait"].ToFloat();
    UIClass::StartRoutine(DelayIE(wait, callback)).Detach();
}

// The callback is taken by value: the caller has returned, and its reference may be dead, by the
// time the wait is over.
platform::Routine MapLogic::DelayIE(float wait, ActionCallback callback) {
    co_await platform::WaitSeconds(wait);
    Report(callback, true);
}

// ---- flags

void MapLogic::SetUI_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    BoardWindow::Current().setTipLayerAlpha(action["ui"].ToFloat());
    Report(callback, true);
}

void MapLogic::SetSkillAni_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    skillAniStr = action["val"].ToText();
    Report(callback, true);
}

void MapLogic::CreatGenNoCam_WarChessAction(const JsonData& action, const ActionCallback& callback) {
    // Stays in force for later actions until a script sets it again; any value other than 0 turns
    // it on.
    creatGenNoCam = action["val"].ToInt() != 0;
    Report(callback, true);
}

void MapLogic::SetStoryPlayerGlobalMask_WarChessAction(const JsonData&, const ActionCallback& callback) {
    setStoryPlayerGlobalMask();
    Report(callback, true);
}

}  // namespace tez
