/*
 * Drives the message box through the real window stack: tests open boxes with MessageManager or
 * UIClass, let frames pass with Settle, press elements by name and then check the stack, the
 * pending requests and the callbacks that ran. The first tests cover the record's builders and
 * checkbox storage without showing a box. The later ones cover strong and common boxes, giving way
 * to other windows, button layout, links and a picture of the button row. A box pointer is good
 * only until that box closes, so tests ask Top() again or keep the id when they go on past an
 * answer.
 */
#include "ui/framework/CommonWindowMod.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationEvent.h"
#include "app/CookieUtils.h"
#include "app/GameTime.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "core/Notice.h"
#include "core/json/JsonMapper.h"
#include "core/json/JsonReads.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/native/Application.h"
#include "platform/render/PictureFile.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/MessageManager.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/MsgBoxTestFixture.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

using Strings = std::vector<std::string>;
using TezJson::JsonData;
using TezJson::JsonMapper;
using WindowType = ModPar_CommonWindow::WindowType;
using CommonWindowTest = MsgBoxTest;

// Blank labels must come out as defaults. The expected texts are the language keys themselves.
TEST_F(CommonWindowTest, BuildersFillDefaultLabels) {
    const auto simple =
        ModPar_CommonWindow::CreateSimple("text", "", "", "", WindowType::Common, {}, {}, false);
    EXPECT_EQ(simple->Title, "window_default_title");
    EXPECT_EQ(simple->GetWinMod, ModPar_CommonWindow::WindowMod::Simple);
    ASSERT_TRUE(simple->BtnList.has_value());
    ASSERT_EQ(simple->BtnList->size(), 2u);
    // Cancel comes before enter in the list, and BuildButtonRow places the list from left to
    // right, so cancel stands on the left.
    EXPECT_EQ(JsonMapper::ToJson((*simple->BtnList)[0]),
              R"({"objName":"CancelBtn","btnName":"button_text_cancel","prefabPath":")" +
                  std::string(ModPar_CommonWindow::kBtnStyle1_2) + "\"}");
    EXPECT_EQ(JsonMapper::ToJson((*simple->BtnList)[1]),
              R"({"objName":"EnterBtn","btnName":"button_enter","prefabPath":")" +
                  std::string(ModPar_CommonWindow::kBtnStyle1_1) + "\"}");

    // No Settle follows, so the request is still in the pending list and its record can be
    // inspected before a box takes it. The manager's cancel label has another key than the one
    // CreateSimple falls back to above.
    MessageManager::ShowConfirmMsg("opener", "text");
    ASSERT_EQ(UIClass::pendingModList.size(), 1u);
    const auto& pending = *UIClass::pendingModList[0];
    EXPECT_EQ(pending.modName, "CommonWindow");
    EXPECT_EQ(pending.opener, "opener");
    EXPECT_FALSE(pending.single);
    auto* viaManager = dynamic_cast<ModPar_CommonWindow*>(pending.modPar.get());
    ASSERT_NE(viaManager, nullptr);
    EXPECT_EQ(TezJson::JsonReads::TextForm((*viaManager->BtnList)[0], "btnName"), "button_cancel");

    const auto common =
        ModPar_CommonWindow::Create("t", "T", WindowType::Strong, nullptr, std::nullopt, {}, "", false);
    EXPECT_EQ(common->DefaultBtnName, "button_enter");
    EXPECT_EQ(common->GetWinMod, ModPar_CommonWindow::WindowMod::Common);
    // The list stays absent rather than empty, and BuildButtons treats an absent list as a
    // one-button box.
    EXPECT_FALSE(common->BtnList.has_value());

    struct Case {
        const char* desc;
        const char* path;
    } cases[] = {
        {R"({"prefabPath": "P/x.prefab", "btnStyle": 1})", "P/x.prefab"},
        {R"({"btnStyle": 1})", ModPar_CommonWindow::kBtnStyle1_2},
        {R"({"btnStyle": 2})", ModPar_CommonWindow::kBtnStyle1_1},
        {R"({})", ModPar_CommonWindow::kBtnStyle1_1},
    };
    // A path in the description beats its style. Style 1 gives the first template, while style 2
    // and a missing style both give the other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc);
        EXPECT_EQ(ModPar_CommonWindow::BtnPrefabPath(JsonMapper::ToObject(c.desc)), c.path);
    }
}

