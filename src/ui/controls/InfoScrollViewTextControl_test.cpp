/*
 * Tests the links of a text block at three levels. The first test calls the static link runner
 * with one link per case and compares what was recorded, opened and left pending. The second calls
 * the block's handlers directly and follows a help tip from press to release. The third sends
 * pointer input to a laid-out text inside a window, so that the link hit, the event routing and
 * the long-press timing take part. The fixture replaces the battle and mail hooks with functions
 * that write to calls.
 */
#include "ui/controls/InfoScrollViewTextControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/engine/WarData.h"
#include "net/LongConnection.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/native/Application.h"
#include "platform/ui/Canvas.h"
#include "roledata/MailDicCls.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiInput.h"
#include "ui/controls/HelpInfoTestFixture.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/ExtendFUNC.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using Calls = std::vector<std::string>;

class InfoScrollViewTextControlTest : public HelpInfoTest {
  protected:
    // The opened addresses, the connection's parameters and the replay table are static, so they
    // are reset here and again in the destructor; otherwise one test could see what another left.
    InfoScrollViewTextControlTest() {
        platform::Application::ResetForTests();
        LongConnection::ResetForTests();
        WarData::rePlayInfoDic.clear();
        // Records the parameter and doneClose, so a case can tell a missing fifth part ("Show m1
        // -1") from a given one ("Show m1 2").
        ExtendStaticFuncs::Register(
            "MailMod", "Show", ExtendStaticFuncs::Plain([this](const JsonData& j) {
                calls.push_back("Show " + j["par"].ToText() + " " + std::to_string(j["doneClose"].ToInt()));
            }));
        InfoScrollViewTextControl::getMailWarData.Install(
            [this](const std::shared_ptr<MailDicCls>& mail) { calls.push_back("fetch " + mail->warData); });
        // Records only the length, which is enough to show that the whole text was passed and
        // keeps the expected value short.
        InfoScrollViewTextControl::showBase64WarDataPreview.Install([this](const std::string& base64) {
            calls.push_back("preview " + std::to_string(base64.size()));
        });
    }
    ~InfoScrollViewTextControlTest() override {
        WarData::rePlayInfoDic.clear();
        platform::Application::ResetForTests();
        LongConnection::ResetForTests();
    }
    // The key is what follows "RePlay&" in a link; warData decides whether the battle is fetched
    // or previewed.
    static void AddReplay(const std::string& key, std::string warData) {
        auto mail = std::make_shared<MailDicCls>();
        mail->warData = std::move(warData);
        WarData::rePlayInfoDic[key] = mail;
    }
    Calls calls;
};

