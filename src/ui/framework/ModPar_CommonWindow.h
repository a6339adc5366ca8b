// The record of the message box "CommonWindow": text, title, the buttons (two fixed ones or a row
// described in JSON whose clicks run extended calls), the answers, and the don't-show-again option.
// Every answer runs at most once: it is cleared before it runs. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonData.h"
#include "ui/framework/ModPar.h"

namespace tez {

class ModPar_CommonWindow : public ModPar {
  public:
    // Simple: the buttons are "CancelBtn" and "EnterBtn". Common: each button runs a JSON action.
    enum class WindowMod { Simple = 0, Common = 1 };
    // Common: other windows wait while the box is on top. Strong: they are dropped.
    enum class WindowType { Common = 0, Strong = 1 };

    static constexpr const char* kBtnStyle1_1 = "Prefab/Control/CommonUIComp/Btn/Btn_Style1_1.prefab";
    static constexpr const char* kBtnStyle1_2 = "Prefab/Control/CommonUIComp/Btn/Btn_Style1_2.prefab";
    // The message text's alignment when none is given: centred.
    static constexpr int kAlignCenter = 514;

    // The don't-show-again option, kept in the role settings for the day (type 1) or for good (2).
    class MsgBoxChkBoxParam {
      public:
        int chk_cookie_type = 0;
        bool cookie_save_auto = false;
        std::string chk_msg_key;
        std::string chk_save_key;
        int chk_init_val = -1;
        std::function<void(bool)> chk_func;
        std::function<void(bool)> chk_func_cancel;

        // Fills an empty label with the type's default text.
        void Sort();
        // The checkbox's first state: -1 (shown checked) for a stored choice without a storage rule.
        int GetChkInitVal();
        void SaveChkValue(bool value);
        void Clear();
    };

    bool IsCanClose = true;
    bool IsNoButton = false;
    WindowMod GetWinMod = WindowMod::Common;
    std::string TextInfo;
    std::string Title;
    std::string DefaultBtnName;
    TezJson::JsonData JsonData{nullptr};
    // None and empty differ: without a list the close button is left as the template has it.
    std::optional<std::vector<TezJson::JsonData>> BtnList = std::vector<TezJson::JsonData>{};
    WindowType GetWindowType = WindowType::Common;
    std::function<void()> CancelAction;
    std::function<void()> EnterAction;
    std::function<void()> DefaultAction;
    std::function<std::string()> UpdateText;
    std::shared_ptr<MsgBoxChkBoxParam> msgChkBoxParam;
    int alignType = kAlignCenter;
    int ModQueueIndex = 1;

    static std::shared_ptr<ModPar_CommonWindow> Create(const std::string& textInfo, const std::string& title,
                                                       WindowType type, const TezJson::JsonData& json,
                                                       std::optional<std::vector<TezJson::JsonData>> btnList,
                                                       std::function<void()> defaultAction,
                                                       const std::string& defaultBtnName, bool isNoButton,
                                                       int alignType = kAlignCenter);
    static std::shared_ptr<ModPar_CommonWindow> CreateSimple(
        const std::string& textInfo, const std::string& title, const std::string& cancelBtnName,
        const std::string& enterBtnName, WindowType type, std::function<void()> cancelClick,
        std::function<void()> enterClick, bool isNoButton, int alignType = kAlignCenter);
    // The text, or the language text of the key when it is empty.
    static std::string LabelOr(const std::string& text, const char* key);
    // The button template of a description: its "prefabPath", else by "btnStyle" (1: style 1_2).
    static std::string BtnPrefabPath(const TezJson::JsonData& btn);
    // The two fixed buttons of Simple mode, left to right.
    static std::vector<TezJson::JsonData> SimpleBtnList(const std::string& cancelLabel,
                                                        const std::string& enterLabel);

    void Dispose() override;

    // Runs the action once: cleared first, so a re-entrant answer finds it gone.
    static void RunOnce(std::function<void()>& action);
};

}  // namespace tez
