/*
 * Draws copies into render targets, keeps a record of those draws, and lends temporary targets
 * from a pool. Both Blit overloads go through DrawCopy for the pixels and Record for the log,
 * while BlitToScreen keeps only the last draw and a count. The pool, the unsupported formats, the
 * active target and the screen draws are program-wide state without locks, which ResetForTests
 * clears together. A temporary target stays in the pool while it is lent out; its inUse_ flag
 * alone says whether it is free.
 */
#include "platform/graphics/RenderTarget.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <span>
#include <stdexcept>

#include "core/state/ProgramState.h"
#include "platform/frame/EngineLog.h"
#include "platform/graphics/Material.h"

namespace tez::platform {

namespace {

// Every temporary target made, in use or free.
std::vector<std::shared_ptr<RenderTarget>>& Pool() {
    // Made on the first call. The pool shares ownership, so a target lives on here after its last
    // user lets go of it.
    static ProgramState<std::vector<std::shared_ptr<RenderTarget>>> pool{"RenderTarget.pool"};
    return pool;
}

// Holds the exceptions, so an empty set means that every format is supported.
std::set<TextureFormat>& Unsupported() {
    static ProgramState<std::set<TextureFormat>> formats{"RenderTarget.unsupported"};
    return formats;
}

// Hands the value back so that it can check inside the initialiser list. The Texture base is built
// first, so a bad size is reported before a bad depth.
int CheckedDepth(int depthBits) {
    if (depthBits != 0 && depthBits != 16 && depthBits != 24 && depthBits != 32) {
        throw std::invalid_argument("RenderTarget: a depth buffer has 0, 16, 24 or 32 bits, not " +
                                    std::to_string(depthBits));
    }
    return depthBits;
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, int depthBits, TextureFormat format)
    : Texture(width, height, format), depthBits_(CheckedDepth(depthBits)) {}

// Touches no pixels: Release has already zeroed them, and a target that was never released keeps
// its picture.
void RenderTarget::Create() {
    created_ = true;
}

// Clears pixels only. The recorded draws stay, and so does a temporary target's place in the pool.
void RenderTarget::Release() {
    pixels_ = PixelBuffer(width(), height(), format());
    created_ = false;
}

// Tries the cheap ways first and filters pixel by pixel only when nothing else fits. Each way
// replaces the whole picture, so nothing of the old contents shows through.
void RenderTarget::DrawCopy(const Texture& source) {
    created_ = true;
    // Of the same size every pixel centre samples its own pixel: copied as it is, a frame's blit
    // costs a copy instead of a filtered read of every pixel.
    // A source of one colour (a camera's cleared frame) gives that colour everywhere.
    if (const std::optional<Color> one = source.pixelsForDraw().Uniform()) {
        pixels_.Fill(*one);
        return;
    }
    if (source.width() == width() && source.height() == height()) {
        if (source.format() == format()) {
            pixels_ = source.pixelsForDraw();
            return;
        }
        // The formats differ, so the bytes cannot be taken over; Set quantises each colour to this
        // target's format.
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) pixels_.Set(x, y, source.pixelsForDraw().Get(x, y));
        return;
    }
    // A source whose pixels all came out equal filters to their colour everywhere.
    const PixelBuffer& from = source.pixelsForDraw();
    const std::span<const uint8_t> bytes = from.bytes();
    const size_t count = static_cast<size_t>(from.width()) * static_cast<size_t>(from.height());
    // Rules out an empty source, which would otherwise divide by zero.
    if (count > 0 && bytes.size() % count == 0) {
        const size_t pixel = bytes.size() / count;
        // Each pixel equal to the next: all equal to the first.
        if (pixel > 0 && std::memcmp(bytes.data(), bytes.data() + pixel, bytes.size() - pixel) == 0) {
            pixels_.Fill(from.Get(0, 0));
            return;
        }
    }
    // For a target 4 wide and a source 2 wide, x = 1 gives u = 1.5 / 4 = 0.375, a quarter of the
    // way from the first source pixel's centre to the second's.
    const float w = static_cast<float>(width()), h = static_cast<float>(height());
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            // Pixel centres, so a copy of the same size is exact.
            const float u = (static_cast<float>(x) + 0.5f) / w, v = (static_cast<float>(y) + 0.5f) / h;
            pixels_.Set(x, y, source.BilinearForDraw(u, v, TextureWrapMode::Clamp));
        }
    }
}

