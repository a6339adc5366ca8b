/*
 * Builds the stage JSON that WarData reads, from the stage configuration and the player's role
 * data. CreateWarData clones a configured stage and attaches the additional data; the other
 * builders then hang a team on it under a temporary key, and WarData::CaseTeamDataTmp and
 * CaseGenListAdd fold it into the team list. Team JSON comes either from a stored fight team or
 * from a plain list of ids, and both paths share StageFrame, GetFightDataGen and AssembleTeam.
 * JsonData is passed by value but acts as a handle, so helpers edit the caller's tree and
 * configuration has to be cloned before it is changed. The merged team and the calculation cache
 * are shared objects that later calls overwrite.
 */
#include "battle/engine/WarDataUtils.h"

#include "app/GameTime.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/EditorFightTeamGenDicCls.h"
#include "battle/engine/WarData.h"
#include "battle/engine/internal/JsonKeys.h"
#include "config/CFGUtils.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "roledata/RDicValues.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RPlayerGain.h"
#include "teams/base/RFightCheck.h"
#include "teams/base/RFightTeams.h"
#include "tools/base/EditStage.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using battle::internal::HasKey;
using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::StpKeys;

namespace {

const std::string kBarriers = "barriers";
// Positions 0 to 9 are looked up when a stored team is turned into JSON; empty ones are skipped.
constexpr int kTeamSlots = 10;

// The parent is a copy of the handle, not of the tree, so an object added here shows up in the
// caller's JSON, and writes to the returned child do too.
JsonData EnsureObject(JsonData parent, std::string_view key) {
    if (!HasKey(parent, key)) parent.SetJsonData(key, JsonData::NewObject());
    return parent[key];
}

JsonData Cell(int x, int y) {
    JsonData xy = JsonData::NewArray();
    xy.AddInt(x);
    xy.AddInt(y);
    return xy;
}

// The parts of a team JSON that do not depend on its generals.
struct TeamFrame {
    int aiType = 0;
    JsonData injuryRate{nullptr};
    JsonData genList = JsonData::NewArray();
    JsonData dieGenList = JsonData::NewArray();
    // kingSign, doctor, kingSign1, doctor1
    JsonData units[4] = {JsonData(nullptr), JsonData(nullptr), JsonData(nullptr), JsonData(nullptr)};
};

// "injuryRate" and "aiType" of the stage's first team; the defaults without a stage id (or a
// stage or team that lacks them).
TeamFrame StageFrame(std::string_view BarrID) {
    TeamFrame frame;
    JsonData first(nullptr);
    if (!BarrID.empty()) {
        // GetBarrierCFG falls back to the test stage, so an unknown id takes its values from
        // there; the built-in defaults apply only if that has none either.
        const JsonData teams = JsonObjectUtils::GetChild(WarDataUtils::GetBarrierCFG(BarrID), "teamList");
        if (!teams.IsNull() && teams.IsArray() && teams.Count() > 0) first = teams[0];
    }
    frame.aiType = JsonObjectUtils::GetInt(first, "aiType", 0);
    if (HasKey(first, "injuryRate")) {
        // Cloned because the result becomes part of a battle's own JSON, and later edits there
        // must not reach the configuration.
        frame.injuryRate = JsonObjectUtils::Clone(first["injuryRate"]);
    } else {
        frame.injuryRate = JsonData::NewArray();
        for (float rate : EditStage::injuryRateDef) frame.injuryRate.AddDouble(rate);
    }
    return frame;
}

JsonData AssembleTeam(const TeamFrame& frame, std::string& teamName) {
    // The name is the player's nickname, also for a stored team that has a teamName of its own. It
    // goes back to the caller as well as into the JSON.
    teamName = RBasic::GetNick();
    JsonData team = JsonData::NewObject();
    team.SetInt("wenfangAdd", RPlayerGain::GetWenfangOpenLv());
    team.SetInt("aiType", frame.aiType);
    team.SetJsonData("injuryRate", frame.injuryRate);
    team.SetString("teamName", teamName);
    team.SetString("iconID", RBasic::GetIcon());
    // The lists are attached as they are, without a copy, so the frame should not be used again
    // for another team.
    team.SetJsonData("genList", frame.genList);
    team.SetJsonData("dieGenList", frame.dieGenList);
    static constexpr std::string_view kUnitKeys[] = {"kingSign", "doctor", "kingSign1", "doctor1"};
    for (int i = 0; i < 4; ++i) {
        if (!frame.units[i].IsNull()) team.SetJsonData(kUnitKeys[i], frame.units[i]);
    }
    return team;
}

// A king-sign or doctor general, with its check when `fightType` is given.
JsonData UnitJson(std::string_view genID, const std::string* fightType) {
    // Position -1 marks a unit that holds none of the team's slots. An id the role data does not
    // know gives null, and the unit is then left out of the team.
    JsonData unit = WarDataUtils::GetFightDataGen(genID, -1, 0);
    // Teams made from a plain id list pass no fight type, so their units carry no chk_result at
    // all, which is different from a result of 0.
    if (!unit.IsNull() && fightType != nullptr) {
        const auto gen = RGenerals::GetGenData(genID, false);
        unit.SetInt("chk_result", RFightCheck::CanGenFight(gen.get(), 1, nullptr, *fightType));
    }
    return unit;
}

}  // namespace

