// A graphic that shows a whole texture (a picture, or what a camera renders into a render
// target) through a rectangle of uv coordinates, (0, 0, 1, 1) for all of it. It offers the
// texture's size over that rectangle to the layout (ILayoutElement). Main thread only.
#pragma once

#include <memory>

#include "platform/scene/Rect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"

namespace tez::platform {

class RawImage : public MaskableGraphic, public ILayoutElement {
  public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    // Null shows nothing (a plain rectangle of the colour in the engine).
    void SetTexture(std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> MainTexture() const override { return texture_; }

    // Normalised over the texture: which part of it fills the rectangle.
    Rect UvRect() const { return uvRect_; }
    // A component that is not a finite number is taken as 0.
    void SetUvRect(Rect uv);

    // Sizes the rectangle to the preferred size (nothing without a texture).
    void SetNativeSize();

    // The texture's pixels under the uv rectangle; 0 without a texture.
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

  private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace tez::platform
