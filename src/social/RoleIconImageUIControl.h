// Another player's head picture on a raw-image element, from the role-information cache. Until
// that cache comes with the chat subsystem only a forced head icon shows; otherwise the picture
// is left empty. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ui/controls/TezCtrlExtend.h"

namespace tez {

class RoleIconImageUIControl : public TezCtrlExtend {
  public:
    static constexpr const char* NAME = "RoleIconImageUIControl";

    int64_t roleID = 0;
    std::string forceIconID;

    void SetRoleID(int64_t roleID, const std::string& forceIconID);
    void RefreshUi() override;
    void ClearUICtrl() override;
    void DoSetImage(const std::string& iconUrl);

    template <class Table>
    static void BindJsonFields(Table&) {}
};

}  // namespace tez
