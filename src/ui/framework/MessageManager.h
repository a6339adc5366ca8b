// Message boxes. So far ShowMsg, ShowConfirmMsg and ShowCommonWindow record each call (ShowMsg: opener, text,
// title, button name, window type, confirm action; ShowCommonWindow: text, title, buttons and
// action data) and open nothing: the window framework's common window completes them. Main
// thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"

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

    // A box with confirm and cancel buttons. So far without the text updater, the alignment and
    // the check box, which the common window brings.
    struct ShownConfirmMsg {
        std::string opener;
        std::string msg;
        std::function<void()> confirmFun;
        std::function<void()> cancelFun;
        std::string title;
        std::string confirmBtnName;
        std::string cancelBtnName;
        std::function<void()> defaultFun;
        WindowType type = WindowType::Common;
    };

    struct CommonWindowCall {
        std::string msg;
        std::string title;
        std::vector<TezJson::JsonData> btnList;
        TezJson::JsonData actionData{nullptr};
    };

    // While true, server-driven reward windows and lack reports are not shown.
    static inline bool silent = false;
    static inline std::vector<ShownMsg> shown;
    static inline std::vector<CommonWindowCall> showCommonWindowCalls;
    static inline std::vector<ShownConfirmMsg> shownConfirm;

    // A one-button box; "" as the button name is the default name.
    static void ShowMsg(std::string_view opener, std::string_view msg, std::function<void()> confirmFun = {},
                        std::string_view title = {}, std::string_view confirmBtnName = {},
                        WindowType type = WindowType::Common);

    // Empty labels are the default button texts; each action runs only when given.
    static void ShowConfirmMsg(std::string_view opener, std::string_view msg, std::function<void()> confirmFun = {},
                               std::function<void()> cancelFun = {}, std::string_view title = {},
                               std::string_view confirmBtnName = {}, std::string_view cancelBtnName = {},
                               std::function<void()> defaultFun = {}, WindowType winType = WindowType::Common);

    static void ShowCommonWindow(const std::string& msg, const std::string& title,
                                 const std::vector<TezJson::JsonData>& btnList,
                                 const TezJson::JsonData& actionData);

    static void ResetForTests();
};

}  // namespace tez
