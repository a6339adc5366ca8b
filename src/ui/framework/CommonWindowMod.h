// The message box "CommonWindow": title, scrolling text with links, a default button, two fixed
// buttons or a row of action buttons from JSON, and a don't-show-again checkbox. A common box makes
// other requests wait while it is on top, a strong one drops them. Every answer runs at most once;
// the default action runs at the latest when the box is disposed. Opened per call through
// MessageManager; it needs a ModPar_CommonWindow record. Main thread only.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/ServiceHook.h"
#include "platform/frame/Routine.h"
#include "ui/framework/ModPar_CommonWindow.h"
#include "ui/framework/TezModBase.h"

namespace tez {

class CommonWindowMod : public TezModBase {
  public:
    static constexpr const char* kModName = "CommonWindow";
    static constexpr const char* kLoadModPath = "Prefab/Control/Component/Anim/LoadMod.prefab";
    static constexpr const char* kActionBtnPrefix = "ActionBtn|";

    // The title widget on "MsgBoxTitle" shows the title (MsgBoxTitleStyle1Control.SetTitle).
    // Default, while the controls are not there: nothing.
    static inline ServiceHook<void(platform::SceneObject& titleWidget, const std::string& title)> setBoxTitle{
        "CommonWindowMod.setBoxTitle", [](platform::SceneObject&, const std::string&) {}};
    // The checkbox takes its label key and value and is laid out. Default: nothing.
    static inline ServiceHook<void(platform::SceneObject& checkbox, const std::string& labelKey, bool value)>
        setCheckbox{"CommonWindowMod.setCheckbox", [](platform::SceneObject&, const std::string&, bool) {}};
    // The checkbox's value. Default: false.
    static inline ServiceHook<bool(platform::SceneObject& checkbox)> checkboxValue{
        "CommonWindowMod.checkboxValue", [](platform::SceneObject&) { return false; }};
    // A link of the message text, for the info view's link actions
    // (InfoScrollViewTextControl.TextLinkClickFun). Default: nothing.
    static inline ServiceHook<void(const std::string& link, TezModBase& box)> richTextLink{
        "CommonWindowMod.richTextLink", [](const std::string&, TezModBase&) {}};
    // Arranges the children of the container (ArrangeChildren.ArrangeAdjust(true)). Default: nothing.
    static inline ServiceHook<void(platform::SceneObject& container)> arrangeChildren{
        "CommonWindowMod.arrangeChildren", [](platform::SceneObject&) {}};

    CommonWindowMod() : TezModBase(kModName) {}
    using TezModBase::TezModBase;

    std::shared_ptr<ModPar_CommonWindow> windowData;
    platform::SceneObject* btnRoot = nullptr;
    float btnRootWidth = 0;
    float btnWidth = 0;
    float btnHeight = 0;
    float btnGap = 0;
    platform::SceneObject* RichTextMSG = nullptr;
    platform::SceneObject* Canvas_ChkBox = nullptr;
    platform::SceneObject* CheckBox_ToggleMSG = nullptr;
    // A button started the release: the next request may open.
    bool isReleasing = false;
    std::vector<platform::SceneObject*> buttons;

    // x of button i of n on a row: gap (width − button) / 2 for one, else the row's free width
    // split into n + 1 gaps.
    static float ButtonGap(int n, float rowWidth, float width);
    static float ButtonX(int i, int n, float rowWidth, float width);
    // The row's width and the button size from the size table's "CommonBtn" row.
    static void MeasureRow(platform::SceneObject* row, float& rowWidth, float& width, float& height);
    // The buttons of the list taken from the pool into the row and laid out, left to right; in
    // Common mode named "ActionBtn|" + "objName". Answers the gap between them.
    static float BuildButtonRow(platform::SceneObject* row, const std::vector<TezJson::JsonData>& list,
                                bool commonMode, float rowWidth, float width, float height,
                                std::vector<platform::SceneObject*>& out);
    // "Prefab/Control/Component/Anim/LoadMod.prefab" and the two button templates.
    static std::vector<std::string> GetResPathList(const std::string& name);

    void SetPar(std::shared_ptr<ModPar> par) override;
    int CanOpenOther(const std::string& name, const std::string& opener) override;
    bool CanClose(int level) override;
    bool CanCLICK() override;
    void Dispose() override;

    void Btn_Close_ClickFun(const std::any& eventData, const std::string& par);
    void Back_ClickFun(const std::any& eventData, const std::string& par);
    void Btn_Default_ClickFun(const std::any& eventData, const std::string& par);
    void EnterBtn_ClickFun(const std::any& eventData, const std::string& par);
    void CancelBtn_ClickFun(const std::any& eventData, const std::string& par);
    void ActionBtn_ClickFun(const std::any& eventData, const std::string& par);
    void Text_Desc_ClickFun(const std::any& eventData, const std::string& par);
    void RichTextMSG_ClickFun(const std::any& eventData, const std::string& par);
    bool CheckBox_ToggleMSG_CheckboxClickFun(const std::any& eventData, const std::string& par, int index);

    static void BindClickFuns(ClickFunBinder<CommonWindowMod>& t);
    const ClickFunTable& ClickFuns() const override { return ClickFunTable::Of<CommonWindowMod>(); }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string CommonWindowMod::*>(&CommonWindowMod::MODNAME));
    }

  protected:
    void Start() override;
    void FixedUpdate() override;

  private:
    static platform::Routine StartIE(std::weak_ptr<int> life, CommonWindowMod* self);
    static platform::Routine FitIE(std::weak_ptr<int> life, CommonWindowMod* self);
    void FillBox();
    void BuildButtons();
    void ShowCheckbox();
    void ListenModChange();
    void BoxModChange(const std::string& eventType, const std::any& data);
    // Confirm and cancel: the action, then the option's callback with the checkbox state.
    void Answer(std::function<void()>& action, bool confirm);
    void DoDefault();
    bool RunJsonAction(const std::string& name);

    std::shared_ptr<int> boxLife_ = std::make_shared<int>(0);
    platform::RoutineHandle startCor_;
    platform::RoutineHandle fitCor_;
    // "MOD_CHANGE" from ListenModChange on, while the box is there.
    NoticeSubscription modChangeSub_;
};

}  // namespace tez
