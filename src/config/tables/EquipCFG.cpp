/*
 * Works out equipment data from the "equipBag" table, the basic tables and the prop getters:
 * costs, returned materials, upgrade results and stat texts. Much of it hangs on two numbers of an
 * item, its quality, which indexes price and count lists, and its position from
 * GetCalcPositonIndex, which picks the stat keys and the bonus ratio. For stat texts,
 * CalcEquipValues has GetEquipValDict build tuples of key, total, base and bonus, then formats
 * each through CalcStyleStatusKNameValues and GetStyleStr. That path writes shared static buffers,
 * so its calls must not overlap.
 */
#include "config/tables/EquipCFG.h"

#include <optional>

#include "config/ExcelCfgInfo.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/BasicCFG.h"
#include "config/tables/GenCFG.h"
#include "config/tables/NumTextUtils.h"
#include "config/tables/PropCFG.h"
#include "core/ArrayUtils.h"
#include "core/ListUtils.h"
#include "core/NumberUtils.h"
#include "core/TextFormat.h"
#include "core/json/JsonObjectUtils.h"
#include "core/json/JsonReads.h"
#include "core/json/StpKeys.h"
#include "roledata/RwdList.h"
#include "roledata/RwdPm.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonObjectUtils;
using TezJson::JsonReads;
using TezJson::StpKeys;
using K = EquipStatusKList;

// Keyed by the position from GetCalcPositonIndex. The four slots line up with val0 to val3 of
// GetEquipValDict, and an unset slot yields no stat line even if its value is not 0. Only position
// 2 uses all four, which is why the bonus code treats it apart.
const std::map<int, EquipStatusKList> EquipCFG::IndexStatusKList = {
    {0, EquipStatusKList({K::att0, K::att1, std::nullopt, std::nullopt}, "")},
    {1, EquipStatusKList({K::att0, K::att1, std::nullopt, std::nullopt}, "")},
    {2, EquipStatusKList({K::att0, K::att1, K::def0, K::def1}, "")},
    {3, EquipStatusKList({K::def0, K::def1, std::nullopt, std::nullopt}, "")},
    {4, EquipStatusKList({K::damage0Ratio, K::damage1Ratio, std::nullopt, std::nullopt}, "")},
    {5, EquipStatusKList({K::damage0ReduceRatio, K::damage1ReduceRatio, std::nullopt, std::nullopt}, "")},
};

namespace {

// The percentage keys are scaled by 0.01 as the single-precision constant, widened.
constexpr double kPercentScale = static_cast<double>(0.01f);

// Goes through equipBag() on each call and keeps no copy here, so these reads follow whatever
// table GameCFG currently returns.
JsonData At(std::string_view section, std::string_view key) {
    return JsonObjectUtils::GetStpChild(EquipCFG::equipBag(), StpKeys::GetKeys(section, key));
}

JsonData Other(std::string_view key) {
    return At("other", key);
}

bool IsFilledArray(const JsonData& arr) {
    return !arr.IsNull() && arr.IsArray() && arr.Count() > 0;
}

// Entry index of an array, the last one at or past the end; 0 without entries.
int ClampedInt(const JsonData& arr, int index) {
    return IsFilledArray(arr) ? BasicCFG::GetIndexInt(arr, index) : 0;
}

// Reads the "public" section of the basic tables, not of the equipBag table that At uses. A
// missing or empty list gives 0.
int VipInt(std::string_view key, int vipLv) {
    const JsonData arr = BasicCFG::GetCfgJson("public", key);
    return IsFilledArray(arr) ? BasicCFG::GetVipIndexInt(arr, vipLv) : 0;
}

// The node may be one id as plain text or a list of ids. Plain text must match as a whole; null
// matches nothing.
bool ListsText(const JsonData& node, std::string_view s) {
    if (node.IsNull()) return false;
    if (node.IsString()) return node.GetString().View() == s;
    return GenCFG::CaseInStrListJs(s, node);
}

// Signed puts a plus before zero and positive numbers, Plain never does. Both leave the value
// unscaled, so percentages must already be multiplied by 100.
std::string Signed(double v, std::string_view tail) {
    return EquipCFG::GetNumValStr(v, 1, tail, "F1", 1);
}
std::string Plain(double v, std::string_view tail) {
    return EquipCFG::GetNumValStr(v, 0, tail, "F1", 1);
}

}  // namespace

