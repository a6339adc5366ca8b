/*
 * Turns battle events on a general into what the player sees: effects, clips, a dash and texts
 * that fly up. A change of life or buffs passes through the ShowModifyValAni overloads to
 * StartFlyUp, which detaches one routine per text. Those routines share flyUpTimeDic, which spaces
 * the texts of one general, and clearGeneration_, which ends texts still waiting when Clear is
 * called. Clips take their speed from the board's speed index at the moment they start, so a later
 * change of index reaches a running clip through RefreshPlaySpeed. Routines hold weak handles and
 * look their object up again after each wait.
 */
#include "battle/board/SkillShowGridFunction.h"

#include <algorithm>
#include <utility>

#include "battle/board/BoardWindow.h"
#include "battle/board/GenAniName.h"
#include "battle/board/MapLogic.h"
#include "battle/board/WarGenCon.h"
#include "battle/board/ZRPathData.h"
#include "battle/engine/BasicDataLogic.h"
#include "battle/engine/WarBasicCfg.h"
#include "battle/scene3d/FaceToCamera.h"
#include "battle/scene3d/TezAnimatorControl.h"
#include "core/Logger.h"
#include "core/NumberUtils.h"
#include "platform/assets/AssetKey.h"
#include "platform/frame/Engine.h"
#include "platform/media/ParticleSystem.h"
#include "platform/scene/Camera.h"
#include "platform/ui/text/RichText.h"
#include "ui/controls/PreRichText.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/CompUtils.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {

using platform::SceneObject;

namespace {

SceneObject* ObjectOf(const GenData& gen) {
    return AliveObject(gen.itemObj);
}

bool BoardExists() {
    return AliveObject(MapLogic::mapRootTr) != nullptr;
}

}  // namespace

// The index is clamped on every read, so an index past either end plays at the nearest speed in
// the table. The table needs at least one entry, because clamp requires its upper bound to be no
// lower than 0.
int SkillShowGridFunction::PlaySpeedIndex() {
    const int last = static_cast<int>(WarBasicCfg::fightPlaySpeed.size()) - 1;
    return std::clamp(MapLogic::playSpeedScaleIndex.Get(), 0, last);
}

float SkillShowGridFunction::FightPlaySpeed() {
    return WarBasicCfg::fightPlaySpeed[PlaySpeedIndex()];
}

// Placement needs the general's object even in mode 1, because the layer comes from it. Without
// one the effect is returned as the pool delivered it, with position, angle and layer not set
// here.
SceneObject* SkillShowGridFunction::PlayEff(const GenData* _skillGen, const std::string& _name, float _angle,
                                            int _attX, int _attY, int _fxMode) {
    const std::string path = "FX/" + _name + ".prefab";
    // The name becomes part of an asset path, so it is checked before the pool is asked; a name
    // such as "../fx1" is refused, logged with the reason and yields null.
    if (const std::string why = platform::AssetKey::Refusal(path); !why.empty()) {
        Logger::Error("PlayEff 特效名不可用：" + _name + "（" + why + "）");
        return nullptr;
    }
    SceneObject* fx = UIClass::GetUIComp_Buff(path, AliveObject(MapLogic::mapRootTr));
    if (fx == nullptr) return nullptr;
    SceneObject* genObj = _skillGen != nullptr ? ObjectOf(*_skillGen) : nullptr;
    if (genObj == nullptr) return fx;
    if (_fxMode == 1) {
        fx->GetTransform().SetLocalPosition(MapLogic::GetGridPos(_attX, _attY));
    } else if (_fxMode == 0) {
        fx->GetTransform().SetLocalPosition(genObj->GetTransform().LocalPosition());
    } else {
        // An unknown mode is logged but does not stop the call: the effect keeps its position and
        // still gets its angle and layer below.
        Logger::Error("PlayEff 特效播放发现未定义的fxMode：" + std::to_string(_fxMode));
    }
    fx->GetTransform().SetLocalEulerAngles(platform::Vector3{0, _angle, 0});
    CompUtils::SetLayer(fx, genObj->Layer(), -1);
    return fx;
}

