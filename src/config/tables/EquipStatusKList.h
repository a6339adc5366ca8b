// The stat keys of one equipment position (up to four slots) and the names and units of the
// stat keys. The ratio keys are percentages: their values are shown times 100 with "%".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tez {

class EquipStatusKList {
  public:
    static constexpr std::string_view att0 = "att0";
    static constexpr std::string_view att1 = "att1";
    static constexpr std::string_view def0 = "def0";
    static constexpr std::string_view def1 = "def1";
    static constexpr std::string_view damage0Ratio = "damage0Ratio";
    static constexpr std::string_view damage1Ratio = "damage1Ratio";
    static constexpr std::string_view damage0ReduceRatio = "damage0ReduceRatio";
    static constexpr std::string_view damage1ReduceRatio = "damage1ReduceRatio";

    // One stat key per slot; an empty slot holds none.
    using Keys = std::array<std::optional<std::string_view>, 4>;

    Keys KList;
    std::string name;
    // Never set.
    std::string tail;

    // Only the keys are kept; _tail is not stored.
    EquipStatusKList(Keys _KList, std::string_view _tail) : KList(_KList) { (void)_tail; }

    // The localised name of the key; none for a key that is not a stat.
    static std::optional<std::string> GetKName(std::string_view key);
    // "%" for a percentage key, else "".
    static std::string GetKTail(std::string_view key);
    static bool CasePencentVal(std::string_view key);
    static double GetValShow(std::string_view key, double val);
    // The names of the slots' keys, one after another.
    std::string GetNames() const;
};

}  // namespace tez