// The id is split into a key path, so it can address a nested entry. When nothing is found the
// test stage is returned, and null is left only if that is missing too. Treat the result as
// read-only and use GetBarrierCFGClone for anything that will be edited.
JsonData WarDataUtils::GetBarrierCFG(std::string_view barrierID) {
    JsonData stage = CFGUtils::GetStpChild(kBarriers, StpKeys::GetKeys(barrierID));
    if (stage.IsNull()) stage = CFGUtils::GetStpChild(kBarriers, "testStage");
    return stage;
}

JsonData WarDataUtils::GetBarrierCFGClone(std::string_view barrierID) {
    return JsonObjectUtils::Clone(GetBarrierCFG(barrierID));
}

std::string WarDataUtils::GetWarID(int TeamIndex) {
    return "fight" + std::to_string(TeamIndex);
}

JsonData WarDataUtils::CreateWarData(std::string_view City, std::string_view BarrID,
                                     std::string_view FightType, const JsonData& ExtParObj) {
    // Null here means that the id and the fallback stage both failed. The player is told, and
    // callers pass the null on without adding a team.
    const JsonData cfg = GetBarrierCFG(BarrID);
    if (cfg.IsNull()) {
        // The id may come from server data: shown as typed, never as markup.
        BattleServices::showMsg("WarDataUtils", "获取关卡配置非法 " + LanguageCFG::EscapeMarkup(BarrID));
        return JsonData(nullptr);
    }
    JsonData stage = JsonObjectUtils::Clone(cfg);
    JsonData additional = JsonData::NewObject();
    // The id and index of team 0 are placeholders that GetBarrierFightDataAtkFightTeamCls
    // overwrites; a stage made by CreateTeamListJsonWarData keeps them.
    additional.SetString("warID", GetWarID(0));
    additional.SetInt("teamIndex", 0);
    additional.SetInt64("create_time", GameTime::GetTimestamp());
    additional.SetString("city", City);
    additional.SetString("title", "");
    additional.SetString("fightType", FightType);
    // A null parameter becomes an empty object, so code that reads the additional data always
    // finds extParObj.
    additional.SetJsonData("extParObj",
                           ExtParObj.IsNull() ? JsonData::NewObject() : JsonObjectUtils::Clone(ExtParObj));
    // A separate clone from the one inside extParObj, so the ratios that AddInfoToAdditional
    // changes here leave the original parameters as they were given.
    if (HasKey(ExtParObj, "addinfo"))
        additional.SetJsonData("addinfo", JsonObjectUtils::Clone(ExtParObj["addinfo"]));
    stage.SetJsonData("additional", additional);
    return stage;
}

