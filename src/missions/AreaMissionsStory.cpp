// The story a mission plays, the battle it stands for, its reward and cost lists, and the named
// values story texts show.
#include "missions/AreaMissions.h"
#include "missions/internal/JsonKinds.h"

#include <charconv>

#include "config/LanguageCFG.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/StoryCFG.h"
#include "core/Logger.h"
#include "missions/MissTermParam.h"
#include "roledata/DataDictionary.h"
#include "roledata/MissDicCls.h"
#include "roledata/RDicValues.h"
#include "roledata/RwdIDResorted.h"
#include "roledata/RwdList.h"
#include "roledata/RwdPm.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

namespace {

// Gives an owned string, needed for joining with + in log texts and for the keys of
// missRepValDict.
std::string Key(std::string_view s) {
    return std::string(s);
}

// The text of a JSON value: a string as it is, anything else its text form.
std::string TextOf(const JsonData& js) {
    // Ids may be written as strings or as numbers. Both come out as text, so an id 12 and an id
    // "12" match the same filter in GetValueFromDataArr.
    return js.IsString() ? js.GetString().str() : js.ToString();
}

// A number's value, 0 for anything else.
int64_t NumOf(const JsonData& js) {
    // The kind is tested before ToLong is called. Text is not parsed, so "5" written as a string
    // counts as 0.
    const JsonType t = js.GetJsonType();
    return t == JsonType::Int || t == JsonType::Long || t == JsonType::Double ? js.ToLong() : 0;
}

// Order and duplicates are kept, and an empty array gives an empty list.
std::vector<std::string> IdsOf(const JsonData& arr) {
    std::vector<std::string> ids;
    for (const JsonData& e : arr.Elements()) ids.push_back(TextOf(e));
    return ids;
}

// Ids remapped to their current reward ids and rolled (or previewed) into one new list.
JsonData ExpandIds(const JsonData& arr, bool justShowComp) {
    return RwdList::GetIndexListRwdList(RwdIDResorted::GetResortedIDList(IdsOf(arr)), justShowComp);
}

// Reads an array from the mission's configuration entry. A missing entry, a missing key and a
// value of another kind all give null, so callers need a single IsNull test before they use Count
// or Elements.
JsonData ConfigArray(std::string_view area, std::string_view missId, std::string_view key) {
    const AreaMissions::Record record = AreaMissions::GetMissObj(area, missId);
    // The record goes along because its cfgMissId can name another entry than missId does. Without
    // a record the look-up is by missId alone.
    const JsonData cfg = MissionCFG::GetMissCFG(area, missId, record.get());
    if (!IsJsonObject(cfg) || !cfg.ContainsKey(key)) return nullptr;
    const JsonData arr = cfg[key];
    return IsJsonArray(arr) ? arr : JsonData(nullptr);
}

// Parses a list that the record holds as JSON text under the key. Null tells the callers to go on
// to their next source.
JsonData RecordList(std::string_view area, std::string_view missId, std::string_view key) {
    const std::optional<std::string> text = AreaMissions::GetString(area, missId, key);
    return text ? RwdPm::GetRwdDataArrFromJsonStr(*text) : JsonData(nullptr);
}

// The count after "|": a decimal integer of at least 1, or -1; none otherwise.
std::optional<int> StoryCount(std::string_view piece) {
    int v = 0;
    // The whole piece has to be consumed: "3" gives 3, while "3x", " 3" and "+3" give none. A
    // number too large for int reports an error code and gives none as well.
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    if (ec != std::errc() || end != piece.data() + piece.size() || piece.empty()) return std::nullopt;
    // Of the values below 1 just -1 passes, since GetMissStoryID gives it a meaning of its own; 0
    // and -2 are refused.
    if (v < 1 && v != -1) return std::nullopt;
    return v;
}

bool StoryExists(std::string_view area, const std::string& storyId) {
    return !StoryCFG::GetStoryCFG(area, storyId).IsNull();
}

// The first paragraph, in key order, whose "normalPar" names a battle.
std::optional<std::string> StoryBatID(std::string_view area, const std::optional<std::string>& storyId) {
    if (!storyId || storyId->empty()) return std::nullopt;
    const JsonData story = StoryCFG::GetStoryCFG(area, *storyId);
    if (!IsJsonObject(story)) return std::nullopt;
    for (const auto& member : story.Members()) {
        const JsonData& par = member.value;
        if (!IsJsonObject(par) || !par.ContainsKey("normalPar")) continue;
        const JsonData np = par["normalPar"];
        // The search ends at the first hit. A paragraph that has "normalPar" but no "batId" does
        // not end it.
        if (IsJsonObject(np) && np.ContainsKey("batId")) return TextOf(np["batId"]);
    }
    return std::nullopt;
}

}  // namespace

