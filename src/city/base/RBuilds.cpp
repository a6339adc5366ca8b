#include "city/base/RBuilds.h"

namespace tez {

TezJson::JsonData RBuilds::GetGenBuildSelfAbility(std::string_view) {
    return TezJson::JsonData(TezJson::JsonType::Object);
}

}  // namespace tez