JsonData WarDataUtils::GetBarrierFightData(int TeamIndex, std::string_view City, std::string_view BarrID,
                                           std::string_view FightType, const JsonData& ExtParObj) {
    // The local pointer keeps the team alive during the call. An index without a team gives null,
    // which the callee turns into a null stage.
    const auto team = RFightTeams::GetFightTeamGenData(TeamIndex);
    return GetBarrierFightDataAtkFightTeamCls(team.get(), City, BarrID, FightType, ExtParObj);
}

JsonData WarDataUtils::GetBarrierFightDataAtkFightTeamCls(const FightTeamDicCls* atkTeamCls,
                                                          std::string_view City, std::string_view BarrID,
                                                          std::string_view FightType,
                                                          const JsonData& ExtParObj) {
    if (atkTeamCls == nullptr) return JsonData(nullptr);
    JsonData stage = CreateWarData(City, BarrID, FightType, ExtParObj);
    if (stage.IsNull()) return stage;
    int totalLife = 0;
    std::string captainID;
    std::string teamName;
    // The three output values are required by the helper but not used here; only the JSON goes
    // into the stage.
    stage.SetJsonData("teamDataTmp",
                      GetFightTeamDicClsJson(atkTeamCls, FightType, totalLife, captainID, teamName, BarrID));
    // A handle into the stage, so the two writes and the ratio changes below land in the stage
    // without being set back.
    JsonData additional = stage["additional"];
    additional.SetString("warID", GetWarID(atkTeamCls->index));
    additional.SetInt("teamIndex", atkTeamCls->index);
    AddInfoToAdditional(FightType, additional);
    // The team has to be moved into the team list first, since the stage's additional generals are
    // then appended to the team found there.
    WarData::CaseTeamDataTmp(stage);
    WarData::CaseGenListAdd(stage);
    return stage;
}

// Takes finished team JSON for either side. A null side keeps the team the stage defines. Unlike
// the fight-team path it does not call AddInfoToAdditional, so no ratios are changed here.
JsonData WarDataUtils::CreateTeamListJsonWarData(JsonData team0, JsonData team1, std::string_view City,
                                                 std::string_view BarrID, std::string_view FightType,
                                                 const JsonData& ExtParObj) {
    JsonData stage = CreateWarData(City, BarrID, FightType, ExtParObj);
    if (stage.IsNull()) return stage;
    if (!team0.IsNull()) {
        // Team JSON may have been made for the other side, so its flag is set to the side it now
        // plays on. This changes the caller's JSON as well.
        SetTeamJsFlag(team0, 0);
        stage.SetJsonData("teamDataTmp", team0);
    }
    if (!team1.IsNull()) {
        SetTeamJsFlag(team1, 1);
        stage.SetJsonData("teamDataEnemyTmp", team1);
    }
    WarData::CaseTeamDataTmp(stage);
    WarData::CaseGenListAdd(stage);
    return stage;
}

void WarDataUtils::SetGenJsFlag(JsonData genJs, int flag) {
    // Only an existing flag is rewritten; a general without one stays without it.
    if (HasKey(genJs, "flag")) genJs.SetInt("flag", flag);
}

void WarDataUtils::SetTeamJsFlag(JsonData teamJs, int flag) {
    if (teamJs.IsNull() || !teamJs.IsObject()) return;
    if (teamJs.ContainsKey("flag")) teamJs.SetInt("flag", flag);
    if (HasKey(teamJs, "genList")) {
        for (const JsonData& gen : teamJs["genList"].Elements()) SetGenJsFlag(gen, flag);
    }
    if (HasKey(teamJs, "kingSign")) SetGenJsFlag(teamJs["kingSign"], flag);
    if (HasKey(teamJs, "doctor")) SetGenJsFlag(teamJs["doctor"], flag);
}

