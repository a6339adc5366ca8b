// Which generals may take part in a battle; its JSON keys are the field names.
#pragma once

#include <optional>
#include <string>

#include "core/json/JsonData.h"

namespace tez {

struct GenCondition {
    std::string includedGenList;
    std::string excludedGenList;
    int minNum = 0;
    int maxNum = 0;

    // Its JSON text; none for no record.
    static std::optional<std::string> ToJson(const std::optional<GenCondition>& condition);
    static TezJson::JsonData ToJsonData(const GenCondition& condition);
    // None when the value is not an object of these fields.
    static std::optional<GenCondition> FromJson(const TezJson::JsonData& value);

    friend bool operator==(const GenCondition&, const GenCondition&) = default;
};

}  // namespace tez
