/*
 * Steps an engine by hand around a scene root and checks the static state that the root leaves in
 * TezSceneBase and UIClass. A typical test sets info and the screen, calls Started, which builds
 * the scene, adds the root and runs one frame, then changes an input and steps again. Events come
 * back through Hear into heard and timer ticks through CountTick into ticks; both live at file
 * scope, so SetUp empties them. Two bridge subclasses let tests record the quit order and hold
 * preload callbacks until the test answers them.
 */
#include "ui/framework/base/TezSceneBase.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "login/base/SDKManager.h"
#include "platform/frame/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/CanvasControl.h"
#include "ui/framework/SceneRootTestFixture.h"
#include "ui/framework/TezModBase.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::SceneObject;

int ticks = 0;
void CountTick() {
    ++ticks;
}

std::vector<std::string> heard;
// Flattens an event into one string so that a test can compare a whole sequence at once: a payload
// of true turns ApplicationPause into ApplicationPause:true. The pointer form of any_cast gives
// null on another type instead of throwing, so an event with neither a bool nor a string is
// recorded by its name alone.
void Hear(const std::string& eventType, const std::any& data) {
    std::string text = eventType;
    if (const auto* b = std::any_cast<bool>(&data)) text += *b ? ":true" : ":false";
    if (const auto* s = std::any_cast<std::string>(&data)) text += ":" + *s;
    heard.push_back(text);
}

struct TezSceneBaseTest : SceneRootTestFixture {
    void SetUp() override {
        SceneRootTestFixture::SetUp();
        ticks = 0;
        heard.clear();
        tickHook = TimeTaskManager::AddFrameEvent(&CountTick);
    }
    platform::Hook tickHook;
    // The first scene and its root, started.
    TestSceneRoot* Started(int width = 1080, int height = 1920) {
        FirstScene(width, height);
        TestSceneRoot* root = Root();
        // Runs the root's first frame, after which the UI roots are built and registered. Tests
        // that look at the state before that frame call FirstScene and Root themselves.
        Engine::Step();
        return root;
    }
    static CanvasControl* GameCanvas() {
        return UIClass::gameCanvasRectTransform()->Object()->GetComponent<CanvasControl>();
    }
    // Looks the bar up anew on each call, because a layout after a resolution change builds the
    // bars again and a kept pointer would go stale. topCanvas must be registered first, so a
    // started root is needed.
    static SceneObject* Bar(const char* name) { return UIClass::topCanvas()->FindChild(name); }
};

// Before any layout the canvas facts are those of a portrait phone's full-width canvas.
TEST_F(TezSceneBaseTest, TheCanvasFactsStartAsAFullWidthPortraitCanvas) {
    EXPECT_EQ(TezSceneBase::gameCanvasWidth, 1080);
    EXPECT_TRUE(TezSceneBase::isFullWidth);
    EXPECT_EQ(TezSceneBase::screenWidth, 0);
}

TEST_F(TezSceneBaseTest, TheFirstFrameBuildsTheUIRootsOnceAndRegistersThem) {
    // Made before Started so that messages from the first frame are caught; the UICache check
    // below depends on it.
    test::LogCapture log;
    TestSceneRoot* root = Started();
    ASSERT_TRUE(TezSceneBase::isInitUI);
    SceneObject* gameCanvas = SceneObject::Find("gameCanvas");
    ASSERT_NE(gameCanvas, nullptr);
    EXPECT_EQ(gameCanvas->Parent(), SceneObject::Find("Canvas"));
    EXPECT_EQ(gameCanvas->Tag(), "gameCanvas");
    EXPECT_EQ(UIClass::gameCanvasRectTransform()->Object(), gameCanvas);
    SceneObject* top = UIClass::topCanvas();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Name(), "topCanvas");
    const auto* sorting = top->GetComponent<platform::Canvas>();
    EXPECT_TRUE(sorting->OverrideSorting());
    EXPECT_EQ(sorting->SortingOrder(), 32500);
    EXPECT_NE(UIClass::object3DRoot(), nullptr);
    ASSERT_NE(UIClass::uiCacheRoot(), nullptr);
    EXPECT_FALSE(UIClass::uiCacheRoot()->ActiveSelf()) << "the window cache is parked inactive";
    ASSERT_NE(TezSceneBase::BackImage(), nullptr);
    EXPECT_FALSE(TezSceneBase::BackImage()->Enabled());
    EXPECT_FLOAT_EQ(TezSceneBase::BackImage()->GetColor().a, 0.4f);
    EXPECT_EQ(root->mainCamera, root->Object()->GetComponent<platform::Camera>());
    EXPECT_FALSE(log.Contains("UICache"));

    // A second root repairs nothing that is there and builds no second set.
    Root("SecondRoot");
    Engine::Step();
    EXPECT_EQ(SceneObject::FindAllWithTag("gameCanvas").size(), 1u);
    EXPECT_EQ(SceneObject::FindAllWithTag("topCanvas").size(), 1u);
}