// Takes the maximum over all particle systems, inactive ones included, not their sum: 0 + 0.8 s
// and 0.2 + 0.5 s give 0.8 s. How long a system keeps emitting is not counted.
float SkillShowGridFunction::GetParticleDuration(const SceneObject* _parObj) {
    if (_parObj == nullptr || _parObj->IsDestroyed()) return 0;
    float longest = 0;
    for (const platform::ParticleSystem* ps :
         _parObj->GetComponentsInChildren<platform::ParticleSystem>(true))
        longest = std::max(longest, ps->startDelay() + ps->startLifetime());
    return longest;
}

float SkillShowGridFunction::PlayAni(const GenData* _skillGen, const std::string& _clipName, float _speed,
                                     float _crossFadeTime, int _times) {
    if (_skillGen == nullptr) {
        Logger::Error("_skillGen is Null");
        return 0;
    }
    return PlayAni(_skillGen->tezAnimatorControl.Get(), _clipName, _skillGen->warGenCon.Get(), _speed,
                   _crossFadeTime, _times);
}

// Works out the clip name and repeat count first, then drives the wrapper and the model with the
// same values. Either pointer may be null; without a wrapper no clip time is known and the result
// is the cross-fade alone.
float SkillShowGridFunction::PlayAni(TezAnimatorControlBase* _tezAnimatorControl,
                                     const std::string& _clipName, WarGenCon* _warGenCon, float _speed,
                                     float crossFadeTime, int _times) {
    std::string clip = _clipName;
    // Looked up before the suffix is added below: loopClip lists plain names, so "run_h" would not
    // be found and would play once.
    const bool loop = std::find(loopClip.begin(), loopClip.end(), clip) != loopClip.end();
    if ((clip == GenAniName::RUN || clip == GenAniName::WALK || clip == GenAniName::READY) &&
        _warGenCon != nullptr && _warGenCon->horseAnimatorControl)
        clip += "_h";
    int times = _times;
    // A count of 0 means endless here. Only -1 is replaced; any other count from the caller goes
    // through as given.
    if (times == -1) times = loop ? 0 : 1;
    float duration = 0;
    // The animators get the board's play speed as well, while the returned duration leaves it out.
    // With scale 1.25, _speed 1 and play speed 2.2 the clip runs at 2.75, yet a 1.25 s clip is
    // reported as 1.0 s.
    const float speed = WarBasicCfg::aniPlayScale * _speed * FightPlaySpeed();
    if (_tezAnimatorControl != nullptr) {
        duration = _tezAnimatorControl->GetAniAllClipTime(nullptr, WarBasicCfg::aniPlayScale * _speed, clip);
        // A blocked wrapper still reports the time, so callers can pace themselves by it, but the
        // return comes before the model's PlayAni too: neither of the two changes clip.
        if (!_tezAnimatorControl->canAni) return duration + crossFadeTime;
        // Any clip but ready releases a lock left by an earlier clip. Both spellings are compared
        // because the suffix may have been added above.
        if (clip != GenAniName::READY && clip != GenAniName::READY_H) _tezAnimatorControl->StopLocking();
        if (crossFadeTime != 0)
            _tezAnimatorControl->SetCrossFade(crossFadeTime);
        else
            _tezAnimatorControl->DisCrossFade();
        _tezAnimatorControl->SetAnimator("", speed, times, clip, true, 0, false);
    }
    if (_warGenCon != nullptr) _warGenCon->PlayAni(clip, times, speed);
    return duration + crossFadeTime;
}

// Sets play speed times _speed without aniPlayScale, so the result differs from the speed PlayAni
// sets: play speed 1.5 and _speed 1 give 1.5. The current clip goes on.
void SkillShowGridFunction::RefreshPlaySpeed(const GenData* _skillGen, float _speed) {
    if (_skillGen == nullptr) {
        Logger::Error("_skillGen is Null");
        return;
    }
    if (TezAnimatorControlBase* wrapper = _skillGen->tezAnimatorControl.Get())
        wrapper->SetSpeed(FightPlaySpeed() * _speed);
}