// ---- table reads

JsonData EquipCFG::equipBag() {
    return GameCFG::GetConfig(ExcelCfgInfo::equipBag);
}

JsonData EquipCFG::GetEquipExclusiveVal() {
    return At("public", "equipExclusiveVal");
}

double EquipCFG::GetEquipExclusiveVal(std::string_view equipID) {
    const JsonData arr = GetEquipExclusiveVal();
    const int p = GetCalcPositonIndex(equipID);
    // The position can lie outside the list, since GetCalcPositonIndex may return a negative
    // number or one above 5. Such an item has ratio 0, that is, no bonus.
    if (arr.IsNull() || !arr.IsArray() || p < 0 || p >= arr.Count()) return 0;
    return JsonReads::ToNumber(arr[p]);
}

JsonData EquipCFG::GetEquBubbleBuyPriceArr() {
    return Other("bubbleBuyPriceArr");
}

JsonData EquipCFG::GetEquBasicShowIDs() {
    return Other("equBasicShowIDs");
}

const EquipStatusKList* EquipCFG::GetIndexEquipStatusKList(int index) {
    // The pointer leads into the static map, so callers must not free it. Null means the position
    // has no stat keys.
    auto it = IndexStatusKList.find(index);
    return it == IndexStatusKList.end() ? nullptr : &it->second;
}

bool EquipCFG::CaseEquipOrBasic(std::string_view equipID) {
    const int mainType = PropCFG::GetPropMainType(equipID);
    return mainType == 1 || mainType == 4;
}

bool EquipCFG::CaseEquipShowValues(std::string_view equipID) {
    return !PropCFG::GetPropDecId(equipID).empty();
}

int EquipCFG::GetEquBasicPutPower(std::string_view equBasicID) {
    return JsonReads::ToIntIfPresent(
        JsonObjectUtils::GetStpChild(equipBag(), StpKeys::GetKeys("equipBasic", equBasicID, "put_power")), 0);
}

int EquipCFG::GetEquipPieceZSNum(std::string_view equipID) {
    // A quality past the end of the list takes the last count: with 4 entries, quality 6 reads
    // index 3.
    return ClampedInt(Other("zs_piece_nums"), PropCFG::GetPropQuality(equipID));
}

bool EquipCFG::CanGenPieceZSAdd(std::string_view genID) {
    // Quality is tried first, and the extra id list can only admit more ids, never shut one out.
    // Without a configured minimum the bound is 0, so any quality of 0 or more passes.
    if (GenCFG::GetQlt(genID) >= JsonReads::ToIntIfPresent(Other("zs_piece_qlt_min"), 0)) return true;
    return GenCFG::CaseInStrListJs(genID, Other("zs_piece_ids_other"));
}

std::string EquipCFG::GetQltName(std::string_view propID) {
    return GetIndexQltName(PropCFG::GetPropQuality(propID));
}

std::string EquipCFG::GetIndexQltName(int qlt) {
    return JsonReads::TextForm(
        ListUtils::GetIndexVal(BasicCFG::GetCfgJson("public", "equipQltNames"), qlt, false));
}

std::string EquipCFG::GetQltAndName(std::string_view equipId, bool qltColor) {
    std::string text = TextFormat::Format("({0}){1}", GetQltName(equipId), PropCFG::GetPropName(equipId));
    if (!qltColor) return text;
    // The colour follows the shown quality, which can be higher than the one named in the
    // brackets, as GetQltName uses the raw quality.
    return LanguageCFG::AddQualityColor(text, GetEquipShowQlt(equipId), 1);
}

std::string EquipCFG::GetCorlorName(std::string_view equipId) {
    int backIndex = 0;
    std::string color;
    // Fills both variables, but only the colour is used here; backIndex is there because the call
    // needs somewhere to put it.
    BasicCFG::CalcGridItemValues(equipId, backIndex, color);
    return LanguageCFG::AddColorStr(PropCFG::GetPropName(equipId), color);
}

int EquipCFG::GetEquipShowQlt(std::string_view equipId) {
    const int q = PropCFG::GetPropQuality(equipId);
    // Other main types keep their raw quality, without the shift or the cap below.
    if (PropCFG::GetPropMainType(equipId) != 1) return q;
    // Extension type 4 is shown three steps higher, so quality 2 becomes 5 before the cap. The cap
    // keeps the shifted number within the qualities of ordinary equipment.
    const int shown = PropCFG::GetPropExtType(equipId) == 4 ? q + 3 : q;
    return shown > EQUIP_TOP_QUALITY ? EQUIP_TOP_QUALITY : shown;
}