void RenderTarget::Blit(const Texture& source, RenderTarget& dest) {
    if (&source == &dest) return;  // a target copied onto itself stays as it is
    dest.DrawCopy(source);
    dest.Record({source.name(), nullptr, -1});
}

// Onto itself the pixels stay, but the draw is still recorded, unlike in the plain Blit. The
// material is copied so that later changes to it do not reach the record.
void RenderTarget::Blit(const Texture& source, RenderTarget& dest, const Material& material, int pass) {
    if (&source != &dest) dest.DrawCopy(source);
    dest.Record({source.name(), Material::Copy(material), pass});
}

// Drops the oldest entry before adding, so the list never grows past kKeptDraws.
void RenderTarget::Record(Draw draw) {
    if (draws_.size() >= kKeptDraws) draws_.erase(draws_.begin());
    draws_.push_back(std::move(draw));
}

void RenderTarget::BlitToScreen(const Texture& source, const Material& material, int pass) {
    lastScreenDraw_ = Draw{source.name(), Material::Copy(material), pass};
    ++screenDrawCount_;
}

// The clear counts as creating the target but is not recorded as a draw. Fill leaves the buffer in
// one colour, which DrawCopy can then pass on without reading pixels.
void RenderTarget::ClearActive(bool /*clearDepth*/, bool clearColor, Color background) {
    if (active_ == nullptr || !clearColor) return;
    active_->created_ = true;
    active_->pixels_.Fill(background);
}

// Size, depth and format must match exactly; a larger free target is not used. A reused target
// also keeps its name and recorded draws.
std::shared_ptr<RenderTarget> RenderTarget::GetTemporary(int width, int height, int depthBits,
                                                         TextureFormat format) {
    for (const auto& target : Pool()) {
        if (!target->inUse_ && target->width() == width && target->height() == height &&
            target->depthBits_ == depthBits && target->format() == format) {
            target->inUse_ = true;
            return target;
        }
    }
    auto target = Create(width, height, depthBits, format);
    target->SetName("temporary " + std::to_string(width) + "x" + std::to_string(height));
    target->temporary_ = true;
    target->inUse_ = true;
    Pool().push_back(target);
    return target;
}

// Only the flag changes here: the pixels stay, and other holders of the pointer can still reach
// the target. Null is ignored without an error.
void RenderTarget::ReleaseTemporary(const std::shared_ptr<RenderTarget>& target) {
    if (target == nullptr) return;
    if (!target->temporary_ || !target->inUse_) {
        EngineLog::LogError(
            "RenderTarget.ReleaseTemporary: \"" + target->name() +
            (target->temporary_ ? "\" is back in the pool already" : "\" is not a temporary target"));
        return;
    }
    target->inUse_ = false;
}

int RenderTarget::TemporaryInUse() {
    return static_cast<int>(
        std::count_if(Pool().begin(), Pool().end(), [](const auto& t) { return t->inUse_; }));
}

// Derived from the pool's size, so used and free always add up to the pool.
int RenderTarget::TemporaryFree() {
    return static_cast<int>(Pool().size()) - TemporaryInUse();
}

bool RenderTarget::SupportsFormat(TextureFormat format) {
    return Unsupported().count(format) == 0;
}

void RenderTarget::SetFormatSupportedForTests(TextureFormat format, bool supported) {
    if (supported) {
        Unsupported().erase(format);
    } else {
        Unsupported().insert(format);
    }
}

// Emptying the pool drops only its own references; a target held elsewhere lives on.
void RenderTarget::ResetForTests() {
    Pool().clear();
    Unsupported().clear();
    active_.ResetForTests();
    lastScreenDraw_.ResetForTests();
    screenDrawCount_.ResetForTests();
}

}  // namespace tez::platform
