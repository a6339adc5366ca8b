#include "equipment/base/RWorkEquips.h"

#include <utility>

#include "equipment/base/REquips.h"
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
    cacheDic.clear();
    const auto& worn = RoleDataClass::Instance().work_equips;
    if (!worn) return;
    for (const auto& [key, node] : *worn) {
        const auto* entry = dynamic_cast<const WorkEquipDicCls*>(node.get());
        if (entry != nullptr) cacheDic[entry->genId][entry->pos] = key;
    }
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
