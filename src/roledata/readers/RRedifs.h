// Conscription: the barracks (type -1, root "redifs") and the four soldier types 0 to 3 (root
// "redifsFactory", keyed "redifs" + type), read at the call; a missing node reads 0 or false.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace tez {

class DataBase;

class RRedifs {
  public:
    // The basic key for type -1, else the key followed by the type in decimal.
    static std::string GetTypeKey(std::string_view basicKey, int type);
    static std::string GetRedifKey(int pos) { return "r" + std::to_string(pos); }
    // The "any" counter of "recruit_auto" (typed) is 1.
    static bool IsAuto(int type);
    // The conscription node of the type, or null.
    static std::shared_ptr<DataBase> GetRedifDtCls(int type);
    static bool IsRedifing(int type);
    // "all_amount" rounded to the nearest, halves to even.
    static int32_t GetNowAllRedif(int type);
    static int32_t GetRecruitLastTime(int type);
    // Sum of each batch's truncated "now_redif": soldiers still to come.
    static int32_t GetNowRedif(int type);
    // The truncated sum of the batches' "init_redif": soldiers ordered.
    static int32_t GetNowInitRedif(int type);
    // Seconds left of the speed-up ("zhengbinglingTime" of "timestamps"), 0 when over.
    static int64_t GetRedifSpeedupTime();
};

}  // namespace tez
