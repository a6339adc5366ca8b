/*
 * Runs the skeleton element against two small skeleton files written to a temporary folder, with
 * Engine::Step moving loads and routines forward frame by frame. Use counts from the asset
 * catalogue show whether each load was kept or given back. The other checks read the graphic's
 * colour, scale and material, the content's local scale and the log.
 */
#include "ui/controls/SkeletonControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameInfoBase.h"
#include "app/ResManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/media/SkeletonGraphic.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/controls/SkeletonAlphaTransition.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

using platform::AssetCatalogue;
using platform::AssetType;
using platform::Engine;
using platform::SceneObject;
using platform::SkeletonGraphic;

constexpr const char* kHero = "Skel/Hero/Hero_SkeletonData.asset";
constexpr const char* kMage = "Skel/Mage/Mage_SkeletonData.asset";

struct SkeletonControlTest : test::UiTestFixture {
    test::TempDir root;

    void SetUp() override {
        UiTestFixture::SetUp();
        ResetAssets();
        // The shader registry outlives a single test, so the shaders are registered only when the
        // lookup fails.
        if (platform::Shader::Find(SkeletonControl::kSkeletonShader) == nullptr)
            platform::GameShaders::Register();
        // The attack animation lasts 0.5 seconds, which the completion test relies on. The
        // skeletons differ in width, 200 against 100, so a test can tell which one is shown.
        Write(kHero,
              R"({"width": 200, "height": 300, "animations": ["default", "attack"], "durations": [1, 0.5]})");
        Write(kMage, R"({"width": 100, "height": 100, "animations": ["idle"]})");
        AssetCatalogue::SetRoot(root.Path());
    }
    void TearDown() override {
        ResetAssets();
        UiTestFixture::TearDown();
    }
    // Runs before and after each test, so loads and use counts left by one test cannot change the
    // numbers in the next.
    static void ResetAssets() {
        ResManager::ResetForTests();
        GameInfoBase::ResetForTests();
    }
    void Write(const std::string& key, const std::string& text) const {
        const std::filesystem::path path = std::filesystem::path(root.Path()) / key;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    static int Uses(const char* key) { return AssetCatalogue::UseCount(key, AssetType::SkeletonData); }

    // The element, its content element and the graphic below that.
    SkeletonControl* Make() {
        // The element is 100 x 150 and the graphic 200 x 300, exactly half in both directions,
        // which gives the fit test its scale of 0.5.
        SceneObject* o = Box("Portrait", Box("Window", nullptr, 1000, 1000), 100, 150);
        SceneObject* content = Box("Content", o, 100, 150);
        content->AddComponent<CanvasControl>();
        SceneObject* g = Box("Skeleton", content, 200, 300);
        g->AddComponent<SkeletonGraphic>();
        auto* c = o->AddComponent<SkeletonControl>();
        c->Width = {100, SetType::Pixel};
        c->Height = {150, SetType::Pixel};
        c->_widthUnit = c->_heightUnit = SetType::Pixel;
        return c;
    }
};

TEST_F(SkeletonControlTest, FullPathFromTheName) {
    struct Case {
        const char* name;
        int resStyle;
        const char* path;
    };
    const Case cases[] = {
        {"Skel/Hero", 0, "Skel/Hero/Hero_SkeletonData.asset"},
        {"Skel/Hero", 1, "Skel/Hero/default_SkeletonData.asset"},
        {"Hero", 0, ""},
        {"Skel/", 0, ""},
        {"", 0, ""},
    };
    SkeletonControl* c = Make();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        test::LogCapture log;
        c->SkeletonName = k.name;
        c->resStyle = k.resStyle;
        EXPECT_EQ(c->GetSkeletonFullPath(k.name), k.path);
        // An empty name also yields an empty path but counts as no request, so it must not be
        // logged; "Hero" and "Skel/" must be.
        const bool illegal = *k.path == '\0' && *k.name != '\0';
        EXPECT_EQ(log.Contains(std::string("Skeleton path is illegal:") + k.name), illegal);
    }
}