// Adjusts the strength ratios in addinfo by fight type, starting from 1 where a ratio is not set.
// It works on the stored values in place and has no marker for having run, so it must be called
// once per stage: a second call would add or multiply again.
void WarDataUtils::AddInfoToAdditional(std::string_view ftType, JsonData additional) {
    if (additional.IsNull() || !additional.IsObject()) return;
    if (ftType == "world_boss_0") {
        if (!additional.ContainsKey("extParObj")) return;
        const JsonData ext = additional["extParObj"];
        const std::string area = JsonObjectUtils::GetString(ext, "area", "");
        const std::string mission = JsonObjectUtils::GetString(ext, "missId", "");
        JsonData addinfo = EnsureObject(additional, "addinfo");
        // World boss bonuses are added, not multiplied: with no ratio stored and a bonus of 0.5
        // the result is 1.5. This branch then returns, so the multiplier keys below do not apply
        // to it.
        addinfo.SetDouble("diffRatio1", JsonObjectUtils::GetDouble(addinfo, "diffRatio1", 1) +
                                            BattleServices::wbAddDiffRatio1(area, mission));
        addinfo.SetDouble("lifeRatio1", JsonObjectUtils::GetDouble(addinfo, "lifeRatio1", 1) +
                                            BattleServices::wbAddLifeRatio1(area, mission));
        return;
    }
    if (additional.ContainsKey("addinfo")) {
        JsonData addinfo = additional["addinfo"];
        for (const std::string key : {"diffRatio1", "lifeRatio1"}) {
            const std::string mulKey = key + "_mulKey";
            // The ratio's companion key names a server value to multiply by. With diffRatio1 at 2
            // and a named value of 1.5 the result is 3; a missing key or value counts as 1. The
            // ratio is written in either case, so after this both keys exist.
            const double mul =
                HasKey(addinfo, mulKey) ? RDicValues::GetDouble(addinfo[mulKey].ToText(), 1.0) : 1.0;
            addinfo.SetDouble(key, JsonObjectUtils::GetDouble(addinfo, key, 1) * mul);
        }
    }
    if (ftType != "i1") return;
    const std::string city = JsonObjectUtils::GetString(additional, "city", "");
    // Only cities that CaseMyCity does not accept go on to have their ratios lowered.
    if (RCurMapInfo::CaseMyCity(city)) return;
    const JsonData trick = BattleServices::getCityTrickObj(city);
    JsonData addinfo = EnsureObject(additional, "addinfo");
    static constexpr std::pair<std::string_view, std::string_view> kLowered[] = {{"val1", "lifeRatio1"},
                                                                                 {"val2", "att0Ratio1"},
                                                                                 {"val3", "att1Ratio1"},
                                                                                 {"val4", "def0Ratio1"},
                                                                                 {"val5", "def1Ratio1"}};
    for (const auto& [valKey, ratioKey] : kLowered) {
        const double v = JsonObjectUtils::GetStpDouble(trick, StpKeys::GetKeys("eff_values", valKey), 0);
        // Effect values are percentages taken off the ratio: 20 turns 1 into 0.8, and 1.5 into
        // 1.3, because the points are subtracted and not scaled. lifeRatio1 already includes the
        // multiplier from above. A value of 0 leaves the ratio unset.
        if (v != 0) addinfo.SetDouble(ratioKey, JsonObjectUtils::GetDouble(addinfo, ratioKey, 1) + v / -100);
    }
}

JsonData WarDataUtils::GetIndexTeamJson(int index, std::string_view fightType, int& totalLife,
                                        std::string& captainID, std::string& teamName,
                                        std::string_view BarrID) {
    const auto team = RFightTeams::GetFightTeamGenData(index);
    return GetFightTeamDicClsJson(team.get(), fightType, totalLife, captainID, teamName, BarrID);
}

