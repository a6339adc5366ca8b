// The saved-account drop-down from its sample template (entries from the pool of their own
// sample template) over the device's saved accounts in the shell's real settings store; the
// test stands for the owner, which hands in the list again after each deletion.
#include "login/DropDownControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameTime.h"
#include "config/tables/TimeFormatUtils.h"
#include "core/Notice.h"
#include "login/DropDownItemControl.h"
#include "login/LoginUiTestFixture.h"
#include "platform/frame/Engine.h"
#include "platform/ui/text/Text.h"

namespace tez {
namespace {

using platform::SceneObject;
using TezJson::JsonData;
using Strings = std::vector<std::string>;

constexpr const char* kDropPath = "Prefab/Main/Login/Comp/DropDownControl.prefab";

class AccountDropDown : public test::LoginUiTest {
  protected:
    AccountDropDown() {
        Table("language",
              R"({"ver": 1, "time_3": "小时", "time_2": "天", "time_qianhou0": "前", "time_qianhou1": "后",
                              "time_ganggang": "刚刚"})");
        deleteSub = Notice::AddListener(DropDownItemControl::DEL_ACCOUNT_COOKIE,
                                        NoticeCallback::Of<&AccountDropDown::OnDelete>(this), 0);
    }
    DropDownControl* Make() {
        if (!Preload({kDropPath, DropDownItemControl::canvasPath})) return nullptr;
        SceneObject* made = UIClass::GetUIComp_Buff(kDropPath, canvas);
        drop = made != nullptr ? made->GetComponent<DropDownControl>() : nullptr;
        platform::Engine::Step();
        return drop;
    }
    // The owner's list: the device's saved accounts, newest first.
    static std::vector<JsonData> Saved() {
        std::vector<JsonData> list;
        for (const auto& member : CookieUtils::GetAllAccounts().Members()) list.push_back(member.value);
        std::stable_sort(list.begin(), list.end(), [](const JsonData& a, const JsonData& b) {
            return DropDownControl::EntryTime(a) > DropDownControl::EntryTime(b);
        });
        return list;
    }
    void OnDelete(const std::string&, const std::any&) {
        ++deletions;
        drop->ShowDropList(Saved());
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 10; ++i) platform::Engine::Step();
    }
    static std::string Text(DropDownItemControl* item, const char* name) {
        SceneObject* element = item->GetObjByName(name);
        auto* text = element != nullptr ? element->GetComponent<platform::Text>() : nullptr;
        return text != nullptr ? text->text() : "?";
    }
    Strings ShownAccounts() const {
        Strings out;
        for (TezUIBase* element : drop->ScrollView_List->ShownElements())
            if (auto* item = element->Object()->GetComponent<DropDownItemControl>())
                out.push_back(Text(item, "PreText_Item0"));
        return out;
    }
    // Three saved accounts an hour apart, the newest last saved now.
    static void SaveThree() {
        const int64_t now = GameTime::GetTimestamp();
        for (int i = 0; i < 3; ++i) {
            const std::string account = "1380000000" + std::to_string(i);
            CookieUtils::SaveAccount(account, "pw" + std::to_string(i));
            CookieUtils::GetAllAccounts()[account].SetInt64("time", now - 3600 * (2 - i));
        }
    }

    DropDownControl* drop = nullptr;
    int deletions = 0;
    NoticeSubscription deleteSub;
};

