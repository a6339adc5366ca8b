// One period statistic.
#pragma once

#include <cstdint>
#include <memory>

#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/ImsStatTermDicCls.h"

namespace tez {

class ImsStatDicCls : public DataNode<ImsStatDicCls> {
  public:
    // Value when the statistic's configured value type is 0
    int32_t value = 0;
    // Value when the value type is not 0
    float value_float = 0.0f;
    // Time the value belongs to
    int32_t create_timestamp = 0;
    // Terms of the statistic; no feature reads them
    std::shared_ptr<DataDictionary> terms;

    static void BindProperties(DataPropertyBuilder<ImsStatDicCls>& t) {
        t.Add<&ImsStatDicCls::value>("value")
            .Add<&ImsStatDicCls::value_float>("value_float")
            .Add<&ImsStatDicCls::create_timestamp>("create_timestamp")
            .Map<&ImsStatDicCls::terms, ImsStatTermDicCls>("terms");
    }
};

}  // namespace tez
