/*
 * Resamples textures on the CPU and computes the fitted size of a quarter-turned picture. Both
 * texture functions walk the output as one row-major array, turn each index into a source
 * position, and write all pixels at once at the end. ResizeTexture reads the source into memory
 * once and applies its filter by hand, while ScaleTexture leaves the sampling to the texture.
 */
#include "ui/controls/PictureUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/NumberUtils.h"

namespace tez {

using platform::Color;
using platform::Texture2D;
using platform::Vector2;

namespace {

// A column or row that reaches the edge is the last one.
int Clamp(int v, int size) {
    // The upper neighbour of a position near the edge can be one past the end: in a source 4 wide,
    // x = 3.5 has the ceiling 4, which becomes 3.
    return std::clamp(v, 0, size - 1);
}

}  // namespace

std::shared_ptr<Texture2D> PictureUtil::ResizeTexture(const Texture2D& source, ImageFilterMode filterMode,
                                                      Vector2 size) {
    const int width = static_cast<int>(NumberUtils::RoundHalfToEven(size.x));
    const int height = static_cast<int>(NumberUtils::RoundHalfToEven(size.y));
    // Comes before the divisions by width and height, which need at least one pixel a side.
    auto target = Texture2D::Create(width, height, platform::TextureFormat::RGBA32, false);
    const std::vector<Color> pixels = source.GetPixels();
    const int sw = source.width();
    const int sh = source.height();
    const auto at = [&](int col, int row) {
        return pixels[static_cast<size_t>(Clamp(row, sh)) * sw + Clamp(col, sw)];
    };
    std::vector<Color> out(static_cast<size_t>(width) * height);
    // Half of what one output pixel covers in the source: going from 4 columns to 2 it is 4 / 2 *
    // 0.5 = 1.
    const float halfW = static_cast<float>(sw) / width * 0.5f;
    const float halfH = static_cast<float>(sh) / height * 0.5f;
    for (size_t i = 0; i < out.size(); ++i) {
        // The position is the pixel's lower corner, not its centre, so output column 0 reads
        // source position 0 and x stays below sw.
        const float x = static_cast<float>(i % width) / width * sw;
        const float y = static_cast<float>(i / width) / height * sh;
        switch (filterMode) {
            case ImageFilterMode::Nearest:
                out[i] = at(static_cast<int>(NumberUtils::RoundHalfToEven(x)),
                            static_cast<int>(NumberUtils::RoundHalfToEven(y)));
                break;
            case ImageFilterMode::Biliner: {
                const int x0 = static_cast<int>(std::floor(x)), x1 = static_cast<int>(std::ceil(x));
                const int y0 = static_cast<int>(std::floor(y)), y1 = static_cast<int>(std::ceil(y));
                // At a whole position floor and ceiling meet, the weight is 0 and the result is
                // that single pixel.
                const float tx = std::clamp(x - std::floor(x), 0.0f, 1.0f);
                const float ty = std::clamp(y - std::floor(y), 0.0f, 1.0f);
                const Color bottom = Color::LerpUnclamped(at(x0, y0), at(x1, y0), tx);
                const Color top = Color::LerpUnclamped(at(x0, y1), at(x1, y1), tx);
                out[i] = Color::LerpUnclamped(bottom, top, ty);
                break;
            }
            case ImageFilterMode::Average: {
                // The window is cut at the borders, with c1 and r1 excluded. For x = 0 and halfW =
                // 1 it runs from -1, cut to 0, up to 1, so only column 0 is averaged.
                const int c0 = std::max(static_cast<int>(std::floor(x - halfW)), 0);
                const int c1 = std::min(static_cast<int>(std::ceil(x + halfW)), sw);
                const int r0 = std::max(static_cast<int>(std::floor(y - halfH)), 0);
                const int r1 = std::min(static_cast<int>(std::ceil(y + halfH)), sh);
                Color sum;
                int count = 0;
                for (int r = r0; r < r1; ++r) {
                    for (int c = c0; c < c1; ++c) {
                        sum = sum + at(c, r);
                        ++count;
                    }
                }
                // An empty window would otherwise divide by zero.
                out[i] = count > 0 ? sum * (1.0f / static_cast<float>(count)) : Color{};
                break;
            }
        }
    }
    target->SetPixels(out);
    target->Apply();
    return target;
}

// Width is compared with height because the picture is turned. For 200 x 100 into 100 x 100, r is
// max(2, 1) = 2 and the result is 50 x 100. A smaller picture gives r below 1 and is enlarged to
// fit.
Vector2 PictureUtil::ResizePictrue(Vector2 tex, Vector2 sizi) {
    const float r = std::max(tex.x / sizi.y, tex.y / sizi.x);
    return {tex.y / r, tex.x / r};
}

std::shared_ptr<Texture2D> PictureUtil::ScaleTexture(const Texture2D& source, int targetWidth,
                                                     int targetHeight) {
    auto target = Texture2D::Create(targetWidth, targetHeight, source.format(), true);
    std::vector<Color> out(static_cast<size_t>(targetWidth) * targetHeight);
    for (size_t i = 0; i < out.size(); ++i) {
        // The coordinates are fractions from 0 up to but not including 1: a target 2 wide samples
        // at 0 and 0.5.
        out[i] = source.GetPixelBilinear(static_cast<float>(i % targetWidth) / targetWidth,
                                         static_cast<float>(i / targetWidth) / targetHeight);
    }
    target->SetPixels(out);
    target->Apply();
    return target;
}

}  // namespace tez