TEST_F(SkeletonControlTest, TheSameNameLoadsOnceAndALateLoadIsReleased) {
    SkeletonControl* c = Make();
    int finished = 0;
    c->SetSkeletonNameAndCallback("Skel/Hero", [&] { ++finished; });
    Engine::Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Uses(kHero), 1);
    SkeletonGraphic* g = c->skeletonGraphic();
    ASSERT_TRUE(g->IsValid());
    EXPECT_FALSE(g->raycastTarget());
    EXPECT_TRUE(g->allowMultipleCanvasRenderers());

    // The same name: no load, onfinish not called, only the animation changes.
    c->SetSkeletonName("Skel/Hero", "attack", false, [&] { ++finished; });
    Engine::Step();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Uses(kHero), 1);
    ASSERT_NE(g->GetCurrent(0), nullptr);
    EXPECT_EQ(g->GetCurrent(0)->animation, "attack");

    // Two quick requests: the first arrives after the second was asked for and goes back.
    c->SetSkeletonName("Skel/Mage");
    // Hero was on screen before, but the Mage request has already released it and changed the
    // current name, so this is a real second load. The use count must end at 1, not 2.
    c->SetSkeletonName("Skel/Hero");
    Engine::Step();
    Engine::Step();
    EXPECT_EQ(Uses(kMage), 0);
    EXPECT_EQ(Uses(kHero), 1);
    // Width 200 is Hero's, which proves that the Mage load did not replace it.
    EXPECT_EQ(c->skeletonGraphic()->skeletonDataAsset()->width, 200);

    // Destroyed before its load arrives: released.
    SkeletonControl* other = Make();
    other->SetSkeletonName("Skel/Mage");
    // No step has run since the request, so the load arrives only after the element is gone.
    SceneObject::Destroy(other->Object());
    Engine::Step();
    Engine::Step();
    EXPECT_EQ(Uses(kMage), 0);

    SceneObject::Destroy(c->Object());
    Engine::Step();
    EXPECT_EQ(Uses(kHero), 0);
}

TEST_F(SkeletonControlTest, MissingAnimationCompletesAtOnceWithBothNames) {
    SkeletonControl* c = Make();
    std::vector<std::pair<std::string, std::string>> done;
    c->SetCompleteCallback(
        [&](const std::string& skel, const std::string& anim) { done.emplace_back(skel, anim); });
    // Hero has no such animation, so the report must come from installing the data, without any
    // animation being played.
    c->startingAnimation = "victory";
    c->SetSkeletonName("Skel/Hero");
    Engine::Step();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0], (std::pair<std::string, std::string>{"Skel/Hero", "victory"}));
    // The skeleton is already valid, so the report comes inside the call and no frame step is
    // needed.
    c->SetAnimation("cheer", true);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[1].second, "cheer");
    // A real animation completes through the runtime's notification.
    c->SetAnimation("attack", false);
    // 0.6 seconds goes past the 0.5 that attack lasts, so its end is reached once.
    c->skeletonGraphic()->AdvanceTime(0.6f);
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[2], (std::pair<std::string, std::string>{"Skel/Hero", "attack"}));
    // Back to the pool: the callback and the subscription are gone.
    c->ClearUI();
    // SetAnimation may subscribe again, but RemoveListener also cleared the callback, so a
    // completion finds nobody to tell and the count stays at 3.
    c->SetAnimation("attack", false);
    c->skeletonGraphic()->AdvanceTime(0.6f);
    EXPECT_EQ(done.size(), 3u);
}

TEST_F(SkeletonControlTest, FlipGrayAndMaterialProperties) {
    SkeletonControl* c = Make();
    c->SetSkeletonName("Skel/Hero");
    Engine::Step();
    SkeletonGraphic* g = c->skeletonGraphic();
    struct Flip {
        bool flip;
        float scale;
    };
    // Repeated values check that the call sets a direction and does not toggle it: the second true
    // must leave the scale at -1.
    const Flip flips[] = {{true, -1}, {true, -1}, {false, 1}, {false, 1}, {true, -1}};
    for (const Flip& f : flips) {
        c->SetFlipX(f.flip);
        EXPECT_EQ(g->skeletonScaleX(), f.scale);
    }
    struct Gray {
        bool gray;
        int delta;
        float saturation;
    };
    // The rows build on each other: the count goes 0, 1, then 1 - 3 held at 0. The last row has a
    // count of 0, so only the gray flag takes the colour out.
    const Gray grays[] = {{false, 0, 1}, {false, 1, 0}, {false, -3, 1}, {true, 0, 0}};
    for (const Gray& k : grays) {
        c->gray = k.gray;
        c->SetGrayIndex(k.delta);
        EXPECT_GE(c->grayIndex, 0);
        EXPECT_EQ(c->GetSkeletonMaterial()->GetFloat("_Saturation"), k.saturation);
    }
    c->SetContrast(0.7f);
    c->SetBrightness(1.2f);
    // The graphic must hold the very material that the setters wrote to, not a copy.
    EXPECT_EQ(g->material(), c->skeletonMaterial);
    EXPECT_EQ(g->material()->shader()->name(), SkeletonControl::kSkeletonShader);
    EXPECT_FLOAT_EQ(g->material()->GetFloat("_Contrast"), 0.7f);
    EXPECT_FLOAT_EQ(g->material()->GetFloat("_Brightness"), 1.2f);
}

