// The player's stock of materials (root "materials", read by property name), their caps and the
// count texts shown beside them. Read at the call; a missing node or property reads 0. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/state/ProgramState.h"

namespace tez {

class RMaterials {
  public:
    static inline ProgramState<bool> running{"RMaterials.running", false};
    static void Init() { running = true; }
    static void Dispose() { running = false; }

    static int32_t GetMaterial(std::string_view ID);
    static int64_t GetGold() { return GetMaterial("gold"); }
    static int64_t GetCopper() { return GetMaterial("copper"); }
    static int64_t GetFood() { return GetMaterial("food"); }
    static int64_t GetIron() { return GetMaterial("iron"); }
    // The storage cap; 0 means none.
    static int32_t GetMatTopLmt(std::string_view ID);
    static int64_t GetFoodTopLmt() { return GetMatTopLmt("food"); }
    static int64_t GetIronTopLmt() { return GetMatTopLmt("iron"); }
    // Soldiers of a conscription type (-1 to 3); 0 for any other type.
    static int64_t GetRedif(int type);
    static int64_t GetRedifAll();
    // Style 0 abbreviated, 1 abbreviated and coloured at the cap, 11 "count/cap", else digits.
    // "redifAll" counts every conscription type against the sum of their caps.
    static std::string GetIDNumStr(std::string_view ID, int style);
    static std::string GetNumStrStyle(int64_t curNum, int64_t topNum, int style);
};

}  // namespace tez
