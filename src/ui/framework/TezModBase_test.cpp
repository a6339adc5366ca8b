/*
 * Drives a window through its whole life, from creation and registration through parameters,
 * activation and refresh to refused, delayed and repeated releases. The life cycle cases share a
 * fixture whose NewMod makes the windows, and several install lambdas in the window base's static
 * hooks to record calls or steer the outcome. Engine time is moved by explicit steps, so a check
 * placed ahead of a step sees the state before any end-of-frame work. Cases that ask whether a
 * window's object was destroyed lock its handle first, so the question can still be put after the
 * scene has let go.
 */
#include "ui/framework/TezModBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ApplicationEvent.h"
#include "platform/frame/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/support/FreshEngine.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/ModTestFixture.h"
#include "ui/framework/TezControlBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::Routine;

class CountingMod : public TezModBase {
  public:
    int refreshed = 0;
    int other = 0;
    void OnRefresh(const DataValue&) { ++refreshed; }
    void Other(const DataValue&) { ++other; }
    // The strings here are the names a lookup uses, and they need not match the methods: "Refresh"
    // leads to OnRefresh.
    static void BindListenerFuns(ListenerFunTable<CountingMod>& t) {
        t.Class("CountingMod").Fun("Refresh", &CountingMod::OnRefresh).Fun("Other", &CountingMod::Other);
    }
    // Without this override the lookup would stay with the base, which knows none of this class's
    // entries. The result is tied to this instance, so the counters of the window that was asked
    // go up.
    ListenerFun FindListenerFun(std::string_view name) override { return BindListenerFun(*this, name); }
};

// Enters one name twice on purpose. It is used only as a type: asking for its table is enough to
// trigger the refusal, and no window of it is made.
struct TwiceMod : TezModBase {
    void OnRefresh(const DataValue&) {}
    static void BindListenerFuns(ListenerFunTable<TwiceMod>& t) {
        t.Class("TwiceMod").Fun("Refresh", &TwiceMod::OnRefresh).Fun("Refresh", &TwiceMod::OnRefresh);
    }
};

// Never ends by itself, so a count that stops rising shows that somebody else ended it. It waits
// before it counts, hence n steps after the start add n. The int is written through a plain
// pointer and must outlive the routine.
Routine CountFrames(int* frames) {
    for (;;) {
        co_await platform::NextFrame();
        ++*frames;
    }
}

TEST(TezModBase, RefreshOperationsByName) {
    CountingMod mod;
    mod.FindListenerFun("Refresh")(DataValue(), "");
    mod.FindListenerFun("Other")(DataValue(), "");
    EXPECT_EQ(mod.refreshed, 1);
    EXPECT_EQ(mod.other, 1);
    EXPECT_FALSE(mod.FindListenerFun("refresh"));  // exact names only
    // A window or control that binds no names answers with an empty function, which tests false,
    // instead of throwing.
    TezModBase plain;
    EXPECT_FALSE(plain.FindListenerFun("Refresh"));
    TezControlBase control;
    EXPECT_FALSE(control.FindListenerFun("Refresh"));
    EXPECT_THROW(ListenerFunTable<TwiceMod>::Of(), std::invalid_argument);
}

TEST(TezModBase, RoutinesEndWithTheWindow) {
    FreshEngine engine(30);
    int frames = 0;
    auto mod = std::make_unique<CountingMod>();
    platform::RoutineHandle first = mod->StartRoutine(CountFrames(&frames));
    Engine::Step(2);
    EXPECT_EQ(frames, 2);
    // Ending the routines leaves the window itself in use: the count stays at 2 through two more
    // steps, and the handle held outside reports the end.
    mod->EndRoutines();
    Engine::Step(2);
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(first.IsRunning());

    // EndRoutines is not final. A routine started afterwards runs as usual and takes the shared
    // count from 2 to 3.
    platform::RoutineHandle second = mod->StartRoutine(CountFrames(&frames));
    Engine::Step(1);
    EXPECT_EQ(frames, 3);
    // Destroying the window has to end its routines as well. The handle lives outside the window,
    // so it can still be asked below.
    mod.reset();
    Engine::Step(2);
    EXPECT_EQ(frames, 3);
    EXPECT_FALSE(second.IsRunning());
}