// With chk_init_val at -1 the value is looked up by storage type: type 2 takes the stored value
// whatever its stamp, type 1 only when the stamp falls on the current day. A value of 1 stored and
// stamped one day back therefore reads as 0, and the same value stamped now reads as 1.
TEST_F(CommonWindowTest, CheckboxInitialValueAndStorage) {
    const int64_t now = GameTime::GetTimestamp();
    struct Case {
        const char* what;
        int type;
        std::string key;
        int initVal;
        int stored;
        int64_t stamp;
        int expected;
    } cases[] = {
        {"a given value wins", 1, "k", 1, 0, 0, 1},
        {"no key: unchecked", 1, "", -1, 1, now, 0},
        {"no storage rule: -1", 3, "k", -1, 1, now, -1},
        {"for good: the stored value", 2, "k", -1, 1, 0, 1},
        {"per day, stamped today", 1, "k", -1, 1, now, 1},
        {"per day, stamped yesterday", 1, "k", -1, 1, now - GameTime::DAY_SECONDS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that no stored value or stamp carries over from the case
        // before.
        CookieUtils::ResetForTests();
        CookieUtils::SetRoleVal("k", JsonData::Wrap(c.stored));
        CookieUtils::SetRoleVal("k_ts", JsonData::Wrap(c.stamp));
        ModPar_CommonWindow::MsgBoxChkBoxParam chk;
        chk.chk_cookie_type = c.type;
        chk.chk_save_key = c.key;
        chk.chk_init_val = c.initVal;
        EXPECT_EQ(chk.GetChkInitVal(), c.expected);
    }

    CookieUtils::ResetForTests();
    ModPar_CommonWindow::MsgBoxChkBoxParam day;
    day.chk_cookie_type = 1;
    day.chk_save_key = "d";
    day.SaveChkValue(true);
    // The first save must leave no trace, as cookie_save_auto is still off. Only the second one
    // writes the value, together with a stamp under the key plus "_ts".
    EXPECT_EQ(CookieUtils::GetRoleInt("d", 0), 0) << "stored only when saving automatically";
    day.cookie_save_auto = true;
    day.SaveChkValue(true);
    EXPECT_EQ(CookieUtils::GetRoleInt("d", 0), 1);
    EXPECT_EQ(static_cast<int64_t>(TezJson::JsonReads::ToNumber(CookieUtils::GetRoleChild("d_ts"))), now);
    // No label key was given, so Sort picks the default for the per-day type. The toggle test
    // below expects another default for type 2.
    day.Sort();
    EXPECT_EQ(day.chk_msg_key, "msg_chkbox_toggle_day_info_def");
}

// Tries the ways of closing a strong box one after another, and only the default button may end
// it.
TEST_F(CommonWindowTest, StrongBoxResistsClosesAndDropsOtherRequests) {
    int confirmed = 0;
    MessageManager::ShowMsg(
        "t", "strong", [&] { ++confirmed; }, "", "", WindowType::Strong);
    Settle();
    CommonWindowMod* box = Top();
    ASSERT_NE(box, nullptr);
    for (int level : {0, 1, 2}) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(box->CanClose(level));
    }
    // Level -1 is the one level that passes when the record forbids closing.
    EXPECT_TRUE(box->CanClose(-1));
    // Escape, the three close levels and the Back element must all leave the box standing. The
    // request for another window is made last, while the box still holds, so CanOpenOther answers
    // 0 and nothing is left pending.
    ApplicationEvent::DoEscape();
    platform::Engine::Step(2);
    UIClass::CloseAllUIMod(0);
    UIClass::CloseAllUIMod(1);
    UIClass::CloseAllUIMod(2);
    Click(box, "Back");
    Open("Other");
    Settle();
    EXPECT_EQ(Stack(), (Strings{"CommonWindow"}));
    EXPECT_EQ(UIClass::GetPendingModCount(), 0) << "the request was dropped";
    EXPECT_EQ(confirmed, 0);
    Click(box, "Btn_Default");
    Settle();
    // Exactly one, although both the button and the later disposal reach DoDefault.
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(Stack().empty());
}

