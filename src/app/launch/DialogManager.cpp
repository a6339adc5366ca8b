/*
 * Hands the agreement text to the native dialog and turns its answer, which arrives as a named
 * message, into a number for the stored call-back.
 */
#include "app/launch/DialogManager.h"

#include "app/LaunchManager.h"
#include "core/Logger.h"
#include "platform/native/Application.h"

namespace tez {

void DialogManager::ShowAndroidDialog(std::function<void(int)> callback) {
    // Stored before the native call, so an answer finds it; a later call replaces it.
    callback_ = std::move(callback);
    const std::string text = LaunchManager::config ? LaunchManager::config->userPrivicy : std::string();
    platform::NativeBridge::CallStatic(kDialogClass, "showDialog", {"提示", text, Object()->Name()});
}

void DialogManager::OnDialogResult(const std::string& result) {
    Logger::Info("用户选择了：" + result);
    if (!callback_) return;
    if (result == "confirm") {
        callback_(1);
    } else if (result == "cancel") {
        callback_(0);
    }
}

void DialogManager::OpenURL(const std::string& url) {
    platform::Application::OpenURL(url);
}

bool DialogManager::OnNativeMessage(std::string_view method, const std::string& text) {
    if (method != "OnDialogResult") return false;
    // A claimed message returns true even when its text is neither known answer.
    OnDialogResult(text);
    return true;
}

}  // namespace tez