// ---- the life cycle

using platform::LogType;
using platform::SceneObject;

class ModLife : public ModTestFixture {};

// Counts disposals in an int owned by the test, which stays readable once the record is gone. The
// pointer has to be set before anything disposes the record.
struct RecordPar : ModPar {
    int* disposed = nullptr;
    void Dispose() override { ++*disposed; }
};

// Opens are recorded; the window's own close is the hook's default.
struct OpenCall {
    std::string name;
    std::string opener;
    bool single;
};

TEST_F(ModLife, CreationNamesRegistersAndAnnouncesOneFixedStepLater) {
    // Must exist before the windows are made, or it would miss their announcements. Its names are
    // the payloads of the event, here the window names without their numbers.
    EventNames opened("MOD_OPEN");
    SampleMod* a = NewMod("BagMod");
    SampleMod* b = NewMod("BagMod");
    SampleMod* c = NewMod("MailMod");
    // One counter for every window; ids are never reused.
    EXPECT_EQ(a->MODID, "BagMod0");
    EXPECT_EQ(b->MODID, "BagMod1");
    EXPECT_EQ(c->MODID, "MailMod2");
    EXPECT_EQ(a->Object()->Name(), "BagMod0");
    EXPECT_TRUE(a->isAwake);
    EXPECT_NE(a->Object()->GetComponent<platform::Canvas>(), nullptr);
    EXPECT_EQ(ModManage::GetModByID("BagMod1"), b->Object());
    EXPECT_EQ(ModManage::GetTezModBase("MailMod2", ""), c);

    // Creation only schedules the announcement. The next step delivers all three, in order of
    // creation.
    EXPECT_TRUE(opened.names.empty());
    platform::Engine::Step(1);
    EXPECT_EQ(opened.names, (std::vector<std::string>{"BagMod", "BagMod", "MailMod"}));

    a->ReleaseMe();
    SampleMod* d = NewMod("BagMod");
    EXPECT_EQ(d->MODID, "BagMod3");
}

TEST_F(ModLife, ParametersActivationAndDeactivation) {
    int disposed = 0;
    auto first = std::make_shared<RecordPar>();
    first->disposed = &disposed;
    auto second = std::make_shared<RecordPar>();
    second->disposed = &disposed;

    SampleMod* mod = NewMod("BagMod");
    // Put in place by hand so that SetPar has a pending record to mirror the parameters into.
    mod->pendingMod = std::make_shared<UIClass::PendingMod>();
    mod->SetPar(first);
    EXPECT_EQ(mod->modPar, first);
    EXPECT_EQ(mod->pendingMod->modPar, first);
    EXPECT_TRUE(mod->isOpen);
    mod->ResetModPar(first);  // the same record is not disposed under the window
    EXPECT_EQ(disposed, 0);
    // Replacing the record disposes the old one, once, and leaves the new one alone, so the shared
    // count reads 1 and not 2.
    mod->ResetModPar(second);
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(mod->modPar, second);

    // Parameters open a window but do not make it the top one or let clicks through. That takes
    // Activation.
    EXPECT_FALSE(mod->GetIsTopMod());
    EXPECT_FALSE(mod->CanCLICK());
    mod->Activation();
    EXPECT_TRUE(mod->isActivation);
    EXPECT_TRUE(mod->GetIsTopMod());
    EXPECT_TRUE(mod->GetSyncData());
    EXPECT_TRUE(mod->CanMOUSEDOWN());
    EXPECT_TRUE(mod->CanCLICK("any"));
    EXPECT_TRUE(mod->IsRedPointWorked());
    EXPECT_EQ(mod->CanNetwork(), 0);
    EXPECT_TRUE(UIClass::HasMouseMoveEvent(mod));
    EXPECT_TRUE(mod->Object()->GetComponent<platform::CanvasGroup>()->BlocksRaycasts());
    // The value is added to a counter, so each 1 needs its own -1. While it is above zero, mouse
    // up and click are refused but mouse down still passes.
    mod->SetDisableMouseEventVal(1);
    EXPECT_TRUE(mod->CanMOUSEDOWN());
    EXPECT_FALSE(mod->CanMOUSEUP());
    EXPECT_FALSE(mod->CanCLICK());
    mod->SetDisableMouseEventVal(-1);

    // Takes back what Activation gave: top state, data sync, red points, mouse moves and raycasts.
    // CanNetwork goes the other way, from 0 to 1.
    mod->Deactive("MailMod", "BagMod", 0);
    EXPECT_FALSE(mod->GetIsTopMod());
    EXPECT_FALSE(mod->GetSyncData());
    EXPECT_FALSE(mod->isOpen);
    EXPECT_FALSE(mod->IsRedPointWorked());
    EXPECT_EQ(mod->CanNetwork(), 1);
    EXPECT_FALSE(UIClass::HasMouseMoveEvent(mod));
    EXPECT_FALSE(mod->Object()->GetComponent<platform::CanvasGroup>()->BlocksRaycasts());

    mod->BeforeShow();  // keeps the state the show animation hides
    mod->Activation();
    mod->BeforeShow();
    EXPECT_FALSE(mod->GetIsTopMod());
    // Gives back the top state that the second BeforeShow took away. The first BeforeShow ran on
    // an inactive window, and its saved state must not win here.
    mod->AfterShow();
    EXPECT_TRUE(mod->GetIsTopMod());
}

