// The skill presentation's small operations: effects spawned on the board and how long they
// last, a general's clip at the board's play speed and how long it takes, the dash forward and
// back, and numbers and buff names flown up over a general (one general's texts at least 0.6 s
// apart, in the order asked). Main thread only; dashes and floating texts are routines on the
// window manager's host that check their objects at every step.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/engine/GenData.h"
#include "battle/engine/GridCell.h"
#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class TezAnimatorControlBase;
class WarGenCon;

class SkillShowGridFunction {
  public:
    // Clips that loop; every other clip plays once by default.
    static inline const std::vector<std::string> loopClip{"run",       "walk",      "ready",     "vertigo",
                                                          "atk_ready", "ats_ready", "ratk_ready"};
    // Per general (hash): the real time at which its last floating text appeared.
    static inline ProgramState<std::map<int, double>> flyUpTimeDic{"SkillShowGridFunction.flyUpTimeDic"};

    // Effect "FX/" + name under the board root; fxMode 1 on cell (attX, attY), 0 at the
    // general's place. The caller destroys it; null when it cannot be made.
    static platform::SceneObject* PlayEff(const GenData* _skillGen, const std::string& _name, float _angle,
                                          int _attX, int _attY, int _fxMode);
    // The longest particle start delay plus lifetime below the object; 0 for none.
    static float GetParticleDuration(const platform::SceneObject* _parObj);
    // Plays the clip on the general's wrapper and model; its duration plus the cross-fade, without
    // the board's play-speed factor. -1 times: endless for a looping clip, else once.
    static float PlayAni(const GenData* _skillGen, const std::string& _clipName, float _speed,
                         float _crossFadeTime, int _times);
    static float PlayAni(TezAnimatorControlBase* _tezAnimatorControl, const std::string& _clipName,
                         WarGenCon* _warGenCon, float _speed, float crossFadeTime, int _times);
    // Only the speed: the board's play speed times _speed.
    static void RefreshPlaySpeed(const GenData* _skillGen, float _speed);
    static void SetCanAni(const GenData* _skillGen, bool _val);
    // Starts the dash of the general's model; returns 0 at once.
    static float MoveSprint(const GenData* _skillGen);
    // "life": the change as a floating number, then the life bar.
    static void ShowModifyValAni(const GenData* _skillGen, const std::string& _key, float _val,
                                 float _valRaw);
    // "buffIDArr": the buff's name, when it is a gain (mode 5) or a negative buff (mode 6).
    static void ShowModifyValAni(const GenData* _skillGen, const std::string& _key, const std::string& _val,
                                 const std::string& _valRaw);
    static void ShowIncreaseLife(int _val, GridCell _XY, int _hash, float _sizeScale);
    static void ShowReduceLife(int _val, GridCell _XY, int _hash, float _sizeScale);
    static void ShowGainName(const std::string& _name, GridCell _XY, int _hash, float _sizeScale);
    static void ShowNegativeName(const std::string& _name, GridCell _XY, int _hash, float _sizeScale);
    static platform::Routine FlyUpObj2DInGrid(std::string _path, GridCell _XY, std::string _txt, int _hash,
                                              float _sizeScale);
    // A floating text in the scene through its billboard's fly-up.
    static void ShowFlyTxt(platform::SceneObject* _obj, const std::string& _txt, platform::Vector3 _pos);
    // Forgets the spacing table; texts still waiting for their turn vanish.
    static void Clear();

    // The board's play-speed index, held inside the speed table.
    static int PlaySpeedIndex();
    static float FightPlaySpeed();

    // ItemObjDicInfo.RefFightTeamTip(gen, false): the general's life bar, kept by the world
    // map's record. Default: no world-map record, nothing.
    static inline ServiceHook<void(const GenData& gen, bool now)> refFightTeamTip{
        "SkillShowGridFunction.refFightTeamTip", [](const GenData&, bool) {}};

    // The answers to the battle records' hooks (idle clip, play speed).
    static void ShowDefAction(GenData& gen);
    static void RefreshPlaySpeedOf(GenData& gen);

  private:
    static void StartFlyUp(std::string_view path, GridCell xy, std::string txt, int hash, float sizeScale);
    static platform::Routine SprintIE(std::weak_ptr<platform::SceneObject> model);
    // Bumped by Clear: a text waiting from before ends.
    static inline ProgramState<int> clearGeneration_{"SkillShowGridFunction.clearGeneration_", 0};
};

}  // namespace tez
