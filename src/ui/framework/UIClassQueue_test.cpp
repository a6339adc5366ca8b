#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationEvent.h"
#include "core/Notice.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/frame/Engine.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"
#include "ui/framework/WindowClasses.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::LogType;
using Names = std::vector<std::string>;

class UIClassQueue : public ManagerTestFixture {};

// The screen rule on a window's root, as a template writes it.
class SampleByScreen : public ByScreen {
  public:
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("decGameCanvasX", &SampleByScreen::decGameCanvasX)
            .Field("decGameCanvasY", &SampleByScreen::decGameCanvasY);
    }
};

TEST_F(UIClassQueue, ANewWindowIsPlacedOffTheGameCanvasOffsetOnTheAxesItsScreenRuleNames) {
    platform::ComponentTypes::Register<SampleByScreen>("SampleByScreen");
    TezSceneBase::gameCanvasX = 40;
    TezSceneBase::gameCanvasY = 90;
    struct Case {
        const char* name;
        const char* rule;
        platform::Vector2 place;
    } cases[] = {
        {"NoRuleMod", "", {0, 0}},
        {"ByXMod", R"(, {"type": "SampleByScreen"})", {-40, 0}},
        {"ByYMod",
         R"(, {"type": "SampleByScreen", "fields": {"decGameCanvasX": false, "decGameCanvasY": true}})",
         {0, -90}},
        {"ByBothMod", R"(, {"type": "SampleByScreen", "fields": {"decGameCanvasY": true}})", {-40, -90}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.name, nullptr, true, -1);
        bridge->Arrive(
            bridge->GetModPrefabPath(c.name),
            std::string(R"({"name": ")") + c.name +
                R"(", "rect": {}, "components": [{"type": "ScriptedMod", "fields": {"MODNAME": ")" + c.name +
                R"("}})" + c.rule + "]}");
        UIClass::RunMod();
        Engine::Step();
        ASSERT_NE(Window(c.name), nullptr);
        EXPECT_EQ(platform::RectTransform::Of(*Window(c.name)->Object()).AnchoredPosition(), c.place);
    }
    TezSceneBase::gameCanvasX = 0;
    TezSceneBase::gameCanvasY = 0;
}

TEST_F(UIClassQueue, TwoSingleOpensBeforeTheTemplateMakeOneWindowWithTheFirstRecord) {
    auto first = std::make_shared<ModPar>();
    Open("BagMod", first);
    Open("BagMod", std::make_shared<ModPar>());
    EXPECT_EQ(UIClass::GetPendingModCount(), 1);
    EXPECT_EQ(bridge->asked, Names{"Prefab/UI/BagMod.prefab"});
    bridge->ArriveMod("BagMod");
    Engine::Step();
    ASSERT_EQ(Stack(), Names{"BagMod"});
    EXPECT_EQ(Window("BagMod")->modPar, first);
    EXPECT_EQ(UIClass::GetPendingModCount(), 0);
    EXPECT_FALSE(UIClass::ModOpening());
}

TEST_F(UIClassQueue, ReopeningASingleWindowMovesTheSameInstanceToTheTopWithTheNewRecord) {
    OpenNow("BagMod");
    OpenNow("ShopMod");
    ScriptedMod* bag = Window("BagMod");
    auto again = std::make_shared<ModPar>();
    LogCapture log;
    Open("BagMod", again);
    Engine::Step();
    EXPECT_EQ(Stack(), (Names{"ShopMod", "BagMod"}));
    EXPECT_EQ(Window("BagMod"), bag);
    EXPECT_EQ(bag->modPar, again);
    EXPECT_EQ(bag->parCount, 2);
    EXPECT_EQ(bag->Object()->GetSiblingIndex(), gameCanvas->ChildCount() - 1);
    EXPECT_EQ(log.Count(LogType::Warning, "找到了老模块，没有重新创建：BagMod"), 1);
    EXPECT_EQ(log.Count(LogType::Warning, "模块 SerializationDone() 方法执行完毕"), 0);
    EXPECT_TRUE(bag->GetIsTopMod());
    EXPECT_FALSE(Window("ShopMod")->GetIsTopMod());
}

