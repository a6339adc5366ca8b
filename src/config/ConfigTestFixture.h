// Shared set-up of the store and facade tests: a temporary data folder, a stepped engine, a
// configuration server on loopback answering from a script, and a recorder of the two events.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "app/ConfigCacheFile.h"
#include "app/ConfigPack.h"
#include "app/CookieUtils.h"
#include "app/FileDir.h"
#include "app/TimeTaskManager.h"
#include "config/Configures.h"
#include "config/GameCFG.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "net/HttpNetworkManager.h"
#include "net/ShortConnection.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/ConfigStoreReset.h"
#include "tests/support/FramePump.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TempDir.h"

namespace tez::test {

using TezJson::JsonData;

inline JsonData Js(const std::string& text) {
    return TezJson::JsonMapper::ToObject(text);
}

// What the two events carried, in order: "E" for the error event, else the body's JSON text
// ("-" for no body).
class ConfigEvents {
  public:
    ConfigEvents() {
        refreshedSub = Notice::AddListener(Configures::GAME_CONFIGS_REFRESHED,
                                           NoticeCallback::Of<&ConfigEvents::OnRefreshed>(this), 0);
        errorSub = Notice::AddListener(Configures::GAME_CONFIGS_REFRESHED_ERROR,
                                       NoticeCallback::Of<&ConfigEvents::OnError>(this), 0);
    }
    // The bus holds this object's address.
    ConfigEvents(const ConfigEvents&) = delete;
    ConfigEvents& operator=(const ConfigEvents&) = delete;
    void OnRefreshed(const std::string&, const std::any& body) {
        ++completions;
        const auto* js = std::any_cast<JsonData>(&body);
        seen.push_back(js ? js->ToJson() : "-");
    }
    void OnError(const std::string&, const std::any&) { seen.push_back("E"); }

    int completions = 0;
    std::vector<std::string> seen;
    NoticeSubscription refreshedSub;
    NoticeSubscription errorSub;
};

class ConfigTest : public ::testing::Test {
  protected:
    ConfigTest() {
        platform::AppPaths::SetPersistentDataPath(dir.Path());
        Reset();
        server.SetHandler([this](const HttpExchange& ex) { return Answer(ex); });
    }
    ~ConfigTest() override { Reset(); }

    static void Reset() { test::ResetConfigStore(); }

    // Settings and sync address set, cache check done (no pack involved).
    void Ready() {
        Configures::InitConfigSetting(CfgSourceStyle::WebPhpConfigure, "simplified", "1.0.0", "1.0.0");
        Configures::SetWebPhpUpdate(true, server.Url("/req_get_all_cfg_to_client_v1.php"));
        Configures::bufferInitComplete = true;
    }

    std::string LangDir() const { return dir.Path() + "/Cfgs_v123/simplified/"; }
    // A cache file as the store writes it, with its check value.
    void WriteCache(const std::string& name, const std::string& text) const {
        ConfigCacheFile::Write(LangDir(), name, text);
    }
    std::string ReadCache(const std::string& name) const {
        std::ifstream f(LangDir() + name + ".bytes", std::ios::binary);
        if (!f) return "<missing>";
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    // The server answers each request with the next scripted answer (then with the last one).
    void Script(std::vector<HttpAnswer> answers) {
        std::lock_guard lock(mutex);
        script.assign(answers.begin(), answers.end());
    }
    static HttpAnswer Reply(const std::string& body) { return HttpAnswer{200, body}; }
    // The "json" form field of every request so far, parsed.
    std::vector<JsonData> Requests() {
        std::vector<JsonData> out;
        for (const HttpExchange& ex : server.Received()) {
            for (const auto& [name, value] : ex.FormFields())
                if (name == "json") out.push_back(Js(value));
        }
        return out;
    }

    // Starts a sync and steps frames until its completion, then one frame for the file writes.
    bool Sync(int32_t cfgStyle = 1, int completions = 1) {
        Configures::ReqCfgsFromPhpSrv(cfgStyle);
        const bool done = PumpFramesUntil([&] { return events.completions >= completions; });
        platform::Engine::Step();
        return done;
    }

    TempDir dir;
    LogCapture log;
    LoopbackHttpServer server;
    ConfigEvents events;

  private:
    HttpAnswer Answer(const HttpExchange&) {
        std::lock_guard lock(mutex);
        if (script.empty()) return HttpAnswer{500, "no script"};
        HttpAnswer a = script.front();
        if (script.size() > 1) script.pop_front();
        return a;
    }
    std::mutex mutex;
    std::deque<HttpAnswer> script;
};

}  // namespace tez::test
