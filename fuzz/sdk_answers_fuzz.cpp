// libFuzzer target for the SDK's answers through the native bridge: the input is cut at newlines
// into messages that the native side sends to the scene object "SDK_Object" (which carries the SDK
// receiver and the consent dialog), each to the method its first byte picks, delivered at the
// next frame; the last part is also the manifest's meta-data answer. Beyond "no crash":
//  - a message reaches the receivers only through the frame, and leaves none pending;
//  - an answer sets only what its "func" names: the privacy answer accepts on code "0" and asks
//    the application to quit otherwise, the initialisation ends its wait, a login answer leaves
//    a result that is not empty; anything else, and a text that is no JSON object, changes
//    nothing;
//  - the dialog calls back once with 1 for "confirm", 0 for "cancel", and not for anything else;
//  - the meta-data read is the native answer's text as it came.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch/DialogManager.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "fuzz/FuzzJsonInput.h"
#include "login/base/CommonSDK.h"
#include "login/base/LoginBaseRegistration.h"
#include "login/base/SDK_Object.h"
#include "platform/PlatformRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/native/Application.h"
#include "platform/native/NativeBridge.h"
#include "platform/scene/SceneObject.h"

namespace {

using TezJson::JsonData;
using tez::CommonSDK;
using tez::fuzz::Fail;
using tez::platform::NativeBridge;

struct State {
    bool isPrivace, initDone;
    std::string loginResult;
    int quits;
    friend bool operator==(const State&, const State&) = default;
};

State Now() {
    return {CommonSDK::isPrivace, CommonSDK::initDone, CommonSDK::loginResult, tez::platform::Application::QuitRequests()};
}

// What the answer must leave, from the state before it.
State Expected(State s, const std::string& text) {
    JsonData answer{nullptr};
    try {
        answer = TezJson::JsonMapper::ToObject(text);
    } catch (const std::exception&) {
        return s;
    }
    if (answer.IsNull() || !answer.IsObject()) return s;
    const std::string func = TezJson::JsonReads::TextIfText(answer, "func");
    const std::string code = TezJson::JsonReads::TextForm(answer, "code");
    if (func == "SDKShowPrivace") {
        s.isPrivace = code == "0";
        if (!s.isPrivace) ++s.quits;
    } else if (func == "SDKInit") {
        s.initDone = true;
    } else if (func == "SDKLogin") {
        s.loginResult = "<any>";
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tez::ResetLoginBaseForTests();
    tez::platform::ResetPlatformForTests();
    tez::platform::EngineLog::SetConsoleEnabled(false);
    tez::platform::Engine::UseManualClock();
    CommonSDK::ResetForTests();

    tez::platform::SceneObject* object = tez::platform::SceneObject::Create(std::string(tez::SDK_Object::kObjectName));
    object->AddComponent<tez::SDK_Object>();
    auto* dialog = object->AddComponent<tez::DialogManager>();
    std::vector<int> callbacks;
    NativeBridge::Script(std::string(tez::DialogManager::kDialogClass), "showDialog",
                         [](const std::vector<std::string>&) { return std::string(); });
    dialog->ShowAndroidDialog([&](int v) { callbacks.push_back(v); });

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string last;
    for (size_t at = 0; at <= input.size();) {
        size_t end = input.find('\n', at);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view part = input.substr(at, end - at);
        at = end + 1;
        if (part.empty()) continue;
        const bool toDialog = static_cast<uint8_t>(part[0]) % 4 == 3;
        const std::string text(part.substr(1));
        last = text;

        const State before = Now();
        const size_t calledBack = callbacks.size();
        NativeBridge::SendMessage(std::string(tez::SDK_Object::kObjectName),
                                  toDialog ? "OnDialogResult" : std::string(tez::SDK_Object::kAnswerMethod), text);
        if (!(Now() == before) || callbacks.size() != calledBack) Fail("a message was taken before the frame");
        tez::platform::Engine::Step();
        if (NativeBridge::PendingMessages() != 0) Fail("a message was left pending");

        const State after = Now();
        if (toDialog) {
            if (!(after == before)) Fail("a dialog answer changed the SDK's state");
            const bool known = text == "confirm" || text == "cancel";
            if (callbacks.size() != calledBack + (known ? 1 : 0)) Fail("the dialog's call-back count is wrong");
            if (known && callbacks.back() != (text == "confirm" ? 1 : 0)) Fail("the dialog called back the wrong value");
            continue;
        }
        if (callbacks.size() != calledBack) Fail("an SDK answer reached the dialog");
        State expected = Expected(before, text);
        if (expected.loginResult == "<any>") {
            if (after.loginResult.empty()) Fail("a login answer left no result");
            expected.loginResult = after.loginResult;
        }
        if (!(after == expected)) Fail("an SDK answer set what it does not name: " + text);
    }

    NativeBridge::Script(std::string(tez::SDK_Object::kAndroidClass), "GetMetaData",
                         [&](const std::vector<std::string>&) { return last; });
    if (tez::SDK_Object::GetAndMeta("channel") != last) Fail("the meta-data answer changed on its way");

    tez::platform::SceneObject::Destroy(object);
    tez::ResetLoginBaseForTests();
    tez::platform::ResetPlatformForTests();
    return 0;
}
