// The login windows from their sample templates, through the login library's registration and
// the window manager's queue, talking to a loopback login server whose answers the test scripts.
// Texts come from the sample language table. Clicks go through the click router
// by element name, as the element's tap would.
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/GameInfoBase.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "core/state/ProgramState.h"
#include "login/LoginRegistration.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginConfig.h"
#include "net/HttpNetworkManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/text/Text.h"
#include "tests/support/FramePump.h"
#include "tests/support/IsolatedFolders.h"
#include "tests/support/LoopbackHttpServer.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"

namespace tez::test {

class LoginWindowTest : public ManagerTestFixture {
  protected:
    // The request as the server got it: its query ("phone_code") and body.
    struct Request {
        std::string query;
        std::string body;
    };
    using Script = std::function<HttpAnswer(const Request&)>;

    void SetUp() override {
        ManagerTestFixture::SetUp();
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        GameCFG::SetConfigForTests("language",
                                   TezJson::JsonMapper::ToObject(ReadSample("../tables/language_ui.json")));
        platform::SceneObject::DontDestroyOnLoad(
            platform::SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
        platform::RegisterPlatformAssets();
        RegisterUiControls();
        RegisterLogin();
        AccountCls::Clear();
        AccountCls::phone.clear();
        MessageManager::ResetForTests();
        FlyUpText::ResetForTests();
        // The fly-up notices' canvas.
        UIClass::SetTopCanvas(gameCanvas);
        {
            std::lock_guard lock(mutex);
            requests.clear();
            script = nullptr;
        }
        server.SetHandler([this](const HttpExchange& exchange) {
            const size_t q = exchange.target.find('?');
            Request request{q == std::string::npos ? "" : exchange.target.substr(q + 1), exchange.body};
            std::lock_guard lock(mutex);
            requests.push_back(request);
            return script ? script(request) : HttpAnswer{404, ""};
        });
        LoginConfig::loginSrvHost.Install([this] { return server.Url(""); });
    }
    void TearDown() override {
        LoginConfig::loginSrvHost.ResetForTests();
        HttpNetworkManager::ResetForTests();
        GameCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        GameInfoBase::gameInfo.reset();
        ManagerTestFixture::TearDown();
    }

    // A fresh framework, window and server script, for the next case of a table (a window closed in
    // the last case would come back from the cache, its state kept).
    void Refresh() {
        TearDown();
        // Every state as the next test finds it.
        ProgramStateBase::ResetAllForTests();
        IsolatedFolders::Apply();
        SetUp();
    }
    // The window from its sample template, placed and started.
    template <class T>
    T* OpenWindow(const std::string& modName) {
        Open(modName);
        const std::string path = bridge->GetModPrefabPath(modName);
        if (bridge->waiting.contains(path))
            bridge->Arrive(path, ReadSample("Prefab/Main/Login/" + modName + ".prefab"));
        UIClass::RunMod();
        platform::Engine::Step();
        platform::Engine::Step();
        return dynamic_cast<T*>(ModManage::GetModBaseByName(modName));
    }
    static void Click(const TezModBase& mod, const std::string& objName) {
        ModManage::ObjClick(mod.MODID, objName, std::any(), nullptr);
    }
    // The text that an element shows (its own text or the first below it).
    static std::string Shown(const TezModBase& mod, const std::string& name) {
        const platform::SceneObject* o = mod.GetObjByName(name);
        const auto* text = o != nullptr ? o->GetComponentInChildren<platform::Text>(true) : nullptr;
        return text != nullptr ? text->text() : "<no text>";
    }
    // Frames until the window has gone.
    static bool Closed(const std::string& modName) {
        return PumpFramesUntil([&] { return ModManage::GetModBaseByName(modName) == nullptr; },
                               std::chrono::seconds(5));
    }
    static bool Active(const TezModBase& mod, const std::string& name) {
        const platform::SceneObject* o = mod.GetObjByName(name);
        return o != nullptr && o->ActiveInHierarchy();
    }
    // Frames until the server has answered `count` requests and their replies are delivered.
    bool Answered(size_t count) {
        return PumpFramesUntil(
                   [&] {
                       std::lock_guard lock(mutex);
                       return requests.size() >= count;
                   },
                   std::chrono::seconds(20)) &&
               (PumpFramesFor(std::chrono::milliseconds(60)), true);
    }
    std::vector<Request> Requests() {
        std::lock_guard lock(mutex);
        return requests;
    }
    static std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const auto& shown : MessageManager::shown) texts.push_back(shown.msg);
        return texts;
    }
    static std::vector<std::string> FlyUps() {
        std::vector<std::string> texts;
        for (const auto& info : FlyUpText::flyUpInfoList) texts.push_back(info.flyUpStr);
        return texts;
    }
    static std::string ReadSample(const std::string& key) {
        std::ifstream in(std::string(TEZ_SAMPLE_UI) + "/" + key);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::mutex mutex;
    Script script;
    std::vector<Request> requests;
    LoopbackHttpServer server;
};

}  // namespace tez::test
