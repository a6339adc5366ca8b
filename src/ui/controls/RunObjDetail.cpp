#include "ui/controls/RunObjDetail.h"

#include "ui/framework/UIClass.h"

namespace tez {

void RunObjDetail::TryRunObjDetail(int type, const std::string& id, RunObjDetailPm* pm,
                                   const std::string& /*OpenerName*/) {
    if (type == 6) genDetailShowUI(UIClass::topCanvas(), id, 0.5f, 0.5f, 0.5f, 0.5f);
    if (pm != nullptr) pm->Dispose();
}

}  // namespace tez
