/*
 * Keeps generated mission entries in a tree of area, then configuration mission id, and finds them
 * again for MissionCFG's readers. Entries come from a table's mission with its placeholders
 * filled, from a synthetic story mission, or straight from the caller. The objects are shared and
 * change in place, so each method that changes them first calls MissionCFG::ForgetPass, or a
 * running pass could go on with old answers. Stories are copied and cleared along with their
 * mission on request.
 */
#include "config/tables/MissionCFGRep.h"

#include "config/tables/MissionCFG.h"
#include "config/tables/StoryCFG.h"
#include "core/CoreExceptions.h"
#include "core/StringUtils.h"
#include "core/json/JsonObjectUtils.h"
#include "core/state/ProgramState.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

// The group of the synthetic story missions that CreateCommonStoryMissCFG makes.
constexpr std::string_view kCommonStoryGroup = "storytest";

// The copy slot of missId in copies, or null; the slot itself may hold null.
JsonData Slot(const JsonData& copies, std::string_view missId) {
    return JsonObjectUtils::GetChild(copies, missId);
}

// A slot that holds null counts as held, which a plain null check on Slot could not tell from a
// missing one.
bool Holds(const JsonData& copies, std::string_view missId) {
    return !copies.IsNull() && copies.ContainsKey(missId);
}

}  // namespace

// Gives the live object of the area, not a copy: the writers below change the cache through it.
// Null until InitStaticDictCache has run for the area.
JsonData MissionCFGRep::AreaCopies(std::string_view Area) {
    if (cacheRepAreaMissCFGs.IsNull()) return nullptr;
    return JsonObjectUtils::GetChild(cacheRepAreaMissCFGs, Area);
}

// Needed before any write through AreaCopies. An area that already has copies keeps them.
void MissionCFGRep::InitStaticDictCache(std::string_view Area) {
    if (cacheRepAreaMissCFGs.IsNull()) cacheRepAreaMissCFGs = JsonData::NewObject();
    if (!cacheRepAreaMissCFGs.ContainsKey(Area))
        cacheRepAreaMissCFGs.SetJsonData(Area, JsonData::NewObject());
}

// Area is taken as it stands, without resolving the pseudo-area. With type 6 under "AREA_P_Pve"
// and type 7 under "storyCfg_root2", root2 gets 7 and root1 gets 6. A held null is returned too
// and stops the search.
JsonData MissionCFGRep::GetRepMissCFG(std::string_view Area, std::string_view CFGMissID) {
    const JsonData own = AreaCopies(Area);
    if (Holds(own, CFGMissID)) return Slot(own, CFGMissID);
    if (Area.starts_with("storyCfg_root")) {
        const JsonData pve = AreaCopies(MissionCFG::AREA_P_Pve);
        if (Holds(pve, CFGMissID)) return Slot(pve, CFGMissID);
    }
    return nullptr;
}

CacheRepMissValue& MissionCFGRep::CreateRepMissCFG(std::string_view Area, std::string_view CfgMissID,
                                                   const Rep* repObj, bool repStoryAuto) {
    MissionCFG::ForgetPass();  // copies change in place
    // The table's entry is read before the old copy goes, so an unknown mission changes nothing.
    const JsonData source = MissionCFG::GetMissCFGDirect(Area, CfgMissID);
    if (source.IsNull()) throw KeyNotFoundException("mission not found: " + std::string(CfgMissID));
    InitStaticDictCache(Area);
    JsonData copies = AreaCopies(Area);
    if (Holds(copies, CfgMissID)) {
        JsonData old = Slot(copies, CfgMissID);
        // Whoever still holds the old copy sees an empty object from here on.
        if (!old.IsNull()) old.Clear();
        copies.SetJsonData(CfgMissID, nullptr);
    }
    // The clone keeps the shared table entry as it is: "护送[who]" stays there while the copy reads
    // "护送张飞".
    JsonData copy = JsonObjectUtils::GetStrReplacedValueBracket(JsonObjectUtils::Clone(source), repObj);
    // Set after the filling, so the id stays exactly as configured even if it has a placeholder.
    copy.SetString("CfgMissID", CfgMissID);
    copies.SetJsonData(CfgMissID, copy);
    if (repStoryAuto) {
        // Read from the filled copy, so a placeholder in the story id is already replaced when the
        // story is copied.
        cacheRepMissValue.storyID = copy["actionData"].ToText();
        if (!cacheRepMissValue.storyID.empty())
            StoryCFGRep::CreateRepStoryCFG(Area, cacheRepMissValue.storyID, repObj);
    }
    // The two ids differ only when the configured one has a placeholder: "m_[who]" with who = 7
    // gives the real id "m_7".
    cacheRepMissValue.cfgMissID = CfgMissID;
    cacheRepMissValue.realMissID = StringUtils::GetReplacedStringBracket(CfgMissID, repObj);
    cacheRepMissValue.cfgJs = copy;
    return cacheRepMissValue;
}

