// libFuzzer target for the configuration cache as read back from disk: a cache is built from a
// built-in pack, the input then rewrites its files (the tables, the check record, the versions
// record, the marker and the pack's digest), and a fresh store runs the start-up check against
// the same pack. The input is a list of edits, each [file byte][mode byte][length byte][bytes]:
// the file byte picks one of the cache's files (or a new one), the mode replaces, cuts, appends
// to or deletes it. An input whose first byte is 0xFF is the built-in pack itself instead, read
// into an empty cache. Beyond "no crash":
//  - the check ends well (the pack is sound and the folder writable); a pack that does not read
//    is reported, leaves the store unreadable and the next start rebuilds;
//  - every file of the cache matches its check value, and every table of the pack has one;
//  - a table reads as the text of its checked file, or as none when that text is no table:
//    a damaged file is never read as part of a table.
// Files go to a temporary folder of the run, emptied before each input.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "app/ConfigCacheFile.h"
#include "app/FileWriter.h"
#include "config/Configures.h"
#include "core/GZlib.h"
#include "core/json/JsonMapper.h"
#include "fuzz/FuzzConfigStore.h"
#include "fuzz/FuzzJsonInput.h"

namespace {

namespace fs = std::filesystem;
using tez::Configures;
using tez::fuzz::Fail;
using TezJson::JsonData;

const std::string& Folder() {
    return tez::fuzz::TempFolder("config-cache");
}

std::string LangDir() {
    return tez::fuzz::ConfigLangDir(Folder());
}

// The pack's tables, by name.
const std::vector<std::pair<std::string, std::string>> kTables = {
    {Configures::CFG_VERS, R"({"allCfgList":2,"basic":2,"upd":3})"},
    {"allCfgList", R"({"ver":2,"basic":{},"upd":{}})"},
    {"basic", R"({"ver":2,"k":"v","n":[1,2,3]})"},
    {"upd", R"({"ver":3,"list":[1,2],"keep":"k"})"},
};

const std::vector<uint8_t>& Pack() {
    static const std::vector<uint8_t> pack = [] {
        tez::BytesDic dic;
        for (const auto& [name, text] : kTables)
            dic.emplace_back(name, tez::GZlib::CompressBytes(std::span(
                                       reinterpret_cast<const uint8_t*>(text.data()), text.size())));
        return tez::FileWriter::EncodeBytesDic(dic, "");
    }();
    return pack;
}

// The pack the loader hands out.
std::vector<uint8_t> pack;

void Reset() {
    tez::fuzz::ResetConfigStore(Folder());
    tez::ConfigPack::SetResourceLoader([](const std::string&, auto done) { done(pack); });
}

// The start-up check of a fresh store; whether it ended well.
bool Start() {
    Reset();
    Configures::InitConfigSetting(tez::CfgSourceStyle::WebPhpConfigure, "simplified", "1.0.0", "1.0.0");
    int calls = 0;
    bool result = false;
    Configures::InitBuffConfigures([&](bool ok) {
        ++calls;
        result = ok;
    });
    for (int i = 0; i < 10 && calls == 0; ++i) tez::platform::Engine::Step();
    if (calls != 1) Fail("the cache check ended " + std::to_string(calls) + " times");
    return result;
}

std::vector<fs::path> Files() {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(LangDir(), ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void Edit(const fs::path& path, uint8_t mode, std::string_view bytes) {
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    switch (mode % 4) {
        case 0:
            text = bytes;
            break;
        case 1:
            text.resize(std::min<size_t>(text.size(), bytes.empty() ? 0 : static_cast<uint8_t>(bytes[0])));
            break;
        case 2:
            text += bytes;
            break;
        case 3:
            fs::remove(path);
            return;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Every recorded table reads as the text of its checked file, or as none when that is no table.
void CheckTables(const std::vector<std::string>& mustHave) {
    if (!tez::ConfigCacheFile::Damaged(LangDir()).empty()) Fail("a damaged cache file was kept");
    std::vector<std::string> names = mustHave;
    if (const auto checks = tez::ConfigCacheFile::ReadChecks(LangDir()))
        for (const auto& [name, check] : *checks) names.push_back(name);
    for (const std::string& name : names) {
        if (!tez::Configures::CheckCfgName(name)) continue;
        const std::optional<std::string> text = tez::ConfigCacheFile::Read(LangDir(), name);
        if (!text) Fail("no sound cache file of " + name);
        // The versions record is read with the store's own additions ("ver").
        if (name == Configures::CFG_VERS) continue;
        JsonData file{nullptr};
        try {
            file = TezJson::JsonMapper::ToObject(*text);
        } catch (const std::exception&) {
        }
        const JsonData table = Configures::GetCfgFromTotal(name);
        const bool isTable = !file.IsNull() && file.IsObject();
        // A table is held with a "ver" (0 when its file has none); "genCon" keeps its version
        // only in the versions record.
        if (isTable && !file.ContainsKey("ver") && name != "genCon") file.SetInt("ver", 0);
        if (table.IsNull()) {
            if (isTable) Fail(name + " reads as none, its file holds " + *text);
        } else if (!isTable || table.ToJson() != file.ToJson()) {
            Fail(name + " reads as " + table.ToJson() + ", its file holds " + *text);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tez::fuzz::EmptyFolder(Folder());
    if (size > 0 && data[0] == 0xFF) {
        pack.assign(data + 1, data + size);
        if (!Start()) {
            if (Configures::bufferInitComplete) Fail("a pack that did not read left the store readable");
            if (!Configures::CaseOverrideClientVersion())
                Fail("a pack that did not read left a cache taken as built");
            Reset();
            return 0;
        }
        CheckTables({});
        Reset();
        return 0;
    }
    pack = Pack();
    if (!Start()) Fail("the cache was not built from a sound pack");

    const std::vector<fs::path> files = Files();
    for (size_t at = 0; at + 3 <= size;) {
        const uint8_t which = data[at], mode = data[at + 1];
        const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
        const std::string_view bytes(reinterpret_cast<const char*>(data + at + 3), length);
        at += 3 + length;
        // One past the cache's files: a stray file beside them.
        const fs::path path = which % (files.size() + 1) < files.size() ? files[which % (files.size() + 1)]
                                                                        : fs::path(LangDir() + "stray.bytes");
        Edit(path, mode, bytes);
    }

    if (!Start()) Fail("the check of a damaged cache did not end well");
    std::vector<std::string> names;
    for (const auto& [name, text] : kTables) names.push_back(name);
    CheckTables(names);
    Reset();
    return 0;
}