JsonData WarDataUtils::GetFightTeamDicClsJson(const FightTeamDicCls* ftTeamCls, std::string_view fightType,
                                              int& totalLife, std::string& captainID, std::string& teamName,
                                              std::string_view BarrID) {
    // The outputs are cleared before the null check, so a caller never sees values from an earlier
    // call when null comes back.
    totalLife = 0;
    captainID.clear();
    teamName.clear();
    if (ftTeamCls == nullptr) return JsonData(nullptr);
    const std::string type(fightType);
    TeamFrame frame = StageFrame(BarrID);

    // Slot 0 names the captain whenever it is filled, even if that general is skipped below or
    // fails its check. Otherwise the first general that makes it into the JSON takes the role.
    std::shared_ptr<FightTeamGenDicCls> captain = RFightTeams::GetTeamGenFromData(ftTeamCls, 0);
    for (int pos = 0; pos < kTeamSlots; ++pos) {
        const auto entry = RFightTeams::GetTeamGenFromData(ftTeamCls, pos);
        if (!entry) continue;
        JsonData gen = GetFightDataGen(entry->id, entry->pos, 0);
        if (gen.IsNull()) continue;  // the general is gone from the role data
        // GetFightDataGen fills in full life, and the team entry holds what the general really
        // has. With a maximum of 1000 and an entry of 600, life becomes 600 and maxLife stays
        // 1000.
        gen.SetInt("life", entry->life);
        // Counted before the check, so generals that end up in dieGenList are part of the total
        // too.
        totalLife += entry->life;
        // The value -999 stands for not placed yet and replaces the (0,0) that initXYType 0 gave,
        // which would be a real cell.
        gen.SetJsonData("XY", Cell(-999, -999));
        // Only entries of a merged team have a tid, which tells which of the two source teams the
        // general came from.
        if (const auto* merged = dynamic_cast<const EditorFightTeamGenDicCls*>(entry.get()))
            gen.SetInt("tid", merged->tid);
        const auto roleGen = RGenerals::GetGenData(entry->id, false);
        const int check = RFightCheck::CanGenFight(roleGen.get(), 0, entry.get(), type);
        // The result is stored in the JSON as well as used for sorting: 0 puts the general in
        // genList, any other value in dieGenList.
        gen.SetInt("chk_result", check);
        (check == 0 ? frame.genList : frame.dieGenList).AddJsonData(gen);
        if (!captain) captain = entry;
    }
    if (captain) captainID = captain->id;

    frame.units[0] = UnitJson(ftTeamCls->starGenID, &type);
    frame.units[1] = UnitJson(ftTeamCls->doctorGenID, &type);
    // A merged team brings a second king-sign and doctor unit; for an ordinary team these two stay
    // null and their keys are not written.
    if (const auto* combined = dynamic_cast<const EditorFightTeamDicCls*>(ftTeamCls)) {
        frame.units[2] = UnitJson(combined->starGenID1, &type);
        frame.units[3] = UnitJson(combined->doctorGenID1, &type);
    }
    return AssembleTeam(frame, teamName);
}

// Makes a team from ids alone, with no stored team behind it. Everyone has full life and a
// chk_result of 0, no fight check is run, and dieGenList stays empty.
JsonData WarDataUtils::GetTeamJson(const std::vector<std::string>& genIDArr, std::string_view starGenID,
                                   std::string_view doctorGenID, int& totalLife, std::string& captainID,
                                   std::string& teamName, std::string_view BarrID) {
    totalLife = 0;
    captainID.clear();
    teamName.clear();
    TeamFrame frame = StageFrame(BarrID);
    int pos = 0;
    for (const std::string& id : genIDArr) {
        if (!RGenerals::GetGenData(id, false)) {
            Logger::Info("非法武将id {0}", id);
            continue;
        }
        // The position moves on only for known ids, so with the second of three unknown the others
        // get 0 and 1 without a gap. The check above also means that the JSON is not null here.
        JsonData gen = GetFightDataGen(id, pos++, 0);
        totalLife += gen["life"].ToInt();
        gen.SetJsonData("XY", Cell(-999, -999));
        gen.SetInt("chk_result", 0);
        frame.genList.AddJsonData(gen);
        if (captainID.empty()) captainID = id;
    }
    frame.units[0] = UnitJson(starGenID, nullptr);
    frame.units[1] = UnitJson(doctorGenID, nullptr);
    return AssembleTeam(frame, teamName);
}

