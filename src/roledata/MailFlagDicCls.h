// A mail that has been opened (root "mail_flags", keyed by mail key).
#pragma once

#include <cstdint>
#include <string>

#include "roledata/DataBase.h"

namespace tez {

class MailFlagDicCls : public DataNode<MailFlagDicCls> {
  public:
    std::string id;
    int32_t clearTime = 0;
    // 1 when the mail has been deleted (it is then left out of every list)
    int32_t flag = 0;

    static void BindProperties(DataPropertyBuilder<MailFlagDicCls>& t) {
        t.Add<&MailFlagDicCls::id>("id")
            .Add<&MailFlagDicCls::clearTime>("clearTime")
            .Add<&MailFlagDicCls::flag>("flag");
    }
};

}  // namespace tez
