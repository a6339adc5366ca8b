/*
 * Checks that the names used by templates and openers resolve once the roster is registered, and
 * that the filter button's two images follow the state of a filter. The fixture registers before
 * each test body runs. The second test puts a button and its control on one scene object and calls
 * the control by hand after each change to a filter.
 */
#include "generals/roster/GeneralsRosterRegistration.h"

#include <gtest/gtest.h>

#include <string>

#include "generals/growth/base/GenExpFilter.h"
#include "generals/roster/BtnFilterControl.h"
#include "generals/roster/GenDetailUIControl.h"
#include "generals/roster/GenFilterMod.h"
#include "generals/roster/base/GenFilter.h"
#include "platform/assets/ComponentTypes.h"
#include "ui/controls/ControlsTestFixture.h"
#include "ui/controls/RunObjDetail.h"
#include "ui/controls/SimpleButton.h"
#include "ui/framework/ModPar.h"
#include "ui/framework/WindowClasses.h"

namespace tez::test {
namespace {

class GeneralsRoster : public ControlsTest {
  protected:
    // GoogleTest builds a new fixture for each test, so this runs once per test and relies on a
    // repeated registration changing nothing.
    GeneralsRoster() { RegisterGeneralsRoster(); }
};

// The templates and openers find every class by its name; the item cells' detail of a general
// reaches the roster's tip.
TEST_F(GeneralsRoster, EveryWindowRecordAndWidgetIsKnownByName) {
    EXPECT_NE(WindowClasses::Find(GenFilterMod::kModName), nullptr);
    EXPECT_NE(platform::ComponentTypes::Find(GenFilterMod::kModName), nullptr);
    EXPECT_NE(ModPar::FindClass("ModPar_GenFilterMod"), nullptr);
    EXPECT_NE(platform::ComponentTypes::Find(BtnFilterControl::NAME), nullptr);
    EXPECT_NE(platform::ComponentTypes::Find(GenDetailUIControl::NAME), nullptr);
    // The text must name the registration's source: a hook installed from elsewhere would fail
    // here even if it worked.
    EXPECT_NE(RunObjDetail::genDetailShowUI.InstalledAt().find("GeneralsRosterRegistration"),
              std::string::npos);
}

// The button's look follows whether the filter restricts anything, pressed or not.
TEST_F(GeneralsRoster, TheFilterButtonShowsWhetherTheFilterRestricts) {
    platform::SceneObject* o = Box("Btn_SelectType", nullptr, 120, 60);
    auto* button = o->AddComponent<SimpleButton>();
    auto* control = o->AddComponent<BtnFilterControl>();
    GenFilter filter;
    control->RefFilterBtn(filter);
    EXPECT_EQ(button->DefImageName, "Image/UI/Public/Common[btn_l_shaixuan1]");
    EXPECT_EQ(button->DownImageNmae, "Image/UI/Public/Common[btn_l_shaixuan1]");
    // One ticked flag is enough: without an always array, kingSigin at 1 touches the aptitude
    // group, though no box of any group is stored.
    filter.SetKingSigin(1);
    control->RefFilterBtn(filter);
    EXPECT_EQ(button->DefImageName, "Image/UI/Public/Common[btn_l_shaixuan0]");
    EXPECT_EQ(button->DownImageNmae, "Image/UI/Public/Common[btn_l_shaixuan0]");

    // The inheritance filter's look: only zeros stored restrict nothing.
    GenExpFilter inheritance;
    for (int c = 0; c < 4; ++c) inheritance.SetCamp(c, 0);
    control->RefFilterBtn1(inheritance);
    EXPECT_EQ(button->DefImageName, "Image/UI/Public/Common[btn_l_shaixuan1]");
    EXPECT_EQ(button->DownImageNmae, "Image/UI/Public/Common[btn_l_shaixuan1]");
    // The camps still hold 0; a single 1 stored in another group makes the filter count as
    // restricting.
    inheritance.SetSex(1, 1);
    control->RefFilterBtn1(inheritance);
    EXPECT_EQ(button->DefImageName, "Image/UI/Public/Common[btn_l_shaixuan0]");
}

}  // namespace
}  // namespace tez::test
