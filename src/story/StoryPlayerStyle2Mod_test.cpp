/*
 * Opens the real style-2 window from its sample prefab and checks what it shows, how it closes and
 * how it is laid out. OpenStyle2 supplies the prefab, runs the window system and steps frames
 * until the delayed start has happened; the tests then read the window's public fields and
 * objects. Closing also takes frames, so Closed steps the engine before it looks. Tests that loop
 * over rows release the window at the end of a row, so that the next row opens a new one.
 */
#include "story/StoryPlayerStyle2Mod.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/scene/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/TextGraphic.h"
#include "story/StoryVideoUIControl.h"
#include "story/StoryWindowTestFixture.h"
#include "ui/controls/RichTextControl.h"

namespace tez::test {
namespace {

class Style2Window : public StoryWindowTest {
  protected:
    // Returns null if the window did not come up, so callers assert on the result before using it.
    StoryPlayerStyle2Mod* OpenStyle2(std::shared_ptr<ModPar> par) {
        Open(StoryPlayerStyle2Mod::kModName, std::move(par));
        const std::string path = bridge->GetModPrefabPath(StoryPlayerStyle2Mod::kModName);
        // The prefab is delivered just when the bridge is waiting for it. A later opening in the
        // same test may not ask for it again.
        if (bridge->waiting.contains(path))
            bridge->Arrive(path, ReadSample("Prefab/Main/Story/StoryPlayerStyle2Mod.prefab"));
        UIClass::RunMod();
        for (int i = 0; i < 3; ++i) platform::Engine::Step();  // the start is one frame late
        return Window();
    }
    // Looks the window up afresh on each call, so after a close it gives null or the released
    // window rather than a remembered pointer.
    static StoryPlayerStyle2Mod* Window() {
        return dynamic_cast<StoryPlayerStyle2Mod*>(
            ModManage::GetModBaseByName(StoryPlayerStyle2Mod::kModName));
    }
    // Gives -1, which is no real alpha, when the object or its CanvasGroup is missing. A check for
    // 0 therefore fails on a missing object instead of passing as hidden.
    static float Alpha(const platform::SceneObject* object) {
        const auto* group = object != nullptr ? object->GetComponent<platform::CanvasGroup>() : nullptr;
        return group != nullptr ? group->Alpha() : -1;
    }
    // Not a plain query: it advances five frames first, giving a close time to finish. A window
    // that is still registered but already marked as released counts as closed.
    static bool Closed() {
        for (int i = 0; i < 5; ++i) platform::Engine::Step();
        StoryPlayerStyle2Mod* mod = Window();
        return mod == nullptr || mod->IsRelease();
    }
};

TEST_F(Style2Window, ARecordWithoutParagraphShowsNoNameNoLineNoVideoAndClosesOnlyOnTheMask) {
    StoryPlayerStyle2Mod* mod = OpenStyle2(std::make_shared<ModPar_StoryPlayerStyle2Mod>());
    ASSERT_NE(mod, nullptr);
    ASSERT_NE(mod->curPar, nullptr);
    EXPECT_EQ(Alpha(mod->GetObjByName("Title")), 0.0f);
    ASSERT_NE(mod->text_MsgTPC, nullptr);
    EXPECT_EQ(mod->text_MsgObj->GetComponent<platform::TextGraphic>()->text(), "");
    ASSERT_NE(mod->mainVideo, nullptr);
    EXPECT_EQ(Alpha(mod->mainVideo->Object()), 0.0f);

    // The panel is tapped first because a tap on the mask ends the window. With the order
    // reversed, the panel tap would have nothing left to prove.
    Tap(*mod, mod->GetObjByName("DialogueBack"));
    EXPECT_FALSE(Closed());
    Tap(*mod, mod->GetObjByName("MaskBack"));
    EXPECT_TRUE(Closed());
}

TEST_F(Style2Window, TheBackKeyActsAsATapOnTheMaskAndIsAlwaysHandledHere) {
    struct Row {
        const char* what;
        int btnStyle;
        bool doCustAction;
        bool closes;
    };
    // The return value is 1 in all three rows, even when nothing closes. Closing needs both
    // doCustAction and a btnStyle of 0.
    const Row rows[] = {
        {"asked to act, style 0", 0, true, true},
        {"not asked to act", 0, false, false},
        {"asked to act, style 1", 1, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto par = std::make_shared<ModPar_StoryPlayerStyle2Mod>();
        par->btnStyle = row.btnStyle;
        StoryPlayerStyle2Mod* mod = OpenStyle2(par);
        ASSERT_NE(mod, nullptr);
        EXPECT_EQ(mod->TryEscapeAndStop(row.doCustAction), 1);
        EXPECT_EQ(Closed(), row.closes);
        if (!row.closes) {
            // A row that leaves the window open has to release it by hand, or the next row would
            // meet the old window with the old btnStyle.
            mod->ReleaseMe(true, true);
            ASSERT_TRUE(Closed());
        }
    }
}

TEST_F(Style2Window, TheLinesFontSizeFollowsTheScreensShape) {
    struct Row {
        int width, height;
        float size;
    };
    // The portrait screen expects 4.76 and the landscape one 1.506. The screen size is set before
    // opening, so the window sees it from its start.
    for (const Row& row : {Row{1080, 1920, 4.76f}, Row{1920, 1080, 1.506f}}) {
        SCOPED_TRACE(row.width);
        platform::Screen::SetSize(row.width, row.height);
        StoryPlayerStyle2Mod* mod = OpenStyle2(std::make_shared<ModPar_StoryPlayerStyle2Mod>());
        ASSERT_NE(mod, nullptr);
        ASSERT_NE(mod->text_MsgTPC, nullptr);
        EXPECT_NEAR(mod->text_MsgTPC->fontSizeByWidth, row.size, 0.001f);
        mod->ReleaseMe(true, true);
        ASSERT_TRUE(Closed());
    }
}

// The video area fills the screen above the dialogue panel, at full width, whatever the shape.
TEST_F(Style2Window, TheVideoAreaFillsTheScreenAboveThePanel) {
    struct Row {
        int width, height;
    };
    for (const Row& row : {Row{1920, 1080}, Row{1080, 1920}}) {
        SCOPED_TRACE(row.width);
        const float w = static_cast<float>(row.width), h = static_cast<float>(row.height);
        platform::Screen::SetSize(row.width, row.height);
        // The canvas is given the same size as the screen, because the expected edges below are
        // measured from the canvas's corners.
        platform::RectTransform::Of(*gameCanvas).SetSizeDelta({w, h});
        StoryPlayerStyle2Mod* mod = OpenStyle2(std::make_shared<ModPar_StoryPlayerStyle2Mod>());
        ASSERT_NE(mod, nullptr);
        ASSERT_NE(mod->mainVideoObj, nullptr);
        ASSERT_NE(mod->dialogueBackObj, nullptr);
        const auto screen = platform::RectTransform::Of(*gameCanvas).GetWorldCorners();
        const auto video = platform::RectTransform::Of(*mod->mainVideoObj).GetWorldCorners();
        const auto panel = platform::RectTransform::Of(*mod->dialogueBackObj).GetWorldCorners();
        // Corner 0 is the bottom left and corner 2 the top right, so their y difference is the
        // height and their x values are the left and right edges.
        const float panelHeight = panel[2].y - panel[0].y;
        EXPECT_GT(panelHeight, 0);
        // The panel's height is measured, not assumed: on the 1080-high screen the video must be
        // 1080 minus that height, within half a pixel.
        EXPECT_NEAR(video[2].y - video[0].y, h - panelHeight, 0.5f);
        EXPECT_NEAR(video[2].y, screen[2].y, 0.5f);  // from the top of the screen
        EXPECT_NEAR(video[0].y, panel[2].y, 0.5f);   // down to the panel
        EXPECT_NEAR(panel[0].y, screen[0].y, 0.5f);
        EXPECT_NEAR(video[0].x, screen[0].x, 0.5f);
        EXPECT_NEAR(video[2].x, screen[2].x, 0.5f);
        // The video itself fills its area.
        ASSERT_NE(mod->mainVideo, nullptr);
        const auto player = platform::RectTransform::Of(*mod->mainVideo->Object()).GetWorldCorners();
        EXPECT_NEAR(player[0].y, video[0].y, 0.5f);
        EXPECT_NEAR(player[2].y, video[2].y, 0.5f);
        mod->ReleaseMe(true, true);
        ASSERT_TRUE(Closed());
    }
}

}  // namespace
}  // namespace tez::test
