// libFuzzer target for the login server's answers the client reads, each through the request that
// reads it: the first byte picks the request, the rest is the body a loopback server answers it
// with, over HTTP as the program gets it. The program's registration, the built pack's tables and
// the window layer are set up once (before the first input); the windows a request belongs to are
// opened from their templates when an input needs them (an answer may close one). Before each input
// the account is the sample verified account with its first role chosen.
// Requests: the phone login, the SMS code, the registration and the password change of the
// phone-account window; the binding's SMS code and the binding of the phone-binding window; the
// identity check of the real-name window; the role creation, the role token and the account-token
// renewal of the login manager and the login check; the publisher's user store.
// Beyond "no crash": nothing escapes the answer's handler, every request is answered within 10 s,
// and the account model answers its questions after it (fuzz/FuzzAccountModel.h).
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "app/ApplicationConfigure.h"
#include "app/LaunchManager.h"
#include "app/TimeTaskManager.h"
#include "core/LogLevel.h"
#include "core/Logger.h"
#include "core/json/JsonMapper.h"
#include "fuzz/FuzzAccountModel.h"
#include "fuzz/FuzzBuiltPack.h"
#include "fuzz/FuzzFrames.h"
#include "fuzz/FuzzJsonInput.h"
#include "fuzz/FuzzTempFolder.h"
#include "login/IDCheckMod.h"
#include "login/LoginMobileMod.h"
#include "login/PhoneBindMod.h"
#include "login/base/AccountCls.h"
#include "login/base/LoginManager.h"
#include "login/base/PublisherSdkInfo.h"
#include "login/base/SDKLoginCheck.h"
#include "main/Startup.h"
#include "main/WindowBattle.h"
#include "main/standin/LoopbackHttpServer.h"
#include "platform/frame/Engine.h"
#include "platform/frame/EngineLog.h"
#include "platform/io/AppPaths.h"
#include "platform/net/HttpTransfers.h"
#include "platform/ui/InputField.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"

namespace {

using namespace tez;
using platform::Engine;
using tez::fuzz::Fail;
using tez::fuzz::NeverThrows;
using TezJson::JsonData;

constexpr double kFrame = 0.02;
constexpr const char* kPhone = "13900000002";
constexpr const char* kPwd = "Shu2026han";
// The sample account as the verification gives it: two servers, a role on the first.
constexpr const char* kAccount =
    R"({"err_code":0,"uid":100001,"token":4611686018427387905,"openid":"standin-100001","user_name":"刘备",)"
    R"("bind":1,"player_id":500001,"reg_time":1700000000,"id_pi":"","phone":"13800000001","server_list":)"
    R"({"servers":[{"server_id":1,"server_name":"1@桃园","close_time":0,"open_time":1700000000,"time_zone":8,)"
    R"("status":3,"ip":"127.0.0.1","port":40001},{"server_id":2,"server_name":"2@虎牢","close_time":0,)"
    R"("open_time":1700500000,"time_zone":8,"status":1,"ip":"127.0.0.1","port":40001}]},"role_list":{"roles":)"
    R"({"1001":{"server_id":1,"level":12,"role_name":"刘备","icon":"1","register_time":1700000100,)"
    R"("role_id":"1001"}}}})";

// The answer of the current input, served to every request.
std::mutex answerMutex;
std::string answer;

// Made again now and then: the server keeps every request and connection until it goes.
standin::LoopbackHttpServer& Server(bool renew = false) {
    static std::unique_ptr<standin::LoopbackHttpServer> server;
    if (!server || renew) {
        server.reset();
        server = std::make_unique<standin::LoopbackHttpServer>([](const standin::HttpExchange&) {
            std::lock_guard lock(answerMutex);
            return standin::HttpAnswer{200, answer};
        });
        // The login server and the publisher's backend both on it.
        ApplicationConfigure::login_srv_host = server->Url("");
        auto launch = std::make_shared<LaunchBaseConfig>();
        launch->publisherServerUrl = server->Url("");
        LaunchManager::config = launch;
    }
    return *server;
}

template <class F>
bool FramesUntil(F done, int seconds) {
    return fuzz::FramesUntil(done, seconds, kFrame, std::chrono::microseconds(200));
}

// The window, opened from its template when it is not open.
template <class T>
T* Window(const char* modName) {
    if (auto* open = dynamic_cast<T*>(ModManage::GetModBaseByName(modName));
        open != nullptr && !open->isDispose)
        return open;
    UIClass::OpenUIMod(modName, nullptr, "fuzz");
    T* window = nullptr;
    if (!FramesUntil(
            [&] {
                window = dynamic_cast<T*>(ModManage::GetModBaseByName(modName));
                return window != nullptr && !UIClass::ModOpening() && UIClass::GetPendingModCount() == 0;
            },
            30))
        Fail(std::string("the window ") + modName + " did not open");
    return window;
}

void SendRequest(uint8_t pick) {
    switch (pick % 11) {
        case 0:
            Window<LoginMobileMod>(LoginMobileMod::kModName)->LoginVerify(kPhone, kPwd, 1);
            break;
        case 1:
            Window<LoginMobileMod>(LoginMobileMod::kModName)->SendPhoneCode(kPhone, 2);
            break;
        case 2:
            Window<LoginMobileMod>(LoginMobileMod::kModName)->RegisterPhonePwdCode(kPhone, kPwd, "1234");
            break;
        case 3:
            Window<LoginMobileMod>(LoginMobileMod::kModName)->ChangePwd(kPhone, kPwd, "Wei2026cao");
            break;
        case 4: {
            PhoneBindMod* bind = Window<PhoneBindMod>(PhoneBindMod::kModName);
            bind->phone = kPhone;
            bind->SendPhoneCode();
            break;
        }
        case 5: {
            PhoneBindMod* bind = Window<PhoneBindMod>(PhoneBindMod::kModName);
            bind->phone = kPhone;
            bind->pwd = kPwd;
            bind->SendBind("1234");
            break;
        }
        case 6: {
            IDCheckMod* check = Window<IDCheckMod>(IDCheckMod::kModName);
            // The window finds its fields when it starts, a frame after it opens.
            if (!FramesUntil(
                    [&] { return check->Input_nickNameT != nullptr && check->Input_IDNumT != nullptr; }, 10))
                Fail("the identity window has no fields");
            check->Input_nickNameT->SetText("刘备");
            check->Input_IDNumT->SetText("110101199001011234");
            check->SureBtn_ClickFun({}, "");
            break;
        }
        case 7:
            LoginManager::Instance().CreateRole();
            break;
        case 8:
            LoginManager::Instance().GetRoleToken(nullptr);
            break;
        case 9:
            SDKLoginCheck::Instance().ReClientLoginAccGetToken(nullptr);
            break;
        default:
            PublisherSdkInfo::SMSLoginDoneWeb([](int32_t, const std::string&, const std::string&) {},
                                              [](const std::string&) {}, kPhone);
            break;
    }
}

void FreshAccount() {
    AccountCls::ResetForTests();
    AccountCls::ResetData(TezJson::JsonMapper::ToObject(kAccount), true);
    AccountCls::current_srv_index = 1;
    AccountCls::current_role_id = "1001";
}

}  // namespace