TEST_F(ModLife, SetParBeforeTheCreationHookLogsAndCarriesOn) {
    LogCapture log;
    SceneObject* root = SceneObject::Create("Hidden");
    // Being inactive holds back the creation hook of components added to the object, so SetPar
    // meets a window that has not been set up.
    root->SetActive(false);
    SampleMod* mod = root->AddComponent<SampleMod>("HiddenMod");
    // Null parameters are accepted too: the window still opens, and the one error carries its
    // name.
    mod->SetPar(nullptr);
    EXPECT_TRUE(mod->isOpen);
    EXPECT_EQ(log.Count(LogType::Error, "HiddenMod"), 1);
}

TEST_F(ModLife, RefreshRunsOnce012SecondsAfterActivation) {
    SampleMod* mod = NewMod("BagMod");
    mod->Activation();
    mod->Deactive("", "");
    mod->Activation();  // within the interval: no second refresh
    EXPECT_TRUE(mod->waitRefresh);
    // 0.11 seconds falls short of the 0.12 second wait. The next 0.1 brings the total to 0.21, and
    // the one refresh runs.
    platform::Engine::StepSeconds(0.11);
    EXPECT_EQ(mod->refreshed, 0);
    platform::Engine::StepSeconds(0.1);
    EXPECT_EQ(mod->refreshed, 1);
    EXPECT_FALSE(mod->waitRefresh);
    // Leaves ample time for a second refresh, had the second Activation queued one.
    platform::Engine::StepSeconds(0.5);
    EXPECT_EQ(mod->refreshed, 1);
}

// Resets a field of its own after the base's disposal, as many windows' overrides do.
struct ResettingMod : SampleMod {
    using SampleMod::SampleMod;
    // Static because the window is gone by the time the results are read. The handle is weak so
    // that the test does not itself keep the object alive.
    static inline std::weak_ptr<SceneObject> watched;
    static inline bool aliveAfterBase = false;
    void Dispose() override {
        TezModBase::Dispose();
        // If the object went with the base's disposal, the write to refreshed below would land in
        // freed memory.
        aliveAfterBase = !watched.expired();
        refreshed = 0;
    }
};

// The disposal holds the window's object until the override has run to its end, though the
// scene held the last handle.
TEST_F(ModLife, ADisposalOverrideOutlivesItsBasePart) {
    ResettingMod* mod = NewMod<ResettingMod>("ResetMod");
    ResettingMod::watched = mod->Handle();
    ResettingMod::aliveAfterBase = false;
    // Reaches the override through the virtual Dispose. The window pointer must not be used after
    // this call.
    mod->DisposeBase();
    EXPECT_TRUE(ResettingMod::aliveAfterBase);
    EXPECT_TRUE(ResettingMod::watched.expired()) << "let go once the override is done";
}

