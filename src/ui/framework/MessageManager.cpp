#include "ui/framework/MessageManager.h"

#include "core/Logger.h"

namespace tez {

void MessageManager::ShowMsg(std::string_view opener, std::string_view msg, std::function<void()> confirmFun,
                             std::string_view title, std::string_view confirmBtnName, WindowType type) {
    shown.push_back(ShownMsg{std::string(opener), std::string(msg), std::move(confirmFun), std::string(title),
                             std::string(confirmBtnName), type});
}

void MessageManager::ShowCommonWindow(const std::string& msg, const std::string& title,
                                      const std::vector<TezJson::JsonData>& btnList,
                                      const TezJson::JsonData& actionData) {
    showCommonWindowCalls.push_back({msg, title, btnList, actionData});
    Logger::Info("MessageManager.ShowCommonWindow: no common window yet, msg = " + msg);
}

void MessageManager::ResetForTests() {
    silent = false;
    shown.clear();
    showCommonWindowCalls.clear();
}

}  // namespace tez