TEST_F(TezSceneBaseTest, AReleasedMouseButtonEndsThePressFlag) {
    Started();
    struct Case {
        int button;
        bool cleared;
    } const cases[] = {{0, true}, {1, true}, {2, true}, {3, false}};
    // The press gets a step of its own before the flag is raised by hand. The next step shows that
    // a held button leaves the flag alone, and the step after the release shows whether that
    // button clears it: 0, 1 and 2 do, 3 does not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        platform::Input::SetMouseButton(c.button, true);
        Engine::Step();
        TezUIBase::isDown = true;
        Engine::Step();
        EXPECT_TRUE(TezUIBase::isDown) << "held, not released";
        platform::Input::SetMouseButton(c.button, false);
        Engine::Step();
        EXPECT_EQ(TezUIBase::isDown, !c.cleared);
    }
    // The last case, button 3, leaves the static flag raised, so it is lowered by hand here.
    TezUIBase::isDown = false;
}

TEST_F(TezSceneBaseTest, TheSampleFirstSceneHoldsWhatTheRootNeeds) {
    // No root is added and no frame is stepped, so the checks below see the sample scene by
    // itself.
    FirstScene(1080, 1920);
    EXPECT_EQ(SceneObject::Find("FirstScene"), nullptr) << "its children are the scene's roots";
    for (const char* name : {"Canvas", "EventSystem", "UICamera", "SceneRoot"}) {
        SCOPED_TRACE(name);
        SceneObject* root = SceneObject::Find(name);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Parent(), nullptr);
    }
    EXPECT_NE(SceneObject::Find("Canvas")->GetComponent<platform::Canvas>(), nullptr);
    EXPECT_NE(SceneObject::Find("UICamera")->GetComponent<platform::Camera>(), nullptr);
    EXPECT_NE(SceneObject::Find("UICamera")->FindChild("UICache"), nullptr);
    EXPECT_NE(SceneObject::Find("SceneRoot")->GetComponent<platform::Camera>(), nullptr);
}

TEST_F(TezSceneBaseTest, AMissingUICacheIsLoggedAndTheRootsStillRegister) {
    test::LogCapture log;
    // The false leaves UICache out of the scene. The expected message says that UICache cannot be
    // found under the UICamera node; uiCacheRoot then stays null while topCanvas is registered as
    // usual.
    FirstScene(1080, 1920, false);
    Root();
    Engine::Step();
    EXPECT_TRUE(log.Contains("UICamera物体节点下找不到UICache！！"));
    EXPECT_NE(UIClass::topCanvas(), nullptr);
    EXPECT_EQ(UIClass::uiCacheRoot(), nullptr);
}

TEST_F(TezSceneBaseTest, ReEnablingTheRootRebuildsMissingRoots) {
    TestSceneRoot* root = Started();
    SceneObject::Destroy(UIClass::topCanvas());
    root->Object()->SetActive(false);
    EXPECT_EQ(SceneObject::Find("topCanvas"), nullptr);
    // No step lies between this call and the checks, so enabling the root must itself rebuild
    // topCanvas and replace the registered pointer to the destroyed one.
    root->Object()->SetActive(true);
    EXPECT_NE(SceneObject::Find("topCanvas"), nullptr);
    EXPECT_EQ(UIClass::topCanvas(), SceneObject::Find("topCanvas"));
}

