#include "battle/engine/GenCondition.h"

namespace tez {

using TezJson::JsonData;

JsonData GenCondition::ToJsonData(const GenCondition& condition) {
    JsonData json = JsonData::NewObject();
    json.SetString("includedGenList", condition.includedGenList);
    json.SetString("excludedGenList", condition.excludedGenList);
    json.SetInt("minNum", condition.minNum);
    json.SetInt("maxNum", condition.maxNum);
    return json;
}

std::optional<std::string> GenCondition::ToJson(const std::optional<GenCondition>& condition) {
    if (!condition) return std::nullopt;
    return ToJsonData(*condition).ToJson();
}

std::optional<GenCondition> GenCondition::FromJson(const JsonData& value) {
    if (value.IsNull() || !value.IsObject()) return std::nullopt;
    GenCondition condition;
    try {
        if (value.ContainsKey("includedGenList"))
            condition.includedGenList = value["includedGenList"].ToText();
        if (value.ContainsKey("excludedGenList"))
            condition.excludedGenList = value["excludedGenList"].ToText();
        if (value.ContainsKey("minNum")) condition.minNum = value["minNum"].ToInt();
        if (value.ContainsKey("maxNum")) condition.maxNum = value["maxNum"].ToInt();
    } catch (const std::exception&) {
        // Values of the wrong kind: the text does not form such a record.
        return std::nullopt;
    }
    return condition;
}

}  // namespace tez
