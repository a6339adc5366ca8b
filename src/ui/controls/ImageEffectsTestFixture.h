// A built-in resource folder of the image-effect tests: the colour-adjust material on a test
// shader that declares its four properties, the blur material on a three-pass shader
// and the alpha-mask material.
#pragma once

#include <filesystem>
#include <fstream>

#include "platform/assets/BuiltinResources.h"
#include "platform/graphics/Shader.h"
#include "tests/support/IsolatedFolders.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {

// Registers the three test shaders, writes a material file for each below the isolated test root
// and points the built-in resources there. It can run before every test: shaders found by name are
// not registered again, and existing folders are accepted.
inline void UseEffectMaterials() {
    using platform::Shader;
    using platform::ShaderPropertyType;
    if (Shader::Find("Test/ColorAdjust") == nullptr)
        Shader::Register("Test/ColorAdjust", {{"_Alpha", ShaderPropertyType::Float, 1.0f},
                                              {"_Saturation", ShaderPropertyType::Float, 1.0f},
                                              {"_Brightness", ShaderPropertyType::Float, 1.0f},
                                              {"_Hue", ShaderPropertyType::Float, 0.0f}});
    if (Shader::Find("Test/GaussianBlur") == nullptr)
        Shader::Register("Test/GaussianBlur", {{"_DownSampleValue", ShaderPropertyType::Float, 0.0f}}, 3);
    if (Shader::Find("Test/AlphaMask") == nullptr)
        Shader::Register("Test/AlphaMask", {{"_AlphaTex", ShaderPropertyType::Texture},
                                            {"_XScale", ShaderPropertyType::Float, 1.0f},
                                            {"_Alpha", ShaderPropertyType::Float, 1.0f}});
    const std::filesystem::path root = std::filesystem::path(IsolatedFolders::Root()) / "effects_builtin";
    std::filesystem::create_directories(root / "Material/UI");
    // Alpha 0.25 and hue 0.5 differ from the shader's defaults of 1 and 0, so a test can tell
    // values read from the file from defaults. Saturation and brightness are left out and keep the
    // shader's 1. Each stream is a temporary that closes at the end of its statement, so the files
    // are complete before SetRoot names their folder.
    std::ofstream(root / "Material/UI/UI_BasicColorAdjust.mat")
        << R"({"shader": "Test/ColorAdjust", "floats": {"_Alpha": 0.25, "_Hue": 0.5}})";
    std::ofstream(root / "Material/UI/UI_GaussianBlurLayer.mat") << R"({"shader": "Test/GaussianBlur"})";
    std::ofstream(root / "Material/UI/UI_AlphaMask.mat") << R"({"shader": "Test/AlphaMask"})";
    platform::BuiltinResources::ResetForTests();
    platform::BuiltinResources::SetRoot(root.string());
}

// The UI fixture with those materials in the built-in resources.
struct EffectMaterialsFixture : UiTestFixture {
    void SetUp() override {
        UiTestFixture::SetUp();
        UseEffectMaterials();
    }
    void TearDown() override {
        // Undone in reverse order: the built-in resources are reset before the base fixture is
        // torn down.
        platform::BuiltinResources::ResetForTests();
        UiTestFixture::TearDown();
    }
};

}  // namespace tez::test
