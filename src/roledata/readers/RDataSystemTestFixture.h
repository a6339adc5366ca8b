// The fixture of the synchronisation tests: a stepped engine, role 1001 of server 3, fresh
// role-data state and a recorder of the requests the system sends (keys, login flag and the
// counters the command would carry, read when it is sent).
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FileDir.h"
#include "config/GameCFG.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "platform/io/AtomicFile.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/GameLocalData.h"
#include "roledata/readers/RDataSystem.h"
#include "roledata/readers/RoleDataReadersRegistration.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"

namespace tez::test {

struct SentRequest {
    std::vector<std::string> keys;
    bool loginGetData = false;
    std::vector<int64_t> counters;  // per key, in the order of keys
};

class SyncTest : public ::testing::Test {
  protected:
    SyncTest() : engine(30) {
        Reset();
        test::SetCurrentRole(3, "1001", "tok");
        RDataSystem::reqRIDMainDtList.Install([this](const std::vector<std::string>& keys, bool login) {
            SentRequest r{keys, login, {}};
            for (const std::string& k : keys) r.counters.push_back(RDataSystem::GetMainDtTimeChangeVal(k));
            sent.push_back(std::move(r));
        });
        for (std::string_view e :
             {RDataSystem::RID_INIT_MAIN_DATA_COMPLETE, RDataSystem::RID_INIT_MAIN_DATA_ERROR})
            eventSubs.push_back(Notice::AddListener(e, NoticeCallback::Of<&SyncTest::OnEvent>(this), 0));
    }
    ~SyncTest() override { Reset(); }
    static void Reset() {
        GameCFG::ResetForTests();
        AccountCls::ResetForTests();
        std::filesystem::remove_all(FileDir::PERSISTENT_DATA_PATH_DIR() + "GameData");
    }
    void OnEvent(const std::string& evt, const std::any&) { events.push_back(evt); }

    // Init and the build routine to its end (46 keys, one per frame).
    void Build(bool doDebug = false) {
        RDataSystem::Init(doDebug);
        for (int i = 0; i < 60 && !RDataSystem::done; ++i) platform::Engine::Step();
        ASSERT_TRUE(RDataSystem::done);
    }
    // Build, then a login fetch answered as complete with nothing pending.
    void BuildLive() {
        Build();
        RDataSystem::PrepareRIDInitData();
        Notice::DispatchEvent(RDataSystem::RID_MAIN_DATA_GET_COMPLETE);
        ASSERT_TRUE(RDataSystem::initDataPrepareComplete);
        sent.clear();
        events.clear();
    }
    static int32_t Override(const std::string& key, const std::string& value) {
        return RDataSystem::OverrideAreaMainDt("", key, TezJson::JsonMapper::ToObject(value));
    }
    static int32_t Update(const std::string& key, const std::string& value) {
        return RDataSystem::UpdateAreaMainDt("", key, TezJson::JsonMapper::ToObject(value));
    }
    static std::string KeyJson(const std::string& key) {
        const TezJson::JsonData js = GameLocalData::GetJsEncode(key);
        return js.IsNull() ? "none" : js.ToJson();
    }
    static std::string CacheDir() { return FileDir::PERSISTENT_DATA_PATH_DIR() + "GameData/srv3/1001/"; }

    FreshEngine engine;
    LogCapture log;
    std::vector<SentRequest> sent;
    std::vector<std::string> events;
    std::vector<NoticeSubscription> eventSubs;
};

}  // namespace tez::test
