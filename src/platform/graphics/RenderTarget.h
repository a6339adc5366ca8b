// A render target: a texture that draws write into (a camera, a video player, a copy), kept as
// pixels. Copies between textures and targets are drawn for real (scaled bilinearly, edges
// clamped); a copy through a material pass is recorded on the target, with a snapshot of the
// material, and drawn as a plain copy, since no shader runs here. Temporary targets come from a
// pool and go back to it for reuse. The active target is what Texture2D::ReadPixels and
// ClearActive work on; none means the screen. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state/ProgramState.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Texture.h"

namespace tez::platform {

class Material;

class RenderTarget : public Texture {
  public:
    // `depthBits` 0, 16, 24 or 32. Throws std::invalid_argument for other depths and for sizes
    // outside 1 to kMaxSize. The pixels start transparent black.
    RenderTarget(int width, int height, int depthBits, TextureFormat format = TextureFormat::RGBA32);
    static std::shared_ptr<RenderTarget> Create(int width, int height, int depthBits,
                                                TextureFormat format = TextureFormat::RGBA32) {
        return std::make_shared<RenderTarget>(width, height, depthBits, format);
    }

    int depth() const { return depthBits_; }
    // Release drops the contents (they read as transparent black) until the target is drawn
    // into or created again; either creates it.
    bool IsCreated() const { return created_; }
    void Create();
    void Release();

    // One draw into this target, oldest first: the source's name, and for a material pass the
    // material as it was at the draw (null for a plain copy) with the pass (-1 for all passes).
    // Only the last kKeptDraws are kept: a camera that renders into a target draws every frame.
    struct Draw {
        std::string source;
        std::shared_ptr<const Material> material;
        int pass = -1;
    };
    static constexpr size_t kKeptDraws = 64;
    const std::vector<Draw>& draws() const { return draws_; }

    // --- copies: `source` scaled to the whole of `dest`.
    static void Blit(const Texture& source, RenderTarget& dest);
    static void Blit(const Texture& source, RenderTarget& dest, const Material& material, int pass = -1);
    // A copy to the screen through a material, stretched to the whole screen. Nothing is drawn:
    // the screen keeps no pixels here, only the last such draw (with a snapshot of the
    // material) and how many there were.
    static void BlitToScreen(const Texture& source, const Material& material, int pass = -1);
    static const std::optional<Draw>& lastScreenDraw() { return lastScreenDraw_; }
    static int64_t screenDrawCount() { return screenDrawCount_; }

    // --- the active target; null is the screen.
    static const std::shared_ptr<RenderTarget>& active() { return active_; }
    static void SetActive(std::shared_ptr<RenderTarget> target) { active_ = std::move(target); }
    // Clears the active target's colour to `background` when `clearColor`; depth is not kept.
    // Clearing the screen changes nothing kept here.
    static void ClearActive(bool clearDepth, bool clearColor, Color background);

    // --- temporary targets. A free pooled target of the same size, depth and format is
    // reused with what it last held; otherwise a new one is made.
    static std::shared_ptr<RenderTarget> GetTemporary(int width, int height, int depthBits = 0,
                                                      TextureFormat format = TextureFormat::RGBA32);
    // Back to the pool. A target that did not come from GetTemporary, or is back already, is
    // left alone with an error logged.
    static void ReleaseTemporary(const std::shared_ptr<RenderTarget>& target);
    static int TemporaryInUse();
    static int TemporaryFree();

    // --- formats a device can render to; all of them unless a test says otherwise.
    static bool SupportsFormat(TextureFormat format);
    static void SetFormatSupportedForTests(TextureFormat format, bool supported);

    // A fresh start in the middle of a test; after each test the states reset themselves.
    static void ResetForTests();

  private:
    void DrawCopy(const Texture& source);
    void Record(Draw draw);

    int depthBits_;
    bool created_ = true;
    bool temporary_ = false;
    bool inUse_ = false;
    std::vector<Draw> draws_;

    static inline ProgramState<std::shared_ptr<RenderTarget>> active_{"RenderTarget.active_"};
    static inline ProgramState<std::optional<Draw>> lastScreenDraw_{"RenderTarget.lastScreenDraw_"};
    static inline ProgramState<int64_t> screenDrawCount_{"RenderTarget.screenDrawCount_", 0};
};

}  // namespace tez::platform