void SkillShowGridFunction::SetCanAni(const GenData* _skillGen, bool _val) {
    if (_skillGen == nullptr) return;
    if (TezAnimatorControlBase* wrapper = _skillGen->tezAnimatorControl.Get()) wrapper->SetCanAni(_val);
}

// Moves the first child rather than the general's object, so the object's own place on the board
// is untouched. An object without children has nothing to dash.
float SkillShowGridFunction::MoveSprint(const GenData* _skillGen) {
    SceneObject* genObj = _skillGen != nullptr ? ObjectOf(*_skillGen) : nullptr;
    if (genObj == nullptr || genObj->ChildCount() == 0) return 0;
    UIClass::StartRoutine(SprintIE(genObj->GetChild(0)->Handle())).Detach();
    return 0;
}

// Offsets the model along its local x from the position it had at the start. The handle is weak
// and passed by value, so the routine neither keeps the model alive nor depends on the caller's
// variable.
platform::Routine SkillShowGridFunction::SprintIE(std::weak_ptr<SceneObject> model) {
    SceneObject* o = AliveObject(model);
    if (o == nullptr) co_return;
    const platform::Vector3 p = o->GetTransform().LocalPosition();
    struct Leg {
        float time;
        bool out;
    };
    // The way out scales the distance by k, the way back by 1 - k: a quarter into the return the
    // model stands at 0.75 of sprintDis.
    for (const Leg leg : {Leg{WarBasicCfg::sprintTime, true}, Leg{WarBasicCfg::sprintBackTime, false}}) {
        const double start = platform::Engine::RealtimeSinceStartup();
        for (;;) {
            const float elapsed = static_cast<float>(platform::Engine::RealtimeSinceStartup() - start);
            // Leaving here also protects the division below: a leg of zero length ends at once and
            // is never divided by.
            if (elapsed >= leg.time) break;
            const float k = elapsed / leg.time;
            const float d = WarBasicCfg::sprintDis * (leg.out ? k : 1 - k);
            o->GetTransform().SetLocalPosition(p + platform::Vector3{d, 0, 0});
            co_await platform::NextFrame();
            // The model may have been destroyed during the wait, so the raw pointer from before it
            // must not be used again.
            o = AliveObject(model);
            if (o == nullptr) co_return;
        }
    }
    // The last step of the return is drawn slightly short of the start, so the exact position is
    // written back at the end.
    o->GetTransform().SetLocalPosition(p);
}

void SkillShowGridFunction::ShowModifyValAni(const GenData* _skillGen, const std::string& _key, float _val,
                                             float _valRaw) {
    if (_skillGen == nullptr || _key != "life") return;
    // Truncates towards zero: 1050.7 after 1000 shows +50. A change smaller than one whole point
    // shows no number, though the life bar is still refreshed below.
    const int d = NumberUtils::TruncToInt(static_cast<double>(_val - _valRaw));
    if (d > 0) {
        ShowIncreaseLife(d, _skillGen->XY, _skillGen->hash, 1);
    } else if (d < 0) {
        ShowReduceLife(d, _skillGen->XY, _skillGen->hash, 1);
    }
    refFightTeamTip(*_skillGen, false);
}

void SkillShowGridFunction::ShowModifyValAni(const GenData* _skillGen, const std::string& _key,
                                             const std::string& _val, const std::string& /*_valRaw*/) {
    if (_skillGen == nullptr || _key != "buffIDArr" || _val.empty()) return;
    const TezJson::JsonData& skills = BasicDataLogic::skillCfg;
    // Table entries are checked for presence and type before use, so an unknown buff or a
    // malformed entry simply shows no name.
    if (!skills || !skills.IsObject() || !skills.ContainsKey(_val)) return;
    const TezJson::JsonData skill = skills[_val];
    if (!skill || !skill.IsObject()) return;
    const TezJson::JsonData name = skill["name"];
    const TezJson::JsonData mode = skill["mode"];
    if (!name || !name.IsString() || !mode || !mode.IsInt()) return;
    if (mode.ToInt() == 6) {
        ShowNegativeName(name.ToString(), _skillGen->XY, _skillGen->hash, 1);
    } else if (mode.ToInt() == 5) {
        ShowGainName(name.ToString(), _skillGen->XY, _skillGen->hash, 1);
    }
}

