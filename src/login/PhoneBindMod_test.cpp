#include "login/PhoneBindMod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameTime.h"
#include "core/json/JsonMapper.h"
#include "login/LoginWindowTestFixture.h"
#include "platform/native/Application.h"
#include "platform/ui/InputField.h"
#include "tests/support/LogCapture.h"

namespace tez::test {
namespace {

using TezJson::JsonMapper;

class PhoneBindModTest : public LoginWindowTest {
  protected:
    void SetUp() override {
        LoginWindowTest::SetUp();
        clock = &platform::Engine::UseManualClock();
        AccountCls::openid = "sdk-openid-7";
    }
    void TearDown() override {
        platform::Application::ResetForTests();
        LoginWindowTest::TearDown();
    }
    PhoneBindMod* OpenBind() { return OpenWindow<PhoneBindMod>(PhoneBindMod::kModName); }
    static platform::InputField* Input(const PhoneBindMod& mod, const char* name) {
        const platform::SceneObject* o = mod.GetObjByName(name);
        return o != nullptr ? o->GetComponent<platform::InputField>() : nullptr;
    }
    static void Fill(const PhoneBindMod& mod, const std::string& phone, const std::string& pwd) {
        Input(mod, "MobileInputRegister_Phone")->SetText(phone);
        Input(mod, "MobileInputRegister_Pwd")->SetText(pwd);
    }
    // The SMS code answered as sent now, by the client's clock; binds answered with `bind`.
    void Answer(const std::string& bind) {
        const int64_t now = sentAt = GameTime::GetTimestamp();
        script = [now, bind](const Request& r) {
            if (r.query == "phone_code")
                return HttpAnswer{200, R"({"ret":0,"time":)" + std::to_string(now) + R"(,"msg":""})"};
            if (r.query == "phone_bind")
                return bind.empty() ? HttpAnswer{503, "down"} : HttpAnswer{200, bind};
            return HttpAnswer{404, ""};
        };
    }
    static void ExpectState(const PhoneBindMod& mod, int state) {
        EXPECT_EQ(mod.nowState, state);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Active(mod, "CanvasContent" + std::to_string(i)), i == state) << "canvas " << i;
        EXPECT_EQ(Active(mod, "BtnReturn"), state == 1) << "the return button only in the code state";
    }

    platform::ManualClock* clock = nullptr;
    int64_t sentAt = 0;
};

// Only eleven digits beginning with 1 pass; the password needs four letters or digits. A refused
// input sends nothing.
TEST_F(PhoneBindModTest, RefusesPhonesOutsideTheMainlandPatternAndShortPasswords) {
    PhoneBindMod* mod = OpenBind();
    ASSERT_NE(mod, nullptr);
    ExpectState(*mod, 0);
    EXPECT_EQ(Shown(*mod, "PreText_Title"), LanguageCFG::GetText("account_bind"));
    const struct Case {
        const char* phone;
        const char* pwd;
        const char* flyUp;
    } cases[] = {
        {"1380000000", "abcd", "invalid_phone"},       // ten digits
        {"23800000001", "abcd", "invalid_phone"},      // not starting with 1
        {"+86-13800000001", "abcd", "invalid_phone"},  // a country code
        {"8613800000001", "abcd", "invalid_phone"},    // the country code without its sign
        {"", "abcd", "invalid_phone"},
        {"1380000000１", "abcd", "invalid_phone"},  // a wide digit
        {"13800000001", "abc", "invalid_pwd"},
        {"13800000001", "", "invalid_pwd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.phone) + " / " + c.pwd);
        FlyUpText::ResetForTests();
        Fill(*mod, c.phone, c.pwd);
        Click(*mod, "BtnNext");
        EXPECT_EQ(FlyUps(), std::vector<std::string>{LanguageCFG::GetText(c.flyUp)});
        ExpectState(*mod, 0);
    }
    PumpFramesFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(Requests().empty());
    EXPECT_TRUE(PhoneBindMod::IsValidPhone("19912345678"));
}

TEST_F(PhoneBindModTest, AnAccountWithAPhoneOpensBoundWithThatPhone) {
    AccountCls::phone = "13900000009";
    PhoneBindMod* mod = OpenBind();
    ASSERT_NE(mod, nullptr);
    ExpectState(*mod, 2);
    EXPECT_EQ(mod->phone, "13900000009");
    EXPECT_EQ(Shown(*mod, "PreText_Title"), LanguageCFG::GetText("login_bindSuccess"));
    ASSERT_NE(mod->Text_bindPhone, nullptr);
    EXPECT_EQ(Shown(*mod, "Text_bindPhone"), "已绑定手机：13900000009");
    Click(*mod, "BtnSure");
    EXPECT_TRUE(Closed(PhoneBindMod::kModName));
}

// The first press asks a code (the phone as typed, nothing else); a second press within 120 s only
// switches to the code state; the resend waits until 120 s have passed, while the countdown runs.
TEST_F(PhoneBindModTest, TwoPressesWithinTheDelaySendOneCode) {
    Answer(R"({"err_code":0,"err_text":""})");
    PhoneBindMod* mod = OpenBind();
    ASSERT_NE(mod, nullptr);
    Fill(*mod, "13800000001", "abcd1");
    Click(*mod, "BtnNext");
    ASSERT_TRUE(Answered(1));
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0].query, "phone_code");
    EXPECT_EQ(Requests()[0].body, R"({"phone":"13800000001"})");
    ExpectState(*mod, 1);
    EXPECT_EQ(Shown(*mod, "PreText_Title"), LanguageCFG::GetText("btn_signin"));
    EXPECT_EQ(PhoneBindMod::codeTime, sentAt);

