// A JSON object as program state: each one made is a new empty object. A ProgramState<JsonData>
// keeps its first value as its default, and a JSON value is shared by its copies, so a state
// filled in place would go back to its filled object; ProgramState<FreshJsonObject> goes back to a
// new empty one.
#pragma once

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class FreshJsonObject : public TezJson::JsonData {
  public:
    FreshJsonObject() : JsonData(JsonData::NewObject()) {}
    using JsonData::operator=;
};

}  // namespace tez
