// Texts generals speak, of the table "talkText": the tips of assistants, vices, wives and
// concubines, and how a general calls himself. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/json/JsonData.h"

namespace tez {

class TalkTextCFG {
  public:
    using JsonData = TezJson::JsonData;

    static JsonData totalCfg();
    // type 0, 1 and 2 search the lists "0", "1" and "11"; any other type all three in that
    // order. "" when none holds the general; an empty id logs "genId is Null".
    static std::string GetTipMsg(std::string_view genID, int type);
    // The text of the last entry of "me"."me" (down to entry 1) whose conditions the general
    // meets, else of entry 0; "" for an empty id.
    static std::string GetGenCallSelf(std::string_view genID);
};

}  // namespace tez