// Describes one of the player's generals in the form the battle reads, at full life. It gives null
// when the role data has no such general, so callers must test the result or check the id
// beforehand.
JsonData WarDataUtils::GetFightDataGen(std::string_view genID, int Pos, int initXYType) {
    const auto gen = RGenerals::GetGenData(genID, false);
    if (!gen) return JsonData(nullptr);
    const std::string id(genID);
    JsonData js = JsonData::NewObject();
    // Written first, so that the fixed keys below win if a bonus should have the same name.
    for (const auto& [key, value] : RGenerals::GetViceAdd(id)) js.SetDouble(key, value);
    js.SetJsonData("vice", RGenerals::GetViceList(id));
    js.SetString("id", id);
    js.SetInt("pos", Pos);
    js.SetInt("lv", gen->lv);
    // The base values come from the general table and not from the role data; without a table
    // entry they are written as 0, so the keys are there either way.
    const auto cfg = GenCFG::GetGenCFG(id);
    js.SetInt("cmd", cfg ? cfg->cmdLmt : 0);
    js.SetInt("frc", cfg ? cfg->frcLmt : 0);
    js.SetInt("iq", cfg ? cfg->iqLmt : 0);
    js.SetInt("pol", cfg ? cfg->polLmt : 0);
    js.SetInt("cha", cfg ? cfg->chaLmt : 0);
    js.SetInt("camp", cfg ? cfg->camp : 0);
    js.SetInt("adapt", cfg ? cfg->adaptIndex : 0);
    const int maxLife = RGenerals::GetGenLifeTopNum(id);
    js.SetInt("life", maxLife);
    js.SetInt("lifeBK", 0);
    js.SetInt("maxLife", maxLife);
    js.SetInt("breakTimes", gen->break_times);
    js.SetInt("awakeTimes", gen->awake_times);
    js.SetInt("loyal", gen->loyal);
    // Ids and levels go into separate arrays made from the same list, so entry i of skillLvArr
    // belongs to entry i of skillIDArr. Changing one array alone would pair skills with wrong
    // levels.
    const auto skills = RGenerals::GetSkillListFull(id);
    const auto extSkills = RGenerals::GetSkillExtListFull(id);
    js.SetJsonData("skillIDArr", GetStrValList(skills));
    js.SetJsonData("skillAddIDArr", GetStrValList(extSkills));
    js.SetJsonData("skillLvArr", GetIntValList(skills));
    js.SetJsonData("skillAddLvArr", GetIntValList(extSkills));
    js.SetJsonData("equips", BattleServices::getGenEquipValList(id));
    // Team builders replace this cell for slot generals; king-sign and doctor units keep the
    // (0,0).
    js.SetJsonData("XY", initXYType == 1 ? Cell(-999, -999) : Cell(0, 0));
    return js;
}

JsonData WarDataUtils::GetStrValList(const std::vector<RGenerals::SkillSlot>& list) {
    JsonData arr = JsonData::NewArray();
    for (const auto& slot : list) arr.AddString(std::get<0>(slot));
    return arr;
}

JsonData WarDataUtils::GetIntValList(const std::vector<RGenerals::SkillSlot>& list) {
    JsonData arr = JsonData::NewArray();
    for (const auto& slot : list) arr.AddInt(std::get<1>(slot));
    return arr;
}

bool WarDataUtils::CaseFightGenLegal(std::string_view, int) {
    return true;
}

