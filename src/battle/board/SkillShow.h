// Playback of the engine's "skill" result: each target cell's change records applied to the
// board's battle copy (data pass) and shown (animation pass). Outside fast mode every cell's
// animation runs as its own routine, side by side. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "battle/board/BoardWindow.h"
#include "battle/engine/GenData.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez {

class SkillShowGrid {
  public:
    bool done = false;
    bool doneData = false;
    bool doneAni = false;
    // Effect name → duration, for the effects already spawned for this cell.
    std::map<std::string, float> fxAniTimeDic;
    // Real time of the last delayed spotlight-off.
    static inline ProgramState<double> fightDarkDelayStartTime{"SkillShowGrid.fightDarkDelayStartTime", -1e9};

    void SkillShowGrid_Data(const TezJson::JsonData& _gridData);
    platform::Routine SkillShowGrid_AniIE(TezJson::JsonData _gridData, SkillGenMap _allGen);

    static void CaseRunList(const TezJson::JsonData& _runData);
    static void CaseRunListModifyVal(GenData& _genData, const std::string& _key, float _val, float _valRaw,
                                     int _index);
    static void CaseRunListModifyVal(GenData& _genData, const std::string& _key, const std::string& _val,
                                     const std::string& _valRaw, int _index);
    platform::Routine CaseRunListAni(TezJson::JsonData _runData, std::vector<GenDataPtr>& _attGens, int _mode,
                                     std::string _key, const SkillGenMap& _allGen);
    platform::Routine CaseRunListAni(GenDataPtr _attGen, std::string _aniName, int _attX, int _attY);
    static void CaseRunListAniFast(const TezJson::JsonData& _runData, int _mode, const SkillGenMap& _allGen);
    static void CaseRunListModifyValAni(const GenData& _genData, const std::string& _key, float _val,
                                        float _valRaw);
    static void CaseRunListModifyValAni(const GenData& _genData, const std::string& _key,
                                        const std::string& _val, const std::string& _valRaw);
};

class SkillShow {
  public:
    static platform::Routine SkillShowIE(TezJson::JsonData _jsonData);
};

}  // namespace tez