TEST_F(InfoScrollViewTextControlTest, EachLinkKindRunsItsActionAndNothingElse) {
    AddReplay("short", "k1");
    // Exactly 100 characters is the smallest length that counts as a whole battle, so this pins
    // the limit.
    AddReplay("long", std::string(100, 'A'));
    struct Case {
        const char* link;
        Calls calls;
        std::vector<std::string> opened;
        int pendingHelp;
    };
    // Each row lists all expected effects, so an action that also triggered another would fail.
    // The UIClass row has enough parts to reach ExtendCall and still must record nothing. "skill"
    // and "tip" both have help entries, but only the first opens as a window. The link "&" splits
    // into empty parts, which match no action.
    const Case cases[] = {
        {"OpenUrl&https://a.example/x?p=1&q=2", {}, {"https://a.example/x?p=1&q=2"}, 0},
        {"OpenUrl&file:///etc/passwd", {}, {}, 0},
        {"OpenUrl", {}, {}, 0},
        {"CallClassStaticFUNC&MailMod&Show&m1", {"Show m1 -1"}, {}, 0},
        {"CallClassStaticFUNC&MailMod&Show&m1&2", {"Show m1 2"}, {}, 0},
        {"CallClassStaticFUNC&MailMod&Show", {}, {}, 0},
        {"CallClassStaticFUNC&UIClass&CloseAllUIMod&0", {}, {}, 0},
        {"ShowHelp&skill", {}, {}, 1},
        {"ShowHelp&tip", {}, {}, 0},
        {"ShowHelp&nope", {}, {}, 0},
        {"ShowHelp", {}, {}, 0},
        {"RePlay&short", {"fetch k1"}, {}, 0},
        {"RePlay&long", {"preview 100"}, {}, 0},
        {"RePlay&gone", {}, {}, 0},
        {"RePlay", {}, {}, 0},
        {"CallBack", {"callback"}, {}, 0},
        {"CallServer&c2s_gm_add", {}, {}, 0},
        {"Other&x", {}, {}, 0},
        {"", {}, {}, 0},
        {"&", {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        calls.clear();
        platform::Application::ResetForTests();
        // Help left pending by the "skill" case would otherwise be counted in the cases after it.
        UIClass::PositiveCloseAllPendingUIMode();
        LogCapture log;
        // The window is null here, so the table also shows that these links work for a text
        // outside any window.
        InfoScrollViewTextControl::TextLinkClickFun(c.link, nullptr, [this] { calls.push_back("callback"); });
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(platform::Application::OpenedUrls(), c.opened);
        EXPECT_EQ(UIClass::GetPendingModCount(), c.pendingHelp);
        // No link sends anything to the game server.
        EXPECT_TRUE(LongConnection::ParamObj.IsNull() || LongConnection::ParamObj.Count() == 0);
    }
}

TEST_F(InfoScrollViewTextControlTest, TheBlockRunsItsLinksAndShowsHelpTipsWhileThePressLasts) {
    StockTips(2);
    // Fixes the upward shift of the tip at 500 * 0.02 = 10, which the position check below relies
    // on.
    TezSceneBase::screenHeight = 500;
    RegisterUiControls();
    platform::SceneObject* block = Box("Block", topCanvas, 200, 40);
    block->AddComponent<TezUIBase>();
    MakeText<RichTextControl, platform::RichText>("Text", block, 200, 40);
    auto* control = block->AddComponent<InfoScrollViewTextControl>();
    platform::Engine::Step();
    // The block's name is no help id.
    EXPECT_EQ(control->showType, -1);

    int called = 0;
    control->SetCallBack([&] { ++called; });
    // The click handler ignores its event data, so an empty any will do.
    control->Text_ClickFun({}, "CallBack");
    EXPECT_EQ(called, 1);

    platform::PointerEventData press;
    press.position = {300, 200};
    // The any has to hold exactly a PointerEventData*, the type the handler casts to. "skill" has
    // an entry, but not one shown as a tip, so no object is set.
    control->Text_LongPressFun(&press, "ShowHelp&skill");
    EXPECT_EQ(control->LongPressHelpObj(), nullptr);
    control->Text_LongPressFun(&press, "ShowHelp&tip");
    platform::SceneObject* tip = control->LongPressHelpObj();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Name(), HelpTip::HelpTipUIPath[1]);
    // The press at y 200 plus the shift of 10.
    EXPECT_EQ(platform::RectTransform::Of(*tip).AnchoredPosition().y, 210);
    // With the button held, a step must keep the tip. After the release the next step drops it,
    // and the object moves to the cache, where it can be used again.
    platform::Input::SetMouseButton(0, true);
    platform::Engine::Step();
    EXPECT_NE(control->LongPressHelpObj(), nullptr);
    platform::Input::SetMouseButton(0, false);
    platform::Engine::Step();
    EXPECT_EQ(control->LongPressHelpObj(), nullptr);
    EXPECT_EQ(tip->Parent(), cache);
}

// A mail's or a notice's text: a tap on a link and a long press on a help link, injected through
// the event system, reach the block (a control, which the window's lack of a handler leads to)
// through the text's pointer steps and the click router.
TEST_F(InfoScrollViewTextControlTest, TapsOnTheTextsLinksReachTheBlock) {
    RegisterUiControls();
    StockTips(2);
    TezSceneBase::screenHeight = 500;
    topCanvas->AddComponent<platform::Canvas>();
    TextStyleFormat::InitFont({Font(platform::AssetType::FontAsset, "Kai SDF")});
    // A window around the view, as the mail, notice and help windows are: an element in no
    // window gets no long press.
    auto* window = Box("InfoMod", topCanvas, 1000, 600)->AddComponent<TezModBase>("InfoMod");
    window->Activation();
    platform::SceneObject* block = Box("Block", window->Object(), 400, 40);
    block->AddComponent<TezUIBase>();
    auto* text = MakeText<RichTextControl, platform::RichText>("Text", block, 400, 40);
    text->originText()->SetFont(TextStyleFormat::GetFontAsset("Kai"));
    text->originText()->SetFontSize(10);
    auto* control = block->AddComponent<InfoScrollViewTextControl>();
    // Handlers are found by element name, so "Text" leads to Text_ClickFun and Text_LongPressFun.
    text->objName = "Text";
    // The tags take no character positions: the visible text is "go tip", so index 0 is the "g" of
    // the first link and index 3 the "t" of the second.
    text->SetText("<link=CallBack>go</link> <link=ShowHelp&tip>tip</link>", false);
    text->AdjustInfo(true);
    // Layout and text mesh must be up to date before CharacterPoint is asked for positions, or the
    // taps below could miss the links.
    platform::Canvas::ForceUpdateCanvases();
    text->originText()->ForceMeshUpdate();
    platform::Engine::Step();
    int called = 0;
    control->SetCallBack([&] { ++called; });

    test::ClickAt(CharacterPoint(*text->originText(), 0));  // "g"
    EXPECT_EQ(called, 1);
    // The long press the block gives its text shows the help link's tip while the press lasts.
    test::PressAt(CharacterPoint(*text->originText(), 3));  // "t"
    // 30 steps of 0.02 seconds hold the press for 0.6 seconds, which has to exceed the long-press
    // delay for the tip to appear.
    for (int i = 0; i < 30; ++i) platform::Engine::StepSeconds(0.02);
    platform::SceneObject* tip = control->LongPressHelpObj();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Name(), HelpTip::HelpTipUIPath[1]);
    test::Release();
    EXPECT_EQ(control->LongPressHelpObj(), nullptr);
    EXPECT_EQ(called, 1) << "the release after a long press is no click";
}

}  // namespace
}  // namespace tez::test
