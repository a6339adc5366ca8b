// The arena, as the role-data system initialises and disposes it.
// Its least form records the data-service steps (LeastDataService), writes the attack-times text
// from the arena's counts and hands a purchase of attack times to the arena, both through hooks
// the arena installs, and answers who is in the first arena team; the rest of its work comes with
// its subsystem. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/ServiceHook.h"
#include "roledata/LeastDataService.h"

namespace tez {

class RYwt : public LeastDataService<RYwt> {
  public:
    static constexpr std::string_view NAME = "RYwt";

    // "ywt_atkTimes_text" with [timesLeft] and [maxTimes].
    static std::string GetAtkTimesStr();
    // Buys attack times after the confirmation box with the price (at once when free).
    static void TryBuyAtkTimes(const std::string& opener);
    // The general is the king, the doctor or a member of the first arena team; false without one.
    static bool CaseYwtFightGen(std::string_view genId);

    // The purchase hook's default, declared before it.
    static void NoPurchase(const std::string& opener);
    // The attacks left and the free attacks of the day. Default: none of either.
    static inline ServiceHook<std::pair<int, int>()> atkTimes{"RYwt.atkTimes", [] {
                                                                  return std::pair{0, 0};
                                                              }};
    // The purchase with its confirmation box. Default: a warning that nothing is bought.
    static inline ServiceHook<void(const std::string& opener)> tryBuyAtkTimes{"RYwt.tryBuyAtkTimes",
                                                                              &NoPurchase};

  private:
    friend class DataExtendSingleton<RYwt>;
    RYwt() = default;
};

}  // namespace tez
