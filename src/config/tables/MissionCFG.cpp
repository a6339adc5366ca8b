/*
 * Finds mission entries by area and id and reads single members from them. GetMissCFG is the
 * centre: it maps the area to its real area, prefers a copy held by MissionCFGRep and otherwise
 * reads the area's table, and the readers of single members build on it. While a Pass object
 * lives, passMemo keeps the real area, name check and table of up to eight areas, so repeated
 * look-ups skip that work; an epoch number decides whether a kept area still counts.
 */
#include "config/tables/MissionCFG.h"

#include <array>

#include "config/Configures.h"
#include "config/GameCFG.h"
#include "config/tables/EntryMemo.h"
#include "config/tables/MissionCFGInfo.h"
#include "config/tables/MissionCFGRep.h"
#include "config/tables/MissionCFGTerm.h"
#include "config/tables/StoryCFG.h"
#include "config/tables/StoryParType.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "core/state/ProgramState.h"
#include "roledata/MissDicCls.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;

MissCFGCacheDirect MissCFGCacheDirect::cache;  // kept: refilled by each read

namespace {

// The configuration id the role record was made from, when it names another one.
std::string_view ConfigMissId(std::string_view missId, const MissDicCls* missDic) {
    // If the record was made from entry "m5" but missId is another id, the result is "m5". The
    // view points into missDic or missId and lives no longer than they do.
    return (missDic != nullptr && missDic->cfgMissId != missId) ? std::string_view(missDic->cfgMissId)
                                                                : missId;
}

// An entry's "city", kept per entry value.
EntryMemo<std::optional<std::string>> entryCities(8192);

std::optional<std::string> CityOf(const JsonData& cfg) {
    return entryCities.Find(
        cfg, [](const JsonData& entry) { return JsonReads::ToOptionalText(EntryMember(entry, "city")); });
}

// What GetMissCFG finds per area in the open pass: the real area, whether its name passes and
// its table. An id costs then the copies' check and one member look-up.
struct PassArea {
    // Equal to passMemo.epoch while the slot is in use; the start value 0 never matches inside a
    // pass, since opening one makes the number at least 1.
    uint64_t epoch = 0;
    std::string area, realArea;
    bool nameOk = false;
    JsonData table{nullptr};  // null: asked again (an absent table is not kept by the store either)
};
struct PassMemo {
    // Counts nested Pass objects; only the outermost one opens and closes the memo.
    int depth = 0;
    uint64_t epoch = 0;  // the last pass's number; areas of an older one are free
    std::array<PassArea, 8> areas;
};
ProgramState<PassMemo> passMemo{"MissionCFG.passMemo"};

JsonData LookUpMissCFG(std::string_view area, std::string_view missId) {
    // The real area once for the copies and the table: the timer asks this many times a record.
    const std::string realArea = MissionCFGInfo::GetRealArea(area);
    // Copies win over the table, and they are asked before the name check, so a copy is found even
    // under a name the store would refuse.
    JsonData copy = MissionCFGRep::GetRepMissCFG(realArea, missId);
    if (!copy.IsNull()) return copy;
    if (!Configures::CheckCfgName(realArea)) return nullptr;
    return EntryMember(GameCFG::GetConfig(realArea), missId);
}

// The area's entry in the open pass, made on first use; null when all are taken.
PassArea* PassAreaOf(std::string_view area) {
    PassArea* free = nullptr;
    for (PassArea& slot : passMemo.areas) {
        if (slot.epoch == passMemo.epoch) {
            if (slot.area == area) return &slot;
        } else if (free == nullptr) {
            free = &slot;
        }
    }
    // With eight areas in use a ninth gets no slot, and GetMissCFG falls back to LookUpMissCFG:
    // same answer, more work.
    if (free == nullptr) return nullptr;
    free->epoch = passMemo.epoch;
    free->area.assign(area);
    free->realArea = MissionCFGInfo::GetRealArea(area);
    free->nameOk = Configures::CheckCfgName(free->realArea);
    // The slot may still hold the table of another area from before ForgetPass; left there,
    // GetMissCFG would take it for this area's.
    free->table = nullptr;
    return free;
}

}  // namespace

MissionCFG::Pass::Pass() {
    // The number moves only when depth leaves 0, so a nested pass shares the areas of the outer
    // one.
    if (passMemo.depth++ == 0) ++passMemo.epoch;
}

MissionCFG::Pass::~Pass() {
    if (--passMemo.depth != 0) return;
    // Moved at the end too: a first pass runs as 1, closing makes it 2 and the next pass runs as
    // 3, so nothing kept under 1 matches again.
    ++passMemo.epoch;
    // An old table is not kept alive by the memo.
    for (PassArea& slot : passMemo.areas) slot.table = nullptr;
}

void MissionCFG::ForgetPass() {
    // Frees every slot at once without closing the pass: the next look-up works out the real area
    // and table anew. Needed when either changes in an open pass.
    ++passMemo.epoch;
}

