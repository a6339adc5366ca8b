// The rich-text input field element: the same line limit (for every content type), growth with
// the text checked each frame, and the canvas lifted above the soft keyboard, whose height comes
// from the native bridge on Android. Main thread only.
#pragma once

#include <string>

#include "core/ServiceHook.h"
#include "platform/ui/InputField.h"
#include "ui/controls/InputFieldControl.h"
#include "ui/framework/TezUIBase.h"

namespace tez::platform {
class RichText;
}

namespace tez {

class TextBase;

class RichInputFieldControl : public TezUIBase {
  public:
    // The bridge's GetNativeKeyboardHeight: the keyboard's height in pixels on Android.
    static inline ServiceHook<int()> nativeKeyboardHeight{"NativeBridge.GetNativeKeyboardHeight",
                                                          [] { return 0; }};

    bool softKeyboardUpMod = false;
    bool adjustHeight = false;
    int RowLimit = 3;
    float nowSoftKeyboardHeight = 0;
    float nearSoftKeyboardHeight = 0;
    float startHeight = 0;
    float bottomY = -10000;
    float tskH = 0;
    float oldPreH = 0;
    platform::RichText* m_Txt = nullptr;
    TextBase* m_TxtBase = nullptr;

    platform::RichInputField* inputField();
    void SetInputText(const std::string& content);
    void SetInputPlaceholderText(const std::string& placeholder);
    int GetTouchScreenKeyboardHeight() const;
    void ClearUI() override;
    void Update() override;

    // The template fields.
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("softKeyboardUpMod", &RichInputFieldControl::softKeyboardUpMod)
            .Field("adjustHeight", &RichInputFieldControl::adjustHeight)
            .Field("RowLimit", &RichInputFieldControl::RowLimit);
    }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void CheckHeight();
    InputFieldServices::Cover KeyboardCover() {
        return {nowSoftKeyboardHeight, nearSoftKeyboardHeight, bottomY, tskH};
    }

    platform::RichInputField* _inputField = nullptr;
};

}  // namespace tez