    Click(*mod, "BtnReturn");
    ExpectState(*mod, 0);
    clock->AdvanceSeconds(30);
    Click(*mod, "BtnNext");
    ExpectState(*mod, 1);
    platform::Engine::Step();
    const std::string left = std::to_string(sentAt + 120 - GameTime::GetTimestamp());
    EXPECT_EQ(Shown(*mod, "PreText_ReGet"), LanguageCFG::AddColorStr("重新获取(" + left + ")", "6C6C6C"));
    Click(*mod, "PreText_ReGet");
    PumpFramesFor(std::chrono::milliseconds(50));
    EXPECT_EQ(Requests().size(), 1u) << "no second code within the delay";

    clock->AdvanceSeconds(static_cast<double>(sentAt + 121 - GameTime::GetTimestamp()));
    platform::Engine::Step();
    EXPECT_EQ(Shown(*mod, "PreText_ReGet"), LanguageCFG::AddColorStr("重新获取", "2C2C2C"));
    Click(*mod, "PreText_ReGet");
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(Requests()[1].query, "phone_code");
}

// Four code characters send the binding; its refusal and a failed transport both show their
// text, reset the code time and go back to the phone state with the code cleared, the phone and
// password kept. An accepted one shows the bound state and gives the account its phone.
TEST_F(PhoneBindModTest, TheBindRepliesLeadBackOrToTheBoundState) {
    const struct Case {
        const char* name;
        const char* reply;  // "" fails in transport
        std::string box;
        int state;
    } cases[] = {
        {"refused", R"({"err_code":1,"err_text":"验证码错误"})", "验证码错误", 0},
        {"transport", "", "网络连接失败，请稍后再试", 0},
        {"not json", "<html>", "网络连接失败，请稍后再试", 0},
        {"no outcome", R"({"err_text":"?"})", "网络连接失败，请稍后再试", 0},
        {"accepted", R"({"err_code":0,"err_text":""})", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != cases) Refresh();
        LogCapture log;
        Answer(c.reply);
        PhoneBindMod* mod = OpenBind();
        ASSERT_NE(mod, nullptr);
        Fill(*mod, "13800000001", "pass9");
        Click(*mod, "BtnNext");
        ASSERT_TRUE(Answered(1));
        Input(*mod, "MobieInput_Code")->SetText("123");
        PumpFramesFor(std::chrono::milliseconds(30));
        EXPECT_EQ(Requests().size(), 1u) << "three characters send nothing";
        Input(*mod, "MobieInput_Code")->SetText("1234");
        ASSERT_TRUE(Answered(2));
        const TezJson::JsonData body = JsonMapper::ToObject(Requests()[1].body);
        std::vector<std::string> keys;
        for (const auto& member : body.Members()) keys.emplace_back(member.key.View());
        EXPECT_EQ(keys, (std::vector<std::string>{"phone", "pwd", "code", "source", "platform", "openid"}));
        EXPECT_EQ(body["openid"].ToText(), "sdk-openid-7");
        EXPECT_EQ(body["code"].ToText(), "1234");

        EXPECT_EQ(PhoneBindMod::codeTime, 0);
        ExpectState(*mod, c.state);
        EXPECT_EQ(Boxes(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        if (c.state == 0) {
            EXPECT_EQ(Input(*mod, "MobieInput_Code")->Text(), "");
            EXPECT_EQ(Input(*mod, "MobileInputRegister_Phone")->Text(), "13800000001");
            EXPECT_EQ(Input(*mod, "MobileInputRegister_Pwd")->Text(), "pass9");
            EXPECT_TRUE(AccountCls::phone.empty());
            // The next press asks a new code at once.
            Click(*mod, "BtnNext");
            EXPECT_TRUE(Answered(3));
        } else {
            EXPECT_EQ(AccountCls::phone, "13800000001");
        }
        for (const auto& m : log.Messages())
            EXPECT_EQ(m.message.find("pass9"), std::string::npos) << m.message;
    }
}

TEST_F(PhoneBindModTest, ARefusedCodeShowsItsMessageAndStays) {
    script = [](const Request&) { return HttpAnswer{200, R"({"ret":3,"time":0,"msg":"发送太频繁"})"}; };
    PhoneBindMod* mod = OpenBind();
    ASSERT_NE(mod, nullptr);
    Fill(*mod, "13800000001", "abcd");
    Click(*mod, "BtnNext");
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"发送太频繁"});
    ExpectState(*mod, 0);
    EXPECT_EQ(PhoneBindMod::codeTime, 0);
}

