/*
 * Finds a card pool's record in the shared role data at the call, keeping nothing between calls.
 */
#include "generals/roster/base/RGenPools.h"

#include "roledata/GenPoolDicCls.h"
#include "roledata/RoleDataClass.h"

namespace tez {

std::shared_ptr<GenPoolDicCls> RGenPools::GetGenPools(std::string_view mapCardId) {
    const auto& pools = RoleDataClass::Instance().gen_pool;
    return pools ? pools->Get<GenPoolDicCls>(mapCardId) : nullptr;
}

}  // namespace tez