TEST_F(UIClassQueue, TheTopWindowsAnswerHoldsOrDropsARequest) {
    struct Case {
        int answer;
        int pendingAfter;
        Names stackAfter;
    };
    const Case cases[] = {{2, 1, {"MainMod"}}, {0, 0, {"MainMod"}}, {1, 0, {"MainMod", "BagMod"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        UIClass::CloseAllUIMod(2);
        UIClass::PositiveCloseAllPendingUIMode();
        OpenNow("MainMod");
        ScriptedMod::openAnswers["BagMod"] = c.answer;
        OpenNow("BagMod");
        EXPECT_EQ(UIClass::GetPendingModCount(), c.pendingAfter);
        EXPECT_EQ(Stack(), c.stackAfter);
    }
    // The held request opens on the first attempt after the top window answers otherwise.
    UIClass::CloseAllUIMod(2);
    OpenNow("MainMod");
    ScriptedMod::openAnswers["BagMod"] = 2;
    OpenNow("BagMod");
    Open("ShopMod");
    bridge->ArriveMod("ShopMod");
    Engine::Step();
    EXPECT_EQ(Stack(), Names{"MainMod"}) << "a held request holds back the later ones";
    ScriptedMod::openAnswers["BagMod"] = 1;
    UIClass::RunMod();
    Engine::Step();
    UIClass::RunMod();
    Engine::Step();
    EXPECT_EQ(Stack(), (Names{"MainMod", "BagMod", "ShopMod"}));
}

TEST_F(UIClassQueue, RequestsOpenInQueueOrderWhenALaterTemplateArrivesFirst) {
    Open("AMod");
    Open("BMod");
    Open("CMod");
    bridge->ArriveMod("AMod");
    bridge->ArriveMod("CMod");
    Engine::Step();
    UIClass::RunMod();
    Engine::Step();
    EXPECT_EQ(Stack(), Names{"AMod"});
    bridge->ArriveMod("BMod");
    Engine::Step();
    EXPECT_EQ(Stack(), (Names{"AMod", "BMod"}));
    // The next attempt comes from the scene manager's fixed step.
    UIClass::RunMod();
    Engine::Step();
    EXPECT_EQ(Stack(), (Names{"AMod", "BMod", "CMod"}));
}

TEST_F(UIClassQueue, ALayerIndexPastTheStackInsertsAtItsEnd) {
    OpenNow("MainMod");
    OpenNow("LoginMod", 3);
    EXPECT_EQ(Stack(), (Names{"MainMod", "LoginMod"}));
    OpenNow("NoticeMod", 0);
    EXPECT_EQ(Stack(), (Names{"NoticeMod", "MainMod", "LoginMod"}));
    EXPECT_EQ(Window("NoticeMod")->Object()->GetSiblingIndex(), 0);
}

TEST_F(UIClassQueue, CloseAllAtLevelOneKeepsTheWorldMap) {
    ScriptedMod::rootWindows = {"WorldMapMod"};
    for (const char* name : {"WorldMapMod", "BagMod", "ShopMod"}) OpenNow(name);
    EventNames closes("MOD_CLOSE");
    EventNames changes("MOD_CHANGE");
    UIClass::CloseAllUIMod(1);
    EXPECT_EQ(closes.names, (Names{"ShopMod", "BagMod"}));
    EXPECT_EQ(changes.names.size(), 1u);
    EXPECT_EQ(Stack(), Names{"WorldMapMod"});
    EXPECT_TRUE(Window("WorldMapMod")->GetIsTopMod());
}

TEST_F(UIClassQueue, OnlyTheLogoWindowKeepsItsSlowOpenQuiet) {
    for (const char* name : {"GameLogoMod", "BagMod"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        Open(name);
        bridge->ArriveMod(name);
        Engine::StepSeconds(0.3);
        EXPECT_EQ(log.Count(LogType::Warning, "打开慢"), std::string(name) == "GameLogoMod" ? 0 : 1);
        EXPECT_EQ(log.Count(LogType::Warning, "开启时间"), 0);
    }
    LogCapture log;
    OpenNow("ShopMod");
    EXPECT_EQ(log.Count(LogType::Warning, "模块[ShopMod]开启时间："), 1);
}

TEST_F(UIClassQueue, AFailedTemplateDropsItsRequestsAndReleasesTheOpenWindow) {
    Open("RewardMod", nullptr, false);
    bridge->ArriveMod("RewardMod");
    Engine::Step();
    UIClass::RemoveResPathListTag("RewardMod");
    Open("RewardMod", nullptr, false);
    Open("RewardMod", nullptr, false);
    EXPECT_EQ(UIClass::GetPendingModCount(), 2);
    LogCapture log;
    bridge->Fail("Prefab/UI/RewardMod.prefab");
    EXPECT_EQ(log.Count(LogType::Error, "超级巨大错误，有个资源居然加载失败了：Prefab/UI/RewardMod.prefab"),
              1);
    EXPECT_EQ(UIClass::GetPendingModCount(), 0);
    EXPECT_EQ(Stack(), Names{"RewardMod"}) << "released at the end of the frame";
    Engine::Step();
    EXPECT_TRUE(Stack().empty());
}

TEST_F(UIClassQueue, ATemplateThatCannotMakeTheWindowDropsItsRequest) {
    struct Case {
        const char* name;
        std::string json;
        const char* log;
    };
    const Case cases[] = {
        {"PlainMod", R"({"name": "PlainMod"})", "模块预置物上没有tezModBase！！！ modName = PlainMod"},
        {"OtherMod", TestBridge::WindowJson("WrongMod"), "prefab.MODNAME = WrongMod"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        Open(c.name);
        bridge->Arrive(bridge->GetModPrefabPath(c.name), c.json);
        Engine::Step();
        EXPECT_EQ(log.Count(LogType::Error, c.log), 1);
        EXPECT_EQ(log.Count(LogType::Warning, std::string("模块生成失败，请检查其它报错信息！") + c.name), 1);
        EXPECT_EQ(UIClass::GetPendingModCount(), 0);
        EXPECT_TRUE(Stack().empty());
    }
    // Later requests go on.
    OpenNow("BagMod");
    EXPECT_EQ(Stack(), Names{"BagMod"});
}

class RefusingMod : public ScriptedMod {
  public:
    static bool BeforeSerialization(const std::shared_ptr<ModPar>&, const std::string&) { return false; }
};

TEST_F(UIClassQueue, AFalseBeforeSerializationCreatesNothing) {
    WindowClasses::Register<RefusingMod>("RefusingMod");
    const int children = gameCanvas->ChildCount();
    LogCapture log;
    OpenNow("RefusingMod");
    EXPECT_EQ(log.Count(LogType::Warning, "模块的BeforeSerialization方法说不用加载"), 1);
    EXPECT_EQ(gameCanvas->ChildCount(), children);
    EXPECT_EQ(UIClass::GetPendingModCount(), 0);
}

TEST_F(UIClassQueue, AWindowDestroyedOutsideTheClosePathsIsPurgedBeforeASingleSearch) {
    OpenNow("BagMod");
    OpenNow("ShopMod");
    platform::SceneObject::Destroy(Window("BagMod")->Object());
    LogCapture log;
    Open("ShopMod");
    Engine::Step();
    EXPECT_EQ(log.Count(LogType::Error, "taken off the stack"), 1);
    EXPECT_EQ(Stack(), Names{"ShopMod"});
}

TEST_F(UIClassQueue, TheClosePathsCheckTheWindowAndTagIt) {
    OpenNow("BagMod");
    ScriptedMod* bag = Window("BagMod");
    EXPECT_FALSE(UIClass::CloseUIModByIndex(5, 0));
    bag->SetDisableClose(1);
    EXPECT_FALSE(UIClass::CloseTopMod(0)) << "refused by the window";
    bag->SetDisableClose(-1);
    platform::SceneObject* object = bag->Object();
    EXPECT_TRUE(UIClass::CloseUIModByObj(object, 0, true));
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(UIClass::CloseUIModByObj(object, 0, true)) << "no longer on the stack";
}

TEST_F(UIClassQueue, PositiveCloseRemovesRequestsFromTheBack) {
    OpenNow("MainMod");
    ScriptedMod::openAnswers["BagMod"] = 2;
    Open("BagMod", nullptr, false);
    Open("BagMod", nullptr, false);
    bridge->ArriveMod("BagMod");
    UIClass::PositiveCloseUIMode("BagMod", false);
    EXPECT_EQ(UIClass::GetPendingModCount(), 1);
    UIClass::PositiveCloseUIMode("BagMod", true);
    EXPECT_EQ(UIClass::GetPendingModCount(), 0);
}

// Opens "TipMod" from its own SetPar, as windows do from their handlers.
class OpeningMod : public ScriptedMod {
  public:
    void SetPar(std::shared_ptr<ModPar> par) override {
        ScriptedMod::SetPar(std::move(par));
        UIClass::OpenUIMod("TipMod", nullptr, MODNAME);
    }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string OpeningMod::*>(&OpeningMod::MODNAME));
    }
};

TEST_F(UIClassQueue, AnOpenRequestedWhileOpeningIsPlacedToo) {
    platform::ComponentTypes::Register<OpeningMod>("OpeningMod");
    Open("TipMod");
    bridge->ArriveMod("TipMod");
    Engine::Step();
    UIClass::CloseAllUIMod(2);
    Open("HomeMod");
    bridge->Arrive(bridge->GetModPrefabPath("HomeMod"), TestBridge::WindowJson("HomeMod", "OpeningMod"));
    Engine::Step();
    EXPECT_EQ(Stack(), (Names{"TipMod", "HomeMod"}))
        << "the nested open is placed first, at the same frame's end";
    EXPECT_FALSE(UIClass::ModOpening());
}

// Closes with the type its record says.
class ClosingMod : public ScriptedMod {
  public:
    static inline int closeType = 0;
    int CloseAniType(int) override { return closeType; }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string ClosingMod::*>(&ClosingMod::MODNAME));
    }
};

