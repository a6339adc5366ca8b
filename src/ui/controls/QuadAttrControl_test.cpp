/*
 * Checks the corner arithmetic on its own, then a whole widget built from scene objects: the
 * private material, the texts found by name and the index errors.
 */
#include "ui/controls/QuadAttrControl.h"

#include <gtest/gtest.h>

#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/Text.h"
#include "ui/framework/UiTestFixture.h"

namespace tez {
namespace {

using platform::SceneObject;
using platform::Vector4;

struct QuadAttrControlTest : test::UiTestFixture {};

TEST_F(QuadAttrControlTest, CornersOfTheUnitSquare) {
    struct Case {
        int index;
        float value;
        Vector4 corner;
    };
    // The half values show that a corner moves in a straight line from the centre: corner 3 at 0.5
    // lies at (0.25, 0.25), midway to (0, 0). Indexes 4 and -1 cover the default branch, which
    // returns zeros.
    const Case cases[] = {
        {0, 0, {0.5f, 0.5f, 0, 0}},
        {0, 1, {0, 1, 0, 0}},
        {1, 1, {1, 1, 0, 0}},
        {2, 1, {1, 0, 0, 0}},
        {3, 1, {0, 0, 0, 0}},
        {3, 0.5f, {0.25f, 0.25f, 0, 0}},
        {1, 0.5f, {0.75f, 0.75f, 0, 0}},
        {4, 1, {0, 0, 0, 0}},
        {-1, 1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " at " << c.value);
        EXPECT_EQ(QuadAttrControl::GetVectorValue(c.index, c.value), c.corner);
    }
}

TEST_F(QuadAttrControlTest, WritesItsOwnMaterialAndTexts) {
    SceneObject* root = Box("Radar", nullptr, 300, 300);
    // The quad sits one level deeper, inside "Frame", so the search by name has to go beyond the
    // direct children.
    SceneObject* quad = Box("Quad", Box("Frame", root, 300, 300), 300, 300);
    auto* image = quad->AddComponent<platform::Image>();
    if (platform::Shader::Find("Test/Quad") == nullptr) platform::Shader::Register("Test/Quad", {});
    auto shared = platform::Material::Create("Test/Quad");
    image->SetMaterial(shared);
    // Just one title and one value text exist; the other six slots stay null.
    auto* title2 = Box("Title2", root, 50, 20)->AddComponent<platform::Text>();
    auto* value1 = Box("Value1", root, 50, 20)->AddComponent<platform::Text>();

    QuadAttrControl quadControl(root);
    ASSERT_NE(quadControl.m_Quad_Mat, nullptr);
    EXPECT_NE(quadControl.m_Quad_Mat, shared);
    EXPECT_EQ(image->GetMaterial(), quadControl.m_Quad_Mat);

    // Value 1 puts the right lower corner at (1, 0), and value 0 puts the left upper one at the
    // centre.
    quadControl.SetQuadValue(2, 1);
    quadControl.SetQuadValue(0, 0);
    EXPECT_EQ(quadControl.m_Quad_Mat->GetVector("_ConnerRightDown"), (Vector4{1, 0, 0, 0}));
    EXPECT_EQ(quadControl.m_Quad_Mat->GetVector("_ConnerLeftUp"), (Vector4{0.5f, 0.5f, 0, 0}));
    // The shared material must not have received the vector written to the copy.
    EXPECT_FALSE(shared->IsSet("_ConnerRightDown"));

    quadControl.SetTile(2, "Force");
    quadControl.SetValueText(1, "88");
    // Index 0 is valid but has no text, so the call does nothing; index 4 below throws.
    quadControl.SetTile(0, "no text element there");
    EXPECT_EQ(title2->text(), "Force");
    EXPECT_EQ(value1->text(), "88");
    EXPECT_THROW(quadControl.SetTile(4, "x"), std::out_of_range);
    EXPECT_THROW(quadControl.SetQuadValue(-1, 1), std::out_of_range);
}

}  // namespace
}  // namespace tez
