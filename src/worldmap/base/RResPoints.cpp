#include "worldmap/base/RResPoints.h"

#include "roledata/RoleDataClass.h"

namespace tez {

int32_t RResPoints::GetIDOutputPerHour(std::string_view) const {
    return 0;
}

int RResPoints::GetResPointNum() const {
    const auto& points = RoleDataClass::Instance().resPoints;
    return points ? points->Count() : 0;
}

}  // namespace tez