TEST_F(TezSceneBaseTest, TheGameCanvasFitsBetweenTheInsetsNoWiderThanTheRatio) {
    // The first row fixes the ratio at 680 / 1000 = 0.68. At 1000 x 1000 the canvas is therefore
    // 680 wide and starts at (1000 - 680) / 2 = 160. On the notched screen the height is 2340 -
    // 100 - 50 = 2190, and 0.68 of that is more than 1080, so the full width stays. With the
    // insets ignored the height is the whole 2340.
    struct Case {
        const char* name;
        int width, height, top, bottom;
        bool ignoreBangs;
        int canvasWidth, canvasX;
        float canvasHeight;
    } cases[] = {
        {"exactly the ratio keeps the full width", 680, 1000, 0, 0, false, 680, 0, 1000},
        {"a wider screen gives a centred canvas", 1000, 1000, 0, 0, false, 680, 160, 1000},
        {"a notched portrait screen", 1080, 2340, 100, 50, false, 1080, 0, 2190},
        {"ignored insets", 1080, 2340, 100, 50, true, 1080, 0, 2340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Layout results are static, so each row gets a fresh engine; the fixture's own TearDown
        // later pairs with the last SetUp made here. The base SetUp is called, not the one of this
        // struct, so no tick hook is added for the rows. info is written after SetUp and before
        // Started, so the first frame already sees it.
        SceneRootTestFixture::TearDown();
        FreshEngine::Reset();
        SceneRootTestFixture::SetUp();
        info->ignoreBangs = c.ignoreBangs;
        Started(c.width, c.height);
        // The arguments run top, bottom, left, right: screenLeft must come out as 7. The canvas
        // hangs from the top edge with y pointing up, so a top inset of 100 is expected as a y of
        // -100.
        TezSceneBase::SetLH(c.top, c.bottom, 7, 9);
        const int top = c.ignoreBangs ? 0 : c.top;
        EXPECT_EQ(TezSceneBase::gameCanvasWidth, c.canvasWidth);
        EXPECT_EQ(TezSceneBase::gameCanvasX, c.canvasX);
        EXPECT_EQ(TezSceneBase::gameCanvasY, -top);
        EXPECT_EQ(TezSceneBase::screenLeft, c.ignoreBangs ? 0 : 7);
        EXPECT_TRUE(TezSceneBase::isFullWidth);
        const platform::RectTransform& rect = GameCanvas()->GetRectTransform();
        EXPECT_FLOAT_EQ(rect.SizeDelta().x, static_cast<float>(c.canvasWidth));
        EXPECT_FLOAT_EQ(rect.SizeDelta().y, c.canvasHeight);
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, static_cast<float>(c.canvasX));
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, static_cast<float>(-top));
        SceneObject* topBar = Bar("topLH");
        SceneObject* bottomBar = Bar("bottomLH");
        ASSERT_NE(topBar, nullptr);
        ASSERT_NE(bottomBar, nullptr);
        EXPECT_FLOAT_EQ(platform::RectTransform::Of(*topBar).SizeDelta().y, static_cast<float>(top));
        EXPECT_FLOAT_EQ(platform::RectTransform::Of(*bottomBar).SizeDelta().y,
                        c.ignoreBangs ? 0.0f : static_cast<float>(c.bottom));
        EXPECT_NE(Bar("topMask"), nullptr);
    }
}

