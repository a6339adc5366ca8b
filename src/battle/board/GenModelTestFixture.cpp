/*
 * Sets up a small scene in which generals' models can be built and watched without a battle
 * window. SetUp registers the components, points the assets at the sample folders, fills the
 * tables and makes the canvas, camera and board root before it preloads prefabs. Tests then call
 * Build and let time pass through the stepping helpers, which drive the engine by hand in steps of
 * 0.02 seconds. TearDown resets static state that would otherwise reach the next test.
 */
#include "battle/board/GenModelTestFixture.h"

#include "platform/ui/text/RichText.h"

#include <fstream>
#include <sstream>

#include "app/CookieUtils.h"
#include "app/audio/AudioManager.h"
#include "battle/board/SkillShowGridFunction.h"
#include "battle/board/ZRPathData.h"
#include "battle/scene3d/BattleScene3dRegistration.h"
#include "battle/scene3d/TezAnimatorControl.h"
#include "config/GameCFG.h"
#include "config/tables/GenCFG.h"
#include "core/SingletonComponent.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/BuiltinResources.h"
#include "platform/assets/PlatformAssetsRegistration.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/GameShaders.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/controls/UiControlsRegistration.h"
#include "ui/framework/UiFrameworkRegistration.h"
#include "ui/framework/base/TezSceneBase.h"

namespace tez::test {

namespace {

// A file that cannot be opened gives an empty string, not an error, so the caller's Parse is the
// first to meet the problem.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixture's generals with their model ids: body type, troop type and type list pick the
// weapons; "c1" has its own horse colour.
constexpr std::string_view kGenerals = R"({
  "g1":{"xing":"关","ming":"羽","roleType":0,"adaptIndex":1,"skillId":"own1","modelId":"m_guanyu"},
  "g2":{"xing":"张","ming":"飞","roleType":0,"adaptIndex":2,"skillId":"own1","modelId":"m_caocao","w0TypeList":[1]},
  "g3":{"xing":"夏侯","ming":"惇","roleType":0,"adaptIndex":2,"skillId":"own1","modelId":"m_xiahoudun","w0TypeList":[1,14]},
  "c1":{"xing":"诸葛","ming":"亮","roleType":1,"adaptIndex":2,"skillId":"own1","modelId":"m_guanyu","hColor":4},
  "c2":{"xing":"庞","ming":"统","roleType":1,"adaptIndex":0,"skillId":"own1","modelId":"m_zhugeliang"},
  "c3":{"xing":"徐","ming":"庶","roleType":1,"adaptIndex":0,"skillId":"own1","modelId":"m_nowhere"}
})";

}  // namespace

void GenModelTest::SetUp() {
    ResManager::ResetForTests();
    platform::RegisterPlatformAssets();
    RegisterUiFramework();
    RegisterUiControls();
    RegisterBattleScene3d();
    BoardTest::SetUp();
    platform::AssetCatalogue::SetRoot(TEZ_SAMPLE_UI);
    platform::BuiltinResources::SetRoot(TEZ_SAMPLE_BUILTIN);
    BridgingClass::Install(bridge);
    GameCFG::SetConfigForTests("genCon", Parse(std::string(kGenerals)));
    GameCFG::SetConfigForTests("genModel",
                               Parse(ReadFile(std::string(TEZ_SAMPLE_TABLES) + "/genModel.json")));
    // Drops what was cached from an earlier genCon, now that the table has been replaced.
    GenCFG::ClearCache();
    CookieUtils::SetAccountVal("RenderQuality", TezJson::JsonData(3));

    // Skips the registration when the shader is already there, as it may be from an earlier test
    // in the same process.
    if (platform::Shader::Find(platform::GameShaders::kUiDefault) == nullptr)
        platform::GameShaders::Register();
    // The managers' host, which the program makes at start (the sounds' manager lives there).
    AudioManager::ResetForTests();
    platform::SceneObject::Create(std::string(SingletonComponentHost::HostName));
    cache = platform::SceneObject::Create("UICache");
    UIClass::SetUiCacheRoot(cache);
    topCanvas = platform::SceneObject::Create("TopCanvas");
    topCanvas->AddComponent<platform::Canvas>();
    // The canvas, the screen and the TezSceneBase fields all carry 540 by 960; change them
    // together.
    platform::RectTransform::Of(*topCanvas).SetSizeDelta({540, 960});
    UIClass::SetTopCanvas(topCanvas);
    platform::Screen::SetSize(540, 960);
    TezSceneBase::screenWidth = 540;
    TezSceneBase::screenHeight = 960;

    platform::SceneObject* cameraObject = platform::SceneObject::Create("GameCamera");
    cameraObject->SetTag(platform::Camera::kMainCameraTag);
    camera = cameraObject->AddComponent<platform::Camera>();
    // Handle() is weak; locking it gives the fixture shared ownership, so mapRoot.get() in Build
    // stays a valid pointer.
    mapRoot = platform::SceneObject::Create("MapRoot")->Handle().lock();
    MapLogic::mapRootTr = mapRoot;
    MapLogic::showShadows = true;

    // What the battle window preloads of the sample folder.
    std::vector<std::string> paths{
        std::string(ZRPathData::shadowPath),     std::string(ZRPathData::increaseLifePath),
        std::string(ZRPathData::reduceLifePath), std::string(ZRPathData::negativeNamePath),
        std::string(ZRPathData::gainNamePath),   "FX/fxZhuoShao.prefab"};
    // Each entry is itself a range of paths, hence the inner loop. The views are copied into
    // strings, as Preload takes a vector of those.
    for (const ZRPathData::Pair& weapon :
         {ZRPathData::weaponPath_0_0, ZRPathData::weaponPath_0_1, ZRPathData::weaponPath_1_0,
          ZRPathData::weaponPath_1_1, ZRPathData::weaponPath_2_0, ZRPathData::weaponPath_3_0,
          ZRPathData::weaponPath_4_0})
        for (std::string_view path : weapon) paths.emplace_back(path);
    for (std::string_view path : ZRPathData::weaponHorsePath) paths.emplace_back(path);
    for (std::string_view path : ZRPathData::weaponHorsePath_pvp) paths.emplace_back(path);
    // The end is included: seven paths, from FX/fx0.prefab to FX/fx6.prefab.
    for (int i = 0; i <= 6; ++i) paths.push_back("FX/fx" + std::to_string(i) + ".prefab");
    // Comes last, since it steps the engine and the scene should be complete by then. A fatal
    // failure in it also keeps GoogleTest from running the test body.
    Preload(paths);
}

