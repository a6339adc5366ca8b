/*
 * Produces a picture of the screen, drawn by an installed backend or left as the plain fill
 * colour. DrawScreen starts from a filled RGBA32 buffer and takes the backend's picture only when
 * the call succeeded and kept the shape. Capture instead goes through the texture read path, with
 * no render target active, and applies the result. The two share the backend held in
 * InstalledBackend, which SetBackend replaces for later calls.
 */
#include "platform/graphics/ScreenCapture.h"

#include "core/state/ProgramState.h"
#include "platform/frame/EngineLog.h"
#include "platform/frame/FaultReport.h"
#include "platform/graphics/RenderTarget.h"
#include "platform/scene/Screen.h"

namespace tez::platform {

namespace {

ScreenCapture::Backend& InstalledBackend() {
    static ProgramState<ScreenCapture::Backend> backend{"ScreenCapture.backend"};
    return backend;
}

}  // namespace

void ScreenCapture::SetBackend(Backend backend) {
    InstalledBackend() = std::move(backend);
}

bool ScreenCapture::HasBackend() {
    return static_cast<bool>(InstalledBackend());
}

PixelBuffer ScreenCapture::DrawScreen() {
    PixelBuffer screen(Screen::width(), Screen::height(), TextureFormat::RGBA32);
    screen.Fill(kFillColor);
    if (const Backend& backend = InstalledBackend()) {
        // The backend draws on a copy, so `screen` still holds the untouched fill if the result is
        // refused.
        PixelBuffer drawn = screen;
        // A backend that fails half-way leaves a half-drawn picture; the fill is the safer answer.
        const bool drew = FaultReport::Guard("ScreenCapture.DrawScreen", backend, drawn);
        const bool sameShape = drawn.width() == screen.width() && drawn.height() == screen.height() &&
                               drawn.format() == screen.format();
        if (drew && sameShape) screen = std::move(drawn);
        // A throw leaves `drew` false and was reported by Guard, so this logs a changed shape
        // alone.
        if (drew && !sameShape)
            EngineLog::LogError("ScreenCapture.DrawScreen: the backend changed the picture's size or format");
    }
    return screen;
}

std::shared_ptr<Texture2D> ScreenCapture::Capture(TextureFormat format, bool mipChain) {
    auto texture = Texture2D::Create(Screen::width(), Screen::height(), format, mipChain);
    // Read from the screen, whatever target is active meanwhile.
    const std::shared_ptr<RenderTarget> wasActive = RenderTarget::active();
    RenderTarget::SetActive(nullptr);
    texture->ReadPixels({0, 0, texture->width(), texture->height()}, 0, 0, false);
    // The shared pointer in `wasActive` keeps the earlier target alive until it is active again.
    RenderTarget::SetActive(wasActive);
    texture->Apply(false);
    return texture;
}

}  // namespace tez::platform
