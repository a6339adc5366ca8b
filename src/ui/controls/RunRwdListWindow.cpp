/*
 * Turns reward data into fly-up notices or window requests. Show picks the path from the request's
 * style, while ShowCityGetRwdList takes a server value apart and asks for up to two windows. The
 * two hooks decide where those windows go: battleRunning is read once per call, and when it is
 * true both are passed to pushRecordMod instead of UIClass.
 */
#include "ui/controls/RunRwdListWindow.h"

#include "app/ApplicationState.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "core/Logger.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "roledata/RwdList.h"
#include "roledata/readers/RWealthExt.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/ModPar_RwdListWindowMod.h"
#include "ui/framework/UIClass.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;

// The caller's own style wins over the server's, and only -1 falls through to pmObj. For example,
// style 0 with {"style": 1} gives 0, and style -1 with the same options gives 1.
int32_t RwdShowPm::GetStyle() const {
    if (style != -1) return style;
    if (!pmObj.IsNull() && pmObj.IsObject() && pmObj.ContainsKey("style"))
        return JsonObjectUtils::GetInt(pmObj, "style", 0);
    return 0;
}

// The roll happens only while rwdDataArr is null, and its result is kept, so asking again returns
// the same rewards as long as the roll gave some.
JsonData RwdShowPm::GetRwdDataArr() {
    if (rwdDataArr.IsNull()) rwdDataArr = RwdList::GetRealRwdList(rwdID);
    return rwdDataArr;
}

void RunRwdListWindow::Show(const std::string& opener, RwdShowPm rwdShowPm) {
    if (rwdShowPm.GetStyle() == 1) {
        ShowTip(opener, rwdShowPm);
    } else {
        ShowNormal(opener, std::move(rwdShowPm));
    }
}

void RunRwdListWindow::ShowTip(const std::string& /*opener*/, const RwdShowPm& rwdShowPm) {
    const JsonData& arr = rwdShowPm.rwdDataArr;
    if (arr.IsNull() || !arr.IsArray()) return;
    for (int i = 0; i < arr.Count(); ++i) ShowObjTip(arr[i], false);
}

void RunRwdListWindow::ShowNormal(const std::string& opener, RwdShowPm rwdShowPm) {
    const JsonData entries = rwdShowPm.GetRwdDataArr();
    // An empty result opens nothing, so the player never gets a blank reward window.
    if (entries.IsNull() || !entries.IsArray() || entries.Count() == 0) return;
    auto par = std::make_shared<ModPar_RwdListWindowMod>();
    par->rwdDataArr = entries;
    UIClass::OpenUIMod(kRwdListWindowMod, par, opener, false);
}

void RunRwdListWindow::ShowObjTip(const JsonData& obj, bool playSound) {
    // A missing field falls back to type 0, an empty id or num 0, so an incomplete entry still
    // produces a notice.
    ShowTypeIDNumTip(JsonObjectUtils::GetInt(obj, "type", 0), JsonObjectUtils::GetString(obj, "id", ""),
                     JsonObjectUtils::GetLong(obj, "num", 0), playSound);
}

void RunRwdListWindow::ShowTypeIDNumTip(int32_t type, const std::string& id, int64_t num,
                                        bool /*playSound*/) {
    const std::string name = RWealthExt::GetTypeIDName(type, id, 1, 0);
    const std::string idSign = LanguageCFG::GetText("material_sign_txt", Rep::GetRep("id", id));
    const std::string text = LanguageCFG::GetText("wealth_TypeIDNumGetTip",
                                                  Rep::GetRep("name", name, "num", num, "idSign", idSign));
    FlyUpText::AddFlyUpText(text, {}, 0, {}, true, 0, "rwd_get_tip");
}

void RunRwdListWindow::ShowCityGetRwdList(const std::string& opener, const JsonData& cityGetRwdObj) {
    const bool isObject = !cityGetRwdObj.IsNull() && cityGetRwdObj.IsObject();
    // Absent keys become null values here, so the checks below need not look at the object again.
    const JsonData city =
        isObject && cityGetRwdObj.ContainsKey("city") ? cityGetRwdObj["city"] : JsonData(nullptr);
    const JsonData rewards =
        isObject && cityGetRwdObj.ContainsKey("rwdArr") ? cityGetRwdObj["rwdArr"] : JsonData(nullptr);
    JsonData generals(nullptr);
    if (isObject && cityGetRwdObj.ContainsKey("genArr")) {
        generals = cityGetRwdObj["genArr"];
    } else {
        // A push without its generals must not end the handler: the rest is still shown.
        Logger::Warning("ShowCityGetRwdList: no \"genArr\", shown as no generals");
    }
    const bool inBattle = battleRunning();
    // Only the city window depends on the game server login; the reward list further down is shown
    // without it.
    if (ApplicationState::CaseLoginedGameSrv()) {
        auto par = std::make_shared<ModPar_CityGetRwdListWindowMod>();
        par->genArr = generals;
        // A city id sent as a number reads as its digits.
        par->city = TezJson::JsonReads::TextForm(city);
        if (inBattle) {
            pushRecordMod(kCityGetRwdListWindowMod, par);
        } else {
            UIClass::OpenUIMod(kCityGetRwdListWindowMod, par, opener, true);
        }
    }
    // Comes after the city window on both routes, so the rewards follow the capture in the queue.
    if (!rewards.IsNull() && rewards.IsArray() && rewards.Count() > 0) {
        auto par = std::make_shared<ModPar_RwdListWindowMod>();
        par->rwdDataArr = rewards;
        if (inBattle) {
            pushRecordMod(kRwdListWindowMod, par);
        } else {
            UIClass::OpenUIMod(kRwdListWindowMod, par, opener, false);
        }
    }
}

void RunRwdListWindow::ResetForTests() {
    battleRunning.ResetForTests();
    pushRecordMod.ResetForTests();
}

}  // namespace tez
