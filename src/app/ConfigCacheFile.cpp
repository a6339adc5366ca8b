/*
 * Writes each table as its own file and keeps, in one JSON record per folder, the length and
 * CRC-32 its bytes must have. Writers put out the table first and the record after it; readers
 * look up the record, compare the length, then read the file and compare the CRC. The parsed
 * record is held in memory and used only while the stat identity of its file is unchanged. Paths
 * are joined without a separator, so `dir` has to end with one.
 */
#include "app/ConfigCacheFile.h"

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>

#include "app/FileManager.h"
#include "app/FileOpUtils.h"
#include "core/Logger.h"
#include "core/json/JsonData.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "platform/io/AtomicFile.h"

namespace tez {

using TezJson::JsonData;

namespace {

std::string FileName(const std::string& name) {
    return name + ".bytes";
}

// The file's bytes, or none when it is missing, is no regular file, is longer than `maxBytes`
// (not read then) or cannot be read.
std::optional<std::string> ReadRaw(const std::string& path, std::optional<uint64_t> maxBytes = std::nullopt) {
    const std::optional<uint64_t> size = FileOpUtils::RegularFileSize(path);
    if (!size) return std::nullopt;
    // Tested before the read, so that an oversized file is not loaded into memory just to be
    // refused.
    if (maxBytes && *size > *maxBytes) return std::nullopt;
    try {
        return FileOpUtils::ReadAll(path);
    } catch (const std::exception& e) {
        Logger::Error("[Configure] cache file " + path + " cannot be read: " + e.what());
        return std::nullopt;
    }
}

}  // namespace

ConfigCacheFile::Check ConfigCacheFile::CheckOf(std::string_view text) {
    // The CRC runs on from part to part: 2.5 GiB go in as 1, 1 and 0.5 GiB. Without the split, the
    // cast to uInt could cut the length short.
    uLong crc = crc32(0L, Z_NULL, 0);
    // crc32 takes at most a uInt per call.
    for (size_t done = 0; done < text.size();) {
        const size_t part = std::min<size_t>(text.size() - done, 1u << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data() + done), static_cast<uInt>(part));
        done += part;
    }
    return Check{static_cast<int64_t>(text.size()), static_cast<uint32_t>(crc)};
}

namespace {

// The record as last read or written, with the identity of its file then: a sync that looks at
// every table reads the record once, not once per table.
struct CachedChecks {
    std::string dir;
    struct stat identity {};
    ConfigCacheFile::Checks checks;
};
std::optional<CachedChecks>& ChecksCache() {
    static ProgramState<std::optional<CachedChecks>> cache{"ConfigCacheFile.checksCache"};
    return cache;
}

bool SameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Has to run after the record is read or written, since it takes the file's identity as it is on
// disk now. If stat fails nothing is kept, which LoadChecks tests for.
void RememberChecks(const std::string& dir, const ConfigCacheFile::Checks& checks) {
    struct stat st {};
    if (::stat((dir + FileName(ConfigCacheFile::checksName)).c_str(), &st) != 0) {
        ChecksCache().reset();
        return;
    }
    ChecksCache() = CachedChecks{dir, st, checks};
}

}  // namespace

// Hands out a copy, which Write and WriteGroup need: they change it and pass it to WriteChecks,
// which empties the cache that LoadChecks points into.
std::optional<ConfigCacheFile::Checks> ConfigCacheFile::ReadChecks(const std::string& dir) {
    const Checks* checks = LoadChecks(dir);
    if (!checks) return std::nullopt;
    return *checks;
}

// The record, read again only when its file changed; valid until the next call.
const ConfigCacheFile::Checks* ConfigCacheFile::LoadChecks(const std::string& dir) {
    const std::string path = dir + FileName(checksName);
    struct stat st {};
    const std::optional<CachedChecks>& cached = ChecksCache();
    // stat has to succeed before SameIdentity looks at `st`; a record file that has gone fails
    // here and is not answered from memory.
    if (cached && cached->dir == dir && ::stat(path.c_str(), &st) == 0 && SameIdentity(st, cached->identity))
        return &cached->checks;
    // Dropped before the new read, so a record that fails to parse leaves no older one behind.
    ChecksCache().reset();
    const std::optional<std::string> text = ReadRaw(path);
    if (!text) return nullptr;
    Checks checks;
    try {
        const JsonData record = TezJson::JsonMapper::ToObject(*text);
        if (record.IsNull() || !record.IsObject()) throw std::runtime_error("no object in it");
        for (const auto& member : record.Members()) {
            const JsonData entry = member.value;
            const auto whole = [&entry](int i) { return entry[i].IsInt() || entry[i].IsLong(); };
            // One bad entry refuses the whole record, and then no table of the folder reads.
            if (entry.IsNull() || !entry.IsArray() || entry.Count() != 2 || !whole(0) || !whole(1))
                throw std::runtime_error("a damaged entry");
            checks[std::string(member.key.View())] =
                Check{entry[0].ToLong(), static_cast<uint32_t>(entry[1].ToLong())};
        }
    } catch (const std::exception& e) {
        Logger::Error("[Configure] the check record of " + dir + " does not read: " + e.what());
        return nullptr;
    }
    RememberChecks(dir, checks);
    // Not kept when its file could not be looked at: read again next time.
    if (!ChecksCache()) {
        static Checks uncached;  // kept: overwritten at each read it answers
        uncached = std::move(checks);
        return &uncached;
    }
    return &ChecksCache()->checks;
}

