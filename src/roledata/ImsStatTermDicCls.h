// One term of a statistic; stored, read by no feature.
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class ImsStatTermDicCls : public DataNode<ImsStatTermDicCls> {
  public:
    std::string item;
    int32_t caseVal = 0;
    // Term value as a number
    float caseVal_float = 0.0f;
    // Time of the term
    int32_t create_timestamp = 0;

    static void BindProperties(DataPropertyBuilder<ImsStatTermDicCls>& t) {
        t.Add<&ImsStatTermDicCls::item>("item")
            .Add<&ImsStatTermDicCls::caseVal>("caseVal")
            .Add<&ImsStatTermDicCls::caseVal_float>("caseVal_float")
            .Add<&ImsStatTermDicCls::create_timestamp>("create_timestamp");
    }
};

}  // namespace tez
