/*
 * Registers the game's shaders, then checks that a material made from each registered name answers
 * with the defaults its shader declares. The test walks the registry instead of a written list, so
 * a newly registered shader is covered without a change here.
 */
#include "platform/graphics/GameShaders.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/graphics/Material.h"

namespace tez::platform {
namespace {

// Registration throws when a name is taken, so the registry must hold none of these names when a
// test starts.
struct GameShadersTest : testing::Test {
    GameShadersTest() { GameShaders::Register(); }
};

TEST_F(GameShadersTest, EveryShaderMakesAMaterialWithItsDefaults) {
    // An empty registry would skip the loop below and pass.
    ASSERT_FALSE(Shader::All().empty());
    for (const auto& shader : Shader::All()) {
        SCOPED_TRACE(shader->name());
        auto material = Material::Create(shader->name());
        EXPECT_TRUE(material->HasProperty("_MainTex"));
        for (const ShaderProperty& p : shader->properties()) {
            SCOPED_TRACE(p.name);
            switch (p.type) {
                case ShaderPropertyType::Float:
                    // std::get throws if the default holds another type than the property
                    // declares, so a mismatch fails here too.
                    EXPECT_EQ(material->GetFloat(p.name), std::get<float>(p.defaultValue));
                    break;
                case ShaderPropertyType::Int:
                    EXPECT_EQ(material->GetInt(p.name), std::get<int32_t>(p.defaultValue));
                    break;
                case ShaderPropertyType::Vector:
                    EXPECT_EQ(material->GetVector(p.name), std::get<Vector4>(p.defaultValue));
                    break;
                case ShaderPropertyType::Color:
                    EXPECT_EQ(material->GetColor(p.name), std::get<Color>(p.defaultValue));
                    break;
                case ShaderPropertyType::Texture:
                    EXPECT_EQ(material->GetTexture(p.name), nullptr);
                    break;
            }
        }
    }
    EXPECT_THROW(GameShaders::Register(), std::invalid_argument);
}

}  // namespace
}  // namespace tez::platform
