// The player's record of one mission (roots "pve_miss", "nor_miss", "atv_miss", "common_miss",
// keyed by mission id).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/FloatDicCls.h"
#include "roledata/IntDicCls.h"
#include "roledata/StringDicCls.h"

namespace tez {

class MissDicCls : public DataNode<MissDicCls> {
  public:
    // Configuration id of the mission when it differs from the key; readers use the key when it is empty
    std::string cfgMissId;
    // 0 ready, 1 running, 2 finished, 3 closed, 4 aborted
    int32_t state = 0;
    // Start time (seconds)
    int32_t start_timestamp = 0;
    // Close time (seconds), 0 when not closed
    int32_t close_timestamp = 0;
    // Finish time (seconds), 0 when not finished
    int32_t finish_timestamp = 0;
    // How many times the mission was finished
    int32_t finish_times = 0;
    // City the mission belongs to; when empty, readers take the city from the mission configuration
    std::string city;
    int32_t city_timestamp = 0;
    // The mission's named integer values
    std::shared_ptr<DataDictionary> ints;
    // The mission's named texts (some hold reward or cost lists, some the shop's custom goods)
    std::shared_ptr<DataDictionary> strings;
    // The mission's named numbers
    std::shared_ptr<DataDictionary> floats;

    static void BindProperties(DataPropertyBuilder<MissDicCls>& t) {
        t.Add<&MissDicCls::cfgMissId>("cfgMissId")
            .Add<&MissDicCls::state>("state")
            .Add<&MissDicCls::start_timestamp>("start_timestamp")
            .Add<&MissDicCls::close_timestamp>("close_timestamp")
            .Add<&MissDicCls::finish_timestamp>("finish_timestamp")
            .Add<&MissDicCls::finish_times>("finish_times")
            .Add<&MissDicCls::city>("city")
            .Add<&MissDicCls::city_timestamp>("city_timestamp")
            .Map<&MissDicCls::ints, IntDicCls>("ints")
            .Map<&MissDicCls::strings, StringDicCls>("strings")
            .Map<&MissDicCls::floats, FloatDicCls>("floats");
    }
};

}  // namespace tez
