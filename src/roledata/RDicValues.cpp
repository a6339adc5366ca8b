#include "roledata/RDicValues.h"

namespace tez {

double RDicValues::GetDouble(std::string_view, double defaultValue) {
    return defaultValue;
}

}  // namespace tez