TEST_F(TezSceneBaseTest, BarColoursAndTheTopMask) {
    Started();
    TezSceneBase::SetLH(80, 40, 0, 0);
    auto* topImage = Bar("topLH")->GetComponent<platform::Image>();
    auto* bottomImage = Bar("bottomLH")->GetComponent<platform::Image>();
    platform::RawImage* mask = TezSceneBase::topMaskRawImage();
    ASSERT_NE(mask, nullptr);

    // Colours are packed as red, green, blue, alpha from the high byte down: 0xFF000080 is full
    // red with alpha 0x80, which is 128 / 255 or about 0.502. Any alpha above 0 seen here leaves
    // the top mask enabled.
    TezSceneBase::SetLHTopColor(0xFF000080u);
    EXPECT_FLOAT_EQ(topImage->GetColor().r, 1);
    EXPECT_NEAR(topImage->GetColor().a, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(info->bangsColor.r, 1);
    EXPECT_TRUE(mask->Enabled());
    TezSceneBase::SetLHTopColor(0x00FF0000u);
    EXPECT_FALSE(mask->Enabled()) << "alpha 0 hides the top mask";
    // The bottom setter stores its colour in the same info->bangsColor that the top setter wrote,
    // so the field holds whichever colour was set last.
    TezSceneBase::SetLHBottomColor(0x0000FFFFu);
    EXPECT_FLOAT_EQ(bottomImage->GetColor().b, 1);
    EXPECT_FLOAT_EQ(info->bangsColor.b, 1);

    TezSceneBase::SetLHHide(true);
    EXPECT_FALSE(topImage->Enabled());
    EXPECT_FALSE(bottomImage->Enabled());
    TezSceneBase::SetLHHide(false);
    EXPECT_TRUE(topImage->Enabled());

    // An alpha of FF would enable the mask, as 0x80 did above; with isQuit raised the call must
    // leave it off.
    TezSceneBase::isQuit = true;
    TezSceneBase::SetLHTopColor(0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(topImage->GetColor().g, 1) << "after quitting has begun nothing changes";
    EXPECT_FALSE(mask->Enabled());
}

TEST_F(TezSceneBaseTest, AWindowMadeTopResetsTheBarColours) {
    Started();
    TezSceneBase::SetLH(80, 40, 0, 0);
    // Both bars are made opaque first, so that the alpha of 0 expected below can come only from
    // the reset.
    TezSceneBase::SetLHTopColor(0xFFFFFFFFu);
    TezSceneBase::SetLHBottomColor(0xFFFFFFFFu);
    SceneObject* window = SceneObject::Create("AnyMod", SceneObject::Find("gameCanvas"));
    window->AddComponent<TezModBase>("AnyMod");
    // The window is entered in uiModList by hand, since SetTopMod is given null and so is not told
    // which window to take.
    UIClass::uiModList.push_back(window->Handle());
    UIClass::SetTopMod(nullptr);
    EXPECT_FLOAT_EQ(Bar("topLH")->GetComponent<platform::Image>()->GetColor().a, 0);
    EXPECT_FLOAT_EQ(Bar("bottomLH")->GetComponent<platform::Image>()->GetColor().a, 0);
    EXPECT_FALSE(TezSceneBase::topMaskRawImage()->Enabled());
}

TEST_F(TezSceneBaseTest, TheScreenWatchLaysOutTwoFixedStepsAfterTheLastChange) {
    info->needCaseResolutionChange = true;
    // One fixed step per frame.
    Engine::SetTargetFrameRate(50);
    Started();
    NoticeSubscription heardSub =
        Notice::AddListener("ResolutionChangeEvent", NoticeCallback::Of<&Hear>(), 0);
    // The baselines are taken after Started, so its frame is not counted. The steps below are 1 +
    // 1 + 1 + 1 + 5 = 9, and at one fixed step per frame both counters must rise by 9.
    const int64_t steps0 = Engine::FixedStepCount();
    const int ticks0 = ticks;
    platform::Screen::SetSize(1200, 1920);
    Engine::Step();
    EXPECT_EQ(TezSceneBase::screenWidth, 1200) << "the change is marked at once";
    // Seen again on the next step: the count-down starts over.
    platform::Screen::SetSize(1300, 1920);
    Engine::Step();
    Engine::Step();
    EXPECT_TRUE(heard.empty()) << "one step after the last change";
    // The 1300 change was seen in the second step, the third was one step after it, and this
    // fourth one completes the wait and lays out.
    Engine::Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"ResolutionChangeEvent"})) << "two steps after it";
    ASSERT_NE(Bar("topLH"), nullptr) << "the bars are built anew";
    EXPECT_FLOAT_EQ(platform::RectTransform::Of(*Bar("topLH")).SizeDelta().x, 1300);
    // The full width is kept because 1300 / 1920 is about 0.677, just under the 0.68 limit on the
    // canvas ratio.
    EXPECT_EQ(TezSceneBase::gameCanvasWidth, 1300);
    Engine::Step(5);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(Engine::FixedStepCount() - steps0, 9);
    EXPECT_EQ(ticks - ticks0, 9) << "a tick per fixed step";
}

