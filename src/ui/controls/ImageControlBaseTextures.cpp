// The texture conversions of the sprite element.
#include "core/Base64.h"
#include "ui/controls/ImageControlBase.h"

namespace tez {

using platform::Color;
using platform::RenderTarget;
using platform::Texture2D;
using platform::TextureFormat;

namespace {

Color OverBack(Color sample, const std::optional<Color>& back) {
    // Without a back colour the sample keeps its own alpha.
    if (!back.has_value()) return sample;
    const Color& b = *back;
    const float a = sample.a;
    // Mixes the colours by the sample's alpha, then joins the alphas. Half-transparent red over
    // opaque white gives r = 0.5 + 0.5 = 1 and g = b = 0.5; l is 0.25 + 0.5 = 0.75 and the alpha
    // 0.75 + 1 - 0.75 = 1. An opaque back thus gives an opaque result for any sample.
    const float l = a * a + (1 - a) * b.a;
    return {sample.r * a + b.r * (1 - a), sample.g * a + b.g * (1 - a), sample.b * a + b.b * (1 - a),
            l + b.a - l * b.a};
}

std::string Base64Of(const std::vector<uint8_t>& bytes) {
    // An element without a sprite delivers no bytes, which stays an empty text here without
    // reaching the encoder.
    return bytes.empty() ? "" : Base64::Encode(bytes);
}

}  // namespace

std::shared_ptr<Texture2D> ImageControlBase::ScaleTexture(const Texture2D& source, int targetWidth,
                                                          int targetHeight, std::optional<Color> backColor,
                                                          TextureFormat textureFormat) {
    auto target = Texture2D::Create(targetWidth, targetHeight, textureFormat, false);
    for (int i = 0; i < targetHeight; ++i) {
        for (int j = 0; j < targetWidth; ++j) {
            // The cast matters: in whole numbers j / targetWidth would be 0 for every column. A
            // target 2 wide samples at u = 0 and 0.5; 1 is not reached.
            const Color sample = source.GetPixelBilinear(static_cast<float>(j) / targetWidth,
                                                         static_cast<float>(i) / targetHeight);
            target->SetPixel(j, i, OverBack(sample, backColor));
        }
    }
    // Called once after the loops, when all pixels are set, rather than for each pixel.
    target->Apply();
    return target;
}

std::shared_ptr<Texture2D> ImageControlBase::ScaleTexture(const Texture2D& source, int targetWidth,
                                                          int targetHeight, int startX, int startY,
                                                          int souWidth, int souHeight,
                                                          TextureFormat textureFormat) {
    auto target = Texture2D::Create(targetWidth, targetHeight, textureFormat, false);
    const float sw = static_cast<float>(source.width());
    const float sh = static_cast<float>(source.height());
    for (int i = 0; i < targetHeight; ++i) {
        for (int j = 0; j < targetWidth; ++j) {
            // Maps the column into the rectangle in source pixels, then to a fraction of the
            // source. With a source 100 wide, startX 25, souWidth 50 and a target 10 wide, column
            // 0 gives 25 / 100 = 0.25 and column 5 gives (25 + 25) / 100 = 0.5. The rectangle is
            // not clamped to the source.
            const float u = (static_cast<float>(souWidth) * j / targetWidth + startX) / sw;
            const float v = (static_cast<float>(souHeight) * i / targetHeight + startY) / sh;
            target->SetPixel(j, i, source.GetPixelBilinear(u, v));
        }
    }
    target->Apply();
    return target;
}

std::shared_ptr<Texture2D> ImageControlBase::RenderTextureToTexture2D(
    const std::shared_ptr<RenderTarget>& renderTarget, TextureFormat textureFormat) {
    // The target must not be null; the result takes its size.
    auto texture = Texture2D::Create(renderTarget->width(), renderTarget->height(), textureFormat, false);
    // ReadPixels takes no source and reads from the active target, so the given one is made active
    // for the read. The previous one is put back afterwards, or later drawing would land in the
    // wrong target.
    const std::shared_ptr<RenderTarget> previous = RenderTarget::active();
    RenderTarget::SetActive(renderTarget);
    texture->ReadPixels({0, 0, renderTarget->width(), renderTarget->height()}, 0, 0);
    texture->Apply();
    RenderTarget::SetActive(previous);
    return texture;
}

std::shared_ptr<Texture2D> ImageControlBase::TextureToTexture2D(const platform::Texture& texture,
                                                                TextureFormat textureFormat) {
    // Reaches the pixels by drawing the texture into a target of equal size and reading that back,
    // so the source itself need not be readable.
    const auto temporary = RenderTarget::GetTemporary(texture.width(), texture.height(), 32);
    RenderTarget::Blit(texture, *temporary);
    auto result = RenderTextureToTexture2D(temporary, textureFormat);
    // Given back only after the read, since the pixels are taken from this target.
    RenderTarget::ReleaseTemporary(temporary);
    return result;
}

namespace {

// The shown sprite's texture as code can read it: copied when its pixels are not readable.
std::shared_ptr<const Texture2D> ReadableTexture(const platform::Image* img) {
    if (img == nullptr || img->GetSprite() == nullptr || img->GetSprite()->texture() == nullptr)
        return nullptr;
    const auto& texture = img->GetSprite()->texture();
    // A readable texture is handed out itself, not copied, hence the const result; callers only
    // sample or encode it.
    if (texture->isReadable()) return texture;
    return ImageControlBase::TextureToTexture2D(*texture, TextureFormat::RGBA32);
}

}  // namespace

std::vector<uint8_t> ImageControlBase::GetTextureBytes() const {
    // Takes the whole texture, not the sprite's rectangle, so a sprite cut from an atlas yields
    // the full atlas.
    const auto texture = ReadableTexture(image());
    return texture != nullptr ? texture->EncodeToPNG() : std::vector<uint8_t>{};
}

std::vector<uint8_t> ImageControlBase::GetTextureBytes(int targetWidth, int targetHeight, int quality,
                                                       std::optional<Color> backColor) const {
    const auto texture = ReadableTexture(image());
    // Returns before scaling, so the target size does not matter when there is no sprite.
    if (texture == nullptr) return {};
    const auto scaled = ScaleTexture(*texture, targetWidth, targetHeight, backColor, TextureFormat::RGBA32);
    // 100 selects the format, not the best JPG: 100 gives a lossless PNG with alpha, while 99
    // gives a JPG. JPG stores no alpha, so backColor decides how transparent parts look there.
    return quality == 100 ? scaled->EncodeToPNG() : scaled->EncodeToJPG(quality);
}

std::string ImageControlBase::GetTextureBase64String() const {
    return Base64Of(GetTextureBytes());
}

std::string ImageControlBase::GetTextureBase64String(int targetWidth, int targetHeight, int quality,
                                                     std::optional<Color> backColor) const {
    return Base64Of(GetTextureBytes(targetWidth, targetHeight, quality, backColor));
}

}  // namespace tez
