#include "ui/framework/MessageManager.h"

#include "core/Logger.h"

namespace tez {

void MessageManager::ShowMsg(std::string_view opener, std::string_view msg, std::function<void()> confirmFun,
                             std::string_view title, std::string_view confirmBtnName, WindowType type) {
    shown.push_back(ShownMsg{std::string(opener), std::string(msg), std::move(confirmFun), std::string(title),
                             std::string(confirmBtnName), type});
}

void MessageManager::ShowConfirmMsg(std::string_view opener, std::string_view msg, std::function<void()> confirmFun,
                                    std::function<void()> cancelFun, std::string_view title,
                                    std::string_view confirmBtnName, std::string_view cancelBtnName,
                                    std::function<void()> defaultFun, WindowType winType) {
    shownConfirm.push_back(ShownConfirmMsg{std::string(opener), std::string(msg), std::move(confirmFun),
                                           std::move(cancelFun), std::string(title), std::string(confirmBtnName),
                                           std::string(cancelBtnName), std::move(defaultFun), winType});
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
    shownConfirm.clear();
}

}  // namespace tez
