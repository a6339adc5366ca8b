/*
 * Checks materials against a small registered shader: strict registration, typed reads with their
 * conversions and defaults, independence of copies, and keyword handling. The fixture registers
 * that shader before each test body, and the tests reach it by name through Material::Create or
 * the Shader lookups. Some of its properties have a default and some do not, so both fallbacks,
 * the shader's default and the type's zero, can be read.
 */
#include "platform/graphics/Material.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/graphics/Texture.h"

namespace tez::platform {
namespace {

struct MaterialTest : testing::Test {
    MaterialTest() {
        // Registering a name twice throws, so each test has to begin with a registry that does not
        // hold this one yet. _Progress and _TransitionTex are given no default and read as 0 and
        // null.
        Shader::Register("Test/Transition", {{"_TranType", ShaderPropertyType::Int, int32_t{2}},
                                             {"_TranColor", ShaderPropertyType::Vector, Vector4{0, 0, 0, 1}},
                                             {"_Progress", ShaderPropertyType::Float},
                                             {"_TransitionTex", ShaderPropertyType::Texture}});
    }
};

TEST_F(MaterialTest, TheShaderRegistryIsStrict) {
    EXPECT_EQ(Shader::Find("Test/Transition")->properties().size(), 4u);
    EXPECT_EQ(Shader::Find("Test/Missing"), nullptr);
    try {
        Shader::Require("Test/Missing");
        ADD_FAILURE() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "the shader registry has no shader \"Test/Missing\"");
    }
    struct Case {
        const char* name;
        std::string shader;
        std::vector<ShaderProperty> properties;
        int passes;
    } refused[] = {
        {"registered twice", "Test/Transition", {}, 1},
        {"no name", "", {}, 1},
        {"a property twice",
         "Test/A",
         {{"_X", ShaderPropertyType::Float}, {"_X", ShaderPropertyType::Int}},
         1},
        {"a default of another type", "Test/B", {{"_X", ShaderPropertyType::Int, 1.5f}}, 1},
        {"no pass", "Test/C", {}, 0},
    };
    // Taken by non-const reference because the property list is moved out; each case is used once.
    for (Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Shader::Register(c.shader, std::move(c.properties), c.passes), std::invalid_argument);
    }
    // Still only the fixture's shader: none of the refused calls left an entry behind, not even
    // those with a fresh name such as Test/A.
    EXPECT_EQ(Shader::All().size(), 1u);
    EXPECT_THROW(Material::Create("Test/Missing"), std::out_of_range);
    EXPECT_THROW(Material(nullptr), std::invalid_argument);
}

// Unset properties read the shader's defaults (else zero); float and int read as each other,
// vector and colour too.
TEST_F(MaterialTest, TypedPropertiesReadBackWithTheDocumentedConversions) {
    auto m = Material::Create("Test/Transition");
    EXPECT_TRUE(m->HasProperty("_Progress"));
    EXPECT_FALSE(m->HasProperty("_Other"));
    EXPECT_EQ(m->GetInt("_TranType"), 2);
    EXPECT_EQ(m->GetVector("_TranColor"), (Vector4{0, 0, 0, 1}));
    EXPECT_EQ(m->GetFloat("_Progress"), 0.0f);
    EXPECT_EQ(m->GetTexture("_TransitionTex"), nullptr);
    // Undeclared and never set, so Find returns null and the getter answers with zero instead of
    // failing.
    EXPECT_EQ(m->GetFloat("_Other"), 0.0f);
    // The reads above stored nothing; a default that was read does not count as set.
    EXPECT_FALSE(m->IsSet("_Progress"));

    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float written;
        int32_t asInt;
    } floats[] = {{"truncated toward zero", -2.75f, -2},
                  {"NaN", kNaN, 0},
                  {"too large", 1e20f, INT32_MAX},
                  {"too small", -1e20f, INT32_MIN},
                  {"whole", 7, 7}};
    for (const Case& c : floats) {
        SCOPED_TRACE(c.name);
        // Each round overwrites the previous value and keeps it as a float; the conversion happens
        // in GetInt, so -2.75 stays stored and reads as -2.
        m->SetFloat("_Progress", c.written);
        EXPECT_EQ(m->GetInt("_Progress"), c.asInt);
    }
    m->SetInt("_TranType", -3);
    EXPECT_EQ(m->GetFloat("_TranType"), -3.0f);
    m->SetColor("_TranColor", {0.1f, 0.2f, 0.3f, 0.4f});
    EXPECT_EQ(m->GetVector("_TranColor"), (Vector4{0.1f, 0.2f, 0.3f, 0.4f}));
    m->SetVector("_Glow", {1, 2, 3, 4});
    EXPECT_EQ(m->GetColor("_Glow"), (Color{1, 2, 3, 4}));
    EXPECT_EQ(m->GetTexture("_Glow"), nullptr);
    EXPECT_TRUE(m->IsSet("_Glow"));  // kept although the shader does not declare it
    EXPECT_FALSE(m->HasProperty("_Glow"));
}

