/*
 * Turns a request for a message box into a ModPar_CommonWindow record and has UIClass open it.
 * While recording is on, the show functions first add their arguments to a call log. They then
 * build the record, adjust its fields and end in Open, the one place here that calls UIClass. The
 * toggle variant goes through ShowConfirmMsg and the short ShowCommonWindow through the long one,
 * so one call leaves one log entry.
 */
#include "ui/framework/MessageManager.h"

#include "config/LanguageCFG.h"
#include "ui/framework/UIClass.h"

namespace tez {

// The record is moved on to UIClass, so callers set its fields, such as IsCanClose, before they
// call this.
void MessageManager::Open(const std::string& opener, std::shared_ptr<ModPar_CommonWindow> par) {
    UIClass::OpenUIMod(kModName, std::move(par), opener, false, false, -1, true, false);
}

void MessageManager::ShowMsg(std::string_view opener, std::string_view msg, std::function<void()> confirmFun,
                             std::string_view title, std::string_view confirmBtnName, WindowType type) {
    // The log copies confirmFun, and the Create call below moves it away. Logging after that call
    // would store a moved-from callback.
    if (recordShown) {
        shown.push_back(ShownMsg{std::string(opener), std::string(msg), confirmFun, std::string(title),
                                 std::string(confirmBtnName), type});
    }
    auto par = ModPar_CommonWindow::Create(std::string(msg), std::string(title), type, nullptr, std::nullopt,
                                           std::move(confirmFun), std::string(confirmBtnName), false);
    // Has to come before Open, which takes par away. Other types keep the value that Create gave.
    if (type == WindowType::Strong) par->IsCanClose = false;
    Open(std::string(opener), std::move(par));
}

void MessageManager::ShowConfirmMsg(std::string_view opener, std::string_view msg,
                                    std::function<void()> confirmFun, std::function<void()> cancelFun,
                                    std::string_view title, std::string_view confirmBtnName,
                                    std::string_view cancelBtnName, std::function<void()> defaultFun,
                                    WindowType winType, std::function<std::string()> updateText,
                                    int alignType, std::shared_ptr<MsgBoxChkBoxParam> chk) {
    if (recordShown) {
        // The cancel name is logged as passed, so an empty one stays empty here although the box
        // shows the fallback label. alignType and chk are not logged.
        shownConfirm.push_back(ShownConfirmMsg{std::string(opener), std::string(msg), confirmFun, cancelFun,
                                               std::string(title), std::string(confirmBtnName),
                                               std::string(cancelBtnName), defaultFun, winType, updateText});
    }
    // The fallback is for the cancel label alone: an empty confirmBtnName is handed on as it is.
    const std::string cancelLabel =
        cancelBtnName.empty() ? LanguageCFG::GetText("button_cancel") : std::string(cancelBtnName);
    // CreateSimple takes cancel before confirm, for the labels as for the callbacks, the reverse
    // of this function's own order. The types are the same, so a swapped pair would still compile.
    auto par = ModPar_CommonWindow::CreateSimple(std::string(msg), std::string(title), cancelLabel,
                                                 std::string(confirmBtnName), winType, std::move(cancelFun),
                                                 std::move(confirmFun), false, alignType);
    if (winType == WindowType::Strong) par->IsCanClose = false;
    // These fields are not arguments of CreateSimple. Without values from the caller they become
    // empty functions and a null option.
    par->DefaultAction = std::move(defaultFun);
    par->UpdateText = std::move(updateText);
    par->msgChkBoxParam = std::move(chk);
    Open(std::string(opener), std::move(par));
}

void MessageManager::ShowToggleChkConfirmMsg(std::string_view opener, std::string_view msg,
                                             std::shared_ptr<MsgBoxChkBoxParam> chk, std::string_view title,
                                             std::string_view confirmBtnName, std::string_view cancelBtnName,
                                             std::function<void()> defaultFun) {
    // The two empty braces are the confirm and cancel callbacks, as the answers come through chk.
    // The call is logged in shownConfirm, without the option.
    ShowConfirmMsg(opener, msg, {}, {}, title, confirmBtnName, cancelBtnName, std::move(defaultFun),
                   WindowType::Common, {}, ModPar_CommonWindow::kAlignCenter, std::move(chk));
}

void MessageManager::ShowCommonWindow(const std::string& msg, const std::string& title,
                                      const std::vector<TezJson::JsonData>& btnList,
                                      const TezJson::JsonData& actionData) {
    ShowCommonWindow(NAME, msg, title, btnList, actionData);
}

void MessageManager::ShowCommonWindow(const std::string& opener, const std::string& msg,
                                      const std::string& title, const std::vector<TezJson::JsonData>& btnList,
                                      const TezJson::JsonData& actionData) {
    // The opener is not logged, so both overloads leave the same entry for the same box.
    if (recordShown) showCommonWindowCalls.push_back({msg, title, btnList, actionData});
    Open(opener, ModPar_CommonWindow::Create(msg, title, WindowType::Common, actionData, btnList, nullptr, "",
                                             false));
}

void MessageManager::ResetForTests() {
    silent = false;
    // Nothing in this class turns recording off again. From the first reset on, each box adds an
    // entry, with copies of its callbacks, until the next reset empties the logs.
    recordShown = true;
    shown.clear();
    showCommonWindowCalls.clear();
    shownConfirm.clear();
}

}  // namespace tez
