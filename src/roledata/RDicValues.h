// The role's generic values by key: the root maps "ints", "floats", "strings" and "timestamps",
// or (the GetDict forms) a given map of the same kind. Read from the tree at the call; a missing
// map, key or a child of another class gives the default. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"

#include "core/state/ProgramState.h"

namespace tez {

class DataDictionary;

class RDicValues {
  public:
    using Map = std::shared_ptr<DataDictionary>;

    // The key of the role's total power in "ints".
    static constexpr std::string_view ALLPOWER = "allPower";

    static inline ProgramState<bool> running{"RDicValues.running", false};
    static void Init() { running = true; }
    static void Dispose() { running = false; }

    static int64_t GetInt(std::string_view key, int64_t defaultValue = 0);
    static int64_t GetDictInt(const Map& map, std::string_view key, int64_t defaultValue = 0);
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static double GetDictDouble(const Map& map, std::string_view key, double defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static std::string GetDictString(const Map& map, std::string_view key,
                                     std::string_view defaultValue = {});
    // The text parsed as JSON; none when missing, empty or not JSON (parse errors are swallowed).
    static TezJson::JsonData GetJsonDataFromString(std::string_view key);
    static TezJson::JsonData GetDictJsonDataFromString(const Map& map, std::string_view key);
    static int64_t GetTimestamp(std::string_view key, int64_t defaultValue = 0);
    static int64_t GetDictTimestamp(const Map& map, std::string_view key, int64_t defaultValue = 0);
};

}  // namespace tez
