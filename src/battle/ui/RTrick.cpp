/*
 * Reads the city's stratagem state out of the role data and turns player actions into one command
 * whose "type" tells the kinds apart: 0 draws, 1 uses, 2 resets. The readers pass through IsObj
 * and NumberOf, so a missing or misshapen state comes out as null, 0 or an empty list. Nothing is
 * cached here, so a caller sees a new state only by asking again after the server has updated the
 * role data.
 */
#include "battle/ui/RTrick.h"

#include <algorithm>

#include "config/LanguageCFG.h"
#include "config/tables/TrickCFG.h"
#include "core/NumberUtils.h"
#include "core/json/JsonReads.h"
#include "net/LongConnection.h"
#include "roledata/RAny.h"
#include "roledata/RDicValues.h"
#include "roledata/RTrickKey.h"
#include "roledata/readers/RBasic.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/TezModBase.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

namespace {

bool IsObj(const JsonData& js) {
    return !js.IsNull() && js.IsObject();
}

void Send(int type, const std::string& city, int index) {
    // A new body each time: the sender keeps what it is given.
    JsonData body = JsonData::NewObject();
    body.SetInt("type", type);
    body.SetString("city", city);
    // Only a use carries "index"; the 0 that draw and reset pass in is dropped here.
    if (type == 1) body.SetInt("index", index);
    LongConnection::PutCommand(RTrick::kCmd, body);
}

}  // namespace

bool RTrick::CaseTrickOpen() {
    return TezModBase::canModOpen(kOwner, "fightPreviewTrick", false, true);
}

JsonData RTrick::GetCityTrickObj(const std::string& cityID) {
    const JsonData js = RDicValues::GetJsonDataFromString(
        ru3_data_key::RTrickKey::trick_city_obj(RCurMapInfo::GetMapID(), cityID));
    return IsObj(js) ? js : JsonData(nullptr);
}

int RTrick::GetTrickTimesDay() {
    return static_cast<int>(RAny::GetDayAny("trick_times"));
}

int RTrick::GetCityZJTimesLeft(const std::string& city) {
    const int times = NumberUtils::TruncToInt(NumberOf(GetCityTrickObj(city), "times"));
    // With a city limit of 3 and 1 worked, the city leaves 2; with a day limit of 5 and 4 worked,
    // the day leaves 1, so the result is 1. The day limit depends on the VIP level.
    return std::min(TrickCFG::GetCityTimesLmt() - times,
                    TrickCFG::GetDayTrickTimesLmt(RBasic::GetVip()) - GetTrickTimesDay());
}

bool RTrick::CanResetCityTrick(const std::string& city) {
    // A city with no state reads as 0 times and is refused as well.
    if (NumberUtils::TruncToInt(NumberOf(GetCityTrickObj(city), "times")) == 0) {
        FlyUpText::AddFlyUpText(LanguageCFG::GetText("trick_reset_canNot_hasNoTricked"));
        return false;
    }
    return true;
}

void RTrick::TryResetCityTrick(const std::string& city, bool chkCanDo, bool askConfirm) {
    if (chkCanDo && !CanResetCityTrick(city)) return;
    if (askConfirm) {
        // The confirmation runs later, so it captures the city by value. It calls back with both
        // switches off, which goes straight to the send and cannot ask a second time.
        MessageManager::ShowConfirmMsg(
            kOwner, LanguageCFG::GetText("trick_reset_confirm_msg"),
            [city] { TryResetCityTrick(city, false, false); }, {}, {}, {}, {}, {},
            ModPar_CommonWindow::WindowType::Common, {}, ModPar_CommonWindow::kAlignCenter);
        return;
    }
    Send(2, city, 0);
}

void RTrick::StartTrickSelect(const std::string& city) {
    Send(0, city, 0);
}

void RTrick::TryUseTrick(const std::string& city, int index) {
    Send(1, city, index);
}

double RTrick::NumberOf(const JsonData& obj, std::string_view key) {
    return IsObj(obj) ? JsonReads::DoubleIfNumber(obj, key, 0) : 0;
}

JsonData RTrick::EffValues(const JsonData& cityTrickJs) {
    if (!IsObj(cityTrickJs) || !cityTrickJs.ContainsKey("eff_values")) return JsonData(nullptr);
    const JsonData eff = cityTrickJs["eff_values"];
    return IsObj(eff) ? eff : JsonData(nullptr);
}

std::vector<JsonData> RTrick::GenList(const JsonData& cityTrickJs) {
    std::vector<JsonData> out;
    if (!IsObj(cityTrickJs) || !cityTrickJs.ContainsKey("gen_list")) return out;
    const JsonData list = cityTrickJs["gen_list"];
    if (list.IsNull() || !list.IsArray()) return out;
    // An entry that is not an object becomes an empty object instead of being skipped, so
    // positions still match the server's list: [5, {...}] gives an empty object, then the real
    // one.
    for (int i = 0; i < list.Count() && out.size() < 3; ++i)
        out.push_back(IsObj(list[i]) ? list[i] : JsonData::NewObject());
    return out;
}

}  // namespace tez
