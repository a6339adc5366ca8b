#include "platform/native/NativeBridge.h"

#include <gtest/gtest.h>

#include "platform/frame/Engine.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/LogCapture.h"

namespace tez::platform {
namespace {

class Bridge : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        NativeBridge::ResetForTests();
        SceneObject::ResetForTests();
        Engine::ResetForTests();
    }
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
    NativeBridge::Script("com.a.Dialog", "show", [](const std::vector<std::string>& args) {
        return "shown " + args.at(0);
    });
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
    EXPECT_EQ(NativeBridge::CallsOf("com.a.Dialog", "show").at(0).args,
              std::vector<std::string>{"提示"});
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

    // Later messages still arrive once the delivery went idle.
    Engine::Step(3);
    NativeBridge::SendMessage("SDK_Object", "OnDialogResult", "cancel");
    Engine::Step();
    EXPECT_EQ(receiver->got.back(), "cancel");
}

TEST_F(Bridge, SplashStaysUntilHidden) {
    EXPECT_TRUE(NativeBridge::SplashShown());
    NativeBridge::HideSplash();
    EXPECT_FALSE(NativeBridge::SplashShown());
}

}  // namespace
}  // namespace tez::platform