TEST_F(UIClassQueue, TheCloseTypeChoosesDisposalAnimationOrCapture) {
    platform::ComponentTypes::Register<ClosingMod>("ClosingMod");
    int animated = 0;
    // The test's own answers in place of the framework's animations.
    UIClass::startCloseAni.ResetForTests();
    UIClass::captureClose.ResetForTests();
    UIClass::startCloseAni.Install([&animated](TezModBase& mod, int type) {
        animated = type;
        mod.DisposeBase();
    });
    bool captureDone = false;
    UIClass::captureClose.Install([&captureDone](TezModBase&) -> platform::Routine {
        auto done = [&captureDone] { return captureDone; };
        co_await platform::WaitUntil(done);
    });
    struct Case {
        int closeType;
        int animated;
        bool holdsTheQueue;
    };
    const Case cases[] = {{0, 0, false}, {3, 3, false}, {-1, 0, true}};
    Open("EndMod");
    bridge->Arrive(bridge->GetModPrefabPath("EndMod"), TestBridge::WindowJson("EndMod", "ClosingMod"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closeType);
        OpenNow("EndMod");
        ScriptedMod* mod = Window("EndMod");
        ASSERT_NE(mod, nullptr);
        // Held, so the object can be looked at once destroyed.
        const std::shared_ptr<platform::SceneObject> object = mod->Object()->Handle().lock();
        ClosingMod::closeType = c.closeType;
        animated = 0;
        captureDone = false;
        EXPECT_TRUE(UIClass::CloseTopMod(0));
        EXPECT_TRUE(Stack().empty());
        EXPECT_EQ(animated, c.animated);
        EXPECT_EQ(UIClass::ModOpening(), c.holdsTheQueue);
        EXPECT_EQ(object->IsDestroyed(), !c.holdsTheQueue);
        captureDone = true;
        Engine::Step(2);
        EXPECT_FALSE(UIClass::ModOpening());
        EXPECT_TRUE(object->IsDestroyed());
    }
}

