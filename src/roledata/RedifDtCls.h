// Conscription of the barracks (root "redifs", conscription type -1).
#pragma once

#include "roledata/ConscriptionNode.h"

namespace tez {

class RedifDtCls : public ConscriptionNode<RedifDtCls> {};

}  // namespace tez