// A common box answers 2 to a request, so the second message waits and opens only after the first
// is answered.
TEST_F(CommonWindowTest, CommonBoxHoldsRequestsUntilAnswered) {
    MessageManager::ShowMsg("t", "common");
    Settle();
    CommonWindowMod* box = Top();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->CanClose(0));
    MessageManager::ShowMsg("t", "second");
    Settle();
    EXPECT_EQ(Stack(), (Strings{"CommonWindow"}));
    EXPECT_EQ(UIClass::GetPendingModCount(), 1);
    Click(box, "Btn_Default");
    Settle();
    EXPECT_EQ(Stack(), (Strings{"CommonWindow"}));
    // Top() is asked again because box points at the first window, which has closed by now. The
    // stack looks the same as before, so only the text shows that this is the second box.
    ASSERT_NE(Top(), nullptr);
    EXPECT_EQ(Top()->windowData->TextInfo, "second");
    EXPECT_EQ(UIClass::GetPendingModCount(), 0);
}

TEST_F(CommonWindowTest, AnAnsweredBoxLeavesNoHoldOnItsCallbacksInARun) {
    MessageManager::recordShown = false;  // as in a run: no test asked for the call log
    // Both callbacks capture the token, so its use count shows whether anything still holds them.
    // A count of 1 at the end means that only this local pointer is left.
    auto token = std::make_shared<int>(0);
    MessageManager::ShowConfirmMsg(
        "t", "q", [token] { ++*token; }, [token] {});
    Settle();
    ASSERT_NE(Top(), nullptr);
    Click(Top(), "EnterBtn");
    Settle();
    EXPECT_EQ(*token, 1);
    EXPECT_TRUE(Stack().empty());
    EXPECT_TRUE(MessageManager::shownConfirm.empty());
    EXPECT_EQ(token.use_count(), 1) << "the closed box's callbacks are gone";
}

// Confirming does not run the default action directly. Answer runs the confirm callback and
// releases the box, and the disposal then runs the default action, which gives the expected order.
// The cancel callback must never run, and the second click must add nothing.
TEST_F(CommonWindowTest, DefaultActionRunsOnceAfterTheConfirmation) {
    Strings calls;
    MessageManager::ShowConfirmMsg(
        "t", "q", [&] { calls.push_back("confirm"); }, [&] { calls.push_back("cancel"); }, "", "", "",
        [&] { calls.push_back("default"); });
    Settle();
    CommonWindowMod* box = Top();
    ASSERT_NE(box, nullptr);
    // The first click closes the box: the second goes to its id, not to the freed window.
    const std::string id = box->MODID;
    Click(box, "EnterBtn");
    ModManage::ObjClick(id, "EnterBtn", {}, nullptr);
    platform::Engine::Step(3);
    Settle();
    EXPECT_EQ(calls, (Strings{"confirm", "default"}));
    EXPECT_TRUE(Stack().empty());
}

TEST_F(CommonWindowTest, OneButtonBoxGivesWayToAWindowOnTop) {
    int answered = 0;
    MessageManager::ShowMsg("t", "notice", [&] { ++answered; });
    Settle();
    CommonWindowMod* box = Top();
    ASSERT_NE(box, nullptr);
    // With the flag set, CanOpenOther leaves the decision to the base instead of holding the
    // request. The opening window then causes MOD_CHANGE, and the box, no longer on top, runs its
    // default action and releases itself.
    box->isReleasing = true;  // as a box lets the next request through
    Open("Other");
    Settle();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(Stack(), (Strings{"Other"}));
}

