/*
 * Keeps one reward array as the control's own. ResetObjListRwd compares the offered array with the
 * shown one, swaps it in, multiplies and sorts it as asked, then redraws through RefreshUi.
 * SetDefault and ResetCurRwdArr take the same path with force set, so the equality check can't
 * stop them.
 */
#include "ui/controls/RwdCompBaseControl.h"

#include "config/RU3ConfigPrepare.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "roledata/RwdList.h"
#include "roledata/RwdPm.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

void RwdCompBaseControl::ResetObjListRwd(JsonData _rwdArr, float _times, bool _doNotSort, bool _force) {
    if (!_force && !rwdArr.IsNull() && JsonObjectUtils::Equal(rwdArr, _rwdArr)) {
        // Equal compares content, while != asks whether this is another array; the shown array
        // offered again must keep its entries.
        if (_rwdArr != rwdArr) RwdPm::DisposePm(_rwdArr);
        return;
    }
    if (!rwdArr.IsNull() && rwdArr != _rwdArr) RwdPm::DisposePm(rwdArr);
    // A null array becomes an empty list, so the steps below have an array to work on.
    JsonData array = _rwdArr.IsNull() ? RwdPm::GetEmptyObjs() : std::move(_rwdArr);
    if (_times != 1) array = RwdPm::GetMultiObjs(array, _times, true, 0);
    if (!_doNotSort) RwdPm::GetSortedList(array, 0);
    rwdArr = std::move(array);
    RefreshUi();
}

bool RwdCompBaseControl::SetDefault() {
    JsonData array(nullptr);
    if (!InputDefRwdJsonStr.empty()) {
        array = TezJson::JsonMapper::ToObject(InputDefRwdJsonStr);
    } else if (!InputDefRwdID.empty()) {
        array = RwdList::GetRealRwdList(InputDefRwdID);
    } else {
        return false;
    }
    ResetObjListRwd(array, 1, false, true);
    return true;
}

void RwdCompBaseControl::ResetCurRwdArr() {
    ResetObjListRwd(rwdArr, 1, false, true);
}

void RwdCompBaseControl::PrepareEditorConfig() {
    RU3ConfigPrepare::SetCfgSourceStyle();
}

void RwdCompBaseControl::ClearUICtrl() {
    TezCtrlExtend::ClearUICtrl();
    clickChildEvt = nullptr;
    RwdPm::DisposePm(rwdArr);
    rwdArr = JsonData(nullptr);
}

void RwdCompBaseControl::RefreshUi() {
    TezCtrlExtend::RefreshUi();
}

}  // namespace tez