bool EquipCFG::CaseTopQuality(std::string_view equipID) {
    const int q = PropCFG::GetPropQuality(equipID);
    // Position 5 has its own top quality. The comparison takes the raw quality, not the shifted
    // one from GetEquipShowQlt.
    return GetCalcPositonIndex(equipID) == 5 ? q >= EQUIP_TOP_QUALITY_BW : q >= EQUIP_TOP_QUALITY;
}

int EquipCFG::GetEquipCoolHour() {
    // The role's current VIP level picks the entry, unlike the getters below, which take the level
    // from the caller.
    return JsonReads::ToIntIfPresent(
        ArrayUtils::GetValueInArray(BasicCFG::GetRoleVip(),
                                    BasicCFG::GetCfgJson("public", "vip_equip_removalCD_hours")),
        0);
}

int EquipCFG::GetVip_equip_conf_times_tops(int vipLv) {
    return VipInt("vip_equip_conf_times_tops", vipLv);
}

int EquipCFG::GetVip_equip_mat_day_add_tops(int vipLv) {
    return VipInt("vip_equip_mat_day_add_tops", vipLv);
}

int EquipCFG::GetVip_equip_conf_add_times_per_hour(int vipLv) {
    return VipInt("vip_equip_conf_add_times_per_hour", vipLv);
}

void EquipCFG::CalcBuyPutPowerValues(int times, int& prize, int& powerBuyNum, int& buyTimesLimit) {
    // Once times runs past the price list, the last price keeps applying. The daily limit is only
    // reported; comparing it with times is left to the caller.
    prize = ClampedInt(Other("powerBuyPrizes"), times);
    powerBuyNum = JsonReads::ToIntIfPresent(Other("powerBuyNum"), 0);
    buyTimesLimit = JsonReads::ToIntIfPresent(Other("dayBuyTimes_BuyPutPower"), 0);
}

// ---- cost and return arrays

JsonData EquipCFG::GetEquipZSCostArrClone_Gold(std::string_view equipID) {
    // The price goes by the item's quality, and qualities past the list pay the last price.
    return RwdPm::AddMaterial("gold", ClampedInt(Other("zs_gold_prizes"), PropCFG::GetPropQuality(equipID)));
}

JsonData EquipCFG::GetEquipZSCostArrClone_Card() {
    return RwdList::GetRealRwdList(JsonReads::TextForm(Other("zs_extCostID")));
}

JsonData EquipCFG::GetEquipZSCostArrClone_GenPiece(std::string_view genID, int64_t pieceNum) {
    return RwdPm::AddGenPiece(genID, pieceNum);
}

JsonData EquipCFG::GetEquipZSExtGetPriceClone() {
    return RwdPm::AddMaterial("gold", JsonReads::ToIntIfPresent(Other("zs_gy_zjlpCost"), 0));
}

JsonData EquipCFG::GetEquipZSExtraCostClone(int type, std::string_view equipID, std::string_view genID) {
    // Types 1, 2 and 3 each give a single part of the cost: gold, card or pieces. Any other type
    // gives all three merged.
    switch (type) {
        case 2:
            return GetEquipZSCostArrClone_Card();
        case 1:
            return GetEquipZSCostArrClone_Gold(equipID);
        case 3:
            // Pieces need an owner, so without a genID there is no piece cost. In the merged case
            // this null is what gets handed to GetMixedObjs as the second part.
            if (genID.empty()) return JsonData(nullptr);
            return GetEquipZSCostArrClone_GenPiece(genID, GetEquipPieceZSNum(equipID));
        default: {
            JsonData cost =
                RwdPm::GetMixedObjs(GetEquipZSCostArrClone_Gold(equipID), GetEquipZSCostArrClone_Card());
            // Calls itself with type 3 to reuse the genID check and the piece count by quality.
            return RwdPm::GetMixedObjs(cost, GetEquipZSExtraCostClone(3, equipID, genID));
        }
    }
}

