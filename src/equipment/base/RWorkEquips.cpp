#include "equipment/base/RWorkEquips.h"

#include <utility>
#include <vector>

#include "equipment/base/REquips.h"
#include "roledata/NodeCast.h"
#include "roledata/RoleDataClass.h"

namespace tez {

namespace {

// The key and entry of the first item in map order the general wears in the slot.
std::pair<std::string, std::shared_ptr<WorkEquipDicCls>> FirstWorn(std::string_view genId, int pos) {
    const auto& worn = RoleDataClass::Instance().work_equips;
    if (!worn) return {};
    for (const auto& [key, node] : *worn) {
        auto entry = std::dynamic_pointer_cast<WorkEquipDicCls>(node);
        if (entry && entry->genId == genId && entry->pos == pos) return {key, entry};
    }
    return {};
}

}  // namespace

std::shared_ptr<WorkEquipDicCls> RWorkEquips::GetWorkEquip(std::string_view equipKey) {
    const auto& worn = RoleDataClass::Instance().work_equips;
    return worn ? worn->Get<WorkEquipDicCls>(equipKey) : nullptr;
}

std::shared_ptr<WorkEquipDicCls> RWorkEquips::GetWorkEquip(std::string_view genId, int pos) {
    return FirstWorn(genId, pos).second;
}

void RWorkEquips::RefGenToEquip() {
    // The cache is a function of the worn entries' (key, general, slot) in map order: it is built
    // again only when those differ from the ones it was last built from. The general values call
    // this at every equipment sum, hundreds of times for one roster refresh.
    std::vector<WornEntry>& seen = wornSeen.Get();
    const auto& worn = RoleDataClass::Instance().work_equips;
    std::size_t n = 0;
    bool changed = false;
    if (worn) {
        for (const auto& [key, node] : *worn) {
            const auto* entry = NodeAs<WorkEquipDicCls>(node.get());
            if (entry == nullptr) continue;
            if (n == seen.size()) {
                seen.push_back({key, entry->genId, entry->pos});
                changed = true;
            } else if (WornEntry& was = seen[n];
                       was.pos != entry->pos || was.key != key || was.genId != entry->genId) {
                was = {key, entry->genId, entry->pos};
                changed = true;
            }
            ++n;
        }
    }
    if (n != seen.size()) {
        seen.resize(n);
        changed = true;
    }
    // A cache emptied by another hand (a reset) is built again too: built, it is empty only for no entry.
    if (!changed && cacheDic.Get().empty() == seen.empty()) return;
    cacheDic.clear();
    for (const WornEntry& entry : seen) cacheDic[entry.genId][entry.pos] = entry.key;
}

std::string RWorkEquips::GetWorkEquipKeyByPos(std::string_view genId, int pos, bool isUseCache) {
    if (isUseCache) {
        const auto gen = cacheDic.find(genId);
        if (gen == cacheDic.end()) return {};
        const auto slot = gen->second.find(pos);
        return slot != gen->second.end() ? slot->second : std::string();
    }
    return FirstWorn(genId, pos).first;
}

std::shared_ptr<EquipDicCls> RWorkEquips::GetGenEquipByPos(std::string_view genId, int pos) {
    const std::string key = GetWorkEquipKeyByPos(genId, pos, false);
    return key.empty() ? nullptr : REquips::GetEquip(key);
}

bool RWorkEquips::HasEquip(std::string_view genId) {
    for (int pos = 0; pos < GEN_MAX_EQUIP_POS; ++pos)
        if (GetWorkEquip(genId, pos)) return true;
    return false;
}

bool RWorkEquips::CaseZSWorked(std::string_view equipKey) {
    const std::shared_ptr<WorkEquipDicCls> entry = GetWorkEquip(equipKey);
    const std::shared_ptr<EquipDicCls> equip = REquips::GetEquip(equipKey);
    return entry && equip && entry->genId == equip->genId;
}

}  // namespace tez
