// The record of the agreement box: the common box's text, title, buttons and answers, read
// through properties, and the box's answer to queued requests (`ModQueueIndex`). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/ModPar_CommonWindow.h"

namespace tez {

class ModPar_AgreementMsgBoxMod : public ModPar {
  public:
    using WindowMod = ModPar_CommonWindow::WindowMod;
    using WindowType = ModPar_CommonWindow::WindowType;
    using Action = std::function<void()>;

    // Has no behaviour.
    bool isWeb = false;
    int ModQueueIndex = 1;

    bool IsCanClose() const { return isCanClose; }
    void SetIsCanClose(bool value) { isCanClose = value; }
    bool IsNoButton() const { return isNoButton; }
    WindowMod GetWinMod() const { return winMod; }
    const std::string& TextInfo() const { return textInfo; }
    const std::string& Title() const { return title; }
    const std::string& DefaultBtnName() const { return defaultBtnName; }
    const TezJson::JsonData& JsonData() const { return jsondata; }
    const std::optional<std::vector<TezJson::JsonData>>& BtnList() const { return btnList; }
    WindowType GetWindowType() const { return windowType; }
    // The box clears an action before it runs it.
    Action& CancelAction() { return cancelAction; }
    Action& EnterAction() { return enterAction; }
    Action& DefaultAction() { return defaultAction; }
    const Action& CancelAction() const { return cancelAction; }
    const Action& EnterAction() const { return enterAction; }
    const Action& DefaultAction() const { return defaultAction; }

    static std::shared_ptr<ModPar_AgreementMsgBoxMod> Create(
        const std::string& textInfo, const std::string& title, WindowType type, const TezJson::JsonData& json,
        std::optional<std::vector<TezJson::JsonData>> btnList, Action defaultAction,
        const std::string& defaultBtnName, bool isNoButton);
    static std::shared_ptr<ModPar_AgreementMsgBoxMod> Create(const std::string& textInfo,
                                                             const std::string& title, WindowType type,
                                                             Action defaultAction,
                                                             const std::string& defaultBtnName,
                                                             int modQueueIndex);
    static std::shared_ptr<ModPar_AgreementMsgBoxMod> CreateSimple(const std::string& textInfo,
                                                                   const std::string& title,
                                                                   const std::string& cancelBtnName,
                                                                   const std::string& enterBtnName,
                                                                   WindowType type, Action cancelClick,
                                                                   Action enterClick, bool isNoButton);

    // The same request as the other: every field the duplicate rule compares. Actions compare
    // by kind: both absent, or both callables of the same type.
    bool SameRequest(const ModPar_AgreementMsgBoxMod& other) const;

  private:
    bool isCanClose = true;
    bool isNoButton = false;
    WindowMod winMod = WindowMod::Common;
    std::string textInfo;
    std::string title;
    std::string defaultBtnName;
    TezJson::JsonData jsondata{nullptr};
    std::optional<std::vector<TezJson::JsonData>> btnList = std::vector<TezJson::JsonData>{};
    WindowType windowType = WindowType::Common;
    Action cancelAction;
    Action enterAction;
    Action defaultAction;
};

}  // namespace tez
