// libFuzzer target for the configuration server's sync answer: any bytes are the body of the
// server's reply, sent from a loopback HTTP server to a store holding a small cache. Beyond "no
// crash":
//  - the sync ends with exactly one completion event;
//  - every file the store leaves lies in its own language folder, and every file there matches
//    its check value;
//  - a fresh store reads the cache back whole: each table the sync named, and the versions
//    record, read from disk as they were held in memory (with the "ver" a read adds).
// Files go to a temporary folder of the run, emptied before each input.
#include <any>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "app/ConfigCacheFile.h"
#include "config/Configures.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "fuzz/FuzzConfigStore.h"
#include "fuzz/FuzzJsonInput.h"
#include "main/standin/LoopbackHttpServer.h"

namespace {

namespace fs = std::filesystem;
using tez::Configures;
using tez::fuzz::Fail;
using TezJson::JsonData;

const std::string& Folder() {
    return tez::fuzz::TempFolder("config-sync");
}

std::string LangDir() {
    return tez::fuzz::ConfigLangDir(Folder());
}

// The answer of the current input, served to every request.
std::mutex answerMutex;
std::string answer;

// Made again now and then: the server keeps every request and connection until it goes.
tez::standin::LoopbackHttpServer& Server(bool renew = false) {
    static std::unique_ptr<tez::standin::LoopbackHttpServer> server;
    if (!server || renew) {
        server.reset();
        server = std::make_unique<tez::standin::LoopbackHttpServer>([](const tez::standin::HttpExchange&) {
            std::lock_guard lock(answerMutex);
            return tez::standin::HttpAnswer{200, answer};
        });
    }
    return *server;
}

struct Events {
    int completions = 0;
    JsonData body{nullptr};
    void OnRefreshed(const std::string&, const std::any& b) {
        ++completions;
        if (const auto* js = std::any_cast<JsonData>(&b)) body = *js;
    }
};
Events events;

// The listener lasts as long as its subscription: kept until the next input's.
std::optional<tez::NoticeSubscription> subscription;

void Reset() {
    tez::fuzz::ResetConfigStore(Folder());
    subscription.reset();
    subscription.emplace(tez::Notice::AddListener(Configures::GAME_CONFIGS_REFRESHED,
                                                  tez::NoticeCallback::Of<&Events::OnRefreshed>(&events), 0));
}

void Ready() {
    Configures::InitConfigSetting(tez::CfgSourceStyle::WebPhpConfigure, "simplified", "1.0.0", "1.0.0");
    Configures::SetWebPhpUpdate(true, Server().Url("/req_get_all_cfg_to_client_v1.php"));
    Configures::bufferInitComplete = true;
}

template <class F>
bool StepUntil(F&& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        tez::platform::Engine::Step();
    }
    return true;
}

// Control characters as \xNN: a table's keys may hold any.
std::string Printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The tables the check compares: the cache's own, and every name the completion event carried.
std::set<std::string> Names() {
    std::set<std::string> names{Configures::CFG_VERS, "allCfgList", "basic", "upd"};
    if (!events.body.IsNull() && events.body.IsObject())
        for (const auto& member : events.body.Members()) names.emplace(member.key.View());
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::lock_guard lock(answerMutex);
        answer.assign(reinterpret_cast<const char*>(data), size);
    }
    static int inputs = 0;
    Reset();
    (void)Server(++inputs % 64 == 0);
    tez::fuzz::EmptyFolder(Folder());
    events = Events{};

    // The cache of an earlier start: a list, a whole table and a table the answer may change.
    tez::ConfigCacheFile::Write(LangDir(), Configures::CFG_VERS, R"({"allCfgList":1,"basic":1,"upd":1})");
    tez::ConfigCacheFile::Write(LangDir(), "allCfgList", R"({"ver":1,"basic":{},"upd":{}})");
    tez::ConfigCacheFile::Write(LangDir(), "basic", R"({"ver":1,"k":"v"})");
    tez::ConfigCacheFile::Write(LangDir(), "upd", R"({"ver":1,"list":[1,2],"keep":"k"})");
    Ready();

    const size_t before = Server().Received().size();
    Configures::ReqCfgsFromPhpSrv(1);
    if (!StepUntil([] { return events.completions >= 1; }))
        Fail("the sync did not end in 10 s, after " + std::to_string(Server().Received().size() - before) +
             " requests reached the server");
    if (!StepUntil([] { return Configures::PendingDiskWrites() == 0; })) Fail("the files were not written");
    tez::platform::Engine::Step();
    if (events.completions != 1) Fail("more than one completion: " + std::to_string(events.completions));

    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Folder())) {
        if (entry.is_directory()) continue;
        if (entry.path().parent_path().string() + "/" != LangDir())
            Fail("a file outside the store's folder: " + entry.path().string());
    }
    if (!tez::ConfigCacheFile::Damaged(LangDir()).empty())
        Fail("a cache file does not match its check value");

    // What the store holds now, then what a fresh store reads from disk.
    const std::set<std::string> names = Names();
    std::map<std::string, std::string> held;
    for (const std::string& name : names) {
        JsonData table = Configures::GetCfgFromTotal(name);
        if (table.IsNull()) {
            held[name] = "<none>";
            continue;
        }
        // A table the server sent without a "ver" is read from its file with "ver": 0 ("genCon"
        // keeps its version only in the versions record).
        table = TezJson::JsonMapper::ToObject(table.ToJson());
        if (!table.ContainsKey("ver") && name != "genCon") table.SetInt("ver", 0);
        held[name] = table.ToJson();
    }
    Reset();
    Ready();
    for (const std::string& name : names) {
        const JsonData table = Configures::GetCfgFromTotal(name);
        const std::string read = table.IsNull() ? "<none>" : table.ToJson();
        if (read != held[name])
            Fail("table " + name + " held " + Printable(held[name]) + ", read back " + Printable(read));
    }
    Reset();
    return 0;
}
