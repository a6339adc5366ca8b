// The role's login times and values (root "login").
#pragma once

#include <cstdint>
#include <memory>

#include "roledata/DataBase.h"
#include "roledata/DataDictionary.h"
#include "roledata/IntDicCls.h"
#include "roledata/StringDicCls.h"

namespace tez {

// Keeps five 32-bit times that start at 0 and two keyed maps that are null until assigned.
// BindProperties pairs each member with its property name as separate text, so renaming a member
// leaves the name in the data unchanged. Map also fixes the child class: IntDicCls under "ints",
// StringDicCls under "strings".
class LoginDtCls : public DataNode<LoginDtCls> {
  public:
    int32_t login_time = 0;
    int32_t logout_time = 0;
    int32_t last_login_time = 0;
    int32_t last_logout_time = 0;
    int32_t reg_time = 0;
    std::shared_ptr<DataDictionary> ints;
    // Login texts read by key through the login reader
    std::shared_ptr<DataDictionary> strings;

    static void BindProperties(DataPropertyBuilder<LoginDtCls>& t) {
        t.Add<&LoginDtCls::login_time>("login_time")
            .Add<&LoginDtCls::logout_time>("logout_time")
            .Add<&LoginDtCls::last_login_time>("last_login_time")
            .Add<&LoginDtCls::last_logout_time>("last_logout_time")
            .Add<&LoginDtCls::reg_time>("reg_time")
            .Map<&LoginDtCls::ints, IntDicCls>("ints")
            .Map<&LoginDtCls::strings, StringDicCls>("strings");
    }
};

}  // namespace tez
