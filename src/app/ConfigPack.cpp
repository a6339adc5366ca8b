#include "app/ConfigPack.h"

#include <exception>

#include "app/CookieUtils.h"
#include "app/FileDir.h"
#include "app/FileManager.h"
#include "app/FileOpUtils.h"
#include "app/FileReader.h"
#include "core/GZlib.h"
#include "core/Logger.h"
#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonObjectUtils.h"
#include "platform/io/AppPaths.h"

namespace tez {

namespace {

constexpr const char* kStyleKey = "CLIENT_CFG_STYLE_1";
constexpr const char* kVerKey = "CLIENT_VER_1";
constexpr const char* kResVerKey = "CLIENT_RES_VER_1";
constexpr const char* kBufferVerKey = "CLIENT_local_cfg_buffer_ver_1";

ConfigPack::ResourceLoader& Loader() {
    static ConfigPack::ResourceLoader loader;
    return loader;
}

void ReadFromAssetFolder(const std::string& path,
                         const std::function<void(std::optional<ConfigPack::Bytes>)>& done) {
    done(FileOpUtils::SafeReadAllBytes(platform::AppPaths::StreamingAssetsPath() + "/" + path));
}

std::string BasicString(const char* key, const char* def) {
    return TezJson::JsonObjectUtils::GetString(CookieUtils::basicObj(), key, def);
}

}  // namespace

std::string ConfigPack::GetCfgLangDir(const std::string& lang) {
    return FileDir::PERSISTENT_DATA_PATH_DIR() + "Cfgs_v123/" + lang + "/";
}

bool ConfigPack::CaseOverrideClientVersion(const std::string& lang, const Identity& id) {
    std::string dir = GetCfgLangDir(lang);
    if (!FileManager::IsFileExist(dir, GetCfgFullName(basicCfgName)) ||
        !FileManager::IsFileExist(dir, GetCfgFullName(CFG_VERS)))
        return true;
    if (BasicString(kBufferVerKey, "") != local_cfg_buffer_ver) return true;
    if (BasicString(kStyleKey, "998") != id.style) return true;
    if (BasicString(kVerKey, "") != id.appVer) return true;
    return BasicString(kResVerKey, "") != id.extraVer;
}

void ConfigPack::InitBuffer(const std::string& lang, const Identity& id, Done done) {
    if (CaseOverrideClientVersion(lang, id)) {
        Rebuild(lang, id, std::move(done));
        return;
    }
    Logger::Info(" 不需要重写配置缓存目录================");
    if (done) done(true);
    Logger::Info("[Do_WebPhpInitBuffer] _action?.Invoke");
}

void ConfigPack::Rebuild(const std::string& lang, const Identity& id, Done done) {
    Logger::Info(" 开始拷贝工程目录配置================");
    FileManager::TryDeleteDir(FileDir::PERSISTENT_DATA_PATH_DIR() + "Cfgs_v123");
    std::string path = "Cfgs/" + lang + "/allcfg";
    ResourceLoader load = Loader() ? Loader() : ResourceLoader(ReadFromAssetFolder);
    load(path, [lang, id, path, done = std::move(done)](std::optional<Bytes> bytes) {
        Logger::Info("[InitBuffConfigures] 工程目录配置加载完成 ============ ");
        bool ok = false;
        if (!bytes) {
            Logger::Error("[InitBuffConfigures] built-in configuration pack not found: {0}", path);
        } else {
            ok = Unpack(*bytes, lang);
        }
        if (ok) SetNewClientVersion(id);
        if (done) done(ok);
    });
}

bool ConfigPack::CheckCfgName(std::string_view cfgName) {
    bool ok = !cfgName.empty() && cfgName.size() <= 64;
    for (char c : cfgName) {
        const bool allowed =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        ok = ok && allowed;
    }
    if (!ok) Logger::Error("[Configure] table name refused: " + TezJson::JsonData(cfgName).ToJson());
    return ok;
}

bool ConfigPack::Unpack(const Bytes& pack, const std::string& lang) {
    std::string dir = GetCfgLangDir(lang);
    try {
        BytesDic dic = FileReader::ReadFile_BytesDic(pack);
        Logger::Info("开始写入配置文件到硬盘：{0}", static_cast<int64_t>(dic.size()));
        for (const auto& [name, value] : dic) {
            if (!CheckCfgName(name)) continue;
            int32_t len = 0;
            auto out = GZlib::DeCompressBytes(value, static_cast<int>(value.size()), len, 0, true);
            std::string_view text(reinterpret_cast<const char*>(out->data()), static_cast<size_t>(len));
            if (name == "genCon") {
                TezJson::JsonData obj = TezJson::JsonMapper::ToObject(text);
                int32_t ver = obj["ver"].ToInt();
                obj.Remove("ver");
                FileManager::WriteJsonString(dir, GetCfgFullName(name), obj.ToJson());
                // A trace of the stripped version, not a failure: every good pack holds one.
                Logger::Info("del Ver " + name + " ver = " + std::to_string(ver));
            } else {
                FileManager::WriteJsonString(dir, GetCfgFullName(name), text);
            }
        }
        Logger::Info("写入配置文件到硬盘完毕");
        // Written last: a cache without it is never taken for complete.
        FileManager::WriteJsonString(dir, GetCfgFullName(basicCfgName), "{}");
        return true;
    } catch (const std::exception& e) {
        Logger::Error("[InitBuffConfigures] unpacking the built-in configuration failed: {0}", e.what());
        return false;
    }
}

void ConfigPack::SetNewClientVersion(const Identity& id) {
    TezJson::JsonData basic = CookieUtils::basicObj();
    basic.SetString(kStyleKey, id.style);
    basic.SetString(kVerKey, id.appVer);
    basic.SetString(kResVerKey, id.extraVer);
    basic.SetString(kBufferVerKey, local_cfg_buffer_ver);
    CookieUtils::Flush(false);
}

void ConfigPack::SetResourceLoader(ResourceLoader loader) {
    Loader() = std::move(loader);
}

void ConfigPack::ResetForTests() {
    Loader() = nullptr;
}

}  // namespace tez
