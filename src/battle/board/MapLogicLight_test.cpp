/*
 * Exercises the stage light, the shader assignment, the volume presets and the script-driven
 * screen effects of MapLogic on real scene objects. The fixture builds a tagged main camera and a
 * light, and replaces the asset bridge with one that holds texture loads until the test answers
 * them. Most effect tests send a JSON action through PostEff, read the component's settings, then
 * advance the engine's clock with StepSeconds and read again. MapLogic's state is static, so the
 * order of set-up, tear-down and the resets inside the tests matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/audio/ZRGameSetting.h"
#include "battle/board/BoardTestFixture.h"
#include "battle/board/MapLogic.h"
#include "config/GameCFG.h"
#include "platform/frame/Engine.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MobileScreenEffect.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/graphics/Shader.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Light.h"
#include "platform/scene/Renderer.h"
#include "tests/support/LogCapture.h"
#include "ui/framework/BridgingClass.h"
#include "ui/framework/ModManage.h"
#include "ui/framework/TezModBase.h"

namespace tez::test {

using platform::Color;
using platform::LogType;
using platform::MobileScreenEffect;
using platform::SceneObject;
using TezJson::JsonData;

namespace {

// Texture loads wait until the test answers them.
class LutBridge : public BridgingClass {
  public:
    // Keeps the requests in order, including answered ones, so its size tells how many loads were
    // started in the whole test.
    std::vector<std::string> asked;
    // Holds one callback for each key; a second request for the same key would replace the first.
    std::map<std::string, AssetCallback> waiting;
    void LoadAssetAsync(const std::string& key, AssetType, AssetCallback callback, bool) override {
        asked.push_back(key);
        waiting[key] = std::move(callback);
    }
    // The picture arrives (or, with no texture, the load fails).
    std::shared_ptr<platform::Texture2D> Answer(const std::string& key, bool found = true) {
        auto texture = found ? platform::Texture2D::Create(256, 16) : nullptr;
        // The callback is moved out and its entry erased before it runs, so it could ask for the
        // same key again without disturbing the map. A key that was not requested makes at()
        // throw.
        AssetCallback callback = std::move(waiting.at(key));
        waiting.erase(key);
        // A null asset is how a failed load reaches SetSourceLut.
        callback(found ? std::make_shared<platform::TextureAsset>(key, "lut", texture) : nullptr);
        return texture;
    }
};

// The board registered, a main camera with the screen-effect component and a stage light.
class MapLogicLightTest : public BoardTest {
  protected:
    // The base set-up comes first, since the light can be handed to MapLogic only once the board
    // is there.
    void SetUp() override {
        BoardTest::SetUp();
        camera_ = SceneObject::Create("Main Camera");
        // The tag is what makes Camera::main find this camera.
        camera_->SetTag(platform::Camera::kMainCameraTag);
        camera_->AddComponent<platform::Camera>();
        effect_ = camera_->AddComponent<MobileScreenEffect>();
        lightObject_ = SceneObject::Create("StageLight");
        light_ = lightObject_->AddComponent<platform::Light>();
        light_->SetType(platform::LightType::Directional);
        // Two different non-zero angles, so that a swapped or lost axis shows in the light test.
        lightObject_->GetTransform().SetEulerAngles({10, 30, 0});
        MapLogic::SetStageLight(lightObject_);
        bridge_ = std::make_shared<LutBridge>();
        BridgingClass::Install(bridge_);
    }
    // Undoes the static state this fixture and its tests touch, then lets the base tear down the
    // board. Render quality goes back to 2 because one test changes it.
    void TearDown() override {
        BridgingClass::ResetForTests();
        ModManage::ResetForTests();
        TezModBase::renderQualityNow = 2;
        BoardTest::TearDown();
    }
    // Returns what the action told its callback. The callback is answered before
    // PostEff_WarChessAction returns, so capturing the local by reference works, and a callback
    // that did not run would read as false.
    static bool PostEff(const std::string& json) {
        bool answer = false;
        MapLogic::PostEff_WarChessAction(Parse(json), [&answer](bool ok) { answer = ok; });
        return answer;
    }
    const platform::MobileScreenEffectSettings& S() const { return effect_->settings(); }

    SceneObject* camera_ = nullptr;
    MobileScreenEffect* effect_ = nullptr;
    SceneObject* lightObject_ = nullptr;
    platform::Light* light_ = nullptr;
    std::shared_ptr<LutBridge> bridge_;
    LogCapture log_;
};

}  // namespace

// ---- light

TEST_F(MapLogicLightTest, SetLightChangesTheLightOnlyWithAStrength) {
    // Each row lists the data and the complete expected state of the light, so a value that should
    // have stayed is checked as well as one that should have changed.
    const struct {
        const char* name;
        const char* data;
        float strength;
        float rotX, rotY;
        Color color;
        float intensity;
    } cases[] = {
        {"no strength: only the intensity read back", R"({"lRotX":80,"lCR":0,"lIntensity":3})", 1, 10, 30,
         Color::White(), 0.7f},
        {"the x angle alone keeps the y angle", R"({"lStrength":0.4,"lRotX":50})", 0.4f, 50, 30,
         Color::White(), 0.7f},
        {"the y angle alone keeps the x angle", R"({"lStrength":0.4,"lRotY":120})", 0.4f, 10, 120,
         Color::White(), 0.7f},
        {"everything",
         R"({"lStrength":0.6,"lRotX":45,"lRotY":200,"lCR":1,"lCG":0.5,"lCB":0.25,"lIntensity":1.2})", 0.6f,
         45, 200, Color{1, 0.5f, 0.25f, 1}, 1.2f},
        {"numbers as texts count as missing", R"({"lStrength":"0.5","lIntensity":2})", 1, 10, 30,
         Color::White(), 0.7f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one light, so its start state is restored for each: strength 1, white,
        // intensity 0.7 and angles 10 and 30.
        light_->SetShadowStrength(1);
        light_->SetColor(Color::White());
        light_->SetIntensity(0.7f);
        lightObject_->GetTransform().SetEulerAngles({10, 30, 0});
        // A value no row expects, which proves that SetLight reads the intensity back even for the
        // rows whose data it ignores.
        MapLogic::lightIntensity = -1;
        MapLogic::SetLight(Parse(c.data));
        EXPECT_FLOAT_EQ(light_->shadowStrength(), c.strength);
        const platform::Vector3 angles = lightObject_->GetTransform().EulerAngles();
        EXPECT_NEAR(angles.x, c.rotX, 1e-3);
        EXPECT_NEAR(angles.y, c.rotY, 1e-3);
        EXPECT_NEAR(angles.z, 0, 1e-3);
        EXPECT_EQ(light_->color(), c.color);
        EXPECT_FLOAT_EQ(light_->intensity(), c.intensity);
        EXPECT_FLOAT_EQ(MapLogic::lightIntensity, c.intensity);
    }
}

TEST_F(MapLogicLightTest, TheStageDarkensFromTheIntensityOfTheLastSetLight) {
    // Stores 1.2 as the base. The factor 0.5 then gives 1.2 * 0.5 = 0.6 for the light and 0.5 *
    // 0.5 = 0.25 for the ambient light.
    MapLogic::SetLight(Parse(R"({"lStrength":1,"lIntensity":1.2})"));
    MapLogic::SetLightIntensity(0.5f);
    EXPECT_FLOAT_EQ(light_->intensity(), 0.6f);
    EXPECT_FLOAT_EQ(platform::RenderSettings::ambientIntensity(), 0.25f);
    // Scaling again starts from the stored intensity, not from the darkened one.
    MapLogic::SetLightIntensity(1);
    EXPECT_FLOAT_EQ(light_->intensity(), 1.2f);
    EXPECT_FLOAT_EQ(platform::RenderSettings::ambientIntensity(), 1);

    // Once the stage has gone, the light calls touch nothing.
    SceneObject::Destroy(lightObject_);
    // The static handle outlives the object, so the check for destruction has to turn the stale
    // light into null.
    EXPECT_EQ(MapLogic::StageLight(), nullptr);
    MapLogic::SetLight(Parse(R"({"lStrength":0.2})"));
    MapLogic::SetLightIntensity(0.5f);
    MapLogic::SetLightShadows();
    // SetLight returned before its read-back, so the base of the last living light remains.
    EXPECT_FLOAT_EQ(MapLogic::lightIntensity, 1.2f);
    // The ambient intensity does not depend on the stage light: 0.5 squared is written although
    // the light is gone.
    EXPECT_FLOAT_EQ(platform::RenderSettings::ambientIntensity(), 0.25f);
}

// Goes through ZRGameSetting instead of calling MapLogic directly, so it covers the wiring from
// the settings to the light and the camera too.
TEST_F(MapLogicLightTest, TheRenderQualityReachesTheShadowsAndThePostProcessingThroughItsHooks) {
    auto* camera = camera_->GetComponent<platform::Camera>();
    SceneObject* window = SceneObject::Create("WarChessMod");
    const struct {
        const char* name;
        bool shadows;
        int quality;
        bool battleWindow;
        platform::LightShadows lightShadows;
        bool postProcessing;
    } cases[] = {
        {"top quality in battle", true, 3, true, platform::LightShadows::Soft, true},
        {"quality 2 in battle", true, 2, true, platform::LightShadows::Soft, false},
        {"top quality on the world map", true, 3, false, platform::LightShadows::Soft, false},
        {"low quality", false, 1, true, platform::LightShadows::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the window that the previous row registered; without this the world-map row
        // would still count as being in battle.
        ModManage::ResetForTests();
        if (c.battleWindow) ModManage::SetMod("WarChessMod", window);
        TezModBase::renderQualityNow = c.quality;
        // This call has to bring both the flag and the light's shadow mode up to date, as the two
        // expectations below show.
        ZRGameSetting::setShowShadows(c.shadows);
        ZRGameSetting::setPostProcess();
        EXPECT_EQ(MapLogic::showShadows, c.shadows);
        EXPECT_EQ(light_->shadows(), c.lightShadows);
        EXPECT_EQ(camera->postProcessing(), c.postProcessing);
    }
}

// ---- shaders

TEST_F(MapLogicLightTest, SetShaderGivesModelsTheBattleShaders) {
    // Looks for the shader first, because registered shaders can remain from an earlier run of
    // this test in the same process.
    const auto other = platform::Shader::Find("Test/SceneryLook")
                           ? platform::Shader::Find("Test/SceneryLook")
                           : platform::Shader::Register("Test/SceneryLook", {});
    const auto lit = platform::Shader::Require(MapLogic::shaderStr[1]);
    const auto unlit = platform::Shader::Require(MapLogic::shaderStr[2]);
    // The x-ray shader is not given to any material here; it just has to be registered.
    ASSERT_NE(platform::Shader::Find(MapLogic::shaderStr[0]), nullptr);
    SceneObject* model = SceneObject::Create("gen");
    // The materials start on a foreign shader unless startUnlit is set. The expected shader tells
    // whether SetShader switched the part, and the colour mode whether it wrote the value 3.
    const struct {
        const char* object;
        const char* material;
        bool startUnlit;
        bool active;
        std::shared_ptr<const platform::Shader> shader;
        float colorMode;
    } cases[] = {
        {"body", "gm1016_body", false, true, unlit, 3},
        {"horse", "gm1020", false, true, lit, 0},
        {"x/shadow.prefab", "gm1020", false, true, other, 0},
        {"hidden", "gm1020", false, false, other, 0},
        // Already on the particle shader: not switched, its colour mode stays.
        {"cape", "gm1016_cape", true, true, unlit, 1},
    };
    std::vector<platform::Renderer*> renderers;
    for (const auto& c : cases) {
        SceneObject* part = SceneObject::Create(c.object, model);
        // An inactive part is expected to keep its shader, since the search through the children
        // passes it over.
        part->SetActive(c.active);
        auto material = std::make_shared<platform::Material>(c.startUnlit ? unlit : other);
        material->SetName(c.material);
        // A mode other than 3, so that an unwanted write to a material already on the particle
        // shader would show.
        if (c.startUnlit) material->SetFloat("_ColorMode", 1);
        auto* renderer = part->AddComponent<platform::MeshRenderer>();
        renderer->SetSharedMaterial(material);
        renderers.push_back(renderer);
    }
    MapLogic::SetShader(model);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].object);
        const auto& material = renderers[i]->sharedMaterial();
        EXPECT_EQ(material->shader(), cases[i].shader);
        EXPECT_EQ(material->GetFloat("_ColorMode"), cases[i].colorMode);
    }
    // A null object must be accepted quietly.
    MapLogic::SetShader(nullptr);
}

// ---- the engine's post-processing

TEST_F(MapLogicLightTest, SetPostProcessInfoWritesThePresetElseTheDefault) {
    // The two presets differ in each value, so a field taken from the wrong one is noticed.
    GameCFG::SetConfigForTests("postProcess", Parse(R"({
        "default": {"AO_Intensity":0.5,"AO_ThicknessModifier":2,"Bl_Intensity":1,"Bl_Threshold":0.9,"CG_Contrast":10},
        "night": {"AO_Intensity":1.5,"AO_ThicknessModifier":3,"Bl_Intensity":4,"Bl_Threshold":0.6,"CG_Contrast":25}})"));
    // Without a volume nothing happens.
    MapLogic::SetPostProcessInfo("night");
    // Created after the first call on purpose, so that call met a scene without "PostObject".
    auto* volume = SceneObject::Create("PostObject")->AddComponent<platform::PostProcessVolume>();
    const struct {
        const char* id;
        float ao, thickness, bloom, threshold, contrast;
    } cases[] = {{"night", 1.5f, 3, 4, 0.6f, 25}, {"missing", 0.5f, 2, 1, 0.9f, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        MapLogic::SetPostProcessInfo(c.id);
        const platform::PostProcessProfile& p = volume->profile();
        EXPECT_FLOAT_EQ(p.ambientOcclusion.intensity, c.ao);
        EXPECT_FLOAT_EQ(p.ambientOcclusion.thicknessModifier, c.thickness);
        EXPECT_FLOAT_EQ(p.bloom.intensity, c.bloom);
        EXPECT_FLOAT_EQ(p.bloom.threshold, c.threshold);
        EXPECT_FLOAT_EQ(p.colorGrading.contrast, c.contrast);
    }
    // Neither the missing volume nor the unknown ID counts as an error.
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

// ---- the screen effects

TEST_F(MapLogicLightTest, EveryScriptKeyAddressesItsSettingAndNoOtherKeyDoesAnything) {
    // Needed before the loop: SetMobilePostProcessingVal writes to the component already found and
    // does not search for it.
    ASSERT_EQ(MapLogic::GetMobilePostProcessing(), effect_);
    const platform::MobileScreenEffectSettings& s = S();
    // The pointers lead into the live settings, so each check reads what the component itself
    // holds.
    const struct {
        const char* key;
        const float* setting;
    } cases[] = {
        {"bloomAmount", &s.bloomAmount},
        {"bloomDiffuse", &s.bloomDiffuse},
        {"bloomThreshold", &s.bloomThreshold},
        {"bloomSoftness", &s.bloomSoftness},
        {"LutAmount", &s.lutAmount},
        {"contrast", &s.contrast},
        {"brightness", &s.brightness},
        {"saturation", &s.saturation},
        {"exposure", &s.exposure},
        {"gamma", &s.gamma},
        {"sharpness", &s.sharpness},
        {"Offset", &s.aberrationOffset},
        {"FishEyeDistortion", &s.fishEyeDistortion},
        {"GlitchAmount", &s.glitchAmount},
        {"LensDistortion", &s.lensDistortion},
        {"VignetteAmount", &s.vignetteAmount},
        {"VignetteSoftness", &s.vignetteSoftness},
    };
    // Counts up from 1 to 17, giving each key its own value; a key wired to another key's setting
    // would leave its own unchanged.
    float value = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        MapLogic::SetMobilePostProcessingVal(c.key, value);
        EXPECT_EQ(*c.setting, value);
        value += 1;
    }
    const platform::MobileScreenEffectSettings before = s;
    // Near misses: a switch's name, a member's name in place of its key, the colour keys and a
    // wrong capital. None may match.
    for (const char* key : {"bloom", "lutAmount", "cf", "vc", "Contrast", ""})
        MapLogic::SetMobilePostProcessingVal(key, 99);
    // 99 lies beyond the values written above, so finding it would mean that one of these keys
    // reached a setting.
    for (const auto& c : cases) EXPECT_NE(*c.setting, 99) << c.key;
    EXPECT_EQ(s.filterColor, before.filterColor);
    EXPECT_EQ(s.vignetteColor, before.vignetteColor);
}

TEST_F(MapLogicLightTest, RecoveryPostSwitchesTheEffectsOffAndKeepsFilterAndLut) {
    platform::MobileScreenEffectSettings& s = effect_->settings();
    // Everything is switched on and given a non-default value first, so that each reset and each
    // value left alone can be told apart.
    s.bloom = s.lut = s.imageFiltering = s.chromaticAberration = s.distortion = s.vignette = true;
    for (float* f :
         {&s.bloomAmount, &s.bloomDiffuse, &s.bloomThreshold, &s.bloomSoftness, &s.lutAmount, &s.contrast,
          &s.brightness, &s.saturation, &s.exposure, &s.gamma, &s.sharpness, &s.aberrationOffset,
          &s.fishEyeDistortion, &s.glitchAmount, &s.lensDistortion, &s.vignetteAmount, &s.vignetteSoftness})
        *f = 0.7f;
    const auto lut = platform::Texture2D::Create(16, 16);
    s.sourceLut = lut;
    s.filterColor = {0.1f, 0.2f, 0.3f, 0.4f};
    s.vignetteColor = {0.5f, 0.5f, 0.5f, 0.5f};
    MapLogic::RecoveryPost();
    EXPECT_FALSE(effect_->Enabled());
    EXPECT_FALSE(s.bloom || s.lut || s.chromaticAberration || s.distortion || s.vignette);
    // vignetteSoftness is missing from this list because it is reset to 0.0001, which is checked
    // on its own below.
    for (float f : {s.bloomAmount, s.bloomDiffuse, s.bloomThreshold, s.bloomSoftness, s.lutAmount, s.contrast,
                    s.brightness, s.saturation, s.exposure, s.gamma, s.sharpness, s.aberrationOffset,
                    s.fishEyeDistortion, s.glitchAmount, s.lensDistortion, s.vignetteAmount})
        EXPECT_EQ(f, 0);
    EXPECT_FLOAT_EQ(s.vignetteSoftness, 0.0001f);
    EXPECT_EQ(s.vignetteColor, (Color{0, 0, 0, 1}));
    // The image-filtering switch, the filter colour and the LUT texture are outside the reset and
    // must come through unchanged.
    EXPECT_TRUE(s.imageFiltering);
    EXPECT_EQ(s.filterColor, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(s.sourceLut, lut);
}

TEST_F(MapLogicLightTest, ALutRampRunsOnRealTimeFromThePresentAmount) {
    // The action has no "LutAmountS", so the ramp must begin at this amount.
    effect_->settings().lutAmount = 0.2f;
    ASSERT_TRUE(PostEff(R"({"t":"PostEff","p":"LUT","e":1,"LutAmount":50,"LutAmountTime":1})"));
    EXPECT_TRUE(effect_->Enabled());
    EXPECT_TRUE(S().lut);
    // The ramp writes its first value during the call, with almost no time elapsed. Half a second
    // later it is 0.2 + 0.5 * (0.5 - 0.2) = 0.35.
    EXPECT_FLOAT_EQ(S().lutAmount, 0.2f);
    platform::Engine::StepSeconds(0.5);
    EXPECT_NEAR(S().lutAmount, 0.35f, 1e-4);
    platform::Engine::StepSeconds(0.5);
    EXPECT_FLOAT_EQ(S().lutAmount, 0.5f);
    // A step beyond the end shows that the finished ramp holds its value and does not overshoot.
    platform::Engine::StepSeconds(0.5);
    EXPECT_FLOAT_EQ(S().lutAmount, 0.5f);
    // An explicit start value ("LutAmountS") in percent, with no time: the end at once.
    ASSERT_TRUE(PostEff(R"({"p":"LUT","e":1,"LutAmount":10,"LutAmountS":90})"));
    // The start of 0.9 is written first, but with no time the end of 0.1 replaces it within the
    // same call.
    EXPECT_FLOAT_EQ(S().lutAmount, 0.1f);
    // Without the key the amount drops to 0.
    ASSERT_TRUE(PostEff(R"({"p":"LUT","e":1})"));
    EXPECT_EQ(S().lutAmount, 0);
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

TEST_F(MapLogicLightTest, ABloomRampRaisesTheAmountAndDropsTheOtherValuesAtOnce) {
    platform::MobileScreenEffectSettings& s = effect_->settings();
    // Non-zero values, so that the drop to 0 of the keys missing from the action can be seen.
    s.bloomDiffuse = s.bloomSoftness = s.bloomThreshold = 0.5f;
    ASSERT_TRUE(PostEff(R"({"p":"Bloom","e":1,"bloomAmount":80,"bloomAmountTime":2})"));
    EXPECT_TRUE(s.bloom);
    EXPECT_EQ(s.bloomDiffuse, 0);
    EXPECT_EQ(s.bloomSoftness, 0);
    EXPECT_EQ(s.bloomThreshold, 0);
    platform::Engine::StepSeconds(1);
    // Half of a two-second ramp from 0 to 0.8.
    EXPECT_NEAR(s.bloomAmount, 0.4f, 1e-4);
    platform::Engine::StepSeconds(1);
    EXPECT_FLOAT_EQ(s.bloomAmount, 0.8f);
}

TEST_F(MapLogicLightTest, EZeroWritesTheValuesAndLeavesTheComponentOff) {
    effect_->SetEnabled(false);
    // The values and the effect's own switch are written although "e" is 0; just the component
    // stays off.
    ASSERT_TRUE(PostEff(R"({"p":"Distortion","e":0,"LensDistortion":30})"));
    EXPECT_FALSE(effect_->Enabled());
    EXPECT_TRUE(S().distortion);
    EXPECT_FLOAT_EQ(S().lensDistortion, 0.3f);
    // Has no "e" at all, which counts as 0. "FishEyeDistortion" is left out and so drops to 0.
    ASSERT_TRUE(PostEff(R"({"p":"ChromaticAberration","Offset":10,"GlitchAmount":20})"));
    EXPECT_FALSE(effect_->Enabled());
    EXPECT_TRUE(S().chromaticAberration);
    EXPECT_FLOAT_EQ(S().aberrationOffset, 0.1f);
    EXPECT_EQ(S().fishEyeDistortion, 0);
    EXPECT_FLOAT_EQ(S().glitchAmount, 0.2f);
}

TEST_F(MapLogicLightTest, ColourRampsAreUnscaledWithAlphaZero) {
    platform::MobileScreenEffectSettings& s = effect_->settings();
    // Saturation is a percentage and becomes 0.5, while the colour channels are taken as they are.
    // Without a time both arrive within the call.
    ASSERT_TRUE(PostEff(R"({"p":"ColorGrading","e":1,"saturation":50,"cfR":1,"cfG":0.5,"cfB":0.5})"));
    EXPECT_EQ(s.filterColor, (Color{1, 0.5f, 0.5f, 0}));
    EXPECT_FLOAT_EQ(s.saturation, 0.5f);
    EXPECT_FALSE(s.imageFiltering);
    // No colour keys: white; the values left out drop to 0.
    ASSERT_TRUE(PostEff(R"({"p":"ColorGrading","e":1,"gamma":20})"));
    EXPECT_EQ(s.filterColor, Color::White());
    EXPECT_EQ(s.saturation, 0);
    EXPECT_FLOAT_EQ(s.gamma, 0.2f);

    // The vignette's colour ramps from the present one; its switch is not touched.
    s.vignetteColor = {0, 0, 0, 1};
    // Only the colour has a time, so the amount is at its end at once while the colour ramps: each
    // key runs on its own clock.
    ASSERT_TRUE(PostEff(R"({"p":"Vignette","e":1,"VignetteAmount":40,"vcR":1,"vcG":1,"vcB":0,"vcTime":2})"));
    EXPECT_FALSE(s.vignette);
    EXPECT_FLOAT_EQ(s.vignetteAmount, 0.4f);
    EXPECT_EQ(s.vignetteSoftness, 0);
    // The first write already carries alpha 0, though the start colour had alpha 1.
    EXPECT_EQ(s.vignetteColor, (Color{0, 0, 0, 0}));
    platform::Engine::StepSeconds(1);
    // Halfway from 0 to 1 for red and green; blue ends at 0 and so does not move.
    EXPECT_NEAR(s.vignetteColor.r, 0.5f, 1e-4);
    EXPECT_NEAR(s.vignetteColor.g, 0.5f, 1e-4);
    EXPECT_EQ(s.vignetteColor.b, 0);
    platform::Engine::StepSeconds(1);
    EXPECT_EQ(s.vignetteColor, (Color{1, 1, 0, 0}));
    ASSERT_TRUE(PostEff(R"({"p":"Vignette","e":1})"));
    // Without "vcR" the fallback is written directly, and its alpha is 1, not the ramps' 0.
    EXPECT_EQ(s.vignetteColor, (Color{0, 0, 0, 1}));
}

TEST_F(MapLogicLightTest, ResetAndANewRampOfTheSameKeyStopTheRunningRamp) {
    platform::MobileScreenEffectSettings& s = effect_->settings();
    // Two seconds from 0 to 1, so the reset after one second catches the ramp at 0.5.
    ASSERT_TRUE(PostEff(R"({"p":"LUT","e":1,"LutAmount":100,"LutAmountTime":2})"));
    platform::Engine::StepSeconds(1);
    EXPECT_NEAR(s.lutAmount, 0.5f, 1e-4);
    MapLogic::RecoveryPost();
    EXPECT_EQ(s.lutAmount, 0);
    platform::Engine::StepSeconds(0.5);
    // Together the steps go past the ramp's original end. Had it survived the reset, the amount
    // would now be 1.
    platform::Engine::StepSeconds(2);
    EXPECT_EQ(s.lutAmount, 0);
    EXPECT_FALSE(effect_->Enabled());

    // The second ramp replaces the first: the first one's end never comes back.
    ASSERT_TRUE(PostEff(R"({"p":"Bloom","e":1,"bloomAmount":100,"bloomAmountTime":2})"));
    platform::Engine::StepSeconds(1);
    // Start and end are both 10 percent and there is no time, so the value is 0.1 at once,
    // whatever the first ramp had reached.
    ASSERT_TRUE(PostEff(R"({"p":"Bloom","e":1,"bloomAmount":10,"bloomAmountS":10})"));
    EXPECT_FLOAT_EQ(s.bloomAmount, 0.1f);
    // Long enough for the first ramp to have finished at 1 if it were still running.
    platform::Engine::StepSeconds(2);
    EXPECT_FLOAT_EQ(s.bloomAmount, 0.1f);
    // A colour ramp, too.
    ASSERT_TRUE(PostEff(R"({"p":"ColorGrading","e":1,"cfR":0,"cfG":0,"cfB":0,"cfTime":2})"));
    platform::Engine::StepSeconds(1);
    // No "cfR", so the colour ramp is stopped and white is set directly. The step that follows
    // would bring black back if the ramp lived on.
    ASSERT_TRUE(PostEff(R"({"p":"ColorGrading","e":1})"));
    platform::Engine::StepSeconds(2);
    EXPECT_EQ(s.filterColor, Color::White());
}

TEST_F(MapLogicLightTest, ASourceLutLoadsOnceAndAFailedOrRefusedOneKeepsThePrevious) {
    ASSERT_TRUE(PostEff(R"({"p":"LUT","e":1,"SourceLut":"warm"})"));
    // Asked again before the first load is answered: both actions succeed, but the bridge must see
    // one request.
    ASSERT_TRUE(PostEff(R"({"p":"LUT","e":1,"SourceLut":"warm"})"));
    ASSERT_EQ(bridge_->asked, std::vector<std::string>{"Shader/LUTS/LUT_warm.png"});
    const auto warm = bridge_->Answer("Shader/LUTS/LUT_warm.png");
    EXPECT_EQ(S().sourceLut, warm);
    // Cleared by hand, so the next action proves that the texture comes from the cache; the count
    // of requests stays at 1.
    effect_->settings().sourceLut = nullptr;
    ASSERT_TRUE(PostEff(R"({"p":"LUT","e":1,"SourceLut":"warm"})"));
    EXPECT_EQ(S().sourceLut, warm);
    EXPECT_EQ(bridge_->asked.size(), 1u);
    EXPECT_EQ(log_.Count(LogType::Error), 0);

    MapLogic::SetSourceLut("cold");
    // The load fails, which must log the path and leave the earlier LUT in place.
    bridge_->Answer("Shader/LUTS/LUT_cold.png", false);
    EXPECT_EQ(log_.Count(LogType::Error, "后处理 SetSourceLut 加载失败：Shader/LUTS/LUT_cold.png"), 1);
    EXPECT_EQ(S().sourceLut, warm);
    // The first two names contain a slash; the one with a backslash is left to the asset key's own
    // check. Each must log an error without reaching the bridge.
    for (const char* name : {"../../Secrets/key", "a/b", "x\\y"}) {
        SCOPED_TRACE(name);
        log_.Clear();
        MapLogic::SetSourceLut(name);
        EXPECT_EQ(log_.Count(LogType::Error, "后处理 SetSourceLut 加载失败："), 1);
    }
    // Two requests in all, "warm" and "cold": the refused names added none.
    EXPECT_EQ(bridge_->asked.size(), 2u);
    EXPECT_EQ(S().sourceLut, warm);
}

TEST_F(MapLogicLightTest, AnUnknownEffectOrAMissingComponentAnswersFalse) {
    effect_->SetEnabled(false);
    EXPECT_FALSE(PostEff(R"({"p":"Blur","e":1})"));
    EXPECT_EQ(log_.Count(LogType::Error, "PostEff_WarChessAction 尚未支持的后处理类型：Blur"), 1);
    EXPECT_TRUE(effect_->Enabled());

    // A camera without the component: one error line for each look-up.
    log_.Clear();
    // Drops the states that MapLogic keeps between calls, so the look-ups below start from
    // nothing.
    ResetStatesForTests({"MapLogic", "MapLogicLight"});
    camera_->RemoveComponent(effect_);
    EXPECT_FALSE(PostEff(R"({"p":"Bloom","e":1})"));
    MapLogic::RecoveryPost();
    // One line comes from the action and one from RecoveryPost. A failed search is not remembered,
    // so each call searches and reports again.
    EXPECT_EQ(log_.Count(LogType::Error, "GetMobilePostProcessing"), 2);
    // No camera at all (a battle played without a screen): nothing to act on, no error; the
    // action says so in a warning.
    log_.Clear();
    SceneObject::Destroy(camera_);
    MapLogic::RecoveryPost();
    EXPECT_FALSE(PostEff(R"({"p":"Bloom","e":1})"));
    EXPECT_EQ(log_.Count(LogType::Error), 0);
    // Just the action warns; RecoveryPost returns silently when there is no camera.
    EXPECT_EQ(log_.Count(LogType::Warning, "PostEff_WarChessAction"), 1);
}

}  // namespace tez::test
