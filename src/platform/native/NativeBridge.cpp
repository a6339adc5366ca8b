/*
 * Stands in for the native side in both directions. Calls outward are logged first and then
 * answered from the script table, with the manifest as a fallback for meta-data. Messages inward
 * are queued by SendMessage and handed out by a frame hook that exists only while there is
 * something to deliver. Calls through the activity or with the application context depend on the
 * device reporting Android.
 */
#include "platform/native/NativeBridge.h"

#include "platform/device/Device.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/frame/FaultReport.h"
#include "platform/scene/SceneObject.h"

namespace tez::platform {

std::string NativeBridge::CallStatic(std::string_view className, std::string_view method,
                                     std::vector<std::string> args) {
    // Logged before answering, so a call that throws is still listed, and calls made by the answer
    // itself come after it.
    calls_.push_back(NativeCall{std::string(className), std::string(method), args});
    return Answered(className, method, args);
}

std::string NativeBridge::Answered(std::string_view className, std::string_view method,
                                   const std::vector<std::string>& args) {
    auto it = answers_.find(std::pair<std::string, std::string>(className, method));
    if (it != answers_.end()) {
        // A copy: the answer may script the bridge again.
        Answer answer = it->second;
        return answer(args);
    }
    // A script for the method wins over the manifest. A missing key gives "" here, while MetaData
    // itself tells it apart as nullopt.
    if (method == "GetMetaData" && args.size() == 1) return MetaData(args[0]).value_or("");
    throw NativeBridgeException("no native method " + std::string(className) + "." + std::string(method));
}

std::string NativeBridge::CallActivity(std::string_view method, std::vector<std::string> args) {
    if (Device::Os() != OsKind::Android) {
        // CallStatic is not reached on this path, so the refused call has to be logged here.
        calls_.push_back(NativeCall{std::string(kActivity), std::string(method), std::move(args)});
        throw NativeBridgeException("no current activity");
    }
    return CallStatic(kActivity, method, std::move(args));
}

bool NativeBridge::TakeApplicationContext() {
    // Decided anew on each call: taking the context again after the device stops reporting Android
    // drops the one held.
    hasContext_ = Device::Os() == OsKind::Android;
    return hasContext_;
}

std::string NativeBridge::CallStaticWithContext(std::string_view className, std::string_view method,
                                                std::vector<std::string> args) {
    if (!hasContext_) {
        // The final true marks the call as one made with the context, even though it is refused.
        calls_.push_back(NativeCall{std::string(className), std::string(method), std::move(args), true});
        throw NativeBridgeException("no application context");
    }
    calls_.push_back(NativeCall{std::string(className), std::string(method), args, true});
    return Answered(className, method, args);
}

void NativeBridge::Script(std::string className, std::string method, Answer answer) {
    answers_[{std::move(className), std::move(method)}] = std::move(answer);
}

void NativeBridge::ScriptError(std::string className, std::string method, std::string message) {
    Script(std::move(className), std::move(method),
           [message = std::move(message)](const std::vector<std::string>&) -> std::string {
               throw NativeBridgeException(message);
           });
}

std::vector<NativeCall> NativeBridge::CallsOf(std::string_view className, std::string_view method) {
    std::vector<NativeCall> out;
    for (const NativeCall& call : calls_) {
        if (call.className == className && call.method == method) out.push_back(call);
    }
    return out;
}

void NativeBridge::SendMessage(std::string objectName, std::string method, std::string text) {
    messages_.push_back(Message{std::move(objectName), std::move(method), std::move(text)});
    // One hook serves the whole queue; a second one would run the delivery twice in a frame.
    if (!delivery_.Active()) delivery_ = Engine::AddFrameHook(&NativeBridge::DeliverMessages);
}

void NativeBridge::DeliverMessages() {
    // Messages sent while delivering wait for the next frame, as the native side's would.
    std::vector<Message> due = std::move(messages_);
    // Emptied before any receiver runs, so that what receivers send from here on is kept for the
    // next round.
    messages_.clear();
    for (const Message& message : due) {
        // The name is looked up at delivery, so an object created after the send can still get the
        // message.
        SceneObject* object = SceneObject::Find(message.objectName);
        bool taken = false;
        if (object != nullptr) {
            for (Component* component : object->GetComponents<Component>()) {
                auto* receiver = dynamic_cast<NativeMessageReceiver*>(component);
                if (receiver == nullptr || !component->Enabled()) continue;
                // Each message is a call of its own on the native side: one that fails is
                // reported and the rest of the frame's messages still arrive.
                bool took = true;
                // `took` starts as true and stays so when the receiver throws, so a failed message
                // is not also reported as having no receiver.
                FaultReport::Guard("native message " + message.method,
                                   [&] { took = receiver->OnNativeMessage(message.method, message.text); });
                // No early exit: every enabled receiver on the object gets the message, even after
                // one has taken it.
                taken = took || taken;
            }
        }
        if (!taken) {
            EngineLog::LogWarning("native message " + message.method + " to \"" + message.objectName +
                                  "\": " + (object == nullptr ? "no such object" : "no receiver takes it"));
        }
    }
    // The hook stays when a receiver has sent something new, as that still needs a frame to
    // arrive.
    if (messages_.empty()) delivery_.Reset();
}

std::optional<std::string> NativeBridge::MetaData(std::string_view key) {
    auto it = metaData_.find(key);
    if (it == metaData_.end()) return std::nullopt;
    return it->second;
}

void NativeBridge::ResetForTests() {
    answers_.ResetForTests();
    calls_.ResetForTests();
    messages_.ResetForTests();
    delivery_.ResetForTests();
    metaData_.ResetForTests();
    splashShown_.ResetForTests();
    hasContext_.ResetForTests();
}

}  // namespace tez::platform
