// Resizing pictures: a texture to another size by nearest, bilinear or averaged sampling, and
// the fitting size of a picture turned a quarter. Sources must be readable. Keeps no state.
#pragma once

#include <memory>

#include "platform/graphics/Texture.h"
#include "platform/scene/Vector.h"

namespace tez {

class PictureUtil {
  public:
    enum class ImageFilterMode : int32_t { Nearest = 0, Biliner = 1, Average = 2 };

    // A new RGBA32 texture without mipmaps of the size rounded half to even. Throws
    // std::invalid_argument when that is below 1 pixel on a side.
    static std::shared_ptr<platform::Texture2D> ResizeTexture(const platform::Texture2D& source,
                                                              ImageFilterMode filterMode,
                                                              platform::Vector2 size);
    // The size of the picture `tex` turned a quarter, fitted inside `sizi` with its aspect kept.
    static platform::Vector2 ResizePictrue(platform::Vector2 tex, platform::Vector2 sizi);
    // A new texture in the source's format, with mipmaps, sampled bilinearly.
    static std::shared_ptr<platform::Texture2D> ScaleTexture(const platform::Texture2D& source,
                                                             int targetWidth, int targetHeight);
};

}  // namespace tez
