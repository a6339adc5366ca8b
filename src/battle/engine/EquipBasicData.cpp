/*
 * Turns an item's JSON entry into a shared read-only record and back again.
 */
#include "battle/engine/EquipBasicData.h"

namespace tez {

using TezJson::JsonData;

std::shared_ptr<const EquipBasicData> EquipBasicData::GetEquipBasicData(JsonData json) {
    // Both optional keys are filled in before the reads below, which then find them present.
    if (!json.ContainsKey("genId")) json.SetString("genId", "");
    if (!json.ContainsKey("fumo")) json.SetString("fumo", "");
    auto equip = std::make_shared<EquipBasicData>();
    equip->id = json["id"].ToText();
    equip->val0 = json["val0"].ToFloat();
    equip->val1 = json["val1"].ToFloat();
    equip->val2 = json["val2"].ToFloat();
    equip->val3 = json["val3"].ToFloat();
    equip->genId = json["genId"].ToText();
    equip->fumo = json["fumo"].ToText();
    return equip;
}

JsonData EquipBasicData::GetJson() const {
    JsonData json = JsonData::NewObject();
    json.SetString("id", id);
    json.SetDouble("val0", val0);
    json.SetDouble("val1", val1);
    json.SetDouble("val2", val2);
    json.SetDouble("val3", val3);
    json.SetString("genId", genId);
    // Left out when empty, which loses nothing: reading the entry back fills in the empty text
    // again.
    if (!fumo.empty()) json.SetString("fumo", fumo);
    return json;
}

}  // namespace tez
