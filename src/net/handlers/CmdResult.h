// The "result" rule of the login answers: success is a "result" member holding the number 0; a
// missing one, another number or another kind is a failure.
#pragma once

#include "core/json/JsonData.h"
#include "core/json/JsonReads.h"

namespace tez {

inline bool ResultIsZero(const TezJson::JsonData& value) {
    return value && value.IsObject() && value.ContainsKey("result") &&
           TezJson::JsonReads::IsNumber(value["result"]) && value["result"].ToDouble() == 0;
}

}  // namespace tez
