// The general selection window opened by name through the window manager with its record, its
// templates delivered from the samples, over four fixture generals: the set-up's order, filling
// and freeing slots by taps on the cards, the confirm callbacks, the long press and the record's
// own texts and disposal.
#include "generals/roster/select/GenListSelectMod.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameInfoBase.h"
#include "config/GameCFG.h"
#include "config/LanguageCFG.h"
#include "config/Rep.h"
#include "core/SingletonComponent.h"
#include "core/json/JsonMapper.h"
#include "generals/growth/base/ModPar_GeneralInfoMod.h"
#include "generals/roster/GenFilterMod.h"
#include "generals/roster/RosterWindowTestFixture.h"
#include "platform/frame/Engine.h"
#include "roledata/RoleDataClass.h"
#include "tests/support/UiInput.h"
#include "ui/controls/FlyUpText.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezControlBase.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

using platform::SceneObject;
using TezJson::JsonMapper;
using GenPtr = ModPar_GenListSelectMod::GenPtr;
using GenList = ModPar_GenListSelectMod::GenList;

constexpr const char* kGens = R"({
  "gA": {"xing": "甲", "ming": "一", "quality": 2, "camp": 1},
  "gB": {"xing": "乙", "ming": "二", "quality": 3, "camp": 1},
  "gC": {"xing": "丙", "ming": "三", "quality": 4, "camp": 2},
  "gD": {"xing": "丁", "ming": "四", "quality": 1, "camp": 2}
})";
constexpr const char* kRoleGens = R"({
  "gA": {"id": "gA", "lv": 1, "num": 1}, "gB": {"id": "gB", "lv": 5, "num": 1},
  "gC": {"id": "gC", "lv": 9, "num": 1}, "gD": {"id": "gD", "lv": 3, "num": 1}
})";

