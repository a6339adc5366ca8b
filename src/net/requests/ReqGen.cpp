/*
 * Turns each operation on generals into one server command with a flat list of key-value pairs.
 * All commands share the object Rf_rid_json, which is emptied, filled and sent within a single
 * call, so no key of one command reaches the next. Keys go out in the order in which they are
 * written. The recruit operations ask chkNetOkReConnect before they touch that object, while the
 * others send without asking.
 */
#include "net/requests/ReqGen.h"

#include "net/LongConnectionManager.h"
#include "net/requests/ReqInfo.h"

namespace tez {

using TezJson::JsonData;

namespace {

// Binds the shared info object, so an operation names just its command and its pairs.
template <class... KeyValues>
void Put(std::string_view cmd, const KeyValues&... keyValues) {
    ReqInfo::Put(cmd, ReqGen::Rf_rid_json, keyValues...);
}

// The recruits' last key, only when there are hire options.
template <class... KeyValues>
void PutRecruit(std::string_view cmd, const JsonData& extParam, const KeyValues&... keyValues) {
    // Emptying first also drops an extParam left by an earlier recruit, which would otherwise go
    // out again when this one has no hire options.
    auto& info = ReqInfo::Emptied(ReqGen::Rf_rid_json);
    ReqInfo::Write(info, keyValues...);
    // With none the key is left out, not sent as null: GenGet1(5, -1, nullptr, 1, 0) ends with
    // "goldFirst":0.
    if (extParam) info.SetJsonData("extParam", extParam);
    ReqInfo::Send(cmd, info);
}

// Both kinds of study share this command, and "type" tells them apart. The key order on the wire
// (genId, type, skillId, pos) differs from the parameter order here.
void PutStudy(std::string_view genId, std::string_view skillId, int32_t pos, int32_t type) {
    // The server reads the command with this spelling.
    Put("c2s_gen_skill_sdudy", "genId", genId, "type", type, "skillId", skillId, "pos", pos);
}

}  // namespace

// Default answer of chkNetOkReConnect, which keeps the recruits guarded until another check is
// installed.
bool ReqGen::LinkIsUp() {
    return LongConnectionManager::isConnecting;
}

// The check comes before Put, so a withheld recruit is dropped without changing the shared info
// object.
void ReqGen::GenGet(int32_t getType, int32_t guideIndex) {
    if (!chkNetOkReConnect()) return;
    Put("c2s_gen_get", "getType", getType, "guideIndex", guideIndex);
}

// Sends the same command as GenGet; halfFirst, goldFirst and the optional extParam are what the
// server gets in addition.
void ReqGen::GenGet1(int32_t getType, int32_t guideIndex, const JsonData& extParam, int32_t halfFirst,
                     int32_t goldFirst) {
    if (!chkNetOkReConnect()) return;
    PutRecruit("c2s_gen_get", extParam, "getType", getType, "guideIndex", guideIndex, "halfFirst", halfFirst,
               "goldFirst", goldFirst);
}

void ReqGen::GenGetMission(std::string_view area, std::string_view missionId, std::string_view storyId,
                           int32_t parIndex, int32_t getType, const JsonData& extParam, int32_t goldFirst) {
    if (!chkNetOkReConnect()) return;
    PutRecruit("c2s_gen_get_mission", extParam, "area", area, "missionId", missionId, "storyId", storyId,
               "parIndex", parIndex, "getType", getType, "goldFirst", goldFirst);
}

void ReqGen::GenBreak(std::string_view genId) {
    Put("c2s_gen_break", "genId", genId);
}
void ReqGen::GenAwake(std::string_view genId) {
    Put("c2s_gen_awake", "genId", genId);
}
void ReqGen::GenWifeSwitch(std::string_view genId) {
    Put("c2s_gen_wife_switch", "genId", genId);
}
// The list is attached as it is, for example [["g1",2],["g2",1]]. The next command detaches it
// from the info object without emptying it, so the caller's list keeps its contents.
void ReqGen::GenConvert(const JsonData& genList) {
    Put("c2s_gen_convert", "genList", genList);
}
void ReqGen::GenDestroy(const JsonData& genList, int32_t type) {
    Put("c2s_gen_destroy", "genList", genList, "type", type);
}

void ReqGen::SetGenOfficial(std::string_view genId, std::string_view officialId) {
    Put("c2s_gen_officer_in", "genId", genId, "officialId", officialId);
}

// A JSON string such as "g3" gives the same output as a text parameter would; another kind of JSON
// value keeps its kind.
void ReqGen::RemoveOfficial(const JsonData& genId) {
    Put("c2s_gen_officer_out", "genId", genId);
}
void ReqGen::GenReset(std::string_view genId) {
    Put("c2s_gen_reset", "genId", genId);
}
void ReqGen::GenViceUp(std::string_view genId) {
    Put("c2s_gen_vice_up", "genId", genId);
}
void ReqGen::ReAdjustGen(std::string_view genId) {
    Put("c2s_gen_adjust", "genId", genId);
}

void ReqGen::GenExpInherit(std::string_view genId0, std::string_view genId1, int32_t inheritType) {
    Put("c2s_gen_inherit", "genId0", genId0, "genId1", genId1, "inheritType", inheritType);
}

void ReqGen::GenLock(std::string_view genId) {
    Put("c2s_gen_lock", "genId", genId);
}
void ReqGen::CheckGenPower(std::string_view genId) {
    Put("c2s_gen_check_power", "genId", genId);
}

// Type 0 marks the main slot.
void ReqGen::StudySkillMain(std::string_view genId, std::string_view skillId, int32_t pos) {
    PutStudy(genId, skillId, pos, 0);
}

// Type 1 marks the extra slot.
void ReqGen::StudySkillExt(std::string_view genId, std::string_view skillId, int32_t pos) {
    PutStudy(genId, skillId, pos, 1);
}

void ReqGen::SkillLvUp(std::string_view genId, int32_t pos, int32_t ext) {
    Put("c2s_gen_skill_up", "genId", genId, "pos", pos, "ext", ext);
}

// The slot kind travels as "type" here, but as "ext" in SkillLvUp and ResetSkill.
void ReqGen::ForgetSkill(std::string_view genId, int32_t pos, int32_t skillType) {
    Put("c2s_gen_skill_forget", "genId", genId, "type", skillType, "pos", pos);
}

void ReqGen::ResetSkill(std::string_view genId, int32_t pos, int32_t ext) {
    Put("c2s_gen_skill_reset", "genId", genId, "pos", pos, "ext", ext);
}

void ReqGen::EquipIn(std::string_view genId, std::string_view equipKey, int32_t equipPos) {
    Put("c2s_gen_equip_in", "genId", genId, "equipKey", equipKey, "pos", equipPos);
}

void ReqGen::EquipOut(std::string_view genId, int32_t equipPos) {
    Put("c2s_gen_equip_out", "genId", genId, "pos", equipPos);
}

// Shares its command with the overload above. The server gets either genId with pos, or equipKey
// alone, and the keys present show which form was meant.
void ReqGen::EquipOut(std::string_view equipKey) {
    Put("c2s_gen_equip_out", "equipKey", equipKey);
}
void ReqGen::EquipOutOneKey(std::string_view genId) {
    Put("c2s_gen_equip_out_one_key", "genId", genId);
}

}  // namespace tez
