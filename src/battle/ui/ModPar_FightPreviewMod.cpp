/*
 * Settles which battle the fight preview shows and builds it on demand. SortPar first turns the
 * opener's input into fight type, city and mission paragraph; warData() then returns the custom
 * battle, the cached one, or one built from JSON that CreateWarDataJs chooses by fightType.
 * GetBarrierID resolves the stage on the way. Battle, stage and team index are cached, and a
 * failed build is remembered too, until ClearIfResetPar drops them. The opener's callbacks run
 * through DoConfirmCallFunc and DoCancelCallFunc.
 */
#include "battle/ui/ModPar_FightPreviewMod.h"

#include <charconv>
#include <exception>

#include "app/ApplicationConfigure.h"
#include "app/GameTime.h"
#include "battle/engine/BattleServices.h"
#include "battle/engine/WarDataUtils.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/BarrierCFG.h"
#include "config/tables/GenCFG.h"
#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "missions/base/MissionCondition.h"
#include "net/ByteArray.h"
#include "roledata/RwdPm.h"
#include "roledata/readers/RBasic.h"
#include "roledata/readers/RWealth.h"
#include "teams/base/RFightCheck.h"
#include "teams/base/RFightCheckTerm.h"
#include "teams/base/RFightTeams.h"
#include "teams/base/RTeamDataSimple.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

namespace {

bool IsObj(const JsonData& v) {
    return !v.IsNull() && v.IsObject();
}

// Clear empties the object itself, which other handles may still share, so this is only for JSON
// the record owns. Null and plain values are just replaced by null.
void ClearOwned(JsonData& v) {
    if (!v.IsNull() && (v.IsObject() || v.IsArray())) v.Clear();
    v = JsonData(nullptr);
}

bool StageExists(const std::string& id) {
    return !id.empty() && !BarrierCFG::GetBarrierCFG(id).IsNull();
}

// Stage choice and evaluation compare this number with GetVersionValue of a literal version, so
// both sides go through the same conversion.
int64_t ClientVersion() {
    return MissionCondition::GetVersionValue(ApplicationConfigure::CLIENT_VER());
}

}  // namespace

void ModPar_FightPreviewMod::Dispose() {
    ClearOwned(extParJs);
    ClearOwned(normalPar);
    ClearOwned(norDefTeamJs);
    ClearOwned(norSimpleTeamObj);
    // Dropped, not emptied: the opener keeps using these.
    rpObj = JsonData(nullptr);
    web_additional = JsonData(nullptr);
    _warDataJs = JsonData(nullptr);
    _warData = nullptr;
    customWarData = nullptr;
    if (illegal_gen_ids) illegal_gen_ids->clear();
    illegal_gen_ids.reset();
    confirmCallFunc = nullptr;
    cancelCallFunc = nullptr;
}

// The order matters: a custom battle wins over a built one, and a failed build answers null at
// once instead of being tried and logged again on each call. The first call may do the whole
// build, so even a simple question such as CaseReplay can be costly.
WarDataPtr ModPar_FightPreviewMod::warData() {
    if (customWarData) return customWarData;
    if (_warData) return _warData;
    if (_warDataFailed) return nullptr;
    // A stored battle is only ever shown as itself: one that does not read builds nothing else.
    if (_warDataJs.IsNull() && fightDataBase64.empty()) _warDataJs = CreateWarDataJs();
    if (!IsObj(_warDataJs)) {
        _warDataFailed = true;
        return nullptr;
    }
    // The opener's additions go into the battle's "additional" object before the build reads it,
    // replacing members of the same name. They are cloned because web_additional stays the
    // opener's.
    if (IsObj(web_additional)) {
        if (!_warDataJs.ContainsKey("additional") || !IsObj(_warDataJs["additional"]))
            _warDataJs.SetJsonData("additional", JsonData::NewObject());
        JsonData additional = _warDataJs["additional"];
        for (const auto& member : web_additional.Members())
            additional.SetJsonData(member.key.View(), JsonObjectUtils::Clone(member.value));
    }
    try {
        _warData = WarData::GetWarData(_warDataJs, true);
    } catch (const std::exception& e) {
        Logger::Error(std::string("FightPreviewMod: the battle cannot be built: ") + e.what());
        _warData = nullptr;
    }
    if (!_warData) _warDataFailed = true;
    return _warData;
}