class GenListSelectModTest : public RosterWindowTest {
  protected:
    void SetUp() override {
        RosterWindowTest::SetUp();
        SceneObject::DontDestroyOnLoad(SceneObject::Create(std::string(SingletonComponentHost::HostName)));
        GameCFG::SetConfigForTests("genCon", JsonMapper::ToObject(kGens));
        GameCFG::SetConfigForTests("prefabSize",
                                   JsonMapper::ToObject(ReadSample("../tables/prefabSize.json")));
        RoleDataClass& role = RoleDataClass::Instance();
        role.Init();
        role.DoRootChildOverride("gens", JsonMapper::ToObject(kRoleGens));
        GameInfoBase::gameInfo = std::make_shared<GameInfoBase>();
        FlyUpText::flyUpInfoList.clear();
        FlyUpText::flyUpRt.clear();
        // notices wait in their list: none is made in the time of the test
        FlyUpText::creatTime = 1e6f;
    }
    void TearDown() override {
        FlyUpText::creatTime.ResetForTests();
        FlyUpText::flyUpInfoList.clear();
        FlyUpText::flyUpRt.clear();
        GameInfoBase::gameInfo = nullptr;
        RoleDataClass::ResetForTests();
        RosterWindowTest::TearDown();
    }
    static GenPtr Gen(const std::string& id) {
        const auto& gens = RoleDataClass::Instance().gens;
        return gens != nullptr ? gens->Get<GenDicCls>(id) : nullptr;
    }
    static std::shared_ptr<GenList> List(const std::vector<std::string>& ids) {
        auto list = std::make_shared<GenList>();
        for (const std::string& id : ids) list->push_back(id.empty() ? nullptr : Gen(id));
        return list;
    }
    static std::shared_ptr<ModPar_GenListSelectMod> Record(int slots, const std::vector<std::string>& init,
                                                           const std::vector<std::string>& gens) {
        auto par = std::make_shared<ModPar_GenListSelectMod>();
        par->selectNum = slots;
        par->initSelectGenList = List(init);
        par->genList = List(gens);
        return par;
    }
    // Opens the window with the record, as an opener in the game does; null when it does not open.
    GenListSelectMod* Open(std::shared_ptr<ModPar_GenListSelectMod> par) {
        ManagerTestFixture::Open(GenListSelectMod::kModName, std::move(par));
        Pump();
        return Window();
    }
    // Delivers every template asked for from the samples and runs the frames of two seconds.
    void Pump() {
        for (int i = 0; i < 40; ++i) {
            while (!bridge->waiting.empty()) {
                const std::string path = bridge->waiting.begin()->first;
                std::string sample = path;
                for (const char* window : {GenListSelectMod::kModName, GenFilterMod::kModName})
                    if (path == bridge->GetModPrefabPath(window))
                        sample = std::string("Prefab/UI/General/") + window + ".prefab";
                bridge->Arrive(path, ReadSample(sample));
            }
            UIClass::RunMod();
            platform::Engine::StepSeconds(0.05);
        }
    }
    static GenListSelectMod* Window() {
        return dynamic_cast<GenListSelectMod*>(ModManage::GetModBaseByName(GenListSelectMod::kModName));
    }
    static std::vector<std::string> Ids(const GenList& list) {
        std::vector<std::string> ids;
        for (const GenPtr& gen : list) ids.push_back(gen != nullptr ? gen->id : "");
        return ids;
    }
    static std::vector<std::string> Slots() { return Ids(Window()->slectedList); }
    // The card showing the general: cards are named by their grid position.
    static SceneObject* Card(const std::string& id) {
        const GenList& shown = *Window()->genList;
        for (size_t k = 0; k < shown.size(); ++k)
            if (shown[k]->id == id) {
                const std::string name = GenListSelectMod::kCardPrefix + std::to_string(k);
                if (SceneObject* o = Window()->GetObjByName(name)) return o;
                TezUIBase* element = TezControlBase::GetComponentByObjName(name, Window()->Object());
                return element != nullptr ? element->Object() : nullptr;
            }
        return nullptr;
    }
    static void TapCard(const std::string& id) {
        const SceneObject* o = Card(id);
        ASSERT_NE(o, nullptr) << id;
        ClickAt(ScreenCentre(*o));
        // past the click interval, so that a next tap counts
        platform::Engine::StepSeconds(0.6);
    }
    static void Tap(const std::string& name) {
        const SceneObject* o = Window()->GetObjByName(name);
        ASSERT_NE(o, nullptr) << name;
        ClickAt(ScreenCentre(*o));
        platform::Engine::StepSeconds(0.6);
    }
    // Held for that long in frames of 0.05 s, as a finger stays down.
    static void Hold(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) platform::Engine::StepSeconds(0.05);
    }
    static std::vector<std::string> FlyUps() {
        std::vector<std::string> texts;
        for (const auto& shown : FlyUpText::flyUpRt.Get())
            if (shown != nullptr) texts.push_back(shown->text);
        for (const FlyUpInfo& waiting : FlyUpText::flyUpInfoList.Get()) texts.push_back(waiting.flyUpStr);
        return texts;
    }
};

// Slotted generals first by slot, then those the single check accepts, then by level; the
// caller's own list is the one sorted.
TEST_F(GenListSelectModTest, TheSetUpSortsTheCallersList) {
    struct Case {
        const char* name;
        bool refuseC;
        bool autoSort;
        std::vector<std::string> order;
    };
    for (const Case& c : {Case{"C refused", true, true, {"gA", "gB", "gC"}},
                          Case{"both accepted: by level", false, true, {"gA", "gC", "gB"}},
                          Case{"no sort", true, false, {"gC", "gB", "gA"}}}) {
        auto par = Record(3, {"gA"}, {"gC", "gB", "gA"});
        if (c.refuseC) par->canSelectSingleFunc = [](const GenPtr& gen, bool) { return gen->id != "gC"; };
        par->genList_autoSort = c.autoSort;
        const auto callers = par->genList;
        ASSERT_NE(Open(par), nullptr) << c.name;
        EXPECT_EQ(Ids(*callers), c.order) << c.name;
        EXPECT_EQ(Window()->genList, callers) << c.name;
        EXPECT_EQ(Slots(), (std::vector<std::string>{"gA", "", ""})) << c.name;
        Window()->ReleaseMe();
        Pump();
        EXPECT_TRUE(callers->empty()) << c.name << ": the record's disposal empties the caller's list";
    }
}

