#include "platform/native/NativeBridge.h"

#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/frame/Engine.h"
#include "platform/native/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/PhoneOsSide.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

class Bridge : public ::testing::Test {
  protected:
    // Messages are delivered on a frame: on a manual clock, a step does not sleep.
    void SetUp() override { Engine::ResetForTests(); }
};

struct Receiver : Component, NativeMessageReceiver {
    std::vector<std::string> got;
    bool OnNativeMessage(std::string_view method, const std::string& text) override {
        if (method != "OnDialogResult") return false;
        got.push_back(text);
        return true;
    }
};

TEST_F(Bridge, StaticCallsTakeTheirScriptedAnswerOrFailAndAreAllLogged) {
    NativeBridge::Script("com.a.Dialog", "show",
                         [](const std::vector<std::string>& args) { return "shown " + args.at(0); });
    NativeBridge::ScriptError("com.a.Dialog", "broken", "java.lang.NoSuchMethodError");
    NativeBridge::SetMetaData("CHANNEL", "tap");

    EXPECT_EQ(NativeBridge::CallStatic("com.a.Dialog", "show", {"提示"}), "shown 提示");
    EXPECT_THROW(
        {
            try {
                NativeBridge::CallStatic("com.a.Dialog", "broken");
            } catch (const NativeBridgeException& e) {
                EXPECT_STREQ(e.what(), "java.lang.NoSuchMethodError");
                throw;
            }
        },
        NativeBridgeException);
    EXPECT_THROW(NativeBridge::CallStatic("com.a.Missing", "show"), NativeBridgeException);
    // The manifest answers meta-data questions that no script took.
    EXPECT_EQ(NativeBridge::CallStatic("com.a.Sdk", "GetMetaData", {"CHANNEL"}), "tap");
    EXPECT_EQ(NativeBridge::CallStatic("com.a.Sdk", "GetMetaData", {"NONE"}), "");

    ASSERT_EQ(NativeBridge::Calls().size(), 5u);
    EXPECT_EQ(NativeBridge::Calls()[1].method, "broken");
    EXPECT_EQ(NativeBridge::CallsOf("com.a.Dialog", "show").at(0).args, std::vector<std::string>{"提示"});
}

TEST_F(Bridge, MessagesReachTheNamedObjectAtTheNextFrame) {
    test::LogCapture log;
    SceneObject* object = SceneObject::Create("SDK_Object");
    auto* receiver = object->AddComponent<Receiver>();

    NativeBridge::SendMessage("SDK_Object", "OnDialogResult", "confirm");
    EXPECT_TRUE(receiver->got.empty()) << "delivered before the next frame";
    Engine::Step();
    EXPECT_EQ(receiver->got, std::vector<std::string>{"confirm"});
    EXPECT_EQ(NativeBridge::PendingMessages(), 0u);

    // A method nobody takes and an object that is not there are each one warning.
    NativeBridge::SendMessage("SDK_Object", "OnOther", "x");
    NativeBridge::SendMessage("Nobody", "OnDialogResult", "confirm");
    Engine::Step();
    EXPECT_EQ(receiver->got.size(), 1u);
    EXPECT_EQ(log.Count(LogType::Warning, "no receiver takes it"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "no such object"), 1);

    // A receiver that fails on one message is reported; the frame's other messages still arrive.
    struct Failing : Component, NativeMessageReceiver {
        bool OnNativeMessage(std::string_view, const std::string& text) override {
            if (text == "bad") throw std::runtime_error("cannot read bad");
            return false;
        }
    };
    object->AddComponent<Failing>();
    NativeBridge::SendMessage("SDK_Object", "OnDialogResult", "bad");
    NativeBridge::SendMessage("SDK_Object", "OnDialogResult", "after");
    Engine::Step();
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"confirm", "bad", "after"}));
    EXPECT_EQ(log.Count(LogType::Exception, "native message OnDialogResult: cannot read bad"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "no receiver takes it"), 1) << "a failed message counts as taken";

    // Later messages still arrive once the delivery went idle.
    Engine::Step(3);
    NativeBridge::SendMessage("SDK_Object", "OnDialogResult", "cancel");
    Engine::Step();
    EXPECT_EQ(receiver->got.back(), "cancel");
}

