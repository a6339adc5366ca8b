// The event data of a push value that no handler takes: the listeners of the push name get it.
#pragma once

#include <string>

#include "core/json/JsonData.h"

namespace tez {

struct LongCmdDispatchValue {
    TezJson::JsonData value{nullptr};  // none when the value object has no "value"
    std::string area;
    std::string key;
    std::string cmd;  // the push name
};

}  // namespace tez
