// Equipment rules of the table "equipBag" (with the equipment keys of "basic"): positions and
// their stat lines, the exclusive bonus, display qualities, costs and decomposition returns,
// VIP tops. Cost and return arrays are new at every call. The stat-line calls share
// cacheRtnTupleList and three scratch arrays, overwritten by every call. Main thread only.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "config/tables/EquipStatusKList.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class EquipCFG {
  public:
    using JsonData = TezJson::JsonData;
    // (stat key, final value, base value, exclusive value)
    using StatusTuple = std::tuple<std::string, double, double, double>;

    static constexpr int EQUIP_TOP_QUALITY = 5;
    static constexpr int EQUIP_TOP_QUALITY_BW = 2;

    // The stat keys by position index 0 to 5.
    static const std::map<int, EquipStatusKList> IndexStatusKList;
    static inline ProgramState<std::vector<StatusTuple>> cacheRtnTupleList{"EquipCFG.cacheRtnTupleList"};
    // Final, base and exclusive values of the four slots of the last GetEquipValDict.
    static inline ProgramState<std::array<double, 4>> cacheCalcVals{"EquipCFG.cacheCalcVals"};
    static inline ProgramState<std::array<double, 4>> cacheCalcVals1{"EquipCFG.cacheCalcVals1"};
    static inline ProgramState<std::array<double, 4>> cacheCalcVals2{"EquipCFG.cacheCalcVals2"};

    // ---- table reads
    static JsonData equipBag();
    static JsonData GetEquipExclusiveVal();
    // The exclusive ratio of the item's position; 0 outside the array.
    static double GetEquipExclusiveVal(std::string_view equipID);
    static JsonData GetEquBubbleBuyPriceArr();
    static JsonData GetEquBasicShowIDs();
    // Null for a position without stat keys.
    static const EquipStatusKList* GetIndexEquipStatusKList(int index);
    static bool CaseEquipOrBasic(std::string_view equipID);
    static bool CaseEquipShowValues(std::string_view equipID);
    static int GetEquBasicPutPower(std::string_view equBasicID);
    static int GetEquipPieceZSNum(std::string_view equipID);
    static bool CanGenPieceZSAdd(std::string_view genID);
    static std::string GetQltName(std::string_view propID);
    // "" for a quality outside the names.
    static std::string GetIndexQltName(int qlt);
    static std::string GetQltAndName(std::string_view equipId, bool qltColor);
    static std::string GetCorlorName(std::string_view equipId);
    static int GetEquipShowQlt(std::string_view equipId);
    static bool CaseTopQuality(std::string_view equipID);
    // At the role's VIP level; 0 without the array.
    static int GetEquipCoolHour();
    static int GetVip_equip_conf_times_tops(int vipLv);
    static int GetVip_equip_mat_day_add_tops(int vipLv);
    static int GetVip_equip_conf_add_times_per_hour(int vipLv);
    static void CalcBuyPutPowerValues(int times, int& prize, int& powerBuyNum, int& buyTimesLimit);

    // ---- cost and return arrays
    static JsonData GetEquipZSCostArrClone_Gold(std::string_view equipID);
    static JsonData GetEquipZSCostArrClone_Card();
    static JsonData GetEquipZSCostArrClone_GenPiece(std::string_view genID, int64_t pieceNum);
    static JsonData GetEquipZSExtGetPriceClone();
    // 1 gold, 2 card, 3 general pieces (null without a general), others all three merged.
    static JsonData GetEquipZSExtraCostClone(int type, std::string_view equipID, std::string_view genID);
    // Null when the item has neither a decomposition list nor a general to return pieces of.
    static JsonData GetEquipDecDataArrGetClone(std::string_view EquipID, std::string_view GenID);
    // A random exclusive item of the same kind for the general, else the bag's first item.
    static std::string GetFinalEquipZS(std::string_view equipID, std::string_view genID);

    // ---- positions and stat lines
    static int GetCalcPositonIndex(std::string_view equIDOrBasicID);
    static void GetIndexEquipExclusiveVal(std::string_view equipID, double initVal0, double initVal1,
                                          double initVal2, double initVal3, double& val0, double& val1,
                                          double& val2, double& val3);
    // Fills rtnDict (emptied first) with the tuples of the item's stat slots.
    static void GetEquipValDict(std::string_view equipID, bool ZS, double val0, double val1, double val2,
                                double val3, std::vector<StatusTuple>& rtnDict);
    static std::vector<StatusTuple> GetEquipValDict(std::string_view equipID, bool ZS, double val0,
                                                    double val1, double val2, double val3);
    static void CalcEquipValues(std::string_view equipID, float val0, float val1, float val2, float val3,
                                std::string& valName0, std::string& valStr0, std::string& valName1,
                                std::string& valStr1, std::string& valName2, std::string& valStr2,
                                std::string& valName3, std::string& valStr3, bool ZS, int style);
    // The named lines "name" + "value", joined by one blank.
    static void CalcEquipValues(std::string_view equipID, float val0, float val1, float val2, float val3,
                                std::string& valNameStr, bool ZS, int style);
    static void CalcStyleStatusKNameValues(std::string_view statusK, double valFin, double valBase,
                                           double valEx, int style, std::string& valName,
                                           std::string& valStr);
    // style not 0 signs a value that is not negative.
    static std::string GetNumValStr(double val, int style, std::string_view extStr, std::string_view format,
                                    float scale);
    static std::string GetStyleStr(double valFin, double valBase, double valAddZS, int style,
                                   std::string_view tailStr);
};

}  // namespace tez