// Before the first input, outside the per-input time limit: the set-up takes seconds.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Logger::currentLogLevels = LogLevel::NONE;
    Engine::UseManualClock(1'767'225'600'000);
    RegisterSubsystems();
    platform::EngineLog::SetConsoleEnabled(false);
    platform::AppPaths::SetPersistentDataPath(fuzz::TempFolder("login-answers"));
    platform::AppPaths::SetStreamingAssetsPath(TEZ_FUZZ_ASSET_DIR);
    // The timed tasks run on the fixed step, as the program runs them.
    static const platform::Hook tick = Engine::AddFixedStepHook([] { TimeTaskManager::Tick(); });
    fuzz::ReadBuiltPackTables();
    // The game scene's window layer, as the battle mode sets it up.
    std::ostringstream why;
    if (!WindowBattle::SetUpWindows(why)) Fail(why.str());
    // The boxes an answer shows are kept for the check below; the agreement is given.
    MessageManager::recordShown = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    {
        std::lock_guard lock(answerMutex);
        answer.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    }
    static int inputs = 0;
    const size_t before = Server(++inputs % 64 == 0).Received().size();
    FreshAccount();
    NeverThrows("the request and its answer", [&] {
        SendRequest(data[0]);
        // Answered and handed to its handler: no transfer left, then the frame that delivers it.
        if (!FramesUntil([] { return platform::UnfinishedHttpTransfers() == 0; }, 10))
            Fail("a request was not answered in 10 s");
        for (int i = 0; i < 3; ++i) Engine::StepSeconds(kFrame);
    });
    if (Server().Received().size() == before) {
        std::string boxes;
        for (const MessageManager::ShownMsg& m : MessageManager::shown.Get()) boxes += " [" + m.msg + "]";
        Fail("no request reached the login server; the boxes shown:" + boxes);
    }
    NeverThrows("the account's questions", [] { fuzz::CheckModel(); });
    // The boxes the answer opened are closed for the next input.
    MessageManager::shown.Get().clear();
    UIClass::PositiveCloseUIMode(MessageManager::kModName, true);
    Engine::StepSeconds(kFrame);
    return 0;
}