TEST_F(TezSceneBaseTest, WithTheWatchOffChangesGoUnseenAndTheTimersStillTick) {
    info->needCaseResolutionChange = false;
    Started();
    NoticeSubscription heardSub =
        Notice::AddListener("ResolutionChangeEvent", NoticeCallback::Of<&Hear>(), 0);
    const int64_t steps0 = Engine::FixedStepCount();
    const int ticks0 = ticks;
    platform::Screen::SetSize(1300, 1920);
    // The frame rate is not set in this test, so the number of fixed steps in ten frames is not
    // assumed; the ticks are compared with the engine's own count instead.
    Engine::Step(10);
    EXPECT_GT(Engine::FixedStepCount(), steps0);
    EXPECT_EQ(ticks - ticks0, static_cast<int>(Engine::FixedStepCount() - steps0));
    EXPECT_TRUE(heard.empty());
    EXPECT_NE(TezSceneBase::screenWidth, 1300);
}

TEST_F(TezSceneBaseTest, TheFirstDisplayMeasurementOnlyStores) {
    platform::Screen::SetSystemSize(1080, 2340);
    FirstScene(1080, 2340);
    TestSceneRoot* root = Root();
    // Root alone has already measured the display; no step is needed. The longer side goes to
    // screenSizeMax and the shorter to screenSizeMin. A resolution request appears only once a
    // later measurement differs from the stored one, as 3120 does from 2340.
    EXPECT_EQ(TezSceneBase::screenSizeMax, 2340);
    EXPECT_EQ(TezSceneBase::screenSizeMin, 1080);
    EXPECT_FALSE(platform::Screen::LastResolutionRequest().has_value());
    root->GetScreenMinMaxSize();
    EXPECT_FALSE(platform::Screen::LastResolutionRequest().has_value()) << "the same size again";
    platform::Screen::SetSystemSize(1440, 3120);
    root->GetScreenMinMaxSize();
    EXPECT_EQ(TezSceneBase::screenSizeMax, 3120);
    EXPECT_TRUE(platform::Screen::LastResolutionRequest().has_value()) << "a later change re-applies it";
}

TEST_F(TezSceneBaseTest, PauseAndResume) {
    Started();
    NoticeSubscription heardSub = Notice::AddListener("ApplicationPause", NoticeCallback::Of<&Hear>(), 0);
    Engine::NotifyApplicationPause(true);
    EXPECT_EQ(Engine::TargetFrameRate(), 5);
    EXPECT_FLOAT_EQ(Engine::TimeScale(), 0);
    EXPECT_EQ(Engine::VSyncCount(), 0);
    EXPECT_TRUE(platform::AudioListener::pause());
    // Resuming must undo each setting checked above: frame rate, time scale, vsync and audio. The
    // heard list then proves that both notices went out, in order and with their flag.
    Engine::NotifyApplicationPause(false);
    EXPECT_EQ(Engine::TargetFrameRate(), -1);
    EXPECT_FLOAT_EQ(Engine::TimeScale(), 1);
    EXPECT_EQ(Engine::VSyncCount(), 1);
    EXPECT_FALSE(platform::AudioListener::pause());
    EXPECT_EQ(heard, (std::vector<std::string>{"ApplicationPause:true", "ApplicationPause:false"}));
}

TEST_F(TezSceneBaseTest, LowMemoryCleansAtMostEveryFiveMinutes) {
    test::LogCapture log;
    Started();
    auto& clock = test::FreshEngine::Clock();
    // The clock runs 301, 600, 602 seconds from here. The call at 600 comes 299 s after the
    // clean-up and does nothing; the one at 602 comes 301 s after it and cleans again. The wait
    // thus counts from the last clean-up and not from the last notification, which was just 2 s
    // earlier.
    clock.AdvanceSeconds(301);
    Engine::NotifyLowMemory();
    EXPECT_EQ(log.Count(platform::LogType::Warning, "OnLowMemory -- 开始清理内存"), 1);
    clock.AdvanceSeconds(299);
    Engine::NotifyLowMemory();
    EXPECT_EQ(log.Count(platform::LogType::Warning, "OnLowMemory -- 开始清理内存"), 1) << "within 300 s";
    clock.AdvanceSeconds(2);
    Engine::NotifyLowMemory();
    EXPECT_EQ(log.Count(platform::LogType::Warning, "OnLowMemory -- 开始清理内存"), 2);
}