JsonData EquipCFG::GetEquipDecDataArrGetClone(std::string_view EquipID, std::string_view GenID) {
    const int e = PropCFG::GetPropExtType(EquipID);
    const int u = PropCFG::GetPropEquType(EquipID);
    const int q = PropCFG::GetPropQuality(EquipID);
    // Keys are listed from the narrowest to the widest. Extension type 0 with equipment type 3
    // tries dec_mats_extType0_equType0_6, then dec_mats_extType0_equType3, then dec_mats_extType0.
    // Extension type 2 with equipment type 5 has only the last two forms. The order matters,
    // because the first hit hides the rest.
    std::vector<std::string> keys;
    if (e == 0 && u >= 0 && u <= 6) keys.emplace_back("dec_mats_extType0_equType0_6");
    if (e == 0 && u >= 7 && u <= 13) keys.emplace_back("dec_mats_extType0_equType7_13");
    keys.push_back(TextFormat::Format("dec_mats_extType{0}_equType{1}", e, u));
    keys.push_back(TextFormat::Format("dec_mats_extType{0}", e));
    JsonData list(nullptr);
    for (const std::string& key : keys) {
        list = At("public", key);
        // The search ends at the first key that exists. If its list is too short for the quality,
        // no wider key is tried.
        if (!list.IsNull()) break;
    }
    JsonData returned(nullptr);
    // A quality past the list returns no materials.
    if (!list.IsNull() && list.IsArray() && q >= 0 && q < list.Count()) {
        // The list entry is a prop id, not the material itself: that prop's own dec id and dec
        // number say what is returned and how many.
        const std::string d = JsonReads::TextForm(list[q]);
        returned = RwdPm::AddProp(PropCFG::GetPropDecId(d), PropCFG::GetPropDecNum(d));
    }
    JsonData pieces(nullptr);
    // Unlike the materials, the piece count is clamped, so a quality past the list still returns
    // the last count. Pieces are given only when a genID is passed.
    if (!GenID.empty()) pieces = RwdPm::AddGenPiece(GenID, ClampedInt(Other("zs_piece_num_guiyuan"), q));
    // Null tells the caller nothing comes back at all; a single missing part still goes through
    // the merge.
    if (returned.IsNull() && pieces.IsNull()) return JsonData(nullptr);
    return RwdPm::GetMixedObjs(returned, pieces);
}

std::string EquipCFG::GetFinalEquipZS(std::string_view equipID, std::string_view genID) {
    const JsonData bags = JsonObjectUtils::GetChild(equipBag(), "equipBag");
    // The ordinary bag serves only as the fallback at the end, when no limited item fits.
    const JsonData bag = JsonObjectUtils::GetChild(bags, PropCFG::GetSynGetBag(equipID));
    const int e = PropCFG::GetPropExtType(equipID);
    std::vector<std::string> candidates;
    const JsonData limited = JsonObjectUtils::GetChild(bags, "equipLimitBag");
    if (!limited.IsNull() && limited.IsArray()) {
        for (int i = limited.Count() - 1; i >= 0; --i) {
            const std::string id = JsonReads::TextForm(limited[i]);
            // A limited item must have the same extension type as the source item and name genID
            // among its own gen ids. Walking the list backwards affects only the order of the
            // candidates.
            if (PropCFG::GetPropExtType(id) == e && ListsText(PropCFG::GetPropGenId(id), genID))
                candidates.push_back(id);
        }
    }
    // Fitting limited items take precedence over the bag, and one of them is drawn at random, so
    // repeated calls can differ.
    if (!candidates.empty()) return ListUtils::GetRndElement(candidates);
    if (bag.IsNull() || !bag.IsArray() || bag.Count() == 0) return {};
    // The fallback is not random: it is the first id of the bag. With no usable bag the result is
    // the empty text, which callers must be ready for.
    return JsonReads::TextForm(bag[0]);
}

// ---- positions and stat lines