// Both arguments become the record's own: a later SetYwt or Dispose empties them, so the caller
// must not go on using them. A defender without a barrierID gets the stage "nor_YWT0".
void ModPar_FightPreviewMod::SetYwt(const JsonData& atkSimpleObj, const JsonData& defTeamJs) {
    fightType = "ywt";
    evaluate = false;
    ClearOwned(norDefTeamJs);
    ClearOwned(norSimpleTeamObj);
    norSimpleTeamObj = atkSimpleObj;
    norDefTeamJs = defTeamJs;
    barrierID = IsObj(defTeamJs) && defTeamJs.ContainsKey("barrierID")
                    ? JsonReads::TextForm(defTeamJs, "barrierID")
                    : std::string("nor_YWT0");
}

// -1 means not chosen yet. The first call fixes the currently selected team, so later steps work
// with the same index even if the selection changes.
int ModPar_FightPreviewMod::GetTeamIndex() {
    if (atkTeamIndex == -1) atkTeamIndex = RFightTeams::GetCurSelectFtTeamIndex();
    return atkTeamIndex;
}

// Resolves the stage once and keeps it in barrierID_Real. An id already set wins; otherwise the
// mission paragraph gives one, and a barrierObj of style 0 replaces it with a pick from a range.
// The version suffix and the fallbacks come last and leave barrierID itself unchanged.
std::string ModPar_FightPreviewMod::GetBarrierID() {
    if (!barrierID_Real.empty()) return barrierID_Real;
    if (barrierID.empty() && IsObj(normalPar)) {
        if (normalPar.ContainsKey("barrierID")) barrierID = JsonReads::TextForm(normalPar, "barrierID");
        const JsonData obj =
            normalPar.ContainsKey("barrierObj") ? normalPar["barrierObj"] : JsonData(nullptr);
        if (IsObj(obj) && JsonReads::IntIfNumber(obj, "style", -1) == 0) {
            const JsonData area = obj.ContainsKey("indexArea") ? obj["indexArea"] : JsonData(nullptr);
            const bool hasArea = !area.IsNull() && area.IsArray() && area.Count() >= 2;
            // Without a usable indexArea both ends are 0, so the pick is 0.
            const int64_t low = hasArea ? JsonReads::IntIfNumber(area[0], 0) : 0;
            const int64_t high = hasArea ? JsonReads::IntIfNumber(area[1], 0) : 0;
            // The stored battle's mission: the opener's extra parameters, else the paragraph's own.
            const JsonData& from = IsObj(extParJs) && extParJs.ContainsKey("missId") ? extParJs : normalPar;
            // A rand_index stored with the mission keeps its stage the same each time. At -1 one
            // is computed here and kept, so that MergeFightExtraJs can hand it on.
            int64_t rand = BattleServices::getMissIntChkDic(
                JsonReads::TextForm(from, "area"), JsonReads::TextForm(from, "missId"), "rand_index", -1);
            if (rand == -1) {
                rand = GetCityBarIDRand(city);
                extraRandBarIDIndex = rand;
            }
            // A range given upside down would divide by zero or less: its low end is the stage.
            const int64_t span = high - low + 1;
            // With the range [3, 7] and rand 42 the span is 5, 42 % 5 is 2, and the pick is 5;
            // randIDPre followed by "5" is the stage.
            const int64_t pick = span > 0 ? rand % span + low : low;
            barrierID = JsonReads::TextForm(obj, "randIDPre") + std::to_string(pick);
        }
    }
    std::string chosen = barrierID;
    const int64_t v = ClientVersion();
    // Ids containing "root0" have newer variants. From 1.2.1 on "_new121" is taken if that stage
    // exists; otherwise, for versions above 1.1.6, "_new" is taken unchecked, and the test below
    // covers its absence.
    if (v > MissionCondition::GetVersionValue("1.1.6") && barrierID.find("root0") != std::string::npos) {
        chosen = v >= MissionCondition::GetVersionValue("1.2.1") && StageExists(barrierID + "_new121")
                     ? barrierID + "_new121"
                     : barrierID + "_new";
    }
    // Falls back from the suffixed id to the plain one, then to "testStage". An empty id counts as
    // not existing, so it ends there too.
    if (!StageExists(chosen)) {
        if (StageExists(barrierID)) {
            chosen = barrierID;
            Logger::Error("use barrierID barrierID0 err barrierID0 = " + barrierID);
        } else {
            chosen = "testStage";
            Logger::Error("use testStage err barrierID0 = " + chosen);
        }
    }
    barrierID_Real = chosen;
    return barrierID_Real;
}