// The host activity's methods and the application context exist only on Android; every call is
// recorded, refused ones too.
TEST_F(Bridge, ActivityCallsAndTheApplicationContext) {
    for (const OsKind os : {OsKind::Android, OsKind::IOS}) {
        SCOPED_TRACE(os == OsKind::Android ? "Android" : "iOS");
        NativeBridge::ResetForTests();
        SceneObject::ResetForTests();
        Device::SetOs(os);
        const bool android = os == OsKind::Android;
        NativeBridge::Script(std::string(NativeBridge::kActivity), "CallSDKFunc",
                             [](const std::vector<std::string>& args) { return args.at(0) + "!"; });
        NativeBridge::Script("com.x.Meta", "GetMetaData",
                             [](const std::vector<std::string>&) { return "m"; });
        EXPECT_THROW(NativeBridge::CallStaticWithContext("com.x.Meta", "GetMetaData", {"k"}),
                     NativeBridgeException)
            << "no context taken yet";
        EXPECT_EQ(NativeBridge::TakeApplicationContext(), android);
        if (android) {
            EXPECT_EQ(NativeBridge::CallActivity("CallSDKFunc", {"SDKInit", "{}"}), "SDKInit!");
            EXPECT_EQ(NativeBridge::CallStaticWithContext("com.x.Meta", "GetMetaData", {"k"}), "m");
        } else {
            EXPECT_THROW(NativeBridge::CallActivity("CallSDKFunc", {"SDKInit", "{}"}), NativeBridgeException);
            EXPECT_THROW(NativeBridge::CallStaticWithContext("com.x.Meta", "GetMetaData", {"k"}),
                         NativeBridgeException);
        }
        ASSERT_EQ(NativeBridge::Calls().size(), 3u);
        EXPECT_EQ(NativeBridge::Calls()[1].className, NativeBridge::kActivity);
        EXPECT_EQ(NativeBridge::Calls()[1].args, (std::vector<std::string>{"SDKInit", "{}"}));
        EXPECT_TRUE(NativeBridge::Calls()[2].withContext);
    }
}

TEST_F(Bridge, QuitKeepsItsExitCodeAndThePhoneOsSideAnswersItsObject) {
    Application::Quit(3);
    Application::Quit();
    EXPECT_EQ(Application::QuitRequests(), 2);
    EXPECT_EQ(Application::QuitCodes(), (std::vector<int>{3, 0}));

    struct Listener : PhoneOsListener {
        std::vector<std::string> got;
        void OnInitDone() override { got.push_back("done"); }
        void OnInitError() override { got.push_back("error"); }
        void OnLogin(const std::string& record) override { got.push_back(record); }
    } listener;
    EXPECT_FALSE(PhoneOsSide::ReportInitDone()) << "no object listens yet";
    PhoneOsSide::Init(&listener);
    EXPECT_TRUE(PhoneOsSide::ReportInitError());
    EXPECT_TRUE(PhoneOsSide::ReportInitDone());
    EXPECT_TRUE(PhoneOsSide::ReportLogin("{}"));
    PhoneOsSide::BindPlayer("u", "n");
    PhoneOsSide::Detach(&listener);
    EXPECT_FALSE(PhoneOsSide::ReportInitDone());
    EXPECT_EQ(listener.got, (std::vector<std::string>{"error", "done", "{}"}));
    ASSERT_EQ(PhoneOsSide::Calls().size(), 2u);
    EXPECT_EQ(PhoneOsSide::Calls()[1].args, (std::vector<std::string>{"u", "n"}));
}

TEST_F(Bridge, SplashStaysUntilHidden) {
    EXPECT_TRUE(NativeBridge::SplashShown());
    NativeBridge::HideSplash();
    EXPECT_FALSE(NativeBridge::SplashShown());
}

}  // namespace
}  // namespace tez::platform