int EquipCFG::GetCalcPositonIndex(std::string_view equIDOrBasicID) {
    const int extType = PropCFG::GetPropExtType(equIDOrBasicID);
    // Main type 4 codes its position in the tens of the extension type, but the tens do not match
    // the position numbers: 10 to 19 give 3, 20 to 29 give 4, 30 to 39 give 5 and 40 to 49 give 2.
    // Among single digits, 7 and 9 give 1 and the rest 0.
    if (PropCFG::GetPropMainType(equIDOrBasicID) == 4) {
        if (extType >= -9 && extType <= 9) return extType == 7 || extType == 9 ? 1 : 0;
        if (extType >= 10 && extType <= 19) return 3;
        if (extType >= 40 && extType <= 49) return 2;
        if (extType >= 20 && extType <= 29) return 4;
        if (extType >= 30 && extType <= 39) return 5;
        // Codes outside the ranges above can leave 0 to 5: 60 gives 6 and -10 gives -1. The code
        // that indexes by position therefore checks its range first.
        return extType / 10;
    }
    // For other main types the extension type decides alone, except for type 0, where equipment
    // type 99 is moved to position 2. Unknown types count as position 0.
    switch (extType) {
        case 0:
            return PropCFG::GetPropEquType(equIDOrBasicID) == 99 ? 2 : 0;
        case 1:
            return 1;
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:
            return 5;
        default:
            return 0;
    }
}

void EquipCFG::GetIndexEquipExclusiveVal(std::string_view equipID, double initVal0, double initVal1,
                                         double initVal2, double initVal3, double& val0, double& val1,
                                         double& val2, double& val3) {
    // Zeroed before the checks, so each early return leaves "no bonus" and not old numbers. The
    // initial values come in as copies, so clearing the outputs cannot disturb them.
    val0 = val1 = val2 = val3 = 0;
    const int p = GetCalcPositonIndex(equipID);
    if (p < 0 || p > 5) return;
    const JsonData arr = GetEquipExclusiveVal();
    // A position past the configured ratios has no bonus.
    if (arr.IsNull() || !arr.IsArray() || p >= arr.Count()) return;
    const double ratio = JsonReads::ToNumber(arr[p]);
    // The bonus alone, without the base: ratio 0.2 on a value of 100 gives 20.
    val0 = ratio * initVal0;
    val1 = ratio * initVal1;
    // Only position 2 has keys for the third and fourth value; elsewhere their bonus stays 0.
    if (p == 2) {
        val2 = ratio * initVal2;
        val3 = ratio * initVal3;
    }
}

void EquipCFG::GetEquipValDict(std::string_view equipID, bool ZS, double val0, double val1, double val2,
                               double val3, std::vector<StatusTuple>& rtnDict) {
    rtnDict.clear();
    const int p = GetCalcPositonIndex(equipID);
    // Starts at zero, so without ZS the bonus is exactly 0 and the total equals the base.
    // GetStyleStr relies on that exact 0 to leave out the bonus part.
    std::array<double, 4> extra{};
    if (ZS)
        GetIndexEquipExclusiveVal(equipID, val0, val1, val2, val3, extra[0], extra[1], extra[2], extra[3]);
    const std::array<double, 4> base{val0, val1, val2, val3};
    for (int i = 0; i < 4; ++i) {
        // The static arrays are filled before the key lookup, so they hold this item's unscaled
        // base, bonus and total even when the position has no keys and the list stays empty. The
        // next call overwrites them.
        cacheCalcVals1[i] = base[i];
        cacheCalcVals2[i] = extra[i];
        cacheCalcVals[i] = base[i] + extra[i];
    }
    const EquipStatusKList* keys = GetIndexEquipStatusKList(p);
    if (keys == nullptr) return;
    for (int i = 0; i < 4; ++i) {
        const auto& key = keys->KList[i];
        if (!key) continue;
        // Percentage keys are stored as fractions: base 10 with ratio 0.2 has bonus 2 and total
        // 12, which become about 0.1, 0.02 and 0.12. CalcStyleStatusKNameValues multiplies by 100
        // again for display, so the two steps must change together.
        const double scale = EquipStatusKList::CasePencentVal(*key) ? kPercentScale : 1;
        rtnDict.emplace_back(std::string(*key), cacheCalcVals[i] * scale, cacheCalcVals1[i] * scale,
                             cacheCalcVals2[i] * scale);
    }
}

std::vector<EquipCFG::StatusTuple> EquipCFG::GetEquipValDict(std::string_view equipID, bool ZS, double val0,
                                                             double val1, double val2, double val3) {
    // The caller gets a list of its own, which later calls do not touch, unlike the shared one
    // CalcEquipValues fills.
    std::vector<StatusTuple> list;
    GetEquipValDict(equipID, ZS, val0, val1, val2, val3, list);
    return list;
}

