// A built-in resource folder of the image-effect tests: the colour-adjust material on a test
// shader that declares its four properties.
#pragma once

#include <filesystem>
#include <fstream>

#include "platform/assets/BuiltinResources.h"
#include "platform/graphics/Shader.h"
#include "tests/support/IsolatedFolders.h"
#include "ui/framework/UiTestFixture.h"

namespace tez::test {

inline void UseColorAdjustMaterial() {
    using platform::Shader;
    using platform::ShaderPropertyType;
    if (Shader::Find("Test/ColorAdjust") == nullptr)
        Shader::Register("Test/ColorAdjust", {{"_Alpha", ShaderPropertyType::Float, 1.0f},
                                              {"_Saturation", ShaderPropertyType::Float, 1.0f},
                                              {"_Brightness", ShaderPropertyType::Float, 1.0f},
                                              {"_Hue", ShaderPropertyType::Float, 0.0f}});
    const std::filesystem::path root = std::filesystem::path(IsolatedFolders::Root()) / "effects_builtin";
    std::filesystem::create_directories(root / "Material/UI");
    std::ofstream(root / "Material/UI/UI_BasicColorAdjust.mat")
        << R"({"shader": "Test/ColorAdjust", "floats": {"_Alpha": 0.25, "_Hue": 0.5}})";
    platform::BuiltinResources::ResetForTests();
    platform::BuiltinResources::SetRoot(root.string());
}

// The UI fixture with the colour-adjust material in the built-in resources.
struct ColorAdjustFixture : UiTestFixture {
    void SetUp() override {
        UiTestFixture::SetUp();
        UseColorAdjustMaterial();
    }
    void TearDown() override {
        platform::BuiltinResources::ResetForTests();
        UiTestFixture::TearDown();
    }
};

}  // namespace tez::test
