/*
 * Drives the account login to either the main screen or a confirm box. Start and the retry both go
 * through GotoLogin, which hands LoginManager a free function; the result is then routed by window
 * name into ___LoginComplete, which announces it through Notice.
 */
#include "login/LoginStartMod.h"

#include <memory>

#include "app/ApplicationConfigure.h"
#include "config/LanguageCFG.h"
#include "core/Logger.h"
#include "core/Notice.h"
#include "login/LoginEvent.h"
#include "login/base/LoginManager.h"
#include "platform/scene/SceneObject.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"

namespace tez {

using platform::SceneObject;

namespace {

// The login's completion may come after the window has gone: it reaches the open start window
// by name, else nothing.
void ToOpenWindow(bool success, const TezJson::JsonData& msgJson) {
    auto* mod = dynamic_cast<LoginStartMod*>(ModManage::GetModBaseByName(LoginStartMod::kModName));
    if (mod != nullptr) mod->___LoginComplete(success, msgJson);
}

// Both buttons of the confirm box hold this plain function, so a press after the window has closed
// finds no window and does nothing.
void RunOpenWindow() {
    if (auto* mod = dynamic_cast<LoginStartMod*>(ModManage::GetModBaseByName(LoginStartMod::kModName)))
        mod->___RunCurrentModule();
}

}  // namespace

void LoginStartMod::Start() {
    TezModBase::Start();
    GotoLogin();
    if (ApplicationConfigure::REPORTER) {
        if (SceneObject* camera = SceneObject::Find("UICamera")) {
            if (SceneObject* reporter = camera->FindChild("Reporter")) reporter->SetActive(true);
        }
    }
}

void LoginStartMod::GotoLogin() {
    LoginManager::Instance().Login(&ToOpenWindow, true);
}

void LoginStartMod::___RunCurrentModule() {
    GotoLogin();
}

void LoginStartMod::___LoginComplete(bool success, const TezJson::JsonData& msgJson) {
    std::string msg;
    // A reply that is no object, or whose "msg" is missing or not text, leaves msg empty, and the
    // general text is shown below.
    if (msgJson.IsObject() && msgJson.ContainsKey("msg") && msgJson["msg"].IsString())
        msg = msgJson["msg"].ToText();
    if (!success) {
        Logger::Error("account login failed: " + msg);
        // A server not reached or not understood: the player is told so, not shown its reply.
        const bool netError = msgJson.IsObject() && msgJson.ContainsKey("netError");
        // The presence of "netError" decides, not its value. {"msg":"full"} shows "full";
        // {"msg":"timeout","netError":false} shows the net_error text, while the log line keeps
        // "timeout".
        const std::string shown = netError || msg.empty() ? LanguageCFG::GetText("net_error") : msg;
        MessageManager::ShowConfirmMsg(MODNAME, shown, &RunOpenWindow, &RunOpenWindow);
        Notice::DispatchEvent(LoginEvent::ACCOUNT_LOGIN_FAILED);
        return;
    }
    Notice::DispatchEvent(LoginEvent::ACCOUNT_LOGIN_SUCCESS);
    UIClass::OpenUIMod(kMainScreen, nullptr, kModName);
}

}  // namespace tez
