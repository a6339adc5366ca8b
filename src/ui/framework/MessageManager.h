// Message boxes. So far ShowMsg records each call (opener, text, title, button name, window
// type, confirm action) in `shown` and opens nothing: the window framework's common window
// completes it. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tez {

class MessageManager {
  public:
    // ModPar_CommonWindow.WindowType: Common can be closed by the player, Strong cannot.
    enum class WindowType { Common = 0, Strong = 1 };

    struct ShownMsg {
        std::string opener;
        std::string msg;
        std::function<void()> confirmFun;
        std::string title;
        std::string confirmBtnName;
        WindowType type = WindowType::Common;
    };

    // While true, server-driven reward windows and lack reports are not shown.
    static inline bool silent = false;
    static inline std::vector<ShownMsg> shown;

    // A one-button box; "" as the button name is the default name.
    static void ShowMsg(std::string_view opener, std::string_view msg, std::function<void()> confirmFun = {},
                        std::string_view title = {}, std::string_view confirmBtnName = {},
                        WindowType type = WindowType::Common);

    static void ResetForTests() {
        silent = false;
        shown.clear();
    }
};

}  // namespace tez
