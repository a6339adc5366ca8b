// Reusable scratch lists of strings, ints, longs and floats, so that per-frame code need not
// allocate one; random picks, shuffles and clamped reads. A list is rented with Get...List and
// given back (moved) with Dis...List within one function; it keeps the capacity it grew to.
// Main thread only: the pools are shared without a lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreExceptions.h"
#include "core/MathUtils.h"
#include "core/NumberUtils.h"
#include "core/state/ProgramState.h"

namespace TezJson {
class JsonData;
}

namespace tez {

class ListUtils {
  public:
    // Positions 0 … Len − 1 of a cache hold the lists available; later positions are stale.
    static inline ProgramState<std::vector<std::vector<std::string>>> StringListCache{
        "ListUtils.StringListCache"};
    static inline ProgramState<int> StringListLen{"ListUtils.StringListLen", 0};
    static inline ProgramState<std::vector<std::vector<int32_t>>> IntListCache{"ListUtils.IntListCache"};
    static inline ProgramState<int> IntListLen{"ListUtils.IntListLen", 0};
    static inline ProgramState<std::vector<std::vector<int64_t>>> LongListCache{"ListUtils.LongListCache"};
    static inline ProgramState<int> LongListLen{"ListUtils.LongListLen", 0};
    static inline ProgramState<std::vector<std::vector<float>>> FloatListCache{"ListUtils.FloatListCache"};
    static inline ProgramState<int> FloatListLen{"ListUtils.FloatListLen", 0};

    // The list given back most recently, else a new empty one.
    static std::vector<std::string> GetStringList() { return Take(StringListCache, StringListLen); }
    static std::vector<int32_t> GetIntList() { return Take(IntListCache, IntListLen); }
    static std::vector<int64_t> GetLongList() { return Take(LongListCache, LongListLen); }
    static std::vector<float> GetFloatList() { return Take(FloatListCache, FloatListLen); }

    // Empties the list (its strings are released, its capacity stays) and pools it.
    static void DisStringList(std::vector<std::string>&& list) { Give(StringListCache, StringListLen, list); }
    static void DisIntList(std::vector<int32_t>&& list) { Give(IntListCache, IntListLen, list); }
    static void DisLongList(std::vector<int64_t>&& list) { Give(LongListCache, LongListLen, list); }
    static void DisFloatList(std::vector<float>&& list) { Give(FloatListCache, FloatListLen, list); }

    // The element at truncate(GetRandomFloat() × count), the product in single precision.
    // Throws ArgumentOutOfRangeException for an empty list.
    template <typename List>
    static auto& GetRndElement(List& list) {
        if (list.empty()) throw ArgumentOutOfRangeException(kIndexOutOfRange);
        return list[RandomIndex(static_cast<int>(list.size()))];
    }
    // 5 × count exchanges of two randomly drawn positions (drawn first, then second).
    template <typename List>
    static void Shuffle(List& list) {
        const int count = static_cast<int>(list.size());
        for (int step = 0; step < 5 * count; ++step) {
            const int i = RandomIndex(count);
            const int j = RandomIndex(count);
            using std::swap;
            swap(list[i], list[j]);
        }
    }

    // With autoFindNearVal the index is first clamped to the list; outside it, null.
    static TezJson::JsonData GetIndexVal(const TezJson::JsonData& jsArr, int Index, bool autoFindNearVal);
    // The same for any list: outside it, the default value of T.
    template <typename T>
    static T GetIndexVal(const std::vector<T>& jsArr, int Index, bool autoFindNearVal) {
        const int at = ClampedIndex(static_cast<int>(jsArr.size()), Index, autoFindNearVal);
        return at < 0 ? T{} : jsArr[at];
    }

    // Blanks every element of returnList (when given); nullopt when sourceList is null, else a
    // new copy of it (returnList does not receive the copy).
    static std::optional<std::vector<std::string>> GetStringListCopy(
        const std::vector<std::string>* sourceList, std::vector<std::string>* returnList);
    // The same clearing; nullopt for a null jsList, else the string value of each element.
    static std::optional<std::vector<std::string>> GetStringListCopyFromJson(
        const TezJson::JsonData& jsList, std::vector<std::string>* returnList);

  private:
    static constexpr const char* kIndexOutOfRange =
        "Index was out of range. Must be non-negative and less than the size of the collection.";

    // A float draw can be exactly 1.0 (a double just below 1 rounds up): the index is held
    // to the last position instead of landing one past the end.
    static int RandomIndex(int count) {
        const float scaled = MathUtils::GetRandomFloat() * static_cast<float>(count);
        const int i = NumberUtils::TruncToInt(scaled);
        return i >= count ? count - 1 : (i < 0 ? 0 : i);
    }
    // The position to read, or −1 when there is none.
    static int ClampedIndex(int count, int index, bool clamp) {
        if (clamp) {
            if (index < 0)
                index = 0;
            else if (index > count - 1)
                index = count - 1;
        }
        return (index < 0 || index >= count) ? -1 : index;
    }

    template <typename T>
    static std::vector<T> Take(std::vector<std::vector<T>>& cache, int& len) {
        if (len > 0) return std::move(cache[--len]);
        return {};
    }
    template <typename T>
    static void Give(std::vector<std::vector<T>>& cache, int& len, std::vector<T>& list) {
        list.clear();
        if (static_cast<int>(cache.size()) > len) {
            cache[len] = std::move(list);
        } else {
            cache.push_back(std::move(list));
        }
        ++len;
    }
};

}  // namespace tez