// From 1.1.7 on, "i1" fights on the map "root0" are not evaluated. The evaluate flag is tested
// before CaseReplay, which may have to build the battle.
bool ModPar_FightPreviewMod::CaseDoEvaluate() {
    if (ClientVersion() >= MissionCondition::GetVersionValue("1.1.7") && fightType == "i1" &&
        RCurMapInfo::GetMapID() == "root0")
        return false;
    return evaluate && !CaseReplay();
}

// localReplay answers first, so a replay is recognised even when its stored battle cannot be read.
bool ModPar_FightPreviewMod::CaseReplay() {
    if (localReplay) return true;
    const WarDataPtr war = warData();
    return war && war->isRePlay;
}

std::optional<std::string> ModPar_FightPreviewMod::GetNormalParEvalution() {
    if (!IsObj(normalPar)) return std::nullopt;
    if ((fightType == "storyFt1_persist" || fightType == "storyFt1_persistNear") &&
        normalPar.ContainsKey("area") && normalPar.ContainsKey("missId")) {
        const std::string area = JsonReads::TextForm(normalPar, "area");
        const std::string missId = JsonReads::TextForm(normalPar, "missId");
        if (BattleServices::isMissRunning(area, missId)) {
            // The stored round is shown plus one: 2 gives round 3. At 0, or when the mission is
            // not running, the paragraph's own "evalution" text is used.
            const int64_t round = BattleServices::getMissInt(area, missId, "fight_result_round", 0);
            if (round > 0)
                return LanguageCFG::GetText("WarChess_Evalute_storyFightRoundNum",
                                            Rep::GetRep("roundIndex", std::to_string(round + 1)));
        }
    }
    if (!normalPar.ContainsKey("evalution")) return std::nullopt;
    return JsonReads::ToOptionalText(normalPar["evalution"]);
}

std::optional<std::string> ModPar_FightPreviewMod::GetDownConditionText() const {
    if (!IsObj(normalPar) || !normalPar.ContainsKey("cond_text")) return std::nullopt;
    return JsonReads::ToOptionalText(normalPar["cond_text"]);
}

int64_t ModPar_FightPreviewMod::GetRpOwnerID() const {
    return IsObj(rpObj) ? JsonReads::LongIfNumber(rpObj, "role_id", 0) : 0;
}

// Each battle gets its own deep copy of the paragraph, so changes made to it there do not reach
// normalPar.
JsonData ModPar_FightPreviewMod::GetExtraObjClone() const {
    if (!IsObj(normalPar)) return JsonData(nullptr);
    JsonData copy = JsonData::NewObject();
    for (const auto& member : normalPar.Members())
        copy.SetJsonData(member.key.View(), JsonObjectUtils::Clone(member.value));
    return copy;
}

JsonData ModPar_FightPreviewMod::MergeFightExtraJs(JsonData extraJs) {
    if (!IsObj(extraJs)) return extraJs;
    if (fightType == "storyFt1_twoTeam0") {
        RFightCheckTerm::SetFightType(fightType);
        // Repeats the search of CreateWarDataJs. Keep the arguments of the two alike, or the index
        // handed on may differ from the team shown. -1 stands for no second team.
        const auto other = RFightCheck::GetCityOtherTeamExcept(
            city, GetTeamIndex(), RFightCheckTerm::decActionPower, RFightCheckTerm::decLife);
        extraJs.SetInt("extraTeamIndex1", other ? other->index : -1);
    }
    if (extraRandBarIDIndex != -1) extraJs.SetInt64("extraFightRandIndex", extraRandBarIDIndex);
    return extraJs;
}