// A tap fills the free slot, a tap on a full window tells the limit and changes nothing, a tap
// on a slotted card frees it without asking, and a refusing check leaves the slots.
TEST_F(GenListSelectModTest, TapsFillAndFreeSlotsWithinTheLimitAndTheCheck) {
    auto par = Record(3, {"gA", "gB"}, {"gA", "gB", "gC", "gD"});
    std::vector<bool> asked;
    par->canSelectSingleFunc = [&asked](const GenPtr& gen, bool msgIfNot) {
        if (msgIfNot) asked.push_back(gen->id != "gD");
        return gen->id != "gD";
    };
    ASSERT_NE(Open(par), nullptr);
    TapCard("gC");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"gA", "gB", "gC"}));
    TapCard("gD");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"gA", "gB", "gC"}));
    EXPECT_EQ(FlyUps(), std::vector<std::string>{LanguageCFG::GetText("select_limit", Rep::GetRep("p0", 3))});

    asked.clear();
    TapCard("gA");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "gB", "gC"}));
    EXPECT_TRUE(asked.empty()) << "freeing asks nothing";
    TapCard("gD");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "gB", "gC"}));
    EXPECT_EQ(asked, std::vector<bool>{false}) << "asked with msgIfNot true, and refused";
    TapCard("gA");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"gA", "gB", "gC"}));
}

// Confirm hands the slot list itself, nulls included, to the list callback, else the first
// slot to the single callback; a false answer keeps the window, no slot shows a notice.
TEST_F(GenListSelectModTest, ConfirmHandsTheSlotsAndARefusalKeepsTheWindow) {
    struct Case {
        const char* name;
        int slots;
        bool listCallback;
        bool answer;
        std::vector<std::string> handed;
        bool closes;
    };
    for (const Case& c :
         {Case{"list", 3, true, true, {"gA", "", "gB"}, true}, Case{"single", 3, false, true, {"gA"}, true},
          Case{"refused", 3, true, false, {"gA", "", "gB"}, false},
          Case{"no slots", 0, true, true, {}, false}}) {
        auto par = Record(c.slots,
                          c.slots > 0 ? std::vector<std::string>{"gA", "", "gB"} : std::vector<std::string>{},
                          {"gA", "gB", "gC"});
        std::vector<std::string> handed;
        if (c.listCallback)
            par->selectListCompFunc_RtnLegalOrNot = [&, answer = c.answer](const GenList& slots) {
                handed = Ids(slots);
                return answer;
            };
        else
            par->selectSingleCompFunc_RtnLegalOrNot = [&, answer = c.answer](const GenPtr& first) {
                handed = Ids({first});
                return answer;
            };
        FlyUpText::flyUpInfoList.clear();
        FlyUpText::flyUpRt.clear();
        ASSERT_NE(Open(par), nullptr) << c.name;
        Tap("BtnConfirm");
        Pump();
        EXPECT_EQ(handed, c.handed) << c.name;
        EXPECT_EQ(Window() == nullptr, c.closes) << c.name;
        if (c.slots == 0)
            EXPECT_EQ(FlyUps(),
                      std::vector<std::string>{LanguageCFG::GetText("GenListSelectMod_selectNull")});
        if (Window() != nullptr) {
            Tap("Btn_Close");
            Pump();
        }
        EXPECT_EQ(Window(), nullptr) << c.name;
        EXPECT_FALSE(par->selectListCompFunc_RtnLegalOrNot || par->selectSingleCompFunc_RtnLegalOrNot)
            << c.name << ": callbacks cleared on disposal";
    }
}