// ---- story

std::optional<std::string> AreaMissions::GetMissStoryID(std::string_view area, std::string_view missId,
                                                        int storyType, int rndIndex) {
    // The story comes from the entry's "actionData", either a plain story id or an id with a count
    // of variants, as in "s5|3". A missing entry, a value that is no string or an empty one means
    // the mission has no story.
    const Record record = GetMissObj(area, missId);
    const JsonData cfg = MissionCFG::GetMissCFG(area, missId, record.get());
    if (!IsJsonObject(cfg) || !cfg.ContainsKey("actionData")) return std::nullopt;
    const JsonData action = cfg["actionData"];
    if (!action.IsString()) return std::nullopt;
    const std::string_view actionData = action.GetString().View();
    if (actionData.empty()) return std::nullopt;
    const size_t bar = actionData.find('|');
    // Without a count there is nothing to choose from, so rndIndex is ignored and index 0 is asked
    // for.
    if (bar == std::string_view::npos) return GetStoryRndIndex(area, actionData, storyType, 0);

    const std::string_view base = actionData.substr(0, bar);
    std::string_view rest = actionData.substr(bar + 1);
    // Anything from a second bar on is dropped: "s5|3|x" gives the base "s5" and the count "3".
    // With no second bar, find returns npos and substr keeps the whole rest.
    rest = rest.substr(0, rest.find('|'));
    int count = 1;
    if (const std::optional<int> parsed = StoryCount(rest)) {
        count = *parsed;
    } else {
        // Reached from taps and timers: a broken count must not stop the mission.
        Logger::Error("AreaMissions.GetMissStoryID: the story count of \"" + Key(actionData) +
                      "\" of mission " + Key(area) + " " + Key(missId) +
                      " is no whole number of at least 1; 1 is used");
    }
    // A count of -1 bypasses the choice: rndIndex is ignored and the base id is looked up with
    // index 0, as if no count were given.
    if (count == -1) return GetStoryRndIndex(area, base, storyType, 0);

    // Brings the index into 0 to count - 1. With a count of 3, -1 becomes 0, 1 stays 1 and 5
    // becomes 2.
    const int index = rndIndex < 0 ? 0 : (rndIndex >= count ? count - 1 : rndIndex);
    if (auto found = GetStoryRndIndex(area, base, storyType, index)) return found;
    // GetStoryRndIndex also accepts the names without an index, so this loop is reached only if
    // neither the wanted variant nor an unnumbered story exists. The other variants are then tried
    // upwards from 0: with a count of 3 and index 1, that is 0, then 2.
    for (int i = 0; i < count; ++i) {
        if (i == index) continue;
        if (auto found = GetStoryRndIndex(area, base, storyType, i)) return found;
    }
    return std::nullopt;
}

// Finds the most specific story that exists. For the id "s5", index 2 and a tail T of the story
// type, the names tried are "s5" + T + "_rnd2", "s5" + T, "s5_rnd2" and "s5", in that order. None
// means that the table has none of them.
std::optional<std::string> AreaMissions::GetStoryRndIndex(std::string_view area, std::string_view defStoryID,
                                                          int storyType, int rndIndex) {
    const std::string id(defStoryID);
    const std::string rnd = "_rnd" + std::to_string(rndIndex);
    // The range check guards the access to indexTailList. An unknown story type is logged but does
    // not end the search, which goes on with the names that carry no tail.
    if (storyType >= 0 && storyType < static_cast<int>(indexTailList.size())) {
        const std::string& tail = indexTailList[static_cast<size_t>(storyType)];
        if (std::string c = id + tail + rnd; StoryExists(area, c)) return c;
        if (std::string c = id + tail; StoryExists(area, c)) return c;
    } else {
        Logger::Error("AreaMissions.GetStoryRndIndex: no story type " + std::to_string(storyType) + " for " +
                      id);
    }
    if (std::string c = id + rnd; StoryExists(area, c)) return c;
    if (StoryExists(area, id)) return id;
    return std::nullopt;
}

