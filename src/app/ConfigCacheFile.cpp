#include "app/ConfigCacheFile.h"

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

namespace tez {

using TezJson::JsonData;

namespace {

std::string FileName(const std::string& name) {
    return name + ".bytes";
}

// The file's bytes, or none when it is missing or cannot be read.
std::optional<std::string> ReadRaw(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    try {
        return FileOpUtils::ReadAll(path);
    } catch (const std::exception& e) {
        Logger::Error("[Configure] cache file " + path + " cannot be read: " + e.what());
        return std::nullopt;
    }
}

}  // namespace

ConfigCacheFile::Check ConfigCacheFile::CheckOf(std::string_view text) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // crc32 takes at most a uInt per call.
    for (size_t done = 0; done < text.size();) {
        const size_t part = std::min<size_t>(text.size() - done, 1u << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(text.data() + done), static_cast<uInt>(part));
        done += part;
    }
    return Check{static_cast<int64_t>(text.size()), static_cast<uint32_t>(crc)};
}

std::optional<ConfigCacheFile::Checks> ConfigCacheFile::ReadChecks(const std::string& dir) {
    const std::optional<std::string> text = ReadRaw(dir + FileName(checksName));
    if (!text) return std::nullopt;
    Checks checks;
    try {
        const JsonData record = TezJson::JsonMapper::ToObject(*text);
        if (record.IsNull() || !record.IsObject()) throw std::runtime_error("no object in it");
        for (const auto& member : record.Members()) {
            const JsonData entry = member.value;
            const auto whole = [&entry](int i) { return entry[i].IsInt() || entry[i].IsLong(); };
            if (entry.IsNull() || !entry.IsArray() || entry.Count() != 2 || !whole(0) || !whole(1))
                throw std::runtime_error("a damaged entry");
            checks[std::string(member.key.View())] =
                Check{entry[0].ToLong(), static_cast<uint32_t>(entry[1].ToLong())};
        }
    } catch (const std::exception& e) {
        Logger::Error("[Configure] the check record of " + dir + " does not read: " + e.what());
        return std::nullopt;
    }
    return checks;
}

void ConfigCacheFile::WriteChecks(const std::string& dir, const Checks& checks) {
    JsonData record = JsonData::NewObject();
    for (const auto& [name, check] : checks) {
        JsonData entry = JsonData::NewArray();
        entry.AddInt64(check.length);
        entry.AddInt64(static_cast<int64_t>(check.crc));
        record.SetJsonData(name, entry);
    }
    FileManager::WriteJsonString(dir, FileName(checksName), record.ToJson());
}

void ConfigCacheFile::Write(const std::string& dir, const std::string& name, std::string_view text) {
    FileManager::WriteJsonString(dir, FileName(name), text);
    Checks checks = ReadChecks(dir).value_or(Checks{});
    checks[name] = CheckOf(text);
    WriteChecks(dir, checks);
}

std::optional<std::string> ConfigCacheFile::Read(const std::string& dir, const std::string& name) {
    std::optional<std::string> text = ReadRaw(dir + FileName(name));
    if (!text) return std::nullopt;
    const std::optional<Checks> checks = ReadChecks(dir);
    const auto it = checks ? checks->find(name) : Checks::const_iterator{};
    if (!checks || it == checks->end()) {
        Logger::Error("[Configure] cache file of " + name + " has no check value");
        return std::nullopt;
    }
    if (it->second != CheckOf(*text)) {
        Logger::Error("[Configure] cache file of " + name + " is damaged (" + std::to_string(text->size()) +
                      " bytes, " + std::to_string(it->second.length) + " written)");
        return std::nullopt;
    }
    return FileOpUtils::StripBom(std::move(*text));
}

bool ConfigCacheFile::Usable(const std::string& dir, const std::string& name) {
    const std::optional<Checks> checks = ReadChecks(dir);
    if (!checks) return false;
    const auto it = checks->find(name);
    if (it == checks->end()) return false;
    const std::optional<std::string> text = ReadRaw(dir + FileName(name));
    return text && it->second == CheckOf(*text);
}

std::vector<std::string> ConfigCacheFile::Damaged(const std::string& dir) {
    std::vector<std::string> damaged;
    const std::optional<Checks> checks = ReadChecks(dir);
    if (!checks) return damaged;
    for (const auto& [name, check] : *checks) {
        const std::optional<std::string> text = ReadRaw(dir + FileName(name));
        if (!text || CheckOf(*text) != check) damaged.push_back(name);
    }
    return damaged;
}

}  // namespace tez
