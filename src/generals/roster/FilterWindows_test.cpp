// The equipment filter's and the experience-inheritance filter's windows opened by name from their
// sample templates through the window manager, with the roster's and the controls' registrations
// and the sample texts; every box and button reached by a tap at its place on the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/CookieUtils.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/tables/GenCFG.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "generals/growth/base/GenExpFilter.h"
#include "generals/roster/GenExpFilterMod.h"
#include "generals/roster/ModPar_GenExpFilterMod.h"
#include "generals/roster/PropEquipFilterMod.h"
#include "generals/roster/RosterWindowTestFixture.h"
#include "generals/roster/base/PropEquipFilter.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/scene/Screen.h"
#include "roledata/GenDicCls.h"
#include "tests/support/UiInput.h"
#include "ui/controls/CheckboxBase.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/ModManage.h"

namespace tez::test {
namespace {

using TezJson::JsonData;
using TezJson::JsonMapper;

// The boxes of the inheritance window, in the order of its confirmation's writes.
const std::vector<std::pair<std::string, int>> kGenExpGroups = {
    {"BtnCamp|", 4}, {"Type|", 2}, {"State|", 5}, {"Jieduan|", 6}, {"Sex|", 2}};

// Keeps the filter and the action counter that the inheritance window works on, and drives the
// windows from outside: open by name, tap, wait for closing. The helpers that return a window or a
// flag leave it to the test to check the result.
class FilterWindowsTest : public RosterWindowTest {
  protected:
    void SetUp() override {
        RosterWindowTest::SetUp();
        platform::SceneObject::DontDestroyOnLoad(
            platform::SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        CookieUtils::ForceInitDataList(nullptr);
    }
    // Gives null when the window has not appeared within the limit or is of another type than T,
    // so each test asserts on the result before using it.
    template <class T>
    T* OpenWindow(const std::string& modName, std::shared_ptr<ModPar> par = nullptr) {
        Open(modName, std::move(par));
        const std::string path = bridge->GetModPrefabPath(modName);
        // The template's text is delivered only if the bridge has an open request for it;
        // otherwise there is nothing to answer.
        if (bridge->waiting.contains(path))
            bridge->Arrive(path, ReadSample("Prefab/UI/General/" + modName + ".prefab"));
        UIClass::RunMod();
        // A window may be found by name while the opening is still under way, so both conditions
        // have to hold before a tap is sent.
        StepUntil([&] { return ModManage::GetModBaseByName(modName) != nullptr && !UIClass::ModOpening(); },
                  60);
        platform::Engine::Step(2);
        return dynamic_cast<T*>(ModManage::GetModBaseByName(modName));
    }
    // A tap at the element's place on the screen, as the player's.
    static void Tap(const TezModBase& mod, const std::string& name) {
        const platform::SceneObject* o = mod.GetObjByName(name);
        // A failed assertion returns from Tap only; the calling test goes on with its next line.
        ASSERT_NE(o, nullptr) << name;
        // Built from the element up to the root by putting each parent's name in front.
        std::string path = o->Name();
        for (const platform::SceneObject* p = o->Parent(); p != nullptr; p = p->Parent())
            path = p->Name() + "/" + path;
        Click(path);
    }
    static bool Ticked(const TezModBase& mod, const std::string& name) {
        const platform::SceneObject* o = mod.GetObjByName(name);
        const auto* box = o != nullptr ? o->GetComponent<CheckboxBase>() : nullptr;
        EXPECT_NE(box, nullptr) << name;
        // A box that is not found is reported above and then read as unticked, so the rest of the
        // boxes are still checked.
        return box != nullptr && box->Value;
    }
    // The names of the ticked boxes of the inheritance window.
    static std::vector<std::string> TickedGenExpBoxes(const TezModBase& mod) {
        // The names come out by group and then by index, whatever the order of the taps, so tests
        // can compare with a fixed list.
        std::vector<std::string> names;
        for (const auto& [prefix, count] : kGenExpGroups)
            for (int i = 0; i < count; ++i)
                if (Ticked(mod, prefix + std::to_string(i))) names.push_back(prefix + std::to_string(i));
        return names;
    }
    static bool Closed(const std::string& modName) {
        // Polls because the window need not be gone right after the tap. Tests call this before
        // they read the action counter.
        return StepUntil([&] { return ModManage::GetModBaseByName(modName) == nullptr; }, 120);
    }
    // The inheritance window over a filter with "sex1" stored 1, its action counted.
    GenExpFilterMod* OpenGenExp() {
        // Stored before the window opens, so that it has a tick to show. It also makes "sex" the
        // first group, and "sex1" its first key, in the filter's text.
        filter->SetSex(1, 1);
        auto par = std::make_shared<ModPar_GenExpFilterMod>();
        par->genFilterClass = filter;
        par->selectCompFunc = [this] { ++actions; };
        return OpenWindow<GenExpFilterMod>(GenExpFilterMod::kModName, par);
    }
    static std::string Stored(const char* key) { return CookieUtils::GetAccountString(key); }

    // Made with the fixture, once per test and before SetUp. The window gets this same object, so
    // a test sees its writes directly.
    std::shared_ptr<GenExpFilter> filter = std::make_shared<GenExpFilter>();
    int actions = 0;
};

TEST_F(FilterWindowsTest, TheInheritanceWindowShowsTheStoredTicksAndItsConfirmationWritesEveryBoxOnce) {
    GenExpFilterMod* mod = OpenGenExp();
    ASSERT_NE(mod, nullptr);
    EXPECT_EQ(TickedGenExpBoxes(*mod), std::vector<std::string>{"Sex|1"});

    Tap(*mod, "BtnCamp|2");
    Tap(*mod, "State|4");
    // Unticks the one stored box, so the confirmation has to write a 0 over a 1 as well as new
    // ticks.
    Tap(*mod, "Sex|1");
    EXPECT_EQ(TickedGenExpBoxes(*mod), (std::vector<std::string>{"BtnCamp|2", "State|4"}));
    EXPECT_EQ(filter->GetFilterData().ToJson(), R"({"sex":{"sex1":1}})")
        << "nothing written before confirming";
    Tap(*mod, "BtnSure");

    // Every key of every group, in the confirmation's order, and the settings hold the last text.
    EXPECT_EQ(
        filter->GetFilterData().ToJson(),
        R"({"sex":{"sex1":0,"sex0":0},"camp":{"camp0":0,"camp1":0,"camp2":1,"camp3":0},)"
        R"("leixing":{"leixing0":0,"leixing1":0},)"
        R"("zhuangtai":{"zhuangtai0":0,"zhuangtai1":0,"zhuangtai2":0,"zhuangtai3":0,"zhuangtai4":1},)"
        R"("jieduan":{"jieduan0":0,"jieduan1":0,"jieduan2":0,"jieduan3":0,"jieduan4":0,"jieduan5":0}})");
    const JsonData saved = JsonMapper::ToObject(Stored(GenExpFilter::kSaveKey));
    int keys = 0;
    for (const JsonData& group : saved.Values()) keys += group.Count();
    // 4 camps, 2 types, 5 states, 6 stages and 2 sexes make 19, one key for each box.
    EXPECT_EQ(keys, 19);
    // Comparing texts also checks that the saved keys are in the same order as those in memory.
    EXPECT_EQ(saved.ToJson(), filter->GetFilterData().ToJson());
    EXPECT_TRUE(Closed(GenExpFilterMod::kModName));
    EXPECT_EQ(actions, 1);
}

TEST_F(FilterWindowsTest, CancellingTheInheritanceWindowAfterTapsLeavesTheFilterAndRunsNothing) {
    GenExpFilterMod* mod = OpenGenExp();
    ASSERT_NE(mod, nullptr);
    // Taken after opening, so the stored "sex1" belongs to the baseline and opening itself is not
    // counted as a change.
    const std::string before = filter->GetFilterData().ToJson();
    const std::string storedBefore = Stored(GenExpFilter::kSaveKey);
    Tap(*mod, "Type|0");
    // A single tick and a bulk change are both pending when the window is cancelled; neither may
    // reach the filter or the settings.
    Tap(*mod, "BtnSelectAll");
    Tap(*mod, "BtnCancel");
    EXPECT_TRUE(Closed(GenExpFilterMod::kModName));
    EXPECT_EQ(filter->GetFilterData().ToJson(), before);
    EXPECT_EQ(Stored(GenExpFilter::kSaveKey), storedBefore);
    EXPECT_EQ(actions, 0);
}

TEST_F(FilterWindowsTest, SelectAllThenConfirmLetsEveryGeneralThroughYetCountsAsAFilter) {
    // Camp 5 lies above the last camp box, index 3, and still has to pass when every box is
    // ticked.
    GameCFG::SetConfigForTests("genCon", JsonMapper::ToObject(R"({
        "a":{"camp":0,"roleType":0,"gender":0}, "b":{"camp":3,"roleType":1,"gender":1},
        "c":{"camp":5,"roleType":1,"gender":0}})"));
    // The three differ in break_times and awake_times too, so a pass does not hang on one stage of
    // growth.
    std::vector<GenDicCls> gens(3);
    gens[0].id = "a";
    gens[1].id = "b";
    gens[1].break_times = 12;
    gens[1].awake_times = 4;
    gens[2].id = "c";
    gens[2].break_times = 3;
    GenExpFilterMod* mod = OpenGenExp();
    ASSERT_NE(mod, nullptr);
    // Removes the stored "Sex|1" tick first, so the 19 counted below all come from select all.
    Tap(*mod, "BtnClean");
    EXPECT_TRUE(TickedGenExpBoxes(*mod).empty());
    Tap(*mod, "BtnSelectAll");
    EXPECT_EQ(TickedGenExpBoxes(*mod).size(), 19u);
    Tap(*mod, "BtnSure");
    EXPECT_TRUE(Closed(GenExpFilterMod::kModName));
    for (const GenDicCls& gen : gens) EXPECT_TRUE(filter->CaseMatchFilter(gen)) << gen.id;
    // Stored ticks count even when they exclude nobody: every general passed just above, and the
    // answer is still true.
    EXPECT_TRUE(filter->HasFilter());
    EXPECT_EQ(actions, 1);
}

TEST_F(FilterWindowsTest, TheEquipmentWindowShowsTheRunsFilterAndItsConfirmationStoresEveryBox) {
    // This filter is reached through static calls, so the window gets no parameter and the value
    // has to be set before it opens. That is why "quality1" comes first in the expected text.
    PropEquipFilter::SetQuality(1, 1);
    auto* mod = OpenWindow<PropEquipFilterMod>(PropEquipFilterMod::kModName);
    ASSERT_NE(mod, nullptr);
    std::vector<std::string> ticked;
    // All ten boxes are asked, so the comparison below also proves that the other nine start
    // unticked.
    for (const char* name : {"Quality|0", "Quality|1", "Quality|2", "Quality|3", "Quality|4", "Quality|5",
                             "RoleType|0", "RoleType|1", "Zhuanshu", "HideNotIn"})
        if (Ticked(*mod, name)) ticked.push_back(name);
    EXPECT_EQ(ticked, std::vector<std::string>{"Quality|1"});

    // Select all and clean leave "HideNotIn" alone and store nothing.
    Tap(*mod, "HideNotIn");
    Tap(*mod, "BtnSelectAll");
    EXPECT_TRUE(Ticked(*mod, "Zhuanshu"));
    Tap(*mod, "BtnClean");
    EXPECT_TRUE(Ticked(*mod, "HideNotIn"));
    EXPECT_FALSE(Ticked(*mod, "Quality|1"));
    // The box was cleared on the window, yet the filter still holds the quality: ticks reach it
    // only on confirming.
    EXPECT_TRUE(PropEquipFilter::ContainQualityCheck(1));
    Tap(*mod, "Quality|4");
    Tap(*mod, "RoleType|1");
    Tap(*mod, "BtnSure");
    EXPECT_TRUE(Closed(PropEquipFilterMod::kModName));

    // The two taps after the clean give quality4 and roleType1, and the surviving "HideNotIn"
    // gives the last 1. The old quality1 is written back to 0 rather than dropped.
    const std::string expected =
        R"({"quality":{"quality1":0,"quality0":0,"quality2":0,"quality3":0,"quality4":1,"quality5":0},)"
        R"("roleType":{"roleType0":0,"roleType1":1},"zhuanshu":0,"hideNotIn":1})";
    EXPECT_EQ(PropEquipFilter::GetFilterData().ToJson(), expected);
    EXPECT_EQ(Stored(PropEquipFilter::kSaveKey), expected);
}

}  // namespace
}  // namespace tez::test
