// The role's basic facts (root "basic").
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class BasicDtCls : public DataNode<BasicDtCls> {
  public:
    // The role's nickname
    std::string nick;
    int32_t sex = 0;
    // The role's head icon id (the icon address is built from it by)
    std::string iconId;

    static void BindProperties(DataPropertyBuilder<BasicDtCls>& t) {
        t.Add<&BasicDtCls::nick>("nick").Add<&BasicDtCls::sex>("sex").Add<&BasicDtCls::iconId>("iconId");
    }
};

}  // namespace tez
