// The consent dialog: shown by the native side (the class "com.my.logo.NativeDialog"), which
// answers "confirm" or "cancel" with a message to this component's scene object ("SDK_Object").
// Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/native/NativeBridge.h"
#include "platform/scene/SceneObject.h"

namespace tez {

class DialogManager : public platform::Component, public platform::NativeMessageReceiver {
  public:
    static constexpr std::string_view kDialogClass = "com.my.logo.NativeDialog";

    // Stores the call-back and asks the native side for the dialog with the agreement text; a
    // bridge error reaches the caller.
    void ShowAndroidDialog(std::function<void(int)> callback);
    // "confirm" calls back with 1, "cancel" with 0; any other answer is ignored.
    void OnDialogResult(const std::string& result);
    // For the native dialog's links.
    static void OpenURL(const std::string& url);

    bool OnNativeMessage(std::string_view method, const std::string& text) override;

  private:
    std::function<void(int)> callback_;
};

}  // namespace tez
