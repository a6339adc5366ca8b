#include "worldmap/base/RResPoints.h"

namespace tez {

int32_t RResPoints::GetIDOutputPerHour(std::string_view) const {
    return 0;
}

}  // namespace tez
