/*
 * Drives the gift-code window through typed text, button clicks and raised push events, then
 * checks what was sent, which notices appeared and whether the window is still open. No real
 * server takes part: Answer raises the event the window listens to, with the value already parsed.
 * Windows are opened by name through the fixture, and tests with several rows call Refresh first,
 * so each row opens its own window.
 */
#include "login/GiftCodeMod.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/Notice.h"
#include "login/RoleChangeTestFixture.h"
#include "platform/ui/InputField.h"

namespace tez::test {
namespace {

using TezJson::JsonMapper;

class GiftCodeModTest : public RoleChangeTest {
  protected:
    GiftCodeMod* OpenGift() { return OpenWindow<GiftCodeMod>(GiftCodeMod::kModName); }
    // The game server's answer as the push dispatcher raises it.
    static void Answer(const std::string& value) {
        // The text is parsed first because the event carries a JSON value inside std::any, not a
        // string.
        Notice::DispatchEvent(GiftCodeMod::kGiftCodeEvent, std::any(JsonMapper::ToObject(value)));
    }
};

TEST_F(GiftCodeModTest, APastedCodeLosesEverySpaceAndGoesOutAsItStays) {
    GiftCodeMod* mod = OpenGift();
    ASSERT_NE(mod, nullptr);
    // Leading, inner and trailing spaces are all covered: the eleven typed characters shrink to
    // the seven of TEZ2026.
    Type(mod->Input_nickNameT, "  TEZ 20 26  ");
    EXPECT_EQ(mod->Input_nickNameT->Text(), "TEZ2026");
    Click(*mod, "EnterBtn");
    // No check on the client: an empty code goes too, and the button works while one is pending.
    Type(mod->Input_nickNameT, "");
    Click(*mod, "EnterBtn");
    EXPECT_EQ(SentInfos("c2s_use_gift_code", 2),
              (std::vector<std::string>{R"({"code":"TEZ2026"})", R"({"code":""})"}));
}

TEST_F(GiftCodeModTest, TheAnswerShowsTheServersMessageAndOnlyASuccessCloses) {
    // An empty flyUps list means that no notice may appear, as in the row whose err_msg is empty.
    struct Row {
        const char* name;
        const char* value;
        std::vector<std::string> flyUps;
        bool closes;
    };
    const Row rows[] = {
        {"success with a message", R"({"err_code":0,"err_msg":"礼包码兑换成功"})", {"礼包码兑换成功"}, true},
        {"refusal with a message", R"({"err_code":2,"err_msg":"该礼包码已兑换"})", {"该礼包码已兑换"}, false},
        {"success without a message", R"({"err_code":0,"err_msg":""})", {}, true},
        // the server's own words: a text key is shown as it came
        {"message that is a text key", R"({"err_code":1,"err_msg":"first_free"})", {"first_free"}, false},
        {"no outcome", R"({"err_msg":"?"})", {"?"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Refresh();
        ASSERT_NE(OpenGift(), nullptr);
        Answer(row.value);
        // another event name is not this window's
        Notice::DispatchEvent("s2c_rid_basic", std::any(JsonMapper::ToObject(row.value)));
        // The whole list is compared, so a second notice caused by the other event would fail the
        // row too.
        EXPECT_EQ(Notices(), row.flyUps);
        if (row.closes)
            EXPECT_TRUE(Closed(GiftCodeMod::kModName));
        else
            EXPECT_NE(ModManage::GetModBaseByName(GiftCodeMod::kModName), nullptr);
    }
}

TEST_F(GiftCodeModTest, CancelAndCloseSendNothingAndAClosedWindowHearsNoAnswer) {
    for (const char* button : {"CancelBtn", "Btn_Close"}) {
        SCOPED_TRACE(button);
        Refresh();
        GiftCodeMod* mod = OpenGift();
        ASSERT_NE(mod, nullptr);
        Click(*mod, button);
        ASSERT_TRUE(Closed(GiftCodeMod::kModName));
        // This answer would show "late" if the window were still subscribed, so an empty notice
        // list proves that closing ended the subscription.
        Answer(R"({"err_code":0,"err_msg":"late"})");
        EXPECT_TRUE(Notices().empty());
    }
    EXPECT_TRUE(SentInfos("c2s_use_gift_code", 0).empty());
}

}  // namespace
}  // namespace tez::test
