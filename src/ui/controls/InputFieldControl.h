// The plain input field element: limits the lines typed (RowLimit), grows with its text
// (adjustHeight) and, with softKeyboardUpMod, lifts the game canvas above the soft keyboard
// while the field is edited; the canvas goes back when editing ends, the element is cleared or
// destroyed. Raises "INPUT_FIELD_HEIGHT_CHANGE" and "INPUT_FIELD_SOFT_KEYBOARD_HEIGHT_CHANGE" on
// the Notice bus. Never logs what was typed. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "core/ServiceHook.h"
#include "core/state/ProgramState.h"
#include "platform/ui/InputField.h"
#include "ui/framework/TezUIBase.h"

namespace tez {

// What the input elements ask of the window framework and the device.
class InputFieldServices {
  public:
    // The game canvas's container (UIClass.gameCanvas); none before the window manager runs.
    static inline ServiceHook<TezUIBase*()> gameCanvas{"UIClass.gameCanvas",
                                                       [] { return static_cast<TezUIBase*>(nullptr); }};
    // The canvas's resting Y in pixels (TezSceneBase.gameCanvasY).
    static inline ServiceHook<float()> gameCanvasY{"InputFieldServices.gameCanvasY", [] { return 0.0f; }};
    // The soft keyboard's on-screen height in pixels; 0 while it is down.
    static inline ServiceHook<float()> softKeyboardHeight{"TouchScreenKeyboard.area", [] { return 0.0f; }};

    // Y of the game canvas = its resting place + lift; then its own layout pass.
    static void MoveGameCanvas(float lift);
    // The field's bottom edge above the screen's bottom, in pixels.
    static float BottomY(const TezUIBase& element, float height);
    // Line check: a line break is refused once the text has `rowLimit` lines or more.
    static char32_t CheckRows(const std::string& text, char32_t addedChar, int rowLimit);

    // The soft keyboard's cover of one field, followed each frame.
    struct Cover {
        float& now;
        float& near;
        float& bottomY;
        float& tskH;
    };
    // Measures the cover while editing (0 otherwise), raises the keyboard event when its height
    // changed and, with `liftCanvas`, moves the canvas when the cover changed. `who` starts the log line.
    static void FollowKeyboard(const TezUIBase& element, Cover cover, bool editing, float startHeight,
                               float keyboardHeight, bool liftCanvas, float extraLift, std::string_view who);
    // The first text shown by the field's placeholder object, when it has one.
    static void SetPlaceholderText(platform::InputField& field, const std::string& placeholder);
    // Cover 0, the canvas back at its place (with `liftCanvas`); `endEdit`, when given, stops editing.
    static void DropCover(Cover cover, bool liftCanvas, platform::InputField* endEdit = nullptr);
};

class InputFieldControl : public TezUIBase {
  public:
    static constexpr std::string_view INPUT_FIELD_HEIGHT_CHANGE = "INPUT_FIELD_HEIGHT_CHANGE";
    static constexpr std::string_view INPUT_FIELD_SOFT_KEYBOARD_HEIGHT_CHANGE =
        "INPUT_FIELD_SOFT_KEYBOARD_HEIGHT_CHANGE";
    // Extra lift over the keyboard, in pixels.
    static inline ProgramState<float> moveKeyboardDiff{"InputFieldControl.moveKeyboardDiff", 0};

    bool softKeyboardUpMod = false;
    bool adjustHeight = false;
    int RowLimit = 3;
    float viewHeight = -1;
    float preferredHeight = -1;
    float nowSoftKeyboardHeight = 0;
    float nearSoftKeyboardHeight = 0;
    float startHeight = 0;
    float bottomY = -10000;
    float tskH = 0;
    float nearPreHeight = 0;
    float decPreHeight = 0;
    TezUIBase* tezUIBaseTxt = nullptr;

    platform::InputField* inputField();
    void SetInputText(const std::string& content);
    void SetInputPlaceholderText(const std::string& placeholder);
    void ShowInfo();
    int GetTouchScreenKeyboardHeight() const;
    void ClearUI() override;
    void Update() override;

    // The template fields.
    template <class Table>
    static void BindJsonFields(Table& t) {
        // The element's own layout values first, as every element type of a template has them.
        TezUIBase::BindJsonFields(t);
        t.Field("softKeyboardUpMod", &InputFieldControl::softKeyboardUpMod)
            .Field("adjustHeight", &InputFieldControl::adjustHeight)
            .Field("RowLimit", &InputFieldControl::RowLimit)
            .Field("viewHeight", &InputFieldControl::viewHeight);
    }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void CheckHeight();
    InputFieldServices::Cover KeyboardCover() {
        return {nowSoftKeyboardHeight, nearSoftKeyboardHeight, bottomY, tskH};
    }

    platform::InputField* _inputField = nullptr;
    int validatorId_ = 0;
};

}  // namespace tez