uint64_t MissionCFG::PassEpoch() {
    // 0 means no open pass; inside one the number is at least 1, so a caller can tell whether
    // values it kept belong to the same pass.
    return passMemo.depth > 0 ? passMemo.epoch : 0;
}

const std::string& MissionCFGCity::GetMirrorKey(std::string_view MapID) {
    const std::string id(MapID);
    auto found = cacheMirrorKeys.find(id);
    // Map id "m2" gives "cityMirror_m2", built on the first request and kept.
    if (found == cacheMirrorKeys.end()) found = cacheMirrorKeys.emplace(id, "cityMirror_" + id).first;
    return found->second;
}

void MissCFGCacheDirect::SetCfgJs(std::string_view area_, std::string_view missID_) {
    area = area_;
    missID = missID_;
    const JsonData miss = MissionCFG::GetMissCFG(area, missID);
    legal = !miss.IsNull();
    // The object is reused, so the fields must be reset here, or a missing mission would show the
    // values of the mission read before.
    if (!legal) {
        name.clear();
        // An unknown mission gets an empty text; a known one without an icon gets nullopt below.
        genID = std::string();
        genName.clear();
        rwdIDArr = nullptr;
        hasFinishTerm = false;
        return;
    }
    name = JsonObjectUtils::GetString(miss, "name", "");
    genName = JsonObjectUtils::GetString(miss, "genName", "");
    rwdIDArr = JsonObjectUtils::GetChild(miss, "rwdIDArr");
    // Optional: a mission without a general has no "genIcon".
    const JsonData icons = JsonObjectUtils::GetChild(miss, "genIcon");
    genID = icons.IsNull() || !icons.IsArray() || icons.Count() == 0 ? std::nullopt
                                                                     : JsonReads::ToOptionalText(icons[0]);
    const JsonData ruleObj = JsonObjectUtils::GetChild(miss, "ruleObj");
    // Only the finish key of index 0 is looked for.
    hasFinishTerm =
        !ruleObj.IsNull() && JsonObjectUtils::IsObjContain(ruleObj, MissionCFGTerm::GetFinishKey(0));
}

JsonData MissionCFG::GetAreaMissCFGs(std::string_view area) {
    const std::string realArea = MissionCFGInfo::GetRealArea(area);
    // The area names a table, and so a cache file: refuse what the store would refuse.
    if (!Configures::CheckCfgName(realArea)) return nullptr;
    return GameCFG::GetConfig(realArea);
}

// Reads the table alone, passing by the copies of MissionCFGRep that GetMissCFG prefers.
JsonData MissionCFG::GetMissCFGDirect(std::string_view area, std::string_view missId) {
    return JsonObjectUtils::GetChild(GetAreaMissCFGs(area), missId);
}

JsonData MissionCFG::GetMissCFG(std::string_view area, std::string_view missId) {
    PassArea* memo = passMemo.depth > 0 ? PassAreaOf(area) : nullptr;
    if (memo == nullptr) return LookUpMissCFG(area, missId);
    // Copies are asked for on each call and not kept in the memo, so one made during the pass is
    // seen at once.
    JsonData copy = MissionCFGRep::GetRepMissCFG(memo->realArea, missId);
    if (!copy.IsNull()) return copy;
    if (!memo->nameOk) {
        // Refused again, with its error line, as outside a pass.
        (void)Configures::CheckCfgName(memo->realArea);
        return nullptr;
    }
    if (memo->table.IsNull()) memo->table = GameCFG::GetConfig(memo->realArea);
    return EntryMember(memo->table, missId);
}

JsonData MissionCFG::GetMissCFG(std::string_view area, std::string_view missId, const MissDicCls* missDic) {
    return GetMissCFG(area, ConfigMissId(missId, missDic));
}

JsonData MissionCFG::GetMissTermCFG(std::string_view area, std::string_view missID,
                                    std::string_view termKey) {
    return JsonObjectUtils::GetChild(JsonObjectUtils::GetChild(GetMissCFG(area, missID), "ruleObj"), termKey);
}

JsonData MissionCFG::GetMissionCache(std::string_view area) {
    return getMissionsCache(std::string(area));
}

int MissionCFG::GetMissType(std::string_view area, std::string_view missId, const MissDicCls* missDic) {
    const JsonData miss = GetMissCFG(area, missId, missDic);
    // -1 tells an unknown mission from one whose type is 0.
    return miss.IsNull() ? -1 : miss["type"].ToInt();
}

std::string MissionCFG::GetMissName(std::string_view area, std::string_view missId) {
    return JsonObjectUtils::GetString(GetMissCFG(area, missId), "name", "");
}

std::string MissionCFG::GetMissGenName(std::string_view area, std::string_view missId) {
    return JsonObjectUtils::GetString(GetMissCFG(area, missId), "genName", "");
}

