/*
 * Drives a four-corner radar quad and its texts. Init, run by the constructor, gives the quad
 * image its own material and fills two text lists in the order of their names. The setters then
 * address corners and texts by index, so the lists keep a slot for every name, found or not.
 */
#include "ui/controls/QuadAttrControl.h"

#include <stdexcept>

#include "platform/graphics/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/text/TextGraphic.h"
#include "ui/controls/NamedBelow.h"

namespace tez {

namespace {

// A bad index throws, but a valid one may still return null for a text that was not found; both
// callers skip that.
platform::TextGraphic* At(const std::vector<platform::TextGraphic*>& texts, int index) {
    if (index < 0 || index >= static_cast<int>(texts.size()))
        throw std::out_of_range("QuadAttrControl text index " + std::to_string(index));
    return texts[static_cast<size_t>(index)];
}

}  // namespace

QuadAttrControl::QuadAttrControl(platform::SceneObject* object) : TezControlBase(object) {
    Init();
}

platform::SceneObject* QuadAttrControl::GetObjByName(const std::string& name) const {
    return NamedBelow(gameObject, name);
}

void QuadAttrControl::Init() {
    if (platform::SceneObject* quad = GetObjByName(Quad_ObjectName)) {
        if (auto* image = quad->GetComponent<platform::Image>()) {
            // The quad's own copy, so that widgets sharing the material keep their corners.
            m_Quad_Mat = platform::Material::Copy(*image->GetMaterial());
            image->SetMaterial(m_Quad_Mat);
        }
    }
    auto find = [this](const std::vector<std::string>& names, std::vector<platform::TextGraphic*>& into) {
        into.clear();
        for (const std::string& name : names) {
            platform::SceneObject* o = GetObjByName(name);
            // Null is stored for a missing text so that the later ones keep their index: "Title2"
            // stays at 2 even without "Title0".
            into.push_back(o != nullptr ? o->GetComponent<platform::TextGraphic>() : nullptr);
        }
    };
    find(Title_ObjectName, m_Title_Objects);
    find(Value_ObjectName, m_Value_Objects);
}

// At value 0.5, a is 0.75 and m 0.25, so index 0 gives (0.25, 0.75). At 0 both are 0.5, the
// centre, for each of the four corners.
platform::Vector4 QuadAttrControl::GetVectorValue(int index, float value) {
    const float a = 0.5f + 0.5f * value;
    const float m = 0.5f - 0.5f * value;
    switch (index) {
        case 0:
            return {m, a, 0, 0};
        case 1:
            return {a, a, 0, 0};
        case 2:
            return {a, m, 0, 0};
        case 3:
            return {m, m, 0, 0};
        // An unknown index gives zeros without throwing, the same result as corner 3 at value 1.
        default:
            return {0, 0, 0, 0};
    }
}

void QuadAttrControl::SetQuadValue(int index, float value) {
    // The index is checked before the material, so a wrong one throws even when the widget has no
    // quad.
    if (index < 0 || index >= static_cast<int>(ShaderPropertyName.size()))
        throw std::out_of_range("QuadAttrControl corner index " + std::to_string(index));
    if (m_Quad_Mat != nullptr)
        m_Quad_Mat->SetVector(ShaderPropertyName[static_cast<size_t>(index)], GetVectorValue(index, value));
}

void QuadAttrControl::SetTile(int index, const std::string& text) {
    if (platform::TextGraphic* t = At(m_Title_Objects, index)) t->SetText(text);
}

void QuadAttrControl::SetValueText(int index, const std::string& text) {
    if (platform::TextGraphic* t = At(m_Value_Objects, index)) t->SetText(text);
}

}  // namespace tez