// Records the bridge's launch tear-down in the shared list of calls.
class QuitBridge : public BridgingClass {
  public:
    // The list is held by reference so that the bridge and the test's lambdas append to one
    // sequence and their order can be compared. It must outlive the calls made on the bridge.
    explicit QuitBridge(std::vector<std::string>& calls) : calls_(calls) {}
    void LaunchDispose() override { calls_.push_back("LaunchDispose"); }

  private:
    std::vector<std::string>& calls_;
};

TEST_F(TezSceneBaseTest, QuittingTearsDownInOrderAndMarksTheQuit) {
    std::vector<std::string> calls;
    BridgingClass::Install(std::make_shared<QuitBridge>(calls));
    Started();
    TezSceneBase::onlineUpdatesCancel.Install([&] { calls.push_back("OnlineUpdates.Cancel"); });
    // A call without force would enter a question mark in the list and fail the comparison, so the
    // test also pins the argument to true.
    SDKManager::tryQuit.Install(
        [&](bool force) { calls.push_back(force ? "SDKManager.OnExit(true)" : "?"); });
    Engine::Quit();
    EXPECT_TRUE(TezSceneBase::isQuit);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"LaunchDispose", "OnlineUpdates.Cancel", "SDKManager.OnExit(true)"}));
    // The installed lambda refers to the local calls, so it is taken out before that list goes
    // away.
    SDKManager::tryQuit.ResetForTests();
}

// Completes preloads when the test says so.
class HeldPreloads : public BridgingClass {
  public:
    std::vector<std::string> asked;
    // Runs parallel to asked: callback i answers request i, which lets a test finish loads one by
    // one and choose their result.
    std::vector<std::function<void(bool)>> callbacks;
    void PreLoadAssetsAsync(const std::string& key, std::function<void(bool)> callback) override {
        asked.push_back("asset " + key);
        callbacks.push_back(std::move(callback));
    }
    void PreLoadInstantiateAsync(const std::string& key, std::function<void(bool)> callback) override {
        asked.push_back("instance " + key);
        callbacks.push_back(std::move(callback));
    }
};

TEST_F(TezSceneBaseTest, PreloadingReportsItsShareUntilEveryLoadAnswered) {
    auto bridge = std::make_shared<HeldPreloads>();
    BridgingClass::Install(bridge);
    TestSceneRoot* root = Started();
    std::vector<float> reported;
    // Makes 1 + 2 + 0 = 3 loads: the number beside an instance key is how many copies to load, so
    // C is never asked for.
    root->Preload({"A"}, {{"B", 2}, {"C", 0}});
    platform::RoutineHandle run = platform::RoutineHost::Persistent().Start(
        root->ProcessPreLoadRes([&](float v) { reported.push_back(v); }));
    EXPECT_EQ(bridge->asked, (std::vector<std::string>{"asset A", "instance B", "instance B"}));
    bridge->callbacks[0](false);
    Engine::Step();
    // Two answers arrive between steps, so the share goes from 1/3 straight to 1. The two steps
    // that follow give the routine time to report the end and finish.
    bridge->callbacks[1](true);
    bridge->callbacks[2](true);
    Engine::Step(2);
    EXPECT_FALSE(run.IsRunning());
    ASSERT_GE(reported.size(), 3u);
    EXPECT_FLOAT_EQ(reported.front(), 0);
    EXPECT_NEAR(reported[1], 1.0f / 3, 1e-6) << "a failed load counts as finished";
    EXPECT_FLOAT_EQ(reported.back(), 1);

    reported.clear();
    // With nothing to load there is no share to work out. The single report of 1 must come from
    // Start itself, as no step follows.
    root->Preload({}, {});
    platform::RoutineHost::Persistent()
        .Start(root->ProcessPreLoadRes([&](float v) { reported.push_back(v); }))
        .Detach();
    EXPECT_EQ(reported, (std::vector<float>{1}));
}

}  // namespace
}  // namespace tez::test
