/*
 * Opens agreement boxes through the window manager and checks their show animation, their place
 * among other windows, how often the default action runs, which links open and which requests are
 * dropped. The fixture's OpenAgreement opens a box, lets the manager settle and returns the top
 * window. The tests then click or call the box directly and look at the stack, the pending count
 * or a counter captured by the default action.
 */
#include "ui/framework/AgreementMsgBoxMod.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/JsonMapper.h"
#include "platform/native/Application.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/MsgBoxTestFixture.h"

namespace tez::test {
namespace {

using Strings = std::vector<std::string>;
using WindowType = ModPar_AgreementMsgBoxMod::WindowType;

// Notes each show animation as "name:type" in shows, on top of what the message box fixture
// provides.
class AgreementMsgBoxTest : public MsgBoxTest {
  protected:
    void SetUp() override {
        MsgBoxTest::SetUp();
        UIClass::startShowAni.ResetForTests();
        // The hook stands in for the usual start of the animation, so it calls StartShowAni
        // itself; without that call the windows would be noted but not animated. It captures this
        // fixture, hence the fresh install for each test.
        UIClass::startShowAni.Install([this](TezModBase& mod, int type) {
            shows.push_back(mod.MODNAME + ":" + std::to_string(type));
            mod.StartShowAni(type);
        });
    }
    AgreementMsgBoxMod* OpenAgreement(std::shared_ptr<ModPar_AgreementMsgBoxMod> par) {
        UIClass::OpenUIMod(AgreementMsgBoxMod::kModName, std::move(par), "test", true);
        Settle();
        // Null when the top window is of another class, so each test asserts the pointer before
        // using it.
        return dynamic_cast<AgreementMsgBoxMod*>(UIClass::GetTopUIModBase());
    }
    Strings shows;
};

// The title and button name are passed empty to bring out the record's own defaults. Reuse is not
// played through: the last check asks ShowAniType directly.
TEST_F(AgreementMsgBoxTest, NewBoxAnimatesAndAReusedOneDoesNot) {
    AgreementMsgBoxMod* box =
        OpenAgreement(ModPar_AgreementMsgBoxMod::Create("t", "", WindowType::Common, {}, "", 1));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(shows, (Strings{"AgreementMsgBoxMod:3"}));
    EXPECT_EQ(box->windowData->Title(), "window_default_title");
    EXPECT_EQ(box->windowData->DefaultBtnName(), "button_enter");
    EXPECT_EQ(box->ShowAniType(true), 0);
}

TEST_F(AgreementMsgBoxTest, CommonBoxesOpenAboveItAndItStillTakesClicks) {
    // With buttons the box does not give way to a window on top.
    AgreementMsgBoxMod* box = OpenAgreement(
        ModPar_AgreementMsgBoxMod::CreateSimple("t", "T", "", "", WindowType::Common, {}, {}, false));
    ASSERT_NE(box, nullptr);
    // The list is filled, so the box has not subscribed to "MOD_CHANGE" and stays in the stack
    // when the message opens above it.
    EXPECT_EQ(box->buttons.size(), 2u);
    MessageManager::ShowConfirmMsg("t", "above");
    Settle();
    EXPECT_EQ(Stack(), (Strings{"AgreementMsgBoxMod", "CommonWindow"}));
    // The agreement box is not on top here; the click is allowed because the window above is a
    // common box.
    EXPECT_TRUE(box->CanCLICK());
}

// With a queue index of 2 the box answers 2 to both requests, so they wait instead of opening.
// Clicking the default button runs the action, and the disposal calls it again without effect,
// which leaves the count at 1.
TEST_F(AgreementMsgBoxTest, DefaultRunsOnceAndTheQueueIndexHoldsRequests) {
    int defaults = 0;
    AgreementMsgBoxMod* box = OpenAgreement(ModPar_AgreementMsgBoxMod::Create(
        "t", "T", WindowType::Common, [&] { ++defaults; }, "", 2));
    ASSERT_NE(box, nullptr);
    Open("Other");
    MessageManager::ShowMsg("t", "later");
    Settle();
    EXPECT_EQ(Stack(), (Strings{"AgreementMsgBoxMod"}));
    // One pending entry for "Other" and one for the message.
    EXPECT_EQ(UIClass::GetPendingModCount(), 2);
    Click(box, "Btn_Default");
    Settle();
    EXPECT_EQ(defaults, 1);
    EXPECT_EQ(UIClass::GetPendingModCount(), 0);
}

// "Btn_Default" and "Back" run the action before the release, "Btn_Close" leaves it to Dispose.
// "Back" closes the box because its type is Common, not Strong. The stack must be empty after each
// round, so the next one starts with a new box.
TEST_F(AgreementMsgBoxTest, DefaultRunsOnceWhicheverWayTheBoxCloses) {
    // The close button releases first: its default action runs in the disposal.
    for (const char* button : {"Btn_Default", "Btn_Close", "Back"}) {
        SCOPED_TRACE(button);
        int defaults = 0;
        AgreementMsgBoxMod* box = OpenAgreement(ModPar_AgreementMsgBoxMod::Create(
            "t", "T", WindowType::Common, [&] { ++defaults; }, "", 1));
        ASSERT_NE(box, nullptr);
        Click(box, button);
        Settle();
        EXPECT_EQ(defaults, 1);
        EXPECT_TRUE(Stack().empty());
    }
}

// The second link fails on its prefix and the third has nothing after it, so one address is left,
// recorded without "OpenUrl&".
TEST_F(AgreementMsgBoxTest, OnlyOpenUrlLinksOpenAnAddress) {
    platform::Application::ResetForTests();
    AgreementMsgBoxMod* box =
        OpenAgreement(ModPar_AgreementMsgBoxMod::Create("t", "T", WindowType::Common, {}, "", 1));
    ASSERT_NE(box, nullptr);
    for (const char* link : {"OpenUrl&https://terms.example/a", "Other&https://x.example", "OpenUrl&"})
        box->RichTextMSG_ClickFun({}, link);
    EXPECT_EQ(platform::Application::OpenedUrls(), (Strings{"https://terms.example/a"}));
}

// Asks CanOpenOther directly, so no case opens a window or alters the box. The box's queue index
// is 1, which makes 1 the ordinary answer and 0 the sign of a dropped request. The "another
// window" row carries the same record as the first and differs in the window name alone.
TEST_F(AgreementMsgBoxTest, TheSameRequestIsDropped) {
    const auto notice = [] {};
    auto own = ModPar_AgreementMsgBoxMod::Create("t", "T", WindowType::Common, notice, "", 1);
    AgreementMsgBoxMod* box = OpenAgreement(own);
    ASSERT_NE(box, nullptr);
    struct Case {
        const char* what;
        std::string name;
        std::shared_ptr<ModPar> par;
        int answer;
    } cases[] = {
        {"the same request", "CommonWindow",
         ModPar_AgreementMsgBoxMod::Create("t", "T", WindowType::Common, notice, "", 1), 0},
        {"another text", "CommonWindow",
         ModPar_AgreementMsgBoxMod::Create("u", "T", WindowType::Common, notice, "", 1), 1},
        {"with a button list", "CommonWindow",
         ModPar_AgreementMsgBoxMod::CreateSimple("t", "T", "", "", WindowType::Common, {}, {}, false), 1},
        {"another window", "Other",
         ModPar_AgreementMsgBoxMod::Create("t", "T", WindowType::Common, notice, "", 1), 1},
        {"a record of another class", "CommonWindow",
         ModPar_CommonWindow::Create("t", "T", WindowType::Common, nullptr, std::nullopt, notice, "", false),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(box->CanOpenOther(c.name, "x", c.par), c.answer);
    }
}

}  // namespace
}  // namespace tez::test
