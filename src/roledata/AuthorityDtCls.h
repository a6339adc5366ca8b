// The role's rights (root "authority").
#pragma once

#include <cstdint>
#include <memory>

#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/IntDicCls.h"

namespace tez {

class AuthorityDtCls : public DataNode<AuthorityDtCls> {
  public:
    // 1 marks the role as a game master
    int32_t gm = 0;
    std::shared_ptr<DataDictionary> ints;

    static void BindProperties(DataPropertyBuilder<AuthorityDtCls>& t) {
        t.Add<&AuthorityDtCls::gm>("gm").Map<&AuthorityDtCls::ints, IntDicCls>("ints");
    }
};

}  // namespace tez
