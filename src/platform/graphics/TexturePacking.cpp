// Texture2D::PackTextures: shelf packing, tallest first, into a power-of-two growth of the start
// size; inputs scaled down by halves when the limit cannot hold them.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/frame/EngineLog.h"
#include "platform/graphics/Texture.h"

namespace tez::platform {

namespace {

struct Size {
    int width = 0, height = 0;
};

struct Placed {
    int x = 0, y = 0;
    bool placed = false;
};

// Shelves of the items in `order` inside width x height; false when one does not fit.
bool Shelve(const std::vector<Size>& sizes, const std::vector<size_t>& order, int width, int height,
            int padding, std::vector<Placed>& out) {
    out.assign(sizes.size(), {});
    int64_t x = 0, y = 0, shelf = 0;
    for (size_t i : order) {
        const Size s = sizes[i];
        if (s.width == 0) continue;
        if (s.width > width || s.height > height) return false;
        if (x + s.width > width) {
            y += shelf + padding;
            x = 0;
            shelf = 0;
        }
        if (y + s.height > height) return false;
        out[i] = {static_cast<int>(x), static_cast<int>(y), true};
        x += s.width + padding;
        shelf = std::max<int64_t>(shelf, s.height);
    }
    return true;
}

// The smallest growth of the start size (each side doubling, the shorter first) that holds them.
bool Fit(const std::vector<Size>& sizes, const std::vector<size_t>& order, Size start, int limit, int padding,
         Size& atlas, std::vector<Placed>& out) {
    atlas = {std::clamp(start.width, 1, limit), std::clamp(start.height, 1, limit)};
    while (!Shelve(sizes, order, atlas.width, atlas.height, padding, out)) {
        if (atlas.width >= limit && atlas.height >= limit) return false;
        int& side = (atlas.width <= atlas.height && atlas.width < limit) || atlas.height >= limit
                        ? atlas.width
                        : atlas.height;
        side = std::min(side * 2, limit);
    }
    return true;
}

}  // namespace

std::vector<Rect> Texture2D::PackTextures(std::span<const std::shared_ptr<Texture2D>> textures, int padding,
                                          int maximumAtlasSize, bool makeNoLongerReadable) {
    if (!isReadable()) {
        EngineLog::LogError("Texture \"" + name() + "\": an atlas that code cannot write is not packed");
        return {};
    }
    const int limit = maximumAtlasSize < 1 ? kDefaultAtlasLimit : std::min(maximumAtlasSize, kMaxAtlasLimit);
    padding = std::clamp(padding, 0, limit);
    std::vector<Size> original;
    for (const auto& t : textures) original.push_back(t != nullptr ? Size{t->width(), t->height()} : Size{});
    std::vector<size_t> order(original.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return original[a].height > original[b].height; });

    // Halve every input until they fit; at 1 texel a side, what still has no room is left out.
    std::vector<Size> sizes = original;
    Size atlas;
    std::vector<Placed> placed;
    for (int shift = 0;; ++shift) {
        bool smallest = true;
        for (size_t i = 0; i < sizes.size(); ++i) {
            if (original[i].width == 0) continue;
            sizes[i] = {std::max(1, original[i].width >> shift), std::max(1, original[i].height >> shift)};
            smallest = smallest && sizes[i].width == 1 && sizes[i].height == 1;
        }
        if (Fit(sizes, order, {width(), height()}, limit, padding, atlas, placed)) break;
        if (smallest) {
            // Place what the limit holds, in order, and leave out the rest.
            atlas = {limit, limit};
            std::vector<Size> some = sizes;
            while (!Shelve(some, order, atlas.width, atlas.height, padding, placed)) {
                auto last =
                    std::find_if(order.rbegin(), order.rend(), [&](size_t i) { return some[i].width != 0; });
                some[*last] = {};
            }
            EngineLog::LogError("Texture \"" + name() + "\": the atlas limit of " + std::to_string(limit) +
                                " holds not all of " + std::to_string(textures.size()) + " textures");
            break;
        }
    }

    // The pixels first, the atlas after: it may be one of its own inputs.
    std::vector<Color> pixels(static_cast<size_t>(atlas.width) * static_cast<size_t>(atlas.height));
    std::vector<Rect> rects(textures.size());
    const float aw = static_cast<float>(atlas.width), ah = static_cast<float>(atlas.height);
    for (size_t i = 0; i < textures.size(); ++i) {
        if (!placed[i].placed) continue;
        const Texture2D& source = *textures[i];
        const Size s = sizes[i], o = original[i];
        for (int y = 0; y < s.height; ++y) {
            // The source texel under the centre of each atlas texel: a nearest scale-down.
            const int sy = std::min(o.height - 1, static_cast<int>((static_cast<int64_t>(y) * 2 + 1) *
                                                                   o.height / (2 * s.height)));
            for (int x = 0; x < s.width; ++x) {
                const int sx = std::min(o.width - 1, static_cast<int>((static_cast<int64_t>(x) * 2 + 1) *
                                                                      o.width / (2 * s.width)));
                pixels[static_cast<size_t>(placed[i].y + y) * static_cast<size_t>(atlas.width) +
                       static_cast<size_t>(placed[i].x + x)] = source.TexelForDraw(sx, sy);
            }
        }
        rects[i] = {static_cast<float>(placed[i].x) / aw, static_cast<float>(placed[i].y) / ah,
                    static_cast<float>(s.width) / aw, static_cast<float>(s.height) / ah};
    }
    Reinitialize(atlas.width, atlas.height, TextureFormat::RGBA32, mipmap());
    SetPixels(pixels);
    Apply(true, makeNoLongerReadable);
    return rects;
}

}  // namespace tez::platform
