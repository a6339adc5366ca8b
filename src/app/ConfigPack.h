// The built-in configuration pack ("allcfg") and the file cache it rebuilds: the test that
// decides whether a language's cache is stale for this application, and the rebuild (old
// caches deleted, every table written, the marker written last, the cache identity stored in
// the device settings). The configuration store calls these at start-up with its own settings.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tez {

class ConfigPack {
  public:
    static inline const std::string basicCfgName = "configures";
    static inline const std::string CFG_VERS = "___cfgVers";
    static inline const std::string local_cfg_buffer_ver = "1.0.1";

    // What the cache was built for: the store's source style name ("WebPhpConfigure"), its
    // application version and its extra version.
    struct Identity {
        std::string style;
        std::string appVer;
        std::string extraVer;
    };

    // Called once the cache is ready (true) or its rebuild failed (false): start-up can then
    // retry or show an error instead of waiting for ever.
    using Done = std::function<void(bool ok)>;
    using Bytes = std::vector<uint8_t>;
    // Loads a built-in resource by path ("Cfgs/simplified/allcfg") and hands its bytes, or
    // none when there is no such resource, to the completion, now or on a later frame.
    using ResourceLoader =
        std::function<void(const std::string& path, std::function<void(std::optional<Bytes>)> done)>;

    // Persistent folder + "Cfgs_v123/" + lang + "/".
    static std::string GetCfgLangDir(const std::string& lang);
    static std::string GetCfgFullName(const std::string& name) { return name + ".bytes"; }
    // A table name becomes a file name only when it matches [A-Za-z0-9_]{1,64}; any other name
    // is refused and logged (quoted and escaped).
    static bool CheckCfgName(std::string_view cfgName);

    // True when the cache of `lang` must be rebuilt for `id`.
    static bool CaseOverrideClientVersion(const std::string& lang, const Identity& id);
    // The start-up step: keeps a valid cache, else rebuilds it from the pack; then `done`.
    static void InitBuffer(const std::string& lang, const Identity& id, Done done);
    // Deletes every language's cache, loads the pack of `lang` and unpacks it.
    static void Rebuild(const std::string& lang, const Identity& id, Done done);
    // Writes every table of the pack into the cache of `lang`, then the marker. False (logged)
    // when the pack is damaged; the marker is then not written.
    static bool Unpack(const Bytes& pack, const std::string& lang);
    // Stores the identity in the device settings and asks for a settings write at the next tick.
    static void SetNewClientVersion(const Identity& id);

    // Reads built-in resources from the shipped asset folder unless replaced.
    static void SetResourceLoader(ResourceLoader loader);
    static void ResetForTests();
};

}  // namespace tez
