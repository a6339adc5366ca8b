#include "ui/framework/MessageManager.h"

namespace tez {

void MessageManager::ShowMsg(std::string_view opener, std::string_view msg, std::function<void()> confirmFun,
                             std::string_view title, std::string_view confirmBtnName, WindowType type) {
    shown.push_back(ShownMsg{std::string(opener), std::string(msg), std::move(confirmFun), std::string(title),
                             std::string(confirmBtnName), type});
}

}  // namespace tez
