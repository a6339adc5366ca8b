#include "login/base/CommonSDK.h"

#include <exception>

#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "login/base/UserPrivacyControl.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

bool CommonSDK::CallFunction(std::string_view func, const JsonData& params) {
    Logger::Info("[CommonSDK] call " + std::string(func));
    try {
        platform::NativeBridge::CallStatic(kAndroidClass, "CallFunction", {std::string(func), params.ToJson()});
        return true;
    } catch (const platform::NativeBridgeException& e) {
        Logger::Error("[CommonSDK] " + std::string(func) + " failed: " + e.what());
        return false;
    }
}

void CommonSDK::showPrivace() { CallFunction("SDKShowPrivace", JsonData(TezJson::JsonType::Object)); }

void CommonSDK::OnSdkAnswer(const std::string& text) {
    JsonData answer;
    try {
        answer = TezJson::JsonMapper::ToObject(text);
    } catch (const std::exception& e) {
        Logger::Error("[CommonSDK] unreadable answer: " + std::string(e.what()));
        return;
    }
    if (answer.IsNull() || !answer.IsObject()) {
        Logger::Error("[CommonSDK] unreadable answer");
        return;
    }
    const std::string func = JsonReads::TextIfText(answer, "func");
    const std::string code = JsonReads::TextForm(answer, "code");
    Logger::Info("[CommonSDK] answer " + func + " code = " + code);
    if (func == "SDKShowPrivace") {
        isPrivace = code == "0";
        if (!isPrivace) {
            UserPrivacyControl::SetXieyi(0);
            platform::Application::Quit();
        }
    } else if (func == "SDKInit") {
        initDone = true;
    } else if (func == "SDKLogin") {
        // The result itself belongs to the login flow; an answer without one still ends the wait.
        loginResult = JsonReads::TextForm(answer, "data");
        if (loginResult.empty()) loginResult = code.empty() ? "-1" : code;
    }
}

void CommonSDK::ResetForTests() {
    isPrivace = false;
    initDone = false;
    loginResult.clear();
}

}  // namespace tez
