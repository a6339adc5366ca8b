#include "ui/framework/MessageManager.h"

#include "core/Logger.h"

namespace tez {

void MessageManager::ShowCommonWindow(const std::string& msg, const std::string& title,
                                      const std::vector<TezJson::JsonData>& btnList,
                                      const TezJson::JsonData& actionData) {
    showCommonWindowCalls.push_back({msg, title, btnList, actionData});
    Logger::Info("MessageManager.ShowCommonWindow: no common window yet, msg = " + msg);
}

void MessageManager::ResetForTests() {
    silent = false;
    showCommonWindowCalls.clear();
}

}  // namespace tez
