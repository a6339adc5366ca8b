#include "net/requests/ReqEquip.h"

#include "net/requests/ReqInfo.h"

namespace tez {

void ReqEquip::EquipFumoUnlock(std::string_view equipKey) {
    ReqInfo::Put("c2s_equip_fumo", param, "equipKey", equipKey);
}

void ReqEquip::EquipFumoRef(std::string_view equipKey) {
    ReqInfo::Put("c2s_equip_fumo_ref", param, "equipKey", equipKey);
}

void ReqEquip::EquipFumoSelect(std::string_view equipKey, int32_t selectIndex) {
    ReqInfo::Put("c2s_equip_fumo_select", param, "equipKey", equipKey, "selectIndex", selectIndex);
}

bool ReqEquip::TryEquipGuiYuanBatch(const TezJson::JsonData& equipKeyList) {
    ReqInfo::Put("c2s_equip_guiyuan_batch", param, "equipKeyList", equipKeyList);
    return true;
}

}  // namespace tez
