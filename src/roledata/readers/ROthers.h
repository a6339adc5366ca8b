// The data service that clears the bottom chat bar's cached messages when the data services are
// disposed at logout.
#pragma once

#include <string_view>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "roledata/DataExtendSingleton.h"

namespace tez {

class ROthers : public DataExtendSingleton<ROthers> {
  public:
    static constexpr std::string_view NAME = "ROthers";

    // BottomChatUIControl.ClearCacheMSG; installed by the chat subsystem. Default: counts the
    // calls in clearCacheMSGCalls.
    static inline ProgramState<int> clearCacheMSGCalls{"ROthers.clearCacheMSGCalls", 0};
    static inline ServiceHook<void()> clearCacheMSG{"ROthers.clearCacheMSG", [] { ++clearCacheMSGCalls; }};

  protected:
    void DisposeFunc() override;

  private:
    friend class DataExtendSingleton<ROthers>;
    ROthers() = default;
};

}  // namespace tez
