/*
 * Tests the age calculation by itself, then the window's local refusals, then its handling of
 * server replies. The device clock is set by hand so that ages do not depend on the day of the
 * run, and a script answers the HTTP requests. The reply test also captures the log, to prove that
 * name, number and identity record stay out of it.
 */
#include "login/IDCheckMod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DateTime.h"
#include "core/json/JsonMapper.h"
#include "login/LoginWindowTestFixture.h"
#include "platform/ui/InputField.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

constexpr const char* kName = "李四";
// Born 1990-03-07, so 36 on the fixed date and clear of the age limit.
constexpr const char* kAdult = "110101199003071234";

class IDCheckModTest : public LoginWindowTest {
  protected:
    void SetUp() override {
        LoginWindowTest::SetUp();
        // The device: 2026-12-28 20:00 UTC, eight hours east, so its local date is the 29th.
        clock = &platform::Engine::UseManualClock(
            DateTime(2026, 12, 28, 20, 0, 0, DateTimeKind::Utc).UnixSeconds() * 1000);
        // Twenty hours plus eight passes midnight, so local time is 04:00 on the 29th. An age
        // taken from the UTC date would differ for someone born on 29 December, which the "18
        // today" row relies on.
        clock->SetLocalOffsetSeconds(8 * 3600);
        AccountCls::openid = "sdk-openid-9";
    }
    IDCheckMod* OpenCheck() { return OpenWindow<IDCheckMod>(IDCheckMod::kModName); }
    // SetText raises the change listeners just as typing does, so spaces in these arguments are
    // gone when the call returns.
    static void Fill(IDCheckMod& mod, const std::string& name, const std::string& number) {
        mod.Input_nickNameT->SetText(name);
        mod.Input_IDNumT->SetText(number);
    }

    platform::ManualClock* clock = nullptr;
};

