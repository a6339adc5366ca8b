// The piece selection window opened by name from its sample template through the window manager,
// with its record, over a fixture role: the strip's geometry and order, marking copies against
// the record's verdict, confirm and close, by taps at the elements' places.
#include "generals/roster/select/GenPieceSelectSimpleMod.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "generals/roster/RosterWindowTestFixture.h"
#include "platform/frame/Engine.h"
#include "platform/ui/text/TextGraphic.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/UiInput.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezUIParBase.h"
#include "ui/framework/UIClass.h"
#include "worldmap/WorldMapRegistration.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using TezJson::JsonMapper;
using Record = ModPar_GenPieceSelectSimpleMod;

constexpr const char* kGens = R"({
  "g1": {"xing": "甲", "ming": "一", "quality": 4, "camp": 1},
  "g2": {"xing": "乙", "ming": "二", "quality": 3, "camp": 1},
  "g3": {"xing": "丙", "ming": "三", "quality": 2, "camp": 2}
})";
// g1 one copy, g2 three, g3 none
constexpr const char* kRoleGens = R"({
  "g1": {"id": "g1", "lv": 5, "num": 1}, "g2": {"id": "g2", "lv": 9, "num": 3},
  "g3": {"id": "g3", "lv": 1, "num": 0}
})";

class GenPieceSelectSimpleModTest : public RosterWindowTest {
  protected:
    void SetUp() override {
        RosterWindowTest::SetUp();
        // the icon's round head of a vice
        RegisterWorldMap();
        GameCFG::SetConfigForTests("genCon", JsonMapper::ToObject(kGens));
        RoleDataClass& role = RoleDataClass::Instance();
        role.Init();
        role.DoRootChildOverride("gens", JsonMapper::ToObject(kRoleGens));
    }
    void TearDown() override {
        RoleDataClass::ResetForTests();
        RosterWindowTest::TearDown();
    }
    GenPieceSelectSimpleMod* Open(std::shared_ptr<Record> par) {
        ManagerTestFixture::Open(GenPieceSelectSimpleMod::kModName, std::move(par));
        Pump();
        return Window();
    }
    void Pump() {
        for (int i = 0; i < 20; ++i) {
            while (!bridge->waiting.empty()) {
                const std::string path = bridge->waiting.begin()->first;
                const std::string sample = path == bridge->GetModPrefabPath(GenPieceSelectSimpleMod::kModName)
                                               ? "Prefab/UI/General/GenPieceSelectSimpleMod.prefab"
                                               : path;
                bridge->Arrive(path, ReadSample(sample));
            }
            UIClass::RunMod();
            platform::Engine::StepSeconds(0.05);
        }
    }
    static GenPieceSelectSimpleMod* Window() {
        return dynamic_cast<GenPieceSelectSimpleMod*>(
            ModManage::GetModBaseByName(GenPieceSelectSimpleMod::kModName));
    }
    static void Tap(const std::string& name) {
        SceneObject* o = Window()->GetObjByName(name);
        if (o == nullptr)
            if (TezUIBase* element = TezControlBase::GetComponentByObjName(name, Window()->Object()))
                o = element->Object();
        ASSERT_NE(o, nullptr) << name;
        ClickAt(ScreenCentre(*o));
        // past the button's click interval, so that a next tap on it counts
        platform::Engine::StepSeconds(0.6);
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& item : *Window()->itemParList) names.push_back(item->objName);
        return names;
    }
    // Whether the fly-up text of the key waits or shows.
    static bool FlewUp(const std::string& key) {
        const std::string text = LanguageCFG::GetText(key);
        for (const auto& info : FlyUpText::flyUpInfoList.Get())
            if (info.flyUpStr == text) return true;
        for (const auto& shown : FlyUpText::flyUpRt.Get())
            if (shown != nullptr && shown->text == text) return true;
        return false;
    }
    static std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (const auto& item : *Window()->itemParList)
            marks.push_back(dynamic_cast<const TezUIParNormal&>(*item).selected);
        return marks;
    }
};

// One icon per copy, the 3-copy general first; a 200 px strip at 120 dots per cm gives icons
// 142.857 px wide, 160.857 px apart, 12.5 px down; a general without copies is left out.
TEST_F(GenPieceSelectSimpleModTest, TheStripShowsOneIconPerCopyMostCopiesFirst) {
    ASSERT_NE(Open(std::make_shared<Record>()), nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"GenPieceItem|g2_0", "GenPieceItem|g2_1",
                                                 "GenPieceItem|g2_2", "GenPieceItem|g1_3"}));
    EXPECT_FALSE(Window()->Canvas_Empty->ActiveSelf());

    ASSERT_NE(Window()->scrollContentTransfrom, nullptr);
    Window()->scrollContentTransfrom->SetSizeDelta({880, 200});
    Window()->RefreshStrip();
    for (size_t k = 0; k < Window()->itemParList->size(); ++k) {
        const TezUIParBase& item = *(*Window()->itemParList)[k];
        EXPECT_NEAR(item.X.val, 160.857 * static_cast<double>(k), 0.01) << k;
        EXPECT_NEAR(item.Y.val, -12.5, 1e-4) << k;
        EXPECT_NEAR(item.Width.val, 142.857, 0.001) << k;
        EXPECT_NEAR(item.Height.val, 175, 1e-4) << k;
    }
}

