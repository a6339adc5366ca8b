// A reward of a general pushed by the loopback game server opens the reward pop-up from the built
// pack; a tap injected on the general's cell opens the roster's tip of that general through the
// item cells' detail, as start-up wires it, and the tip fades in with its radar.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "generals/roster/GenDetailUIControl.h"
#include "main/BuiltPackTestFixture.h"
#include "net/LinkTestFixture.h"
#include "net/LongConnectionManager.h"
#include "platform/frame/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/CurrentRole.h"
#include "tests/support/FramePump.h"
#include "tests/support/LoopbackGamePeer.h"
#include "tests/support/UiInput.h"
#include "ui/controls/RwdListWindowMod.h"
#include "ui/controls/TezTipUIControl.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {
namespace {

using platform::LogType;
using platform::SceneObject;
using test::LoopbackGamePeer;
using test::PeerStep;
using test::PumpFramesUntil;

class GeneralTip : public test::BuiltPackWindowTest {
  protected:
    GeneralTip() {
        test::SetCurrentRole(3, "1001", "tok");
        LongConnectionManager::ConnectServer(peer.Url());
    }
    ~GeneralTip() override {
        LongConnectionManager::Close();
        LongConnectionManager::ResetForTests();
    }
    static TezModBase* RewardWindow() { return ModManage::GetModBaseByName(RwdListWindowMod::kModName); }
    static GenDetailUIControl* Tip() {
        SceneObject* tip = TezTipUIControl::ShownTip(GenDetailUIControl::ItemPath);
        return tip != nullptr ? tip->GetComponent<GenDetailUIControl>() : nullptr;
    }

    LoopbackGamePeer peer;
};

TEST_F(GeneralTip, ATapOnAGeneralsRewardCellOpensItsTip) {
    ASSERT_TRUE(ready);
    ASSERT_TRUE(
        PumpFramesUntil([] { return LongConnectionManager::isConnecting.Get(); }, std::chrono::seconds(10)));
    peer.Play({PeerStep::Text(test::PushText(
        "s2c_wealth_rwd_get",
        R"([{"roleId":1001,"area":1,"key":"","value":{"rwdArr":[{"type":6,"id":"g_guanyu","num":1}]}}])"))});
    ASSERT_TRUE(PumpFramesUntil([] { return RewardWindow() != nullptr && !UIClass::ModOpening(); },
                                std::chrono::seconds(20)));
    // the list lays its cells out over the next frames
    TezUIBase* cell = nullptr;
    ASSERT_TRUE(PumpFramesUntil(
        [&] {
            cell = TezControlBase::GetComponentByObjName("ObjIcon|0", RewardWindow()->Object());
            return cell != nullptr && cell->Object()->ActiveInHierarchy();
        },
        std::chrono::seconds(20)));
    for (int i = 0; i < 10; ++i) platform::Engine::StepSeconds(0.05);
    EXPECT_EQ(Tip(), nullptr);

    test::ClickAt(test::ScreenCentre(*cell->Object()));
    ASSERT_TRUE(PumpFramesUntil([] { return Tip() != nullptr; }, std::chrono::seconds(20)));
    EXPECT_EQ(Tip()->genID, "g_guanyu");
    EXPECT_EQ(Tip()->Anchor(), UIClass::topCanvas()) << "centred on the top canvas";
    ASSERT_TRUE(PumpFramesUntil(
        [] { return Tip()->Object()->GetComponent<platform::CanvasGroup>()->Alpha() == 1.0f; },
        std::chrono::seconds(5)));
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

}  // namespace
}  // namespace tez