// The number's length is counted in characters; its birth date must be a real day; the age is in
// whole years against the device's local date.
TEST_F(IDCheckModTest, TheAgeComesFromTheBirthDateOfAnEighteenCharacterNumber) {
    const std::string invalid = LanguageCFG::GetText("id_num_invalid");
    const std::string badDate = LanguageCFG::GetText("id_num_birthday_invalid");
    // The two rows with a wide character at the end separate characters from bytes: fifteen digits
    // and one such character are 18 bytes but 16 characters, and are refused; seventeen digits and
    // one are 18 characters, and pass.
    const struct Case {
        const char* name;
        std::string number;
        int age;
        std::string error;
    } cases[] = {
        {"17 characters", "11010119900307123", 0, invalid},
        {"19 characters", "1101011990030712345", 0, invalid},
        {"empty", "", 0, invalid},
        {"18 bytes, 16 characters", "110101199003071张", 0, invalid},
        {"a wide character counts once", "110101200812291234张", 0, invalid},
        {"month 13", "110101199013071234", 0, badDate},
        {"day 32", "110101199003321234", 0, badDate},
        {"29 February of a common year", "110101200702291234", 0, badDate},
        {"letters in the date", "1101011990ab071234", 0, badDate},
        {"18 today (local date)", "110101200812291234", 18, ""},
        {"18 tomorrow", "110101200812301234", 17, ""},
        {"18 next month", "110101200901011234", 17, ""},
        {"a check character X", "11010119900307123X", 36, ""},
        {"non-ASCII after the date", "11010120081229123张", 18, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts out filled, so the rows that expect an empty error also prove that the function
        // clears what it was given.
        std::string error = "left over";
        EXPECT_EQ(IDCheckMod::GetAgeFromIdCard(c.number, error), c.age);
        EXPECT_EQ(error, c.error);
    }
}

// Empty fields, a bad number and a minor are refused before anything is sent; spaces vanish as
// they are typed.
TEST_F(IDCheckModTest, RefusesLocallyWhatTheNumberCannotHoldAndDropsSpaces) {
    IDCheckMod* mod = OpenCheck();
    ASSERT_NE(mod, nullptr);
    EXPECT_FALSE(mod->IsBlockMod());
    // The number's spaces do not follow its parts, so this also shows that the length is measured
    // after they are removed.
    Fill(*mod, " 李 四 ", "1101 0120 0812 3012 34");
    EXPECT_EQ(mod->Input_nickNameT->Text(), "李四");
    EXPECT_EQ(mod->Input_IDNumT->Text(), "110101200812301234");
    // Each row passes the checks before the one it names. The last has the right length and a real
    // date, and fails only because its holder turns 18 a day later.
    const struct Case {
        const char* name;
        const char* number;
        const char* key;
    } cases[] = {
        {"", kAdult, "id_can_not_null"},
        {kName, "", "id_can_not_null"},
        {kName, "11010119900307", "id_num_invalid"},
        {kName, "110101199013071234", "id_num_birthday_invalid"},
        {kName, "110101200812301234", "id_check_age_lack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.number));
        // One window serves all rows, so the boxes of the previous row must be cleared before the
        // next click.
        MessageManager::ResetForTests();
        Fill(*mod, c.name, c.number);
        Click(*mod, "SureBtn");
        EXPECT_EQ(Boxes(), std::vector<std::string>{LanguageCFG::GetText(c.key)});
    }
    // Gives a request sent by mistake time to arrive before the list is found empty.
    PumpFramesFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(Requests().empty());
    EXPECT_NE(ModManage::GetModBaseByName(IDCheckMod::kModName), nullptr);
}

// An adult's pair goes to the login server ({"openid", "id_name", "id_num"}), logged without the
// name or number; each reply as the window handles it.
TEST_F(IDCheckModTest, TheServersRepliesVerifyOrKeepTheWindowOpen) {
    // The rows that store no record come first, so a stored id_pi cannot be left over from an
    // earlier row when it is expected to be empty.
    const struct Case {
        const char* name;
        const char* reply;  // "" fails in transport
        std::string box;
        bool closes;
    } cases[] = {
        {"refused", R"({"err_code":1,"errmsg":"姓名与身份证号码不匹配"})", "姓名与身份证号码不匹配", false},
        {"success without a record", R"({"err_code":0,"errmsg":"请稍后再试"})", "请稍后再试", false},
        {"not json", "<html>", IDCheckMod::kDecodeErrorMsg, false},
        {"transport", "", LanguageCFG::GetText("net_error"), false},
        {"verified", R"({"err_code":0,"id_pi":"pi-77","errmsg":""})",
         LanguageCFG::GetText("id_check_success"), true},
        {"verified, a numeric record", R"({"err_code":0,"id_pi":12345})",
         LanguageCFG::GetText("id_check_success"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp has already prepared the first row; the later ones need a new state, since a
        // verified row closes its window and leaves a record behind.
        if (&c != cases) Refresh();
        LogCapture log;
        const std::string reply = c.reply;
        // The reply is captured by value, so the script does not depend on this round's local
        // variable. Any query other than id_verify gets a 404, which would show a different box
        // and fail the row.
        script = [reply](const Request& r) {
            if (r.query != "id_verify") return HttpAnswer{404, ""};
            return reply.empty() ? HttpAnswer{503, "down"} : HttpAnswer{200, reply};
        };
        IDCheckMod* mod = OpenCheck();
        ASSERT_NE(mod, nullptr);
        Fill(*mod, kName, kAdult);
        Click(*mod, "SureBtn");
        ASSERT_TRUE(Answered(1));
        // The real name and number must be in the body: masking is for the log alone.
        EXPECT_EQ(Requests()[0].body,
                  R"({"openid":"sdk-openid-9","id_name":"李四","id_num":"110101199003071234"})");
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
        if (c.closes) {
            EXPECT_TRUE(Closed(IDCheckMod::kModName));
            EXPECT_EQ(AccountCls::id_pi,
                      std::string(c.reply).find("pi-77") != std::string::npos ? "pi-77" : "12345");
        } else {
            // A failed check must leave the window open for another try.
            EXPECT_NE(ModManage::GetModBaseByName(IDCheckMod::kModName), nullptr);
            EXPECT_TRUE(AccountCls::id_pi.empty());
        }
        // Without this flag, the searches in the loop would also pass if nothing had been logged.
        // It demands the line for the reply, whose beginning depends on whether the transport
        // failed.
        bool loggedReply = false;
        for (const auto& m : log.Messages()) {
            SCOPED_TRACE(m.message);
            EXPECT_EQ(m.message.find(kName), std::string::npos);
            EXPECT_EQ(m.message.find(kAdult), std::string::npos);
            EXPECT_EQ(m.message.find("pi-77"), std::string::npos);
            loggedReply =
                loggedReply ||
                m.message.starts_with(c.reply[0] == 0 ? "IDCheckMod VerifyCallback 网络通讯失败 oauthStr = "
                                                      : "IDCheckMod VerifyCallback 实名验证返回:");
        }
        EXPECT_TRUE(loggedReply);
    }
}

}  // namespace
}  // namespace tez::test