TEST_F(UIClassQueue, ABlockingWindowHidesTheWindowsBelowItAndLowersTheMusic) {
    ScriptedMod::blockingWindows = {"BagMod"};
    OpenNow("MainMod");
    OpenNow("BagMod");
    OpenNow("TipMod");
    EXPECT_EQ(bridge->lowered, (std::vector<bool>{false, true, true}));
    Engine::Step(TezModBase::kHideFrames + 1);
    EXPECT_FALSE(Window("TipMod")->ModIsHide());
    EXPECT_FALSE(Window("BagMod")->ModIsHide());
    EXPECT_TRUE(Window("MainMod")->ModIsHide());
    Window("BagMod")->ReleaseMe();
    EXPECT_FALSE(Window("MainMod")->ModIsHide());
    EXPECT_FALSE(bridge->lowered.back());
}

TEST_F(UIClassQueue, AnOpenWindowIsFoundByAPartOfItsId) {
    EXPECT_FALSE(UIClass::CaseModOpen("BagMod"));
    OpenNow("BagMod");
    EXPECT_TRUE(UIClass::CaseModOpen("BagMod"));
    EXPECT_TRUE(UIClass::CaseModOpen("Bag"));
    EXPECT_FALSE(UIClass::CaseModOpen("ShopMod"));
}