TEST_F(AccountDropDown, TheCaptionTakesTheNewestEntryAndTheListShowsEveryEntry) {
    SaveThree();
    ASSERT_NE(Make(), nullptr);
    drop->ShowDropList(Saved());
    ASSERT_NE(drop->captionControl, nullptr);
    EXPECT_EQ(drop->captionText, "13800000002");
    EXPECT_EQ(Text(drop->captionControl, "PreText_Item0"), "13800000002");
    EXPECT_EQ(Text(drop->captionControl, "PreText_Item1"), "刚刚");
    EXPECT_FALSE(drop->ScrollView_List->Object()->ActiveSelf());

    drop->BtnDown_ClickFun({}, "");
    Settle();
    ASSERT_TRUE(drop->ScrollView_List->Object()->ActiveSelf());
    EXPECT_EQ(ShownAccounts(), (Strings{"13800000002", "13800000001", "13800000000"}));
    const float w = drop->ScrollView_List->GetRectTransform().GetRect().Size().x;
    const auto& third = *drop->itemParList->at(2);
    EXPECT_EQ(third.objName, "DropDownItem|2");
    EXPECT_FLOAT_EQ(third.Y.val, -(0.1614286f * w + 1) * 2);
    EXPECT_FLOAT_EQ(third.Height.val, 0.1614286f * w);
    auto* oldest =
        drop->ScrollView_List->ShownElements().at(2)->Object()->GetComponent<DropDownItemControl>();
    EXPECT_EQ(Text(oldest, "PreText_Item1"), "2小时前");

    drop->DropDownItem_ClickFun({}, "1");
    EXPECT_EQ(drop->captionText, "13800000001");
    EXPECT_FALSE(drop->ScrollView_List->Object()->ActiveSelf());
    drop->captionControl_ClickFun({}, "");
    EXPECT_TRUE(drop->ScrollView_List->Object()->ActiveSelf());
    EXPECT_EQ(drop->captionText, "13800000001") << "still listed: kept";
}

// Deleting the caption's account (its own delete button) moves the caption, on the list handed in
// again, to the newest remaining entry; the password goes from protected storage too.
TEST_F(AccountDropDown, AfterTheCaptionsAccountIsDeletedTheCaptionMovesToTheNewestRemaining) {
    SaveThree();
    ASSERT_NE(Make(), nullptr);
    drop->ShowDropList(Saved());
    drop->DropDownItem_ClickFun({}, "1");
    ASSERT_EQ(drop->captionText, "13800000001");
    drop->captionControl->BtnDel_ClickFun({}, "");
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(CookieUtils::GetAllAccounts().ContainsKey("13800000001"));
    EXPECT_EQ(CookieUtils::GetAccountPwd("13800000001"), "");
    EXPECT_EQ(CookieUtils::GetAccountPwd("13800000002"), "pw2");
    EXPECT_EQ(drop->captionText, "13800000002");

    // The same while the list is open: an entry's delete button, then the opening.
    drop->BtnDown_ClickFun({}, "");
    Settle();
    auto* newest =
        drop->ScrollView_List->ShownElements().at(0)->Object()->GetComponent<DropDownItemControl>();
    newest->BtnDel_ClickFun({}, "");
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(drop->captionText, "13800000000");
    EXPECT_EQ(ShownAccounts(), (Strings{"13800000000"}));
}

// Entries are outside input: one that is not an object, or whose time is no number, shows with
// time 0; no password is ever shown; an empty list leaves the caption empty.
TEST_F(AccountDropDown, DamagedEntriesShowWithTimeZeroAndNoPasswordIsShown) {
    ASSERT_NE(Make(), nullptr);
    std::vector<JsonData> list = {
        TezJson::JsonMapper::ToObject(R"({"account": "a", "time": "yesterday", "pwd": "secret"})"),
        JsonData("not an entry"), TezJson::JsonMapper::ToObject(R"({"account": "c"})")};
    drop->ShowDropList(list);
    drop->BtnDown_ClickFun({}, "");
    Settle();
    const std::string zero = TimeFormatUtils::GetTsDisNameFromNow(0, GameTime::GetTimestamp());
    EXPECT_EQ(drop->captionText, "a");
    EXPECT_EQ(Text(drop->captionControl, "PreText_Item1"), zero);
    ASSERT_EQ(drop->ScrollView_List->ShownElements().size(), 3u);
    for (TezUIBase* element : drop->ScrollView_List->ShownElements()) {
        auto* item = element->Object()->GetComponent<DropDownItemControl>();
        EXPECT_EQ(Text(item, "PreText_Item1"), zero);
        EXPECT_EQ(Text(item, "PreText_Item0").find("secret"), std::string::npos);
    }
    drop->HideScroll();
    drop->ShowDropList({});
    EXPECT_EQ(drop->captionText, "");
    EXPECT_EQ(Text(drop->captionControl, "PreText_Item0"), "");
}

}  // namespace
}  // namespace tez
