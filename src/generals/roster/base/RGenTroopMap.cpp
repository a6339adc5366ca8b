/*
 * Reads a general's troop maps from its role record and joins them with the config tables for
 * caps, bonus text and reset returns. The lookups by position go from general to list to key, and
 * a gap at one of these steps yields a neutral value instead of a failure. Positions below 2 use
 * the main group's tables, the others those of the second group.
 */
#include "generals/roster/base/RGenTroopMap.h"

#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "core/NumberUtils.h"
#include "core/TextFormat.h"
#include "core/json/JsonReads.h"
#include "generals/roster/base/RGenerals.h"
#include "generals/roster/base/RosterTables.h"
#include "roledata/RwdPm.h"

namespace tez {

using TezJson::JsonReads;

namespace {

// False for a missing general too, so the caps then fall to the lower pair.
bool ViceUp(std::string_view genId) {
    const std::shared_ptr<GenDicCls> gen = RGenerals::GetGenData(genId, false);
    return gen && gen->vice_up == 1;
}

}  // namespace

std::string RGenTroopMap::GetTroopMapKey(int pos) {
    return "t" + std::to_string(pos);
}

std::shared_ptr<DataDictionary> RGenTroopMap::GetTroopMapList(std::string_view genId) {
    // The temporary pointer from GetGenData lives until the inner call returns, so the raw pointer
    // stays valid while it is read.
    return GetTroopMapList(RGenerals::GetGenData(genId, false).get());
}

std::shared_ptr<DataDictionary> RGenTroopMap::GetTroopMapList(const GenDicCls* genDic) {
    return genDic != nullptr ? genDic->troop_maps : nullptr;
}

std::shared_ptr<GenTroopMapDicCls> RGenTroopMap::GetTroopMapByPos(std::string_view genId, int pos) {
    const std::shared_ptr<DataDictionary> list = GetTroopMapList(genId);
    return list ? list->Get<GenTroopMapDicCls>(GetTroopMapKey(pos)) : nullptr;
}

int RGenTroopMap::GetTroopMapLevel(std::string_view genId, int pos) {
    const std::shared_ptr<GenTroopMapDicCls> map = GetTroopMapByPos(genId, pos);
    // -1 keeps "no map" apart from level 0, which GetTroopMapActiveNum counts as active.
    return map ? map->lv : -1;
}

int RGenTroopMap::GetTroopMapActiveNum(std::string_view genId, int type) {
    return GetTroopMapActiveNum(GetTroopMapList(genId), type);
}

int RGenTroopMap::GetTroopMapActiveNum(const std::shared_ptr<DataDictionary>& troopMapList, int type) {
    if (!troopMapList) return 0;
    // Inclusive bounds: 0 to 1 for type 0, 2 to 5 for other types.
    const int first = type == 0 ? 0 : 2;
    const int last = type == 0 ? 1 : 5;
    int n = 0;
    for (int pos = first; pos <= last; ++pos) {
        const std::shared_ptr<GenTroopMapDicCls> map =
            troopMapList->Get<GenTroopMapDicCls>(GetTroopMapKey(pos));
        if (map && map->lv >= 0) ++n;
    }
    return n;
}

int RGenTroopMap::GetActiveTopNum(std::string_view genId, int type) {
    return type == 0 ? GetActiveTopNumMain(genId) : GetActiveTopNumSecond(genId);
}

int RGenTroopMap::GetActiveTopNumMain(std::string_view genId) {
    return ViceUp(genId) ? 2 : 1;
}

int RGenTroopMap::GetActiveTopNumSecond(std::string_view genId) {
    return ViceUp(genId) ? 3 : 2;
}

int RGenTroopMap::GetTroopMapTopLv(int pos) {
    return roster::IntAt(roster::GenArray("troopMapTopLvArr"), pos, 0);
}

float RGenTroopMap::GetTroopMapNum(std::string_view genId, int pos) {
    const std::shared_ptr<GenTroopMapDicCls> map = GetTroopMapByPos(genId, pos);
    return map ? map->add : 0.0f;
}

int RGenTroopMap::GetTroopMapDef0(std::string_view genId) {
    // A bonus of 12.9 gives 12 here, while GetTroopMapAdd keeps one decimal for display.
    return NumberUtils::TruncToInt(GetTroopMapNum(genId, 0));
}

int RGenTroopMap::GetTroopMapDef1(std::string_view genId) {
    return NumberUtils::TruncToInt(GetTroopMapNum(genId, 1));
}

float RGenTroopMap::GetTroopMapAdd(std::string_view genId, int pos) {
    return static_cast<float>(NumberUtils::RoundHalfAwayFromZero(GetTroopMapNum(genId, pos), 1));
}

std::string RGenTroopMap::GetTroopMapAdd(std::string_view genId) {
    const std::shared_ptr<DataDictionary> list = GetTroopMapList(genId);
    if (!list) return {};
    std::string text;
    for (int pos = 0; pos < MAX_ZHANZHEN; ++pos) {
        const std::shared_ptr<GenTroopMapDicCls> map = list->Get<GenTroopMapDicCls>(GetTroopMapKey(pos));
        // A map at level 0 is active but gets no line; the text starts at level 1.
        if (!map || map->lv <= 0) continue;
        // A nonzero entry marks the position's bonus as a percentage; a missing entry reads as 0,
        // a plain number.
        const bool percent = roster::IntAt(roster::GenArray("troopMapAddTypeArr"), pos, 0) != 0;
        const std::string name = LanguageCFG::GetText("troopmapEffect" + std::to_string(pos));
        // Rounded as in the one-position overload, so both show the same figure: 2.25 becomes 2.3.
        const float add = static_cast<float>(NumberUtils::RoundHalfAwayFromZero(map->add, 1));
        text += TextFormat::Format(percent ? "{0}+{1}%" : "{0}+{1}", name, add) + "<br>";
    }
    return text;
}

TezJson::JsonData RGenTroopMap::GetTroopMapResetReturn(std::string_view genId, int pos, int lv, int activeNum,
                                                       int vipInt) {
    // With no active map there is nothing to give back; the test also keeps activeNum - 1 below
    // from going negative.
    if (activeNum < 1) return TezJson::JsonData::NewArray();
    const bool main = pos < 2;
    // The piece lists start at index 0, so activeNum 1 reads entry 0 and activeNum 2 reads entry
    // 1.
    const int pieces = roster::IntAt(
        roster::GenArray(main ? "troopMapActiveNumList0" : "troopMapActiveNumList1"), activeNum - 1, 0);
    TezJson::JsonData back = RwdPm::AddGenPiece(genId, pieces);
    // A map that was activated but not levelled gives back just the pieces.
    if (lv < 1) return back;
    const TezJson::JsonData prop = roster::GenArray("troopCostPropList");
    const TezJson::JsonData returns = roster::GenArray(main ? "troopVipReturnArr" : "troopVipReturnArr1");
    // The VIP arrays are read as every other one of the subsystem: the index clamped to the last
    // entry; none at all gives no prop.
    if (pos < 0 || pos >= prop.Count() || returns.Count() == 0) return back;
    const double percent = BasicCFG::GetVipIndexVal(returns, vipInt).ToDouble();
    const double cost =
        BasicCFG::GetCfgJsonInt("gen", main ? "troopCostNum" : "troopCostNum1", main ? 81 : 25);
    // The division comes before the truncation: 50 percent of 81 is 40.5 and gives 40. The level
    // decides whether the prop is given, not how many. The pieces are passed in so that both come
    // out in one list.
    return RwdPm::AddProp(JsonReads::TextForm(prop[pos]), NumberUtils::TruncToLong(percent * cost / 100),
                          back);
}

}  // namespace tez
