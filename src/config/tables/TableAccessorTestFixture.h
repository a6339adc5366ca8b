// Set-up of the accessor suites of generals, items, shops, skills and affairs: an empty store
// with the fixture tables of one file of testdata/ installed ({table name: table, ...}), the
// configuration registered (the reward rolls read the facade), texts on, draws scriptable, and
// the log captured.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "app/LaunchManager.h"
#include "config/ConfigRegistration.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "config/tables/GenCFG.h"
#include "config/tables/RwdListCFG.h"
#include "config/tables/ShopListCFG.h"
#include "core/MathUtils.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "platform/io/AppPaths.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "worldmap/base/RCurMapInfo.h"

namespace tez::test {

inline TezJson::JsonData Js(const std::string& text) {
    return TezJson::JsonMapper::ToObject(text);
}

class TableAccessorTest : public ::testing::Test {
  protected:
    // `registered`: false for a test of the registration itself.
    explicit TableAccessorTest(bool registered = true) {
        platform::AppPaths::SetPersistentDataPath(dir.Path());
        Reset();
        if (registered) RegisterConfig();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    }
    ~TableAccessorTest() override { Reset(); }

    static void Reset() {
        GameCFG::ResetForTests();
        GenCFG::ResetForTests();
        RwdListCFG::ResetForTests();
        ShopListCFG::ResetForTests();
        LanguageCFG::ResetForTests();
        Rep::ResetForTests();
        AccountCls::ResetForTests();
        LaunchManager::ResetForTests();
    }

    // Installs every table of the fixture file.
    static void Load(const std::string& file) {
        std::ifstream in(std::string(TEZ_CONFIG_TESTDATA) + "/" + file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        const TezJson::JsonData tables = Js(std::string(std::istreambuf_iterator<char>(in), {}));
        for (const auto& member : tables.Members()) Install(std::string(member.key.View()), member.value);
    }
    static void Install(const std::string& name, const TezJson::JsonData& table) {
        GameCFG::SetConfigForTests(name, table);
    }
    static void Draws(std::vector<double> d) { MathUtils::random.ScriptForTests(std::move(d)); }

    TempDir dir;
    LogCapture log;
};

}  // namespace tez::test