TEST_F(UIClassQueue, APathTipComesFromThePoolOntoTheTopCanvas) {
    platform::SceneObject* top = Box("TopCanvas", nullptr, 1920, 1080);
    UIClass::SetTopCanvas(top);
    const std::string path = "Prefab/Control/Tip.prefab";
    UIClass::LoadPrefabAsync(path, std::nullopt);
    bridge->Arrive(path, R"({"name": "Tip", "rect": {}})");
    platform::SceneObject* tip = UIClass::CreatTopTip(platform::Vector2{300, 200}, path, 0.5f, 0);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Parent(), top);
    EXPECT_EQ(tip->Name(), path);
    EXPECT_EQ(platform::RectTransform::Of(*tip).AnchoredPosition().x, 300);
    EXPECT_EQ(UIClass::CreatTopTip(platform::Vector2{0, 0}, "Prefab/Control/None.prefab", 0, 0), nullptr);
}

TEST_F(UIClassQueue, TheSwipeEntriesForwardToTheSubscribedWindows) {
    OpenNow("BagMod");
    EXPECT_TRUE(UIClass::HasMouseMoveEvent(Window("BagMod")));
    EXPECT_EQ(UIClass::GetTopUIModBase(), Window("BagMod"));
    EXPECT_EQ(UIClass::nearModBase(), Window("BagMod"));
    EXPECT_EQ(UIClass::GetSecondUIModBase(), nullptr);
}

// Answers the back key as its record says and records how it was asked.
class EscapeMod : public ScriptedMod {
  public:
    static inline int answer = 0;
    static inline std::vector<bool> asked;
    int TryEscapeAndStop(bool doCustAction) override {
        asked.push_back(doCustAction);
        return answer;
    }
    template <class Table>
    static void BindJsonFields(Table& t) {
        t.Field("MODNAME", static_cast<std::string EscapeMod::*>(&EscapeMod::MODNAME));
    }
};

class BackKey : public ManagerTestFixture {
  protected:
    void SetUp() override {
        ManagerTestFixture::SetUp();
        platform::ComponentTypes::Register<EscapeMod>("EscapeMod");
        ApplicationEvent::tryQuitToMini.Install([this] { ++leaves; });
    }
    void TearDown() override {
        ApplicationEvent::tryQuitToMini.ResetForTests();
        EscapeMod::asked.clear();
        ManagerTestFixture::TearDown();
    }
    int leaves = 0;
};

TEST_F(BackKey, TheTopWindowIsAskedWithoutThenWithItsAction) {
    struct Case {
        int answer;
        std::vector<bool> asked;
        bool closed;
        int leaves;
    };
    const Case cases[] = {
        {0, {false, true}, true, 0},
        {1, {false, true}, false, 0},
        {2, {false}, false, 1},
    };
    Open("BackMod");
    bridge->Arrive(bridge->GetModPrefabPath("BackMod"), TestBridge::WindowJson("BackMod", "EscapeMod"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        OpenNow("BackMod");
        ASSERT_EQ(Stack(), Names{"BackMod"});
        EscapeMod::answer = c.answer;
        EscapeMod::asked.clear();
        leaves = 0;
        ApplicationEvent::DoEscape();
        EXPECT_EQ(EscapeMod::asked, c.asked);
        EXPECT_EQ(Stack().size(), 1u) << "a close waits for the end of the frame";
        Engine::Step();
        EXPECT_EQ(Stack().empty(), c.closed);
        EXPECT_EQ(leaves, c.leaves);
    }
}

TEST_F(BackKey, AQueuedBackActionOrATutorialKeepsTheWindowOutOfIt) {
    OpenNow("BagMod");
    struct Tip {
        int ran = 0;
        void On(const std::string&, const std::any&) { ++ran; }
    } tip;
    platform::Hook tipHook = ApplicationEvent::AddEscFunc(NoticeCallback::Of<&Tip::On>(&tip));
    ApplicationEvent::DoEscape();
    Engine::Step();
    EXPECT_EQ(tip.ran, 1);
    EXPECT_EQ(Stack(), Names{"BagMod"});
    ApplicationEvent::isWizarding.Install([] { return true; });
    ApplicationEvent::DoEscape();
    Engine::Step();
    ApplicationEvent::isWizarding.ResetForTests();
    EXPECT_EQ(Stack(), Names{"BagMod"});
    ApplicationEvent::DoEscape();
    Engine::Step();
    EXPECT_TRUE(Stack().empty());
}

}  // namespace
}  // namespace tez::test