TEST_F(MaterialTest, ACopyIsIndependentOfItsSource) {
    auto mask = Texture2D::Create(2, 2);
    auto source = Material::Create("Test/Transition");
    source->SetName("UI_TransitionUI");
    source->SetFloat("_Progress", 0.25f);
    source->SetTexture("_TransitionTex", mask);
    source->EnableKeyword("GLOW_ON");
    source->SetDontSave(true);
    source->SetTextureOffset("_MainTex", {0.25f, 0});
    source->SetTextureScale("_MainTex", {2, 1});

    auto copy = Material::Copy(*source);
    auto instance = Material::Instantiate(*source);
    EXPECT_EQ(copy->name(), "UI_TransitionUI");
    EXPECT_EQ(instance->name(), "UI_TransitionUI (Instance)");
    // The suffix is added without looking for an existing one, so it piles up with each
    // generation.
    EXPECT_EQ(Material::Instantiate(*instance)->name(), "UI_TransitionUI (Instance) (Instance)");
    for (const auto& m : {copy, instance}) {
        EXPECT_EQ(m->shader(), source->shader());
        EXPECT_EQ(m->GetFloat("_Progress"), 0.25f);
        EXPECT_EQ(m->GetTexture("_TransitionTex"), mask);  // textures are shared references
        EXPECT_TRUE(m->IsKeywordEnabled("GLOW_ON"));
        EXPECT_TRUE(m->dontSave());
        EXPECT_EQ(m->GetTextureOffset("_MainTex"), (Vector2{0.25f, 0}));
        EXPECT_EQ(m->GetTextureScale("_MainTex"), (Vector2{2, 1}));
    }

    copy->SetFloat("_Progress", 0.9f);
    copy->SetInt("_TranType", 5);
    // Null is stored as a value in the copy; the source keeps its own reference to the mask.
    copy->SetTexture("_TransitionTex", nullptr);
    copy->DisableKeyword("GLOW_ON");
    copy->EnableKeyword("FADE");
    copy->SetDontSave(false);
    copy->SetName("changed");
    copy->SetTextureOffset("_MainTex", {0.5f, 0.5f});
    EXPECT_EQ(source->GetFloat("_Progress"), 0.25f);
    // The source never set this property, so it still reads the shader's 2 while the copy holds 5.
    EXPECT_EQ(source->GetInt("_TranType"), 2);
    EXPECT_EQ(source->GetTexture("_TransitionTex"), mask);
    EXPECT_EQ(source->shaderKeywords(), (std::vector<std::string>{"GLOW_ON"}));
    EXPECT_TRUE(source->dontSave());
    EXPECT_EQ(source->name(), "UI_TransitionUI");
    EXPECT_EQ(source->GetTextureOffset("_MainTex"), (Vector2{0.25f, 0}));
    // A property never placed reads the plain placement.
    EXPECT_EQ(source->GetTextureOffset("_TransitionTex"), (Vector2{0, 0}));
    EXPECT_EQ(source->GetTextureScale("_TransitionTex"), (Vector2{1, 1}));
    EXPECT_EQ(instance->GetFloat("_Progress"), 0.25f);

    // The other direction: a later write to the source must not show in the copy.
    source->SetFloat("_Progress", 0.5f);
    EXPECT_EQ(copy->GetFloat("_Progress"), 0.9f);
}

TEST_F(MaterialTest, KeywordsAreASortedSet) {
    Material m(Shader::Require("Test/Transition"));
    // Added out of order and with a repeat, so the expected list proves both the sorting and the
    // dropping of duplicates.
    m.EnableKeyword("B_ON");
    m.EnableKeyword("A_ON");
    m.EnableKeyword("B_ON");
    EXPECT_EQ(m.shaderKeywords(), (std::vector<std::string>{"A_ON", "B_ON"}));
    m.DisableKeyword("A_ON");
    // Disabling a keyword that was never enabled must neither throw nor disturb B_ON.
    m.DisableKeyword("NEVER_ON");
    EXPECT_FALSE(m.IsKeywordEnabled("A_ON"));
    EXPECT_EQ(m.shaderKeywords(), (std::vector<std::string>{"B_ON"}));
}

}  // namespace
}  // namespace tez::platform
