/*
 * Ends a child's running state; removing it from its map stays with the caller.
 */
#include "roledata/CacheCustomCls.h"

#include "roledata/DataBase.h"

namespace tez {

void CacheCustomCls::DisCustDicCls(const std::shared_ptr<DataBase>& node) {
    if (node) node->Dispose();
}

}  // namespace tez