void GenModelTest::TearDown() {
    // UIClass was given the cache and the top canvas, so it is reset before the scene objects are.
    UIClass::ResetForTests();
    BridgingClass::ResetForTests();
    ResManager::ResetForTests();
    BoardTest::TearDown();
    platform::SceneObject::ResetForTests();
    AudioManager::ResetForTests();
    TezSceneBase::screenWidth = 0;
    TezSceneBase::screenHeight = 0;
}

// Tests the condition before each step, so one that already holds costs no time. The limit is
// checked after it, so even with 0 seconds one step is made before giving up. The result is false
// only on running out of time.
bool GenModelTest::StepUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; !done(); t += 0.02) {
        if (t > seconds) return false;
        platform::Engine::StepSeconds(0.02);
    }
    return true;
}

void GenModelTest::StepFor(double seconds) {
    // The small slack absorbs rounding in the summed steps, which could otherwise add one step too
    // many. Time is rounded up to whole steps: 0.1 seconds makes five, 0.05 makes three.
    for (double t = 0; t < seconds - 1e-9; t += 0.02) platform::Engine::StepSeconds(0.02);
}

void GenModelTest::Preload(const std::vector<std::string>& paths) {
    UIClass::PreloadPrefab(paths);
    // ASSERT_TRUE leaves only this function, so a caller with more to do after it would carry on
    // despite the failure.
    ASSERT_TRUE(StepUntil([&paths] { return UIClass::PreloadPrefabDone(paths); }, 2));
}

// Gives the general a board object, an animator and a model, then steps until the model has loaded
// or failed, for about two seconds at most. The outcome of the wait is not reported, so a test
// must look at loadDone or loadFailed on the returned model. The scene object owns that model; the
// pointer is only borrowed.
WarGenCon* GenModelTest::Build(const GenDataPtr& gen) {
    platform::SceneObject* object = platform::SceneObject::Create("Item");
    object->SetParent(mapRoot.get(), false);
    // The object and the animator are stored on the general before InitGen, so they are already
    // there when it receives the general.
    gen->itemObj = object->Handle();
    gen->tezAnimatorControl = object->AddComponent<TezAnimatorControl>();
    auto* model = object->AddComponent<WarGenCon>();
    model->InitGen(gen);
    StepUntil([model] { return model->loadDone || model->loadFailed; }, 2);
    return model;
}

std::vector<std::string> GenModelTest::ChildNames(const platform::SceneObject* object) {
    std::vector<std::string> names;
    if (object == nullptr) return names;
    // A destroyed child can still be in the list, so it is skipped here and in Shown.
    for (const auto& child : object->Children())
        if (!child->IsDestroyed()) names.push_back(child->Name());
    return names;
}

std::vector<std::string> GenModelTest::Shown() const {
    std::vector<std::string> texts;
    for (const auto& child : topCanvas->Children()) {
        if (child->IsDestroyed()) continue;
        auto* text = child->GetComponentInChildren<platform::RichText>(true);
        // A child without rich text still adds an entry, so the size of the result equals the
        // number of live children on the canvas.
        texts.push_back(text != nullptr ? text->text() : "<none>");
    }
    return texts;
}

}  // namespace tez::test
