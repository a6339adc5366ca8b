#include "roledata/RBasic.h"

namespace tez {

int RBasic::GetVip() {
    return 0;
}

}  // namespace tez