TEST_F(ModLife, ReleaseTwiceWarnsOnceAndClosesOnce) {
    LogCapture log;
    EventNames closed("MOD_CLOSE");
    int disposed = 0;
    auto par = std::make_shared<RecordPar>();
    par->disposed = &disposed;
    SampleMod* mod = NewMod("BagMod");
    mod->SetPar(par);
    // Keeps the object, and with it the window that is its component, so IsDestroyed and the last
    // ReleaseMe still have something to act on.
    std::shared_ptr<SceneObject> keep = mod->Handle().lock();
    // A handler run by the close releases again: the second call only warns.
    bool inClose = false;
    // Stands in for the default close. The flag lets the nested release happen once, so a release
    // that wrongly came back here could not recurse without end.
    TezModBase::closeUIModByObj.Install([&](TezModBase& m, int level, bool) {
        if (!inClose) {
            inClose = true;
            m.ReleaseMe();
        }
        if (!m.CanClose(level)) return false;
        // Announced before the disposal, while the window and its name are still there to be read.
        Notice::DispatchEvent("MOD_CLOSE", std::any(m.MODNAME));
        m.DisposeBase();
        return true;
    });
    mod->ReleaseMe();
    // So far only the nested call has warned. The outer release was the first and went through.
    EXPECT_EQ(log.Count(LogType::Warning, "这个模块重复调用ReleaseMe，最好检查一下：BagMod"), 1);
    EXPECT_EQ(closed.names, (std::vector<std::string>{"BagMod"}));
    EXPECT_TRUE(keep->IsDestroyed());
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(ModManage::GetModByID("BagMod0"), nullptr);
    mod->ReleaseMe();  // a window already released warns again and closes nothing
    EXPECT_EQ(closed.names.size(), 1U);
}

TEST_F(ModLife, RefusedClosesLeaveTheWindowUsable) {
    LogCapture log;
    EventNames closed("MOD_CLOSE");
    SampleMod* mod = NewMod("BagMod");
    std::shared_ptr<SceneObject> keep = mod->Handle().lock();
    mod->SetDisableClose(1);
    mod->ReleaseMe();
    // A refused close has to take back the release mark. If it stayed, the retry below would count
    // as a repeated release and only warn.
    EXPECT_FALSE(mod->IsRelease());
    EXPECT_TRUE(closed.names.empty());
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    mod->SetDisableClose(-1);
    mod->ReleaseMe();  // a real retry
    EXPECT_EQ(closed.names.size(), 1U);
    EXPECT_TRUE(keep->IsDestroyed());
    // Can be read after the close only because keep still holds the object the window belongs to.
    EXPECT_TRUE(mod->isDispose);
}

// An escape handler that does nothing. Having it registered is what counts as an open tip, so
// closing at levels below 2 is refused.
struct Tip {
    void Close(const std::string&, const std::any&) {}
};