// ---- battle

JsonData AreaMissions::GetMissBatCFG(std::string_view area, std::string_view missId) {
    // Without a record there is no battle configuration. With one, "customBatCfg" wins and
    // "customBatCfg_show" is read only when the former is null.
    if (!GetMissObj(area, missId)) return nullptr;
    const JsonData custom = GetJsonData(area, missId, "customBatCfg");
    if (!custom.IsNull()) return custom;
    return GetJsonData(area, missId, "customBatCfg_show");
}

// The record's own battle id wins. Otherwise the battle is taken from the paragraphs of the
// mission's stories.
std::optional<std::string> AreaMissions::GetMissBatID(std::string_view area, std::string_view missId) {
    const std::optional<std::string> batId = GetString(area, missId, "batId");
    if (batId && !batId->empty()) return batId;
    // The stories belong to the configuration entry, so they are looked up by its mission id. An
    // rndIndex of -1 is brought to 0 in GetMissStoryID, which makes the result the same on
    // repeated calls.
    const std::string cfgId = GetMissCFGMissID(area, missId);
    const std::optional<std::string> story0 = GetMissStoryID(area, cfgId, 0, -1);
    const std::optional<std::string> story1 = GetMissStoryID(area, cfgId, 1, -1);
    // The story of type 1 is asked before that of type 0, so its battle wins when both name one.
    if (auto found = StoryBatID(area, story1)) return found;
    if (auto found = StoryBatID(area, story0)) return found;
    // Reached only when the record's id is absent or empty. It is returned as it was read, so
    // callers can meet an empty string as well as none.
    return batId;
}

// ---- rewards and costs

JsonData AreaMissions::GetMissRwdDataArr(std::string_view area, std::string_view missId, bool justShowComp) {
    // The sources in order of rank: the finished list of the record, the reward ids of the record,
    // then the reward ids of the configuration. Null means that no source has anything.
    if (JsonData list = RecordList(area, missId, "rwdDataArrJson"); !list.IsNull()) return list;
    const JsonData ids = GetJsonData(area, missId, "rwdIDArrJson");
    // An array in the record settles the matter even if it is empty: the configuration is not read
    // then.
    if (IsJsonArray(ids)) return ExpandIds(ids, justShowComp);
    const JsonData cfgIds = ConfigArray(area, missId, "rwdIDArr");
    if (!cfgIds.IsNull()) return ExpandIds(cfgIds, justShowComp);
    return nullptr;
}

JsonData AreaMissions::GetMissCostDataArr(std::string_view area, std::string_view missId) {
    if (JsonData list = RecordList(area, missId, "costDataArrJson"); !list.IsNull()) return list;
    // Cost ids of the record are expanded as they are, without remapping.
    if (JsonData list = RecordList(area, missId, "costIDArrJson"); !list.IsNull()) return list;
    // Cost ids from the configuration do go through the remapping that reward ids get.
    const JsonData cfgIds = ConfigArray(area, missId, "costIDArr");
    if (!cfgIds.IsNull()) return ExpandIds(cfgIds, false);
    return nullptr;
}

JsonData AreaMissions::GetMissRwdOrCostArr(std::string_view area, std::string_view missId,
                                           std::string_view key, bool justShowComp) {
    // Plain rewards and costs have methods of their own. The keys after them are the current
    // step's rewards and, last, lists read from the record under the key itself.
    if (key == "rwdArr") return GetMissRwdDataArr(area, missId, false);
    if (key == "costArr") return GetMissCostDataArr(area, missId);
    if (key == "curStpRwdArr") {
        // Two ids are in play: the steps are defined under the configuration's mission id, while
        // the step the player has reached is read with missId.
        const std::string cfgId = GetMissCFGMissID(area, missId);
        if (!MissionCFG::IsStpMission(area, cfgId)) return nullptr;
        const JsonData ids =
            MissionCFG::GetStpRwdIDList(area, cfgId, static_cast<int>(GetStpIndex(area, missId)));
        // A step without reward ids gives null, not an empty list.
        if (!IsJsonArray(ids) || ids.Count() == 0) return nullptr;
        return ExpandIds(ids, justShowComp);
    }
    if (JsonData list = RecordList(area, missId, key); !list.IsNull()) return list;
    const bool totalRwd = key == "totalRwdDataArrJson";
    // For the two running totals a missing list still has an answer, built below. For any other
    // key the search ends here.
    if (!totalRwd && key != "totalCostDataArrJson") return nullptr;
    // Nothing accumulated yet: the rewards or costs themselves, each at 0. The list is built
    // here, so no one else's list changes.
    JsonData list = totalRwd ? GetMissRwdDataArr(area, missId, false) : GetMissCostDataArr(area, missId);
    if (!IsJsonArray(list)) return nullptr;
    // Only "num" is changed, so id and type still lead to a name and an icon. A reward of 50 shows
    // as 0 until a total is recorded, and an entry without "num" gets none.
    for (JsonData entry : list.Elements()) {
        if (IsJsonObject(entry) && entry.ContainsKey("num")) entry.SetInt("num", 0);
    }
    return list;
}

