// The plain message box's record and its builder MessageMgr, which makes the records and opens
// no window (which window they were meant for is not known). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_MsgBox : public ModPar {
  public:
    std::string title;
    std::string info;
    // 0: one "OK" button; 1: "Yes" and "No".
    int type = 0;
    std::function<void()> okFun;
    std::function<void()> cancelFun;
    std::string iconName;
    // Further pages, shown one by one by "OK" or "Yes".
    std::vector<std::string> nextInfo;
};

class MessageMgr : public Singleton<MessageMgr> {
  public:
    std::shared_ptr<ModPar_MsgBox> ShowMsg(const std::string& opener, const std::string& msg,
                                           const std::string& title, std::function<void()> confirmFun);
    std::shared_ptr<ModPar_MsgBox> ShowConfirmMsg(const std::string& opener, const std::string& msg,
                                                  const std::string& title, std::function<void()> confirmFun,
                                                  std::function<void()> cancelFun);

  private:
    friend class Singleton<MessageMgr>;
    MessageMgr() = default;
};

}  // namespace tez
