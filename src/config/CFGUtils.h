// One typed value at a key path of a table, through GameCFG::GetConfig: the default when the
// table, a key on the path or a convertible value is missing. Each read takes a rented key
// path (given back by the read) or a single key. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/JsonData.h"
#include "core/json/StpKeys.h"

namespace tez {

class CFGUtils {
  public:
    using JsonData = TezJson::JsonData;
    using StpKeys = TezJson::StpKeys;

    static int32_t GetStpInt(const std::string& cfgName, StpKeys* ks, int32_t defVal);
    static int32_t GetStpInt(const std::string& cfgName, std::string_view k, int32_t defVal);
    static int64_t GetStpLong(const std::string& cfgName, StpKeys* ks, int64_t defVal);
    static int64_t GetStpLong(const std::string& cfgName, std::string_view k, int64_t defVal);
    static std::string GetStpString(const std::string& cfgName, StpKeys* ks, std::string_view defVal);
    static std::string GetStpString(const std::string& cfgName, std::string_view k, std::string_view defVal);
    static double GetStpDouble(const std::string& cfgName, StpKeys* ks, double defVal);
    static double GetStpDouble(const std::string& cfgName, std::string_view k, double defVal);
    static bool GetStpBool(const std::string& cfgName, StpKeys* ks, bool defVal);
    static bool GetStpBool(const std::string& cfgName, std::string_view k, bool defVal);
    // The node itself (shared), or null.
    static JsonData GetStpChild(const std::string& cfgName, StpKeys* ks);
    static JsonData GetStpChild(const std::string& cfgName, std::string_view k);
};

}  // namespace tez
