#include "roledata/RAny.h"

namespace tez {

int64_t RAny::GetNormalAny(std::string_view) {
    return 0;
}

int64_t RAny::GetDayAny(std::string_view) {
    return 0;
}

}  // namespace tez
