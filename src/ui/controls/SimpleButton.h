// The game's button element: a pressed look (down image, shrink about the centre, alpha), a lock
// of ClickInterval ms after every click (children gray; optionally the window refuses clicks or
// closing meanwhile), a manual lock, and its own timing of the click: the click runs at the end
// of the release frame, after the pressed look is undone; the engine's click event is ignored.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "platform/frame/MethodTable.h"
#include "platform/frame/Routine.h"
#include "platform/scene/Vector.h"
#include "platform/ui/EventHandlers.h"
#include "ui/framework/CanvasControl.h"

namespace tez {

class SimpleButton : public CanvasControl, public platform::IBeginDragHandler, public platform::IDragHandler {
  public:
    static constexpr const char* kSetTextKeyError =
        "Error ！！！ 派生类需要复写 virtual public void SetTextKey(string _textKey) ";

    // The element's own pointer steps of the window framework ("down": down handler, long press,
    // pass-through; "up": up handler; "click": drop rules, click handler by name, pass-through
    // and GetClickSoundID()'s sound). Default: nothing.
    static inline ServiceHook<void(SimpleButton&, std::string_view kind, platform::PointerEventData&)>
        elementEvent{"SimpleButton.elementEvent",
                     [](SimpleButton&, std::string_view, platform::PointerEventData&) {}};
    // The element's ClickOvertime: the click comes too long after its down. Default: never.
    static inline ServiceHook<bool(SimpleButton&)> clickOvertime{"SimpleButton.clickOvertime",
                                                                 [](SimpleButton&) { return false; }};

    std::string DefImageName;
    // The normal image last applied; none before the first.
    std::optional<std::string> nowDefImageName;
    std::string DownImageNmae;
    uint32_t ClickInterval = 200;
    // Carried from the record; the button does not read it.
    int32_t OverIntervalNetEvent = 0;
    bool DisableMouseEvent = false;
    bool DisableClose = false;
    float mouseDownScale = 0.9f;
    float mouseDownAlpha = 1;
    std::string clickSouID;

    // Whether the button reacts. True: clickable again unless LockedButton holds it, children gray
    // only while held; false: unclickable, children gray.
    bool Locked() const { return canClick_; }
    void SetLocked(bool on);
    void LockedButton(bool locked);
    // Ends the lock after a click; run by its timed call.
    void SetCanClick();
    // The first active image element on the button or below it; nothing when there is none.
    void SetImage(const std::string& imageName);
    // On the object's canvas group, added when missing.
    void SetAlpha(float alpha);
    // SetGray on every direct child that carries an element.
    void SetChildrenGray(bool gray);
    void RecoveryScaleFun();
    // "" for "noVoice", "click" for none, else clickSouID.
    std::string GetClickSoundID() override;
    // When active in the hierarchy: its own down and up; the click follows at the end of the frame.
    void SimulateClick() override;
    virtual void SetTextKey(const std::string& textKey);

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerClick(platform::PointerEventData& eventData) override;
    // Answered so that a drag starting on a button does not reach the containers behind it.
    void OnBeginDrag(platform::PointerEventData& /*eventData*/) override {}
    void OnDrag(platform::PointerEventData& /*eventData*/) override {}

    // The pressed look is applied; layout passes are skipped meanwhile.
    bool ButReSize() const { return butReSize; }
    // The window id of the nearest window above, or "noMod0".
    std::string ModId() const;

    using TezUIBase::AdjustInfo;
    void AdjustInfo(bool includeChildren, bool delayPreAdjust) override;
    void AdjustOtherInfo() override;
    void AdjustOtherInfoLast() override;
    void InitOtherEdit() override;
    void ClearUI() override;

    static void BindMethods(platform::MethodTable<SimpleButton>& t);

  protected:
    bool butReSize = false;

  private:
    platform::Routine RecoveryIE(std::weak_ptr<platform::SceneObject> life,
                                 platform::PointerEventData eventData);

    bool canClick_ = true;
    bool butLocked_ = false;
    bool upCallClick_ = false;
    platform::Vector2 tmpPos_;
    platform::Vector2 tmpScale_{1, 1};
    platform::RoutineHandle recovery_;

  public:
    // The fields a template sets.
    template <class Table>
    static void BindJsonFields(Table& t) {
        CanvasControl::BindJsonFields(t);
        t.Field("DefImageName", &SimpleButton::DefImageName)
            .Field("DownImageNmae", &SimpleButton::DownImageNmae)
            .Field("ClickInterval", &SimpleButton::ClickInterval)
            .Field("OverIntervalNetEvent", &SimpleButton::OverIntervalNetEvent)
            .Field("DisableMouseEvent", &SimpleButton::DisableMouseEvent)
            .Field("DisableClose", &SimpleButton::DisableClose)
            .Field("mouseDownScale", &SimpleButton::mouseDownScale)
            .Field("mouseDownAlpha", &SimpleButton::mouseDownAlpha)
            .Field("clickSouID", &SimpleButton::clickSouID);
    }
};

}  // namespace tez
