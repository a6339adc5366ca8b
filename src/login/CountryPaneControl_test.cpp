// The country table and the country-code picker from its sample template (rows from the pool of
// their own sample template), with the selection in the shell's real settings store.
#include "login/CountryPaneControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "login/CountryConfig.h"
#include "login/CountryItemControl.h"
#include "login/LoginUiTestFixture.h"
#include "platform/frame/Engine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/text/Text.h"
#include "ui/controls/InputFieldControl.h"

namespace tez {
namespace {

using platform::SceneObject;
using Strings = std::vector<std::string>;

constexpr const char* kPanePath = "Prefab/Main/Login/Comp/CountryPaneControl.prefab";
const std::string kZwsp = "\u200B";

class CountryPicker : public test::LoginUiTest {
  protected:
    CountryPicker() { Table("language", R"({"ver": 1, "text_rp_color": "<color=#[p0]>[p1]</color>"})"); }
    // The picker from its template under the canvas, its list shown.
    CountryPaneControl* Show() {
        if (!Preload({kPanePath, CountryItemControl::canvasPath})) return nullptr;
        SceneObject* pane = UIClass::GetUIComp_Buff(kPanePath, canvas);
        if (pane == nullptr) return nullptr;
        auto* control = pane->GetComponent<CountryPaneControl>();
        platform::Engine::Step();
        control->ShowList();
        Settle();
        return control;
    }
    static void Settle() {
        for (int i = 0; i < 10; ++i) platform::Engine::Step();
    }
    static void Type(CountryPaneControl* pane, const std::string& text) {
        pane->MobileInputField_Find->inputField()->SetText(text);
        Settle();
    }
    static Strings Names(const std::vector<std::shared_ptr<CountryData>>& rows) {
        Strings names;
        for (const auto& row : rows) names.push_back(row->countryName);
        return names;
    }
    // The text each shown row's name element holds, in list order.
    static Strings ShownNames(CountryPaneControl* pane) {
        Strings names;
        for (TezUIBase* element : pane->ScrollView_List->ShownElements()) {
            SceneObject* name = element->Object()->FindChild("PreText_Name");
            auto* text = name != nullptr ? name->GetComponent<platform::Text>() : nullptr;
            names.push_back(text != nullptr ? text->text() : "?");
        }
        return names;
    }
};

TEST_F(CountryPicker, TheTableHasItsRowsInOrderWithTheZeroWidthSpaces) {
    const auto& rows = CountryConfig::countryList();
    ASSERT_EQ(rows.size(), 49u);
    EXPECT_EQ(rows.front()->countryName, "中国");
    EXPECT_EQ(rows.front()->countryCode, "+86");
    EXPECT_EQ(rows[12]->countryName, "老挝" + kZwsp);
    EXPECT_EQ(rows[41]->countryName, "东帝汶" + kZwsp);
    EXPECT_EQ(rows[42]->countryName, "文莱" + kZwsp);
    EXPECT_EQ(rows.back()->countryName, "卡塔尔");
    EXPECT_EQ(rows.back()->countryCode, "+974");
}

// A plain substring of the name or the code, in table order; empty takes every row.
TEST_F(CountryPicker, TheSearchTakesRowsWhoseNameOrCodeContainsTheText) {
    struct Case {
        const char* search;
        Strings names;
    };
    const Case cases[] = {
        {"+1", {"美国", "加拿大"}},
        {"+85", {"中国香港", "中国澳门", "柬埔寨", "老挝" + kZwsp}},
        {"中国", {"中国", "中国香港", "中国澳门"}},
        {"+8", {"中国", "台湾省", "中国香港", "中国澳门", "越南", "柬埔寨", "老挝" + kZwsp, "日本", "韩国"}},
        {"火星", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(Names(CountryPaneControl::Filter(c.search)), c.names);
    }
    EXPECT_EQ(CountryPaneControl::Filter("").size(), 49u);
}

// The stored name picks the row; one that names no row (老挝 without its zero-width space), a
// damaged value or none selects 中国 and stores it.
TEST_F(CountryPicker, TheSelectionComesFromTheDeviceElseChinaIsSelectedAndStored) {
    struct Case {
        const char* what;
        TezJson::JsonData stored;
        std::string selected;
    };
    const Case cases[] = {
        {"a stored row", TezJson::JsonData("文莱" + kZwsp), "文莱" + kZwsp},
        {"without its zero-width space", TezJson::JsonData("老挝"), "中国"},
        {"not a text", TezJson::JsonData(86), "中国"},
        {"nothing stored", TezJson::JsonData(nullptr), "中国"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountryConfig::ResetForTests();
        CookieUtils::SetBaseVal(CountryConfig::kCookieKey, c.stored);
        ASSERT_NE(CountryConfig::GetSelect(), nullptr);
        EXPECT_EQ(CountryConfig::GetSelect()->countryName, c.selected);
        EXPECT_EQ(CookieUtils::GetBaseString(CountryConfig::kCookieKey), c.selected);
    }
    CountryConfig::SetSelect(nullptr);
    EXPECT_EQ(CookieUtils::GetBaseString(CountryConfig::kCookieKey), "");
    EXPECT_EQ(CountryConfig::GetCookieCountry(), nullptr);
}

// Typing refills the list: rows at their heights, named by their index, the selected one in its
// colour; a tap picks the row of the filtered list and runs the callback.
TEST_F(CountryPicker, TypingFiltersTheListAndATapSelectsTheRowOfTheFilteredList) {
    CountryPaneControl* pane = Show();
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->ScrollView_List, nullptr);
    ASSERT_NE(pane->MobileInputField_Find, nullptr);
    EXPECT_EQ(pane->countryList.size(), 49u);
    Type(pane, "中国");
    ASSERT_EQ(Names(pane->countryList), (Strings{"中国", "中国香港", "中国澳门"}));
    ASSERT_EQ(pane->itemParList->size(), 3u);
    const float w = pane->ScrollView_List->GetRectTransform().GetRect().Size().x;
    const auto& second = *pane->itemParList->at(2);
    EXPECT_EQ(second.objName, "CountryItem|2");
    EXPECT_FLOAT_EQ(second.Y.val, -(0.1288483f * w * 2));
    EXPECT_FLOAT_EQ(second.Height.val, 0.1288483f * w);
    EXPECT_EQ(second.X.unit, SetType::Percent);
    EXPECT_EQ(ShownNames(pane), (Strings{"<color=#c12727>中国</color>", "中国香港", "中国澳门"}));

    int calls = 0;
    pane->countryCallback = [&] { ++calls; };
    pane->CountryItem_ClickFun({}, "1");
    EXPECT_EQ(CountryConfig::GetSelect()->countryName, "中国香港")
        << "row 1 of the filtered list, not of the table";
    EXPECT_EQ(CookieUtils::GetBaseString(CountryConfig::kCookieKey), "中国香港");
    EXPECT_EQ(calls, 1);
    pane->CountryItem_ClickFun({}, "3");
    pane->CountryItem_ClickFun({}, "x");
    EXPECT_EQ(calls, 1) << "no such row";
    Type(pane, "+1");
    EXPECT_EQ(Names(pane->countryList), (Strings{"美国", "加拿大"}));

    // Given back to the pool, the picker no longer follows the field.
    pane->ClearControl(true);
    EXPECT_FALSE(pane->hasListen);
    Type(pane, "");
    EXPECT_EQ(pane->countryList.size(), 2u);
    EXPECT_EQ(log->Count(platform::LogType::Error, ""), 1) << "only the unreadable index";
}

}  // namespace
}  // namespace tez
