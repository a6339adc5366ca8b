// The role display with fixture assets: which skeletal resources a general or the player has,
// the choice between skeleton and 3D model, the mirror, and the studios' render layers.
#include "story/RoleAniAnd3DUIControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "battle/board/ZRPathData.h"
#include "battle/scene3d/BattleScene3dRegistration.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/json/JsonMapper.h"
#include "platform/assets/UITemplate.h"
#include "platform/scene/Camera.h"
#include "roledata/URLManager.h"
#include "story/StoryGen3DRenderControl.h"
#include "story/StoryWindowTestFixture.h"
#include "story/display/GenHeadUIControl.h"
#include "story/display/GenSkeletonUIControl.h"
#include "story/display/SkeletonResCheck.h"
#include "tests/support/TempDir.h"
#include "ui/controls/RawImageControl.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/UIClass.h"

namespace tez::test {
namespace {

constexpr const char* kRoleDisplay = "Prefab/Main/Story/Comp/RoleAniDisplay.prefab";
constexpr const char* kHead = "Prefab/Main/Story/Comp/GenHeadUI.prefab";

// Runs the displays against a temporary asset folder and three generals. The atlas files decide
// each outcome: zero has an atlas named after its folder, one has a default atlas, and none has no
// file at all.
class RoleDisplay : public StoryWindowTest {
  protected:
    void SetUp() override {
        StoryWindowTest::SetUp();
        GameCFG::ResetForTests();
        // iconId names the folder under Spine/GenBody. g_zero and g_one share a model id, while
        // g_none has its own.
        GameCFG::SetConfigForTests("genCon", TezJson::JsonMapper::ToObject(R"({
            "g_zero": {"iconId": "zero", "modelId": "m_a"}, "g_one": {"iconId": "one", "modelId": "m_a"},
            "g_none": {"iconId": "none", "modelId": "m_b"}})"));
        GenCFG::ResetForTests();
        Write("Spine/GenBody/zero/zero.atlas.txt");
        Write("Spine/GenBody/one/default.atlas.txt");
        Write("Spine/PlayerBody/tx7/default.atlas.txt");
        platform::AssetCatalogue::SetRoot(root.Path());
    }
    void TearDown() override {
        GenCFG::ResetForTests();
        GameCFG::ResetForTests();
        StoryWindowTest::TearDown();
    }
    void Write(const std::string& key) const {
        const std::filesystem::path path = std::filesystem::path(root.Path()) / key;
        // An output stream creates a file but no folders, so the parents have to exist first.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "atlas";
    }
    static float TurnY(const platform::SceneObject* o) {
        // The sign is dropped so that -180 and 180 count as the same half turn.
        return std::abs(o->GetTransform().LocalEulerAngles().y);
    }
    TempDir root;
};

TEST_F(RoleDisplay, TheFolderSaysSkeletonOrModel) {
    struct Case {
        const char* id;
        int style;
        int resStyle;
        const char* folder;
    };
    // Covers each answer of the skeleton check: 0 for the atlas named after its folder, 1 for the
    // default atlas and -1 for no atlas, which must switch the display to style 1. tx7 is absent
    // from genCon and is found under PlayerBody instead.
    for (const Case& c :
         {Case{"g_zero", 0, 0, "Spine/GenBody/zero"}, Case{"g_one", 0, 1, "Spine/GenBody/one"},
          Case{"g_none", 1, -1, ""}, Case{"tx7", 0, 1, "Spine/PlayerBody/tx7"}}) {
        SCOPED_TRACE(c.id);
        auto* display = Widget<RoleAniAnd3DUIControl>(kRoleDisplay);
        ASSERT_NE(display, nullptr);
        display->SetGenSkeleton(c.id);
        EXPECT_EQ(display->style, c.style);
        EXPECT_EQ(SkeletonResCheck::CaseIDSkeletonExist(c.id), c.resStyle);
        if (c.style == 0) {
            EXPECT_EQ(display->skeletonResStyle, c.resStyle);
            // Read without a frame step in between: the skeleton branch of the refresh has no
            // wait, so it must have reached the widget by the time the setter returns.
            EXPECT_EQ(display->roleAniDisplay->skeletonUrl, c.folder);
        }
        platform::SceneObject::Destroy(display->Object());
        platform::Engine::Step();
    }
    // Kept for the life of the process: a folder that goes later still counts.
    std::filesystem::remove_all(std::filesystem::path(root.Path()) / "Spine/GenBody/zero");
    EXPECT_EQ(SkeletonResCheck::CaseIDSkeletonExist("g_zero"), 0);
    // Asked by folder, the check sees that the files are gone, while the answer by id above is
    // still the remembered 0.
    EXPECT_EQ(SkeletonResCheck::GetSkeletonResStyle("Spine/GenBody/zero"), -1);
    EXPECT_TRUE(SkeletonResCheck::CasePlayerID("myIconID"));
    // Having tx somewhere inside is not enough to make an id a player's.
    EXPECT_FALSE(SkeletonResCheck::CasePlayerID("g_tx"));
}

// An id that would leave its folder gives no key and no skeleton.
TEST_F(RoleDisplay, ARefusedIdShowsNoSkeleton) {
    // The path Spine/PlayerBody/tx/.. leads back to Spine/PlayerBody, so an atlas is placed
    // exactly there. Were the id not refused, this file would be found and the expected -1 would
    // fail.
    Write("Spine/PlayerBody/default.atlas.txt");
    EXPECT_EQ(SkeletonResCheck::GetSkeletonUrlOfID("tx/.."), "");
    EXPECT_EQ(SkeletonResCheck::CaseIDSkeletonExist("tx/.."), -1);
}

// Right and not mirrored turns the figure round; right and mirrored does not.
TEST_F(RoleDisplay, TheMirrorTurnsWithTheSide) {
    struct Case {
        bool hr;
        bool hf;
        float turn;
    };
    // One display serves all four cases. The expected turns alternate between 180 and 0, so every
    // case also has to undo the turn of the one before it.
    auto* display = Widget<RoleAniAnd3DUIControl>(kRoleDisplay);
    ASSERT_NE(display, nullptr);
    for (const Case& c :
         {Case{true, false, 180}, Case{true, true, 0}, Case{false, true, 180}, Case{false, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.hr) + std::to_string(c.hf));
        // Plain fields, which take effect only at the next refresh; they are therefore set before
        // SetSkeletonNormal.
        display->hr = c.hr;
        display->hf = c.hf;
        display->SetSkeletonNormal("Spine/GenBody/one", 1);
        EXPECT_NEAR(TurnY(display->roleAniDisplay->Object()), c.turn, 0.01);
        // The side follows hr alone; hf changes the turn but never the position.
        EXPECT_FLOAT_EQ(display->Object()->GetComponent<TezUIBase>()->X.val,
                        c.hr ? display->skeletonX_Right : display->skeletonX_Left);
    }
}

// Layers 6, 7 and 8 in turn: the fourth set-up draws on layer 6 again, its camera seeing it alone.
TEST_F(RoleDisplay, StudiosTakeTheThreeLayersInTurn) {
    const std::string holder(ZRPathData::moveTeamPath);
    UIClass::uiPrefabList[holder] = platform::TemplateAsset::Parse(holder, ReadSample(holder));
    platform::SceneObject* studio = platform::SceneObject::Create("Studio");
    platform::SceneObject::Create("Camera")->SetParent(studio);
    platform::SceneObject::Create("GenContainer")->SetParent(studio);
    auto* control = studio->AddComponent<StoryGen3DRenderControl>();
    std::vector<int> layers;
    // Three layers need four rounds to show the wrap: 6, 7, 8 and then 6 again.
    for (int i = 0; i < 4; ++i) {
        control->SetGenID("", 0);
        layers.push_back(control->layer);
    }
    EXPECT_EQ(layers, (std::vector<int>{6, 7, 8, 6}));
    ASSERT_NE(control->camera, nullptr);
    // 1 << 6 is 64, a mask with only bit 6 set. The container has to be on that same layer, or the
    // camera would not draw the figure.
    EXPECT_EQ(control->camera->cullingMask(), 1 << 6);
    EXPECT_EQ(control->GenContainer->Layer(), 6);
    EXPECT_FLOAT_EQ(control->Val_Y, 18);
    EXPECT_FLOAT_EQ(control->Val_Scale, 3.6f);
    platform::SceneObject::Destroy(studio);
}

// Two windows with a 3D display each: when the upper one renders, the lower one gives its studio up
// two frames later; when the upper window closes, the lower builds it again two frames after the
// window change.
TEST_F(RoleDisplay, ADisplayBelowTheTopGivesItsStudioUpAndTakesItBack) {
    // The studio's camera rig is the 3D scenes'.
    RegisterBattleScene3d();
    // With both templates in the list beforehand, the 3D branch skips its 0.1 second polling, and
    // the frame counts below depend on the notices alone.
    for (const std::string path :
         {std::string(ZRPathData::CameraPhotoContainerPath), std::string(ZRPathData::moveTeamPath)})
        UIClass::uiPrefabList[path] = platform::TemplateAsset::Parse(path, ReadSample(path));
    platform::SceneObject* root3D = platform::SceneObject::Create("Object3DRoot");
    UIClass::RegisterSceneOther(gameCanvas, root3D, UIClass::topCanvas(), UIClass::uiCacheRoot());
    // Opens a window, puts a display in it and asks for the 3D model. The last step means that one
    // frame has already passed since the request when the display is returned.
    const auto displayOn = [&](const std::string& window) {
        OpenNow(window);
        TezModBase* mod = ModManage::GetModBaseByName(window);
        auto asset = platform::TemplateAsset::Parse(kRoleDisplay, ReadSample(kRoleDisplay));
        platform::SceneObject* object = asset->Instantiate(mod->Object());
        platform::Engine::Step();
        auto* display = object->GetComponent<RoleAniAnd3DUIControl>();
        display->SetGen3D("g_none", 0);
        platform::Engine::Step();
        return display;
    };
    RoleAniAnd3DUIControl* lower = displayOn("LowerHost");
    ASSERT_TRUE(lower->HasLiveStudio());
    RoleAniAnd3DUIControl* upper = displayOn("UpperHost");
    ASSERT_TRUE(upper->HasLiveStudio());
    // One frame has gone by since the upper display's notice and the lower one waits for two, so
    // it must still hold its studio. The two steps that follow carry it past the wait.
    EXPECT_TRUE(lower->HasLiveStudio()) << "not before the second frame";
    platform::Engine::Step();
    platform::Engine::Step();
    EXPECT_FALSE(lower->HasLiveStudio());
    // OnModChange rebuilds only while this flag is up, so a studio given up without it would not
    // come back.
    EXPECT_TRUE(lower->caseAutoHide);
    EXPECT_TRUE(upper->HasLiveStudio());

    ModManage::GetModBaseByName("UpperHost")->ReleaseMe(true, true);
    // Six frames leave room for the window to close and for the two-frame wait that follows the
    // window change.
    for (int i = 0; i < 6; ++i) platform::Engine::Step();
    EXPECT_FALSE(lower->caseAutoHide);
    EXPECT_TRUE(lower->HasLiveStudio());
}

// A 3D display waits for its two templates; when its window goes first it stops waiting, and the
// templates' later arrival builds no studio.
TEST_F(RoleDisplay, ADisplayWhoseWindowGoesStopsWaitingForItsTemplates) {
    // Here the templates are not put into uiPrefabList, so the display has to request them and
    // enter its polling loop.
    RegisterBattleScene3d();
    platform::SceneObject* root3D = platform::SceneObject::Create("Object3DRoot");
    UIClass::RegisterSceneOther(gameCanvas, root3D, UIClass::topCanvas(), UIClass::uiCacheRoot());
    OpenNow("WaitingHost");
    TezModBase* host = ModManage::GetModBaseByName("WaitingHost");
    ASSERT_NE(host, nullptr);
    auto asset = platform::TemplateAsset::Parse(kRoleDisplay, ReadSample(kRoleDisplay));
    auto* display = asset->Instantiate(host->Object())->GetComponent<RoleAniAnd3DUIControl>();
    platform::Engine::Step();
    ASSERT_NE(display, nullptr);
    display->SetGen3D("g_none", 0);
    // Long enough for several rounds of the 0.1 second poll, so the display is in the middle of
    // its wait when the window goes.
    Run(0.3);
    const std::vector<std::string> paths(RoleAniAnd3DUIControl::resPathList.begin(),
                                         RoleAniAnd3DUIControl::resPathList.end());
    // Both requests must really be open; otherwise the late arrival below would prove nothing.
    for (const std::string& path : paths) ASSERT_TRUE(bridge->waiting.contains(path)) << path;
    host->ReleaseMe(true, true);
    Run(0.5);
    // The window has to be gone before the templates arrive. The display went with it, so its
    // pointer is not used from here on and the test looks at the 3D root instead.
    ASSERT_EQ(ModManage::GetModBaseByName("WaitingHost"), nullptr);
    for (const std::string& path : paths) bridge->Arrive(path, ReadSample(path));
    Run(0.5);
    EXPECT_TRUE(root3D->Children().empty()) << "no studio for a display that is gone";
}

// The head of a player or a general: an id the key check refuses shows the empty picture; the
// same icon, quality and flip again do not draw again.
TEST_F(RoleDisplay, AHeadShowsTheCheckedIconAndSkipsTheSameValues) {
    auto* head = Widget<GenHeadUIControl>(kHead);
    ASSERT_NE(head, nullptr);
    struct Case {
        const char* id;
        bool hf;
        const char* icon;
        float turn;
    };
    // The refused id comes after a flipped head, so the picture and the turn must both change back
    // on the same widget.
    for (const Case& c : {Case{"tx7", true, "Image/PlayerIcon/tx7.png", 180},
                          Case{"tx/../../x", false, URLManager::SinglePngEmptyImage.data(), 0}}) {
        SCOPED_TRACE(c.id);
        head->SetPlayer(c.id, 0, c.hf);
        platform::Engine::Step();
        EXPECT_EQ(head->iconUrl, c.icon);
        EXPECT_NEAR(TurnY(head->GetObjByName("Rotate")), c.turn, 0.01);
        auto* icon = head->GetComponentByObjName<RawImageControl>("RawImageIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetImageName(), c.icon);
    }
    // Sets the values that the second, identical call is compared with.
    head->SetPlayer("tx7", 2, false);
    // 90 is neither of the turns expected of the head, 0 or 180. If the repeated call drew again
    // it would overwrite this mark, so finding 90 afterwards shows that it was skipped.
    head->GetObjByName("Rotate")->GetTransform().SetLocalEulerAngles({0, 90, 0});
    head->SetPlayer("tx7", 2, false);
    EXPECT_NEAR(TurnY(head->GetObjByName("Rotate")), 90, 0.01) << "the same values draw nothing";
}

}  // namespace
}  // namespace tez::test