// Gives the remapped ids without expanding them to rewards. The record's array comes before the
// configuration's, as in GetMissRwdDataArr. None means there is no array, while an empty array
// gives an empty list.
std::optional<std::vector<std::string>> AreaMissions::GetMissRwdIDArr(std::string_view area,
                                                                      std::string_view missId) {
    JsonData ids = GetJsonData(area, missId, "rwdIDArrJson");
    if (!IsJsonArray(ids)) ids = ConfigArray(area, missId, "rwdIDArr");
    if (ids.IsNull()) return std::nullopt;
    return RwdIDResorted::GetResortedIDList(IdsOf(ids));
}

// Tests for rewards without building the list. In the record any text that is not empty counts and
// is not parsed; the configuration's array has to hold at least one id.
bool AreaMissions::CaseRwdDataArrExist(std::string_view area, std::string_view missId, bool) {
    for (std::string_view key : {"rwdDataArrJson", "rwdIDArrJson"}) {
        const std::optional<std::string> text = GetString(area, missId, key);
        if (text && !text->empty()) return true;
    }
    const JsonData cfgIds = ConfigArray(area, missId, "rwdIDArr");
    return !cfgIds.IsNull() && cfgIds.Count() > 0;
}

JsonData AreaMissions::GetRwdOrCostFromDataDictionary(const std::shared_ptr<DataDictionary>& strings,
                                                      std::string_view key) {
    // The map may be null, and a missing key is caught here, before the value is read.
    if (!strings || !strings->ContainsKey(key)) return nullptr;
    return RwdPm::GetRwdDataArrFromJsonStr(RDicValues::GetDictString(strings, key));
}

// ---- named values

AreaMissions::MissRepInfo::MissRepInfo(std::string_view area_, std::string_view missId_)
    : area(area_), missId(missId_) {
    const Record record = GetMissObj(area, missId);
    // Remembers the state of the record that later values are compared with; a mission without a
    // record counts as 0.
    clientCheckIndex = record ? record->clientCheckIndex : 0;
}

// The lists are handed to DisposePm before their slots are set to null, as the slots are the
// handles that this object has to them. The battle configuration is simply let go.
void AreaMissions::MissRepInfo::ClearValues() {
    for (JsonData* list : {&rwdArr, &costArr, &totalRwdArr, &totalCostArr}) {
        RwdPm::DisposePm(*list);
        *list = JsonData(nullptr);
    }
    batCfg = JsonData(nullptr);
}

// The record's clientCheckIndex serves as its change mark: while it is the same, the held values
// stay. A record that has gone counts as 0, so its going is noticed only if the remembered index
// was another number.
void AreaMissions::MissRepInfo::TryClearValueIfChanged() {
    const Record record = GetMissObj(area, missId);
    const int now = record ? record->clientCheckIndex : 0;
    if (now == clientCheckIndex) return;
    ClearValues();
    clientCheckIndex = now;
}

// Fetches one value anew and puts it into its slot. The names are the keys that
// GetMissRwdOrCostArr understands, plus "batCfg"; another name changes nothing.
void AreaMissions::MissRepInfo::ResetInfoValue(std::string_view valName) {
    if (valName == "batCfg") {
        batCfg = GetMissBatCFG(area, missId);
        return;
    }
    JsonData* slot = valName == "rwdArr"                 ? &rwdArr
                     : valName == "costArr"              ? &costArr
                     : valName == "totalRwdDataArrJson"  ? &totalRwdArr
                     : valName == "totalCostDataArrJson" ? &totalCostArr
                                                         : nullptr;
    if (slot == nullptr) return;
    // The old list must be disposed of before the assignment, which overwrites the handle to it.
    RwdPm::DisposePm(*slot);
    *slot = GetMissRwdOrCostArr(area, missId, valName, false);
}