// True with an empty message means there is no cost; true with a message means the player can pay
// and should be asked first. False leaves the message empty.
bool ModPar_FightPreviewMod::ChkCostEnough(std::string& askCostMsg) {
    askCostMsg.clear();
    JsonData cost = BattleServices::getRwdObjShowCloneFromExtraJs(extParJs);
    if (cost.IsNull()) return true;
    const bool enough = RWealth::IsEnough(cost, true);
    if (enough)
        askCostMsg = LanguageCFG::GetText("fightPreview_toFight_AskCostMsg",
                                          Rep::GetRep("costNames", RwdPm::GetRwdStringFromDataArr(cost, 0)));
    // The cost is a clone made for this call, so emptying it leaves extParJs whole.
    if (cost.IsObject() || cost.IsArray()) cost.Clear();
    return enough;
}

// No callback counts as accepted. A refusal keeps both callbacks, so the player can confirm again
// or cancel; acceptance drops both, so cancel cannot run afterwards.
bool ModPar_FightPreviewMod::DoConfirmCallFunc(const JsonData& extraJs) {
    if (!confirmCallFunc) return true;
    // The callback may set this record again or drop it: it runs from a copy.
    const auto confirm = confirmCallFunc;
    const bool accepted = confirm(JsonObjectUtils::Clone(extraJs));
    if (accepted) {
        confirmCallFunc = nullptr;
        cancelCallFunc = nullptr;
    }
    return accepted;
}

void ModPar_FightPreviewMod::DoCancelCallFunc() {
    // Taken out before it runs, so a second cancel, even from inside the callback, does nothing.
    auto cancel = std::move(cancelCallFunc);
    cancelCallFunc = nullptr;
    if (cancel) cancel();
}

// Must run before warData() for a stored battle, because only this step decodes fightDataBase64. A
// custom battle is handled after it and so has the last word on fightType and city.
void ModPar_FightPreviewMod::SortPar() {
    if (!fightDataBase64.empty()) {
        // A stored battle may come from another player: read only through the bounded inflate.
        try {
            _warDataJs = ByteArray::GetCompressJson(fightDataBase64);
        } catch (const std::exception& e) {
            Logger::Error(std::string("FightPreviewMod: the stored battle cannot be read: ") + e.what());
            _warDataJs = JsonData(nullptr);
        }
        const WarDataPtr war = warData();
        if (war && IsObj(war->additional)) {
            fightType = JsonReads::TextIfText(war->additional, "fightType");
            if (fightType.empty()) fightType = "storyFt1NoCity";
        }
    }
    if (customWarData) {
        if (IsObj(customWarData->additional)) {
            fightType = JsonReads::TextIfText(customWarData->additional, "fightType");
            city = JsonReads::TextIfText(customWarData->additional, "city");
        } else {
            fightType = "i1";
            city = RCurMapInfo::GetCapital();
        }
    }
    // An already set normalPar is kept. Otherwise the nested one is cloned, since the loop below
    // writes into it, and the outer mission keys replace its own.
    if (normalPar.IsNull() && IsObj(extParJs) && extParJs.ContainsKey("normalPar") &&
        IsObj(extParJs["normalPar"])) {
        normalPar = JsonObjectUtils::Clone(extParJs["normalPar"]);
        for (const char* key : {"area", "missId", "storyId", "parIndex", "city"})
            if (extParJs.ContainsKey(key)) normalPar.SetJsonData(key, JsonObjectUtils::Clone(extParJs[key]));
    }
}

// barrierID stays, so a stage picked from a range is not picked anew. A stored battle needs
// SortPar again after this.
void ModPar_FightPreviewMod::ClearIfResetPar() {
    barrierID_Real.clear();
    atkTeamIndex = -1;
    if (!_warDataJs.IsNull() && _warDataJs.IsObject()) _warDataJs.Clear();
    _warDataJs = JsonData(nullptr);
    _warData = nullptr;
    _warDataFailed = false;
    customWarData = nullptr;
}