// The record allows one marked copy per general: a second copy of g2 is refused (the record asked
// with msgIfNot), unmarking asks nothing, and confirm hands the counts and closes on true.
TEST_F(GenPieceSelectSimpleModTest, OneCopyPerGeneralAndConfirmHandsTheCounts) {
    auto par = std::make_shared<Record>();
    int asked = 0;
    par->canSelectNextGenFunc = [&asked](const Record::CountMap& counts, const std::string& id, int num,
                                         bool msgIfNot) {
        ++asked;
        EXPECT_EQ(num, 1);
        EXPECT_TRUE(msgIfNot);
        return !counts.contains(id);
    };
    par->getSubTitleTextFunc = [](const Record::CountMap& counts) {
        return "marked " + std::to_string(counts.size());
    };
    std::vector<Record::CountMap> handed;
    bool accept = false;
    par->confirmFunc = [&](const Record::CountMap& counts) {
        handed.push_back(counts);
        return accept;
    };
    // notices wait in their list: none is made in the time of the test
    FlyUpText::creatTime = 1e6f;
    ASSERT_NE(Open(par), nullptr);

    Tap("BtnSelected");
    EXPECT_TRUE(handed.empty()) << "nothing marked: the fly-up text only";
    EXPECT_TRUE(FlewUp("GenPieceSelectSimpleMod_confirmNotSelectNull"));

    Tap("GenPieceItem|g2_0");
    Tap("GenPieceItem|g2_1");
    Tap("GenPieceItem|g1_3");
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(Window()
                  ->GetObjByName("PreText_GenCost")
                  ->GetComponentInChildren<platform::TextGraphic>(true)
                  ->text(),
              "marked 2");

    Tap("GenPieceItem|g2_0");
    EXPECT_EQ(asked, 3) << "unmarking asks nothing";
    Tap("GenPieceItem|g2_2");
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true, true}));

    Tap("BtnSelected");
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], (Record::CountMap{{"g1", 1}, {"g2", 1}}));
    EXPECT_NE(Window(), nullptr) << "a false answer keeps the window";
    accept = true;
    Tap("BtnSelected");
    Pump();
    EXPECT_EQ(Window(), nullptr);
    EXPECT_FALSE(par->confirmFunc) << "the record's disposal clears its callbacks";
}

// Close and the mask both ask cancelFunc; without one they close; the panel's own taps do not
// reach the mask.
TEST_F(GenPieceSelectSimpleModTest, CloseAndMaskAskTheCancelCallback) {
    for (const char* button : {"BtnClose", "MaskBack"}) {
        auto par = std::make_shared<Record>();
        int cancels = 0;
        par->cancelFunc = [&cancels] { return ++cancels > 1; };
        ASSERT_NE(Open(par), nullptr) << button;
        Tap("Build");
        EXPECT_EQ(cancels, 0) << button;
        if (std::string(button) == "MaskBack") {
            // a corner of the screen, off the panel
            ClickAt({20, 20});
            platform::Engine::StepSeconds(0.6);
        } else {
            Tap(button);
        }
        EXPECT_EQ(cancels, 1) << button;
        EXPECT_NE(Window(), nullptr) << button;
        if (std::string(button) == "MaskBack") {
            ClickAt({20, 20});
            platform::Engine::StepSeconds(0.6);
        } else {
            Tap(button);
        }
        Pump();
        EXPECT_EQ(Window(), nullptr) << button;
    }
}

// A record's own list is used as given, filter unasked; an empty one shows "Canvas_Empty".
TEST_F(GenPieceSelectSimpleModTest, AGivenListIsKeptAndAnEmptyOneShowsTheEmptyCanvas) {
    auto par = std::make_shared<Record>();
    par->chkGenFilterFunc = [](const GenDicCls&) { return false; };
    par->Sort();
    ASSERT_NE(par->genDicList, nullptr);
    EXPECT_TRUE(par->genDicList->empty());
    ASSERT_NE(Open(par), nullptr);
    EXPECT_TRUE(Window()->itemParList->empty());
    EXPECT_TRUE(Window()->Canvas_Empty->ActiveSelf());
}

}  // namespace
}  // namespace tez::test
