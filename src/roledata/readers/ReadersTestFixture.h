// The fixture of the readers' tests: a running role-data tree, the tables and the readers' state
// fresh in every test, and helpers to apply role data and tables.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/GameTime.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "roledata/RoleDataClass.h"
#include "roledata/readers/RoleDataReadersRegistration.h"
#include "tests/support/FreshEngine.h"

namespace tez::test {

class ReadersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset();
        RoleDataClass::Instance().Init();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        GameTime::ResetForTests();
        GameCFG::ResetForTests();
    }
    static void Apply(const std::string& json) {
        RoleDataClass::Instance().SetData(TezJson::JsonMapper::ToObject(json), "");
    }
    static void Table(const std::string& name, const std::string& json) {
        GameCFG::SetConfigForTests(name, TezJson::JsonMapper::ToObject(json));
    }

    FreshEngine engine;
};

}  // namespace tez::test