// A box that goes without its disposal (its object destroyed, as a scene change does) takes its
// listener with it: the next window change calls nothing of it.
TEST_F(CommonWindowTest, ADestroyedBoxIsNotCalledByTheNextWindowChange) {
    int answered = 0;
    MessageManager::ShowMsg("t", "notice", [&] { ++answered; });
    Settle();
    CommonWindowMod* box = Top();
    ASSERT_NE(box, nullptr);
    // Looks for an active handler whose target is this box. The pointer is only compared and never
    // followed, so the check can be repeated once the box is destroyed.
    const auto listening = [box] {
        const auto it = Notice::Notices.find("MOD_CHANGE");
        if (it == Notice::Notices.end()) return false;
        for (const NoticeHandler& slot : it->second.handlers)
            if (slot.active && slot.handler.Target() == box) return true;
        return false;
    };
    ASSERT_TRUE(listening()) << "a one-button box gives way to the next window on top";

    platform::SceneObject::Destroy(box->Object());
    EXPECT_FALSE(listening());
    // Sent by hand, so that a listener left behind would run the default action and raise the
    // count.
    Notice::DispatchEvent("MOD_CHANGE");
    EXPECT_EQ(answered, 0);
}

// The box placed last is not the top when it went in below: the top window decides.
TEST_F(CommonWindowTest, ABoxInsertedBelowTheTopTakesNoClicksAndANoticeGivesWay) {
    Open("Other");
    Settle();
    ASSERT_EQ(Stack(), (Strings{"Other"}));

    // A box with buttons of its own does not listen for the top.
    std::vector<JsonData> btns{JsonMapper::ToObject(R"({"objName": "a", "btnName": "L"})")};
    // Opened this way, the box lands at the front of the stack, below the window that is already
    // there.
    UIClass::OpenUIMod(CommonWindowMod::kModName,
                       ModPar_CommonWindow::Create("row", "T", WindowType::Common, JsonData(nullptr), btns,
                                                   nullptr, "", false),
                       "t", false, false, 0);
    Settle();
    ASSERT_EQ(Stack(), (Strings{"CommonWindow", "Other"}));
    auto bottom = UIClass::uiModList.front().lock();
    auto* below = bottom != nullptr ? bottom->GetComponent<CommonWindowMod>() : nullptr;
    ASSERT_NE(below, nullptr);
    // The cast of the top window to a message box fails here, so CanCLICK falls back to isTopMod,
    // which must be false for a window placed below.
    EXPECT_FALSE(below->CanCLICK()) << "the top is no box";

    // A notice that went in below, the window placed last: when the stack changes under the same
    // top, it gives way to that top.
    int answered = 0;
    UIClass::OpenUIMod(CommonWindowMod::kModName,
                       ModPar_CommonWindow::Create(
                           "notice", "", WindowType::Common, JsonData(nullptr), std::nullopt,
                           [&] { ++answered; }, "", false),
                       "t", false, false, 0);
    Settle();
    ASSERT_EQ(Stack(), (Strings{"CommonWindow", "CommonWindow", "Other"}));
    // Releasing the lower box changes the stack but not its top. The notice hears MOD_CHANGE,
    // finds that it is not the top window, runs its default action and goes, which leaves only the
    // other window.
    below->ReleaseMe();
    Settle();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(Stack(), (Strings{"Other"}));
}

