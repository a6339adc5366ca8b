/*
 * Runs the window manager's helpers on live scene objects and reads back UIClass's static state,
 * the captured logs and the paths recorded by the bridge. OpenNow puts a window on the stack
 * before the next statement, while Open leaves a request to be settled later. Frames and seconds
 * are advanced by hand with Engine::Step and RunSeconds, so the timing of routines can be checked
 * step by step. Much of the state is static, so the fixture resets it around each test, and
 * table-driven cases must start from a known state or build on the case before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/UITemplate.h"
#include "platform/frame/Engine.h"
#include "platform/frame/Routine.h"
#include "platform/graphics/Texture.h"
#include "platform/input/Input.h"
#include "platform/media/ParticleSystem.h"
#include "platform/native/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/ManagerTestFixture.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezUIBase.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

using platform::Engine;
using platform::LogType;
using platform::RectTransform;
using platform::SceneObject;
using Names = std::vector<std::string>;

// A routine that waits until it is stopped.
platform::Routine HoldOn() {
    for (;;) co_await platform::NextFrame();
}

// Adds the top canvas to the shared fixture, because CacheMod moves parked windows there.
class UIClassAuxiliary : public ManagerTestFixture {
  protected:
    void SetUp() override {
        ManagerTestFixture::SetUp();
        topCanvas = Box("TopCanvas", nullptr, 1920, 1080);
        UIClass::SetTopCanvas(topCanvas);
    }
    void TearDown() override {
        // Input and configuration are static and would carry over into the next test.
        platform::Input::ResetForTests();
        GameCFG::ResetForTests();
        ManagerTestFixture::TearDown();
    }
    // Window names in queue order, the first being the next to open.
    static Names Queue() {
        Names names;
        for (const auto& request : UIClass::pendingModList) names.push_back(request->modName);
        return names;
    }
    SceneObject* topCanvas = nullptr;
};

TEST_F(UIClassAuxiliary, ALoadedStackIsQueuedBottomFirstWithFreshNumbersAndNoAnimation) {
    LogCapture log;
    // Nothing was saved yet, so the call has to warn and leave the queue empty.
    UIClass::LoadModList();
    EXPECT_EQ(log.Count(LogType::Warning, "LoadModList: no window list was saved"), 1);
    EXPECT_TRUE(UIClass::pendingModList.empty());

    OpenNow("AMod");
    OpenNow("BMod");
    OpenNow("CMod");
    UIClass::SaveModList();
    ASSERT_TRUE(UIClass::saveModList.has_value());
    EXPECT_EQ(UIClass::saveModList->front()->modName, "CMod") << "saved from the top down";
    // Noted before the load, which hands out next, next + 1 and next + 2.
    const uint32_t next = UIClass::pendingIndex;
    // The top window holds the first request so that the queue can be read.
    ScriptedMod::openAnswers["AMod"] = 2;
    UIClass::LoadModList();
    EXPECT_FALSE(UIClass::saveModList.has_value());
    // The saved order was C, B, A; loading walks it backwards.
    ASSERT_EQ(Queue(), (Names{"AMod", "BMod", "CMod"}));
    for (uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(UIClass::pendingModList[i]->index, next + i);
        EXPECT_TRUE(UIClass::pendingModList[i]->noAni);
    }
    // Lets the held request through, so that the next RunMod can serve the front of the queue.
    ScriptedMod::openAnswers["AMod"] = 1;
    UIClass::RunMod();
    Engine::Step();
    // One request has been served: A moved from the bottom to the top, turning A, B, C into B, C,
    // A. Had the queue been reversed, C would have stayed last.
    EXPECT_EQ(Stack(), (Names{"BMod", "CMod", "AMod"})) << "A opens first";
}

TEST_F(UIClassAuxiliary, TheSecondQueueNeverOpensAndTheQueueCanBeListed) {
    UIClass::OpenUIMod_Second("BagMod", nullptr, "test");
    // The request is filed with number 0 and, as the empty list of asked paths shows, starts no
    // load.
    ASSERT_EQ(UIClass::pendingModListSecond.size(), 1u);
    EXPECT_EQ(UIClass::pendingModListSecond[0]->index, 0u);
    EXPECT_TRUE(bridge->asked.empty()) << "no template is asked for";
    // No template arrives for either window, so both requests are still queued when the list is
    // printed.
    Open("ShopMod");
    Open("MailMod");
    LogCapture log;
    UIClass::ShowPendingModListInfo();
    EXPECT_TRUE(log.Contains("队列中待打开模块数量：2"));
    EXPECT_TRUE(log.Contains("0待开：ShopMod"));
    EXPECT_TRUE(log.Contains("1待开：MailMod"));
}

TEST_F(UIClassAuxiliary, CachingParksAWindowOfTheStackAndTheNextSingleOpenReusesIt) {
    // Not on the stack: only its own hook runs.
    SampleMod* loose = NewMod("LooseMod");
    // Collects the names sent with MOD_CLOSE from here on, so an event for the loose window would
    // show up.
    EventNames closes("MOD_CLOSE");
    UIClass::CacheMod(loose->Object());
    EXPECT_TRUE(loose->InCache());
    EXPECT_TRUE(UIClass::cacheModDic.empty());
    // Still under the game canvas: a window outside the stack is not moved to the top canvas.
    EXPECT_EQ(loose->Object()->Parent(), gameCanvas);
    EXPECT_TRUE(closes.names.empty());

    OpenNow("AMod");
    OpenNow("BMod");
    ScriptedMod* b = Window("BMod");
    SceneObject* object = b->Object();
    // Added by hand so that the second place where the parked position is stored, the element's X
    // and Y, can be checked as well.
    auto* element = object->AddComponent<TezUIBase>();
    UIClass::CacheMod(object);
    EXPECT_EQ(Stack(), Names{"AMod"});
    EXPECT_EQ(closes.names, Names{"BMod"});
    // B was the top, so parking it has to hand the role to A.
    EXPECT_TRUE(Window("AMod")->GetIsTopMod()) << "the top was taken away";
    EXPECT_EQ(object->Parent(), topCanvas);
    EXPECT_EQ(RectTransform::Of(*object).AnchoredPosition(), (platform::Vector2{19999, 19999}));
    EXPECT_FLOAT_EQ(element->X.val, 19999);
    EXPECT_EQ(element->Y.unit, SetType::Pixel);
    EXPECT_EQ(ModManage::GetModByID(b->MODID), nullptr) << "look-ups by id skip a parked window";
    EXPECT_TRUE(UIClass::IsCachedMod(*object));

    Open("BMod");
    Engine::Step();
    EXPECT_EQ(Stack(), (Names{"AMod", "BMod"}));
    // Compared by pointer: a fresh instance with the same name would not pass.
    EXPECT_EQ(Window("BMod"), b) << "the parked window itself";
    EXPECT_EQ(object->Parent(), gameCanvas);
    EXPECT_FALSE(b->InCache());
    // Back from 19999, so the reopened window does not stay at its parked place.
    EXPECT_FLOAT_EQ(element->X.val, 0);
    EXPECT_TRUE(UIClass::cacheModDic.empty());

    // Parked once more so that clearing has a live window to dispose of.
    UIClass::CacheMod(object);
    // Taken before the clear, since the raw pointer may not be used afterwards.
    std::weak_ptr<SceneObject> handle = object->Handle();
    UIClass::ClearCacheMod();
    EXPECT_TRUE(UIClass::cacheModDic.empty());
    // Either the memory is already freed or the object is only marked destroyed; both count as
    // gone.
    EXPECT_TRUE(handle.expired() || handle.lock()->IsDestroyed());
}

// Covers GetBlockModOrder together with CaseBlockModExistExceptBottom, because they differ at the
// bottom window: a blocking bottom sets the order but does not count as blocking above the bottom.
TEST_F(UIClassAuxiliary, TheBlockOrderLiesJustBelowTheWindowAboveTheHighestBlockingOne) {
    struct Case {
        const char* name;
        std::vector<bool> blocking;  // bottom first
        int expected;
        bool blockAboveBottom;
    };
    // Orders 100, 700, 1300 from the bottom.
    const Case cases[] = {
        {"no blocking window", {false, false}, 700 - 1, false},
        {"the top blocks", {false, true}, 32000, true},
        {"the bottom blocks", {true, false, false}, 700 - 1, false},
        {"the middle blocks", {false, true, false}, 1300 - 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Windows and blocking names of the previous case are removed first, so that W0Mod is the
        // bottom again.
        UIClass::CloseAllUIMod(2);
        ScriptedMod::blockingWindows.clear();
        for (size_t i = 0; i < c.blocking.size(); ++i) OpenNow("W" + std::to_string(i) + "Mod");
        // A second loop, so the fixed orders are written once all windows of the case are open.
        for (size_t i = 0; i < c.blocking.size(); ++i) {
            const std::string name = "W" + std::to_string(i) + "Mod";
            Window(name)->Object()->GetComponent<platform::Canvas>()->SetSortingOrder(
                100 + 600 * static_cast<int>(i));
            if (c.blocking[i]) ScriptedMod::blockingWindows.insert(name);
        }
        // In the last case W1Mod blocks and W2Mod above it has order 1300, hence 1299. With no
        // blocking window the search falls back to the bottom, and W1Mod's 700 gives 699.
        EXPECT_EQ(UIClass::GetBlockModOrder(), c.expected);
        EXPECT_EQ(UIClass::CaseBlockModExistExceptBottom(), c.blockAboveBottom);
    }
    // The last case leaves three windows open, so the second from the top is W1Mod.
    EXPECT_EQ(UIClass::GetSecondUIMod(), Window("W1Mod")->Object());
}

TEST_F(UIClassAuxiliary, WindowsWaitingForTheNextOpenCloseWhenItComes) {
    OpenNow("AMod");
    OpenNow("BMod");
    // Marks both windows without closing them; the opening of CMod is what sets off the closing.
    UIClass::CloseAllUIModWaitingOtherModOpen();
    EXPECT_EQ(Stack(), (Names{"AMod", "BMod"})) << "nothing closes before the next window";
    OpenNow("CMod");
    // Leaves time for the two windows to finish closing.
    RunSeconds(1);
    EXPECT_EQ(Stack(), Names{"CMod"});
}

TEST_F(UIClassAuxiliary, EachColourChannelIsOneOnlyForAFullByte) {
    struct Case {
        uint32_t packed;
        platform::Color expected;
    };
    // The second row has four partly filled bytes, among them 0xFE, and must give four zeros. The
    // last row mixes 0xFE with 0xFF, so a test against half or against non-zero would fail there.
    const Case cases[] = {
        {0x00FF0000u, {0, 1, 0, 0}}, {0x12FE3456u, {0, 0, 0, 0}}, {0xFFFFFFFFu, {1, 1, 1, 1}},
        {0xFF00FF00u, {1, 0, 1, 0}}, {0xFEFFFEFFu, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packed);
        // Values with the top bit set become negative here, 0xFFFFFFFF being -1, and must still be
        // split correctly.
        const auto value = static_cast<int32_t>(c.packed);
        EXPECT_EQ(UIClass::GetColor(value), c.expected);
        EXPECT_EQ(UIClass::GetColorG(value), c.expected.g);
    }
}

TEST_F(UIClassAuxiliary, AHiddenUIComesBackOnATouchOrTheLeftButton) {
    struct Case {
        const char* name;
        bool left, right, touch;
        bool shown;
    };
    // The first two cases leave the UI hidden and the last two show it again; hiding at the start
    // of each case covers both.
    const Case cases[] = {
        {"no input", false, false, false, false},
        {"the right button", false, true, false, false},
        {"the left button", true, false, false, true},
        {"a touch", false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the touch or button of the case before, which would otherwise show the UI too
        // early.
        platform::Input::ResetForTests();
        UIClass::HideAllUI();
        auto* group = gameCanvas->GetComponent<platform::CanvasGroup>();
        ASSERT_NE(group, nullptr) << "added when missing";
        EXPECT_FLOAT_EQ(group->Alpha(), 0);
        EXPECT_TRUE(UIClass::nowUIHide);
        platform::Input::SetMouseButton(0, c.left);
        platform::Input::SetMouseButton(1, c.right);
        if (c.touch) platform::Input::TouchDown(1, {5, 5});
        Engine::Step();
        UIClass::CaseShowAllUIByTouch();
        EXPECT_EQ(UIClass::nowUIHide, !c.shown);
        EXPECT_FLOAT_EQ(group->Alpha(), c.shown ? 1 : 0);
    }
    // Four hides have run; a group added on each of them would give four.
    EXPECT_EQ(gameCanvas->GetComponents<platform::CanvasGroup>().size(), 1u) << "one group, reused";
}

// Checks the pulse frame by frame while a ready window waits in the queue, which proves both the
// movement and the block on opening.
TEST_F(UIClassAuxiliary, TheFocusPulseZoomsTheTopWindowForFiveFramesAndHoldsTheQueue) {
    OpenNow("AMod");
    RectTransform& rect = RectTransform::Of(*Window("AMod")->Object());
    // Size, scale and position all differ from the defaults, so a step that ignored one of them
    // would give a wrong place.
    rect.SetSizeDelta({200, 100});
    rect.SetLocalScale({2, 2, 1});
    rect.SetAnchoredPosition({10, 20});
    UIClass::FocusTopMod();
    Open("BMod");
    // The template is there, so only the running pulse can keep BMod from opening.
    bridge->ArriveMod("BMod");
    // Read before any engine step: the first zoom, 2 * 1.01 = 2.02, is applied as soon as the
    // pulse starts.
    std::vector<float> scales{rect.LocalScale().x};
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_TRUE(UIClass::ModOpening());
        UIClass::RunMod();
        EXPECT_EQ(Stack(), Names{"AMod"}) << "the queue waits for the pulse";
        // Half the size (100, -50) times the scale 2 times the growth, back: the centre stays.
        const float grow = rect.LocalScale().x / 2 - 1;
        // In the first frame the growth is 0.01, so x is 10 - 2 = 8 and y is 20 + 1 = 21.
        EXPECT_NEAR(rect.AnchoredPosition().x, 10 - 200 * grow, 1e-3f);
        EXPECT_NEAR(rect.AnchoredPosition().y, 20 + 100 * grow, 1e-3f);
        Engine::Step();
        scales.push_back(rect.LocalScale().x);
    }
    // Five zoomed values and then the starting scale, which the sixth reading finds restored.
    const std::vector<float> expected{2.02f, 2.04f, 2.06f, 2.04f, 2.02f, 2};
    ASSERT_EQ(scales.size(), expected.size());
    for (size_t i = 0; i < scales.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-5f) << i;
    // Compared exactly, because the pulse writes the saved position back and does not compute it.
    EXPECT_EQ(rect.AnchoredPosition(), (platform::Vector2{10, 20}));
    EXPECT_FALSE(UIClass::ModOpening());
    UIClass::RunMod();
    Engine::Step();
    // With the pulse over, the request that waited all along goes through.
    EXPECT_EQ(Stack(), (Names{"AMod", "BMod"}));

    // Not while a capture runs.
    UIClass::isCapturing.ResetForTests();
    // A running capture makes the manager count as busy, so FocusTopMod has to return without
    // starting a routine.
    UIClass::isCapturing.Install([] { return true; });
    UIClass::FocusTopMod();
    EXPECT_FALSE(UIClass::openModCor.IsRunning());
}

TEST_F(UIClassAuxiliary, TemplatesAreInstantiatedInAdvanceAndReleasedInBulk) {
    struct Case {
        const char* name;
        bool loaded;
        bool withRoot;
        const char* error;
    };
    // The order matters, since loaded templates and made instances stay from case to case: the
    // first needs an unloaded path, and the last needs the instance made by the third.
    const Case cases[] = {
        {"not preloaded", false, true, "预生成模块失败，该模块尚未预加载，请检查：XMod"},
        {"no cache root", true, false, "uiCacheRoot为空，无法预生成，不要瞎搞哈。"},
        {"made", true, true, nullptr},
        {"made already", true, true, "预生成模块已经存在，不用再次生成：XMod"},
    };
    const std::string path = bridge->GetModPrefabPath("XMod");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads the template once, for the first case that needs it; later cases find it in
        // uiPrefabList.
        if (c.loaded && !UIClass::uiPrefabList.contains(path)) {
            UIClass::LoadPrefabAsync(path, std::nullopt);
            bridge->ArriveMod("XMod");
        }
        UIClass::SetUiCacheRoot(c.withRoot ? cacheRoot : nullptr);
        LogCapture log;
        UIClass::CacheInstantiateMod("XMod");
        if (c.error != nullptr) {
            EXPECT_EQ(log.Count(LogType::Error, c.error), 1);
        } else {
            EXPECT_EQ(log.Count(LogType::Error), 0);
            ASSERT_EQ(cacheRoot->ChildCount(), 1);
            EXPECT_EQ(cacheRoot->GetChild(0)->GetComponent<ScriptedMod>()->MODNAME, "XMod");
        }
    }
    // The repeated call logged its error and made no second instance.
    EXPECT_EQ(cacheRoot->ChildCount(), 1);

    // A window name with a "_" of its own is released too.
    OpenNow("Big_Mod");
    ASSERT_TRUE(UIClass::uiPrefabList.contains(bridge->GetModPrefabPath("Big_Mod")));
    UIClass::ReleaseAllUIMod();
    EXPECT_TRUE(UIClass::modList.empty());
    EXPECT_FALSE(UIClass::uiPrefabList.contains(bridge->GetModPrefabPath("Big_Mod")));

    UIClass::LoadPrefabAsync("Other/Loose.prefab", std::nullopt);
    bridge->Arrive("Other/Loose.prefab", R"({"name": "Loose"})");
    // Counted from here, because the release of Big_Mod has already raised the number. XMod's
    // template is the one path under Prefab/ that is left.
    const int released = bridge->released;
    UIClass::ReleaseAllPrefab();
    EXPECT_EQ(bridge->released, released + 1) << "only the path under Prefab/";
    EXPECT_FALSE(UIClass::uiPrefabList.contains(path));
    EXPECT_TRUE(UIClass::uiPrefabList.contains("Other/Loose.prefab"));
    // The path must be gone from the list of requested paths too, otherwise it would count as
    // loaded.
    EXPECT_FALSE(UIClass::CaseResInList(path));

    UIClass::modResPathDic["x"] = std::nullopt;
    UIClass::RemoveAllResPathListTag();
    EXPECT_TRUE(UIClass::modResPathDic.empty());
}

TEST_F(UIClassAuxiliary, AComponentTemplatesElementIsReadFromOneInactiveReference) {
    const std::string path = "Prefab/Control/Cell.prefab";
    // The failed call must not block the path: the same path is asked for again below, once its
    // template is there.
    EXPECT_EQ(UIClass::GetUICompTezUIBase(path), nullptr) << "not loaded";
    // Put straight into the list of loaded templates, so no bridge request is involved.
    UIClass::uiPrefabList[path] = platform::TemplateAsset::Parse(
        path, R"({"name": "Cell", "rect": {}, "components": [{"type": "TezUIBase",
                 "fields": {"Width": {"val": 120, "unit": 0}}}]})");
    TezUIBase* element = UIClass::GetUICompTezUIBase(path);
    ASSERT_NE(element, nullptr);
    EXPECT_FLOAT_EQ(element->Width.val, 120);
    // Inactive and under the cache root, so the reference is kept out of the visible UI.
    EXPECT_FALSE(element->Object()->ActiveSelf());
    EXPECT_EQ(element->Object()->Parent(), cacheRoot);
    EXPECT_EQ(UIClass::GetUICompTezUIBase(path), element) << "one reference per path";

    UIClass::uiPrefabList["Prefab/Control/Plain.prefab"] =
        platform::TemplateAsset::Parse("Prefab/Control/Plain.prefab", R"({"name": "Plain", "rect": {}})");
    // An instance is made here too; null comes from the missing component, not from a missing
    // template.
    EXPECT_EQ(UIClass::GetUICompTezUIBase("Prefab/Control/Plain.prefab"), nullptr) << "no element on it";
}

TEST_F(UIClassAuxiliary, TexturesAreAnsweredOnlyWhenLoaded) {
    auto texture = std::make_shared<platform::AssetObject>(platform::AssetType::Texture, "Image/a.png", "a");
    UIClass::textureList["Image/a.png"] = texture;
    LogCapture log;
    // The very object that was stored comes back, not a copy.
    EXPECT_EQ(UIClass::GetTextureCache("Image/a.png"), texture);
    EXPECT_EQ(UIClass::GetTextureCache("Image/b.png"), nullptr);
    EXPECT_EQ(
        log.Count(
            LogType::Error,
            "获取纹理失败，请把资源路径[Image/b.png]放在模块预加载方法 GetResPathList 中，再进行获取。"),
        1);
}

TEST_F(UIClassAuxiliary, ComponentDataTurnsPointerEventsOnRenamesAndTags) {
    SceneObject* item = Box("Item", gameCanvas, 10, 10);
    auto* ui = item->AddComponent<TezUIBase>();
    // Each value starts opposite to what the call should leave, so an untouched field would be
    // noticed.
    ui->mouseEvent = false;
    ui->clickThrough = true;
    auto* image = item->AddComponent<platform::Image>();
    image->SetEnabled(false);
    SceneObject* child = SceneObject::Create("Child", item);
    SceneObject* grandchild = SceneObject::Create("Grandchild", child);
    // The third level is there to show how deep the tag reaches.
    UIClass::SetUIComData(item, "Buy|3", "shop", true);
    EXPECT_TRUE(ui->mouseEvent);
    EXPECT_FALSE(ui->clickThrough);
    EXPECT_TRUE(ui->GetCaseDownPos());
    EXPECT_EQ(ui->RegisteredObjName(), "Buy|3");
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(item->Tag(), "shop");
    EXPECT_EQ(child->Tag(), "shop");
    EXPECT_EQ(grandchild->Tag(), SceneObject::kUntagged) << "direct children only";

    // Switched off again so that the next call, which has no name, can be seen to leave it alone.
    image->SetEnabled(false);
    UIClass::SetUIComData(item, "", "", false);
    EXPECT_FALSE(image->Enabled()) << "no name, the image stays";
    EXPECT_FALSE(ui->GetCaseDownPos());
    // No object: nothing to change.
    UIClass::SetUIComData(nullptr, "x", "y", true);
    EXPECT_FALSE(ui->GetCaseDownPos());
}

TEST_F(UIClassAuxiliary, ScreenAndOrderHelpers) {
    TezSceneBase::screenWidth = 1000;
    TezSceneBase::screenHeight = 500;
    SceneObject* box = SceneObject::Create("Box");
    RectTransform& rect = RectTransform::Of(*box);
    rect.SetSizeDelta({100, 50});
    rect.SetLocalScale({2, 2, 1});
    rect.SetPosition({10, 20, 0});
    platform::Vector3 position;
    platform::Vector2 size;
    // Unscaled, x is 10 + 500 - 50 = 460 and y is 20 - 250 + 25 = -205. With the scale of 2 below,
    // the pivot offset doubles and x becomes 410.
    UIClass::GetGameObjectPosition(box, position, size, false);
    EXPECT_EQ(size, (platform::Vector2{100, 50}));
    EXPECT_FLOAT_EQ(position.x, 10 + 500 - 50);
    EXPECT_FLOAT_EQ(position.y, 20 - 250 + 25);
    UIClass::GetGameObjectPosition(box, position, size, true);
    EXPECT_EQ(size, (platform::Vector2{200, 100}));
    EXPECT_FLOAT_EQ(position.x, 10 + 500 - 100);

    EXPECT_FLOAT_EQ(UIClass::OffsetDpi(), UIClass::CMScaleDef / UiConfig::CPI / UiConfig::dpc());

    // Nested canvases lose their own order; particles take their depth as order.
    SceneObject* parent = SceneObject::Create("Canvas");
    // DisSortUI starts at the game canvas's parent and returns at once when there is none, so the
    // canvas needs one here.
    gameCanvas->SetParent(parent, false);
    SceneObject* mod = SceneObject::Create("Mod", gameCanvas);
    auto* nested = mod->AddComponent<platform::Canvas>();
    nested->SetOverrideSorting(true);
    SceneObject* spark = SceneObject::Create("Spark", mod);
    spark->AddComponent<platform::ParticleSystem>();
    auto* renderer = spark->AddComponent<platform::ParticleSystemRenderer>();
    // A fraction close to 8 tells cutting off from rounding.
    spark->GetTransform().SetLocalPosition({0, 0, 7.9f});
    UIClass::DisSortUI();
    EXPECT_FALSE(nested->OverrideSorting());
    EXPECT_EQ(renderer->sortingOrder(), 7);

    UIClass::SortAllUI(false);
    // The call passed false; the flag must be back at true for later sorts.
    EXPECT_TRUE(UIClass::sortDeactiveParticle);
}

// The four entries are due at 5.5, 6, 6.5 and 7 seconds. The first is requested; the others are
// empty, already loaded and already requested.
TEST_F(UIClassAuxiliary, LazyLoadingStartsFiveSecondsOnAndTakesOnePathEveryHalfSecond) {
    GameCFG::ResetForTests();
    GameCFG::SetConfigForTests(
        "preloadRes",
        TezJson::JsonMapper::ToObject(
            R"({"version0": {"LazyLoad": ["Prefab/A.prefab", "", "Prefab/B.prefab", "Prefab/A.prefab"]}})"));
    // Loaded in advance so that its entry is skipped; the record is then cleared so that it holds
    // only what the lazy loading asks for.
    UIClass::LoadPrefabAsync("Prefab/B.prefab", std::nullopt);
    bridge->Arrive("Prefab/B.prefab", R"({"name": "B"})");
    bridge->asked.clear();
    platform::RoutineHandle lazy = UIClass::StartRoutine(UIClass::LazyLoadList());
    RunSeconds(5.4);
    EXPECT_TRUE(bridge->asked.empty());
    // Brings the clock to 5.6 seconds, just past the first entry.
    RunSeconds(0.2);
    EXPECT_EQ(bridge->asked, Names{"Prefab/A.prefab"});
    // Runs past the last entry at 7 seconds. The template of A has not arrived, so its second
    // mention is skipped as requested, not as loaded.
    RunSeconds(2);
    EXPECT_EQ(bridge->asked, Names{"Prefab/A.prefab"}) << "empty, loaded and requested paths are skipped";
    EXPECT_FALSE(lazy.IsRunning());

    GameCFG::ResetForTests();
    platform::RoutineHandle none = UIClass::StartRoutine(UIClass::LazyLoadList());
    // Just over the opening five seconds: the routine ends at its first look at the table.
    RunSeconds(5.1);
    EXPECT_FALSE(none.IsRunning()) << "ends at once without the table";
}

TEST_F(UIClassAuxiliary, ScreenshotsArriveAtTheEndOfTheFrameAndQuitIsAskedOfTheEngine) {
    platform::Screen::SetSize(64, 32);
    std::shared_ptr<platform::Texture2D> shot;
    UIClass::GetScreenShotAsync(
        [&shot](std::shared_ptr<platform::Texture2D> texture) { shot = std::move(texture); });
    // The call only starts a routine that waits for the end of the frame, so nothing has been
    // delivered yet.
    EXPECT_EQ(shot, nullptr);
    Engine::Step();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 64);
    EXPECT_EQ(shot->format(), platform::TextureFormat::RGB565);
    // Without a callback the picture is taken and dropped; the step must simply pass.
    UIClass::GetScreenShotAsync(nullptr);
    Engine::Step();

    // The routine never ends by itself, so when it is no longer running, StopShakeUI must have
    // stopped it.
    UIClass::openModShake = platform::RoutineHost::Persistent().Start(HoldOn());
    ASSERT_TRUE(UIClass::openModShake.IsRunning());
    UIClass::StopShakeUI();
    EXPECT_FALSE(UIClass::openModShake.IsRunning());

    // Compared with the count before the call, since requests may have been counted earlier in the
    // same run.
    const int quits = platform::Application::QuitRequests();
    UIClass::AppQuit();
    EXPECT_EQ(platform::Application::QuitRequests(), quits + 1);
}

}  // namespace
}  // namespace tez::test