// Skips the city's first character and reads the rest as a number: with role id 7, city "c12" and
// timestamp 7200 the result is 7 + 12 + 2 = 21. An unknown city or a rest that is not wholly
// numeric, such as "12a", adds 0.
int64_t ModPar_FightPreviewMod::GetCityBarIDRand(const std::string& city) {
    int64_t n = 0;
    if (city.size() > 1 && !RCurMapInfo::GetCityCFG(city).IsNull()) {
        const char* first = city.data() + 1;
        const char* last = city.data() + city.size();
        int64_t parsed = 0;
        const auto [end, ec] = std::from_chars(first, last, parsed);
        if (ec == std::errc() && end == last) n = parsed;
    }
    return (RBasic::role_id() + n + GameTime::GetTimestamp() / 3600) % 100;
}

// Only a fightTeamObj of style 1 gives a team; anything else gives null. The first king and the
// first doctor get their own places, and further ones stay among the ordinary generals. It reads
// barrierID_Real directly, so GetBarrierID must have run.
JsonData ModPar_FightPreviewMod::GetNormalFightTeamJs() const {
    const JsonData team = IsObj(extParJs) && extParJs.ContainsKey("normalPar") &&
                                  IsObj(extParJs["normalPar"]) &&
                                  extParJs["normalPar"].ContainsKey("fightTeamObj")
                              ? extParJs["normalPar"]["fightTeamObj"]
                              : JsonData(nullptr);
    if (!IsObj(team) || JsonReads::IntIfNumber(team, "style", -1) != 1) return JsonData(nullptr);
    std::string king, doctor;
    std::vector<std::string> ids;
    for (const std::string& genId : JsonReads::ToTextListIfKey(team, "genIDs", {})) {
        if (king.empty() && GenCFG::GetKingSign(genId) == 1)
            king = genId;
        else if (doctor.empty() && GenCFG::GetDoctor(genId) == 1)
            doctor = genId;
        else
            ids.push_back(genId);
    }
    int totalLife = 0;
    std::string captainID, teamName;
    return WarDataUtils::GetTeamJson(ids, king, doctor, totalLife, captainID, teamName, barrierID_Real);
}

JsonData ModPar_FightPreviewMod::CreateWarDataJs() {
    RFightCheckTerm::SetFightType(fightType);
    if (fightType == "ywt") {
        // The defender's team stays the record's: the battle gets its own copy.
        return WarDataUtils::CreateTeamListJsonWarData(
            RTeamDataSimple::GetTeamDataJsonFromSimpleTeamObj(norSimpleTeamObj),
            JsonObjectUtils::Clone(norDefTeamJs), RCurMapInfo::GetCapital(), GetBarrierID(), fightType,
            GetExtraObjClone());
    }
    if (fightType == "storyFt1_normal") {
        // Resolved in a statement of its own: the order in which arguments are evaluated is not
        // fixed, and GetNormalFightTeamJs needs the stage already set.
        const std::string stage = GetBarrierID();
        return WarDataUtils::CreateTeamListJsonWarData(GetNormalFightTeamJs(), JsonData(nullptr), city, stage,
                                                       fightType, GetExtraObjClone());
    }
    if (fightType == "storyFt1_twoTeam0") {
        const auto other = RFightCheck::GetCityOtherTeamExcept(
            city, GetTeamIndex(), RFightCheckTerm::decActionPower, RFightCheckTerm::decLife);
        if (!illegal_gen_ids) illegal_gen_ids.emplace();
        // Emptied before each build, so it holds only the ids reported for this team.
        illegal_gen_ids->clear();
        const auto team = WarDataUtils::GetFtTeamClsWithExtTeamIndex(
            GetTeamIndex(), other ? other->index : -1, *illegal_gen_ids);
        if (!team) {
            Logger::Error("FightPreviewMod: no second team stands idle in city " + city + " for " +
                          fightType);
            // Null makes warData() mark the build as failed, so the search is not repeated until a
            // reset.
            return JsonData(nullptr);
        }
        return WarDataUtils::GetBarrierFightDataAtkFightTeamCls(team.get(), city, GetBarrierID(), fightType,
                                                                GetExtraObjClone());
    }
    return WarDataUtils::GetBarrierFightData(GetTeamIndex(), city, GetBarrierID(), fightType,
                                             GetExtraObjClone());
}

}  // namespace tez
