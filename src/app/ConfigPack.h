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
    // The SHA-256 of the pack the cache was built from, beside the marker: a cache built from
    // another pack (an edited table repacked) is rebuilt.
    static inline const std::string PACK_DIGEST = "___packDigest";

    // What the cache was built for: the store's source style name ("WebPhpConfigure"), its
    // application version and its extra version.
    struct Identity {
        std::string style;
        std::string appVer;
        std::string extraVer;
    };

    // Why the last cache check or rebuild failed: the pack missing or damaged (`folder` is the
    // pack's path in the asset folder, `error` what was wrong with it), or the cache folder not
    // writable (`folder` and `error` say where and why).
    struct Failure {
        enum class Kind { None, PackMissing, PackDamaged, CacheNotWritable };
        Kind kind = Kind::None;
        std::string folder;
        std::string error;
    };

    // Called once the cache is ready (true) or its rebuild failed (false): start-up can then
    // retry or show an error instead of waiting for ever.
    using Done = std::function<void(bool ok)>;
    using Bytes = std::vector<uint8_t>;
    // Loads a built-in resource by path ("Cfgs/simplified/allcfg") and hands its bytes, or
    // none when there is no such resource, to the completion, now or on a later frame.
    using ResourceLoader =
        std::function<void(const std::string& path, std::function<void(std::optional<Bytes>)> done)>;

    // The per-table source: every table an asset of the catalogue under this label, named after
    // the table, its bytes a length-prefixed byte file holding the table's zlib stream.
    static inline const std::string ASSET_LABEL = "Cfgs";
    // Tables taken from the assets in one frame at most, so that a start never holds a frame long.
    static constexpr size_t kAssetTablesPerFrame = 32;

    // Persistent folder + "Cfgs_v123/" + lang + "/".
    static std::string GetCfgLangDir(const std::string& lang);
    static std::string GetCfgFullName(const std::string& name) { return name + ".bytes"; }
    // A table name becomes a file name only when it matches [A-Za-z0-9_]{1,64}; any other name
    // is refused and logged (quoted and escaped).
    static bool CheckCfgName(std::string_view cfgName);

    // True when the cache of `lang` must be rebuilt for `id` (also when its marker, versions
    // record or check record is missing or damaged).
    static bool CaseOverrideClientVersion(const std::string& lang, const Identity& id);
    // Why the cache of `lang` must be rebuilt for `id`, from the marker and the settings alone
    // (the pack's digest is checked by InitBuffer); empty when it need not be.
    static std::string OverrideReason(const std::string& lang, const Identity& id);
    // The start-up step: keeps a valid cache built from this pack, else rebuilds it from the
    // pack; then `done`. Table
    // files of a kept cache that are missing or damaged are taken again from the pack, and their
    // versions become -1, so that the next sync brings them whole.
    static void InitBuffer(const std::string& lang, const Identity& id, Done done);
    // Deletes every language's cache, loads the pack of `lang` and unpacks it.
    static void Rebuild(const std::string& lang, const Identity& id, Done done);
    // Writes every table of the pack into the cache of `lang`, then the pack's digest, the check
    // record and the marker. False (logged, LastFailure set) when the pack is damaged or the cache cannot be
    // written; the marker is then not written.
    static bool Unpack(const Bytes& pack, const std::string& lang);
    // Writes the named tables again from the pack (those it holds) and sets their versions in the
    // versions record to -1. False as for Unpack.
    static bool Repair(const Bytes& pack, const std::string& lang, const std::vector<std::string>& names);
    static const Failure& LastFailure();
    // Why the last InitBuffer rebuilt the cache ("the built-in pack changed", ...); empty when
    // it kept the cache.
    static const std::string& LastRebuildReason();
    // The start-up step of the per-table source, every start: loads the assets of ASSET_LABEL
    // across frames, deletes every language's cache, writes the tables into the cache of `lang`
    // a few a frame (their check values recorded), then the marker (a length-prefixed byte file
    // of length 0) and the identity; then `done`. No asset under the label, a damaged asset, no
    // versions record, or a table it names that no asset holds fails (logged, LastFailure set)
    // before the marker and the identity, so that no later start takes the cache for complete.
    static void InitFromAssets(const std::string& lang, const Identity& id, Done done);
    // Stores the identity in the device settings and asks for a settings write at the next tick.
    static void SetNewClientVersion(const Identity& id);

    // Reads built-in resources from the shipped asset folder unless replaced.
    static void SetResourceLoader(ResourceLoader loader);
    static void ResetForTests();
};

}  // namespace tez