// Reads one property of one entry in a reward or cost list. With v the entry must have that id;
// without it, any object will do.
JsonData AreaMissions::MissRepInfo::GetValueFromDataArr(const JsonData& dataArr, std::string_view valName,
                                                        std::optional<std::string_view> v) {
    const bool isNum = valName == "num";
    // The fallback keeps the kind of the answer: the number 0 for "num", an empty text for the
    // others.
    if (!IsJsonArray(dataArr)) return isNum ? JsonData(int64_t{0}) : JsonData("");
    JsonData chosen(nullptr);
    // Runs from the back, so the last match wins. For the ids 7, 8, 7 and v "7", the third entry
    // is taken; without v it is the third as well, being the last.
    for (int i = dataArr.Count() - 1; i >= 0; --i) {
        const JsonData entry = dataArr[i];
        if (!IsJsonObject(entry)) continue;
        if (v && !(entry.ContainsKey("id") && TextOf(entry["id"]) == *v)) continue;
        chosen = entry;
        break;
    }
    const std::string id =
        !chosen.IsNull() && chosen.ContainsKey("id") ? TextOf(chosen["id"]) : std::string();
    if (isNum) {
        if (chosen.IsNull() || !chosen.ContainsKey("num")) return JsonData(int64_t{0});
        return JsonData(NumOf(chosen["num"]));
    }
    // An array without a match gets this far too, and the sign is then asked for with an empty id.
    if (valName == "icon") return JsonData(LanguageCFG::GetSpecialSignTxt(RepVal(id)));
    if (valName == "name") {
        if (chosen.IsNull()) return JsonData("");
        // An entry that names no type is treated as type 0.
        const int32_t type = chosen.ContainsKey("type") ? static_cast<int32_t>(NumOf(chosen["type"])) : 0;
        return JsonData(RwdPm::GetTypeIDName(type, id, 0));
    }
    return JsonData("");
}

// Works in three steps: drop everything held if the record has changed, fetch the one list or
// configuration that the type needs, then read the value from it. The fetch happens on each call,
// so a value is not served from an earlier one.
JsonData AreaMissions::MissRepInfo::GetTypeValue(std::string_view type,
                                                 std::optional<std::string_view> par0) {
    TryClearValueIfChanged();
    using R = MissRepInfo;
    if (type == R::RWD_0_NUM || type == R::RWD_0_NAME || type == R::RWD_0_ICON) {
        ResetInfoValue("rwdArr");
        if (type == R::RWD_0_NUM) return GetValueFromDataArr(rwdArr, "num", par0);
        if (type == R::RWD_0_NAME) return GetValueFromDataArr(rwdArr, "name", par0);
        return IsJsonArray(rwdArr) ? GetValueFromDataArr(rwdArr, "icon", par0) : JsonData("");
    }
    if (type == R::TOTAL_RWD_0_NUM) {
        ResetInfoValue("totalRwdDataArrJson");
        return GetValueFromDataArr(totalRwdArr, "num", par0);
    }
    if (type == R::COST_0_NUM || type == R::COST_0_NAME || type == R::COST_0_ICON ||
        type == R::COST_LIST_NAME) {
        ResetInfoValue("costArr");
        if (type == R::COST_0_NUM) return GetValueFromDataArr(costArr, "num", par0);
        if (type == R::COST_0_NAME) return GetValueFromDataArr(costArr, "name", par0);
        if (type == R::COST_0_ICON) {
            return IsJsonArray(costArr) ? GetValueFromDataArr(costArr, "icon", par0) : JsonData("");
        }
        std::string names;
        if (IsJsonArray(costArr)) {
            for (const JsonData& entry : costArr.Elements()) {
                if (!IsJsonObject(entry)) continue;
                const int32_t t = entry.ContainsKey("type") ? static_cast<int32_t>(NumOf(entry["type"])) : 0;
                const std::string id = entry.ContainsKey("id") ? TextOf(entry["id"]) : std::string();
                // The separator goes in before a name once there is text, which leaves none at the
                // start or the end: two costs A and B give "A、B".
                if (!names.empty()) names += "、";
                names += RwdPm::GetTypeIDName(t, id, 0);
            }
        }
        return JsonData(names);
    }
    if (type == R::TOTAL_COST_0_NUM) {
        ResetInfoValue("totalCostDataArrJson");
        return GetValueFromDataArr(totalCostArr, "num", par0);
    }
    if (type == R::BAT_GEN_ID || type == R::BAT_GEN_NAME) {
        ResetInfoValue("batCfg");
        const std::string_view field = type == R::BAT_GEN_ID ? "sIcon" : "enemyName";
        // The field is turned into text whatever its kind, so a numeric "sIcon" works too.
        if (IsJsonObject(batCfg) && batCfg.ContainsKey(field)) return JsonData(TextOf(batCfg[field]));
        // When the battle or the field is missing, the name of the value type itself is returned
        // as the text.
        return JsonData(type);
    }
    // An unknown type gives the number 0, not null.
    return JsonData(0);
}