void EquipCFG::CalcEquipValues(std::string_view equipID, float val0, float val1, float val2, float val3,
                               std::string& valName0, std::string& valStr0, std::string& valName1,
                               std::string& valStr1, std::string& valName2, std::string& valStr2,
                               std::string& valName3, std::string& valStr3, bool ZS, int style) {
    std::string* names[] = {&valName0, &valName1, &valName2, &valName3};
    std::string* values[] = {&valStr0, &valStr1, &valStr2, &valStr3};
    // Each output is cleared first, because an item may have fewer than four lines: position 0
    // fills two pairs and leaves the others empty.
    for (int i = 0; i < 4; ++i) {
        names[i]->clear();
        values[i]->clear();
    }
    // Uses the shared static list to save an allocation, so its tuples are good only until the
    // next call that fills it.
    GetEquipValDict(equipID, ZS, val0, val1, val2, val3, cacheRtnTupleList);
    // Outputs are filled by tuple order, not by slot. The two agree because the rows of
    // IndexStatusKList have their unset slots at the end.
    for (std::size_t i = 0; i < cacheRtnTupleList.size() && i < 4; ++i) {
        const auto& [key, fin, base, extra] = cacheRtnTupleList[i];
        CalcStyleStatusKNameValues(key, fin, base, extra, style, *names[i], *values[i]);
    }
}

void EquipCFG::CalcEquipValues(std::string_view equipID, float val0, float val1, float val2, float val3,
                               std::string& valNameStr, bool ZS, int style) {
    std::string names[4];
    std::string values[4];
    CalcEquipValues(equipID, val0, val1, val2, val3, names[0], values[0], names[1], values[1], names[2],
                    values[2], names[3], values[3], ZS, style);
    valNameStr.clear();
    for (int i = 0; i < 4; ++i) {
        // A line without a name is dropped along with its value. The rest are joined by single
        // spaces, with name and value set directly together.
        if (names[i].empty()) continue;
        if (!valNameStr.empty()) valNameStr += ' ';
        valNameStr += names[i] + values[i];
    }
}

void EquipCFG::CalcStyleStatusKNameValues(std::string_view statusK, double valFin, double valBase,
                                          double valEx, int style, std::string& valName,
                                          std::string& valStr) {
    // A key without a known name gives an empty name but still a value text; the joined form of
    // CalcEquipValues then leaves that line out.
    valName = EquipStatusKList::GetKName(statusK).value_or("");
    if (EquipStatusKList::CasePencentVal(statusK)) {
        valFin *= 100;
        valBase *= 100;
        valEx *= 100;
    }
    valStr = GetStyleStr(valFin, valBase, valEx, style, EquipStatusKList::GetKTail(statusK));
}

std::string EquipCFG::GetNumValStr(double val, int style, std::string_view extStr, std::string_view format,
                                   float scale) {
    const double v = static_cast<double>(scale) * val;
    const std::string s = NumTextUtils::GetNumStrFN(v, format, true);
    // The test is written as "not below zero", so zero gets a plus as well. The sign is taken from
    // the scaled number before formatting; negative numbers carry their own minus.
    if (style != 0 && !(v < 0)) return "+" + s + std::string(extStr);
    return s + std::string(extStr);
}

std::string EquipCFG::GetStyleStr(double valFin, double valBase, double valAddZS, int style,
                                  std::string_view tailStr) {
    // Style 2 is the coloured form. Without a bonus it shows just the signed total in the main
    // colour, with no empty brackets.
    if (style == 2 && valAddZS == 0) return LanguageCFG::AddColorStr(Signed(valFin, tailStr), "ff8a00");
    if (style == 2) {
        // Base and bonus stay apart: base 100 with bonus 20 shows the 100 in one colour and a
        // bracketed +20 in another. The total of 120 does not appear.
        return TextFormat::Format(
            "{0}{1}", LanguageCFG::AddColorStr(Plain(valBase, tailStr), "ff8a00"),
            LanguageCFG::AddColorStr(TextFormat::Format("({0})", Signed(valAddZS, tailStr)), "4fb135"));
    }
    // Style 1 is the same split without colour or brackets, so 100 and 20 read as 100 followed by
    // +20.
    if (style == 1 && valAddZS != 0) return Plain(valBase, tailStr) + Signed(valAddZS, tailStr);
    // Without a bonus, style 1 shows the signed total. Any style other than 1 and 2 shows the
    // plain total, 120 in the same example, so the bonus is counted but not visible by itself.
    return style == 1 ? Signed(valFin, tailStr) : Plain(valFin, tailStr);
}

}  // namespace tez