TEST_F(SkeletonControlTest, CheckGrayCorrectsTheCountFromTheGrayElementsAbove) {
    SkeletonControl* c = Make();
    c->SetSkeletonName("Skel/Hero");
    Engine::Step();
    SkeletonGraphic* g = c->skeletonGraphic();
    test::LogCapture log;
    c->CheckGray();
    // The logged text says that the gray count already agrees and needs no correction.
    EXPECT_EQ(log.Count(platform::LogType::Warning, "灰度一致，无需校正"), 1);
    EXPECT_EQ(g->material(), nullptr) << "a consistent count leaves the material alone";

    auto* window = c->Object()->Parent()->AddComponent<TezUIBase>();
    // The gray request travels down from the window to the element and raises its count by one.
    window->SetGray(true);
    EXPECT_EQ(c->grayIndex, 1);
    EXPECT_EQ(c->GetSkeletonMaterial()->GetFloat("_Saturation"), 0);
    c->SetGrayIndex(-1);  // a request lost: shown in colour under a gray window
    c->CheckGray();
    // The logged text says that the count was corrected from 0 to 1.
    EXPECT_EQ(log.Count(platform::LogType::Warning, "灰度从0较正为1"), 1);
    EXPECT_EQ(c->grayIndex, 1);
    EXPECT_EQ(c->GetSkeletonMaterial()->GetFloat("_Saturation"), 0);
    // Taking the gray away lowers the repaired count from 1 to 0, so the colour returns.
    window->SetGray(false);
    EXPECT_EQ(c->GetSkeletonMaterial()->GetFloat("_Saturation"), 1);
}

TEST_F(SkeletonControlTest, FitsTheRectangleAndFadesInOverEightFrames) {
    SkeletonControl* c = Make();
    c->KeepScaleType = TezUIBase::KeepType::byWidth;
    c->SetSkeletonName("Skel/Hero");
    Engine::Step();
    SkeletonGraphic* g = c->skeletonGraphic();
    // Ten frames are more than the eight steps a fade takes, so it has certainly ended.
    for (int i = 0; i < 10; ++i) Engine::Step();
    EXPECT_EQ(g->color().a, 1);
    // From 0 again: the refresh writes the first step at once, then one step a frame.
    c->skeletonColor.a = 0;
    c->RefreshSkeletonCanvas();
    // The first sample is taken before any step, because the routine runs up to its first wait
    // inside RefreshSkeletonCanvas.
    std::vector<float> alphas{g->color().a};
    for (int i = 0; i < 8; ++i) {
        Engine::Step();
        alphas.push_back(g->color().a);
    }
    // Each value is the previous one plus 0.314 of what is missing to 1: 0.314 + 0.686 * 0.314 =
    // 0.529. The eighth would be 0.951 and is raised to 1, where the ninth stays.
    const float expected[] = {0.314f, 0.529f, 0.677f, 0.779f, 0.848f, 0.896f, 0.929f, 1, 1};
    for (size_t i = 0; i < alphas.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 0.001f) << "frame " << i;
    // By width: the height follows the graphic's shape; the content is scaled to the element.
    EXPECT_FLOAT_EQ(c->Height.val, 150);
    SceneObject* content = c->Object()->GetChild(0);
    EXPECT_FLOAT_EQ(content->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(content->GetTransform().LocalScale().y, 0.5f);

    // Inactive when the skeleton arrives: hidden; the next refresh while active shows it at once.
    c->Object()->SetActive(false);
    c->SetSkeletonName("Skel/Mage");
    Engine::Step();
    // The new name wrote alpha 0 to the graphic. The refresh on an inactive object then stored 1
    // in skeletonColor without drawing it.
    EXPECT_EQ(g->color().a, 0);
    c->Object()->SetActive(true);
    c->RefreshSkeletonCanvas();
    // The stored alpha is already 1, so the routine writes it in its first pass and no frame step
    // is needed.
    EXPECT_EQ(g->color().a, 1);
}

TEST_F(SkeletonControlTest, LayoutPassRefreshesLaterAndFadesTheEdges) {
    SkeletonControl* c = Make();
    auto* transition = c->Object()->AddComponent<SkeletonAlphaTransition>();
    transition->leftAlphaPercent = {0, 50};
    c->SkeletonName = "Skel/Hero";
    c->AdjustInfo(true);  // the name changed: the pass loads it
    Engine::Step();
    ASSERT_TRUE(c->skeletonGraphic()->IsValid());
    for (int i = 0; i < 10; ++i) Engine::Step();
    c->skeletonColor.a = 0;
    c->skeletonGraphic()->SetColor(c->skeletonColor);
    c->AdjustInfo(true);  // the same name: a refresh on a later frame
    // Still 0 right after the pass, which shows that the refresh was put off and not done inside
    // AdjustInfo.
    EXPECT_EQ(c->skeletonGraphic()->color().a, 0);
    Engine::Step();
    EXPECT_NEAR(c->skeletonGraphic()->color().a, 0.314f, 0.001f);
    const auto m = c->GetSkeletonMaterial();
    // The two edges differ only if the transition wrote its left range to the material during the
    // pass.
    EXPECT_NE(m->GetFloat("_LeftAlphaEnd"), m->GetFloat("_LeftAlphaStart"));
}

}  // namespace
}  // namespace tez
