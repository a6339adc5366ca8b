// Conscription of one soldier type (root "redifsFactory", keyed "redifs" + type 0 to 3).
#pragma once

#include "roledata/ConscriptionNode.h"

namespace tez {

class RedifFactoryDicCls : public ConscriptionNode<RedifFactoryDicCls> {};

}  // namespace tez
