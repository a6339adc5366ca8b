// The screen effects as the battle finds them: on the main camera and on "PostObject".
#include <gtest/gtest.h>

#include "platform/graphics/MobileScreenEffect.h"
#include "platform/graphics/PostProcessVolume.h"
#include "platform/scene/Camera.h"
#include "tests/support/FreshEngine.h"

namespace tez::platform {
namespace {

// Writes a different value to each number, then finds the component again by its object's name and
// compares. Both ways of reaching it must lead to the same settings.
TEST(ScreenEffects, TheMobileEffectKeepsEverySettingWritten) {
    test::FreshEngine engine;
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->AddComponent<Camera>()->SetPostProcessing(true);
    cameraObject->AddComponent<MobileScreenEffect>();
    // ASSERT rather than EXPECT, because the following lines dereference the camera and a null one
    // has to end the test here.
    ASSERT_NE(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::main()->postProcessing());
    auto* effect = Camera::main()->Object()->GetComponent<MobileScreenEffect>();
    ASSERT_NE(effect, nullptr);

    const auto lut = Texture2D::Create(256, 16);
    {
        // A reference, so the writes land in the component's own settings. The block ends its life
        // before the values are read back.
        MobileScreenEffectSettings& s = effect->settings();
        s.bloom = s.lut = s.imageFiltering = s.chromaticAberration = s.distortion = s.vignette = true;
        // Counts up through the list: bloomAmount gets 1, lutAmount 5 and vignetteSoftness 17.
        // Distinct values expose two settings that share storage or are swapped.
        float value = 1;
        for (float* f : {&s.bloomAmount, &s.bloomDiffuse, &s.bloomThreshold, &s.bloomSoftness, &s.lutAmount,
                         &s.contrast, &s.brightness, &s.saturation, &s.exposure, &s.gamma, &s.sharpness,
                         &s.aberrationOffset, &s.fishEyeDistortion, &s.glitchAmount, &s.lensDistortion,
                         &s.vignetteAmount, &s.vignetteSoftness})
            *f = value++;
        s.sourceLut = lut;
        s.filterColor = {0.1f, 0.2f, 0.3f, 0.4f};
        s.vignetteColor = {0.5f, 0.6f, 0.7f, 0.8f};
    }
    // Disabled before the values are read, so the test also shows that disabling leaves the
    // settings alone.
    effect->SetEnabled(false);

    const MobileScreenEffectSettings& r =
        SceneObject::Find("Main Camera")->GetComponent<MobileScreenEffect>()->settings();
    EXPECT_TRUE(r.bloom && r.lut && r.imageFiltering && r.chromaticAberration && r.distortion && r.vignette);
    // Must keep the order of the list written above, since a value is recognised by its position.
    // A setting added to one list needs the same place in the other, and the loop bound of 17
    // raised.
    const float read[] = {r.bloomAmount,       r.bloomDiffuse, r.bloomThreshold, r.bloomSoftness,
                          r.lutAmount,         r.contrast,     r.brightness,     r.saturation,
                          r.exposure,          r.gamma,        r.sharpness,      r.aberrationOffset,
                          r.fishEyeDistortion, r.glitchAmount, r.lensDistortion, r.vignetteAmount,
                          r.vignetteSoftness};
    // The index is printed on failure: 4 points to lutAmount, whose expected value is 5.
    for (int i = 0; i < 17; ++i) EXPECT_EQ(read[i], static_cast<float>(i + 1)) << i;
    // Compares shared pointers, so it must be the same texture object, not one of equal size.
    EXPECT_EQ(r.sourceLut, lut);
    EXPECT_EQ(r.filterColor, (Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(r.vignetteColor, (Color{0.5f, 0.6f, 0.7f, 0.8f}));
    EXPECT_FALSE(effect->Enabled());
}

// Writes through one reference to the profile and reads through another, obtained by a fresh
// lookup of "PostObject".
TEST(ScreenEffects, TheVolumesProfileKeepsItsValues) {
    test::FreshEngine engine;
    auto* volume = SceneObject::Create("PostObject")->AddComponent<PostProcessVolume>();
    PostProcessProfile& profile = volume->profile();
    profile.ambientOcclusion.intensity = 0.8f;
    profile.ambientOcclusion.thicknessModifier = 2.5f;
    profile.bloom.intensity = 3;
    profile.bloom.threshold = 0.9f;
    profile.colorGrading.contrast = 15;
    const PostProcessProfile& read =
        SceneObject::Find("PostObject")->GetComponent<PostProcessVolume>()->profile();
    // The f suffix matters: 0.8 as a double differs from the float 0.8f, and the exact comparison
    // would fail.
    EXPECT_EQ(read.ambientOcclusion.intensity, 0.8f);
    EXPECT_EQ(read.ambientOcclusion.thicknessModifier, 2.5f);
    EXPECT_EQ(read.bloom.intensity, 3);
    EXPECT_EQ(read.bloom.threshold, 0.9f);
    EXPECT_EQ(read.colorGrading.contrast, 15);
}

}  // namespace
}  // namespace tez::platform
