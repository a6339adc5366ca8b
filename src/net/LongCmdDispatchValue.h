// The event data of a push value that no handler takes: the listeners of the push name get it.
#pragma once

#include <any>
#include <string>

#include "core/json/JsonData.h"

namespace tez {

struct LongCmdDispatchValue {
    TezJson::JsonData value{nullptr};  // none when the value object has no "value"
    std::string area;
    std::string key;
    std::string cmd;  // the push name

    // The push value that the event data carries; null when the data is no dispatch record.
    static const TezJson::JsonData* ValueOf(const std::any& data) {
        const auto* record = std::any_cast<LongCmdDispatchValue>(&data);
        return record != nullptr ? &record->value : nullptr;
    }
};

}  // namespace tez
