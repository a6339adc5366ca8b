#include "config/tables/StoryCFG.h"

#include "config/GameCFG.h"
#include "config/tables/MissionCFG.h"
#include "config/tables/MissionCFGInfo.h"
#include "core/CoreExceptions.h"
#include "core/json/JsonObjectUtils.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

namespace {

// The area's copies, or null when the area has none.
StoryCFGRep::StoryCopies* CopiesOf(std::string_view area) {
    const auto found = StoryCFGRep::cacheRepStoryObj.find(std::string(area));
    return found == StoryCFGRep::cacheRepStoryObj.end() ? nullptr : &found->second;
}

// The slot of storyID, or null when the area's copies lack the key.
const JsonData* SlotOf(std::string_view area, std::string_view storyID) {
    StoryCFGRep::StoryCopies* copies = CopiesOf(area);
    if (copies == nullptr) return nullptr;
    const auto found = copies->find(std::string(storyID));
    return found == copies->end() ? nullptr : &found->second;
}

}  // namespace

JsonData StoryCFG::GetTotalStoryCFG(std::string_view area) {
    const std::optional<std::string> name = MissionCFGInfo::GetAreaStoryCFGName(area);
    return name ? GameCFG::GetConfig(*name) : JsonData(nullptr);
}

JsonData StoryCFG::GetStoryCFG(std::string_view area, std::string_view storyId) {
    const JsonData copy = StoryCFGRep::GetRepStoryCFG(MissionCFGInfo::GetRealArea(area), storyId);
    if (!copy.IsNull()) return copy;
    return JsonObjectUtils::GetChild(GetTotalStoryCFG(area), storyId);
}

JsonData StoryCFGRep::GetRepStoryCFG(std::string_view Area, std::string_view storyID) {
    if (const JsonData* slot = SlotOf(Area, storyID)) return *slot;
    if (MissionCFGInfo::CasePveDirectArea(Area)) {
        if (const JsonData* slot = SlotOf(MissionCFG::AREA_P_Pve, storyID)) return *slot;
    }
    return nullptr;
}

void StoryCFGRep::InitStaticDictCache(std::string_view area) {
    cacheRepStoryObj.try_emplace(std::string(area));
}

JsonData StoryCFGRep::CreateRepStoryCFG(std::string_view area, std::string_view storyID, const Rep* repObj) {
    InitStaticDictCache(area);
    StoryCopies& copies = cacheRepStoryObj[std::string(area)];
    const bool existed = copies.contains(std::string(storyID));
    JsonData& slot = copies[std::string(storyID)];
    // The slot is null while the story is read, so the copy is made from the table, not from
    // the old copy; an unknown story leaves the old copy in place.
    JsonData old = slot;
    slot = nullptr;
    const JsonData source = StoryCFG::GetStoryCFG(area, storyID);
    if (source.IsNull()) {
        slot = old;
        if (!existed) copies.erase(std::string(storyID));
        throw KeyNotFoundException("story not found: " + std::string(storyID));
    }
    if (!old.IsNull()) old.Clear();
    slot = JsonObjectUtils::GetStrReplacedValueBracket(JsonObjectUtils::Clone(source), repObj);
    return slot;
}

void StoryCFGRep::CreateRepStoryCFGList(std::string_view area, const JsonData& storyIDs, const Rep* repObj) {
    for (int i = storyIDs.Count() - 1; i >= 0; --i) CreateRepStoryCFG(area, storyIDs[i].ToText(), repObj);
}

void StoryCFGRep::ClearRepStoryCFG(std::string_view area, std::string_view storyID) {
    StoryCopies* copies = CopiesOf(area);
    if (copies == nullptr) return;
    const auto found = copies->find(std::string(storyID));
    if (found == copies->end()) return;
    JsonData copy = found->second;
    copies->erase(found);
    if (!copy.IsNull()) copy.Clear();
}

void StoryCFGRep::DisposeVirtualAreaStoryDict() {
    for (auto& [area, copies] : cacheRepStoryObj) {
        for (auto& [id, copy] : copies) {
            if (!copy.IsNull()) copy.Clear();
        }
        copies.clear();
    }
}

}  // namespace tez