void AreaMissions::Init_AreaMissionRepVals() {
    running_AreaMissionRepVals = true;
}

void AreaMissions::Dispose_AreaMissionRepVals() {
    // The flag makes a second call harmless, and a call without Init before it does nothing.
    if (!running_AreaMissionRepVals) return;
    running_AreaMissionRepVals = false;
    // Each info gives up its lists before the map destroys it; clearing the map alone would skip
    // DisposePm.
    for (auto& [key, info] : missRepValDict) info->ClearValues();
    missRepValDict.clear();
}

// Each pair of area and mission gets one info, made at the first request and kept until
// Dispose_AreaMissionRepVals.
JsonData AreaMissions::GetMissRepInfoVal(std::string_view area, std::string_view missId,
                                         std::string_view valType, std::optional<std::string_view> par0) {
    // The key joins both ids, as in "P_Nor_Miss^open", so equal mission ids in different areas
    // stay apart.
    const std::string key = Key(area) + "^" + Key(missId);
    auto it = missRepValDict.find(key);
    if (it == missRepValDict.end())
        it = missRepValDict.emplace(key, std::make_unique<MissRepInfo>(area, missId)).first;
    return it->second->GetTypeValue(valType, par0);
}

namespace {

std::string TextValue(std::string_view area, std::string_view missId, std::string_view type) {
    return TextOf(AreaMissions::GetMissRepInfoVal(area, missId, type));
}

// A value that is not a number becomes 0 here, through NumOf.
int64_t NumValue(std::string_view area, std::string_view missId, std::string_view type) {
    return NumOf(AreaMissions::GetMissRepInfoVal(area, missId, type));
}

}  // namespace

// The getters from here on that read a MissRepInfo value pass no par0, so for a list they show its
// last entry, or for COST_LIST_NAME the names of all its entries.
int32_t AreaMissions::getMissRwdNum_fun(std::string_view area, std::string_view missId) {
    return static_cast<int32_t>(NumValue(area, missId, MissRepInfo::RWD_0_NUM));
}
std::string AreaMissions::getMissRwdName_fun(std::string_view area, std::string_view missId) {
    return TextValue(area, missId, MissRepInfo::RWD_0_NAME);
}
std::string AreaMissions::getMissRwdIcon_fun(std::string_view area, std::string_view missId) {
    return TextValue(area, missId, MissRepInfo::RWD_0_ICON);
}
int64_t AreaMissions::getMissCostNum_fun(std::string_view area, std::string_view missId) {
    return NumValue(area, missId, MissRepInfo::COST_0_NUM);
}
std::string AreaMissions::getMissCostName_fun(std::string_view area, std::string_view missId) {
    return TextValue(area, missId, MissRepInfo::COST_0_NAME);
}
std::string AreaMissions::getMissCostIcon_fun(std::string_view area, std::string_view missId) {
    return TextValue(area, missId, MissRepInfo::COST_0_ICON);
}
std::string AreaMissions::getMissCostListName_fun(std::string_view area, std::string_view missId) {
    return TextValue(area, missId, MissRepInfo::COST_LIST_NAME);
}
int64_t AreaMissions::getMissTotalRwdNum_fun(std::string_view area, std::string_view missId) {
    return NumValue(area, missId, MissRepInfo::TOTAL_RWD_0_NUM);
}
int64_t AreaMissions::getMissTotalCostNum_fun(std::string_view area, std::string_view missId) {
    return NumValue(area, missId, MissRepInfo::TOTAL_COST_0_NUM);
}
std::string AreaMissions::getMissBatGenId_fun(std::string_view area, std::string_view missId) {
    return TextValue(area, missId, MissRepInfo::BAT_GEN_ID);
}
std::string AreaMissions::getMissBatGenName_fun(std::string_view area, std::string_view missId) {
    return TextValue(area, missId, MissRepInfo::BAT_GEN_NAME);
}
// Comes from GetMissCity instead of a MissRepInfo; a mission without a city gives an empty text.
std::string AreaMissions::getMissCityName_fun(std::string_view area, std::string_view missId) {
    return GetMissCity(area, missId).value_or("");
}
int32_t AreaMissions::geMissNorAnyVal_fun(std::string_view area, std::string_view missId) {
    return GetMissValDataClsFromParKeyID(area, missId, "get_miss_nor_any_val", std::nullopt).num;
}

