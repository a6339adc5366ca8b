// The server's shared values for the role (root "common_data"): integers and texts by key, and
// daily integers that count only on the day of their stamp. A data service; its reads do not
// depend on its life. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "roledata/DataExtendSingleton.h"

namespace tez {

class CommonDtCls;

class RGlobalCommon : public DataExtendSingleton<RGlobalCommon> {
  public:
    static constexpr std::string_view NAME = "RGlobalCommon";

    std::shared_ptr<CommonDtCls> common_data() const;
    int64_t GetInt(std::string_view key, int64_t defIfNull) const;
    // day_ints[key] while day_ints_t is today; else 0.
    int64_t GetDayInt(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defIfNull) const;

  private:
    friend class DataExtendSingleton<RGlobalCommon>;
    RGlobalCommon() = default;
};

}  // namespace tez
