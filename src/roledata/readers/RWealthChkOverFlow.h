// Before a reward is claimed: asks the player to confirm when a material of it would pass its
// storage cap. Never refuses on its own: the confirm callback runs at once, or when the player
// confirms; the cancel callback when the player cancels. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ServiceHook.h"
#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"

namespace tez {

class RWealthChkOverFlow {
  public:
    using JsonData = TezJson::JsonData;
    using Callback = std::function<void()>;

    struct ConfirmAsked {
        std::string msg;
        Callback confirmFun;
        Callback cancelFun;
    };
    // What the default confirmation box saw; a test presses its buttons through these.
    static inline ProgramState<std::vector<ConfirmAsked>> confirmsAsked{"RWealthChkOverFlow.confirmsAsked"};

    // MessageManager.ShowConfirmMsg(msg, confirm, cancel) with no opener and no title, default
    // button labels, the common window type and centred text; installed by the window framework.
    // Default: records the call in confirmsAsked.
    static inline ServiceHook<void(const std::string& msg, Callback confirmFun, Callback cancelFun)>
        showConfirmMsg{
            "RWealthChkOverFlow.showConfirmMsg",
            [](const std::string& msg, Callback confirmFun, Callback cancelFun) {
                confirmsAsked.push_back(ConfirmAsked{msg, std::move(confirmFun), std::move(cancelFun)});
            }};

    // A related id ending in "_skipOverflow" skips the check. Entries are compared one by one:
    // two entries of one material are not summed.
    static void CheckOverFlowIfAdd(const JsonData& rwdArr, const Callback& _confirmFunc,
                                   const Callback& _cancelFunc, std::string_view customMsg,
                                   const std::vector<std::string>& relatedRwdIDs);
    // Judged on one roll of the reward id.
    static void CheckOverFlowIfAddID(std::string_view rwdID, const Callback& _callBackFun);
};

}  // namespace tez
