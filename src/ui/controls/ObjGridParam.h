// Builds the cell record of an object JSON {"type", "id", "num"}: 3 prop, 6 general, 9 money,
// food and other resources, 11 equipment. The record keeps the object (and empties it on
// Dispose). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "core/json/JsonData.h"
#include "ui/controls/GridBaseParam.h"

namespace tez {

class ObjGridParam {
  public:
    using JsonData = TezJson::JsonData;

    // "num" 1 when absent; a missing "type" or "id" reads as 0 or empty. None for a kind no cell
    // shows (logged).
    static std::shared_ptr<GridBaseParam> GetObjParam(const JsonData& obj, int cardStyle);
    static std::shared_ptr<GridBaseParam> GetObjTypeIDNumParam(int type, const std::string& id, int num,
                                                               const JsonData& obj, int cardStyle);
};

}  // namespace tez