void SkillShowGridFunction::StartFlyUp(std::string_view path, GridCell xy, std::string txt, int hash,
                                       float sizeScale) {
    // The path is copied into a string of its own because the detached routine can outlive
    // whatever the view points to.
    UIClass::StartRoutine(FlyUpObj2DInGrid(std::string(path), xy, std::move(txt), hash, sizeScale)).Detach();
}

void SkillShowGridFunction::ShowIncreaseLife(int _val, GridCell _XY, int _hash, float _sizeScale) {
    StartFlyUp(ZRPathData::increaseLifePath, _XY, "+" + std::to_string(_val), _hash, _sizeScale);
}

void SkillShowGridFunction::ShowReduceLife(int _val, GridCell _XY, int _hash, float _sizeScale) {
    // Expects a value that is already negative, since the minus sign comes from the number itself;
    // a positive one would appear without any sign.
    StartFlyUp(ZRPathData::reduceLifePath, _XY, std::to_string(_val), _hash, _sizeScale);
}

void SkillShowGridFunction::ShowGainName(const std::string& _name, GridCell _XY, int _hash,
                                         float _sizeScale) {
    StartFlyUp(ZRPathData::gainNamePath, _XY, _name, _hash, _sizeScale);
}

void SkillShowGridFunction::ShowNegativeName(const std::string& _name, GridCell _XY, int _hash,
                                             float _sizeScale) {
    StartFlyUp(ZRPathData::negativeNamePath, _XY, _name, _hash, _sizeScale);
}

// Runs in two phases: wait for this general's turn, then fly the text until its time is over. The
// first phase works on the shared table, the second on a weak handle to the text.
platform::Routine SkillShowGridFunction::FlyUpObj2DInGrid(std::string _path, GridCell _XY, std::string _txt,
                                                          int _hash, float _sizeScale) {
    using platform::Engine;
    const int generation = clearGeneration_;
    // A general's first text waits for nothing (the table's "0" at a start-up long past).
    flyUpTimeDic.try_emplace(_hash, -static_cast<double>(WarBasicCfg::lifeNumSpaceTime));
    // Each waiting text looks in its own turn, so texts asked for together keep their order.
    for (;;) {
        // Looked up afresh on each turn, as Clear may have emptied the table during the wait. The
        // generation is compared too, because a newer text for the same hash may already have put
        // the entry back.
        const auto entry = flyUpTimeDic.find(_hash);
        if (generation != clearGeneration_ || entry == flyUpTimeDic.end()) co_return;
        if (Engine::RealtimeSinceStartup() - entry->second >= WarBasicCfg::lifeNumSpaceTime) break;
        co_await platform::NextFrame();
    }
    if (!BoardExists()) co_return;
    // Claims the slot with no wait between the check and this write, so the next text waiting in
    // the same frame sees the new time and stays back.
    flyUpTimeDic[_hash] = Engine::RealtimeSinceStartup();
    SceneObject* text = UIClass::GetUIComp_Buff(_path, UIClass::topCanvas());
    if (text == nullptr) co_return;
    const std::weak_ptr<SceneObject> handle = text->Handle();
    if (auto* pre = text->GetComponentInChildren<PreRichText>(true)) pre->SetText(_txt);
    if (auto* canvas = text->GetComponent<CanvasControl>()) {
        canvas->componentWidth.val = _sizeScale;
        canvas->componentHeight.val = _sizeScale;
        canvas->AdjustInfo(true);
    }
    const double start = Engine::RealtimeSinceStartup();
    for (;;) {
        const float elapsed = static_cast<float>(Engine::RealtimeSinceStartup() - start);
        // A vanished board ends the flight early through the break, so the text still goes back to
        // the pool. A text destroyed by others leaves by the return below, with nothing to give
        // back.
        if (elapsed >= WarBasicCfg::lifeNumKeepTime || !BoardExists()) break;
        text = AliveObject(handle);
        if (text == nullptr) co_return;
        // Without a main camera the text keeps its last position while its time runs on.
        if (platform::Camera* camera = platform::Camera::main()) {
            const float t = elapsed / WarBasicCfg::lifeNumKeepTime;
            const float rise =
                WarBasicCfg::lifeNumStartY + (WarBasicCfg::lifeNumEndY - WarBasicCfg::lifeNumStartY) * t;
            const platform::Vector3 world =
                MapLogic::GetGridWorldPos(_XY.x, _XY.y) + platform::Vector3{0, rise, 0};
            const platform::Vector3 screen = camera->WorldToScreenPoint(world);
            // Screen coordinates start at a corner and the canvas at its centre, hence the half
            // sizes: on a 540 wide screen, x 270 becomes 0.
            text->GetTransform().SetLocalPosition(
                platform::Vector3{screen.x - static_cast<float>(TezSceneBase::screenWidth) / 2,
                                  screen.y - static_cast<float>(TezSceneBase::screenHeight) / 2, screen.z});
        }
        co_await platform::NextFrame();
    }
    if (SceneObject* alive = AliveObject(handle)) UIClass::DisUIComp_Buff(alive);
}

