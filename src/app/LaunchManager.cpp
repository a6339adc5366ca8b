/*
 * Reads two JSON files into typed records kept in process-wide state, and lets overrides set by
 * the program replace server addresses. Text loses its byte-order mark, is parsed, and each record
 * type's own field table then drives a filler that copies the members that fit. InitLaunchConfig
 * is the full path: it reads across frames, falls back to built-in values, applies the overrides,
 * loads the switch file and reports back. IsBanhao is the short path, which reads at once when no
 * configuration is held yet. Both need localLoadPath set before ConfigPath builds on it.
 */
#include "app/LaunchManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "app/FileOpUtils.h"
#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "login/base/SDKManager.h"
#include "platform/io/AppPaths.h"
#include "platform/io/PackageFiles.h"
#include "platform/native/Application.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonType;

namespace {

// The reading side of BindJsonFields: a member of its field's kind replaces the default.
template <class Record>
class Filler {
  public:
    // Keeps references only, so the JSON value and the record must outlive the filler.
    Filler(const JsonData& js, Record& record) : js_(js), record_(record) {}

    template <class F>
    Filler& Field(std::string_view name, F Record::*member) {
        // A missing key and an explicit null both leave the default: "hasXieyi": null stays true.
        if (!js_.ContainsKey(name)) return *this;
        const JsonData v = js_[name];
        if (v.IsNull()) return *this;
        F& field = record_.*member;
        // The branch is chosen at compile time from the field's type. Bool needs its own branch
        // before the numeric one, which takes every remaining type. Nothing is converted between
        // kinds, so "debugCfg": "1" leaves 0.
        if constexpr (std::is_same_v<F, std::string>) {
            if (v.IsString()) field = v.ToString();
        } else if constexpr (std::is_same_v<F, bool>) {
            if (v.IsBoolean()) field = v.ToBool();
        } else {
            if (v.IsInt() || v.IsLong() || v.IsDouble()) field = v.ToInt();
        }
        return *this;
    }

  private:
    const JsonData& js_;
    Record& record_;
};

template <class Record>
std::shared_ptr<Record> Fill(const JsonData& js) {
    // An empty object still yields a record, with every default in place; only a value that is no
    // object yields none.
    if (js.IsNull() || !js.IsObject()) return nullptr;
    auto record = std::make_shared<Record>();
    Filler<Record> filler(js, *record);
    Record::BindJsonFields(filler);
    return record;
}

// The record of a text; none for an empty text or one that does not parse.
template <class Record>
std::shared_ptr<Record> Parse(const std::string& text) {
    if (text.empty()) return nullptr;
    try {
        // The parsed value is a temporary that lives until Fill returns, long enough for the
        // filler's reference to it.
        return Fill<Record>(TezJson::JsonMapper::ToObject(text));
    } catch (const std::exception& e) {
        Logger::Error("[LaunchManager] not a record: " + std::string(e.what()));
        return nullptr;
    }
}

std::string Slashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

}  // namespace

std::shared_ptr<LaunchBaseConfig> LaunchBaseConfig::FromJson(const JsonData& js) {
    return Fill<LaunchBaseConfig>(js);
}

std::shared_ptr<LaunchSwitchConfig> LaunchSwitchConfig::FromJson(const JsonData& js) {
    return Fill<LaunchSwitchConfig>(js);
}

std::string LaunchManager::GetLocalLoadPath() {
    return Slashes(platform::PackageFiles::RuntimeFolder() + "/Android");
}

std::string LaunchManager::ConfigPath() {
    return Slashes(localLoadPath + "/" + std::string(configFileName));
}

