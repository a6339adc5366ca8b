// The general filter window opened by name as a listing window opens it, from the built pack's
// template and texts, with start-up's registrations; every box and button reached by a tap
// injected through the event system.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/CookieUtils.h"
#include "config/LanguageCFG.h"
#include "core/SingletonComponent.h"
#include "generals/roster/GenFilterMod.h"
#include "generals/roster/ModPar_GenFilterMod.h"
#include "generals/roster/base/GenFilter.h"
#include "main/BuiltPackTestFixture.h"
#include "main/Startup.h"
#include "platform/frame/Engine.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "tests/support/FramePump.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/UiInput.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/FlyUpText.h"
#include "ui/controls/TextStyleFormat.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez {
namespace {

using platform::Engine;
using platform::LogType;
using platform::SceneObject;

// Each test gets a new fixture, so `filter` and `confirmed` start afresh. The window works on the
// same `filter` object the test holds, which is why the stored state can still be read after the
// window has closed. `Open` has to succeed before `Tap` or `Ticked` is used.
class GeneralFilters : public test::BuiltPackWindowTest {
  protected:
    // Looked up anew on each call, so it turns null once the window is gone; no pointer to a
    // closed window is kept.
    static GenFilterMod* Window() {
        return dynamic_cast<GenFilterMod*>(ModManage::GetModBaseByName(GenFilterMod::kModName));
    }
    // Opens the window over the filter as a listing window does; null when it does not open.
    GenFilterMod* Open(std::shared_ptr<ModPar_GenFilterMod> par) {
        // The count covers this opening only, even when one test opens the window several times.
        confirmed = 0;
        par->genFilterClass = filter;
        par->selectCompFunc = [this] { ++confirmed; };
        UIClass::OpenUIMod(GenFilterMod::kModName, par, "GenListMod", true);
        // The wait's result is not checked here: after 20 seconds without a window, the lookup at
        // the end returns null and the caller's assertion reports it.
        test::PumpFramesUntil([] { return Window() != nullptr && !UIClass::ModOpening(); },
                              std::chrono::seconds(20));
        for (int i = 0; i < 3; ++i) Engine::StepSeconds(0.05);
        return Window();
    }
    // A failed assertion leaves only this helper, not the test that called it, so the test's later
    // checks still run.
    void Tap(const std::string& name) {
        SceneObject* o = Window() != nullptr ? Window()->GetObjByName(name) : nullptr;
        ASSERT_NE(o, nullptr) << name;
        test::ClickAt(test::ScreenCentre(*o));
        Engine::StepSeconds(0.05);
    }
    // Needs an open window. An object that is missing or has no checkbox reads as not ticked, so
    // only a true result proves that the box exists.
    static bool Ticked(const std::string& name) {
        SceneObject* o = Window()->GetObjByName(name);
        auto* box = o != nullptr ? o->GetComponent<CheckboxBase>() : nullptr;
        return box != nullptr && box->Value;
    }
    static bool Closed() {
        return test::PumpFramesUntil([] { return Window() == nullptr; }, std::chrono::seconds(20));
    }
    // The 17 group boxes, then the flags.
    static std::vector<std::string> GroupBoxes() {
        std::vector<std::string> names;
        // Each name is the prefix plus an index from 0, such as "BtnCamp|0" to "BtnCamp|3"; 4 + 5
        // + 4 + 2 + 2 gives the 17.
        const std::pair<const char*, int> groups[] = {
            {"BtnCamp|", 4}, {"Quality|", 5}, {"AdaptIndex|", 4}, {"RoleType|", 2}, {"Gender|", 2}};
        for (const auto& [prefix, n] : groups)
            for (int i = 0; i < n; ++i) names.push_back(prefix + std::to_string(i));
        return names;
    }
    // The stored ticks of the 17 group boxes, in their order.
    std::vector<int> Stored() const {
        // Same group order and counts as `GroupBoxes`, so Quality|1 is element 4 + 1 = 5 in both.
        std::vector<int> v;
        GenFilter& f = *filter;
        for (int i = 0; i < 4; ++i) v.push_back(f.ContainCampCheck(i));
        for (int i = 0; i < 5; ++i) v.push_back(f.ContainQualityCheck(i));
        for (int i = 0; i < 4; ++i) v.push_back(f.ContainAdaptIndexCheck(i));
        for (int i = 0; i < 2; ++i) v.push_back(f.ContainRoleTypeCheck(i));
        for (int i = 0; i < 2; ++i) v.push_back(f.ContainGenderCheck(i));
        return v;
    }

