#include "core/PowerSort.h"

#include <cmath>

namespace tez {

void PowerSort::Reset(int Len) {
    if (Len < 0) throw ArgumentOutOfRangeException("Non-negative number required.");
    PowLen = Len;
    const auto len = static_cast<std::size_t>(Len);
    if (PowVec.size() < len) PowVec.resize(len, 0.0);
    if (PowValueVec.size() < len) PowValueVec.resize(len);
    for (std::size_t i = 0; i < len; ++i) {
        PowVec[i] = 0.0;
        PowValueVec[i].Reset();
    }
}

void PowerSort::PushNextPow(double pow) {
    if (PowLen < 0) throw ArgumentOutOfRangeException("Non-negative number required.");
    const auto at = static_cast<std::size_t>(PowLen);
    if (PowVec.size() <= at) PowVec.resize(at + 1, 0.0);
    PowVec[at] = pow;
    ++PowLen;
}

double PowerSort::GetPowUnit(int pow) {
    return std::pow(10.0, pow);
}

}  // namespace tez
