/*
 * Builds the agreement box's records in two button modes and decides whether two records ask for
 * the same thing. Common mode fills defaultAction and leaves the cancel and enter answers empty,
 * while Simple mode does the reverse. Default labels and the fixed button pair come from
 * ModPar_CommonWindow, so both boxes fall back to the same texts.
 */
#include "ui/framework/ModPar_AgreementMsgBoxMod.h"

namespace tez {

namespace {
// std::function cannot compare two callables, so the type of the stored callable stands in. Two
// closures of one lambda expression match even when their captures differ; an empty action matches
// only another empty one.
bool SameKind(const std::function<void()>& a, const std::function<void()>& b) {
    if (!a || !b) return !a && !b;
    return a.target_type() == b.target_type();
}
}  // namespace

std::shared_ptr<ModPar_AgreementMsgBoxMod> ModPar_AgreementMsgBoxMod::Create(
    const std::string& textInfo, const std::string& title, WindowType type, const TezJson::JsonData& json,
    std::optional<std::vector<TezJson::JsonData>> btnList, Action defaultAction,
    const std::string& defaultBtnName, bool isNoButton) {
    auto par = std::make_shared<ModPar_AgreementMsgBoxMod>();
    par->textInfo = textInfo;
    par->title = ModPar_CommonWindow::LabelOr(title, "window_default_title");
    par->windowType = type;
    par->jsondata = json;
    par->btnList = std::move(btnList);
    par->defaultAction = std::move(defaultAction);
    par->defaultBtnName = ModPar_CommonWindow::LabelOr(defaultBtnName, "button_enter");
    par->isNoButton = isNoButton;
    par->winMod = WindowMod::Common;
    return par;
}

std::shared_ptr<ModPar_AgreementMsgBoxMod> ModPar_AgreementMsgBoxMod::Create(
    const std::string& textInfo, const std::string& title, WindowType type, Action defaultAction,
    const std::string& defaultBtnName, int modQueueIndex) {
    // std::nullopt means no button list at all, which differs from the empty list a new record
    // starts with.
    auto par =
        Create(textInfo, title, type, nullptr, std::nullopt, std::move(defaultAction), defaultBtnName, false);
    par->ModQueueIndex = modQueueIndex;
    return par;
}

std::shared_ptr<ModPar_AgreementMsgBoxMod> ModPar_AgreementMsgBoxMod::CreateSimple(
    const std::string& textInfo, const std::string& title, const std::string& cancelBtnName,
    const std::string& enterBtnName, WindowType type, Action cancelClick, Action enterClick,
    bool isNoButton) {
    auto par = std::make_shared<ModPar_AgreementMsgBoxMod>();
    par->textInfo = textInfo;
    par->title = ModPar_CommonWindow::LabelOr(title, "window_default_title");
    par->windowType = type;
    par->isNoButton = isNoButton;
    par->winMod = WindowMod::Simple;
    par->btnList =
        ModPar_CommonWindow::SimpleBtnList(ModPar_CommonWindow::LabelOr(cancelBtnName, "button_text_cancel"),
                                           ModPar_CommonWindow::LabelOr(enterBtnName, "button_enter"));
    par->cancelAction = std::move(cancelClick);
    par->enterAction = std::move(enterClick);
    return par;
}

bool ModPar_AgreementMsgBoxMod::SameRequest(const ModPar_AgreementMsgBoxMod& other) const {
    // jsondata and btnList take no part. Simple mode keeps its button labels in btnList, so two
    // requests that differ only in those labels count as the same.
    return ModQueueIndex == other.ModQueueIndex && textInfo == other.textInfo &&
           isNoButton == other.isNoButton && winMod == other.winMod && title == other.title &&
           defaultBtnName == other.defaultBtnName && windowType == other.windowType &&
           SameKind(cancelAction, other.cancelAction) && SameKind(enterAction, other.enterAction) &&
           SameKind(defaultAction, other.defaultAction) && isCanClose == other.isCanClose;
}

}  // namespace tez
