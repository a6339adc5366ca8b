// Role-data record of one mail; the battle records only keep such records by mail id.
#pragma once

#include "roledata/DataBase.h"

namespace tez {

class MailDicCls : public DataBase {};

}  // namespace tez
