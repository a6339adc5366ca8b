// The country table and the device's selection, over the shell's real settings store in a data
// folder of the test's own; and the account window's configured buttons, from sample tables.
#include "login/CountryConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CookieUtils.h"
#include "app/LaunchManager.h"
#include "app/LaunchTestFixture.h"
#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "login/AccountMod.h"

namespace tez {
namespace {

using TezJson::JsonMapper;

class CountrySelection : public test::LaunchTest {
  protected:
    CountrySelection() { CookieUtils::ForceInitDataList(nullptr); }
};

TEST_F(CountrySelection, TheTableKeepsItsOrderAndTheZeroWidthSpaces) {
    const auto& rows = CountryConfig::countryList();
    ASSERT_EQ(rows.size(), 49u);
    EXPECT_EQ(rows.front()->countryName, "中国");
    EXPECT_EQ(rows[2]->countryName, "中国香港");
    EXPECT_EQ(rows[2]->countryCode, "+852");
    EXPECT_EQ(rows[12]->countryName, "老挝\u200b");
    EXPECT_EQ(rows.back()->countryCode, "+974");
}

// The stored name picks the row; one that names no row (老挝 without its zero-width space)
// selects 中国 again and stores it. A choice is stored at once.
TEST_F(CountrySelection, TheStoredNameOrTheFirstRowIsSelected) {
    struct Case {
        const char* stored;
        const char* selected;
    };
    for (const Case& c :
         {Case{"", "中国"}, Case{"老挝", "中国"}, Case{"老挝\u200b", "老挝\u200b"}, Case{"日本", "日本"}}) {
        SCOPED_TRACE(c.stored);
        CountryConfig::ResetForTests();
        CookieUtils::SetBaseVal(CountryConfig::kCookieKey, std::string(c.stored));
        EXPECT_EQ(CountryConfig::GetSelect()->countryName, c.selected);
        EXPECT_EQ(CookieUtils::GetBaseString(CountryConfig::kCookieKey), c.selected);
    }
    CountryConfig::SetSelect(CountryConfig::countryList()[15]);
    EXPECT_EQ(CookieUtils::GetBaseString(CountryConfig::kCookieKey), "美国");
    EXPECT_EQ(CountryConfig::GetCookieCountry()->countryCode, "+1");
    CountryConfig::SetSelect(nullptr);
    EXPECT_EQ(CookieUtils::GetBaseString(CountryConfig::kCookieKey), "");
    EXPECT_EQ(CountryConfig::GetCookieCountry(), nullptr);
}

class AccountButtons : public test::LaunchTest {
  protected:
    AccountButtons() {
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        LaunchManager::config->source = "src_a";
        LaunchManager::config->appVersion = "1.2.0";
        GameCFG::ResetForTests();
    }
    ~AccountButtons() override {
        GameCFG::ResetForTests();
        LaunchManager::config.reset();
    }
    static std::string Buttons() {
        const TezJson::JsonData btns = AccountMod::GetAccountBtns();
        return btns.IsNull() ? "none" : btns.ToJson();
    }
};

// The source's entry (by client version, else its default, else its own list), then the basic
// table by source, then the basic table's list.
TEST_F(AccountButtons, TheSourcesEntryComesFirstThenTheBasicTable) {
    EXPECT_EQ(Buttons(), "none");
    GameCFG::SetConfigForTests("basic",
                               JsonMapper::ToObject(R"({"public": {"accountBtns": ["BtnAccount"]}})"));
    EXPECT_EQ(Buttons(), R"(["BtnAccount"])");
    GameCFG::SetConfigForTests(
        "basic", JsonMapper::ToObject(
                     R"({"public": {"accountBtns": ["BtnAccount"], "accountBtns_src_a": ["BtnAccount1"]}})"));
    EXPECT_EQ(Buttons(), R"(["BtnAccount1"])");
    struct Case {
        const char* entry;
        const char* expected;
    };
    for (const Case& c :
         {Case{R"({"accountBtns": ["A", "B"]})", R"(["A","B"])"},
          Case{R"({"accountBtns": ["A"], "accountBtnObj": {"1.2.0": ["V"], "default": ["D"]}})", R"(["V"])"},
          Case{R"({"accountBtns": ["A"], "accountBtnObj": {"9.9.9": ["V"], "default": ["D"]}})", R"(["D"])"},
          Case{R"({"accountBtns": ["A"], "accountBtnObj": {"9.9.9": ["V"]}})", R"(["A"])"},
          Case{R"({"accountBtnObj": {"9.9.9": ["V"]}})", R"(["BtnAccount1"])"}}) {
        SCOPED_TRACE(c.entry);
        GameCFG::SetConfigForTests(
            "serverGroup",
            JsonMapper::ToObject(std::string(R"({"sourceServer": {"src_a": )") + c.entry + "}}"));
        EXPECT_EQ(Buttons(), c.expected);
    }
}

}  // namespace
}  // namespace tez
