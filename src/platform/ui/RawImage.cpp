/*
 * Holds a texture and the part of it to show, and derives the preferred size in pixels from both.
 * The setters return early when nothing changes, so repeated calls mark nothing dirty. Only
 * SetNativeSize changes the rectangle itself.
 */
#include "platform/ui/RawImage.h"

#include <cmath>

namespace tez::platform {

namespace {

float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    SetVerticesDirty();
    SetMaterialDirty();
    SetLayoutDirty();
}

void RawImage::SetUvRect(Rect uv) {
    // Cleaned before the comparison, since a NaN never equals itself and would count as a change
    // at each call.
    uv = {Finite(uv.x), Finite(uv.y), Finite(uv.width), Finite(uv.height)};
    if (uv == uvRect_) return;
    uvRect_ = uv;
    SetVerticesDirty();
    SetLayoutDirty();
}

// A flipped uv rectangle (negative size) still shows as many pixels.
float RawImage::PreferredWidth() const {
    // A texture 200 pixels wide with a uv width of -0.5 prefers 100.
    return texture_ ? static_cast<float>(texture_->width()) * std::fabs(uvRect_.width) : 0.0f;
}

float RawImage::PreferredHeight() const {
    return texture_ ? static_cast<float>(texture_->height()) * std::fabs(uvRect_.height) : 0.0f;
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform& rect = GetRectTransform();
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, PreferredWidth());
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, PreferredHeight());
    SetAllDirty();
}

}  // namespace tez::platform
