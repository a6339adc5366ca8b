/*
 * Turns an object's type, id and count into the cell record of its kind. GetObjParam reads the
 * three from the JSON and hands over to GetObjTypeIDNumParam, which callers without JSON can use
 * directly. The kind's factory makes the record, then the card style and object are set on it.
 */
#include "ui/controls/ObjGridParam.h"

#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "ui/controls/EquipGridParam.h"
#include "ui/controls/GenGridParam.h"
#include "ui/controls/MoneyFoodEtcGridParam.h"
#include "ui/controls/PropGridParam.h"

namespace tez {

using TezJson::JsonObjectUtils;

std::shared_ptr<GridBaseParam> ObjGridParam::GetObjParam(const JsonData& obj, int cardStyle) {
    const int type = JsonObjectUtils::GetInt(obj, "type", 0);
    const std::string id = JsonObjectUtils::GetString(obj, "id", "");
    const int num = JsonObjectUtils::GetInt(obj, "num", 1);
    return GetObjTypeIDNumParam(type, id, num, obj, cardStyle);
}

std::shared_ptr<GridBaseParam> ObjGridParam::GetObjTypeIDNumParam(int type, const std::string& id, int num,
                                                                  const JsonData& obj, int cardStyle) {
    std::shared_ptr<GridBaseParam> pm;
    switch (type) {
        case 3:
            pm = PropGridParam::GetPropPm(id, num, obj);
            break;
        case 6:
            pm = GenGridParam::GetPiecePm(id, num, obj);
            break;
        case 9:
            pm = MoneyFoodEtcGridParam::GetPm(id, num, obj);
            break;
        case 11: {
            // The object may be null here, so its kind is checked before the key is looked up. The
            // count is not passed on for equipment.
            const bool hasKey = !obj.IsNull() && obj.IsObject() && obj.ContainsKey("equipKey");
            pm = EquipGridParam::GetParam(id, hasKey ? TezJson::JsonReads::TextIfText(obj, "equipKey") : "");
            break;
        }
        default:
            Logger::Error("未支持的type " + std::to_string(type));
            // Leaves before the shared lines below, which dereference pm.
            return nullptr;
    }
    pm->cardStyle = cardStyle;
    // Shares the caller's object: Dispose empties it for both, so pass a clone to keep the
    // original.
    pm->objJs = obj;
    return pm;
}

}  // namespace tez