// Needs no table entry. An entry already held under missID is reused, whatever made it, and only
// its story changes.
JsonData MissionCFGRep::CreateCommonStoryMissCFG(std::string_view Area, std::string_view missID,
                                                 std::string_view storyID) {
    MissionCFG::ForgetPass();  // copies change in place
    InitStaticDictCache(Area);
    JsonData copies = AreaCopies(Area);
    JsonData entry = Slot(copies, missID);
    if (!Holds(copies, missID)) {
        entry = JsonData::NewObject();
        entry.SetString("CfgMissID", missID);
        entry.SetInt("type", 0);
        entry.SetString("group", kCommonStoryGroup);
        entry.SetInt("groupIndex", 0);
        // 0 is MissionCFG::FINISH_TYPE_ONLY_ONCE.
        entry.SetInt("finishType", 0);
        entry.SetString("city", "innerCity");
        entry.SetString("name", "测试剧情任务");
        entry.SetJsonData("genIcon", JsonData::NewArray());
        entry.SetString("genName", "");
        // 0 is MissActionType::PLAY_STORY; the story to play is in "actionData".
        entry.SetInt("actionType", 0);
        entry.SetJsonData("rwdIDArr", JsonData::NewArray());
        entry.SetJsonData("ruleObj", JsonData::NewObject());
        copies.SetJsonData(missID, entry);
    }
    // Outside the branch, so a second call switches the story in the same object and earlier
    // holders see it.
    entry.SetString("actionData", storyID);
    return entry;
}

void MissionCFGRep::ClearRepMissCFG(std::string_view Area, std::string_view CFGMissID, bool clearStoryAuto) {
    MissionCFG::ForgetPass();  // copies change in place
    JsonData copies = AreaCopies(Area);
    // Without a copy in this very area nothing happens, to the story either; one under the
    // pseudo-area is not looked for.
    if (!Holds(copies, CFGMissID)) return;
    JsonData copy = Slot(copies, CFGMissID);
    // Taken before Clear, which would empty the field.
    const std::string storyID = JsonObjectUtils::GetString(copy, "actionData", "");
    copies.Remove(CFGMissID);
    if (!copy.IsNull()) copy.Clear();
    if (clearStoryAuto && !storyID.empty()) StoryCFGRep::ClearRepStoryCFG(Area, storyID);
}

// Puts js in the slot as given: no placeholder is filled, no "CfgMissID" is added and the mission
// need not exist in the table.
void MissionCFGRep::SetRepMissCFGDirect(std::string_view Area, std::string_view missID, const JsonData& js) {
    MissionCFG::ForgetPass();  // copies change in place
    InitStaticDictCache(Area);
    AreaCopies(Area).SetJsonData(missID, js);
}

void MissionCFGRep::ResetForTests() {
    // The tree is dropped whole, so a pass must not keep answers found in it.
    MissionCFG::ForgetPass();  // copies change in place
    cacheRepAreaMissCFGs = nullptr;
    cacheRepMissValue = CacheRepMissValue();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"MissionCFGRep.ResetForTests", [] { MissionCFGRep::ResetForTests(); }};
}  // namespace

}  // namespace tez