// A press of a second on a card opens the general's information to follow it, as a window
// beside this one; a shorter press opens nothing.
TEST_F(GenListSelectModTest, ALongPressOpensTheGeneralsInformation) {
    ASSERT_NE(Open(Record(3, {}, {"gA", "gB"})), nullptr);
    UIClass::pendingModList.clear();
    const SceneObject* card = Card("gB");
    ASSERT_NE(card, nullptr);
    PressAt(ScreenCentre(*card));
    Hold(0.5);
    Release();
    EXPECT_TRUE(UIClass::pendingModList.empty());

    platform::Engine::StepSeconds(0.6);
    PressAt(ScreenCentre(*card));
    Hold(1.1);
    ASSERT_EQ(UIClass::pendingModList.size(), 1u);
    const auto& request = UIClass::pendingModList[0];
    EXPECT_EQ(request->modName, "GeneralInfoMod");
    EXPECT_EQ(request->opener, GenListSelectMod::kModName);
    EXPECT_FALSE(request->single);
    auto info = std::dynamic_pointer_cast<ModPar_GeneralInfoMod>(request->modPar);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->genId, "gB");
    EXPECT_TRUE(info->isRef);
    EXPECT_TRUE(info->genList.empty());
    Release();
}

// The filter window's confirmation redraws the grid: a slotted general filtered out leaves the
// grid and keeps its slot.
TEST_F(GenListSelectModTest, AConfirmedFilterRedrawsTheGridAndKeepsTheSlots) {
    ASSERT_NE(Open(Record(3, {"gA"}, {"gA", "gB", "gC"})), nullptr);
    Tap("Btn_SelectType");
    Pump();
    auto* filter = dynamic_cast<GenFilterMod*>(ModManage::GetModBaseByName(GenFilterMod::kModName));
    ASSERT_NE(filter, nullptr);
    for (const char* name : {"Quality|4", "BtnSure"}) {
        const SceneObject* o = filter->GetObjByName(name);
        ASSERT_NE(o, nullptr) << name;
        ClickAt(ScreenCentre(*o));
        Pump();
    }
    ASSERT_EQ(ModManage::GetModBaseByName(GenFilterMod::kModName), nullptr);
    ASSERT_EQ(Window()->itemParList->size(), 1u);
    EXPECT_NE(Window()->GetObjByName("GenCard|0"), nullptr);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"gA", "", ""}));
}

// Initial generals past the slots are ignored, never written outside them.
TEST_F(GenListSelectModTest, InitialGeneralsPastTheSlotsAreIgnored) {
    ASSERT_NE(Open(Record(2, {"gA", "gB", "gC"}, {"gA", "gB", "gC"})), nullptr);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"gA", "gB"}));
}

// The record's texts and verdicts by themselves, and what its disposal drops.
TEST_F(GenListSelectModTest, TheRecordsDefaultTextsVerdictsAndDisposal) {
    ModPar_GenListSelectMod par;
    EXPECT_TRUE(par.genList_autoSort);
    EXPECT_EQ(par.GetTitle(), LanguageCFG::GetText("GenListSelectMod_titleDef"));
    par.selectStyle = 1;
    EXPECT_EQ(par.GetSelectNumInfo(0), LanguageCFG::GetText("GenListSelectMod_downTextMulNoNumLmit"));
    par.selectNum = 3;
    EXPECT_EQ(par.GetSelectNumInfo(1),
              LanguageCFG::GetText("GenListSelectMod_downTextDef", Rep::GetRep("curNum", 1, "maxNum", 3)));
    par.downText = "fixed";
    EXPECT_EQ(par.GetSelectNumInfo(1), "fixed");
    EXPECT_EQ(par.GetSeletTopLmtMsg(), LanguageCFG::GetText("select_limit", Rep::GetRep("p0", 3)));
    EXPECT_TRUE(par.doSelectCompFunc({}));
    bool gotNull = false;
    par.selectSingleCompFunc_RtnLegalOrNot = [&](const GenPtr& first) {
        gotNull = first == nullptr;
        return false;
    };
    EXPECT_FALSE(par.doSelectCompFunc({}));
    EXPECT_TRUE(gotNull) << "an empty list hands null";

    const auto gens = List({"gA"}), init = List({"gA"});
    par.genList = gens;
    par.initSelectGenList = init;
    par.canGenShowFunc = [](const std::string&, const GenPtr&) { return false; };
    par.Dispose();
    EXPECT_TRUE(gens->empty() && init->empty());
    EXPECT_EQ(par.genList, nullptr);
    EXPECT_FALSE(par.selectSingleCompFunc_RtnLegalOrNot || par.canGenShowFunc);
    EXPECT_TRUE(par.CanGenShow("gA", nullptr));
}

}  // namespace
}  // namespace tez::test
