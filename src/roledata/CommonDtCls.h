// Shared values of the role (root "common_data"); the daily values count only on the day of
// `day_ints_t`.
#pragma once

#include <cstdint>
#include <memory>

#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/IntDicCls.h"
#include "roledata/StringDicCls.h"

namespace tez {

class CommonDtCls : public DataNode<CommonDtCls> {
  public:
    // Daily values; a reader counts them only while `day_ints_t` is a timestamp of today, else reads 0
    std::shared_ptr<DataDictionary> day_ints;
    // Timestamp (seconds) of the day to which `day_ints` belong
    int64_t day_ints_t = 0;
    // Shared integer values read by key with a default
    std::shared_ptr<DataDictionary> ints;
    // Shared texts read by key with a default
    std::shared_ptr<DataDictionary> strings;

    static void BindProperties(DataPropertyBuilder<CommonDtCls>& t) {
        t.Map<&CommonDtCls::day_ints, IntDicCls>("day_ints")
            .Add<&CommonDtCls::day_ints_t>("day_ints_t")
            .Map<&CommonDtCls::ints, IntDicCls>("ints")
            .Map<&CommonDtCls::strings, StringDicCls>("strings");
    }
};

}  // namespace tez
