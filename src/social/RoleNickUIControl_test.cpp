// Another player's nick on a one-line rich text: player-authored text reaches the text escaped
// and coloured; role id 0 shows the default; until the role-information cache comes the role
// id stands for the nick and the callback runs once.
#include "social/RoleNickUIControl.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/ui/SocialHooks.h"
#include "config/LanguageCFG.h"
#include "core/state/ProgramState.h"
#include "social/SocialRegistration.h"
#include "tests/support/IsolatedFolders.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/UiControlsRegistration.h"

namespace tez::test {
namespace {

class RoleNickUIControlTest : public ControlsTest {
  protected:
    RoleNickUIControlTest() {
        // the text dispatch that puts a text on its element
        RegisterUiControls();
        SetTable("language", R"({"text_rp_color": "<color=#[p0]>[p1]</color>"})");
        PreRichText* pre = MakePreRichText("PreText_Name", canvas, 300, 30);
        nick = pre->Object()->AddComponent<RoleNickUIControl>();
    }
    ~RoleNickUIControlTest() override {}
    platform::SceneObject* canvas = Box("Canvas", nullptr, 800, 600);
    RoleNickUIControl* nick = nullptr;
};

TEST_F(RoleNickUIControlTest, TheNickReachesTheTextEscapedAndColoured) {
    struct Case {
        const char* name;
        int64_t roleID;
        const char* def;
        const char* color;
        const char* force;
        std::string shown;
    };
    const Case cases[] = {
        {"a forced nick with markup", 2002, "", "28FFFF", "<color=red>甲</color><link=x>",
         "<color=#28FFFF>" + LanguageCFG::EscapeMarkup("<color=red>甲</color><link=x>") + "</color>"},
        {"role id 0: the default", 0, "无主", "", "", "无主"},
        {"no cache yet: the role id", 2002, "", "28FFFF", "", "<color=#28FFFF>2002</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        nick->SetRoleID(c.roleID, c.def, c.color, c.force, [&calls] { ++calls; });
        EXPECT_EQ(ShownBelow(nick), c.shown);
        EXPECT_EQ(ShownBelow(nick).find("<link"), std::string::npos);
        EXPECT_EQ(calls, 1);
        nick->RefreshUi();
        EXPECT_EQ(calls, 1) << "the callback runs once";
    }
}

// The fight preview's owner line asks the battle library's hook, which the social registration
// answers with the nick widget.
TEST_F(RoleNickUIControlTest, TheRegistrationAnswersTheFightPreviewsNickHook) {
    RegisterSocial();
    PreRichText* owner = MakePreRichText("PreText_RoleNick", canvas, 300, 30);
    SocialHooks::setRoleNick(owner->Object(), 0, "无主");
    auto* widget = owner->Object()->GetComponent<RoleNickUIControl>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(ShownBelow(widget), "无主");
    SocialHooks::setRoleNick(owner->Object(), 2002, "无主");
    EXPECT_EQ(owner->Object()->GetComponent<RoleNickUIControl>(), widget) << "one widget per element";
    EXPECT_EQ(ShownBelow(widget), "2002");
    // The reset after each test takes the answer out again.
    ProgramStateBase::ResetAllForTests();
    IsolatedFolders::Apply();
    EXPECT_FALSE(SocialHooks::setRoleNick.Installed());
}

}  // namespace
}  // namespace tez::test