void ConfigCacheFile::WriteChecks(const std::string& dir, const Checks& checks) {
    JsonData record = JsonData::NewObject();
    for (const auto& [name, check] : checks) {
        JsonData entry = JsonData::NewArray();
        entry.AddInt64(check.length);
        // Stored as 64-bit because a CRC can exceed the signed 32-bit range: a table with the text
        // 123456789 is recorded as [9, 3421780262].
        entry.AddInt64(static_cast<int64_t>(check.crc));
        record.SetJsonData(name, entry);
    }
    // Forgotten before the write: if that throws, the next look-up goes to the file. It is
    // remembered again only once the new file is there.
    ChecksCache().reset();
    FileOpUtils::RemoveFolderInPlaceOf(dir + FileName(checksName));
    FileManager::WriteJsonString(dir, FileName(checksName), record.ToJson());
    RememberChecks(dir, checks);
}

void ConfigCacheFile::Write(const std::string& dir, const std::string& name, std::string_view text) {
    FileOpUtils::RemoveFolderInPlaceOf(dir + FileName(name));
    FileManager::WriteJsonString(dir, FileName(name), text);
    // No readable record counts as an empty one: the new record then names this table alone, and
    // the folder's others read as none until they are written again.
    Checks checks = ReadChecks(dir).value_or(Checks{});
    checks[name] = CheckOf(text);
    WriteChecks(dir, checks);
}

void ConfigCacheFile::WriteGroup(const std::string& dir, const std::vector<Table>& tables) {
    if (tables.empty()) return;
    {
        platform::AtomicFile::Group group;
        for (const auto& [name, text] : tables) {
            FileOpUtils::RemoveFolderInPlaceOf(dir + FileName(name));
            FileManager::WriteJsonString(dir, FileName(name), text);
        }
        // Committed before the record is touched, so that a group that fails to go out leaves the
        // old check values standing.
        group.Commit();
    }
    Checks checks = ReadChecks(dir).value_or(Checks{});
    for (const auto& [name, text] : tables) checks[name] = CheckOf(text);
    WriteChecks(dir, checks);
}

std::optional<std::string> ConfigCacheFile::Read(const std::string& dir, const std::string& name) {
    const std::string path = dir + FileName(name);
    // A table that is not there gives none without a log line; one that has no check value, or
    // does not match it, is logged.
    if (!FileOpUtils::RegularFileSize(path)) return std::nullopt;
    const Checks* checks = LoadChecks(dir);
    const auto it = checks ? checks->find(name) : Checks::const_iterator{};
    if (!checks || it == checks->end()) {
        Logger::Error("[Configure] cache file of " + name + " has no check value");
        return std::nullopt;
    }
    // The length first: a file longer than written is never read.
    const uint64_t size = *FileOpUtils::RegularFileSize(path);
    if (static_cast<int64_t>(size) != it->second.length) {
        Logger::Error("[Configure] cache file of " + name + " is damaged (" + std::to_string(size) +
                      " bytes, " + std::to_string(it->second.length) + " written)");
        return std::nullopt;
    }
    std::optional<std::string> text = ReadRaw(path, size);
    if (!text) return std::nullopt;
    if (it->second != CheckOf(*text)) {
        Logger::Error("[Configure] cache file of " + name + " is damaged (" + std::to_string(text->size()) +
                      " bytes, " + std::to_string(it->second.length) + " written)");
        return std::nullopt;
    }
    // The check value covers the bytes as stored, so a BOM may come off only after the comparison;
    // taken off earlier, it would change both length and CRC.
    return FileOpUtils::StripBom(std::move(*text));
}

namespace {

// The file matches its check value; a file of another length is not read.
bool Matches(const std::string& path, const ConfigCacheFile::Check& check) {
    // Unlike in Read, a mismatch is not logged here; the callers just get false.
    const std::optional<uint64_t> size = FileOpUtils::RegularFileSize(path);
    if (!size || static_cast<int64_t>(*size) != check.length) return false;
    const std::optional<std::string> text = ReadRaw(path, *size);
    return text && ConfigCacheFile::CheckOf(*text) == check;
}

}  // namespace

bool ConfigCacheFile::Usable(const std::string& dir, const std::string& name) {
    const Checks* checks = LoadChecks(dir);
    if (!checks) return false;
    const auto it = checks->find(name);
    return it != checks->end() && Matches(dir + FileName(name), it->second);
}

// An empty result means either that all recorded files match or that there is no readable record;
// a true Usable beforehand rules out the second, as ConfigPack arranges. Files without an entry
// are not reported.
std::vector<std::string> ConfigCacheFile::Damaged(const std::string& dir) {
    std::vector<std::string> damaged;
    const std::optional<Checks> checks = ReadChecks(dir);
    if (!checks) return damaged;
    for (const auto& [name, check] : *checks) {
        if (!Matches(dir + FileName(name), check)) damaged.push_back(name);
    }
    return damaged;
}

}  // namespace tez
