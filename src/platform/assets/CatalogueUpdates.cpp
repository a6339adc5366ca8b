/*
 * Keeps remote catalogues of content up to date and fetches the content into a cache folder.
 * Remotes are added first; Initialize then loads their cached copies into loaded_,
 * CheckForCatalogUpdates compares served hashes with cached ones, and UpdateCatalogs fetches,
 * checks and stores the chosen catalogues. GetDownloadSize and DownloadDependencies work from
 * loaded_, so they see only catalogues that were initialized or updated. Calls that may use the
 * network start a routine that runs on over later frames and holds its CatalogueOperation weakly,
 * leaving once the operation is released or dropped.
 */
#include "platform/assets/CatalogueUpdates.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "core/json/JsonMapper.h"
#include "platform/assets/AssetKey.h"
#include "platform/io/AppPaths.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/UrlPolicy.h"

namespace tez::platform {

namespace fs = std::filesystem;
using TezJson::JsonData;

namespace {

// Fetch is a Routine and hands its result back through this object, which it shares with the
// routine awaiting it. ok stays false unless the fetch succeeded.
struct Fetched {
    bool ok = false;
    std::string body;
    std::string error;
};

// A missing file gives none while an empty file gives "", a difference the hash comparison in
// CheckForCatalogUpdates relies on.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    // The error code is not looked at: if the folder cannot be made, opening the file fails and
    // the stream tests false at the end.
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// "/cdn/main.hash" gives "main.hash"; a text without a slash is returned whole.
std::string LastSegment(std::string_view address) {
    size_t slash = address.find_last_of('/');
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

// An address after the rule: fetched over http(s), or read from the local file system.
Routine Fetch(std::string address, std::shared_ptr<Fetched> out) {
    // NeedsDownload tells remote from local by the same prefix, so the two tests have to change
    // together.
    if (!address.starts_with("http")) {
        auto text = ReadFile(address);
        out->ok = text.has_value();
        out->body = text.value_or("");
        if (!out->ok) out->error = "cannot read " + address;
        co_return;
    }
    // Callers pass the address after TransformInternalId, so an address rewritten by the rule is
    // checked as well.
    if (!UrlPolicy::IsSecureOrLoopback(address)) {
        out->error = "refused (https only): " + address;
        co_return;
    }
    std::shared_ptr<HttpRequest> request = HttpRequest::Get(address);
    // The limit is set before Send so that it is in place when the body arrives.
    request->SetMaxBodyBytes(CatalogueUpdates::kMaxFetchBytes);
    request->Send();
    while (!request->IsDone()) co_await NextFrame();
    if (request->IsNetworkError() || request->IsHttpError()) {
        out->error = address + ": " + request->Error();
        co_return;
    }
    out->ok = true;
    out->body = request->Text();
}

// Results such as catalogueIds are filled in before this call, because whoever sees Succeeded may
// read them at once.
void Finish(CatalogueOperation& op, bool ok, std::string error = {}) {
    op.error = std::move(error);
    op.status = ok ? CatalogueOperation::Status::Succeeded : CatalogueOperation::Status::Failed;
}

std::string CachedPath(std::string_view id, std::string_view extension) {
    return CatalogueUpdates::CacheFolder() + "/catalogues/" + std::string(id) + std::string(extension);
}

// The entry of each key, in the order of the keys, each key once; keys that no catalogue lists
// are left out.
std::vector<CatalogueEntry> EntriesOf(
    const std::map<std::string, std::shared_ptr<const Catalogue>, std::less<>>& loaded,
    const std::vector<std::string>& keys) {
    std::vector<CatalogueEntry> out;
    std::set<std::string> seen;
    for (const std::string& key : keys) {
        // Skips a repeated key, so that the keys a, b, a do not count the size of a twice or fetch
        // it twice.
        if (!seen.insert(key).second) continue;
        // The map is ordered by catalogue id, so when catalogues "base" and "extra" both list a
        // key, the entry of "base" is taken. The entries are copied, which lets a download go on
        // unchanged while an update replaces a catalogue in loaded_.
        for (const auto& [id, catalogue] : loaded) {
            auto it = std::find_if(catalogue->entries.begin(), catalogue->entries.end(),
                                   [&](const CatalogueEntry& e) { return e.key == key; });
            if (it == catalogue->entries.end()) continue;
            out.push_back(*it);
            break;
        }
    }
    return out;
}

// Content that must be fetched: remote after the rule and not cached yet.
bool NeedsDownload(const CatalogueEntry& entry) {
    std::string address = CatalogueUpdates::TransformInternalId({entry.address, entry.key});
    std::error_code ec;
    // A rule that maps a remote address to a local path makes the entry need no download. When the
    // file's presence cannot be determined, exists gives false and the entry counts as missing.
    return address.starts_with("http") && !fs::exists(CatalogueUpdates::ContentPath(entry.key), ec);
}

}  // namespace

std::vector<std::string> Catalogue::Keys() const {
    std::vector<std::string> keys;
    for (const CatalogueEntry& e : entries) keys.push_back(e.key);
    return keys;
}

std::string CatalogueOperation::StatusName() const {
    switch (status) {
        case Status::Succeeded:
            return "Succeeded";
        case Status::Failed:
            return "Failed";
        // An operation that is still running also reads as "None".
        default:
            return "None";
    }
}

std::string CatalogueUpdates::CacheFolder() {
    // generic_string gives forward slashes on every platform, matching the "/content/" and
    // "/catalogues/" parts added to it.
    return (fs::path(AppPaths::PersistentDataPath()) / kCacheFolderName).generic_string();
}

std::string CatalogueUpdates::ContentPath(std::string_view key) {
    return CacheFolder() + "/content/" + std::string(key);
}

void CatalogueUpdates::AddRemoteCatalogue(std::string id, std::string jsonAddress, std::string hashAddress) {
    remotes_.push_back(Remote{std::move(id), std::move(jsonAddress), std::move(hashAddress)});
}

std::string CatalogueUpdates::TransformInternalId(const ResourceLocation& location) {
    return rule_ ? rule_(location) : location.InternalId;
}

std::shared_ptr<Catalogue> CatalogueUpdates::ReadCatalogue(std::string_view id, std::string_view json,
                                                           std::string& error) {
    // The id becomes part of the cached files' names. UpdateCatalogs writes those files only after
    // this function has accepted the catalogue.
    if (!AssetKey::Refusal(id).empty()) {
        error = "catalogue id \"" + std::string(id) + "\": " + AssetKey::Refusal(id);
        return nullptr;
    }
    JsonData root;
    try {
        root = TezJson::JsonMapper::ToObject(json);
    } catch (const std::exception& e) {
        error = std::string("catalogue ") + std::string(id) + ": " + e.what();
        return nullptr;
    }
    auto catalogue = std::make_shared<Catalogue>();
    catalogue->id = std::string(id);
    // Sets the error and gives a null pointer, which converts to an empty result, so a check can
    // report and leave in one statement.
    auto fail = [&](const std::string& why) {
        error = "catalogue " + std::string(id) + ": " + why;
        return nullptr;
    };
    if (root.IsNull() || !root.IsObject() || !root.ContainsKey("entries")) return fail("no \"entries\"");
    JsonData entries = root["entries"];
    if (entries.IsNull() || !entries.IsArray()) return fail("\"entries\" is no array");
    for (int i = 0; i < entries.Count(); ++i) {
        JsonData e = entries[i];
        const std::string where = "entry " + std::to_string(i);
        if (e.IsNull() || !e.IsObject()) return fail(where + " is no object");
        // Presence is settled for all three members first, since the type checks below index them
        // directly.
        for (const char* member : {"key", "size", "address"})
            if (!e.ContainsKey(member) || e[member].IsNull())
                return fail(where + " lacks \"" + member + "\"");
        if (!e["key"].IsString() || !e["address"].IsString())
            return fail(where + ": key and address are texts");
        // A number too large for an int is held as a long, so both kinds pass; 1.5 or a text does
        // not.
        if (!e["size"].IsInt() && !e["size"].IsLong()) return fail(where + ": size is a whole number");
        CatalogueEntry entry{e["key"].ToString(), e["size"].ToLong(), e["address"].ToString()};
        // The key names the cached file: it stays inside the cache folder.
        if (std::string why = AssetKey::Refusal(entry.key); !why.empty()) return fail(where + ": " + why);
        // A negative size would lower the sum in GetDownloadSize and distort the progress of a
        // download.
        if (entry.size < 0) return fail(where + ": negative size");
        catalogue->entries.push_back(std::move(entry));
    }
    return catalogue;
}

CatalogueOp CatalogueUpdates::Initialize() {
    auto op = std::make_shared<CatalogueOperation>();
    for (const Remote& remote : remotes_) {
        auto text = ReadFile(CachedPath(remote.id, ".json"));
        // A remote with no cached copy is passed over, and so is one whose copy does not read: the
        // operation still succeeds, and that catalogue is absent from loaded_ until it is updated.
        if (!text) continue;
        std::string error;
        if (auto catalogue = ReadCatalogue(remote.id, *text, error))
            loaded_[remote.id] = std::move(catalogue);
    }
    Finish(*op, true);
    return op;
}

CatalogueOp CatalogueUpdates::CheckForCatalogUpdates() {
    auto op = std::make_shared<CatalogueOperation>();
    // The lambda captures nothing and takes its data as parameters by value: a coroutine copies
    // those into its own frame, whereas captures would live in the lambda object, which is gone
    // when this function returns. The pointer is weak because a strong one would keep the
    // operation alive for as long as the routine runs.
    auto run = [](std::weak_ptr<CatalogueOperation> weak, std::vector<Remote> remotes) -> Routine {
        std::vector<std::string> ids;
        for (const Remote& remote : remotes) {
            auto fetched = std::make_shared<Fetched>();
            std::string address = TransformInternalId({remote.hashAddress, LastSegment(remote.hashAddress)});
            co_await Fetch(std::move(address), fetched);
            // Locked only after the wait, and let go at the end of each turn, so no strong pointer
            // is held across a co_await.
            auto op = weak.lock();
            if (!op || op->released) co_return;
            // One failed hash ends the whole check, and the ids gathered so far are not handed
            // out.
            if (!fetched->ok) {
                Finish(*op, false, fetched->error);
                co_return;
            }
            // Without a cached hash ReadFile gives none, which equals no text, so a catalogue
            // never stored is listed as an update. The comparison is byte for byte: "a1" and "a1"
            // with a line end differ.
            if (ReadFile(CachedPath(remote.id, ".hash")) != fetched->body) ids.push_back(remote.id);
        }
        if (auto op = weak.lock(); op && !op->released) {
            op->catalogueIds = std::move(ids);
            Finish(*op, true);
        }
    };
    op->routine_ = RoutineHost::Persistent().Start(run(op, remotes_));
    return op;
}

CatalogueOp CatalogueUpdates::UpdateCatalogs(const std::vector<std::string>& ids) {
    auto op = std::make_shared<CatalogueOperation>();
    std::vector<Remote> chosen;
    for (const std::string& id : ids) {
        auto it = std::find_if(remotes_.begin(), remotes_.end(), [&](const Remote& r) { return r.id == id; });
        // The ids are all resolved before anything is fetched, so one unknown id fails the
        // operation with no catalogue touched.
        if (it == remotes_.end()) {
            Finish(*op, false, "no remote catalogue " + id);
            return op;
        }
        chosen.push_back(*it);
    }
    auto run = [](std::weak_ptr<CatalogueOperation> weak, std::vector<Remote> remotes) -> Routine {
        std::vector<std::shared_ptr<const Catalogue>> done;
        for (const Remote& remote : remotes) {
            auto json = std::make_shared<Fetched>();
            auto hash = std::make_shared<Fetched>();
            std::string jsonAddress =
                TransformInternalId({remote.jsonAddress, LastSegment(remote.jsonAddress)});
            std::string hashAddress =
                TransformInternalId({remote.hashAddress, LastSegment(remote.hashAddress)});
            co_await Fetch(std::move(jsonAddress), json);
            co_await Fetch(std::move(hashAddress), hash);
            auto op = weak.lock();
            if (!op || op->released) co_return;
            // The error of the JSON file goes first. When both fetches succeeded this is empty,
            // and ReadCatalogue fills it if the text is refused.
            std::string error = !json->ok ? json->error : hash->error;
            std::shared_ptr<Catalogue> catalogue;
            if (json->ok && hash->ok) catalogue = ReadCatalogue(remote.id, json->body, error);
            if (!catalogue) {
                Finish(*op, false, error);
                co_return;
            }
            // Reached only with a catalogue that was read in full, so a bad answer does not
            // replace a good copy. The hash is written last: if the run ends between the two
            // writes, the old hash still differs from the served one and the next check lists the
            // catalogue again.
            WriteFile(CachedPath(remote.id, ".json"), json->body);
            WriteFile(CachedPath(remote.id, ".hash"), hash->body);
            // Takes effect per catalogue: when the second of two fails, the first is already
            // stored and loaded, although the operation ends as Failed and its catalogues list
            // stays empty.
            loaded_[remote.id] = catalogue;
            done.push_back(std::move(catalogue));
        }
        if (auto op = weak.lock(); op && !op->released) {
            op->catalogues = std::move(done);
            Finish(*op, true);
        }
    };
    op->routine_ = RoutineHost::Persistent().Start(run(op, std::move(chosen)));
    return op;
}

CatalogueOp CatalogueUpdates::GetDownloadSize(const std::vector<std::string>& keys) {
    auto op = std::make_shared<CatalogueOperation>();
    // With a of size 100 already cached and b of size 200 not, the answer for both keys is 200.
    for (const CatalogueEntry& entry : EntriesOf(loaded_, keys))
        if (NeedsDownload(entry)) op->downloadSize += entry.size;
    Finish(*op, true);
    return op;
}

CatalogueOp CatalogueUpdates::DownloadDependencies(const std::vector<std::string>& keys) {
    auto op = std::make_shared<CatalogueOperation>();
    std::vector<CatalogueEntry> due;
    // The list is settled at the time of the call; the routine does not look again whether a file
    // has been cached meanwhile.
    for (CatalogueEntry& entry : EntriesOf(loaded_, keys))
        if (NeedsDownload(entry)) due.push_back(std::move(entry));
    auto run = [](std::weak_ptr<CatalogueOperation> weak, std::vector<CatalogueEntry> entries) -> Routine {
        int64_t total = 0, done = 0;
        for (const CatalogueEntry& e : entries) total += e.size;
        for (const CatalogueEntry& e : entries) {
            auto fetched = std::make_shared<Fetched>();
            std::string address = TransformInternalId({e.address, e.key});
            co_await Fetch(std::move(address), fetched);
            auto op = weak.lock();
            if (!op || op->released) co_return;
            // The file is written only if the fetch succeeded, and the message below tells the two
            // failures apart. Files written before a failure stay cached, so a new call fetches
            // only the rest.
            if (!fetched->ok || !WriteFile(ContentPath(e.key), fetched->body)) {
                Finish(*op, false, fetched->ok ? "cannot write " + ContentPath(e.key) : fetched->error);
                co_return;
            }
            done += e.size;
            // Progress moves on after each whole file, weighted by the listed sizes: with 100 and
            // 300 it goes to 0.25 and then 1. If the sizes are all 0 there is nothing to divide
            // by, and it is 1 at once.
            op->PercentComplete =
                total > 0 ? static_cast<float>(static_cast<double>(done) / static_cast<double>(total)) : 1.0f;
        }
        if (auto op = weak.lock(); op && !op->released) {
            // Needed when nothing was due, as the loop then never sets the progress.
            op->PercentComplete = 1;
            Finish(*op, true);
        }
    };
    op->routine_ = RoutineHost::Persistent().Start(run(op, std::move(due)));
    return op;
}

void CatalogueUpdates::Release(const CatalogueOp& op) {
    if (!op || op->released) return;
    // Set before the routine is stopped, as the routines test this flag after each wait and leave
    // without touching the operation. It also makes a second release do nothing.
    op->released = true;
    op->routine_.Stop();
    // An unfinished operation ends as Failed, so that code waiting for it does not wait on. A
    // finished one keeps its status and error, but loses its lists below.
    if (!op->IsDone()) Finish(*op, false, "released");
    op->catalogueIds.clear();
    op->catalogues.clear();
}

}  // namespace tez::platform
