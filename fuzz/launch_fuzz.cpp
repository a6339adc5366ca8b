// libFuzzer target for the launch files: any bytes read as configok.json and as switch.json
// give a record or none, never a crash or an exception.
#include <cstdint>
#include <exception>
#include <string>

#include "app/LaunchManager.h"
#include "core/json/JsonMapper.h"
#include "platform/frame/EngineLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        tez::platform::EngineLog::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string text =
        tez::LaunchManager::RemoveBOM(std::string(reinterpret_cast<const char*>(data), size));
    TezJson::JsonData js;
    try {
        js = TezJson::JsonMapper::ToObject(text);
    } catch (const std::exception&) {
        return 0;
    }
    (void)tez::LaunchBaseConfig::FromJson(js);
    (void)tez::LaunchSwitchConfig::FromJson(js);
    return 0;
}
