// The element visibility on a stepped clock: a window with a row ("Bar/Row") of two managed
// buttons and a managed element outside any row, all hidden at first; every feature is open (the
// unlock rules of the missions are not built), so each refresh shows what is hidden. Counts the
// refreshes through the window's callback and the row's re-arrangements through the layout of the
// row's parent, which each arrangement lays out once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Notice.h"
#include "platform/frame/Engine.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/ArrangeChildren.h"
#include "ui/framework/TezModBase.h"
#include "ui/framework/TezUIBase.h"
#include "worldmap/ObjShowOrHideControl.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;

struct CountedLayout : TezUIBase {
    int adjusts = 0;
    void AdjustInfo(bool includeChildren, bool delayPreAdjust) override {
        ++adjusts;
        TezUIBase::AdjustInfo(includeChildren, delayPreAdjust);
    }
};

struct ObjShowOrHideTest : ::testing::Test {
    FreshEngine engine{30};
    LogCapture log;
    SceneObject* win = nullptr;
    CountedLayout* bar = nullptr;
    SceneObject* row = nullptr;
    ObjShowOrHideControl* vis = nullptr;
    int refreshes = 0;

    SceneObject* Element(const std::string& name, SceneObject* parent) {
        SceneObject* o = SceneObject::Create(name);
        o->SetParent(parent, false);
        o->AddComponent<TezUIBase>();
        o->SetActive(false);
        return o;
    }
    void SetUp() override {
        win = SceneObject::Create("TestWin");
        win->AddComponent<TezModBase>("TestWin");
        SceneObject* barObj = SceneObject::Create("Bar");
        barObj->SetParent(win, false);
        bar = barObj->AddComponent<CountedLayout>();
        row = SceneObject::Create("Row");
        row->SetParent(barObj, false);
        row->AddComponent<TezUIBase>();
        row->AddComponent<ArrangeChildren>();
        Element("BtnA", row);
        Element("BtnB", row);
        Element("Solo", win);
        vis = win->AddComponent<ObjShowOrHideControl>();
        vis->objNames = {"BtnA", "BtnB", "Solo", "Late1", "Late3", ""};
        vis->AfterRefreshFunc = [this] { ++refreshes; };
    }
    void TearDown() override { SceneObject::Destroy(win); }

    bool Shown(const std::string& name) const {
        const SceneObject* o = win->FindChild(name);
        if (o == nullptr) o = row->FindChild(name);
        return o != nullptr && o->ActiveSelf();
    }
    static void StepSeconds(double s) {
        for (double t = 0; t < s; t += 1.0 / 30) Engine::Step();
    }
};

// The first refresh comes on the frame after the start; a burst of window changes in one frame
// costs one refresh on the next frame, and the rules are applied again then.
TEST_F(ObjShowOrHideTest, AWindowChangeAppliesTheRulesOnceOnTheNextFrame) {
    Engine::Step(3);
    ASSERT_EQ(refreshes, 1);
    EXPECT_TRUE(Shown("BtnA"));
    EXPECT_TRUE(Shown("Solo"));
    win->FindChild("Solo")->SetActive(false);
    for (int i = 0; i < 3; ++i) Notice::DispatchEvent("MOD_CHANGE");
    EXPECT_FALSE(Shown("Solo")) << "not before the next frame";
    Engine::Step(1);
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(Shown("Solo"));
    Engine::Step(5);
    EXPECT_EQ(refreshes, 2);

    // Disabled, it hears no change; enabled again, it starts over.
    vis->SetEnabled(false);
    Notice::DispatchEvent("MOD_CHANGE");
    Engine::Step(3);
    EXPECT_EQ(refreshes, 2);
    vis->SetEnabled(true);
    Engine::Step(3);
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0);
}

// An element that appears 1 s after the start is found by the 0.2 s retry and shown; one that
// appears after 3 s is never looked for again.
TEST_F(ObjShowOrHideTest, ALateElementIsFoundWithinTwoSecondsOnly) {
    Engine::Step(3);
    StepSeconds(1);
    Element("Late1", win);
    StepSeconds(0.5);
    EXPECT_TRUE(Shown("Late1"));
    StepSeconds(1.5);
    Element("Late3", win);
    StepSeconds(1);
    Notice::DispatchEvent("MOD_CHANGE");
    Engine::Step(2);
    EXPECT_FALSE(Shown("Late3"));
    EXPECT_TRUE(vis->visibleObjDict->at("Late3").go.expired());
    EXPECT_EQ(vis->visibleObjDict->at("Late3").chk_open_id, "MainGameUI_show_Late3");
}

// Both buttons of the row change in one refresh: the row is arranged once.
TEST_F(ObjShowOrHideTest, TwoChangesInARowArrangeItOnce) {
    Engine::Step(1);
    const int before = bar->adjusts;
    Engine::Step(2);
    ASSERT_EQ(refreshes, 1);
    EXPECT_TRUE(Shown("BtnA"));
    EXPECT_TRUE(Shown("BtnB"));
    EXPECT_EQ(bar->adjusts - before, 1);
    EXPECT_TRUE(ObjShowOrHideControl::cacheNeedAdjustArr.empty());
}

}  // namespace
}  // namespace tez::test