std::optional<std::string> MissionCFG::GetMissGroup(std::string_view area, std::string_view missId) {
    return JsonReads::ToOptionalText(JsonObjectUtils::GetChild(GetMissCFG(area, missId), "group"));
}

int MissionCFG::GetMissGroupIndex(std::string_view area, std::string_view missId) {
    return JsonObjectUtils::GetInt(GetMissCFG(area, missId), "groupIndex", 0);
}

bool MissionCFG::IsMissNeedNotStart(std::string_view area, std::string_view missId) {
    // A mission without a group gives nullopt, which equals no group name, so the answer is false.
    return GetMissGroup(area, missId) == NEED_NOT_START_GROUP;
}

std::optional<std::string> MissionCFG::GetMissCity(std::string_view area, std::string_view missId,
                                                   const MissDicCls* missDic) {
    return CityOf(GetMissCFG(area, missId, missDic));
}

bool MissionCFG::IsDailyMission(std::string_view area, std::string_view missId) {
    const JsonData miss = GetMissCFG(area, missId);
    return !miss.IsNull() && miss["finishType"].ToInt() == FINISH_TYPE_ONCE_EVERYDAY;
}

int MissionCFG::GetTipColor(std::string_view area, std::string_view mID) {
    return JsonObjectUtils::GetInt(GetMissCFG(area, mID), "tipColor", 0);
}

int MissionCFG::GetStpTermNum(std::string_view area, std::string_view missId, int stpIndex) {
    const JsonData ruleObj = JsonObjectUtils::GetChild(GetMissCFG(area, missId), "ruleObj");
    if (ruleObj.IsNull() || !ruleObj.IsObject() || ruleObj.Count() == 0) return 0;
    // Counts t upward until a key is absent, so a gap ends the count: terms 0, 1 and 3 give 2.
    int t = 0;
    while (ruleObj.ContainsKey(MissionCFGTerm::GetStpTermKey(stpIndex, t))) ++t;
    return t;
}

bool MissionCFG::IsStpMission(std::string_view area, std::string_view missId) {
    return GetStpTermNum(area, missId, 0) != 0;
}

int MissionCFG::GetStpNum(std::string_view area, std::string_view missId) {
    // Steps must be numbered from 0 without a gap: with terms in steps 0, 1 and 3 the answer is 2,
    // as step 2 has none.
    int s = 0;
    while (GetStpTermNum(area, missId, s) != 0) ++s;
    return s;
}

JsonData MissionCFG::GetStpRwdIDList(std::string_view area, std::string_view missId, int StpIndex) {
    // A step's rewards are read from its term 0 alone.
    const JsonData term = GetMissTermCFG(area, missId, MissionCFGTerm::GetStpTermKey(StpIndex, 0));
    return JsonObjectUtils::GetChild(term, "tRwdIDArr");
}

MissCFGCacheDirect& MissionCFG::GetMissCFGValueDirect(std::string_view area, std::string_view missID) {
    // Each call refills the one shared object, so the reference shows the latest mission asked
    // for; copy what is needed before the next call.
    MissCFGCacheDirect::cache.SetCfgJs(area, missID);
    return MissCFGCacheDirect::cache;
}

std::vector<std::string> MissionCFG::GetMissRwdIDList(std::string_view Area, std::string_view mid,
                                                      std::vector<std::string>* rtnList) {
    std::vector<std::string> ids;
    const JsonData rewards = JsonObjectUtils::GetChild(GetMissCFG(Area, mid), "rwdIDArr");
    if (!rewards.IsNull()) {
        for (const JsonData& id : rewards.Elements()) ids.push_back(id.ToText());
    }
    // The caller's list is replaced, not added to; with no rewards it ends up empty.
    if (rtnList != nullptr) *rtnList = ids;
    return ids;
}

JsonData MissionCFG::GetMissOpenModNormalPar(std::string_view Area, std::string_view mid,
                                             std::string_view modName) {
    const JsonData storyId = JsonObjectUtils::GetChild(GetMissCFG(Area, mid), "actionData");
    // "actionData" names a story in the same area; when it is absent or empty there is no story to
    // search.
    if (storyId.IsNull() || storyId.ToText().empty()) return nullptr;
    const JsonData story = StoryCFG::GetStoryCFG(Area, storyId.ToText());
    if (story.IsNull()) return nullptr;
    for (const TezJson::JsonMember& m : story.Members()) {
        const JsonData& par = m.value;
        if (par["type"].ToInt() != StoryParType::OPEN_CLIENT_MOD) continue;
        const JsonData terms = par["termList"];
        // The first entry of the right type whose first term is modName decides, even if its
        // "normalPar" is absent and null comes back.
        if (terms.Count() > 0 && terms[0].ToString() == modName)
            return JsonObjectUtils::GetChild(par, "normalPar");
    }
    return nullptr;
}

}  // namespace tez
