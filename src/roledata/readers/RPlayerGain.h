// The player's values (caps, hourly outputs, conscription rates, open levels): each is the base
// of the player-init table plus the player's bonuses under "player_gain" (the key itself and
// "build_" + key, the buildings' share) or, for generals, under "gen_gain". Read from the
// current role data at the call. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"

namespace tez {

class RPlayerGain {
  public:
    static constexpr std::string_view MAX_ARMY = "armyTop";
    static constexpr std::string_view MAX_ARMY_GEN = "armyGenTop";
    static constexpr std::string_view GEN_LIFE_MAX = "genRedifPlus";
    static constexpr std::array<std::string_view, 6> troopTopLvNameArr = {
        "zhenYueTopLv", "chengXinTopLv", "jingLingTopLv", "lieTiTopLv", "bengShanTopLv", "suiMangTopLv"};

    // BasicDataLogic.GetCopperNumLimit: the copper cap at the VIP level; installed by the battle
    // engine. Default 0 (no cap).
    static inline ServiceHook<int32_t()> getCopperNumLimit{"RPlayerGain.getCopperNumLimit", [] { return 0; }};

    static inline ProgramState<bool> running{"RPlayerGain.running", false};
    static void Init() { running = true; }
    static void Dispose() { running = false; }

    // The "player_gain" / "gen_gain" value of the key, or defaultValue.
    static float GetValue(std::string_view key, float defaultValue = 0);
    static float GetGenValue(std::string_view key, float defaultValue = 0);

    // base + gain(key) + gain("build_" + key), in float.
    static float GetAllValueFloatPercent(std::string_view key);
    // The same as a fraction (values are kept as percents).
    static float GetAllValueFloat(std::string_view key);
    // Rounded to 2 decimals, halves away from zero.
    static float GetAllValueFloatShow(std::string_view key);
    // Int base + each bonus truncated toward zero on its own.
    static int32_t GetAllValueInt(std::string_view key);
    static int32_t GetGenAllValueInt(std::string_view node);
    static int32_t GetGenWorkValueInt(std::string_view node);

    static int32_t GetMaxArmy() { return 5; }
    static int32_t GetMaxArmyGenNum() { return 5; }
    static int32_t GetOpenArmyTop();
    static int32_t GetOpenArmyGenNum();
    static int32_t GetPowerTop();
    static int32_t GetMaterialsTopNum(std::string_view materialsId);
    static int32_t GetRedifTopAll();
    // Truncated output per hour plus the resource points' output; 0 for other ids.
    static int32_t GetMaterialsOut(std::string_view materialsId);
    static int32_t GetMaterialsOutBase(std::string_view materialsId);
    static int32_t GetResPointNumTop();
    static int32_t GetBuildWorkTop();
    static int32_t GetRedifTop(int type);
    static int32_t GetRedifOut(int type);
    static float GetRedifOutPercent(int type);
    // Soldiers per minute; a share of 1 or more is logged and the base output returned.
    static float GetReidfOutSecond(int type);
    // "public"."recruitSpeedUp" (2 when absent) while the timestamp "zhengbinglingTime" is ahead.
    static float GetRedifSpeedUp();
    static float GetRedifOutTimePercent(int type);
    static float GetRedifReturn(int type);
    static int32_t GetTradeLmt();
    static int32_t GetTechStageTop();
    static float GetTradeRate();
    static float GetTradeRateShow();
    // The officer's "buildSpeedupP" plus the tech or build speed-up gain (by the work type).
    static float GetBuildTimeDelP(std::string_view buildId);
    static float GetBuildGenAtr(std::string_view buildId, std::string_view atrNode);
    static bool IsKingOpen();
    static bool IsDoctorOpen();
    static int32_t GetWuqiOpenLv();
    static int32_t GetFangjuOpenLv();
    static int32_t GetMapiOpenLv();
    static int32_t GetGongnuOpenLv();
    static int32_t GetJunxieOpen();
    static int32_t GetWenfangOpenLv();
    // Throws ArgumentOutOfRangeException for a position outside 0-5.
    static int32_t GetTroopTopLv(int pos);
};

}  // namespace tez