void SkillShowGridFunction::ShowFlyTxt(SceneObject* _obj, const std::string& _txt, platform::Vector3 _pos) {
    if (_obj == nullptr || _obj->IsDestroyed()) return;
    _obj->GetTransform().SetPosition(_pos);
    if (auto* text = _obj->GetComponentInChildren<platform::RichText>(true)) text->SetText(_txt);
    auto* billboard = _obj->GetComponentInChildren<FaceToCamera>(true);
    if (billboard == nullptr) return;
    billboard->adjScale = WarBasicCfg::lifeNumScale;
    billboard->FlyUpDis(WarBasicCfg::lifeNumStartY, WarBasicCfg::lifeNumEndY, WarBasicCfg::lifeNumFlyTime,
                        WarBasicCfg::lifeNumKeepTime);
    billboard->RefNow();
}

void SkillShowGridFunction::Clear() {
    flyUpTimeDic.clear();
    // Emptying the table is not enough to stop old texts, as new ones can refill it. A text
    // already in flight does not look at this number and finishes normally.
    ++clearGeneration_;
}

void SkillShowGridFunction::ShowDefAction(GenData& gen) {
    BoardWindow& window = BoardWindow::Current();
    if (!window.exists() || gen.isDie) return;
    if (MapLogic::isGameOver) {
        // The winners pose; the losers stay as they stood.
        const int result = window.GameOverIndex();
        // Without battle data no general counts as the user's, so each is treated as the other
        // side and poses only on result -1.
        const bool users = MapLogic::warData != nullptr && gen.flag == MapLogic::warData->userTeamIndex;
        if ((users && result == 1) || (!users && result == -1)) {
            if (WarGenCon* model = gen.warGenCon.Get()) model->SetColor(0);
            PlayAni(&gen, std::string(GenAniName::WIN), 1, 0, -1);
        }
        return;
    }
    // A stunned general returns here, so its buff effects are left as they are until the next call
    // that reaches the loop below.
    if (BasicDataLogic::CaseGenVertigo(gen)) {
        PlayAni(&gen, std::string(GenAniName::VERTIGO), 1, 0, -1);
        return;
    }
    PlayAni(&gen, std::string(GenAniName::READY), 1, 0, -1);
    WarGenCon* model = gen.warGenCon.Get();
    if (model == nullptr) return;
    // Brings the model in line with the current buffs: each buff that has an effect path is either
    // shown or removed, so effects of expired buffs go as well.
    for (const auto& [buffID, path] : ZRPathData::fxPathDic) {
        const bool has = std::find(gen.buffIDArr.begin(), gen.buffIDArr.end(), buffID) != gen.buffIDArr.end();
        if (has)
            model->ShowFX(buffID, path);
        else
            model->DisFX(buffID);
    }
}

void SkillShowGridFunction::RefreshPlaySpeedOf(GenData& gen) {
    if (!BoardWindow::Current().exists() || gen.isDie) return;
    RefreshPlaySpeed(&gen, 1);
}

}  // namespace tez