std::string LaunchManager::RemoveBOM(std::string text) {
    // The mark is three bytes, and is dropped only at the very start of the text.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

std::shared_ptr<LaunchBaseConfig> LaunchManager::BuiltInConfig() {
    auto record = std::make_shared<LaunchBaseConfig>();
    record->gameType = "tez";
    record->source = "editor_debug";
    record->appVersion = platform::Application::version;
    record->initPhp0 = "https://init0.tez-client.example" + std::string(kInitInfoPath);
    record->initPhp1 = "https://init1.tez-client.example" + std::string(kInitInfoPath);
    record->initPhp2 = "https://init2.tez-client.example" + std::string(kInitInfoPath);
    return record;
}

platform::Routine LaunchManager::InitLaunchConfig(std::function<void(bool)> callBackResult) {
    localLoadPath = GetLocalLoadPath();
    const std::string path = ConfigPath();
    // Held as a local of the routine, so the read stays alive while the loop waits one frame at a
    // time.
    std::shared_ptr<platform::PackageRead> read = platform::PackageRead::Start(path);
    while (!read->IsDone()) co_await platform::NextFrame();
    const std::string text = RemoveBOM(read->Text());
    // The logger masks appKey and the other secrets of the text.
    Logger::Info("配置化启动参数Code：" + std::to_string(read->ResponseCode()));
    Logger::Info("配置化启动参数：" + text);
    if (read->IsError()) {
        Logger::Error("未拿到本地文件：cofigPath = " + path);
    } else {
        // A text that does not parse clears a configuration IsBanhao may have read earlier; a
        // failed read leaves that one in place.
        config = Parse<LaunchBaseConfig>(text);
    }
    if (!config) {
        Logger::Error("config is null");
        config = BuiltInConfig();
    }
    // Runs after the fallback, so config is set here. The override replaces all three addresses:
    // with one entry, initPhp1 and initPhp2 become empty instead of keeping the file's values.
    if (!initAddressOverride.empty()) {
        const auto& o = initAddressOverride;
        config->initPhp0 = o[0];
        config->initPhp1 = o.size() > 1 ? o[1] : std::string();
        config->initPhp2 = o.size() > 2 ? o[2] : std::string();
        Logger::Info("init addresses named by the program: " + std::to_string(std::min<size_t>(o.size(), 3)));
    }
    if (!publisherServerOverride.empty()) config->publisherServerUrl = publisherServerOverride;
    InitLocalSwitchConfig();
    co_await platform::NextFrame();
    // The argument is true even when the built-in values were used.
    if (callBackResult) callBackResult(true);
}

bool LaunchManager::IsBanhao() {
    if (!config) {
        if (localLoadPath.empty()) localLoadPath = GetLocalLoadPath();
        const std::string path = ConfigPath();
        const std::string text = RemoveBOM(FileOpUtils::SafeReadAllText(path).value_or(""));
        Logger::Info("config path:" + path);
        Logger::Info(text);
        // A failed parse leaves config unset, so the next call reads the file again.
        config = Parse<LaunchBaseConfig>(text);
    }
    return config && config->source == "and_banhao";
}

void LaunchManager::InitLocalSwitchConfig() {
    const std::string path = platform::AppPaths::PersistentDataPath() + "/" + std::string(switchFileName);
    std::error_code ec;
    // The error_code overload reports a failure as false instead of throwing; switchConfig then
    // keeps its value.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    const std::string text = RemoveBOM(FileOpUtils::SafeReadAllText(path).value_or(""));
    Logger::Info("加载本地switch：" + text);
    LaunchManagerVal::switchConfig = Parse<LaunchSwitchConfig>(text);
}

platform::Routine LaunchManager::InitSDK() {
    co_await SDKManager::InitSDK();
    co_await platform::NextFrame();
}

void LaunchManager::ResetForTests() {
    config.reset();
    localLoadPath.clear();
    checkInitConfigDone = false;
    initFontRunning = false;
    initFontDone = false;
    initFontError.clear();
    initAddressOverride.clear();
    publisherServerOverride.clear();
    LaunchManagerVal::ResetForTests();
}

namespace {
// Reset with every other state: before the class's own states, which were made first.
StateReset resetForTests{"LaunchManager.ResetForTests", [] { LaunchManager::ResetForTests(); }};
}  // namespace

}  // namespace tez
