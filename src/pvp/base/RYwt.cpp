#include "pvp/base/RYwt.h"

#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "core/Logger.h"

namespace tez {

std::string RYwt::GetAtkTimesStr() {
    const auto [left, max] = atkTimes();
    return LanguageCFG::GetText("ywt_atkTimes_text", Rep::GetRep("timesLeft", left, "maxTimes", max));
}

void RYwt::TryBuyAtkTimes(const std::string& opener) {
    tryBuyAtkTimes(opener);
}

void RYwt::NoPurchase(const std::string& opener) {
    Logger::Warning("RYwt: the arena's purchase of attack times is not there (" + opener +
                    "), nothing bought");
}

}  // namespace tez