std::string WarDataUtils::GetNextTeamGenK(const DataDictionary& dict) {
    // Takes the lowest free number, so gaps are filled: with the keys for 0 and 2 in use, the one
    // for 1 is returned. The key is not reserved, so it must be set before the next call.
    for (int n = 0;; ++n) {
        std::string key = RFightTeams::GetTeamGenKey(n);
        if (!dict.ContainsKey(key)) return key;
    }
}

// Merges two stored teams into tar. The first team supplies the general fields and the first pair
// of units, while the second gives only its generals and the second pair.
void WarDataUtils::SetFtTeamValue(EditorFightTeamDicCls& tar, const FightTeamDicCls& source,
                                  const FightTeamDicCls& extraSource,
                                  std::vector<std::string>& illegalGenIDs) {
    tar.create_time = source.create_time;
    tar.city = source.city;
    tar.starGenID = source.starGenID;
    tar.doctorGenID = source.doctorGenID;
    tar.state = source.state;
    tar.index = source.index;
    tar.teamName = source.teamName;
    tar.horseType = source.horseType;
    tar.working_time = source.working_time;
    tar.starGenID1 = extraSource.starGenID;
    tar.doctorGenID1 = extraSource.doctorGenID;

    tar.Init();  // makes the generals map on first use
    // The target is a reused object, so generals from an earlier merge must go before the new ones
    // are set.
    tar.ClearGenDict();
    if (source.teamGens) {
        for (const auto& [key, entry] : *source.teamGens) {
            if (const auto* slot = dynamic_cast<const FightTeamGenDicCls*>(entry.get()))
                tar.teamGens->Set(key, EditorFightTeamGenDicCls::CloneFrom(*slot, 0));
        }
    }
    if (extraSource.teamGens) {
        for (const auto& [key, entry] : *extraSource.teamGens) {
            if (const auto* slot = dynamic_cast<const FightTeamGenDicCls*>(entry.get()))
                tar.teamGens->Set(GetNextTeamGenK(*tar.teamGens),
                                  EditorFightTeamGenDicCls::CloneFrom(*slot, 1));
        }
    }
    illegalGenIDs.clear();
}

std::shared_ptr<EditorFightTeamDicCls> WarDataUtils::GetFtTeamClsWithExtTeamIndex(
    int tIndex, int otherTIndex, std::vector<std::string>& illegalGenIDs) {
    illegalGenIDs.clear();
    const auto source = RFightTeams::GetFightTeamGenData(tIndex);
    const auto extra = RFightTeams::GetFightTeamGenData(otherTIndex);
    // Both teams must exist. If one is missing, the cached team is left as the last successful
    // call made it.
    if (!source || !extra) return nullptr;
    if (!cacheFightTeamCls) cacheFightTeamCls = std::make_shared<EditorFightTeamDicCls>();
    SetFtTeamValue(*cacheFightTeamCls, *source, *extra, illegalGenIDs);
    // Each call returns the same object, so the next merge also changes a result that was handed
    // out earlier. Use it up or copy it before calling again.
    return cacheFightTeamCls;
}

// Refills the single shared cache from the battle's sides and returns a reference to it, so the
// values hold until the next call.
WarDataCacheValue& WarDataUtils::GetCalcCacheValue(const WarData& warData) {
    WarDataCacheValue& cache = WarDataCacheValue::instace;
    for (int t = 0; t < static_cast<int>(warData.teamList.size()); ++t) {
        const int index = warData.GetIndexSorted(t);
        if (index < 0) continue;
        // The sorted index may lie beyond the current end, so empty entries are added up to it:
        // index 1 on an empty list adds two. Entries already there are reused, and the list is
        // never shortened, so it can be longer than the battle's team list.
        while (static_cast<int>(cache.teamList.size()) <= index)
            cache.teamList.push_back(std::make_shared<TeamDataCacheValue>());
        cache.teamList[index]->SetTeam(warData.teamList[t]);
    }
    return cache;
}

}  // namespace tez
