// The roster window from the built pack over the stand-in's sample role, opened by name as the
// program opens it (its main-screen bar comes later), with start-up's registrations: its tabs,
// column titles, filter button and rows reached by taps injected through the event system.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "generals/growth/base/ModPar_GeneralInfoMod.h"
#include "generals/roster/GenFilterMod.h"
#include "generals/roster/list/GenListMod.h"
#include "main/BuiltPackTestFixture.h"
#include "main/PreviewJob.h"
#include "platform/frame/Engine.h"
#include "tests/support/FramePump.h"
#include "tests/support/UiInput.h"
#include "ui/controls/TabListBase.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez {
namespace {

using platform::LogType;
using platform::SceneObject;

class Roster : public test::BuiltPackWindowTest {
  protected:
    static GenListMod* Window() {
        return dynamic_cast<GenListMod*>(ModManage::GetModBaseByName(GenListMod::kModName));
    }
    static bool Within(const std::function<bool()>& done) {
        return test::PumpFramesUntil(done, std::chrono::seconds(20));
    }
    static void TapAt(SceneObject* o) {
        ASSERT_NE(o, nullptr);
        test::ClickAt(test::ScreenCentre(*o));
        // past the buttons' click interval
        for (int i = 0; i < 12; ++i) platform::Engine::StepSeconds(0.05);
    }
    static void Tap(const std::string& name) { TapAt(Find(name)); }
    // By the element's name: the list's rows are named by their records, not by their objects.
    static SceneObject* Find(const std::string& name) {
        if (SceneObject* o = Window()->GetObjByName(name)) return o;
        TezUIBase* element = TezControlBase::GetComponentByObjName(name, Window()->Object());
        return element != nullptr ? element->Object() : nullptr;
    }
    static std::vector<std::string> Order() {
        std::vector<std::string> ids;
        for (const auto& gen : Window()->genList) ids.push_back(gen->id);
        return ids;
    }
};

TEST_F(Roster, TheRosterOpensByNameAndItsTitlesTabsAndRowsAnswerTaps) {
    ASSERT_TRUE(ready);
    std::ostringstream why;
    ASSERT_TRUE(PreviewJob::LoadSampleRole(TEZ_STANDIN_ANSWER_DIR, why)) << why.str();
    // the red point's template, which the start-up preloads
    const std::vector<std::string> preload = {"Prefab/Control/Component/redPoint.prefab"};
    UIClass::PreloadPrefab(preload);
    ASSERT_TRUE(Within([&] { return UIClass::PreloadPrefabDone(preload); }));
    UIClass::OpenUIMod(GenListMod::kModName, nullptr, "MainUIMod", true);
    ASSERT_TRUE(Within([] { return Window() != nullptr && Window()->isInit && !UIClass::ModOpening(); }));
    ASSERT_TRUE(Within([] { return Find("GenItem|g_guanyu") != nullptr; }));
    EXPECT_EQ(Window()->genList.size(), 13u) << "every general of the sample role";

    // the command column: higher first
    Tap("Canvas_Title0|4");
    ASSERT_GE(Order().size(), 2u);
    EXPECT_EQ(Window()->atrName, "cmd");
    EXPECT_EQ(Window()->atrType, 0);

    // the vice tab: its row opens the general on the vice pane
    TapAt(Window()->TabList->GetTabGameObject(3));
    EXPECT_EQ(Window()->showType, 3);
    EXPECT_FALSE(Window()->isSubSort) << "a tab change goes back to the default order";
    ASSERT_TRUE(Within([] { return Find("GenItem|g_guanyu") != nullptr; }));
    UIClass::pendingModList.clear();
    // on the row's head, away from its vice slots, which take their own taps
    TapAt(Find("GenItem|g_guanyu")->FindChild("CanvasHead"));
    ASSERT_FALSE(UIClass::pendingModList.empty());
    auto par = std::dynamic_pointer_cast<ModPar_GeneralInfoMod>(UIClass::pendingModList[0]->modPar);
    ASSERT_NE(par, nullptr);
    EXPECT_EQ(par->genId, "g_guanyu");
    EXPECT_EQ(par->tabIndex, ModPar_GeneralInfoMod::kTabVices);
    UIClass::pendingModList.clear();

    // the filter button opens the filter over the window's filter
    Tap("Btn_SelectType");
    ASSERT_TRUE(Within([] { return ModManage::GetModBaseByName(GenFilterMod::kModName) != nullptr; }));
    // the information window is not built yet: its open says so, and nothing else goes wrong
    EXPECT_EQ(log->Count(LogType::Error), log->Count(LogType::Error, "_modName = GeneralInfoMod"));
}

}  // namespace
}  // namespace tez