    std::shared_ptr<GenFilter> filter = std::make_shared<GenFilter>();
    int confirmed = 0;
};

TEST_F(GeneralFilters, TheWindowShowsTheStoredTicksAndConfirmsEveryBoxOnce) {
    ASSERT_TRUE(ready);
    // Stored before the window opens, so the one ticked box below can only come from the filter.
    filter->SetQuality(1, 1);
    ASSERT_NE(Open(std::make_shared<ModPar_GenFilterMod>()), nullptr);
    for (const std::string& box : GroupBoxes()) EXPECT_EQ(Ticked(box), box == "Quality|1") << box;
    for (const char* flag : {"KingSigin", "Doctor", "Affair", "HideNotIn"})
        EXPECT_FALSE(Ticked(flag)) << flag;

    Tap("Gender|1");
    EXPECT_TRUE(Ticked("Gender|1")) << "a box toggles on a tap";
    EXPECT_FALSE(filter->ContainGenderCheck(1)) << "but is stored only on confirmation";
    // Clears the tick that came from the filter, so that select all starts from empty groups.
    Tap("BtnClean");
    EXPECT_FALSE(Ticked("Quality|1"));
    Tap("BtnSelectAll");
    for (const std::string& box : GroupBoxes()) EXPECT_TRUE(Ticked(box)) << box;
    EXPECT_FALSE(Ticked("HideNotIn")) << "select all leaves the listing window's own flag";
    Tap("BtnSure");
    EXPECT_EQ(Stored(), std::vector<int>(17, 1));
    EXPECT_TRUE(filter->ContainKingSiginSingleCheck() && filter->ContainDoctorSingleCheck() &&
                filter->ContainAffairSingleCheck());
    EXPECT_FALSE(filter->ContainHideNotIn());
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(Closed());
    // The confirmed filter is also saved for the account, as the same JSON the filter gives.
    EXPECT_EQ(CookieUtils::GetAccountString(GenFilter::kSaveKey, ""), filter->GetFilterData().ToJson());
    EXPECT_EQ(log->Count(LogType::Error), 0);
}

// An option the opener fixes: grey, stored at the start, refusing a tap with a notice; a cancel
// keeps what the start stored and drops the player's changes.
TEST_F(GeneralFilters, AFixedOptionRefusesATapAndACancelKeepsOnlyWhatTheStartForced) {
    ASSERT_TRUE(ready);
    auto par = std::make_shared<ModPar_GenFilterMod>();
    // A 0 at an index fixes that option unticked and a 1 leaves it free: Quality|0 refuses the tap
    // below, while Quality|2 takes it.
    par->alwaysQualitys = std::vector<int>{0, 1, 1, 1, 1};
    ASSERT_NE(Open(par), nullptr);
    EXPECT_TRUE(Window()->GetObjByName("Quality|0")->GetComponent<TezUIBase>()->GetGrayTmp());
    ASSERT_FALSE(filter->GetQualityList().IsNull());
    EXPECT_EQ(filter->GetQualityList().ToJson(), R"({"quality0":0})");
    // Emptied so that the single entry expected below is the notice of this tap.
    FlyUpText::flyUpInfoList.clear();
    Tap("Quality|0");
    EXPECT_FALSE(Ticked("Quality|0")) << "the box keeps its state";
    ASSERT_EQ(FlyUpText::flyUpInfoList.size(), 1u);
    EXPECT_EQ(FlyUpText::flyUpInfoList.front().flyUpStr, LanguageCFG::GetText("gen_filter_no_select"));
    EXPECT_NE(LanguageCFG::GetText("gen_filter_no_select"), "gen_filter_no_select")
        << "the pack has its text";
    Tap("Quality|2");
    EXPECT_TRUE(Ticked("Quality|2"));
    Tap("BtnCancel");
    EXPECT_TRUE(Closed());
    // There is no quality2 key: the tick on Quality|2 lived only in the window and went with the
    // cancel.
    EXPECT_EQ(filter->GetFilterData().ToJson(), R"({"quality":{"quality0":0}})");
    EXPECT_EQ(confirmed, 0);
    EXPECT_FALSE(filter->HasFilter()) << "a fixed option at its state is no restriction";
}

// Rows the opener switches off are hidden and the background shortens by a row each.
TEST_F(GeneralFilters, HiddenRowsShortenTheBackground) {
    ASSERT_TRUE(ready);
    // Each hidden row takes 202 off the height: 1552 - 202 = 1350 with one row off, and 1552 - 2 *
    // 202 = 1148 with two.
    const struct {
        std::vector<int> rows;
        float height;
    } cases[] = {{{1, 1, 1, 1, 1}, 1552}, {{1, 0, 1, 1, 1}, 1350}, {{0, 1, 1, 1, 0}, 1148}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        auto par = std::make_shared<ModPar_GenFilterMod>();
        par->contentInts = c.rows;
        ASSERT_NE(Open(par), nullptr);
        for (size_t n = 0; n < c.rows.size(); ++n)
            EXPECT_EQ(Window()->GetObjByName("Content" + std::to_string(n))->ActiveSelf(), c.rows[n] == 1)
                << n;
        auto* back = Window()->GetObjByName("CanvasContentBack")->GetComponent<TezUIBase>();
        EXPECT_FLOAT_EQ(back->Height.val, c.height);
        Tap("BtnCancel");
        // The next case must not start before this window is gone, or `Window` could find the old
        // one with the earlier rows.
        ASSERT_TRUE(Closed());
    }
}

}  // namespace
}  // namespace tez