TEST_F(ModLife, CloseLevelsWithAnOpenTip) {
    SampleMod* mod = NewMod("BagMod");
    Tip tip;
    platform::Hook tipHook = ApplicationEvent::AddEscFunc(NoticeCallback::Of<&Tip::Close>(&tip));
    struct Case {
        int level;
        bool expected;
    };
    for (const Case& c : {Case{-1, false}, Case{0, false}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(mod->CanClose(c.level), c.expected);
    }
    mod->SetDisableClose(1);
    EXPECT_FALSE(mod->CanClose(2));  // the counter refuses every level
    mod->SetDisableClose(-1);
    ApplicationEvent::RemoveEscFunc(NoticeCallback::Of<&Tip::Close>(&tip));
    // Level 0 was refused above and passes now, which shows that the tip alone stood in the way.
    EXPECT_TRUE(mod->CanClose(0));
}

TEST_F(ModLife, OpenModElementsOpenAndActOnTheCloseMode) {
    struct Case {
        const char* info;
        bool closesNow;
        bool closesAtEndOfFrame;
        bool waitsForChange;
        bool logsError;
    };
    // The number after the comma is the close mode: 1 closes at once, 2 at the end of the frame, 3
    // when another window is placed. No number, 0 and 7 leave the window open, and blanks before
    // the number are skipped. Text that is no integer logs an error and closes nothing.
    const Case cases[] = {
        {"MailMod", false, false, false, false},   {"MailMod,0", false, false, false, false},
        {"MailMod,1", true, false, false, false},  {"MailMod, 2", false, true, false, false},
        {"MailMod,3", false, false, true, false},  {"MailMod,x", false, false, false, true},
        {"MailMod,7", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info);
        ResetMods();
        // Each row's lambda captures that row's locals by reference, so the hook of the row before
        // must not survive into this one.
        TezModBase::openUIMod.ResetForTests();
        LogCapture log;
        std::vector<OpenCall> opened;
        TezModBase::openUIMod.Install([&](const std::string& name, std::shared_ptr<ModPar>,
                                          const std::string& opener, bool single, bool isTopCanvasMod,
                                          int layerIndex, bool moveOpen, bool forceActivation) {
            // The click path passes these four as fixed values. Only the name, the opener and the
            // single flag are kept for the checks below.
            EXPECT_FALSE(isTopCanvasMod);
            EXPECT_EQ(layerIndex, -1);
            EXPECT_TRUE(moveOpen);
            EXPECT_FALSE(forceActivation);
            opened.push_back({name, opener, single});
        });
        SampleMod* mod = NewMod("BagMod");
        std::shared_ptr<SceneObject> keep = mod->Handle().lock();
        mod->OpenMod_ClickFun({}, c.info);
        ASSERT_EQ(opened.size(), 1U);  // the window opens in every case, before the mode is read
        EXPECT_EQ(opened[0].name, "MailMod");
        EXPECT_EQ(opened[0].opener, "BagMod");
        EXPECT_TRUE(opened[0].single);
        EXPECT_EQ(keep->IsDestroyed(), c.closesNow);
        EXPECT_EQ(log.Count(LogType::Error, "OpenMod模块名后第一个参数必须为整型"), c.logsError ? 1 : 0);
        // A window already destroyed does not count as waiting, whatever is still subscribed in
        // its name.
        EXPECT_EQ(Notice::HasListener("MOD_CHANGE", NoticeCallback::Of<&TezModBase::ModChangeEvent>(mod)) &&
                      !keep->IsDestroyed(),
                  c.waitsForChange);
        // One step is enough for mode 2. Mode 3 stays open, because the hook above only records
        // the opening and no MOD_CHANGE follows.
        platform::Engine::Step(1);
        EXPECT_EQ(keep->IsDestroyed(), c.closesNow || c.closesAtEndOfFrame);
    }
}

TEST_F(ModLife, WaitingReleaseStaysForItsOwnPlacementAndGoesOnAnother) {
    SampleMod* mod = NewMod("BagMod");
    SampleMod* other = NewMod("MailMod");
    std::shared_ptr<SceneObject> keep = mod->Handle().lock();
    // Captured by reference, so assigning to it later changes which window the hook reports as
    // placed.
    TezModBase* placed = mod;
    TezModBase::nearModBase.Install([&] { return placed; });

    mod->ReleaseMeWaitingOtherModOpen();
    mod->ReleaseMeWaitingOtherModOpen();  // subscribed once
    Notice::DispatchEvent("MOD_CHANGE");  // its own placement: the wait ends
    platform::Engine::Step(2);
    EXPECT_FALSE(keep->IsDestroyed());
    // One event removed the listener although the wait was asked for twice. A leftover
    // subscription would close the window at the next placement.
    EXPECT_FALSE(Notice::HasListener("MOD_CHANGE", NoticeCallback::Of<&TezModBase::ModChangeEvent>(mod)));

    mod->ReleaseMeWaitingOtherModOpen();
    placed = other;
    Notice::DispatchEvent("MOD_CHANGE");
    EXPECT_FALSE(keep->IsDestroyed());  // at the end of the frame
    EXPECT_TRUE(mod->delayCoroutine.IsRunning());
    platform::Engine::Step(1);
    EXPECT_TRUE(keep->IsDestroyed());
}

TEST_F(ModLife, StopReleaseMeCancelsTheDelayedRelease) {
    SampleMod* mod = NewMod("BagMod");
    std::shared_ptr<SceneObject> keep = mod->Handle().lock();
    mod->ReleaseMeDelay(true);
    // Comes before any step, while the release is still pending. The two steps after it cover more
    // than the one frame a delayed release needs.
    mod->StopReleaseMe();
    platform::Engine::Step(2);
    EXPECT_FALSE(keep->IsDestroyed());

    // A delayed release outlives a window destroyed meanwhile without touching it.
    mod->ReleaseMeDelay(true);
    SceneObject::Destroy(keep.get());
    // Drops the last handle held here, so the pending release now has no window to work on. There
    // is no expectation after the steps: getting through them is the check.
    keep.reset();
    platform::Engine::Step(2);
}

TEST_F(ModLife, FailedUnlockStopsWaitingReleases) {
    SampleMod* waiting = NewMod("BagMod");
    std::shared_ptr<SceneObject> keep = waiting->Handle().lock();
    waiting->ReleaseMeDelay(true);
    std::vector<std::string> asked;
    // Refuses LockedMod alone. The unlock id it receives is built from the window name with
    // canModOpen_ in front.
    TezModBase::canModOpen.Install(
        [&](const std::string& modName, const std::string& unlockId, bool msgIfNot, bool resultIfIdNull) {
            asked.push_back(modName + " " + unlockId);
            EXPECT_TRUE(msgIfNot);
            EXPECT_TRUE(resultIfIdNull);
            return modName != "LockedMod";
        });
    EXPECT_TRUE(TezModBase::BeforeSerialization(nullptr, "OpenMod"));
    EXPECT_TRUE(waiting->delayCoroutine.IsRunning());
    // The call is static and names another window, yet the refusal also cancels the release this
    // window had pending. It was to give way to a window that will not open.
    EXPECT_FALSE(TezModBase::BeforeSerialization(nullptr, "LockedMod"));
    EXPECT_EQ(asked,
              (std::vector<std::string>{"OpenMod canModOpen_OpenMod", "LockedMod canModOpen_LockedMod"}));
    platform::Engine::Step(2);
    EXPECT_FALSE(keep->IsDestroyed());
}

TEST_F(ModLife, DisposalRunsOnce) {
    LogCapture log;
    int disposed = 0;
    int clicksFreed = 0;
    TezModBase::reDisModClick.Install([&] { ++clicksFreed; });
    auto par = std::make_shared<RecordPar>();
    par->disposed = &disposed;
    SampleMod* mod = NewMod("BagMod");
    mod->SetPar(par);
    mod->Activation();
    // Gives the disposal a running timer to stop, as Activation gave it mouse events to withdraw.
    mod->StartCaseTimingOff(1, "");
    std::shared_ptr<SceneObject> keep = mod->Handle().lock();
    mod->Dispose();
    // Allowed because keep still holds the object. Each count below must read as if there had been
    // one call.
    mod->Dispose();
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(mod->modPar, nullptr);
    EXPECT_EQ(clicksFreed, 1);
    EXPECT_TRUE(mod->isDispose);
    EXPECT_TRUE(keep->IsDestroyed());
    EXPECT_FALSE(mod->timingOff.IsRunning());
    EXPECT_FALSE(UIClass::HasMouseMoveEvent(mod));
    EXPECT_EQ(ModManage::GetModByID("BagMod0"), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);  // unregistered once
}

TEST_F(ModLife, BackAndButBackHandlersRelease) {
    // Each handler gets a window of its own, since the first one's is destroyed by the time the
    // second runs.
    for (const char* handler : {"Back", "ButBack"}) {
        SCOPED_TRACE(handler);
        SampleMod* mod = NewMod("BagMod");
        std::shared_ptr<SceneObject> keep = mod->Handle().lock();
        if (std::string(handler) == "Back") {
            mod->Back_ClickFun({}, "");
        } else {
            mod->ButBack_ClickFun({}, "");
        }
        EXPECT_TRUE(keep->IsDestroyed());
    }
}

}  // namespace
}  // namespace tez::test
