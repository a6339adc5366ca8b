// The hourly output of the player's resource points by type, as the two resource-point services
// hand it out: one shared value per service (Owner), rebuilt by each query and read by the caller
// before the next one. The list only grows; entries from `len` on are stale. Owner names the
// value's state in kOutputStateName.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"

namespace tez {

struct PerOutputValue {
    std::string id;
    // Not filled.
    std::string name;
    int64_t num = 0;
};

template <class Owner>
struct ResPointOutputValue {
    // A function-local state, since the value's own type is complete only in a body.
    static ResPointOutputValue& instance() {
        static ProgramState<ResPointOutputValue> value{Owner::kOutputStateName};
        return value;
    }
    int len = 0;
    std::vector<PerOutputValue> outpuList;
};

}  // namespace tez
