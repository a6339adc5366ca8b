/*
 * Opens the profile window against a sample role, server and channel configuration and checks what
 * it shows, hides and starts. The fixture builds that sample before each test; a test that varies
 * the launch source or the "basic" configuration does so before opening the window, because hiding
 * is settled at the opening. Role data that changes while the window is open shows only after the
 * hand-driven clock has been stepped. Application state, cookies and the quit counter are shared,
 * so the tests for switching and quitting reset them themselves.
 */
#include "login/RoleInfoMod.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationConfigure.h"
#include "app/ApplicationState.h"
#include "app/CookieUtils.h"
#include "app/LaunchManager.h"
#include "app/launch/OnlineUpdates.h"
#include "core/json/JsonMapper.h"
#include "login/LoginWindowTestFixture.h"
#include "platform/native/Application.h"
#include "platform/native/Clipboard.h"
#include "platform/ui/RectTransform.h"
#include "roledata/DataManage.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/CurrentRole.h"
#include "ui/controls/ImageGroupControl.h"
#include "ui/controls/RawImageControlBase.h"

namespace tez::test {
namespace {

using TezJson::JsonMapper;

// One VIP level per point of "vips", 0 to 15.
constexpr const char* kBasic =
    R"({"ver":1,"public":{"vip_LvNum":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]%s}})";

// The sample is role 1001 named 刘备, with head 1 and 12 VIP points, on server 1 with launch source
// and_tap. The launch configuration, the server table and the version number are static, so a
// value set here outlives the window that read it.
class RoleInfoModTest : public LoginWindowTest {
  protected:
    void SetUp() override {
        LoginWindowTest::SetUp();
        // Time moves only when a test steps it, so the 0.1 s polling can be checked exactly and
        // without waiting.
        platform::Engine::UseManualClock();
        RoleDataClass::Instance().Init();
        DataManage::gameData = RoleDataClass::Instance().shared_from_this();
        LaunchManager::config = std::make_shared<LaunchBaseConfig>();
        LaunchManager::config->source = "and_tap";
        SetPublic("");
        SrvCls& srv = AccountCls::servers[1];
        srv.id = 1;
        // The stored name has an @ between its two parts; the window is expected to show a space
        // in its place.
        srv.name = "1服@桃园";
        AccountCls::current_srv_index = 1;
        SetCurrentRole(1, "1001", "tk");
        Apply(R"({"basic":{"nick":"刘备","iconId":"1"},"materials":{"vips":12}})");
    }
    // The launch configuration and the version number would otherwise carry over into the next
    // test. They go before the base class is torn down, the reverse of the order in SetUp.
    void TearDown() override {
        LaunchManager::config.reset();
        OnlineUpdates::updateVer = 0;
        LoginWindowTest::TearDown();
    }
    // The "public" section with the sample levels and `extra` (",\"key\":value...").
    static void SetPublic(const std::string& extra) {
        std::string text = kBasic;
        // The two characters %s give way to extra, which has to begin with a comma to follow the
        // level list: with an empty black list the text ends in 14,15],"phoneBindBlackList":[]}}.
        // An empty extra leaves the levels alone in the section.
        text.replace(text.find("%s"), 2, extra);
        GameCFG::SetConfigForTests("basic", JsonMapper::ToObject(text));
    }
    static void Apply(const std::string& json) {
        RoleDataClass::Instance().SetData(JsonMapper::ToObject(json), "");
    }
    RoleInfoMod* OpenInfo() { return OpenWindow<RoleInfoMod>(RoleInfoMod::kModName); }
    // The shown image of a digit group; -1 when the group is hidden.
    static int Digit(const RoleInfoMod& mod, const char* name) {
        // An absent group also gives -1, and so does one whose parent is hidden. A shown group
        // must carry an ImageGroupControl.
        const platform::SceneObject* o = mod.GetObjByName(name);
        if (o == nullptr || !o->ActiveInHierarchy()) return -1;
        return o->GetComponent<ImageGroupControl>()->imageIndex;
    }
    // The position is relative to the button's anchor, so two results can be compared only between
    // buttons anchored alike.
    static float LeftOf(const RoleInfoMod& mod, const char* name) {
        return platform::RectTransform::Of(*mod.GetObjByName(name)).AnchoredPosition().x;
    }
};

// With 12 points the level is 12: the tens, 1, go to Vip1 and the units, 2, to Vip0. A single
// digit such as 7 stands in Vip1 and hides Vip0. The case 10 tells a shown zero from a hidden
// group, and 0 still shows one digit.
TEST_F(RoleInfoModTest, TheVipDigitsGoLeadingToVip1AndUnitsToVip0) {
    const struct Case {
        int vips, vip1, vip0;
    } cases[] = {{7, 7, -1}, {12, 1, 2}, {10, 1, 0}, {0, 0, -1}, {15, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vips);
        Refresh();
        Apply(R"({"materials":{"vips":)" + std::to_string(c.vips) + "}}");
        RoleInfoMod* mod = OpenInfo();
        ASSERT_NE(mod, nullptr);
        EXPECT_EQ(Digit(*mod, "ImG_Vip1"), c.vip1);
        EXPECT_EQ(Digit(*mod, "ImG_Vip0"), c.vip0);
    }
}

// Before the role data: VIP 0 and no head picture asked for.
TEST_F(RoleInfoModTest, BeforeTheRoleDataItShowsVipZeroAndNoHead) {
    // SetUp has already applied role 1001, so a new, empty instance replaces it.
    // DataManage::gameData must be pointed at the new one as well, or it would still refer to the
    // instance that holds the role.
    RoleDataClass::ResetForTests();
    RoleDataClass::Instance().Init();
    DataManage::gameData = RoleDataClass::Instance().shared_from_this();
    RoleInfoMod* mod = OpenInfo();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(Digit(*mod, "ImG_Vip1"), 0);
    EXPECT_EQ(Digit(*mod, "ImG_Vip0"), -1);
    EXPECT_EQ(mod->GetObjByName("RawImage_User")->GetComponent<RawImageControlBase>()->nearLoadImageName, "");
}

TEST_F(RoleInfoModTest, ShowsTheRoleItsServerAndTheVersion) {
    // Set before the opening, so that the first drawing already adds it in brackets after the
    // client version.
    OnlineUpdates::updateVer = 3;
    RoleInfoMod* mod = OpenInfo();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(Shown(*mod, "PreText_Nick"), "刘备");
    EXPECT_EQ(Shown(*mod, "PreText_ID"), "ID:1001");
    EXPECT_EQ(Shown(*mod, "PreText_SrvIDName"), "1服 桃园");
    EXPECT_EQ(Shown(*mod, "PreTextMesh_Ver"), ApplicationConfigure::CLIENT_VER_show() + "(3)");
    const auto* head = mod->GetObjByName("RawImage_User")->GetComponent<RawImageControlBase>();
    EXPECT_EQ(head->nearLoadImageName, "Image/PlayerIcon/1.png");
    EXPECT_TRUE(Active(*mod, "Btn_GongGao"));
    EXPECT_TRUE(Active(*mod, "Btn_Logout"));
    EXPECT_FALSE(Active(*mod, "Text_User")) << "the agreement texts only with showUserPrivace";
    EXPECT_FALSE(Active(*mod, "Text_Privace"));
}

// A nickname, head or VIP change of the role's "basic" data redraws within 0.1 s; a closed window
// listens no more.
TEST_F(RoleInfoModTest, ABasicChangeRedrawsWithinATenthOfASecond) {
    RoleInfoMod* mod = OpenInfo();
    ASSERT_NE(mod, nullptr);
    platform::Engine::StepSeconds(0.3);
    Apply(R"({"basic":{"nick":"关羽","iconId":"2"}})");
    // The old name is still there right after the change: new data is picked up by the next poll
    // and not pushed into the window. The 0.1 s step that follows covers one poll.
    EXPECT_EQ(Shown(*mod, "PreText_Nick"), "刘备");
    platform::Engine::StepSeconds(0.1);
    EXPECT_EQ(Shown(*mod, "PreText_Nick"), "关羽");
    // A picture's name applies on the frame after the request.
    platform::Engine::Step();
    EXPECT_EQ(mod->GetObjByName("RawImage_User")->GetComponent<RawImageControlBase>()->nearLoadImageName,
              "Image/PlayerIcon/2.png");

    mod->ReleaseMe();
    ASSERT_TRUE(Closed(RoleInfoMod::kModName));
    // No expectation follows: the change and the 0.3 s, about three polls, only give a listener
    // left running the chance to act on the closed window.
    Apply(R"({"basic":{"nick":"张飞"}})");
    platform::Engine::StepSeconds(0.3);
}

TEST_F(RoleInfoModTest, CopyingTheIdPutsTheIdAloneOnTheClipboard) {
    RoleInfoMod* mod = OpenInfo();
    ASSERT_NE(mod, nullptr);
    // The label reads ID:1001, but just 1001 may be written. Both the button and the text copy, so
    // two clicks leave two entries and two notices.
    Click(*mod, "Btn_CopyID");
    Click(*mod, "Btn_CopyIDText");
    EXPECT_EQ(platform::Clipboard::Written(), (std::vector<std::string>{"1001", "1001"}));
    EXPECT_EQ(FlyUps(), (std::vector<std::string>{"角色ID已复制", "角色ID已复制"}));
}

// The phone-binding black list by the launch source, the logout switch, the review build's
// notice button and the agreement texts.
TEST_F(RoleInfoModTest, TheChannelsConfigurationHidesItsButtons) {
    // The black list hides phone binding only when it names the current source, so a list with
    // other names, an empty list and no list at all leave the button shown. The last case changes
    // only the source, and only the notice button goes.
    const struct Case {
        const char* name;
        const char* source;
        const char* extra;
        bool hideLogout, privacy;
        bool phoneBind, logout, notice;
    } cases[] = {
        {"source listed", "and_tap", R"(,"phoneBindBlackList":["ios","and_tap"])", false, false, false, true,
         true},
        {"other sources listed", "and_tap", R"(,"phoneBindBlackList":["ios"])", false, false, true, true,
         true},
        {"empty list", "and_tap", R"(,"phoneBindBlackList":[])", false, false, true, true, true},
        {"logout hidden", "and_tap", "", true, true, true, false, true},
        {"review build", "and_banhao", "", false, false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Refresh();
        LaunchManager::config->source = c.source;
        LaunchManager::config->showUserPrivace = c.privacy;
        // The switch is static and survives the window, so each case sets it explicitly; otherwise
        // the "logout hidden" case would reach into the next one.
        RoleInfoMod::hideLogoutBut = c.hideLogout;
        SetPublic(c.extra);
        RoleInfoMod* mod = OpenInfo();
        ASSERT_NE(mod, nullptr);
        EXPECT_EQ(Active(*mod, "Btn_PhoneBind"), c.phoneBind);
        EXPECT_EQ(Active(*mod, "Btn_Logout"), c.logout);
        EXPECT_EQ(Active(*mod, "Btn_GongGao"), c.notice);
        EXPECT_EQ(Active(*mod, "Text_User"), c.privacy);
        EXPECT_EQ(Active(*mod, "Text_Privace"), c.privacy);
    }
}

// The listed gift button goes and the buttons after it close up; a listed name that matches no
// element changes nothing.
TEST_F(RoleInfoModTest, TheChannelsHideListClosesTheButtonsUp) {
    RoleInfoMod* mod = OpenInfo();
    ASSERT_NE(mod, nullptr);
    // Both places are kept as numbers before the window is replaced. The check that the gift
    // button lies to the left gives the later comparison its meaning.
    const float giftAt = LeftOf(*mod, "Btn_Gift"), settingAt = LeftOf(*mod, "Btn_Setting");
    ASSERT_LT(giftAt, settingAt);

    Refresh();
    // The key is the prefix settingHide_ followed by the launch source, here and_tap. The window
    // is opened anew because a list that arrives later would not be applied to an open one.
    SetPublic(R"(,"settingHide_and_tap":["Btn_Gift","NoSuchButton"])");
    mod = OpenInfo();
    ASSERT_NE(mod, nullptr);
    EXPECT_FALSE(Active(*mod, "Btn_Gift"));
    EXPECT_TRUE(Active(*mod, "Btn_Setting"));
    EXPECT_FLOAT_EQ(LeftOf(*mod, "Btn_Setting"), giftAt) << "the next button takes the gift button's place";
}

TEST_F(RoleInfoModTest, TheLicenceTextKeyFollowsTheSourceThenTheLogoType) {
    // A source with a licence text of its own wins over the logo type: "own" with logo type 2
    // still gives own_banhaoShort. For and_tap, which has none, logo type 0 gives the plain key
    // and 2 appends the digit.
    const struct Case {
        const char* source;
        int logoType;
        const char* key;
    } cases[] = {
        {"and_tap", 0, "banhaoShort"}, {"and_tap", 2, "banhaoShort2"}, {"own", 2, "own_banhaoShort"}};
    GameCFG::SetConfigForTests("language",
                               JsonMapper::ToObject(R"({"ver":2,"own_banhaoShort":"本渠道文号"})"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        LaunchManager::config->source = c.source;
        LaunchManager::config->logoType = c.logoType;
        EXPECT_EQ(RoleInfoMod::BeiAnHaoKey(), c.key);
    }
    // The loop ends with the source "own", while the key expected below is the one for and_tap, so
    // the fixture's source has to be back before the window opens.
    Refresh();
    LaunchManager::config->logoType = 2;
    RoleInfoMod* mod = OpenInfo();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(Shown(*mod, "Text_BeiAnHao"), LanguageCFG::GetText("banhaoShort2"));
}

// The role windows open by name, single, with this window as their opener.
TEST_F(RoleInfoModTest, TheButtonsOpenTheRoleWindows) {
    const struct Case {
        const char* button;
        const char* window;
    } cases[] = {{"BtnModify", "ModifyNickNameMod"},  {"BtnModifyT", "ModifyNickNameMod"},
                 {"Btn_ChangeHead", "ModifyHeadMod"}, {"Btn_Gift", "GiftCodeMod"},
                 {"Btn_Setting", "RoleSettingMod"},   {"Btn_PhoneBind", "PhoneBindMod"},
                 {"Btn_GongGao", "NoticeMod"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Refresh();
        RoleInfoMod* mod = OpenInfo();
        ASSERT_NE(mod, nullptr);
        // Empties the pending list, so that the single entry found after the click is the window
        // which that click asked for.
        UIClass::PositiveCloseAllPendingUIMode();
        Click(*mod, c.button);
        ASSERT_EQ(UIClass::pendingModList.size(), 1u);
        EXPECT_EQ(UIClass::pendingModList.front()->modName, c.window);
        EXPECT_EQ(UIClass::pendingModList.front()->opener, RoleInfoMod::kModName);
    }
}

// "Switch" leaves the game for the login with the server list to open by itself.
TEST_F(RoleInfoModTest, TheSwitchButtonLogsOutWithTheServerListToOpen) {
    RoleInfoMod* mod = OpenInfo();
    ASSERT_NE(mod, nullptr);
    // The click is made from the logged-in state, so the change to STATE_CHANGING can come only
    // from the button. The cookie carries the wish to open the server list over to the login.
    ApplicationState::state = ApplicationState::LOGINED_GAME_SRV;
    Click(*mod, "Btn_Switch");
    EXPECT_EQ(ApplicationState::state, ApplicationState::STATE_CHANGING);
    EXPECT_EQ(CookieUtils::GetShortInt("ApplicationLogout_autoOpenServerList", 0), 1);
    // The half-finished logout and the stored flag would otherwise be seen by later tests.
    ApplicationState::ResetForTests();
    CookieUtils::Clean();
}

// "Quit" quits at once, without a question (no channel exit dialog in this build).
TEST_F(RoleInfoModTest, TheQuitButtonQuitsWithoutAsking) {
    RoleInfoMod* mod = OpenInfo();
    ASSERT_NE(mod, nullptr);
    // Clears the counter first, so that the one request counted belongs to this click.
    platform::Application::ResetForTests();
    Click(*mod, "Btn_Quit");
    EXPECT_EQ(platform::Application::QuitRequests(), 1);
    EXPECT_TRUE(MessageManager::shownConfirm.empty());
    platform::Application::ResetForTests();
}

}  // namespace
}  // namespace tez::test
