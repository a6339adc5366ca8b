#include "roledata/RoleDataClass.h"

namespace tez {

RoleDataClass& RoleDataClass::Instance() {
    static RoleDataClass instance;
    return instance;
}

void RoleDataClass::ResetForTests() {
    RoleDataClass& data = Instance();
    data.gens.reset();
    data.armys.reset();
}

}  // namespace tez
