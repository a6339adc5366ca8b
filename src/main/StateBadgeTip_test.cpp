// A long press on a state badge, through the event system as start-up wires the program, with
// the built pack's tables and templates: the tip shows the sample help text of what the badge
// counts and goes with the release.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/engine/BasicDataLogic.h"
#include "battle/ui/VSStateListUIControl.h"
#include "config/GameCFG.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonReads.h"
#include "main/BuiltPackTestFixture.h"
#include "main/Startup.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/RichText.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiInput.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/HelpTip.h"
#include "ui/controls/HelpTipUIControl.h"
#include "ui/controls/RichTextControl.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {
namespace {

using platform::Engine;
using platform::LogType;
using platform::SceneObject;

class StateBadgeTip : public test::BuiltPackWindowTest {
  protected:
    StateBadgeTip() {
        BasicDataLogic::InitCFG(true);
        // The long press's effect is preloaded at start, as the pack's preload list has it.
        const std::vector<std::string> templates{VSStateListUIControl::prefabUrl, HelpTip::HelpTipUIPath[0],
                                                 InputManager::kLongPressEffect};
        UIClass::PreloadPrefab(templates);
        test::StepUntil([&] { return UIClass::PreloadPrefabDone(templates); });
        // The list opens on the left half of a window (the battle window's, for the player's
        // generals), which routes the presses on it.
        auto* window = Box("StateWindow", game, 1080, 1920)->AddComponent<TezModBase>("StateWindow");
        window->Activation();
        SceneObject* left = Box("CanvasLeft", window->Object(), 540, 1920);
        if (SceneObject* o = UIClass::GetUIComp_Buff(VSStateListUIControl::prefabUrl, left))
            list = o->GetComponent<VSStateListUIControl>();
        Engine::Step();
    }
    ~StateBadgeTip() override {
        BasicDataLogic::ResetForTests();
        BridgingClass::ResetForTests();
    }
    static std::string SampleHelp(const std::string& id) {
        return TezJson::JsonReads::TextForm(GameCFG::GetConfig("helpInfo")["helpInfos"][id], "msg");
    }

    VSStateListUIControl* list = nullptr;
};

TEST_F(StateBadgeTip, ALongPressOnTheBadgeShowsTheSampleHelpUntilTheRelease) {
    ASSERT_TRUE(ready);
    ASSERT_NE(list, nullptr);
    list->SetStateList({"buffB_LX", "buffA_GJ"}, {0, 0}, {0, 3}, {2, 0}, nullptr);
    Engine::Step();
    struct Case {
        int row;
        const char* help;
    } cases[] = {{0, "state_times"}, {1, "state_rounds"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.help);
        const std::string expected = SampleHelp(c.help);
        ASSERT_FALSE(expected.empty()) << "the sample pack has the entry";
        VSStateUIChildItemControl* row = list->itemList[c.row];
        ASSERT_TRUE(row->RoundObj->ActiveInHierarchy());
        test::PressAt(test::ScreenCentre(*row->RoundObj));
        for (int i = 0; i < 5; ++i) Engine::StepSeconds(0.02);
        ASSERT_NE(row->longPressHelpObj, nullptr);
        auto* tip = row->longPressHelpObj->GetComponent<HelpTipUIControl>();
        ASSERT_NE(tip, nullptr);
        ASSERT_NE(tip->PreText_Info, nullptr);
        EXPECT_EQ(tip->PreText_Info->originText()->text(), expected);
        EXPECT_TRUE(row->longPressHelpObj->ActiveInHierarchy());
        test::Release();
        EXPECT_EQ(row->longPressHelpObj, nullptr);
    }
    // Nothing else logged as an error on the way. The templates' rich texts carry no font of their
    // own (their style gives it later), which the text control reports on its first use.
    const int fontless = log->Count(LogType::Error, "字体为空!");
    EXPECT_EQ(log->Count(LogType::Error) - fontless, 0);
    EXPECT_EQ(log->Count(LogType::Exception), 0);
}

}  // namespace
}  // namespace tez