// The password keeps letters and digits only; the eye shows it in clear and hides it again.
TEST_F(PhoneBindModTest, ThePasswordFieldKeepsLettersAndDigitsAndTheEyeTogglesIt) {
    PhoneBindMod* mod = OpenBind();
    ASSERT_NE(mod, nullptr);
    platform::InputField* pwd = Input(*mod, "MobileInputRegister_Pwd");
    ASSERT_NE(pwd, nullptr);
    EXPECT_EQ(pwd->GetContentType(), platform::InputField::ContentType::Password);
    EXPECT_EQ(Input(*mod, "MobileInputRegister_Phone")->GetContentType(),
              platform::InputField::ContentType::IntegerNumber);
    pwd->SetText("a b-c1!密");
    EXPECT_EQ(pwd->Text(), "abc1");
    Click(*mod, "ImG_EyeRegister");
    EXPECT_TRUE(mod->isShowPwdRegister);
    EXPECT_EQ(pwd->GetContentType(), platform::InputField::ContentType::Standard);
    Click(*mod, "ImG_EyeRegister");
    EXPECT_EQ(pwd->GetContentType(), platform::InputField::ContentType::Password);
}

// The download line's address opens when it is https (or http to a loopback host), not otherwise.
TEST_F(PhoneBindModTest, TheDownloadLinkOpensOnlyASecureAddress) {
    PhoneBindMod* mod = OpenBind();
    ASSERT_NE(mod, nullptr);
    // The template's own line, as its tap names it.
    const platform::SceneObject* line = mod->GetObjByName("Text_download");
    ASSERT_NE(line, nullptr);
    Click(*mod, "Text_download|https://www.tez-client.example/download");
    Click(*mod, "Text_download|http://downloads.example/tez.apk");
    Click(*mod, "Text_download|javascript:alert(1)");
    EXPECT_EQ(platform::Application::OpenedUrls(),
              std::vector<std::string>{"https://www.tez-client.example/download"});
}

}  // namespace
}  // namespace tez::test
