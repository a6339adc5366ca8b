// Shared set-up of the text, format and window-table tests: tables installed through the
// facade's test path, the game-information record present, every pool and cache emptied.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/GameInfoBase.h"
#include "app/GameTime.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/ModName.h"
#include "config/Rep.h"
#include "config/TextStyleCFG.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "login/base/AccountCls.h"
#include "platform/frame/Engine.h"
#include "platform/io/AppPaths.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/framework/base/TezSceneBase.h"
#include "ui/framework/base/UiConfig.h"

namespace tez::test {

// The set-up is done in the constructor, not in SetUp, so that the constructor of a derived
// fixture can already install its tables: the base constructor has finished by then, and its Reset
// cannot wipe them.
class TextsTest : public ::testing::Test {
  protected:
    TextsTest() {
        platform::AppPaths::SetPersistentDataPath(dir.Path());
        Reset();
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
    }
    // This body runs before the members are destroyed, so the temporary directory and the log
    // capture still exist during the reset.
    ~TextsTest() override { Reset(); }

    static void Reset() {
        platform::Engine::ResetForTests();
        GameCFG::ResetForTests();
        GameTime::ResetForTests();
        AccountCls::ResetForTests();
        Rep::ResetForTests();
        LanguageCFG::ResetForTests();
        TextStyleCFG::ResetForTests();
        ModName::ResetForTests();
        TimeFormatUtils::ResetForTests();
        TezSceneBase::ResetForTests();
        UiConfig::ResetForTests();
    }

    static void SetTable(const std::string& name, const std::string& json) {
        GameCFG::SetConfigForTests(name, TezJson::JsonMapper::ToObject(json));
    }
    static void RemoveTable(const std::string& name) {
        // Removing means installing null under the name, which readers such as GetStyleCFGTuple
        // treat as no table.
        GameCFG::SetConfigForTests(name, TezJson::JsonData(nullptr));
    }

    // Built before the constructor's body, which needs its path.
    TempDir dir;
    LogCapture log;
};

}  // namespace tez::test
