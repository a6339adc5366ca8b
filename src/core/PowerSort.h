// Sorts a list in place, descending, by keys written beforehand into shared static tables,
// one key per list position: Reset(count), write PowVec[i] or PowValueVec[i].Set(...), then
// GetSortedVec / GetSortedVecFromPowValue. The tables are shared by every sort: write the keys
// right before the call. The order among equal keys is the one the exchange sort gives, which
// data and screens rely on. Main thread only.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "core/CoreExceptions.h"
#include "core/state/ProgramState.h"

namespace tez {

class PowerSort {
  public:
    class PowValue {
      public:
        double pow0 = 0, pow1 = 0, pow2 = 0, pow3 = 0, pow4 = 0;

        void Set(double p0, double p1, double p2, double p3, double p4) {
            pow0 = p0, pow1 = p1, pow2 = p2, pow3 = p3, pow4 = p4;
        }
        void Reset() { Set(0, 0, 0, 0, 0); }
        // Lexicographic and strict, pow0 first.
        bool More(const PowValue& p) const {
            if (pow0 != p.pow0) return pow0 > p.pow0;
            if (pow1 != p.pow1) return pow1 > p.pow1;
            if (pow2 != p.pow2) return pow2 > p.pow2;
            if (pow3 != p.pow3) return pow3 > p.pow3;
            return pow4 > p.pow4;
        }
    };

    static inline ProgramState<std::vector<double>> PowVec{"PowerSort.PowVec"};
    static inline ProgramState<std::vector<PowValue>> PowValueVec{"PowerSort.PowValueVec"};
    static inline ProgramState<int> PowLen{"PowerSort.PowLen", 0};

    // Grows both tables to at least Len entries and zeroes entries 0 … Len − 1; later entries
    // keep their old values. Throws ArgumentOutOfRangeException for a negative Len.
    static void Reset(int Len);
    static void PushNextPow(double pow);
    static double GetPowUnit(int pow);

    // Sorts positions startIndex … startIndex + sortLen − 1 (sortLen −1: the whole list) by
    // descending PowVec key. Throws ArgumentOutOfRangeException, leaving the list as it was,
    // when the range passes the end of the list or of the key table.
    template <typename List>
    static List& GetSortedVec(List& _tVec, int startIndex, int sortLen) {
        return ExchangeSort(_tVec, PowVec, startIndex, sortLen,
                            [](const double& a, const double& b) { return a > b; });
    }
    // The same with the PowValueVec keys, PowValue::More deciding.
    template <typename List>
    static List& GetSortedVecFromPowValue(List& _tVec, int startIndex, int sortLen) {
        return ExchangeSort(_tVec, PowValueVec, startIndex, sortLen,
                            [](const PowValue& a, const PowValue& b) { return a.More(b); });
    }

    // Exchanges positions L and R of the list and of the key table.
    template <typename List, typename Keys>
    static void Swap(List& _tVec, Keys& _PowVec, int L, int R) {
        using std::swap;
        swap(_tVec[L], _tVec[R]);
        swap(_PowVec[L], _PowVec[R]);
    }

  private:
    template <typename List, typename Keys, typename Greater>
    static List& ExchangeSort(List& list, Keys& keys, int startIndex, int sortLen, Greater greater) {
        if (sortLen == -1) sortLen = static_cast<int>(list.size());
        const long long end = static_cast<long long>(startIndex) + sortLen;
        if (startIndex < 0 || sortLen < 0 || end > static_cast<long long>(list.size()) ||
            (sortLen > 1 && end > static_cast<long long>(keys.size()))) {
            throw ArgumentOutOfRangeException(
                "Index was out of range. Must be non-negative and less than the size of the collection.");
        }
        // Exactly this exchange procedure: it fixes the order of equal keys.
        for (int a = startIndex; a < end - 1; ++a) {
            for (int b = a + 1; b < end; ++b) {
                if (greater(keys[b], keys[a])) Swap(list, keys, a, b);
            }
        }
        return list;
    }
};

}  // namespace tez
