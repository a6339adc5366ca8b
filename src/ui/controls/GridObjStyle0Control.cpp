/*
 * Turns an object's type, id and count into a record and shows it in one of three child cells. The
 * setters store the object in the fields and end in RefreshUi, which hides the three cells, builds
 * the record that suits the type and hands it to the matching cell.
 */
#include "ui/controls/GridObjStyle0Control.h"

#include "core/json/JsonObjectUtils.h"
#include "ui/controls/GenGridParam.h"
#include "ui/controls/GridGenStyle0Control.h"
#include "ui/controls/GridMoneyFoodEtcStyle0Control.h"
#include "ui/controls/GridPropStyle0Control.h"
#include "ui/controls/MoneyFoodEtcGridParam.h"
#include "ui/controls/ObjGridParam.h"
#include "ui/controls/PropGridParam.h"

namespace tez {

using platform::SceneObject;
using TezJson::JsonObjectUtils;

void GridObjStyle0Control::SetObjJs(const TezJson::JsonData& js, int _cardStyle) {
    SetObj(JsonObjectUtils::GetInt(js, "type", 0), JsonObjectUtils::GetString(js, "id", ""),
           JsonObjectUtils::GetInt(js, "num", 1), _cardStyle);
}

void GridObjStyle0Control::SetObj(int _type, const std::string& _id, int _num, int _cardStyle) {
    type = _type;
    id = _id;
    num = _num;
    cardStyle = _cardStyle;
    RefreshUi();
}

// The forced icon and quality are stored first because SetObj refreshes at once and reads them.
// They stay set afterwards, but RefreshUi uses them just while id is CUSTOM_IMG_QLT.
void GridObjStyle0Control::SetCustomProp(const std::string& iconUrl, int qlt, int _cardStyle) {
    iconUrl_force = iconUrl;
    qlt_force = qlt;
    SetObj(3, CUSTOM_IMG_QLT, 1, _cardStyle);
}

void GridObjStyle0Control::IntUiFunc() {
    GridProp = RequireChild("GridProp");
    GridMoney = RequireChild("GridMoney");
    GridGen = RequireChild("GridGen");
}

void GridObjStyle0Control::RefreshUi() {
    TezCtrlExtend::RefreshUi();
    // Hiding all three first means a changed type leaves no old cell showing, and a type without a
    // branch, such as 5, leaves the composite blank.
    for (SceneObject* cell : {GridProp, GridMoney, GridGen}) {
        if (cell != nullptr) cell->SetActive(false);
    }
    const TezJson::JsonData none(nullptr);
    std::shared_ptr<GridBaseParam> record;
    SceneObject* shown = nullptr;
    GridBaseControl* cell = nullptr;
    if (type == 3 || type == 11) {
        shown = GridProp;
        cell = shown != nullptr ? shown->GetComponent<GridPropStyle0Control>() : nullptr;
        if (id == CUSTOM_IMG_QLT) {
            auto custom = PropGridParam::GetPropPm(id, 1, none);
            custom->cardStyle = cardStyle;
            custom->backIndex_force = qlt_force;
            custom->iconUrl_force = iconUrl_force;
            record = custom;
        } else {
            record = ObjGridParam::GetObjTypeIDNumParam(type, id, num, none, cardStyle);
        }
    } else if (type == 6) {
        shown = GridGen;
        cell = shown != nullptr ? shown->GetComponent<GridGenStyle0Control>() : nullptr;
        record = GenGridParam::GetPiecePm(id, 1, none);
    } else if (type == 9) {
        shown = GridMoney;
        cell = shown != nullptr ? shown->GetComponent<GridMoneyFoodEtcStyle0Control>() : nullptr;
        record = MoneyFoodEtcGridParam::GetPm(id, 1, none);
    }
    // A missing child, control or record ends here with the cells still hidden.
    if (shown == nullptr || cell == nullptr || record == nullptr) return;
    // GetPiecePm and GetPm are not given the style, so it is set here for whichever branch ran.
    record->cardStyle = cardStyle;
    shown->SetActive(true);
    cell->SetGrid(record);
}

}  // namespace tez
