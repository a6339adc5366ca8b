/*
 * Turns text sent by the native side into JSON records for SDKManager::ProcessSDKCallback, and
 * fetches manifest entries in the other direction. OnNativeMessage picks the Android or iOS
 * callback by method name; both log the message through Masked before parsing it. Start publishes
 * the component in the shared instance, and the destructor withdraws it.
 */
#include "login/base/SDK_Object.h"

#include <exception>

#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "login/base/SDKManager.h"

namespace tez {

namespace {

constexpr std::string_view kFromAndroid = "CallBackFromAndroid";
constexpr std::string_view kFromIos = "CallBackFromIos";

// The message as a log line may show it: the token masked when it parses.
std::string Masked(const std::string& message) {
    try {
        const TezJson::JsonData json = TezJson::JsonMapper::ToObject(message);
        if (json.IsObject()) return SDKManager::MaskedJson(json);
    } catch (const std::exception&) {
    }
    // Reached when the text did not parse or is no object. A record cut off in the middle, such as
    // {"sdk_token":"ab, is replaced as a whole, because there is no field to mask.
    return message.find("sdk_token") == std::string::npos ? message : "<record with sdk_token>";
}

// Valid JSON that is no object, such as [1], throws as well, so callers handle both cases in one
// catch.
TezJson::JsonData ParsedObject(const std::string& message) {
    TezJson::JsonData json = TezJson::JsonMapper::ToObject(message);
    if (!json.IsObject()) throw std::runtime_error("not a JSON object");
    return json;
}

}  // namespace

SDK_Object::~SDK_Object() {
    // If a later component has started meanwhile, instance points to that one and must survive
    // this one's end.
    if (instance == this) instance = nullptr;
}

void SDK_Object::Start() {
    instance = this;
    // Fails silently where there is no activity.
    context = platform::NativeBridge::TakeApplicationContext();
}

void SDK_Object::CallBackFromAndroid(const std::string& message) {
    Logger::Info("CallBackFromAndroid:" + Masked(message));
    try {
        // Processing runs inside the try, so its exceptions are also logged here and do not reach
        // the sender.
        SDKManager::ProcessSDKCallback(ParsedObject(message));
    } catch (const std::exception& e) {
        Logger::Error("not json format:" + Masked(message) + " Exception:" + e.what());
    }
}

void SDK_Object::CallBackFromIos(const std::string& message) {
    Logger::Info("CallBackFromIos:" + Masked(message));
    TezJson::JsonData json;
    try {
        json = ParsedObject(message);
    } catch (const std::exception&) {
        Logger::Error("not json format:" + Masked(message));
        return;
    }
    // Outside the try, unlike on Android: an exception from processing passes on to the caller of
    // OnNativeMessage.
    SDKManager::ProcessSDKCallback(json);
}

std::string SDK_Object::GetAndMeta(const std::string& metaKey) {
    return CallAndroidMethod("GetMetaData", metaKey).value_or("");
}

std::optional<std::string> SDK_Object::CallAndroidMethod(const std::string& methodName,
                                                         const std::string& key) {
    try {
        return platform::NativeBridge::CallStaticWithContext(kMetaDataClass, methodName, {key});
    } catch (const std::exception& e) {
        Logger::Error(std::string("获取meta-data失败: ") + e.what());
        return std::nullopt;
    }
}

bool SDK_Object::OnNativeMessage(std::string_view method, const std::string& text) {
    if (method == kFromAndroid) {
        CallBackFromAndroid(text);
    } else if (method == kFromIos) {
        CallBackFromIos(text);
    } else {
        return false;
    }
    // True means the method name was known, not that the message could be parsed.
    return true;
}

}  // namespace tez