// ---- value records of parameter lists

MissValDataCls& AreaMissions::GetMissValDataClsFromParKeyID(std::string_view area, std::string_view missId,
                                                            std::optional<std::string_view> par0,
                                                            std::optional<std::string_view> par1) {
    // A single shared object is handed out by reference and is cleared by the next call, so
    // callers have to read or copy what they need before asking again.
    MissValDataCls& shared = MissValDataCls::Instance();
    shared.Dispose();
    // A par0 of none equals neither name, so it ends, like an unknown one, in the cleared object.
    if (par0 == "get_miss_total_cost")
        return GetMissValDataClsFromKeyRwdCostJsonArr(area, missId, "totalCostDataArrJson", par1);
    if (par0 == "get_miss_total_rwd")
        return GetMissValDataClsFromKeyRwdCostJsonArr(area, missId, "totalRwdDataArrJson", par1);
    return shared;
}

MissValDataCls& AreaMissions::GetMissValDataClsFromParKeyID(std::string_view area, std::string_view missId,
                                                            const JsonData& missValParList) {
    // The list holds the name of the value first and its argument second. A list that is too
    // short, or no array at all, yields none for the missing places.
    const std::optional<std::string> par0 = GetParIndex0(0, missValParList);
    const std::optional<std::string> par1 = GetParIndex0(1, missValParList);
    // Takes its argument by reference because the views point into par0 and par1, which live until
    // the call below has returned. A copy would leave them dangling.
    const auto view = [](const std::optional<std::string>& s) {
        return s ? std::optional<std::string_view>(*s) : std::nullopt;
    };
    return GetMissValDataClsFromParKeyID(area, missId, view(par0), view(par1));
}

MissValDataCls& AreaMissions::GetMissValDataClsFromKeyRwdCostJsonArr(std::string_view area,
                                                                     std::string_view missId,
                                                                     std::string_view jsonKey,
                                                                     std::optional<std::string_view> v) {
    MissValDataCls& shared = MissValDataCls::Instance();
    // For a mission without a record the shared object is cleared, so values of an earlier call do
    // not show through.
    if (!GetMissObj(area, missId)) {
        shared.Dispose();
        return shared;
    }
    const JsonData list = GetMissRwdOrCostArr(area, missId, jsonKey, false);
    return GetMissValDiataClsFromRwdDataArr(list, v);
}

MissValDataCls& AreaMissions::GetMissValDiataClsFromRwdDataArr(const JsonData& rwdDataArr,
                                                               std::optional<std::string_view>) {
    MissValDataCls& shared = MissValDataCls::Instance();
    if (rwdDataArr.IsNull()) shared.Dispose();
    return shared;
}

std::optional<std::string> AreaMissions::GetParIndex0(int index, const JsonData& ParList) {
    // Both bounds are tested before the access, so callers may ask for any index.
    if (!IsJsonArray(ParList) || index < 0 || index >= ParList.Count()) return std::nullopt;
    return TextOf(ParList[index]);
}

// Has the bounds of GetParIndex0 but uses ToString for each kind of entry, strings included, where
// GetParIndex0 takes a string's content directly.
std::optional<std::string> AreaMissions::GetIndexMissValPar(int index, const JsonData& ParList) {
    if (!IsJsonArray(ParList) || index < 0 || index >= ParList.Count()) return std::nullopt;
    return ParList[index].ToString();
}

}  // namespace tez