// Checks the formula alone first and then the same numbers on a real box. For two buttons the gap
// is (600 - 300) / 3 = 100, so they stand at 100 and 100 * 2 + 150 = 350.
TEST_F(CommonWindowTest, ButtonRowPlacesButtonsEvenly) {
    struct Case {
        int n;
        std::vector<float> xs;
    } cases[] = {{1, {225}}, {2, {100, 350}}, {3, {37.5f, 225, 412.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        for (int i = 0; i < c.n; ++i) EXPECT_FLOAT_EQ(CommonWindowMod::ButtonX(i, c.n, 600, 150), c.xs[i]);
    }
    EXPECT_FLOAT_EQ(CommonWindowMod::ButtonGap(3, 600, 150), 37.5f);

    // Only "a" has an action, so that the press on "b" at the end meets a missing one.
    JsonData actions = JsonMapper::ToObject(R"({"a": {"func": "Nothing"}})");
    std::vector<JsonData> btns;
    for (const char* name : {"a", "b", "c"})
        btns.push_back(
            JsonMapper::ToObject(std::string(R"({"objName": ")") + name + R"(", "btnName": "L"})"));
    MessageManager::ShowCommonWindow("row", "T", btns, actions);
    Settle();
    CommonWindowMod* box = Top();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->buttons.size(), 3u);
    EXPECT_FLOAT_EQ(box->btnRootWidth, 600);
    EXPECT_FLOAT_EQ(box->btnWidth, 150);
    Strings names;
    std::vector<float> xs;
    for (platform::SceneObject* b : box->buttons) {
        names.push_back(b->Name());
        auto* ui = b->GetComponent<TezUIBase>();
        xs.push_back(ui->GetRectTransform().AnchoredPosition().x);
    }
    EXPECT_EQ(names, (Strings{"ActionBtn|a", "ActionBtn|b", "ActionBtn|c"}));
    // Exact comparison works here because 37.5, 225 and 412.5 have exact float values.
    EXPECT_EQ(xs, (std::vector<float>{37.5f, 225, 412.5f}));
    EXPECT_EQ(titles, (Strings{"T"}));
    EXPECT_FALSE(box->GetObjByName("Btn_Default")->ActiveSelf());
    Click(box, "ActionBtn|b");
    Settle();
    EXPECT_TRUE(Stack().empty()) << "an action button without an action still releases the box";
}

// Each case answers with one button and expects that button's callback alone, with the checkbox
// state as its argument. An initial value of 1 is given, so no stored value comes into it.
TEST_F(CommonWindowTest, ToggleAnswersPassTheCheckboxState) {
    struct Case {
        const char* what;
        bool withOption;
        const char* button;
        Strings calls;
    } cases[] = {
        {"confirm, shown and checked", true, "EnterBtn", {"ok:1"}},
        {"cancel, shown and checked", true, "CancelBtn", {"cancel:1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Strings calls;
        auto chk = std::make_shared<ModPar_CommonWindow::MsgBoxChkBoxParam>();
        chk->chk_cookie_type = 2;
        chk->chk_init_val = 1;
        chk->chk_func = [&](bool v) { calls.push_back(std::string("ok:") + (v ? "1" : "0")); };
        chk->chk_func_cancel = [&](bool v) { calls.push_back(std::string("cancel:") + (v ? "1" : "0")); };
        MessageManager::ShowToggleChkConfirmMsg("t", "q", chk);
        Settle();
        Click(Top(), c.button);
        Settle();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(checkboxLabel, "msg_chkbox_toggle_info_def");
    }

    // Without the option the panel stays hidden and a confirmation passes false.
    bool state = true;
    MessageManager::ShowConfirmMsg("t", "q");
    Settle();
    CommonWindowMod* box = Top();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->Canvas_ChkBox->ActiveSelf());
    // The option is attached after the box has been filled. ShowCheckbox has already passed
    // without it, so the panel stays hidden while Answer still finds a callback to run.
    box->windowData->msgChkBoxParam = std::make_shared<ModPar_CommonWindow::MsgBoxChkBoxParam>();
    box->windowData->msgChkBoxParam->chk_func = [&](bool v) { state = v; };
    // Makes the checkbox itself report true. The state passed must be false all the same, because
    // Answer counts a checkbox only while it is active in the scene.
    checked = true;
    Click(box, "EnterBtn");
    EXPECT_FALSE(state);
}

TEST_F(CommonWindowTest, LinksAndLiveText) {
    platform::Application::ResetForTests();
    JsonData actions = JsonMapper::ToObject(R"({"go": {"func": "OpenUrl", "url": "https://a.b"}})");
    MessageManager::ShowCommonWindow("text", "T", {}, actions);
    Settle();
    CommonWindowMod* box = Top();
    ASSERT_NE(box, nullptr);
    int steps = 0;
    // Set on an open box, which works because FixedUpdate asks for the text at every step. The
    // check below wants at least one call, as the number of fixed steps in two frames is not the
    // point here.
    box->windowData->UpdateText = [&] { return std::to_string(++steps); };
    platform::Engine::Step(2);
    EXPECT_GE(steps, 1);
    {
        LogCapture log;
        // An empty link name is logged with the box's text, title and actions, and the box stays
        // open.
        box->Text_Desc_ClickFun({}, "");
        EXPECT_TRUE(
            log.Contains("Text_Desc_ClickFun 为何是空  textInfo = text title = T windowData.JsonData = {"));
    }
    // A link without a matching action leaves the box open, unlike a button without one. The next
    // link has an action, so it opens the address and closes the box.
    box->Text_Desc_ClickFun({}, "missing");
    EXPECT_EQ(Stack(), (Strings{"CommonWindow"}));
    box->Text_Desc_ClickFun({}, "go");
    Settle();
    EXPECT_EQ(platform::Application::OpenedUrls(), (Strings{"https://a.b"}));
    EXPECT_TRUE(Stack().empty());
}

}  // namespace
}  // namespace tez::test

namespace tez::test {
namespace {

// Three action buttons of 150 on the 600 row, drawn as blocks: after a deliberate change rewrite
// the picture with TEZ_UPDATE_GOLDEN=1 ./tez_ui_framework_tests --gtest_filter='MsgBoxPictures.*'
// and look at it before committing it.
using MsgBoxPictures = MsgBoxTest;

TEST_F(MsgBoxPictures, ThreeButtonsOnTheRowGolden) {
    constexpr int kWidth = 640, kHeight = 120;
    // Registered only when missing, since another test in the same process may have done it
    // already.
    if (platform::Shader::Find("UI/Default") == nullptr) platform::GameShaders::Register();
    platform::Screen::SetSize(kWidth, kHeight);
    std::vector<JsonData> btns;
    for (const char* name : {"a", "b", "c"})
        btns.push_back(
            JsonMapper::ToObject(std::string(R"({"objName": ")") + name + R"(", "btnName": "L"})"));
    MessageManager::ShowCommonWindow("row", "T", btns, nullptr);
    Settle();
    CommonWindowMod* box = Top();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->buttons.size(), 3u);
    // The row and the buttons get plain coloured images, so that the picture shows their places
    // and sizes.
    box->btnRoot->AddComponent<platform::Image>()->SetColor({0.2f, 0.2f, 0.3f, 1});
    const platform::Color colours[] = {{0.9f, 0.3f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.2f, 0.4f, 0.9f, 1}};
    for (size_t i = 0; i < box->buttons.size(); ++i) {
        auto& rect = platform::RectTransform::Of(*box->buttons[i]);
        // Checked before the drawing, so a layout error shows up as a number and not just as a
        // differing picture.
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, (std::vector<float>{37.5f, 225, 412.5f})[i]);
        box->buttons[i]->AddComponent<platform::Image>()->SetColor(colours[i]);
    }
    // The images were added after the box had settled, so a frame and a forced canvas update come
    // before the drawing to get them into the picture.
    platform::Engine::Step();
    platform::Canvas::ForceUpdateCanvases();
    const auto picture =
        platform::render::SceneRenderer(platform::render::TextMode::Cells).Draw(kWidth, kHeight);
    EXPECT_EQ(platform::render::PictureFile::MatchGolden(
                  picture, std::string(TEZ_GOLDEN_DIR) + "/pictures/msgbox_three_buttons.png"),
              "");
}

}  // namespace
}  // namespace tez::test
