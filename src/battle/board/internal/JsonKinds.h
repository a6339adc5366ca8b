// The board's names of the core's kind tests.
#pragma once

#include "core/json/JsonKinds.h"

namespace tez::board::internal {

using TezJson::IsArr;
using TezJson::IsObj;
using TezJson::IsStr;

}  // namespace tez::board::internal
