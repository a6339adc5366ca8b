/*
 * Checks a replay file in stages, cheapest first: size on disk, then JSON parsing, then the shape
 * of the record. The first stage that fails sets `why` and ends the read; on success `why` is left
 * untouched.
 */
#include "main/ReplayFile.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"

namespace tez {

using TezJson::JsonData;
using TezJson::JsonReads;

std::optional<JsonData> ReplayFile::Read(const std::string& path, std::string& why) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        why = ec.message();
        return std::nullopt;
    }
    // The bound is inclusive: 16,777,216 bytes still pass, one more is refused before the file is
    // opened.
    if (size > kMaxBytes) {
        why = "it is larger than 16 MiB";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    JsonData file(nullptr);
    try {
        file = TezJson::JsonMapper::ToObject(text);
    } catch (const std::exception& e) {
        why = std::string("it does not read as JSON: ") + e.what();
        return std::nullopt;
    }
    const auto isObject = [](const JsonData& v) { return !v.IsNull() && v.IsObject(); };
    const auto isArray = [](const JsonData& o, const char* key) {
        return o.ContainsKey(key) && !o[key].IsNull() && o[key].IsArray();
    };
    // Order matters: short-circuiting means "replay" is looked up only once the root is known to
    // be an object holding it.
    if (!isObject(file) || !file.ContainsKey("replay") || !isObject(file["replay"]) ||
        !isArray(file["replay"], "teamList") || !isArray(file["replay"], "actionList") ||
        JsonReads::IntIfNumber(file["replay"], "isRePlay", 0) != 1) {
        why =
            "it is not a replay written by --replay-out (an object with \"replay\": teamList, actionList, "
            "isRePlay)";
        return std::nullopt;
    }
    // The whole root goes back, so callers still index "replay" and keep siblings such as
    // "stageID".
    return file;
}

}  // namespace tez
