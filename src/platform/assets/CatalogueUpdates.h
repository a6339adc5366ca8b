// The asset catalogue's content updates from a content server: remote catalogues (JSON lists of
// content keys with their sizes and addresses, each beside a hash file) are checked against the
// copies in the cache folder, loaded, and their content downloaded into the cache folder. Every
// address goes through the address rule first (InternalIdTransformFunc); what starts with "http"
// is fetched (https, or http to loopback), anything else is read as a local file. Operations
// complete across frames (routines on the persistent host) and never throw to the caller; a
// content key, like a catalogue id, must pass AssetKey's rules, so nothing is written outside the
// cache folder. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/frame/Routine.h"

namespace tez::platform {

// An address before the rule: where the catalogue says the content is, and its key.
struct ResourceLocation {
    std::string InternalId;
    std::string PrimaryKey;
};

struct CatalogueEntry {
    std::string key;
    int64_t size = 0;
    std::string address;
};

// One remote catalogue: {"entries": [{"key": "ui_all.bundle", "size": 1234, "address": "https://..."}]}.
struct Catalogue {
    std::string id;
    std::vector<CatalogueEntry> entries;
    std::vector<std::string> Keys() const;
};

class CatalogueOperation {
  public:
    enum class Status { None, Succeeded, Failed };

    bool IsDone() const { return status != Status::None; }
    // "None", "Succeeded" or "Failed".
    std::string StatusName() const;

    Status status = Status::None;
    std::string error;
    float PercentComplete = 0;                                 // downloads: bytes done over bytes to fetch
    std::vector<std::string> catalogueIds;                     // the check: catalogues with updates
    std::vector<std::shared_ptr<const Catalogue>> catalogues;  // the load
    int64_t downloadSize = 0;                                  // the size question
    bool released = false;

  private:
    friend class CatalogueUpdates;
    RoutineHandle routine_;
};
using CatalogueOp = std::shared_ptr<CatalogueOperation>;

class CatalogueUpdates {
  public:
    using AddressRule = std::function<std::string(const ResourceLocation&)>;

    // The cache folder's name under the persistent root.
    static constexpr const char* kCacheFolderName = "AssetCatalogueCache";
    // A catalogue, its hash or a content download longer than this fails as a fetch error.
    static constexpr int64_t kMaxFetchBytes = 64 * 1024 * 1024;
    static std::string CacheFolder();
    // Where a content key's download is kept.
    static std::string ContentPath(std::string_view key);

    // A remote catalogue, checked and loaded in the order added.
    static void AddRemoteCatalogue(std::string id, std::string jsonAddress, std::string hashAddress);
    static void SetInternalIdTransform(AddressRule rule) { rule_ = std::move(rule); }
    // The rule's answer, or the internal address when no rule is set.
    static std::string TransformInternalId(const ResourceLocation& location);

    // Loads the cached copies of the remote catalogues.
    static CatalogueOp Initialize();
    // The ids whose published hash differs from the cached one (or that have none cached).
    static CatalogueOp CheckForCatalogUpdates();
    // Fetches and caches the catalogues; the result lists them in the order asked.
    static CatalogueOp UpdateCatalogs(const std::vector<std::string>& ids);
    // Bytes still to fetch for the keys (the union; content already cached or local counts 0).
    static CatalogueOp GetDownloadSize(const std::vector<std::string>& keys);
    // Fetches that content into the cache folder; PercentComplete grows as files arrive.
    static CatalogueOp DownloadDependencies(const std::vector<std::string>& keys);
    // The operation's results are dropped; a running one stops and fails.
    static void Release(const CatalogueOp& op);

    // The catalogue in the text, or none with the reason.
    static std::shared_ptr<Catalogue> ReadCatalogue(std::string_view id, std::string_view json,
                                                    std::string& error);

    // A fresh start in the middle of a test; after each test the states reset themselves.
    static void ResetForTests() {
        remotes_.ResetForTests();
        loaded_.ResetForTests();
        rule_.ResetForTests();
    }

  private:
    struct Remote {
        std::string id;
        std::string jsonAddress;
        std::string hashAddress;
    };
    static inline ProgramState<std::vector<Remote>> remotes_{"CatalogueUpdates.remotes_"};
    static inline ProgramState<std::map<std::string, std::shared_ptr<const Catalogue>, std::less<>>> loaded_{
        "CatalogueUpdates.loaded_"};
    static inline ProgramState<AddressRule> rule_{"CatalogueUpdates.rule_"};
};

}  // namespace tez::platform
