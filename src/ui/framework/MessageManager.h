// Message boxes: every call opens a new "CommonWindow" (CommonWindowMod) with a ModPar_CommonWindow
// record, not single. Tests read each call in a call log (`shown`, `shownConfirm`,
// `showCommonWindowCalls`), kept only once ResetForTests turned it on: a run keeps none (it would
// hold every box's callbacks for ever). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "core/state/ProgramState.h"
#include "ui/framework/ModPar_CommonWindow.h"

namespace tez {

class MessageManager {
  public:
    using WindowType = ModPar_CommonWindow::WindowType;
    using MsgBoxChkBoxParam = ModPar_CommonWindow::MsgBoxChkBoxParam;

    // The default opener name.
    static constexpr const char* NAME = "MessageManager";
    static constexpr const char* kModName = "CommonWindow";

    struct ShownMsg {
        std::string opener;
        std::string msg;
        std::function<void()> confirmFun;
        std::string title;
        std::string confirmBtnName;
        WindowType type = WindowType::Common;
    };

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
        std::function<std::string()> updateText;
    };

    struct CommonWindowCall {
        std::string msg;
        std::string title;
        std::vector<TezJson::JsonData> btnList;
        TezJson::JsonData actionData{nullptr};
    };

    // While true, server-driven reward windows and lack reports are not shown.
    static inline ProgramState<bool> silent{"MessageManager.silent", false};
    // The call log is kept (tests only).
    static inline bool recordShown = false;  // kept: turned on, not back to false, by the reset below
    static inline ProgramState<std::vector<ShownMsg>> shown{"MessageManager.shown"};
    static inline ProgramState<std::vector<CommonWindowCall>> showCommonWindowCalls{
        "MessageManager.showCommonWindowCalls"};
    static inline ProgramState<std::vector<ShownConfirmMsg>> shownConfirm{"MessageManager.shownConfirm"};

    // A one-button box; "" as the button name is the default name. A strong box cannot be closed
    // by the player.
    static void ShowMsg(std::string_view opener, std::string_view msg, std::function<void()> confirmFun = {},
                        std::string_view title = {}, std::string_view confirmBtnName = {},
                        WindowType type = WindowType::Common);

    // Cancel and confirm buttons; an empty cancel label is the text of "button_cancel".
    static void ShowConfirmMsg(std::string_view opener, std::string_view msg,
                               std::function<void()> confirmFun = {}, std::function<void()> cancelFun = {},
                               std::string_view title = {}, std::string_view confirmBtnName = {},
                               std::string_view cancelBtnName = {}, std::function<void()> defaultFun = {},
                               WindowType winType = WindowType::Common,
                               std::function<std::string()> updateText = {},
                               int alignType = ModPar_CommonWindow::kAlignCenter,
                               std::shared_ptr<MsgBoxChkBoxParam> chk = nullptr);

    // A confirm box whose answers arrive through the option's chk_func and chk_func_cancel.
    static void ShowToggleChkConfirmMsg(std::string_view opener, std::string_view msg,
                                        std::shared_ptr<MsgBoxChkBoxParam> chk, std::string_view title = {},
                                        std::string_view confirmBtnName = {},
                                        std::string_view cancelBtnName = {},
                                        std::function<void()> defaultFun = {});

    // A row of action buttons whose clicks run the members of actionData; opener "MessageManager".
    static void ShowCommonWindow(const std::string& msg, const std::string& title,
                                 const std::vector<TezJson::JsonData>& btnList,
                                 const TezJson::JsonData& actionData);
    static void ShowCommonWindow(const std::string& opener, const std::string& msg, const std::string& title,
                                 const std::vector<TezJson::JsonData>& btnList,
                                 const TezJson::JsonData& actionData);

    // Empties the call logs and turns recording on (the reset after each test does this too).
    static void ResetForTests();
    static inline StateReset resetForTests{"MessageManager.ResetForTests", &ResetForTests};

  private:
    static void Open(const std::string& opener, std::shared_ptr<ModPar_CommonWindow> par);
};

}  // namespace tez
