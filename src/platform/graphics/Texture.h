// Textures as state: `Texture` is what a graphic, a material or a copy can draw from (its size,
// format, sampling modes and pixels); `Texture2D` is the picture that code reads and writes
// pixel by pixel and decodes from or encodes to PNG and JPG; the render target
// (RenderTarget.h) is the other kind. Pixel (0, 0) is the bottom-left corner and normalised
// points run from (0, 0) there to (1, 1) at the top-right corner. Nothing is uploaded anywhere:
// Apply only marks the pixels as what a draw would show. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/Color.h"
#include "platform/graphics/PixelBuffer.h"
#include "platform/scene/Rect.h"

namespace tez::platform {

// How a draw samples a texture between its pixels.
enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
// What lies past a texture's edge: the texture again, or its edge pixels.
enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1 };

// A rectangle of whole pixels, from its bottom-left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Texture {
  public:
    // Sizes of 1 to this on each side; larger ones are refused.
    static constexpr int kMaxSize = 16384;

    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    TextureFormat format() const { return pixels_.format(); }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    TextureWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(TextureWrapMode mode) { wrapMode_ = mode; }

    // What a draw reads, whether or not code may read the pixels: the pixel at (x, y) with the
    // wrap mode past the edges, and the bilinear mix of the four pixels around a normalised
    // point (pixel centres at (x + 0.5) / width). A point that is not finite counts as 0.
    Color TexelForDraw(int x, int y) const;
    Color BilinearForDraw(float u, float v) const;
    Color BilinearForDraw(float u, float v, TextureWrapMode wrap) const;
    const PixelBuffer& pixelsForDraw() const { return pixels_; }

  protected:
    // Throws std::invalid_argument for a size outside 1 to kMaxSize.
    Texture(int width, int height, TextureFormat format);
    static void CheckSize(int width, int height);

    PixelBuffer pixels_;

  private:
    std::string name_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    TextureWrapMode wrapMode_ = TextureWrapMode::Repeat;
};

class Texture2D : public Texture {
  public:
    // All pixels zero. Throws std::invalid_argument for a size outside 1 to kMaxSize.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);
    static std::shared_ptr<Texture2D> Create(int width, int height,
                                             TextureFormat format = TextureFormat::RGBA32,
                                             bool mipChain = true) {
        return std::make_shared<Texture2D>(width, height, format, mipChain);
    }

    bool mipmap() const { return mipmap_; }
    // 1 without mipmaps; else one level per halving of the longer side down to 1 pixel.
    int mipmapCount() const;
    // Code may read the pixels; Apply(..., true) turns it off for good, LoadImage may too.
    bool isReadable() const { return readable_; }

    // --- pixels. Reads throw std::logic_error on a texture that is not readable.
    // The pixel at (x, y); past the edges by the wrap mode.
    Color GetPixel(int x, int y) const;
    // The bilinear mix at a normalised point, as TexelForDraw with the wrap mode.
    Color GetPixelBilinear(float u, float v) const;
    // Every pixel, row by row from the bottom.
    std::vector<Color> GetPixels() const;
    // The pixel quantised to the format; a pixel outside the texture is not written.
    void SetPixel(int x, int y, Color color);
    // Every pixel, row by row from the bottom; throws std::invalid_argument unless there are
    // exactly width x height colours.
    void SetPixels(std::span<const Color> colors);
    // The bytes in the format's layout (PixelBuffer.h), row by row from the bottom.
    std::span<const uint8_t> GetRawTextureData() const;

    // Makes the written pixels what draws show. With `makeNoLongerReadable` code can no longer
    // read them.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    // How often Apply (or a decode) ran, and whether pixels were written since.
    int applyCount() const { return applyCount_; }
    bool hasUnappliedChanges() const { return unapplied_; }

    // A new size and format, all pixels zero; false (and nothing changed) for a size outside 1
    // to kMaxSize.
    bool Reinitialize(int width, int height, TextureFormat format, bool mipChain);
    bool Reinitialize(int width, int height) { return Reinitialize(width, height, format(), mipmap_); }

    // --- atlases (TexturePacking.cpp). Packs the textures into this one, which becomes the
    // atlas (RGBA32, its pixels replaced): from its present size as the start, each side
    // doubling as needed up to `maximumAtlasSize` (kDefaultAtlasLimit for a value below 1, never
    // above kMaxAtlasLimit), `padding` texels apart. Inputs that cannot fit at the limit are all
    // scaled down by halves until they do (each side at least 1 texel). The rectangle of each
    // input in the atlas in 0 to 1 units, in input order; (0, 0, 0, 0) for a null input, or for
    // one that finds no room even at 1 texel (with an error). Empty, with an error, when this
    // texture cannot be written (not readable).
    static constexpr int kDefaultAtlasLimit = 2048;
    static constexpr int kMaxAtlasLimit = 8192;
    std::vector<Rect> PackTextures(std::span<const std::shared_ptr<Texture2D>> textures, int padding,
                                   int maximumAtlasSize = kDefaultAtlasLimit,
                                   bool makeNoLongerReadable = false);

    // Copies `source` of the active render target (the screen when none is active, as
    // ScreenCapture draws it) to (destX, destY) of this texture. Parts of the rectangle outside
    // the source or this texture are left out, with an error logged.
    void ReadPixels(PixelRect source, int destX, int destY, bool recalculateMipMaps = true);

    // --- pictures (ImageCodec.h). A PNG or JPG picture: the texture takes its size and its
    // format (RGBA32 for PNG, RGB24 for JPG) and is applied. False, with the texture as it was,
    // for bytes that are not a whole, sound picture or a picture past the pixel limit.
    bool LoadImage(std::span<const uint8_t> bytes, bool markNonReadable = false);
    bool LoadImage(std::string_view bytes, bool markNonReadable = false);
    // PNG with alpha for formats that have it, else RGB; JPG always RGB, `quality` 1 to 100
    // (limited to that). Empty when the encoder fails. Throw std::logic_error when not readable.
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

  private:
    void CheckReadable() const;
    void Written() { unapplied_ = true; }

    bool mipmap_;
    bool readable_ = true;
    bool unapplied_ = false;
    int applyCount_ = 0;
};

}  // namespace tez::platform
