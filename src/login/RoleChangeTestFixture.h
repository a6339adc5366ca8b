// The role's head, nickname and gift-code windows from their sample templates, over the login
// fixture, with the role data of a sample role, the configuration's reward reader (as start-up
// registers it) and a game link open to a loopback peer that records the commands sent.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "core/MathUtils.h"
#include "core/json/JsonMapper.h"
#include "login/LoginWindowTestFixture.h"
#include "net/LongConnection.h"
#include "net/LongConnectionManager.h"
#include "platform/ui/InputField.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "roledata/RoleDataRegistration.h"
#include "roledata/RwdList.h"
#include "roledata/listen/RoleDataListenRegistration.h"
#include "roledata/readers/RProps.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/LoopbackGamePeer.h"

namespace tez::test {

class RoleChangeTest : public LoginWindowTest {
  protected:
    void SetUp() override {
        LoginWindowTest::SetUp();
        RegisterConfig();
        RoleDataClass::Instance().Init();
        DataManage::gameData = RoleDataClass::Instance().shared_from_this();
        SetCurrentRole(1, "1001", "tk");
        Apply(R"({"basic":{"nick":"刘备","iconId":"1"}})");
        // the fly-up notice, which the start-up preloads
        UIClass::PreloadPrefab({FlyUpText::flyUpTextPath});
        if (bridge->waiting.contains(FlyUpText::flyUpTextPath))
            bridge->Arrive(FlyUpText::flyUpTextPath, ReadSample(FlyUpText::flyUpTextPath));
        ASSERT_TRUE(PumpFramesUntil([] { return UIClass::PreloadPrefabDone({FlyUpText::flyUpTextPath}); },
                                    std::chrono::seconds(5)));
        LongConnectionManager::ConnectServer(peer.Url());
        ASSERT_TRUE(PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); },
                                    std::chrono::seconds(10)));
    }
    void TearDown() override {
        LongConnectionManager::DisConnectServer();
        LongConnectionManager::ResetForTests();
        LongConnection::ResetForTests();
        // the reward reader and the other hooks of the configuration's registration
        GameCFG::ResetForTests();
        LoginWindowTest::TearDown();
    }
    static void Apply(const std::string& json) {
        RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(json), "");
    }
    static void Table(const std::string& name, const std::string& json) {
        GameCFG::SetConfigForTests(name, TezJson::JsonMapper::ToObject(json));
    }
    // The "info" of every command of that name the peer has received, frames running up to 10 s
    // until there are `count`.
    std::vector<std::string> SentInfos(const std::string& cmd, size_t count) {
        std::vector<std::string> infos;
        const auto collect = [&] {
            infos.clear();
            for (const std::string& text : peer.Received()) {
                const TezJson::JsonData js = TezJson::JsonMapper::ToObject(text);
                if (js.IsObject() && js.ContainsKey("cmd") && js["cmd"].ToText() == cmd)
                    infos.push_back(js.ContainsKey("info") ? js["info"].ToJson() : "");
            }
            return infos.size() >= count;
        };
        // The link sends from the frame loop.
        (void)PumpFramesUntil(collect, std::chrono::seconds(10));
        collect();
        return infos;
    }
    // The fly-up notices shown and waiting, oldest first.
    static std::vector<std::string> Notices() {
        std::vector<std::string> texts;
        for (const auto& shown : FlyUpText::flyUpRt) {
            const auto object = shown != nullptr ? shown->object.lock() : nullptr;
            const platform::SceneObject* main = object != nullptr ? object->FindChild("mainTxt") : nullptr;
            const auto* text = main != nullptr ? main->GetComponentInChildren<platform::Text>(true) : nullptr;
            texts.push_back(text != nullptr ? text->text() : "<no text>");
        }
        for (const std::string& waiting : FlyUps()) texts.push_back(waiting);
        return texts;
    }
    static void Type(platform::InputField* field, const std::string& text) {
        ASSERT_NE(field, nullptr);
        field->SetText(text);
    }

    LoopbackGamePeer peer;
};

}  // namespace tez::test
