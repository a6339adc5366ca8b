// Commands that act on generals: recruitment, growth, wives, conversion and dismissal, offices,
// skills, equipment slots, reset, vice rank, experience inheritance, locking. The three recruit
// operations check the game link first and send nothing while it is down (the reconnect that
// the check starts does not resend them).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class ReqGen {
  public:
    using JsonData = TezJson::JsonData;

    static inline ProgramState<JsonData> Rf_rid_json{"ReqGen.Rf_rid_json", nullptr};

    // RU3CommonFunc.ChkNetOkReConnect: true while the game link is up, else a reconnect is
    // started and false returned; the shell's start-up installs it. Default: whether the link
    // is up, without a reconnect.
    static bool LinkIsUp();
    static inline ServiceHook<bool()> chkNetOkReConnect{"ReqGen.chkNetOkReConnect", &LinkIsUp};

    // ---- recruitment; extParam (the hire options) goes out last and only when not none
    static void GenGet(int32_t getType, int32_t guideIndex);
    static void GenGet1(int32_t getType, int32_t guideIndex, const JsonData& extParam, int32_t halfFirst,
                        int32_t goldFirst);
    static void GenGetMission(std::string_view area, std::string_view missionId, std::string_view storyId,
                              int32_t parIndex, int32_t getType, const JsonData& extParam, int32_t goldFirst);

    // ---- growth, offices and dismissal; genList: [[general id, count]...]
    static void GenBreak(std::string_view genId);
    static void GenAwake(std::string_view genId);
    static void GenWifeSwitch(std::string_view genId);
    static void GenConvert(const JsonData& genList);
    // type: 0 for copper, 1 for gold.
    static void GenDestroy(const JsonData& genList, int32_t type);
    static void SetGenOfficial(std::string_view genId, std::string_view officialId);
    // genId goes out as the JSON value given.
    static void RemoveOfficial(const JsonData& genId);
    static void GenReset(std::string_view genId);
    static void GenViceUp(std::string_view genId);
    static void ReAdjustGen(std::string_view genId);
    // inheritType: 0 ordinary, 1 lossless.
    static void GenExpInherit(std::string_view genId0, std::string_view genId1, int32_t inheritType);
    // The same command locks and unlocks.
    static void GenLock(std::string_view genId);
    static void CheckGenPower(std::string_view genId);

    // ---- skills; ext and skillType: 0 main slot, 1 extra slot
    static void StudySkillMain(std::string_view genId, std::string_view skillId, int32_t pos);
    static void StudySkillExt(std::string_view genId, std::string_view skillId, int32_t pos);
    static void SkillLvUp(std::string_view genId, int32_t pos, int32_t ext);
    static void ForgetSkill(std::string_view genId, int32_t pos, int32_t skillType);
    static void ResetSkill(std::string_view genId, int32_t pos, int32_t ext);

    // ---- equipment
    static void EquipIn(std::string_view genId, std::string_view equipKey, int32_t equipPos);
    static void EquipOut(std::string_view genId, int32_t equipPos);
    static void EquipOut(std::string_view equipKey);
    static void EquipOutOneKey(std::string_view genId);
};

}  // namespace tez
