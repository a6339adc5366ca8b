// A four-value radar quad: the quad image's own copy of its material, whose four corner vectors
// place the corners inside the unit square, and four title and four value texts. The texts are
// found by name inside the widget when it is created. Main thread only; an index outside 0-3 is
// the caller's error (std::out_of_range).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Shader.h"
#include "ui/framework/TezControlBase.h"

namespace tez::platform {
class Material;
class TextGraphic;
}  // namespace tez::platform

namespace tez {

class QuadAttrControl : public TezControlBase {
  public:
    explicit QuadAttrControl(platform::SceneObject* object);

    std::string Quad_ObjectName = "Quad";
    std::vector<std::string> Title_ObjectName{"Title0", "Title1", "Title2", "Title3"};
    std::vector<std::string> Value_ObjectName{"Value0", "Value1", "Value2", "Value3"};
    std::vector<std::string> ShaderPropertyName{"_ConnerLeftUp", "_ConnerRightUp", "_ConnerRightDown",
                                                "_ConnerLeftDown"};
    std::shared_ptr<platform::Material> m_Quad_Mat;
    std::vector<platform::TextGraphic*> m_Title_Objects;
    std::vector<platform::TextGraphic*> m_Value_Objects;

    // Finds the quad and the texts again (after the names changed).
    void Init();
    void SetQuadValue(int index, float value);
    // The corner `index` at `value` (0 the centre, 1 the square's corner) as (x, y, 0, 0).
    static platform::Vector4 GetVectorValue(int index, float value);
    void SetTile(int index, const std::string& text);
    void SetValueText(int index, const std::string& text);

  private:
    platform::SceneObject* GetObjByName(const std::string& name) const;
};

}  // namespace tez
